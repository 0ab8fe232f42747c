// Cost of the rope demonstrations: the model's step alone, and whole steps of 6a and 6b from
// one frame checkpoint to the next with the window shown, Qt's paint and flush included, at
// 100 % and 200 %, without the frame delay. A step must stay well below the shortest period the windows allow (8 ms in
// 6a, 10 ms in 6b).
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmWelle1.h"
#include "frmWelle5.h"
#include "frmWelle7.h"
#include "headless.h"
#include "input_box.h"
#include "model/driven_rope.h"
#include "model/pulse_rope.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// ----- Models alone -----

void pulseRopeStep(benchmark::State& state)
{
    ropetheory::PulseRope rope;
    rope.setTension(100);
    for (auto _ : state) {
        if (!rope.pulseBusy())
            rope.request(ropetheory::PulseKind::Crest);
        rope.step();
        benchmark::DoNotOptimize(rope.rope().y(50));
    }
}
BENCHMARK(pulseRopeStep);

void drivenRopeFrame(benchmark::State& state)
{
    ropetheory::DrivenRope rope;
    rope.rope().setTension(100);
    rope.start();
    for (auto _ : state) {
        rope.step(50, 20);
        benchmark::DoNotOptimize(rope.rope().y(25));
    }
}
BENCHMARK(drivenRopeFrame);

// ----- Whole steps -----

void answer(shell::HeadlessProgram& run, const QStringList& answers)
{
    for (const QString& a : answers) {
        shell::InputBox::current()->answer(a);
        run.settle(100);   // the last answer starts the rope: a hundred steps of it
    }
}

template <class Window>
long stepsOf(Window* w)
{
    return w->stepsDrawn();
}

// 6a, continuous: 101 points wiped and drawn, the clock, a redraw of the texts every 20th
// step; a crest always under way. Single step (second argument 1): the 100 velocity lines too.
// The step counter moves before a single step has stopped: its checkpoint still returns to
// the event loop. A click at that moment would keep the rope going instead of starting a new
// step from rest, so each click first lets the last step come to its stop.
void pulseStep(benchmark::State& state)
{
    const bool single = state.range(1) == 1;
    shell::HeadlessProgram* program = nullptr;
    bench::measureWholeFrames<ropetheory::frmWelle5>(
        state, ropetheory::programSetup,
        {[single, &program](shell::HeadlessProgram& run) {
             program = &run;
             auto* menu = qobject_cast<ropetheory::frmWelle1*>(run.program.showSubMenu());
             ropetheory::frmWelle5* window = menu->openRunningPulses();
             run.settle(100);
             window->pressRun();
             run.settle(100);
             answer(run, {"100", "0", "100"});
             if (single) {
                 window->controls().option("Option2")->setChecked(true);
                 run.settle(100);
             }
             return window;
         },
         stepsOf<ropetheory::frmWelle5>},
        {[single, &program](ropetheory::frmWelle5* window) {
             if (single)
                 program->settle(100);
             if (QPushButton* crest = window->controls().button("cmdImpuls"); crest->isEnabled())
                 crest->click();
             if (single)
                 window->pressRun();
         },
         {}});
}
BENCHMARK(pulseStep)
    ->ArgsProduct({{100, 200}, {0, 1}})
    ->ArgNames({"zoom", "single"})
    ->Unit(benchmark::kMicrosecond);

// 6b at 10 Hz with the missing end: 51 points, the exciter's band and the damper slider's
// texts every 30th frame.
void standingFrame(benchmark::State& state)
{
    bench::measureWholeFrames<ropetheory::frmWelle7>(
        state, ropetheory::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<ropetheory::frmWelle1*>(run.program.showSubMenu());
             ropetheory::frmWelle7* window = menu->openStandingWaves();
             run.settle(100);
             answer(run, {"100", "0"});
             window->controls().scrollBar("hsbOM")->setValue(200);
             return window;
         },
         stepsOf<ropetheory::frmWelle7>});
}
BENCHMARK(standingFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, ropetheory::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
