/*
 * Opens the pulse window of the wave machine and checks its locks, its timing and its mouse and
 * menu handling. It checks which buttons lock while a pulse runs, that a crest crosses the chain
 * and leaves by the missing right end, and the frame delay the speed slider sets. It also checks
 * single steps with velocity bars, the damping label, left-end driving by mouse, zero position
 * during a pulse, rapid zero-position clicks, the modal explanation text and leaving by the menu
 * button. Each test opens a fresh window through the Pulses4a fixture, and the chain advances 0.5
 * time units per frame.
 */
#include <QtTest>

#include "frmWelle3.h"
#include "window_helpers.h"

using namespace shell;
using namespace welle;
using namespace welle_test;

namespace {

// Red of the rest line and the velocity bars.
const QColor kRed(255, 0, 0);

// Fixture for one window; window is a QPointer, so it reads null once the window has been
// destroyed.
struct Pulses4a : Run {
    QPointer<frmWelle3> window;
    Pulses4a()
    {
        window = menu()->openPulses();
        dropClosedWindows();
    }
    QPushButton* button(const char* name) { return window->controls().button(QString::fromLatin1(name)); }
    QString runCaption() { return button("cmdStart")->text(); }
    void frames(int n) { welle_test::frames(*this, window, n); }
};

}  // namespace

class PulsesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingStartsTheMachineWithTheRunButtonLocked();
    void aPulseLocksBothPulseButtonsUntilItHasRun();
    void aCrestRunsAlongAndLeavesByTheMissingEnd();
    void atTheStartPositionACrestCrossesInAboutThreeSeconds();
    void theSlidersDelayHoldsAboveTheMinimum_data();
    void theSlidersDelayHoldsAboveTheMinimum();
    void singleStepsComputeOneFrameAndShowVelocityBars();
    void dampingShowsWhileMovedAndAfterTheNextFrame();
    void leftEndFollowsTheMouseOnlyNearTheLeftEdgeWhileRunning();
    void zeroPositionDuringAPulseKeepsThePulse();
    void clickStormOnZeroPositionNeverNestsARun();
    void textWindowStopsTheMachineWithStart();
    void menuButtonLeavesAndTheNextVisitIsFresh();
};

void PulsesWindowTest::openingStartsTheMachineWithTheRunButtonLocked()
{
    Pulses4a r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("4a) Störimpule an der Wellenmaschine"));
    // The run button starts locked; a pulse request or a mouse move near the left edge unlocks it.
    QVERIFY(!r.button("cmdStart")->isEnabled());
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    QVERIFY(r.button("cmdImpuls")->font().bold());
    QVERIFY(r.button("cmdTal")->font().bold());
    QVERIFY(r.window->controls().option("Option2")->isChecked());
    QVERIFY(r.window->controls().option("optRN")->isChecked());
    QCOMPARE(r.window->chain().rightEnd(), RightEnd::Missing);
    QCOMPARE(r.window->chain().endDamper(), std::sqrt(2.0));
    const int before = r.window->framesComputed();
    r.frames(25);
    // Exactly 25 frames, no more, are computed in 25 frame waits.
    QCOMPARE(r.window->framesComputed(), before + 25);
    QCOMPARE(r.window->mode(), 2);
    // After the twentieth frame: the red rest line under the chain.
    QVERIFY(colourNear(r.window->surface(), {300, 200}, kRed, 1) || colourNear(r.window->surface(), {303, 200}, kRed, 1));
}

