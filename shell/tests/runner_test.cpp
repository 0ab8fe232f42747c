/*
 * Drives a Runner through a small coroutine script on a ManualScheduler, which runs queued steps
 * only when a test calls runNext or runUntilIdle, so each test decides exactly how far the script
 * gets. The tests stand in for the user with runClick, againClick, hold, release, leave and reset.
 * They then check the script's log, the caption mirrored from captionChanged, and the runner's
 * state, stage and run flag. Under Protocol::Arming a script started with run flag 1 stops at a
 * resume point, where one click arms and the next continues. Protocol::Toggle starts and stops
 * with single clicks.
 */
#include <QtTest>

#include "runner.h"
#include "services.h"

using namespace shell;

namespace {

// A script shaped like a demonstration: an intro ending in a resume point, an animation of
// five frames, a question stage and a last resume point. It logs what it draws.
class Demo : public QObject {
public:
    // The Runner takes the scheduler by reference, so scheduler must stay declared before runner:
    // members are built in declaration order. The factory lambda makes a fresh Script for each
    // pass, which lets a restart begin again at the intro.
    explicit Demo(Protocol protocol) : runner(protocol, scheduler, [this] { return script(); })
    {
        // A fixed calibration makes the frame delay reproducible; with K 200 the delay is slider ×
        // 200 µs, so the default slider of 100 gives 20000 µs.
        runner.setCalibration([] { return 0.02; });
        // The slider is read through the lambda, not copied, so a test that changes d.slider after
        // construction still changes the delay.
        runner.setFrameDelay(200, [this] { return slider; });
        // Tests check the run button's label through this copy, for example "&Weiter" while
        // stopped and "&Stop" while running.
        connect(&runner, &Runner::captionChanged, this, [this](const QString& c) { caption = c; });
    }

    // Logs "intro", stops at resume point 1, then draws the frames with a checkpoint numbered 13
    // after each. Under Toggle it adds pause point 7 after frame 3. Then it logs "questions",
    // waits at resume point 2 between two restart checks, and logs "leave".
    Script script()
    {
        log << "intro";
        co_await runner.resumePoint(1);
        for (int frame = 1; frame <= frames; ++frame) {
            log << QStringLiteral("frame %1").arg(frame);
            // Spends the frame's cost on the scheduler's clock, so the minimum-period tests see
            // drawing time before the delay is chosen.
            scheduler.advance(frameCost);
            if (runner.protocol() == Protocol::Toggle && frame == 3)
                co_await runner.pausePoint(7);
            co_await runner.frameCheckpoint(13);
        }
        log << "questions";
        // A pending againClick restarts the pass here; with no request the script goes on to the
        // resume point.
        co_await runner.restartIfAgain();
        co_await runner.resumePoint(2);
        co_await runner.restartIfAgain();
        log << "leave";
    }

    // Runs what is due until the script waits for the user.
    void settle() { scheduler.runUntilIdle(10000); }
    QString last() const { return log.isEmpty() ? QString() : log.last(); }
    // QStringList::count returns qsizetype, narrowed here for QCOMPARE against int literals.
    int count(const QString& entry) const { return static_cast<int>(log.count(entry)); }

    ManualScheduler scheduler;
    Runner runner;
    QStringList log;
    QString caption;
    int slider = 100;
    // Tests lower this to reach the questions quickly, or raise it so a pass cannot end during the
    // test.
    int frames = 5;
    std::chrono::microseconds frameCost{0};   // what drawing a frame takes on the scheduler's clock
};

}  // namespace

