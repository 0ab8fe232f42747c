#include "runner.h"

#include <cmath>

namespace shell {

namespace {
const QString kWeiter = QStringLiteral("&Weiter");
const QString kStop = QStringLiteral("&Stop");
}  // namespace

Runner::Runner(Protocol protocol, Scheduler& scheduler, std::function<Script()> makeScript, QObject* parent)
    : QObject(parent), protocol_(protocol), scheduler_(scheduler), makeScript_(std::move(makeScript))
{
    ++alive_;
}

Runner::~Runner()
{
    // The coroutine frame dies with the runner; nothing can resume it afterwards.
    quit_ = true;
    script_.reset();
    --alive_;
}

void Runner::setCalibration(std::function<double()> dtt) { dttSource_ = std::move(dtt); }

void Runner::setFrameDelay(double delayConstant, std::function<int()> sliderValue)
{
    delayConstant_ = delayConstant;
    sliderValue_ = std::move(sliderValue);
    fixedDelayCount_.reset();
}

void Runner::setFixedDelayCount(double count) { fixedDelayCount_ = count; }

std::chrono::microseconds Runner::frameDelay() const
{
    return std::max(countedFrameDelay(), minimumDelay_);
}

std::chrono::microseconds Runner::countedFrameDelay() const
{
    if (!std::isfinite(dtt_) || dtt_ <= 0)
        return std::chrono::microseconds(0);   // a negative calibration makes the delays vanish
    double count = 0;
    if (fixedDelayCount_)
        count = *fixedDelayCount_;
    else
        count = std::floor(delayConstant_ / dtt_) * (sliderValue_ ? sliderValue_() : 0);
    if (!std::isfinite(count) || count < 0)
        return std::chrono::microseconds(0);
    // count + 1 sine evaluations at the measured rate of dtt seconds per million.
    const double seconds = std::min((count + 1) * dtt_ / 1.0e6, 60.0);
    return std::chrono::microseconds(std::llround(seconds * 1.0e6));
}

// ----- Clicks -----

void Runner::runClick()
{
    quit_ = false;
    if (dttSource_)
        dtt_ = dttSource_();
    if (protocol_ == Protocol::Arming) {
        if (runFlag_ == 0) {
            // A stop request while the script runs; at a pause it only arms the button.
            runFlag_ = 1;
            setCaption(kWeiter);
            return;
        }
        // Run flag 1 while a pass is running (restarted by the again button, or stopped
        // during a stage): it is a stop request already, and no second pass may start.
        if (state_ == State::Running)
            return;
        setCaption(kStop);
        runFlag_ = 0;
        enter();
        return;
    }
    if (runFlag_ == 1) {
        runFlag_ = 0;
        setCaption(kWeiter);
        return;
    }
    setCaption(kStop);
    runFlag_ = 1;
    if (state_ != State::Running)
        enter();
}

void Runner::completePendingPump()
{
    if (pumpPending_ && holds_ == 0)
        afterPump();
}

void Runner::afterExplanation(TextKind kind)
{
    switch (kind) {
    case TextKind::RunClick:
        runFlag_ = 0;
        runClick();
        break;
    case TextKind::Plain:
        runFlag_ = 0;
        setCaption(kWeiter);
        break;
    case TextKind::Flag:
        runFlag_ = 1;
        break;
    case TextKind::Caption:
        setCaption(kWeiter);
        break;
    }
}

void Runner::leave()
{
    if (watch_)
        watch_->left(*this);
    quit_ = true;
    pumpPending_ = false;
    deferred_.clear();
    ++generation_;
    holds_ = 0;   // what held the pass (an explanation window, the slider) goes with the visit
}

void Runner::reset()
{
    ++generation_;
    pumpPending_ = false;
    deferred_.clear();
    externalStart_ = nullptr;
    continuation_ = {};
    script_.reset();
    state_ = State::NotStarted;
    again_ = false;
    // The holds stay: a dialog still open (the print question) holds the next pass as well.
}

void Runner::hold() { ++holds_; }

void Runner::release()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    auto steps = std::move(deferred_);
    deferred_.clear();
    for (auto& step : steps)
        step();
}

// ----- The pass -----

void Runner::enter()
{
    frameStarted_ = scheduler_.now();
    if (state_ == State::Paused) {
        state_ = State::Running;
        if (continueHow_ == Continue::AfterDelay)
            scheduleDelay();
        else
            resumeWhenFree();
        return;
    }
    startFresh();
    resumeWhenFree();
}

