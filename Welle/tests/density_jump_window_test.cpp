/*
 * Opens the density-jump window, where the rope changes mass per point partway along, and checks
 * the start-up state, how a crest splits at the jump, the mass-ratio slider and how it sets the
 * time step, mouse driving, single steps, repeated zero positions and the layout of the
 * explanation text. DensityJump4c opens a fresh window per test. Its extreme() helper reads the
 * signed peak over a range of points. Several checks depend on the order of slider moves and mouse
 * moves, because the time step follows the ratio last chosen and whether the mouse has been used.
 */
#include <QtTest>

#include "explanation_window.h"
#include "frmWelle9.h"
#include "units.h"

#include <QScopeGuard>
#include "window_helpers.h"

using namespace shell;
using namespace welle;
using namespace welle_test;
namespace dj = welle::density_jump;

namespace {

// Fixture for one window; window is a QPointer, so it reads null once the window has been
// destroyed.
struct DensityJump4c : Run {
    QPointer<frmWelle9> window;
    DensityJump4c()
    {
        window = menu()->openDensityJump();
        dropClosedWindows();
    }
    QPushButton* button(const char* name) { return window->controls().button(QString::fromLatin1(name)); }
    QString runCaption() { return button("cmdStart")->text(); }
    void frames(int n) { welle_test::frames(*this, window, n); }
    // Returns the signed displacement with the largest magnitude among points first to last. It
    // returns 0 for an empty range or an all-zero chain, and keeps the earliest point on ties.
    double extreme(int first, int last)
    {
        double e = 0;
        for (int i = first; i <= last; ++i)
            if (std::abs(window->chain().y(i)) > std::abs(e))
                e = window->chain().y(i);
        return e;
    }
};

}  // namespace

class DensityJumpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingRunsTheHeavyRightRope();
    void aCrestSplitsAtTheJump();
    void ratioSliderSetsRatioLookAndStep_data();
    void ratioSliderSetsRatioLookAndStep();
    void mouseMovesRaiseTheStepOnlyAsFarAsStable();
    void timeStepFollowsTheCurrentRatio_data();
    void timeStepFollowsTheCurrentRatio();
    void singleStepModeStopsAndStepsByClicks();
    void zeroPositionStartsOverWithinTheOnePass();
    void explanationTextKeepsClearOfItsOkButton_data();
    void explanationTextKeepsClearOfItsOkButton();
};

void DensityJumpWindowTest::openingRunsTheHeavyRightRope()
{
    DensityJump4c r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("4c) Dichtesprung im Seil bei fortschreitenden Wellen"));
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    // A ratio of 4 makes the right part heavy: point 60 has mass 4 and point 40 has mass 1.
    QCOMPARE(r.window->massRatio(), 4.0);
    QCOMPARE(r.window->chain().mass(60), 4.0);
    QCOMPARE(r.window->chain().mass(40), 1.0);
    QCOMPARE(r.window->chain().timeStep(), 0.0005);
    // With R = 4 and a damper of 2000, the coupling C used in √(C·R) works out to 1e6.
    QCOMPARE(r.window->chain().endDamper(), 2000.0);   // √(C·R)
    QVERIFY(r.window->controls().option("optRN")->isChecked());
    QVERIFY(r.window->controls().option("optDau")->isChecked());
    QCOMPARE(r.window->controls().label("txtM")->text(), QStringLiteral("1:4"));   // the ratio in use
    QCOMPARE(r.window->controls().scrollBar("hsbMa")->value(), 50);
    QCOMPARE(r.window->look().right.radius, 3.0);
    // The window reaches mode 2 after 21 frames.
    r.frames(21);
    QCOMPARE(r.window->mode(), 2);
}

void DensityJumpWindowTest::aCrestSplitsAtTheJump()
{
    DensityJump4c r;
    click(r.window, "cmdImpuls");
    // While the pulse runs the trough button stays disabled; it is enabled again by the end of the
    // 190 frames below.
    QVERIFY(!r.button("cmdTal")->isEnabled());
    // 90 frames at 0.0005 s each reach t = 0.045.
    r.frames(90);   // t = 0.045: the crest stands at point 25
    const double incoming = r.extreme(1, 49);
    QVERIFY(incoming > 90);
    r.frames(100);   // t = 0.095: a trough comes back, a smaller crest runs on slowly
    // With impedance √(C·m), masses 1 and 4 give impedances in the ratio 1:2. The reflected
    // amplitude is then (1 − 2)/(1 + 2) = −1/3 of the incoming crest, inverted.
    QVERIFY(std::abs(r.extreme(1, 49) / incoming + 1.0 / 3) < 0.05);
    // The transmitted part is 1 − 1/3 = 2/3 of the incoming crest, which is why more than half is
    // expected beyond the jump.
    QVERIFY(r.extreme(51, 70) > 0.5 * incoming);
    QVERIFY(r.button("cmdTal")->isEnabled());
}