class RunnerTest : public QObject {
    Q_OBJECT
private slots:
    void startOnLoadThenTheSubMenuPressArms();
    void selfReachedPauseNeedsTwoClicksStopPauseOne();
    void stopClickDuringAStagePassesTheNextResumePoint();
    void againDuringAnimationRestartsAndStopsAfterFirstFrame();
    void againWhilePausedActsAfterTheNextRunClick();
    void runClickInsideARestartedPassStartsNoSecondPass();
    void leavingEndsTheScriptWithoutAnotherStep();
    void textButtonKinds_data();
    void textButtonKinds();
    void captionKindLeavesAnArmedPauseArmed_data();
    void captionKindLeavesAnArmedPauseArmed();
    void holdStopsEveryStepUntilRelease();
    void toggleProtocolPausesAndContinuesWithOneClick();
    void frameDelayFollowsCalibrationAndSlider_data();
    void frameDelayFollowsCalibrationAndSlider();
    void minimumPeriodIncludesTheFramesOwnCost_data();
    void minimumPeriodIncludesTheFramesOwnCost();
    void externalWaitIgnoresDeliveriesForAnOldPass();
    void clickStormNeverNestsPasses();
    void resetDropsThePassAndTheNextClickStartsAfresh();
    void pumpsOfAnUnstoppableLoopIgnoreTheRunFlag_data();
    void pumpsOfAnUnstoppableLoopIgnoreTheRunFlag();
};

void RunnerTest::startOnLoadThenTheSubMenuPressArms()
{
    // Starting on load stops at resume point 1; the sub-menu's press only arms, and the user's
    // click then runs all five frames through to resume point 2.
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();   // start on load
    d.settle();
    QCOMPARE(d.log, QStringList{"intro"});
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
    d.runner.runClick();   // the sub-menu's press only arms
    d.settle();
    // Still only "intro": the arming click drew nothing.
    QCOMPARE(d.log.size(), 1);
    d.runner.runClick();   // the user's first click starts the animation
    d.settle();
    QCOMPARE(d.count("frame 5"), 1);
    QCOMPARE(d.last(), QStringLiteral("questions"));
    QCOMPARE(d.runner.state(), Runner::State::Paused);
    // stage() reports the number given to the stop point, here resumePoint(2).
    QCOMPARE(d.runner.stage(), 2);
}

void RunnerTest::selfReachedPauseNeedsTwoClicksStopPauseOne()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();   // arms: nothing visible changes
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("intro"));
    d.runner.runClick();   // continues: frame 1 is drawn, its checkpoint pumps
    // No settle is needed, because the click itself runs the script as far as frame 1's
    // checkpoint.
    QCOMPARE(d.last(), QStringLiteral("frame 1"));
    d.runner.runClick();   // stop request, handled by that pump
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("frame 1"));   // stopped after this frame
    // 13 is the number passed to frameCheckpoint, so the stop came at a frame checkpoint and not
    // at a resume point.
    QCOMPARE(d.runner.stage(), 13);
    d.runner.runClick();   // one click continues
    QCOMPARE(d.caption, QStringLiteral("&Stop"));
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("questions"));
}

void RunnerTest::stopClickDuringAStagePassesTheNextResumePoint()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    // The second click lands before the first pass has run any step, so it counts as a stop
    // request and not as arming.
    d.runner.runClick();   // clicked while the intro is drawn: a stop request
    d.settle();
    // The resume point is passed and the script stops at the first frame checkpoint.
    QCOMPARE(d.log, (QStringList{"intro", "frame 1"}));
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
}

void RunnerTest::againDuringAnimationRestartsAndStopsAfterFirstFrame()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();
    d.runner.runClick();
    // Two steps take the pass from frame 1's checkpoint to frame 2 being drawn.
    d.scheduler.runNext();
    d.scheduler.runNext();
    QCOMPARE(d.last(), QStringLiteral("frame 2"));
    d.runner.againClick();
    d.settle();
    // Skipping the first three entries (intro, frame 1, frame 2) leaves the restarted pass, which
    // stops after its first frame.
    QCOMPARE(d.log.mid(3), (QStringList{"intro", "frame 1"}));
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
    // The restart consumed the request, so the later click only continues.
    QVERIFY(!d.runner.againRequested());
    d.runner.runClick();   // "(+Weiter)": the next click goes on from the first frame
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("questions"));
}

