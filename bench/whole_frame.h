#pragma once

#include <benchmark/benchmark.h>

#include "headless.h"
#include "real_display.h"
#include "surface.h"
#include "units.h"
#include "zoom_scope.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// A whole frame as a user waits for it: from one frame checkpoint of a running animation to
// the next, with the window shown and Qt's repaint and flush of what the frame drew included.
// The frame delay is left out (the scheduler is stepped by hand). The zoom in percent is the
// benchmark's first argument; the per-frame median and 99th percentile are reported as
// counters, since a frame that is slow once in a hundred is what a class sees stutter.
//
// Under X (the benchmark's --x11) a frame ends only when the surface has painted and the server
// has processed the flush, which is where most of a real frame's cost lies. After each frame a
// bare Qt window of the same size repaints its whole area the same way, outside the timing, so
// every figure comes with the yardstick measured under the same conditions: the *_ratio
// counters are the window's figure over the bare window's. CPU per frame counts this process
// and, when known, the X server.
namespace bench {

template <class Window>
struct Animation {
    // Opens the window and brings it into its running animation.
    std::function<Window*(shell::HeadlessProgram&)> open;
    // The window's frame counter: a frame is over when it moves.
    std::function<long(Window*)> frames;
};

// What some animations need besides: a click that keeps them going (a new pulse when the last
// has run), and the point where the animation the benchmark measures is over although the
// window goes on with something else (the window is then opened afresh, outside the timing).
template <class Window>
struct FrameHooks {
    std::function<void(Window*)> beforeFrame;
    std::function<bool(Window*)> over;
};

namespace detail {

// Counts the paint events the surfaces receive, to show that the paint is in the figure.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<shell::Surface*>(watched))
            ++paints;
        return false;
    }
    long paints = 0;
};

// What the event loop does between a frame checkpoint and the next step: the surface's
// repaint request, Qt's paint of the damaged part and its flush to the screen.
inline void paintAndFlush()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Gives a paint that has not arrived with the two turns above the time Qt's update timer
// needs; a frame that draws nothing is given up after a bound.
inline void awaitPaint(const long& paints, long before)
{
    paintAndFlush();
    if (paints == before && onX11()) {
        QTimer bound;
        bound.setSingleShot(true);
        bound.start(50);
        while (paints == before && bound.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    serverRoundTrip();
}

// The yardstick: a plain widget that fills its whole area on every update.
class BareWindow : public QWidget {
public:
    BareWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }
    long paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), (paints % 2) != 0 ? Qt::white : Qt::lightGray);
    }
};

// Wall time and CPU of the frames of one window.
struct FrameFigures {
    std::vector<double> wallMicros;
    double cpuMicros = 0;    // this process and the server, summed over the frames
    double ownCpuMicros = 0;

    struct Mark {
        std::chrono::steady_clock::time_point wall;
        double own;
        double server;
    };
    static Mark mark() { return {std::chrono::steady_clock::now(), processCpuMicros(), serverCpuMicros()}; }
    void add(const Mark& from, const Mark& to)
    {
        wallMicros.push_back(std::chrono::duration<double, std::micro>(to.wall - from.wall).count());
        ownCpuMicros += to.own - from.own;
        cpuMicros += (to.own - from.own) + (to.server - from.server);
    }
    double perFrame(double sum) const
    {
        return wallMicros.empty() ? 0.0 : sum / static_cast<double>(wallMicros.size());
    }
};

inline double ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

// Of values sorted in ascending order.
inline double percentile(const std::vector<double>& sorted, double share)
{
    if (sorted.empty())
        return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace detail

template <class Window>
void measureWholeFrames(benchmark::State& state, shell::ProgramSetup (*programSetup)(), Animation<Window> animation,
                        FrameHooks<Window> hooks = {})
{
    const shell::ZoomScope zoom(static_cast<double>(state.range(0)) / 100.0);
    shell::HeadlessProgram run(programSetup());
    run.program.showSubMenu();
    QPointer<Window> window;
    const auto reopen = [&] {
        delete window.data();
        window = animation.open(run);
        window->show();
        detail::paintAndFlush();
    };
    // Runs the steps up to the next frame checkpoint; false when the animation has ended.
    const auto nextFrame = [&] {
        if (hooks.over && hooks.over(window.data()))
            return false;
        if (hooks.beforeFrame)
            hooks.beforeFrame(window.data());
        const long before = animation.frames(window.data());
        while (animation.frames(window.data()) == before)
            if (!run.scheduler.runNext())
                return false;
        return true;
    };
    reopen();
    nextFrame();
    detail::paintAndFlush();

    // Beside the window, so that neither hides the other's pixels from the server.
    detail::BareWindow bare;
    const auto placeBare = [&] {
        const QRect frame = window->frameGeometry();
        bare.setGeometry(frame.right() + 1, frame.top(), window->width(), window->height());
    };
    placeBare();
    bare.show();
    detail::paintAndFlush();

    detail::PaintCounter counter;
    detail::FrameFigures own;
    detail::FrameFigures yardstick;
    for (auto _ : state) {
        const long paintsBefore = counter.paints;
        const auto start = detail::FrameFigures::mark();
        const bool drawn = nextFrame();
        if (drawn)
            detail::awaitPaint(counter.paints, paintsBefore);
        else
            detail::paintAndFlush();
        const auto end = detail::FrameFigures::mark();
        state.PauseTiming();
        if (drawn) {
            own.add(start, end);
            const long before = bare.paints;
            const auto bareStart = detail::FrameFigures::mark();
            bare.update();
            detail::awaitPaint(bare.paints, before);
            yardstick.add(bareStart, detail::FrameFigures::mark());
        } else {
            reopen();
            placeBare();
        }
        state.ResumeTiming();
    }
    delete window.data();
    std::sort(own.wallMicros.begin(), own.wallMicros.end());
    std::sort(yardstick.wallMicros.begin(), yardstick.wallMicros.end());
    const double p50 = detail::percentile(own.wallMicros, 0.5);
    const double p99 = detail::percentile(own.wallMicros, 0.99);
    const double bareP50 = detail::percentile(yardstick.wallMicros, 0.5);
    const double bareP99 = detail::percentile(yardstick.wallMicros, 0.99);
    const double cpu = own.perFrame(own.cpuMicros);
    const double bareCpu = yardstick.perFrame(yardstick.cpuMicros);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = p99;
    state.counters["cpu_us"] = cpu;
    state.counters["own_cpu_us"] = own.perFrame(own.ownCpuMicros);
    state.counters["bare_p50_us"] = bareP50;
    state.counters["bare_p99_us"] = bareP99;
    state.counters["bare_cpu_us"] = bareCpu;
    state.counters["p50_ratio"] = detail::ratio(p50, bareP50);
    state.counters["p99_ratio"] = detail::ratio(p99, bareP99);
    state.counters["cpu_ratio"] = detail::ratio(cpu, bareCpu);
    state.counters["paints_per_frame"] =
        own.wallMicros.empty() ? 0.0 : static_cast<double>(counter.paints) / static_cast<double>(own.wallMicros.size());
}

}  // namespace bench
