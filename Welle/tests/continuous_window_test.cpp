/*
 * Opens the continuous-excitation window from the menu and checks what the user sees and what the
 * chain computes: the rope-force prompt, the run button caption, the slider labels, the exciter
 * signal, the band the missing right end keeps, and single steps. Each test builds a Continuous4b
 * fixture, which opens a fresh window and drops closed ones. The test then answers or cancels the
 * InputBox the window shows and moves time on with frames() or settle(). No frame is computed
 * until a valid rope force has been given, so most tests answer the prompt first.
 */
#include <QtTest>

#include "frmDauer.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using namespace welle;
using namespace welle_test;

namespace {

// Fixture for one window; window is a QPointer, so it reads null once the window has been
// destroyed.
struct Continuous4b : Run {
    QPointer<frmDauer> window;
    Continuous4b()
    {
        window = menu()->openContinuous();
        dropClosedWindows();
    }
    QPushButton* button(const char* name) { return window->controls().button(QString::fromLatin1(name)); }
    QString runCaption() { return button("cmdStart")->text(); }
    // Returns whichever InputBox is current, or null when none is showing, which is how the tests
    // see whether the prompt is open.
    InputBox* box() { return InputBox::current(); }
    void frames(int n) { welle_test::frames(*this, window, n); }
};

}  // namespace

class ContinuousWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingAsksForTheRopeForce();
    void ropeForcesOutsideTheRangeAreAskedAgain_data();
    void ropeForcesOutsideTheRangeAreAskedAgain();
    void cancelLeavesTheButtonArmedAndTwoClicksAskAgain();
    void slidersShowTheirValuesAndActAtTheNextFrame();
    void theMissingEndKeepsTheRopeInTheBand();
    void zeroPositionWhileStoppedAsksAgainWhileRunningRunsOn();
    void singleStepsAdvanceHalfAMillisecond();
};

void ContinuousWindowTest::openingAsksForTheRopeForce()
{
    Continuous4b r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("4b) Dauererregung  und  stehende Wellen  auf dem  begrenzten Seil"));
    InputBox* box = r.box();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Seilkraft S"));
    QCOMPARE(box->text(), QStringLiteral("100"));
    QCOMPARE(box->pos(), QPoint(Units::px(4100), Units::px(6200)));
    // While the prompt is open the machine is not running, so the button offers "&Weiter"; it
    // reads "&Stop" only after frames run.
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QVERIFY(r.window->controls().option("optO")->isChecked());
    QVERIFY(r.window->controls().option("Option2")->isChecked());
    box->answer("100");
    QVERIFY(!r.box());
    r.frames(3);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    QCOMPARE(r.window->ropeForce(), 100.0);
    // Coupling follows the force: 100 gives 250000 here and 400 gives 1e6 in the zero-position
    // test, 2500 per unit of force in both.
    QCOMPARE(r.window->chain().coupling(), 250000.0);
    QCOMPARE(r.window->chain().endDamper(), 500.0);
    QCOMPARE(r.window->stageValue(), 2);
    // The exciter follows A sin(ωt) with A = 50 and ω = 400 π / 10.
    const double t = r.window->chain().time() - 0.0005;
    QVERIFY(std::abs(r.window->chain().y(0) - 50 * std::sin(t * 40 * M_PI)) < 1e-9);
}

void ContinuousWindowTest::ropeForcesOutsideTheRangeAreAskedAgain_data()
{
    // Every row must be refused. "0,100" is refused because it reads as 0, below the range that
    // 49.9 and 500.1 bound.
    QTest::addColumn<QString>("answer");
    QTest::newRow("below") << "49.9";
    QTest::newRow("above") << "500.1";
    QTest::newRow("comma reads 0") << "0,100";
    QTest::newRow("text") << "hundert";
    QTest::newRow("overflow") << "1e400";
    QTest::newRow("negative") << "-100";
}

void ContinuousWindowTest::ropeForcesOutsideTheRangeAreAskedAgain()
{
    QFETCH(QString, answer);
    Continuous4b r;
    r.box()->answer(answer);
    r.settle();
    QVERIFY(r.box());
    QCOMPARE(r.box()->windowTitle(), QStringLiteral("Seilkraft S"));
    // A refused answer starts nothing: the prompt comes back and no frame has been computed.
    QCOMPARE(r.window->framesComputed(), 0);
    // A trailing unit is accepted, and 500 itself lies inside the range.
    r.box()->answer("500 N");
    QCOMPARE(r.window->ropeForce(), 500.0);
    r.frames(1);
    QVERIFY(colourNear(r.window->surface(), {270, 440}, QColor(64, 64, 64), 12));   // "Seilkraft S = 500 N"
}

void ContinuousWindowTest::cancelLeavesTheButtonArmedAndTwoClicksAskAgain()
{
    Continuous4b r;
    r.box()->cancel();
    r.settle();
    QVERIFY(!r.box());
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->framesComputed(), 0);
    // With the machine not running, the first click only toggles the run state and does not
    // prompt; the second click asks for the force again.
    click(r.window, "cmdStart");   // stops what is not running
    r.settle();
    QVERIFY(!r.box());
    click(r.window, "cmdStart");
    r.settle();
    QVERIFY(r.box());
    r.box()->answer("200");
    r.frames(2);
    QCOMPARE(r.window->ropeForce(), 200.0);
}