void PulsesWindowTest::aPulseLocksBothPulseButtonsUntilItHasRun()
{
    Pulses4a r;
    // A trough request locks both pulse buttons and unlocks the run button.
    click(r.window, "cmdTal");
    QVERIFY(!r.button("cmdImpuls")->isEnabled());
    QVERIFY(!r.button("cmdTal")->isEnabled());
    QVERIFY(r.button("cmdStart")->isEnabled());
    r.frames(1);
    QVERIFY(r.window->pulse()->running());
    r.frames(5);
    // After six frames the left end is pulled down by more than 10.
    QVERIFY(r.window->chain().y(0) < -10);   // a trough
    // A click on the other pulse button asks for nothing while the trough runs.
    click(r.window, "cmdImpuls");
    // 1 + 5 + 44 = 50 frames since the request, and the buttons stay locked.
    r.frames(44);
    QVERIFY(!r.button("cmdTal")->isEnabled());
    r.frames(2);   // the 52nd frame since the request ends it
    QVERIFY(r.button("cmdImpuls")->isEnabled());
    QVERIFY(r.button("cmdTal")->isEnabled());
    // When the pulse has ended the left end is back at exactly 0 and the pulse is idle.
    QCOMPARE(r.window->chain().y(0), 0.0);
    QVERIFY(!r.window->pulse()->busy());
}

void PulsesWindowTest::aCrestRunsAlongAndLeavesByTheMissingEnd()
{
    Pulses4a r;
    click(r.window, "cmdImpuls");
    // 90 frames × 0.5 reach t = 45.
    r.frames(90);   // t = 45: the crest stands in the middle
    double highest = 0;
    for (int i = 30; i <= 70; ++i)
        highest = std::max(highest, r.window->chain().y(i));
    QVERIFY(highest > 80);
    // After 270 frames in all every point is within ±3, so nothing was reflected at the right end.
    r.frames(180);   // long gone through the missing end
    for (int i = 0; i <= 100; ++i)
        QVERIFY(std::abs(r.window->chain().y(i)) < 3);
}

void PulsesWindowTest::atTheStartPositionACrestCrossesInAboutThreeSeconds()
{
    Pulses4a r;
    QCOMPARE(r.window->controls().scrollBar("hsbSpeed")->value(), 100);
    click(r.window, "cmdImpuls");
    // Frames from the crest's maximum at the left end to its maximum at the (missing) right end.
    int atLeft = 0, atRight = 0;
    double left = 0, right = 0;
    for (int f = 1; f <= 300; ++f) {
        r.frames(1);
        if (r.window->chain().y(0) > left) {
            left = r.window->chain().y(0);
            atLeft = f;
        }
        if (r.window->chain().y(100) > right) {
            right = r.window->chain().y(100);
            atRight = f;
        }
    }
    QVERIFY(right > 50);
    const int crossing = atRight - atLeft;
    // 130 to 155 frames at the 21 ms delay are 2.73 to 3.26 s, inside the 2.7 to 3.3 s the next
    // check allows.
    QVERIFY2(crossing > 130 && crossing < 155, qPrintable(QString::number(crossing)));
    // frameDelay() is converted to seconds through std::chrono.
    const double seconds = crossing * std::chrono::duration<double>(r.window->runner().frameDelay()).count();
    QVERIFY2(seconds > 2.7 && seconds < 3.3, qPrintable(QString::number(seconds)));
}

void PulsesWindowTest::theSlidersDelayHoldsAboveTheMinimum_data()
{
    // The delay is slider/10 ms with a floor of 21: 300 gives 30 and 1000 gives 100, while 0 and
    // 100 both give the 21 ms floor.
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("milliseconds");
    QTest::newRow("fast end") << 0 << 21.0;
    QTest::newRow("start position") << 100 << 21.0;
    QTest::newRow("300") << 300 << 30.0;
    QTest::newRow("slow end") << 1000 << 100.0;
}

void PulsesWindowTest::theSlidersDelayHoldsAboveTheMinimum()
{
    QFETCH(int, slider);
    QFETCH(double, milliseconds);
    Pulses4a r;
    r.window->controls().scrollBar("hsbSpeed")->setValue(slider);
    const double delay = std::chrono::duration<double, std::milli>(r.window->runner().frameDelay()).count();
    // Allows 1 % either way.
    QVERIFY2(std::abs(delay - milliseconds) < 0.01 * milliseconds, qPrintable(QString::number(delay)));
}