void RunnerTest::againWhilePausedActsAfterTheNextRunClick()
{
    Demo d(Protocol::Arming);
    // One frame keeps the log short: intro, frame 1, questions, then the restart's entries.
    d.frames = 1;
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();
    d.runner.runClick();
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("questions"));
    d.runner.againClick();
    d.settle();
    // A restart request does nothing while the script waits at resume point 2; it takes effect at
    // the restart check after the clicks.
    QCOMPARE(d.last(), QStringLiteral("questions"));   // nothing happens while paused
    d.runner.runClick();
    d.runner.runClick();
    d.settle();
    // The entries after the first pass's three are the new pass's intro and frame 1.
    QCOMPARE(d.log.mid(3), (QStringList{"intro", "frame 1"}));   // the restart at the next check
}

void RunnerTest::runClickInsideARestartedPassStartsNoSecondPass()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();
    d.runner.runClick();   // frame 1 drawn, its checkpoint pumps
    d.runner.againClick();
    // The pending request is handled at frame 1's checkpoint: the pass starts over and the runner
    // sets run flag 1 again.
    d.scheduler.runNext();   // the checkpoint restarts: intro drawn, run flag 1
    QCOMPARE(d.count("intro"), 2);
    // A burst of clicks inside the restarted pass may stop or continue it, but must not start a
    // third intro.
    for (int i = 0; i < 5; ++i)
        d.runner.runClick();
    d.settle();
    QCOMPARE(d.count("intro"), 2);
    QCOMPARE(d.log.mid(2), (QStringList{"intro", "frame 1"}));
}

void RunnerTest::leavingEndsTheScriptWithoutAnotherStep()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();
    d.runner.runClick();
    d.scheduler.runNext();
    // Snapshot of the log length; after leave, neither further steps nor an againClick may add
    // anything.
    const int logged = static_cast<int>(d.log.size());
    d.runner.leave();
    d.settle();
    d.runner.againClick();
    d.settle();
    QCOMPARE(d.log.size(), logged);
}

void RunnerTest::textButtonKinds_data()
{
    // Each row says whether the script goes on to the questions after an explanation window of the
    // given text kind is closed mid-animation.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("A run-click stops") << int(Protocol::Arming) << int(TextKind::RunClick) << false;
    QTest::newRow("A plain goes on") << int(Protocol::Arming) << int(TextKind::Plain) << true;
    QTest::newRow("A flag stops") << int(Protocol::Arming) << int(TextKind::Flag) << false;
    QTest::newRow("B run-click goes on") << int(Protocol::Toggle) << int(TextKind::RunClick) << true;
    QTest::newRow("A caption goes on") << int(Protocol::Arming) << int(TextKind::Caption) << true;
}

void RunnerTest::textButtonKinds()
{
    QFETCH(int, protocol);
    QFETCH(int, kind);
    QFETCH(bool, goesOn);
    Demo d(static_cast<Protocol>(protocol));
    d.frames = 2;   // the toggle script's pause point comes at frame 3
    // Arming needs the start-on-load click and the arming click first; under Toggle the click
    // below starts the pass by itself.
    if (d.runner.protocol() == Protocol::Arming) {
        d.runner.setRunFlag(1);
        d.runner.runClick();
        d.settle();
        d.runner.runClick();
    }
    d.runner.runClick();
    d.scheduler.runNext();
    QCOMPARE(d.last(), QStringLiteral("frame 1"));
    // The explanation window opens during the animation and is closed with OK.
    d.runner.hold();
    // While held, one due step is taken and draws nothing.
    QCOMPARE(d.scheduler.runUntilIdle(), 1);
    QCOMPARE(d.last(), QStringLiteral("frame 1"));   // nothing runs while it is open
    // The text kind decides whether the held run stops or goes on when released.
    d.runner.afterExplanation(static_cast<TextKind>(kind));
    d.runner.release();
    d.settle();
    QCOMPARE(d.log.contains(QStringLiteral("questions")), goesOn);
    if (!goesOn)
        QCOMPARE(d.caption, QStringLiteral("&Weiter"));
}

