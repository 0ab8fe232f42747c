/*
 * Provides the real clock and the two schedulers. TimerScheduler turns microsecond delays into Qt
 * single-shot timers and carries each context's rounding error into that context's next delay.
 * ManualScheduler instead queues steps for a test to run one at a time. Both hold contexts through
 * QPointer, so state or steps whose context object has been destroyed are dropped, never used.
 */
#include "services.h"

#include <QTime>
#include <QTimer>

#include <algorithm>

namespace shell {

float SystemClock::secondsSinceMidnight()
{
    // msecsSinceStartOfDay counts whole milliseconds, so the result moves in steps of 0.001 s
    // before any float rounding.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

namespace {

// More than the rounding and a timer's usual lateness is not carried: after a stall (a busy
// machine, a held window) the frames go on at their pace instead of catching up in a burst.
constexpr std::chrono::nanoseconds kCarryLimit = std::chrono::milliseconds(1);

}  // namespace

TimerScheduler::TimerScheduler()
    : TimerScheduler([] { return std::chrono::steady_clock::now().time_since_epoch(); },
                     [](std::chrono::milliseconds interval, QObject* context, std::function<void()> step) {
                         QTimer::singleShot(interval, Qt::PreciseTimer, context, std::move(step));
                     })
{
}

TimerScheduler::TimerScheduler(Now now, Arm arm) : now_(std::move(now)), arm_(std::move(arm)) {}

TimerScheduler::Pace& TimerScheduler::paceOf(QObject* context)
{
    // Paces of destroyed contexts are purged on every lookup, so a new object at a reused address
    // starts with a fresh entry and zero carry.
    std::erase_if(paces_, [](const Pace& p) { return p.context.isNull(); });
    for (Pace& p : paces_)
        if (p.context == context)
            return p;
    return paces_.emplace_back(Pace{context, {}});
}

void TimerScheduler::post(std::chrono::microseconds delay, QObject* context, std::function<void()> step)
{
    using namespace std::chrono;
    if (delay <= microseconds(0) || !context) {
        arm_(milliseconds(0), context, std::move(step));
        return;
    }
    // Example: a 16 667 µs delay with a carry of 300 µs wants 16 367 µs and arms a 16 ms timer;
    // firing 16.2 ms after start leaves a carry of −0.167 ms, which lengthens the next wait.
    const nanoseconds wanted = delay - paceOf(context).carry;
    // A carry larger than the delay would give a negative interval; it is held at zero.
    const auto interval = std::max(round<milliseconds>(wanted), milliseconds(0));
    const nanoseconds start = now_();
    arm_(interval, context, [this, context, wanted, start, step = std::move(step)] {
        // The carry is measured before the step runs, so the time the step itself takes stays in
        // the period and is not paid back.
        paceOf(context).carry = std::clamp(now_() - start - wanted, -kCarryLimit, kCarryLimit);
        step();
    });
}

void ManualScheduler::post(std::chrono::microseconds delay, QObject* context, std::function<void()> step)
{
    // Only the latest delay is kept, for a test to inspect.
    lastDelay_ = delay;
    queue_.push_back({context, std::move(step)});
}

bool ManualScheduler::runNext()
{
    while (!queue_.empty()) {
        Entry e = std::move(queue_.front());
        queue_.pop_front();
        // Steps whose context is gone are discarded and the loop goes on, so true means a step
        // really ran.
        if (e.context) {
            e.step();
            return true;
        }
    }
    return false;
}

int ManualScheduler::runUntilIdle(int limit)
{
    int n = 0;
    // The limit stops steps that keep posting new ones from looping forever.
    while (n < limit && runNext())
        ++n;
    return n;
}

}  // namespace shell