void PulsesWindowTest::singleStepsComputeOneFrameAndShowVelocityBars()
{
    Pulses4a r;
    click(r.window, "cmdImpuls");
    r.frames(10);
    click(r.window, "Option1");
    // The mode switch is reported at once, before the frame in progress finishes.
    QVERIFY(r.window->singleStep());
    r.settle();   // the machine stops after its frame
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    const int stopped = r.window->framesComputed();
    const double t = r.window->chain().time();
    for (int k = 1; k <= 3; ++k) {
        click(r.window, "cmdStart");
        r.settle();
        QCOMPARE(r.window->framesComputed(), stopped + k);
        // Each click adds one frame and exactly 0.5 time units.
        QCOMPARE(r.window->chain().time(), t + 0.5 * k);
        QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    }
    // The bar of a moving point hangs from y = 335, 3 units per unit of velocity.
    int moving = 1;
    for (int i = 1; i <= 100; ++i)
        if (std::abs(r.window->chain().v(i)) > std::abs(r.window->chain().v(moving)))
            moving = i;
    const double v = r.window->chain().v(moving);
    QVERIFY(std::abs(v) > 2);
    // The bar is at x = 10 + 6.5·i. The probe sits halfway along a bar 3·v long, and |v| > 2 makes
    // the bar longer than 6 units.
    QVERIFY(colourNear(r.window->surface(), {10 + 6.5 * moving, 335 - 1.5 * v}, kRed, 1));
    // Back to continuous running.
    click(r.window, "Option2");
    // At this point the caption reads "Weiter" with no ampersand.
    QCOMPARE(r.runCaption(), QStringLiteral("Weiter"));
    click(r.window, "cmdStart");
    r.frames(5);
    // Three single frames plus the five continuous ones.
    QCOMPARE(r.window->framesComputed(), stopped + 8);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
}

void PulsesWindowTest::dampingShowsWhileMovedAndAfterTheNextFrame()
{
    Pulses4a r;
    r.window->controls().scrollBar("hsbD")->setValue(50);
    // While the slider moves the label reads " .05"; after the next frame it reads "0,05" and the
    // damping is slider/1000.
    QCOMPARE(r.window->controls().label("txtDam")->text(), QStringLiteral(" .05"));
    r.frames(1);
    QCOMPARE(r.window->controls().label("txtDam")->text(), QStringLiteral("0,05"));
    QCOMPARE(r.window->chain().damping(), 0.05);
}

void PulsesWindowTest::leftEndFollowsTheMouseOnlyNearTheLeftEdgeWhileRunning()
{
    Pulses4a r;
    Surface& s = r.window->surface();
    // At x = 50 a drag neither moves the end nor unlocks the run button.
    moveMouse(s, {50, 120}, Qt::LeftButton);   // too far right
    QCOMPARE(r.window->chain().y(0), 0.0);
    QVERIFY(!r.button("cmdStart")->isEnabled());
    moveMouse(s, {20, 120}, Qt::NoButton);   // near the end, no button: only unlocks the run button
    QCOMPARE(r.window->chain().y(0), 0.0);
    QVERIFY(r.button("cmdStart")->isEnabled());
    moveMouse(s, {20, 120}, Qt::LeftButton);
    // Mouse y = 120 puts the left end at about 80.
    QVERIFY(std::abs(r.window->chain().y(0) - 80) < 1);
    r.frames(3);
    QVERIFY(std::abs(r.window->chain().y(0) - 80) < 1);   // it stays where it was put
    QVERIFY(r.window->chain().y(1) > 1);
    // Stopped, the mouse moves nothing.
    click(r.window, "cmdStart");
    r.settle();
    moveMouse(s, {20, 250}, Qt::LeftButton);
    QVERIFY(std::abs(r.window->chain().y(0) - 80) < 1);
}