void RunnerTest::captionKindLeavesAnArmedPauseArmed_data()
{
    // Caption keeps the armed pause, so one click continues; Plain disarms it, so a fresh arm and
    // a continue are needed.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clicksToGoOn");
    QTest::newRow("caption keeps the arming") << int(TextKind::Caption) << 1;
    QTest::newRow("plain disarms") << int(TextKind::Plain) << 2;
}

void RunnerTest::captionKindLeavesAnArmedPauseArmed()
{
    QFETCH(int, kind);
    QFETCH(int, clicksToGoOn);
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();   // arms the pause after the intro
    // Arming leaves the run flag at 1.
    QCOMPARE(d.runner.runFlag(), 1);
    d.runner.hold();
    // Clearing the copy proves that release emits "&Weiter" again and that it is not left over
    // from before.
    d.caption.clear();
    d.runner.afterExplanation(static_cast<TextKind>(kind));
    d.runner.release();
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
    for (int click = 1; click <= clicksToGoOn; ++click) {
        // Before each click the script still stands at the intro; only the last click reaches
        // frame 1.
        QCOMPARE(d.last(), QStringLiteral("intro"));
        d.runner.runClick();
        d.scheduler.runNext();
    }
    QCOMPARE(d.last(), QStringLiteral("frame 1"));
}

void RunnerTest::holdStopsEveryStepUntilRelease()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    // While held, a click starts nothing.
    d.runner.hold();   // the mouse is down on the speed slider
    d.runner.runClick();
    d.settle();
    QVERIFY(d.log.isEmpty());
    d.runner.release();
    d.settle();
    QCOMPARE(d.log, QStringList{"intro"});
}

void RunnerTest::toggleProtocolPausesAndContinuesWithOneClick()
{
    Demo d(Protocol::Toggle);
    // Toggle needs no run flag; one click starts the pass.
    d.runner.runClick();
    QCOMPARE(d.caption, QStringLiteral("&Stop"));
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("frame 3"));   // the pause point always stops
    // The pause point clears the run flag, and the caption turns back to "&Weiter".
    QCOMPARE(d.runner.runFlag(), 0);
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
    d.runner.runClick();
    // One step draws frame 4, and the next click's stop request is handled at that frame's
    // checkpoint.
    d.scheduler.runNext();
    d.runner.runClick();   // stop request: stops at the next checkpoint
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("frame 4"));
    d.runner.runClick();
    d.settle();
    QCOMPARE(d.last(), QStringLiteral("leave"));
    // Under Toggle the restart checks and resume point 2 do not stop a running pass, so one click
    // runs to "leave".
    QCOMPARE(d.runner.state(), Runner::State::Finished);
}

void RunnerTest::frameDelayFollowsCalibrationAndSlider_data()
{
    QTest::addColumn<double>("dtt");
    QTest::addColumn<int>("slider");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("micros");
    // With calibration 0.02 and K 200, slider 100 gives 20000 µs and slider 5 gives 1000 µs. A
    // negative calibration gives no delay, and a minimum of 8000 µs raises any smaller delay to
    // itself.
    QTest::newRow("K 200, slider 100") << 0.02 << 100 << qint64(0) << qint64(20000);
    QTest::newRow("slider 5") << 0.02 << 5 << qint64(0) << qint64(1000);
    QTest::newRow("slider 200") << 0.013 << 200 << qint64(0) << qint64(39999);
    QTest::newRow("negative calibration: no delay") << -0.5 << 100 << qint64(0) << qint64(0);
    QTest::newRow("very slow machine: one evaluation") << 300.0 << 100 << qint64(0) << qint64(300);
    QTest::newRow("below the minimum: the minimum") << 0.02 << 5 << qint64(8000) << qint64(8000);
    QTest::newRow("above the minimum: the counted delay") << 0.02 << 100 << qint64(8000) << qint64(20000);
    QTest::newRow("negative calibration: the minimum") << -0.5 << 100 << qint64(8000) << qint64(8000);
}

