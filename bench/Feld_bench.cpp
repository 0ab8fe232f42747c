// Cost of the wave-field demonstrations: the models alone, and whole frames of 7b and 7c from
// one frame checkpoint to the next with the window's paint, run headless and without the
// frame delay.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "frmBeben.h"
#include "frmFeld0.h"
#include "frmHertz.h"
#include "headless.h"
#include "model/hertz_dipole.h"
#include "model/quake_lattice.h"

#include <QApplication>

#include <functional>

namespace {

// ----- Models alone -----

// 7c: tracing every field line of one frame, before and after the switch-off.
void dipoleTracing(benchmark::State& state)
{
    feld::HertzDipole dipole;
    for (int i = 0; i < state.range(0); ++i)
        dipole.advance();
    for (auto _ : state)
        benchmark::DoNotOptimize(dipole.traceLines().segments.size());
}
BENCHMARK(dipoleTracing)->Arg(0)->Arg(60)->Arg(110)->ArgName("frame")->Unit(benchmark::kMicrosecond);

// 7b: one sweep over the 121 moving points.
void latticeStep(benchmark::State& state)
{
    feld::QuakeLattice lattice;
    for (auto _ : state) {
        lattice.step();
        benchmark::DoNotOptimize(lattice.at(5, 0).x);
    }
}
BENCHMARK(latticeStep);

// ----- Whole frames -----

template <class Window, class Progress>
void runFrameAndPaint(shell::HeadlessProgram& run, Window* window, Progress progress)
{
    const auto before = std::invoke(progress, window);
    while (std::invoke(progress, window) == before && run.scheduler.runNext()) {
    }
    QCoreApplication::processEvents();   // the paint of what the frame changed
}

// 7c: a full clear, the dipole, the texts and up to about 2,000 segments; the run starts over
// from its first frame whenever it has ended.
void dipoleFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(feld::programSetup());
    auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
    feld::frmHertz* window = menu->openDipole();
    window->pressRun();
    long segments = 0, frames = 0;
    for (auto _ : state) {
        if (window->runner().state() == shell::Runner::State::Finished)
            window->pressRun();
        runFrameAndPaint(run, window, &feld::frmHertz::totalFrames);
        segments += window->segmentsDrawn();
        ++frames;
    }
    state.counters["segments"] = double(segments) / double(std::max(1L, frames));
    delete window;
}
BENCHMARK(dipoleFrame)->Unit(benchmark::kMicrosecond);

// 7b: the lattice step, 121 particles and 220 bonds wiped and drawn.
void quakeFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(feld::programSetup());
    auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
    feld::frmBeben* window = menu->openEarthquake();
    window->pressRun();
    for (auto _ : state)
        runFrameAndPaint(run, window, [](const feld::frmBeben* w) { return w->lattice().steps(); });
    delete window;
}
BENCHMARK(quakeFrame)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, feld::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
