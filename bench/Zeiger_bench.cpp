// Cost of one frame of demonstration 1a (compute and drawing, no delay), of the calibration,
// and of a program start up to the visible sub-menu.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "app.h"
#include "frmSinus.h"
#include "frmZeiger1.h"
#include "headless.h"

#include <QApplication>

namespace {

void sinusFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(zeiger::programSetup());
    run.program.showSubMenu();
    QPointer<zeiger::frmSinus> window;
    const auto open = [&] {
        delete window.data();
        window = new zeiger::frmSinus(run.program);
        window->pressRun();
        window->pressRun();   // the user's first click starts the animation
    };
    open();
    for (auto _ : state) {
        const int before = window->framesDrawn();
        while (window->framesDrawn() == before && run.scheduler.runNext()) {
        }
        if (window->framesDrawn() == before || window->framesDrawn() >= 412) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    delete window.data();
}
BENCHMARK(sinusFrame)->Unit(benchmark::kMicrosecond);

void calibration(benchmark::State& state)
{
    shell::SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::measureCalibration(clock, 0));
}
BENCHMARK(calibration)->Unit(benchmark::kMillisecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, zeiger::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