void RunnerTest::frameDelayFollowsCalibrationAndSlider()
{
    QFETCH(double, dtt);
    QFETCH(int, slider);
    QFETCH(qint64, minimum);
    QFETCH(qint64, micros);
    Demo d(Protocol::Arming);
    d.runner.setCalibration([dtt] { return dtt; });
    d.runner.setMinimumFrameDelay(std::chrono::microseconds(minimum));
    d.slider = slider;
    d.runner.runClick();   // reads the calibration
    // The delay may differ from the table by one microsecond.
    QVERIFY(std::abs(d.runner.frameDelay().count() - micros) <= 1);
}

void RunnerTest::minimumPeriodIncludesTheFramesOwnCost_data()
{
    // Calibration 0.02 and K 200: the slider's delay is slider x 200 µs.
    QTest::addColumn<int>("slider");
    QTest::addColumn<qint64>("minimumMs");
    QTest::addColumn<qint64>("costMs");
    QTest::addColumn<qint64>("delayMs");
    // The delay is the larger of the slider's delay and the minimum less the frame's cost. Slider
    // 5 with 40 ms and 15 ms gives max(1, 25) = 25 ms; a 50 ms frame leaves no rest, so 1 ms;
    // slider 300 gives max(60, 25) = 60 ms; no minimum gives slider 100's 20 ms.
    QTest::newRow("the rest of the period") << 5 << qint64(40) << qint64(15) << qint64(25);
    QTest::newRow("a frame longer than the period: the slider's delay") << 5 << qint64(40) << qint64(50) << qint64(1);
    QTest::newRow("slider's delay shorter than the rest") << 100 << qint64(40) << qint64(15) << qint64(25);
    QTest::newRow("slider's delay longer than the rest") << 300 << qint64(40) << qint64(15) << qint64(60);
    QTest::newRow("no minimum: the delay follows the work") << 100 << qint64(0) << qint64(15) << qint64(20);
}

void RunnerTest::minimumPeriodIncludesTheFramesOwnCost()
{
    QFETCH(int, slider);
    QFETCH(qint64, minimumMs);
    QFETCH(qint64, costMs);
    QFETCH(qint64, delayMs);
    Demo d(Protocol::Toggle);
    d.slider = slider;
    d.frameCost = std::chrono::milliseconds(costMs);
    d.runner.setMinimumFrameDelay(std::chrono::milliseconds(minimumMs));
    d.runner.runClick();
    // Runs steps until the scheduler has set its first nonzero delay, the pause after frame 1, or
    // has nothing left to run.
    while (d.scheduler.lastDelay().count() == 0 && d.scheduler.runNext()) {
    }
    QCOMPARE(d.last(), QStringLiteral("frame 1"));
    // The table is in milliseconds; the scheduler reports microseconds.
    QVERIFY(std::abs(d.scheduler.lastDelay().count() - delayMs * 1000) <= 1);
}

void RunnerTest::externalWaitIgnoresDeliveriesForAnOldPass()
{
    struct Asking : QObject {
        ManualScheduler scheduler;
        // The scheduler is declared before the runner that uses it.
        Runner runner{Protocol::Arming, scheduler, [this] { return script(); }};
        std::function<void(int)> deliver;
        QList<int> answers;
        Script script()
        {
            // waitFor hands the script's continuation out as deliver; calling it resumes the
            // script with the value.
            answers << co_await runner.waitFor<int>([this](std::function<void(int)> d) { deliver = d; });
            co_await runner.frameCheckpoint(1);
        }
    } a;
    a.runner.setRunFlag(1);
    a.runner.runClick();
    // Keeps the first pass's callback, which must go stale once leave ends that pass.
    auto stale = a.deliver;
    a.runner.leave();
    // A late delivery to an ended pass must not resume the script, so no answer is recorded.
    stale(1);
    QVERIFY(a.answers.isEmpty());

    Asking b;
    b.runner.setRunFlag(1);
    b.runner.runClick();
    // In a live pass the delivered value reaches the script.
    b.deliver(42);
    QCOMPARE(b.answers, QList<int>{42});
}

