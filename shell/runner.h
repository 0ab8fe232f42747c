#pragma once

// moc of Qt 6.4 cannot parse the coroutine header; it needs none of it.
#ifndef Q_MOC_RUN
#include "script.h"
#endif
#include "services.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The stepped runner of one demonstration window. It owns the single pass of the script and
// decides, at every check the script awaits, whether the script goes on, pauses, restarts or
// ends. Checks suspend the coroutine and hand control back to Qt's event loop; nothing here
// runs a nested event loop, and no click can start a second pass inside the first.
namespace shell {

// Variant A arms the run button at a pause the script reached itself; variant B toggles.
enum class Protocol { Arming, Toggle };

// What closing the explanation window does to the run state. Caption only sets the run
// button's caption to "Weiter" and leaves the flags as they are.
enum class TextKind { RunClick, Plain, Flag, Caption };

class Runner;

// Sees every runner of the process at the moments its rules are about; the soak installs one
// to check them while it clicks. The programs install none.
class RunnerWatch {
public:
    virtual ~RunnerWatch() = default;
    virtual void resuming(const Runner& runner) = 0;   // the script is about to go on
    virtual void left(const Runner& runner) = 0;       // its window was left
};

class Runner : public QObject {
    Q_OBJECT
public:
    enum class State { NotStarted, Running, Paused, Finished };

    Runner(Protocol protocol, Scheduler& scheduler, std::function<Script()> makeScript,
           QObject* parent = nullptr);
    ~Runner() override;

    static void setWatch(RunnerWatch* watch) { watch_ = watch; }
    static int alive() { return alive_; }

    // The calibration value is read from here at every run click.
    void setCalibration(std::function<double()> dtt);
    // Frame delay: count = Int(K / calibration value) x slider value, then count + 1 sine
    // evaluations' worth of time.
    void setFrameDelay(double delayConstant, std::function<int()> sliderValue);
    void setFixedDelayCount(double count);
    // A frame never takes less than this, whatever the slider says: for demonstrations whose
    // slider starts where the frame delay is far shorter than a refresh of the screen. It is a
    // period: the next frame is due that long after the previous one started, so the frame's
    // own drawing and painting come out of it, not on top of it.
    void setMinimumFrameDelay(std::chrono::microseconds minimum) { minimumDelay_ = minimum; }
    // The slider's delay, or the minimum period where that is longer.
    std::chrono::microseconds frameDelay() const;

    // What the controls do.
    void runClick();
    // A click made by the program right after the script reached a check: that check's event
    // pump has nothing pending and completes first, as it would have before the click.
    void completePendingPump();
    void pressRun()
    {
        completePendingPump();
        runClick();
    }
    void againClick() { again_ = true; }
    void afterExplanation(TextKind kind);
    void leave();     // quit flag: nothing of the script runs any more, and nothing holds it
    // Drops the pass: the script's frame goes and the next run click starts the script anew.
    // For windows that are hidden when left and shown again later. Holds stay in force.
    void reset();
    // While held (a modal window is open, the mouse is down on the speed slider) no script
    // step runs; steps that fall due meanwhile run on release.
    void hold();
    void release();

    Protocol protocol() const { return protocol_; }
    State state() const { return state_; }
    int runFlag() const { return runFlag_; }
    void setRunFlag(int flag) { runFlag_ = flag; }
    int stage() const { return stage_; }
    void setStage(int stage) { stage_ = stage; }
    bool quitting() const { return quit_; }
    bool againRequested() const { return again_; }
    bool held() const { return holds_ > 0; }
    double calibration() const { return dtt_; }

