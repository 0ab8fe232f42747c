// A whole frame of demonstration 1a (compute, drawing, paint and flush; no delay), the
// calibration, and a program start up to the visible sub-menu.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "app.h"
#include "frmSinus.h"
#include "frmZeiger1.h"
#include "headless.h"

#include <QApplication>

namespace {

void sinusFrame(benchmark::State& state)
{
    bench::measureWholeFrames<zeiger::frmSinus>(
        state, zeiger::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* window = new zeiger::frmSinus(run.program);
             window->pressRun();
             window->pressRun();   // the user's first click starts the animation
             return window;
         },
         [](zeiger::frmSinus* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(sinusFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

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