void RunnerTest::clickStormNeverNestsPasses()
{
    Demo d(Protocol::Arming);
    // So many frames that no pass reaches the questions while the loop runs.
    d.frames = 1000000;
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    for (int i = 0; i < 20000; ++i) {
        d.runner.runClick();
        // Every seventh iteration also requests a restart, mixing restarts into the stream of stop
        // and continue clicks.
        if (i % 7 == 0)
            d.runner.againClick();
        d.scheduler.runNext();
        QVERIFY(d.scheduler.pending() <= 1);   // one pass, one step due at most
    }
    // Restarts did happen, so the bound above was checked across many passes.
    QVERIFY(d.count("intro") > 100);
}

void RunnerTest::resetDropsThePassAndTheNextClickStartsAfresh()
{
    Demo d(Protocol::Arming);
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    d.runner.runClick();   // arms
    d.runner.runClick();   // continues into the animation
    d.scheduler.runNext();
    d.runner.hold();       // an explanation window open when the window was left
    d.runner.leave();
    d.runner.reset();
    QCOMPARE(d.runner.state(), Runner::State::NotStarted);
    // reset also clears a hold left from the old pass.
    QVERIFY(!d.runner.held());
    d.settle();
    // Records frame 1's count so the check below can show the new pass drew no frame.
    const int frames = d.count("frame 1");
    d.runner.setRunFlag(1);
    d.runner.runClick();
    d.settle();
    QCOMPARE(d.count("intro"), 2);
    QCOMPARE(d.count("frame 1"), frames);   // paused at the intro of the new pass, not mid-animation
    QCOMPARE(d.caption, QStringLiteral("&Weiter"));
}


void RunnerTest::pumpsOfAnUnstoppableLoopIgnoreTheRunFlag_data()
{
    QTest::addColumn<bool>("paced");
    QTest::newRow("event pump") << false;
    QTest::newRow("paced frame") << true;
}

// A loop whose run button is hidden or disabled: no run flag stops it, the frame delay paces it
// where asked, the run button is not enabled by it, and leaving ends it.
void RunnerTest::pumpsOfAnUnstoppableLoopIgnoreTheRunFlag()
{
    QFETCH(bool, paced);
    ManualScheduler scheduler;
    int frames = 0;
    Runner runner(Protocol::Toggle, scheduler, [&]() -> Script {
        for (;;) {
            ++frames;
            // The loop never tests the run flag; eventPump only yields, while pacedFrame also
            // waits out the frame delay.
            co_await (paced ? runner.pacedFrame(4) : runner.eventPump(4));
        }
    });
    runner.setCalibration([] { return 0.02; });
    // Slider 10 × 200 µs gives the 2000 µs checked below for the paced loop.
    runner.setFrameDelay(200, [] { return 10; });
    int enabled = 0;
    connect(&runner, &Runner::runButtonEnabled, this, [&] { ++enabled; });
    runner.runClick();
    scheduler.runNext();   // the pump of the first frame; then the delay, or the next frame
    QCOMPARE(scheduler.lastDelay().count(), paced ? 2000 : 0);
    runner.setRunFlag(0);   // a flag the loop never tests
    scheduler.runUntilIdle(10);
    // Ten steps yield at least five frames, so clearing the flag stopped nothing.
    QVERIFY(frames >= 5);
    // stage() reports the pump's number 4.
    QCOMPARE(runner.stage(), 4);
    // The loop never enabled the run button.
    QCOMPARE(enabled, 0);
    runner.leave();
    const int before = frames;
    scheduler.runUntilIdle(10);
    // After leave no further frame is counted.
    QCOMPARE(frames, before);
}

QTEST_APPLESS_MAIN(RunnerTest)
#include "runner_test.moc"