void Runner::startFresh()
{
    ++generation_;
    pumpPending_ = false;
    script_ = makeScript_();
    continuation_ = script_.handle();
    state_ = State::Running;
}

std::uint64_t Runner::suspended(std::coroutine_handle<> h, CheckKind kind, int stage)
{
    continuation_ = h;
    pendingKind_ = kind;
    pendingStage_ = stage;
    return ++generation_;
}

bool Runner::deliverable(std::uint64_t generation) const
{
    return !quit_ && generation == generation_ && state_ == State::Running;
}

// Resumes the script until its next check and acts on that check. A restart is a turn of
// this loop, never a call inside the running pass, so the stack stays flat.
void Runner::drive()
{
    while (!quit_ && continuation_) {
        externalStart_ = nullptr;
        const auto resumeAt = std::exchange(continuation_, {});
        if (watch_)
            watch_->resuming(*this);
        resumeAt.resume();
        if (script_.done()) {
            state_ = State::Finished;
            script_.reset();
            return;
        }
        switch (pendingKind_) {
        case CheckKind::Restart:
            again_ = false;
            runFlag_ = 1;
            startFresh();
            continue;
        case CheckKind::Leave:
            state_ = State::Finished;
            emit leaveRequested();
            return;
        case CheckKind::External:
            if (auto start = std::exchange(externalStart_, nullptr))
                start();
            return;
        case CheckKind::Pause:
            // A toggle window's pause point always stops; one click goes on.
            stage_ = pendingStage_;
            if (protocol_ == Protocol::Toggle)
                runFlag_ = 0;
            setCaption(kWeiter);
            pauseHere(Continue::Direct);
            return;
        case CheckKind::Resume:
        case CheckKind::Pass:
            stage_ = pendingStage_;
            postPump();
            return;
        case CheckKind::Pump:
        case CheckKind::PacedFrame:
            stage_ = pendingStage_;
            postPump();
            return;
        case CheckKind::Frame:
            postPump();
            return;
        }
    }
}

// The check returns to the event loop, which handles pending clicks and slider moves and
// shows the image; then the check decides.
void Runner::postPump()
{
    pumpPending_ = true;
    post(std::chrono::microseconds(0), [this] {
        if (pumpPending_)
            afterPump();
    });
}

void Runner::afterPump()
{
    pumpPending_ = false;
    if (quit_)
        return;
    switch (pendingKind_) {
    case CheckKind::Resume:
        emit runButtonEnabled();
        if (runFlag_ == 0) {
            setCaption(kWeiter);
            pauseHere(Continue::Direct);
            return;
        }
        resumeWhenFree();
        return;
    case CheckKind::Pass:
        emit runButtonEnabled();
        resumeWhenFree();
        return;
    case CheckKind::Pump:
        resumeWhenFree();
        return;
    case CheckKind::PacedFrame:
        scheduleDelay();
        return;
    case CheckKind::Frame:
        if (protocol_ == Protocol::Arming && again_) {
            again_ = false;
            runFlag_ = 1;
            startFresh();
            resumeWhenFree();
            return;
        }
        stage_ = pendingStage_;
        if (stopRequested()) {
            setCaption(kWeiter);
            pauseHere(Continue::AfterDelay);
            return;
        }
        setCaption(kStop);
        scheduleDelay();
        return;
    default:
        return;
    }
}

void Runner::pauseHere(Continue how)
{
    state_ = State::Paused;
    continueHow_ = how;
}

void Runner::scheduleDelay()
{
    using namespace std::chrono;
    // The slider's delay follows the frame's work, as it always did; the minimum period is
    // counted from the start of the frame that ends here.
    const auto spent = duration_cast<microseconds>(scheduler_.now() - frameStarted_);
    const microseconds delay = std::max(countedFrameDelay(), minimumDelay_ - spent);
    post(delay, [this] {
        frameStarted_ = scheduler_.now();
        drive();
    });
}

void Runner::post(std::chrono::microseconds delay, std::function<void()> step)
{
    const auto generation = generation_;
    scheduler_.post(delay, this, [this, generation, step = std::move(step)] {
        if (quit_ || generation != generation_)
            return;
        whenFree(step);
    });
}

void Runner::whenFree(std::function<void()> step)
{
    if (quit_)
        return;
    if (holds_ > 0)
        deferred_.push_back(std::move(step));
    else
        step();
}

}  // namespace shell
