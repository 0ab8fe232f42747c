// Cost of the wave machine: the chain models alone, whole frames of 4a, 4b, 4c and 4d run
// with the window shown (compute, drawing, Qt's paint and flush, without the frame delay) at
// 100 % and 200 %, and the start.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmDauer.h"
#include "frmWelle1.h"
#include "frmWelle3.h"
#include "frmWelle4.h"
#include "frmWelle9.h"
#include "headless.h"
#include "input_box.h"
#include "model/chain.h"
#include "model/density_jump.h"

#include <QApplication>

namespace {

// ----- Models alone -----

void chainStep101(benchmark::State& state)
{
    welle::Chain c(100, 2, 0.5);
    c.setDisplacement(3, 50);
    for (auto _ : state) {
        c.step();
        benchmark::DoNotOptimize(c.displacements().data());
    }
}
BENCHMARK(chainStep101);

// ----- Whole frames -----

welle::frmWelle1* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<welle::frmWelle1*>(run.program.showSubMenu());
}

template <class Window>
long framesOf(Window* w)
{
    return w->framesComputed();
}

// A new pulse as soon as the last has run, as a class keeps clicking.
template <class Window>
bench::FrameHooks<Window> pulseAfterPulse()
{
    return {[](Window* w) {
                if (!w->pulse()->busy())
                    w->controls().button("cmdImpuls")->click();
            },
            {}};
}

// 4a with a crest under way: 101 points wiped and drawn, every twentieth frame the tidy.
void pulsesFrame(benchmark::State& state)
{
    bench::measureWholeFrames<welle::frmWelle3>(
        state, welle::programSetup,
        {[](shell::HeadlessProgram& run) { return subMenu(run)->openPulses(); }, framesOf<welle::frmWelle3>},
        pulseAfterPulse<welle::frmWelle3>());
}
BENCHMARK(pulsesFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 4a in single steps: the velocity bars as well (one click, one frame). The frame counter moves
// while the step is still under way: its checkpoint returns to the event loop before the
// machine stops and the run button reads "Weiter" again. Until then a click asks for nothing
// (the step is still computed), so each click first lets the last step come to its stop, as
// the event loop has long done when a user clicks again; otherwise every other click would
// find no frame and the window would be opened afresh, its first paint timed as a frame.
void pulsesSingleStep(benchmark::State& state)
{
    shell::HeadlessProgram* program = nullptr;
    bench::measureWholeFrames<welle::frmWelle3>(
        state, welle::programSetup,
        {[&program](shell::HeadlessProgram& run) {
             program = &run;
             welle::frmWelle3* w = subMenu(run)->openPulses();
             w->controls().button("cmdTal")->click();
             w->controls().option("Option1")->click();
             run.settle(100);
             return w;
         },
         framesOf<welle::frmWelle3>},
        {[&program](welle::frmWelle3* w) {
             program->settle(100);
             w->controls().button("cmdStart")->click();
         },
         {}});
}
BENCHMARK(pulsesSingleStep)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 4b at 20 Hz, rope force 100 N, missing end: 51 points of radius 4 and the band.
void continuousFrame(benchmark::State& state)
{
    bench::measureWholeFrames<welle::frmDauer>(
        state, welle::programSetup,
        {[](shell::HeadlessProgram& run) {
             welle::frmDauer* w = subMenu(run)->openContinuous();
             shell::InputBox::current()->answer(QStringLiteral("100"));
             return w;
         },
         framesOf<welle::frmDauer>});
}
BENCHMARK(continuousFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 4c with the start-up's ratio and a crest every time the last has run.
void densityJumpFrame(benchmark::State& state)
{
    bench::measureWholeFrames<welle::frmWelle9>(
        state, welle::programSetup,
        {[](shell::HeadlessProgram& run) { return subMenu(run)->openDensityJump(); }, framesOf<welle::frmWelle9>},
        pulseAfterPulse<welle::frmWelle9>());
}
BENCHMARK(densityJumpFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 4d plucked in the middle.
void stringFrame(benchmark::State& state)
{
    bench::measureWholeFrames<welle::frmWelle4>(
        state, welle::programSetup,
        {[](shell::HeadlessProgram& run) {
             welle::frmWelle4* w = subMenu(run)->openString();
             run.settle(1000);
             shell::InputBox::current()->answer(QStringLiteral("g"));
             run.settle(1000);
             shell::InputBox::current()->answer(QStringLiteral("1"));
             run.settle(1000);
             w->controls().button("cmdStart")->click();
             return w;
         },
         framesOf<welle::frmWelle4>});
}
BENCHMARK(stringFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state) { measureStartToVisibleSubMenu(state, welle::programSetup); }
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
