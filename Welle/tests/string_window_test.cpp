/*
 * Drives the string demonstration window the way a user would and checks the chain's displacements
 * and velocities, the window's state values, the run-button caption and the drawn surface.
 * String4d opens the window from the sub-menu and settles until the first input box waits.
 * answer() then feeds that box and settles again, so either the next prompt or the start picture
 * follows. frames() steps the scheduler until a number of further frames exist or nothing is due.
 * Each test builds its own String4d, so no window or answer carries over from one test to the
 * next.
 */
#include <QtTest>

#include "frmWelle4.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using namespace welle;
using namespace welle_test;

namespace {

// Fixture on top of Run. The window is held through a QPointer, so it reads as null rather than
// dangling once the window is deleted.
struct String4d : Run {
    QPointer<frmWelle4> window;
    String4d()
    {
        // Opening the string window closes the sub-menu. Dropping its deferred deletion before
        // settling means no stale window is left when the first prompt appears.
        window = menu()->openString();
        dropClosedWindows();
        settle();
    }
    QPushButton* button(const char* name) { return window->controls().button(QString::fromLatin1(name)); }
    QString runCaption() { return button("cmdStart")->text(); }
    InputBox* box() { return InputBox::current(); }
    // Gives an empty title when no box is open, so a test that expects a prompt fails the
    // comparison instead of dereferencing null.
    QString boxTitle() { return box() ? box()->windowTitle() : QString(); }
    void answer(const QString& text)
    {
        // Precondition: an input box must be showing, because box() is used without a check.
        box()->answer(text);
        settle();
    }
    void frames(int n)
    {
        // The target is counted from the current total. The loop also ends as soon as step() finds
        // nothing due, so fewer than n frames may have been computed on return.
        const int until = window->framesComputed() + n;
        while (window->framesComputed() < until && step()) {
        }
    }
    // Plucked into `shape`, the start picture shown, then the string started.
    void pluckAndStart(const char* shape)
    {
        // "g" answers the plucked-or-struck prompt and `shape` answers the start-form prompt. The
        // click then leaves the start picture and starts the string.
        answer("g");
        answer(QString::fromLatin1(shape));
        click(window, "cmdStart");
    }
};

}  // namespace

class StringWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingAsksPluckedOrStruckAndTakesOnlyTheExactLetters();
    void pluckedSineShowsItsStartPictureThenKeepsItsForm();
    void struckNearTheEndKeepsTheEndHeld();
    void stringSpansFromSupportToSupport_data();
    void stringSpansFromSupportToSupport();
    void hammerAnswersOutsideTheRangeAreAskedAgain();
    void cancelLeavesStopAndTheSecondClickAsksAgain();
    void surfaceClickRestartsAtTheNextRunClickAfterAStop();
    void againStartsTheSetUpAfterTheNextFrame();
    void textWindowPausesWithStart();
};

// Only the exact lower-case letter passes. Each wrong answer, including one with a leading space
// or the whole word, brings back the same prompt. Start form 2 gives Shape::Side with point 10 at
// height 10.
void StringWindowTest::openingAsksPluckedOrStruckAndTakesOnlyTheExactLetters()
{
    String4d r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("4d) Saite, gezupft oder angeschlagen"));
    QCOMPARE(r.boxTitle(), QStringLiteral("Saite gezupft oder angeschlagen"));
    QCOMPARE(r.box()->text(), QStringLiteral("g"));
    QCOMPARE(r.box()->pos(), QPoint(Units::px(2000), Units::px(7800)));
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    for (const char* wrong : {"G", "A", "gezupft", " g", "1"}) {
        r.answer(QString::fromLatin1(wrong));
        QCOMPARE(r.boxTitle(), QStringLiteral("Saite gezupft oder angeschlagen"));
    }
    r.answer("g");
    QCOMPARE(r.boxTitle(), QStringLiteral("Auswahl der Startform"));
    for (const char* wrong : {"0", "5", "1.0", " 2"}) {
        r.answer(QString::fromLatin1(wrong));
        QCOMPARE(r.boxTitle(), QStringLiteral("Auswahl der Startform"));
    }
    r.answer("2");
    QVERIFY(!r.box());
    QCOMPARE(r.window->shape(), std::optional(string_start::Shape::Side));
    QCOMPARE(r.window->chain().y(10), 10.0);
}