    // ----- Awaitables for scripts -----
    enum class CheckKind { Resume, Pass, Frame, Pause, Restart, Leave, External, Pump, PacedFrame };
    struct Check {
        Runner* runner;
        CheckKind kind;
        int stage;
        bool await_ready() const noexcept { return kind == CheckKind::Restart && !runner->again_; }
        void await_suspend(std::coroutine_handle<> h) { runner->suspended(h, kind, stage); }
        void await_resume() const noexcept {}
    };
    // The script may pause here (variant A: when no stop request came during the stage).
    [[nodiscard]] Check resumePoint(int stage) { return {this, CheckKind::Resume, stage}; }
    // The event pump and the quit test, no pause.
    [[nodiscard]] Check passPoint(int stage) { return {this, CheckKind::Pass, stage}; }
    // After each frame: pump, quit, again, stop request, then the frame delay.
    [[nodiscard]] Check frameCheckpoint(int stage) { return {this, CheckKind::Frame, stage}; }
    // The event pump and the quit test only, for loops the run button cannot stop because it
    // is hidden or disabled meanwhile (a picture built slice by slice); the button stays as it is.
    [[nodiscard]] Check eventPump(int stage) { return {this, CheckKind::Pump, stage}; }
    // After each frame of such a loop: the event pump, the quit test and the frame delay.
    [[nodiscard]] Check pacedFrame(int stage) { return {this, CheckKind::PacedFrame, stage}; }
    // The script always stops here; one click continues.
    [[nodiscard]] Check pausePoint(int stage) { return {this, CheckKind::Pause, stage}; }
    // Starts the script again from its beginning if the again button was clicked.
    [[nodiscard]] Check restartIfAgain() { return {this, CheckKind::Restart, 0}; }
    // The script's last stage leaves the window as the menu button does.
    [[nodiscard]] Check leaveWindow() { return {this, CheckKind::Leave, 0}; }

    // Waits for something outside the script: `start` gets a function that delivers the value
    // and resumes the script. A delivery after the window was left, or for a pass that was
    // restarted meanwhile, is ignored.
    template <class T>
    struct External {
        Runner* runner;
        std::function<void(std::function<void(T)>)> start;
        std::optional<T> value;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            const auto generation = runner->suspended(h, CheckKind::External, runner->stage_);
            QPointer<Runner> guard(runner);
            runner->externalStart_ = [this, guard, generation, start = start] {
                start([this, guard, generation](T v) {
                    if (!guard || !guard->deliverable(generation))
                        return;
                    value = std::move(v);
                    guard->resumeWhenFree();
                });
            };
        }
        T await_resume() { return std::move(*value); }
    };
    template <class T>
    [[nodiscard]] External<T> waitFor(std::function<void(std::function<void(T)>)> start)
    {
        return External<T>{this, std::move(start), std::nullopt};
    }

signals:
    void captionChanged(const QString& caption);
    void runButtonEnabled();
    void leaveRequested();

private:
    enum class Continue { Direct, AfterDelay };

    std::chrono::microseconds countedFrameDelay() const;
    std::uint64_t suspended(std::coroutine_handle<> h, CheckKind kind, int stage);
    bool deliverable(std::uint64_t generation) const;
    void startFresh();
    void enter();
    void drive();
    void afterPump();
    void postPump();
    void pauseHere(Continue how);
    void scheduleDelay();
    void post(std::chrono::microseconds delay, std::function<void()> step);
    void whenFree(std::function<void()> step);
    void resumeWhenFree() { whenFree([this] { drive(); }); }
    void setCaption(const QString& caption) { emit captionChanged(caption); }
    // Variant A asks to stop with run flag 1, variant B with run flag 0.
    bool stopRequested() const { return runFlag_ == (protocol_ == Protocol::Arming ? 1 : 0); }

    inline static RunnerWatch* watch_ = nullptr;
    inline static int alive_ = 0;

    Protocol protocol_;
    Scheduler& scheduler_;
    std::function<Script()> makeScript_;
    std::function<double()> dttSource_;
    double delayConstant_ = 0;
    std::function<int()> sliderValue_;
    std::optional<double> fixedDelayCount_;
    std::chrono::microseconds minimumDelay_{0};
    std::chrono::nanoseconds frameStarted_{0};

    Script script_;
    std::coroutine_handle<> continuation_;
    CheckKind pendingKind_ = CheckKind::Pass;
    int pendingStage_ = 0;
    std::function<void()> externalStart_;
    std::uint64_t generation_ = 0;

    State state_ = State::NotStarted;
    Continue continueHow_ = Continue::Direct;
    int runFlag_ = 0;
    int stage_ = 0;
    bool quit_ = false;
    bool again_ = false;
    double dtt_ = 0.2;
    int holds_ = 0;
    bool pumpPending_ = false;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace shell