void ContinuousWindowTest::slidersShowTheirValuesAndActAtTheNextFrame()
{
    Continuous4b r;
    r.box()->answer("100");
    r.frames(2);
    auto* controls = &r.window->controls();
    // Labels and read-back values change as soon as a slider moves, but the chain's damping
    // changes only at the next frame.
    controls->scrollBar("hsbAmp")->setValue(20);
    QCOMPARE(controls->label("Text2")->text(), QStringLiteral("20"));
    QCOMPARE(r.window->amplitude(), 20.0);
    controls->scrollBar("hsbOM")->setValue(333);
    // 333 gives ω = 33.3π, shown as the frequency ω/2π = 16.65 with a decimal comma; 400 gives 40π
    // and "20,0".
    QCOMPARE(controls->label("txtZw")->text(), QStringLiteral("16,65"));
    controls->scrollBar("hsbD")->setValue(7);
    // The label reads 0,007, while chain().damping() becomes 7.0 after the next frame.
    QCOMPARE(controls->label("txtDam")->text(), QStringLiteral("0,007"));
    r.frames(1);
    QCOMPARE(r.window->chain().damping(), 7.0);
    const double t = r.window->chain().time() - 0.0005;
    QVERIFY(std::abs(r.window->chain().y(0) - 20 * std::sin(t * 33.3 * M_PI)) < 1e-9);
    controls->scrollBar("hsbOM")->setValue(400);
    QCOMPARE(controls->label("txtZw")->text(), QStringLiteral("20,0"));
}

void ContinuousWindowTest::theMissingEndKeepsTheRopeInTheBand()
{
    Continuous4b r;
    r.box()->answer("100");
    double most = 0;
    // Single frames, so the maximum covers every frame of the 3000 and not just the last state.
    for (int k = 0; k < 3000; ++k) {
        r.frames(1);
        for (double y : r.window->chain().displacements())
            most = std::max(most, std::abs(y));
    }
    QVERIFY2(most < 54, qPrintable(QString::number(most)));   // inside the dotted lines at ±(A + 4)
    // Fixed end at 20 Hz: a standing wave grows far beyond the exciter.
    click(r.window, "optrf");
    r.frames(3000);
    most = 0;
    for (double y : r.window->chain().displacements())
        most = std::max(most, std::abs(y));
    QVERIFY2(most > 150, qPrintable(QString::number(most)));
}

void ContinuousWindowTest::zeroPositionWhileStoppedAsksAgainWhileRunningRunsOn()
{
    Continuous4b r;
    r.box()->answer("100");
    r.frames(30);
    // Zero position resets time to 0, but the force is kept, stageValue stays 2 and no prompt
    // appears.
    click(r.window, "cmdNeu");   // running: it runs on with the rope at rest
    QCOMPARE(r.window->chain().time(), 0.0);
    r.frames(5);
    QVERIFY(!r.box());
    QCOMPARE(r.window->stageValue(), 2);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    click(r.window, "cmdStart");   // stop
    r.settle();
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    // When stopped, zero position drops stageValue to 0, so the next start asks for the force
    // again.
    click(r.window, "cmdNeu");
    QCOMPARE(r.window->stageValue(), 0);
    QVERIFY(!r.box());
    click(r.window, "cmdStart");
    r.settle();
    QVERIFY(r.box());
    r.box()->answer("400");
    r.frames(2);
    QCOMPARE(r.window->ropeForce(), 400.0);
    // 400 × 2500 = 1e6, the same ratio as at the opening.
    QCOMPARE(r.window->chain().coupling(), 1.0e6);
}

void ContinuousWindowTest::singleStepsAdvanceHalfAMillisecond()
{
    Continuous4b r;
    r.box()->answer("100");
    r.frames(10);
    // Option1 switches to single steps, and the caption changes at once.
    click(r.window, "Option1");
    QCOMPARE(r.runCaption(), QStringLiteral("Einzel Weiter"));
    r.settle();
    const int frames = r.window->framesComputed();
    const double t = r.window->chain().time();
    click(r.window, "cmdStart");
    r.settle();
    QCOMPARE(r.window->framesComputed(), frames + 1);
    // One click computes exactly one frame and advances time by one 0.0005 step; 1e-12 allows for
    // rounding in the sum.
    QVERIFY(std::abs(r.window->chain().time() - t - 0.0005) < 1e-12);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    // The red bars hang from y = 325, 0.01 units per unit of velocity.
    int fastest = 1;
    // Finds the point among 1 to 50 with the largest |v|; the strict comparison keeps the lowest
    // index on ties.
    for (int i = 1; i <= 50; ++i)
        if (std::abs(r.window->chain().v(i)) > std::abs(r.window->chain().v(fastest)))
            fastest = i;
    const double v = r.window->chain().v(fastest);
    QVERIFY(std::abs(v) > 1000);
    // The bar is at x = 10 + 13·i. The probe sits halfway along a bar 0.01·v long, so a one-pixel
    // error at either end still hits red; |v| > 1000 makes the bar at least 10 units long.
    QVERIFY(colourNear(r.window->surface(), {10.0 + 13 * fastest, 325 - 0.005 * v}, QColor(255, 0, 0), 1));
}

QTEST_MAIN(ContinuousWindowTest)
#include "continuous_window_test.moc"
