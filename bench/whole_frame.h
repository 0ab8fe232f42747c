#pragma once

#include <benchmark/benchmark.h>

#include "headless.h"
#include "surface.h"
#include "units.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// A whole frame as a user waits for it: from one frame checkpoint of a running animation to
// the next, with the window shown and Qt's repaint and flush of what the frame drew included.
// The frame delay is left out (the scheduler is stepped by hand). The zoom in percent is the
// benchmark's first argument; the per-frame median and 99th percentile are reported as
// counters, since a frame that is slow once in a hundred is what a class sees stutter.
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

class ZoomScope {
public:
    explicit ZoomScope(double factor) { shell::Units::setZoom(factor); }
    ~ZoomScope() { shell::Units::setZoom(1.0); }
};

// What the event loop does between a frame checkpoint and the next step: the surface's
// repaint request, Qt's paint of the damaged part and its flush to the screen.
inline void paintAndFlush()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline double percentile(std::vector<double> sorted, double share)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace detail

template <class Window>
void measureWholeFrames(benchmark::State& state, shell::ProgramSetup (*programSetup)(), Animation<Window> animation,
                        FrameHooks<Window> hooks = {})
{
    const detail::ZoomScope zoom(static_cast<double>(state.range(0)) / 100.0);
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

    detail::PaintCounter counter;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool drawn = nextFrame();
        detail::paintAndFlush();
        const auto end = std::chrono::steady_clock::now();
        if (drawn) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            continue;
        }
        state.PauseTiming();
        reopen();
        state.ResumeTiming();
    }
    delete window.data();
    state.counters["p50_us"] = detail::percentile(micros, 0.5);
    state.counters["p99_us"] = detail::percentile(micros, 0.99);
    state.counters["paints_per_frame"] =
        micros.empty() ? 0.0 : static_cast<double>(counter.paints) / static_cast<double>(micros.size());
}

}  // namespace bench