void PulsesWindowTest::zeroPositionDuringAPulseKeepsThePulse()
{
    Pulses4a r;
    r.frames(40);   // t = 20 before the request
    click(r.window, "cmdImpuls");
    r.frames(5);
    const double start = r.window->pulse()->startTime();
    // The start time is on the chain's clock, near the t = 20 of the request, and zero position
    // does not change it.
    QVERIFY(start > 19);
    click(r.window, "cmdNeu");
    // Zero position resets the clock and unlocks the crest button, but the run button locks again
    // and the pulse keeps running.
    QCOMPARE(r.window->chain().time(), 0.0);
    QVERIFY(r.button("cmdImpuls")->isEnabled());
    QVERIFY(!r.button("cmdStart")->isEnabled());
    QVERIFY(r.window->pulse()->running());
    click(r.window, "cmdTal");   // refused: the crest has not ended
    QVERIFY(r.window->pulse()->running());
    QCOMPARE(r.window->pulse()->startTime(), start);
    // The machine runs on with the chain at rest; the crest comes back when t nears its start.
    r.frames(2);
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    QVERIFY(std::abs(r.window->chain().y(0)) < 1);
    // At 0.5 per frame, 2·(start + 10) frames bring t to start + 10; the 2 frames already run are
    // subtracted, e.g. start 20 gives 58 more frames.
    r.frames(int(2 * (start + 10)) - 2);
    QVERIFY(r.window->chain().y(0) > 90);
}

// Each pass of the machine takes two steps a frame, the event pump and the frame delay; a
// second pass nested in the first would draw twice as many frames in the same steps.
void PulsesWindowTest::clickStormOnZeroPositionNeverNestsARun()
{
    Pulses4a r;
    // Sixty clicks with 0, 1 and 2 event steps between them in turn.
    for (int k = 0; k < 60; ++k) {
        click(r.window, "cmdNeu");
        for (int s = 0; s < k % 3; ++s)
            r.step();
    }
    QCOMPARE(r.window->runner().state(), Runner::State::Running);
    const int before = r.window->framesComputed();
    for (int s = 0; s < 40; ++s)
        QVERIFY(r.step());
    const int drawn = r.window->framesComputed() - before;
    // Forty steps at two per frame give 20 frames, or 19 when the count starts partway through a
    // frame.
    QVERIFY2(drawn >= 19 && drawn <= 20, qPrintable(QString::number(drawn)));
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
}

void PulsesWindowTest::textWindowStopsTheMachineWithStart()
{
    Pulses4a r;
    r.frames(3);
    click(r.window, "cmdText");
    // The text opens as the active modal widget.
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxt"));
    const int frames = r.window->framesComputed();
    r.settle();
    QCOMPARE(r.window->framesComputed(), frames);   // it stands while the text is open
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    // Closing the text leaves the caption at "&Start" and the runner paused, with at most the one
    // frame already under way finishing.
    QCOMPARE(r.runCaption(), QStringLiteral("&Start"));
    r.settle();
    QVERIFY(r.window->framesComputed() <= frames + 1);
    QCOMPARE(r.window->runner().state(), Runner::State::Paused);
}

void PulsesWindowTest::menuButtonLeavesAndTheNextVisitIsFresh()
{
    Pulses4a r;
    // Settings that a fresh visit must reset.
    click(r.window, "optrf");
    r.window->controls().scrollBar("hsbD")->setValue(80);
    r.frames(5);
    click(r.window, "cmdExit");
    r.settle();
    // cmdExit destroys the window, so the QPointer reads null.
    QVERIFY(!r.window);
    QVERIFY(r.headless.program.subMenu()->isVisible());
    auto* again = r.menu()->openPulses();
    r.dropClosedWindows();
    QVERIFY(again->controls().option("optRN")->isChecked());
    QCOMPARE(again->controls().scrollBar("hsbD")->value(), 0);
    // A freshly opened window has computed one frame.
    QCOMPARE(again->framesComputed(), 1);
    // The reopened window is not held by the fixture, so the test deletes it.
    delete again;
}

QTEST_MAIN(PulsesWindowTest)
#include "pulses_window_test.moc"
