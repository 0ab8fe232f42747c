// Whole frames (compute, drawing, paint and flush; no delay) of demonstrations 1b, 1c and 1d,
// each measured in its running animation as the windows draw it.
#include <benchmark/benchmark.h>

#include "whole_frame.h"

#include "app.h"
#include "frmAddition.h"
#include "frmPendel.h"
#include "frmSchwebung.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "input_box.h"

#include <QApplication>
#include <QPointer>

namespace {

// 1b in its automatic part: the seven frames built by clicks are done before timing starts.
void additionFrame(benchmark::State& state)
{
    bench::measureWholeFrames<zeiger::frmAddition>(
        state, zeiger::programSetup,
        {[](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmAddition(run.program);
            window->pressRun();
            while (window->framesComplete() < 6) {
                window->controls().button("cmdStart")->click();
                run.settle();
            }
            window->controls().button("cmdStart")->click();
            return window;
        },
        [](zeiger::frmAddition* w) { return long{w->framesComplete()}; }});
}
BENCHMARK(additionFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void beatFrame(benchmark::State& state)
{
    bench::measureWholeFrames<zeiger::frmSchwebung>(
        state, zeiger::programSetup,
        {[](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmSchwebung(run.program);
            window->pressRun();
            window->controls().button("cmdStart")->click();
            return window;
        },
        [](zeiger::frmSchwebung* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(beatFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 1d with the recommended values; its animation never ends, the diagram wraps every 1160 frames.
void pendulumFrame(benchmark::State& state)
{
    bench::measureWholeFrames<zeiger::frmPendel>(
        state, zeiger::programSetup,
        {[](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmPendel(run.program);
            window->controls().button("cmdStart")->click();
            for (int i = 0; i < 5; ++i) {
                run.settle();
                shell::InputBox* box = shell::InputBox::current();
                box->answer(box->text());
            }
            return window;
        },
        [](zeiger::frmPendel* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(pendulumFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

}  // namespace
