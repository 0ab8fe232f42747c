#include <QtTest>

#include "services.h"

#include <chrono>
#include <map>

using namespace shell;
using namespace std::chrono;

namespace {

// A clock that moves only when the test says so, and timers that fire on it: a timer armed
// for n milliseconds fires n milliseconds later plus the lateness a real timer shows.
class ManualTime {
public:
    explicit ManualTime(nanoseconds lateness) : lateness_(lateness) {}

    TimerScheduler scheduler()
    {
        return TimerScheduler([this] { return now; },
                              [this](milliseconds interval, QObject*, std::function<void()> step) {
                                  armed.push_back(interval);
                                  const nanoseconds late = (interval > 0ms ? lateness_ : 0ns) + std::exchange(stall, 0ns);
                                  due_.emplace(now + interval + late, std::move(step));
                              });
    }

    // Fires the earliest timer; false when none is armed.
    bool fireNext()
    {
        if (due_.empty())
            return false;
        auto first = due_.begin();
        now = first->first;
        auto step = std::move(first->second);
        due_.erase(first);
        step();
        return true;
    }

    nanoseconds now{seconds(1000)};
    nanoseconds stall{0};   // added once to the next timer
    std::vector<milliseconds> armed;

private:
    nanoseconds lateness_;
    std::multimap<nanoseconds, std::function<void()>> due_;
};

// A frame loop as the runner makes it: each frame costs `cost`, then its delay is posted.
struct FrameLoop {
    FrameLoop(Scheduler& s, ManualTime& t, QObject* c, microseconds d, microseconds frameCost)
        : scheduler(s), time(t), context(c), delay(d), cost(frameCost)
    {
    }
    void frame()
    {
        starts.push_back(time.now);
        time.now += cost;
        scheduler.post(delay, context, [this] { frame(); });
    }
    nanoseconds meanPeriod() const { return (starts.back() - starts.front()) / static_cast<long>(starts.size() - 1); }

    Scheduler& scheduler;
    ManualTime& time;
    QObject* context;
    microseconds delay;
    microseconds cost;
    std::vector<nanoseconds> starts;
};

}  // namespace

class TimerSchedulerTest : public QObject {
    Q_OBJECT
private slots:
    void meanPeriodIsTheDelayPlusTheFrameCost_data();
    void meanPeriodIsTheDelayPlusTheFrameCost();
    void eachContextCarriesItsOwnRemainder();
    void zeroDelaysAndStallsAreNotCarried();
};

void TimerSchedulerTest::meanPeriodIsTheDelayPlusTheFrameCost_data()
{
    QTest::addColumn<int>("delayUs");
    QTest::addColumn<int>("costUs");
    QTest::addColumn<int>("latenessUs");
    QTest::newRow("1.4 ms") << 1400 << 0 << 0;
    QTest::newRow("1.6 ms, late timers") << 1600 << 0 << 80;
    QTest::newRow("2.5 ms, costly frames, late timers") << 2500 << 300 << 120;
    QTest::newRow("0.3 ms, below the grain") << 300 << 20 << 50;
    QTest::newRow("16.7 ms") << 16700 << 900 << 60;
}

void TimerSchedulerTest::meanPeriodIsTheDelayPlusTheFrameCost()
{
    QFETCH(int, delayUs);
    QFETCH(int, costUs);
    QFETCH(int, latenessUs);
    ManualTime time{microseconds(latenessUs)};
    TimerScheduler scheduler = time.scheduler();
    QObject context;
    FrameLoop loop(scheduler, time, &context, microseconds(delayUs), microseconds(costUs));
    loop.frame();
    while (loop.starts.size() < 2000 && time.fireNext()) {
    }
    const double expected = delayUs + costUs;
    const double mean = duration<double, std::micro>(loop.meanPeriod()).count();
    QVERIFY2(std::abs(mean - expected) < 0.002 * expected,
             qPrintable(QStringLiteral("mean %1 us, expected %2 us").arg(mean).arg(expected)));
    // Whole milliseconds only, never more than one off the wanted delay: no busy waiting, no
    // bursts.
    for (const milliseconds interval : time.armed)
        QVERIFY(std::abs(duration<double, std::micro>(interval).count() - delayUs) <= 1000 + latenessUs);
}

void TimerSchedulerTest::eachContextCarriesItsOwnRemainder()
{
    ManualTime time{microseconds(40)};
    TimerScheduler scheduler = time.scheduler();
    QObject first, second;
    FrameLoop a(scheduler, time, &first, microseconds(1400), microseconds(100));
    FrameLoop b(scheduler, time, &second, microseconds(2500), microseconds(0));
    a.frame();
    b.frame();
    while (a.starts.size() < 1000 && time.fireNext()) {
    }
    QVERIFY(std::abs(duration<double, std::micro>(a.meanPeriod()).count() - 1500) < 3);
    QVERIFY(std::abs(duration<double, std::micro>(b.meanPeriod()).count() - 2500) < 5);
}

void TimerSchedulerTest::zeroDelaysAndStallsAreNotCarried()
{
    ManualTime time{microseconds(0)};
    TimerScheduler scheduler = time.scheduler();
    QObject context;
    int ran = 0;
    scheduler.post(microseconds(0), &context, [&] { ++ran; });
    QVERIFY(time.armed.back() == 0ms);
    QVERIFY(time.fireNext());
    QCOMPARE(ran, 1);
    // A timer that fires 50 ms late: the next delays are not cut to catch up.
    time.stall = milliseconds(50);
    scheduler.post(microseconds(5000), &context, [&] { ++ran; });
    QVERIFY(time.fireNext());
    for (int i = 0; i < 5; ++i) {
        scheduler.post(microseconds(5000), &context, [&] { ++ran; });
        QVERIFY(time.armed.back() >= 4ms);
        QVERIFY(time.fireNext());
    }
    QCOMPARE(ran, 7);
}

QTEST_GUILESS_MAIN(TimerSchedulerTest)
#include "timer_scheduler_test.moc"