void DensityJumpWindowTest::ratioSliderSetsRatioLookAndStep_data()
{
    // Each row maps a slider value to its label, the ratio r of heavy-point mass to the left mass,
    // the left point radius and the time step. Of these rows, only 4:1 uses the smaller 0.0004
    // step.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("leftRadius");
    QTest::addColumn<double>("step");
    QTest::newRow("4:1") << 0 << "4:1" << 0.25 << 3.0 << 0.0004;
    QTest::newRow("2:1") << 20 << "2:1" << 0.5 << 3.0 << 0.0005;
    QTest::newRow("1:1") << 30 << "1:1" << 1.0 << 2.0 << 0.0005;
    QTest::newRow("1:9") << 110 << "1:9" << 9.0 << 1.0 << 0.0005;
}

void DensityJumpWindowTest::ratioSliderSetsRatioLookAndStep()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(double, r);
    QFETCH(double, leftRadius);
    QFETCH(double, step);
    DensityJump4c d;
    d.window->controls().scrollBar("hsbMa")->setValue(value);
    QCOMPARE(d.window->controls().label("txtM")->text(), text);
    QCOMPARE(d.window->massRatio(), r);
    QCOMPARE(d.window->chain().mass(dj::firstHeavyPoint), r);
    QCOMPARE(d.window->look().left.radius, leftRadius);
    QCOMPARE(d.window->chain().timeStep(), step);
    // The end damper is √(C·r) for any ratio, e.g. r = 9 gives 3·√C.
    QCOMPARE(d.window->chain().endDamper(), std::sqrt(dj::coupling * r));
}

void DensityJumpWindowTest::mouseMovesRaiseTheStepOnlyAsFarAsStable()
{
    DensityJump4c r;
    // A mouse move with no button held switches the chain to mouseTimeStep.
    moveMouse(r.window->surface(), {300, 300}, Qt::NoButton);
    QCOMPARE(r.window->chain().timeStep(), dj::mouseTimeStep);
    r.window->controls().scrollBar("hsbMa")->setValue(20);   // 2:1
    moveMouse(r.window->surface(), {300, 310}, Qt::NoButton);
    // At 2:1 a mouse move sets the step only up to a bound below 0.000708 instead of to
    // mouseTimeStep.
    QVERIFY(r.window->chain().timeStep() < 0.000708);
    // A drag near the left edge at y = 100 puts the left end at about 100.
    moveMouse(r.window->surface(), {20, 100}, Qt::LeftButton);
    QVERIFY(std::abs(r.window->chain().y(0) - 100) < 1);
    // 4000 frames at that step must stay finite and within ±500; the check covers every point of
    // the final state.
    r.frames(4000);
    for (double y : r.window->chain().displacements())
        QVERIFY(std::isfinite(y) && std::abs(y) < 500);
}

void DensityJumpWindowTest::timeStepFollowsTheCurrentRatio_data()
{
    QTest::addColumn<bool>("mouseMoved");
    QTest::addColumn<QList<int>>("sliderPath");
    QTest::addColumn<double>("step");
    // The expected step depends only on the last ratio chosen and on whether the mouse moved
    // before it.
    QTest::newRow("4:1, then back to 1:1") << false << QList<int>{0, 30} << dj::startTimeStep;
    QTest::newRow("3:1, 4:1, then 1:5") << false << QList<int>{10, 0, 70} << dj::startTimeStep;
    QTest::newRow("1:1, then 3:1") << false << QList<int>{30, 10} << dj::lightRightTimeStep;
    QTest::newRow("mouse, 4:1, then back to 1:1") << true << QList<int>{0, 30} << dj::mouseTimeStep;
    QTest::newRow("mouse, 4:1, then 2:1 (stability bound)") << true << QList<int>{0, 20} << dj::stableTimeStep(0.5);
}