void StringWindowTest::pluckedSineShowsItsStartPictureThenKeepsItsForm()
{
    String4d r;
    r.answer("g");
    r.answer("3");
    // State 4 with the caption "&Weiter" and no frames computed is the start picture waiting for a
    // click.
    QCOMPARE(r.window->stateValue(), 4);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->framesComputed(), 0);
    click(r.window, "cmdStart");
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    r.frames(40);
    QCOMPARE(r.window->stateValue(), 2);
    const Chain& c = r.window->chain();
    // The ratio at point 12 is the current amplitude factor. Every point 0..100 must match that
    // factor times the sine form within 1e-9, so the shape only scales. A factor below 0.9 shows
    // it has moved from its start.
    const double height = c.y(12) / string_start::displacement(string_start::Shape::Sine, 12);
    QVERIFY(std::abs(height) < 0.9);   // it swings, in its own shape
    for (int i = 0; i <= 100; ++i)
        QVERIFY(std::abs(c.y(i) - height * string_start::displacement(string_start::Shape::Sine, i)) < 1e-9);
}

// Struck at point 5 with width 30, the struck point starts with velocity -3 and the fixed end with
// 0. After 500 frames both end points are still at 0.
void StringWindowTest::struckNearTheEndKeepsTheEndHeld()
{
    String4d r;
    r.answer("a");
    QCOMPARE(r.boxTitle(), QStringLiteral(" 5 ...<18> ...72 "));
    r.answer("5");
    QCOMPARE(r.boxTitle(), QStringLiteral(" 4 ...<10> ...30 "));
    r.answer("30");
    QCOMPARE(r.window->chain().v(5), -3.0);
    QCOMPARE(r.window->chain().v(0), 0.0);
    click(r.window, "cmdStart");
    r.frames(500);
    QCOMPARE(r.window->chain().y(0), 0.0);
    QCOMPARE(r.window->chain().y(100), 0.0);
}

// Plucked rows expect the supports to end at x 40 on baseline 310. The struck row expects x 30 on
// baseline 320.
void StringWindowTest::stringSpansFromSupportToSupport_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<double>("supportX");
    QTest::addColumn<double>("baseline");
    QTest::newRow("plucked in the middle") << QStringList{"g", "1"} << 40.0 << 310.0;
    QTest::newRow("plucked at the side") << QStringList{"g", "2"} << 40.0 << 310.0;
    QTest::newRow("struck") << QStringList{"a", "18", "10"} << 30.0 << 320.0;
}

void StringWindowTest::stringSpansFromSupportToSupport()
{
    QFETCH(QStringList, answers);
    QFETCH(double, supportX);
    QFETCH(double, baseline);
    String4d r;
    for (const QString& a : answers)
        r.answer(a);
    click(r.window, "cmdStart");
    r.frames(30);
    QCOMPARE(r.window->supportX(), supportX);
    const Surface& s = r.window->surface();
    const QColor red = rgb(255, 0, 0);
    // Both end points stand still where the supports end, and no point lies beyond them.
    QCOMPARE(r.window->chain().y(0), 0.0);
    // A red pixel within 4 device pixels of each end point, at supportX and 600 + supportX, shows
    // that the string spans 600 logical units between the supports.
    QVERIFY(colourNear(s, {supportX, baseline}, red, 4));
    QVERIFY(colourNear(s, {600 + supportX, baseline}, red, 4));
    // Black at the middle of 0..supportX and at the middle of 600 + supportX..660 shows the two
    // supports are drawn.
    QVERIFY(colourNear(s, {supportX / 2, baseline}, Qt::black, 1));            // left support
    QVERIFY(colourNear(s, {(660 + 600 + supportX) / 2, baseline}, Qt::black, 1));   // right support
    // Red must be absent along the baseline up to 8 units short of each end. The failing x is
    // printed.
    for (double x = 0; x <= supportX - 8; x += 1)
        QVERIFY2(!colourNear(s, {x, baseline}, red, 1), qPrintable(QString::number(x)));
    for (double x = 600 + supportX + 8; x <= 660; x += 1)
        QVERIFY2(!colourNear(s, {x, baseline}, red, 1), qPrintable(QString::number(x)));
}

