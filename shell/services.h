#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>
#include <functional>
#include <random>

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
};

class TimerScheduler final : public Scheduler {
public:
    void post(std::chrono::microseconds delay, QObject* context, std::function<void()> step) override;
};

// Keeps posted steps in a queue that a test runs one at a time; delays are recorded, not
// waited for.
class ManualScheduler final : public Scheduler {
public:
    void post(std::chrono::microseconds delay, QObject* context, std::function<void()> step) override;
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