void DensityJumpWindowTest::timeStepFollowsTheCurrentRatio()
{
    QFETCH(bool, mouseMoved);
    QFETCH(QList<int>, sliderPath);
    QFETCH(double, step);
    DensityJump4c r;
    if (mouseMoved)
        moveMouse(r.window->surface(), {300, 300}, Qt::NoButton);
    for (int value : sliderPath) {
        r.window->controls().scrollBar("hsbMa")->setValue(value);
        // Three frames after each slider move let the change take effect before the next one.
        r.frames(3);
    }
    QCOMPARE(r.window->chain().timeStep(), step);
    // A crest crosses the left half in as many frames as the step asks: the machine is not slowed.
    click(r.window, "cmdImpuls");
    int frames = 0;
    double peak = 0;
    for (int f = 1; f <= 400; ++f) {
        r.frames(1);
        if (r.window->chain().y(40) > peak) {
            peak = r.window->chain().y(40);
            frames = f;
        }
    }
    // With C = 1e6, 40 points take 40/1000 = 0.04 s, so the time is 0.06 s; at a 0.0005 step that
    // is 120 frames, and the count may be off by 10 %.
    const double expected = (0.02 + 40 / std::sqrt(dj::coupling)) / step;   // request to point 40
    QVERIFY2(std::abs(frames - expected) < 0.1 * expected, qPrintable(QString::number(frames)));
}

void DensityJumpWindowTest::singleStepModeStopsAndStepsByClicks()
{
    DensityJump4c r;
    r.frames(5);
    // Choosing optEin pauses the runner right away.
    click(r.window, "optEin");
    r.settle();
    QCOMPARE(r.runCaption(), QStringLiteral("Einzel Weiter"));
    QCOMPARE(r.window->runner().state(), Runner::State::Paused);
    const int frames = r.window->framesComputed();
    click(r.window, "cmdStart");
    r.settle();
    QCOMPARE(r.window->framesComputed(), frames + 1);
    QCOMPARE(r.runCaption(), QStringLiteral("Einzel Weiter"));
    // The caption also turns from "Einzel Weiter" to "&Weiter".
    click(r.window, "optDau");   // chosen while stopped: it stays stopped
    r.settle();
    QCOMPARE(r.window->framesComputed(), frames + 1);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    click(r.window, "cmdStart");
    r.frames(3);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
}

void DensityJumpWindowTest::zeroPositionStartsOverWithinTheOnePass()
{
    DensityJump4c r;
    // Slider 0 is 4:1, so the pulse runs with the small step that ratio needs.
    r.window->controls().scrollBar("hsbMa")->setValue(0);
    click(r.window, "cmdImpuls");
    r.frames(40);
    // Thirty zero positions with one event step between them, all within the running pass.
    for (int k = 0; k < 30; ++k) {
        click(r.window, "cmdNeu");
        r.step();
    }
    r.frames(2);
    // Zero position restores the start-up ratio and its label.
    QCOMPARE(r.window->massRatio(), 4.0);   // the start-up's ratio, whatever the slider says
    QCOMPARE(r.window->controls().label("txtM")->text(), QStringLiteral("1:4"));
    QCOMPARE(r.window->chain().timeStep(), dj::startTimeStep);   // not the step 4:1 needed
    QVERIFY(!r.window->pulse()->busy());
    // Less than 0.0021 s means only a few 0.0005 steps have run since the last reset.
    QVERIFY(r.window->chain().time() < 0.0021);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    const int before = r.window->framesComputed();
    for (int s = 0; s < 40; ++s)
        r.step();
    // Forty steps at two per frame allow at most 20 frames; a nested pass would compute more.
    QVERIFY(r.window->framesComputed() - before <= 20);   // one pass, one frame per delay
}

void DensityJumpWindowTest::explanationTextKeepsClearOfItsOkButton_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void DensityJumpWindowTest::explanationTextKeepsClearOfItsOkButton()
{
    QFETCH(double, zoom);
    Units::setZoom(zoom);
    // The guard restores 100 % zoom even when a QVERIFY fails and returns early, so later tests do
    // not inherit the zoom.
    const auto restore = qScopeGuard([] { Units::setZoom(1.0); });
    DensityJump4c r;
    ExplanationWindow* text = r.window->showExplanation();
    const QImage image = text->grab().toImage();
    const QRect ok = text->controls().widget("OKButton")->geometry();
    // The lowest row of type left of the button, where the last paragraph ends.
    int lowest = -1;
    // Scans every pixel left of the OK button, from the top of the window down to the button's
    // bottom edge; the last row with a pixel darker than gray 100 is taken as the lowest line of
    // text.
    for (int y = 0; y < ok.top() + ok.height(); ++y)
        for (int x = 0; x < ok.left(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                lowest = y;
    // Requires the lowest dark row to be below the top of text(2), so the check measures the last
    // paragraph.
    QVERIFY(lowest > text->controls().widget("text(2)")->y());
    // At both zooms the text must end at least Units::px(60) above the button.
    QVERIFY2(lowest + Units::px(60) <= ok.top(), qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(ok.top())));
    text->close();
}

QTEST_MAIN(DensityJumpWindowTest)
#include "density_jump_window_test.moc"
