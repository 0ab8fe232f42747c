#include "services.h"

#include <QTime>
#include <QTimer>

namespace shell {

float SystemClock::secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void TimerScheduler::post(std::chrono::microseconds delay, QObject* context, std::function<void()> step)
{
    const auto ms = std::chrono::round<std::chrono::milliseconds>(std::max(delay, std::chrono::microseconds(0)));
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(step));
}

void ManualScheduler::post(std::chrono::microseconds delay, QObject* context, std::function<void()> step)
{
    lastDelay_ = delay;
    queue_.push_back({context, std::move(step)});
}

bool ManualScheduler::runNext()
{
    while (!queue_.empty()) {
        Entry e = std::move(queue_.front());
        queue_.pop_front();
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
    while (n < limit && runNext())
        ++n;
    return n;
}

}  // namespace shell