void StringWindowTest::hammerAnswersOutsideTheRangeAreAskedAgain()
{
    String4d r;
    r.answer("a");
    // Values out of range, unparsable text, overflow ("1e400") and "nan" all re-ask the hammer
    // position, and the width prompt then rejects values outside 4..30. With a width of 4, the
    // velocity is -3 at the struck point 50 and -3·e⁻¹ two points away.
    for (const char* wrong : {"4.9", "72.5", "abc", "1e400", "nan"}) {
        r.answer(QString::fromLatin1(wrong));
        QCOMPARE(r.boxTitle(), QStringLiteral(" 5 ...<18> ...72 "));
    }
    r.answer("50");
    for (const char* wrong : {"3.9", "31", "0,5"}) {
        r.answer(QString::fromLatin1(wrong));
        QCOMPARE(r.boxTitle(), QStringLiteral(" 4 ...<10> ...30 "));
    }
    r.answer("4");
    QVERIFY(!r.box());
    QCOMPARE(r.window->chain().v(50), -3.0);
    QVERIFY(std::abs(r.window->chain().v(52) + 3 * std::exp(-1.0)) < 1e-12);
}

// Cancelling leaves the caption "&Stop" and state 0. The first click after that opens no box and
// keeps "&Stop"; only the second click asks the first question again.
void StringWindowTest::cancelLeavesStopAndTheSecondClickAsksAgain()
{
    String4d r;
    r.answer("g");
    r.box()->cancel();
    r.settle();
    QVERIFY(!r.box());
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    QCOMPARE(r.window->stateValue(), 0);
    click(r.window, "cmdStart");
    r.settle();
    QVERIFY(!r.box());
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    click(r.window, "cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), QStringLiteral("Saite gezupft oder angeschlagen"));
    r.box()->cancel();
}

void StringWindowTest::surfaceClickRestartsAtTheNextRunClickAfterAStop()
{
    String4d r;
    r.pluckAndStart("1");
    r.frames(10);
    // A click on the surface sets the state to 0, yet the string keeps running and is back at
    // state 2 after 10 frames. Stopping then shows "&Weiter" without a box, and the next run click
    // restarts with the first prompt.
    QTest::mouseClick(&r.window->surface(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(r.window->stateValue(), 0);
    r.frames(10);   // the string goes on
    QCOMPARE(r.window->stateValue(), 2);
    click(r.window, "cmdStart");   // stop
    r.settle();
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QVERIFY(!r.box());
    click(r.window, "cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), QStringLiteral("Saite gezupft oder angeschlagen"));
    r.box()->cancel();
}

void StringWindowTest::againStartsTheSetUpAfterTheNextFrame()
{
    String4d r;
    r.pluckAndStart("4");
    r.frames(20);
    // Start form 4 raises end 0 to height 7, and it stays there while running.
    QCOMPARE(r.window->chain().y(0), 7.0);   // the raised end stays raised
    click(r.window, "cmdNeu");
    const int frames = r.window->framesComputed();
    r.settle();
    QCOMPARE(r.boxTitle(), QStringLiteral("Saite gezupft oder angeschlagen"));
    // The prompt from cmdNeu must come with at most one more frame computed.
    QVERIFY(r.window->framesComputed() <= frames + 1);
    r.answer("g");
    r.answer("1");
    QCOMPARE(r.window->stateValue(), 4);   // the start picture again, waiting for a click
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
}

void StringWindowTest::textWindowPausesWithStart()
{
    String4d r;
    r.pluckAndStart("2");
    r.frames(5);
    click(r.window, "cmdText");
    // The text button opens the modal window frmtxtH. Right after OK the caption reads "&Start";
    // only after settling is the runner paused with "&Weiter".
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxtH"));
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    QCOMPARE(r.runCaption(), QStringLiteral("&Start"));
    r.settle();
    QCOMPARE(r.window->runner().state(), Runner::State::Paused);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
}

QTEST_MAIN(StringWindowTest)
#include "string_window_test.moc"
