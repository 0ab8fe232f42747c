#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>
#include <functional>
#include <random>
#include <vector>

// Time and chance are passed in: programs use the real clock, timers and a clock-seeded
// generator; tests step scripts by hand with zero delays and a fixed seed.
namespace shell {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight in single precision, the resolution the calibration was made for.
    virtual float secondsSinceMidnight() = 0;
};

class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() override;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs `step` on the GUI thread after `delay`, from the event loop, unless `context` is
    // gone by then.
    virtual void post(std::chrono::microseconds delay, QObject* context, std::function<void()> step) = 0;
    // The clock the delays are measured on, from an arbitrary origin.
    virtual std::chrono::nanoseconds now() const = 0;
};

// Qt's timers count whole milliseconds. Each delay is rounded to them, and what the rounding
// and the timer's own lateness left over is carried into the next delay posted for the same
// context, so that the millisecond grain never adds up: over a run the mean period is the
// requested delay plus the cost of the work between the delays. A zero delay is a plain turn
// of the event loop and leaves the carry alone.
class TimerScheduler final : public Scheduler {
public:
    using Now = std::function<std::chrono::nanoseconds()>;
    using Arm = std::function<void(std::chrono::milliseconds, QObject* context, std::function<void()> step)>;

    // The steady clock and Qt's precise single-shot timers.
    TimerScheduler();
    // Another clock and timer, for tests that run the pacing by hand.
    TimerScheduler(Now now, Arm arm);

    void post(std::chrono::microseconds delay, QObject* context, std::function<void()> step) override;
    std::chrono::nanoseconds now() const override { return now_(); }

private:
    struct Pace {
        QPointer<QObject> context;
        std::chrono::nanoseconds carry{0};
    };
    Pace& paceOf(QObject* context);

    Now now_;
    Arm arm_;
    std::vector<Pace> paces_;
};

// Keeps posted steps in a queue that a test runs one at a time; delays are recorded, not
// waited for. Its clock moves only when a test moves it.
class ManualScheduler final : public Scheduler {
public:
    void post(std::chrono::microseconds delay, QObject* context, std::function<void()> step) override;
    std::chrono::nanoseconds now() const override { return now_; }
    void advance(std::chrono::nanoseconds by) { now_ += by; }
    bool runNext();
    // Runs steps until none is left (or the limit is reached); returns how many ran.
    int runUntilIdle(int limit = 1'000'000);
    std::size_t pending() const { return queue_.size(); }
    std::chrono::microseconds lastDelay() const { return lastDelay_; }

private:
    struct Entry {
        QPointer<QObject> context;
        std::function<void()> step;
    };
    std::deque<Entry> queue_;
    std::chrono::microseconds lastDelay_{0};
    std::chrono::nanoseconds now_{0};
};

// The one random generator of a program: uniform numbers in [0, 1).
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void seed(std::uint64_t s) { engine_.seed(s); }

private:
    std::mt19937_64 engine_;
};

}  // namespace shell
