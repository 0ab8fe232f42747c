// Cost of the rope demonstrations: the model's step alone, and whole steps of 6a and 6b from
// one frame checkpoint to the next with the window's paint, run headless and without the
// frame delay. A step must stay well below the shortest period the windows allow (8 ms in
// 6a, 10 ms in 6b).
#include <benchmark/benchmark.h>

#include "program_start.h"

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

template <class Window>
void runStepAndPaint(shell::HeadlessProgram& run, Window* window)
{
    const long before = window->stepsDrawn();
    while (window->stepsDrawn() == before && run.scheduler.runNext()) {
    }
    QCoreApplication::processEvents();   // the paint of what the step changed
}

void answer(shell::HeadlessProgram& run, const QStringList& answers)
{
    for (const QString& a : answers) {
        shell::InputBox::current()->answer(a);
        run.settle(100);   // the last answer starts the rope: a hundred steps of it
    }
}

// 6a, continuous: 101 points wiped and drawn, the clock, a redraw of the texts every 20th
// step; a crest always under way. Single step (range 1): the 100 velocity lines too.
void pulseStep(benchmark::State& state)
{
    shell::HeadlessProgram run(ropetheory::programSetup());
    auto* menu = qobject_cast<ropetheory::frmWelle1*>(run.program.showSubMenu());
    ropetheory::frmWelle5* window = menu->openRunningPulses();
    run.settle(100);
    window->pressRun();
    run.settle(100);
    answer(run, {"100", "0", "100"});
    const bool single = state.range(0) == 1;
    if (single) {
        window->controls().option("Option2")->setChecked(true);
        run.settle(100);
    }
    QPushButton* crest = window->controls().button("cmdImpuls");
    for (auto _ : state) {
        if (crest->isEnabled())
            crest->click();
        if (single)
            window->pressRun();
        runStepAndPaint(run, window);
    }
    delete window;
}
BENCHMARK(pulseStep)->Arg(0)->Arg(1)->ArgName("single")->Unit(benchmark::kMicrosecond);

// 6b at 10 Hz with the missing end: 51 points, the exciter's band and the damper slider's
// texts every 30th frame.
void standingFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(ropetheory::programSetup());
    auto* menu = qobject_cast<ropetheory::frmWelle1*>(run.program.showSubMenu());
    ropetheory::frmWelle7* window = menu->openStandingWaves();
    run.settle(100);
    answer(run, {"100", "0"});
    window->controls().scrollBar("hsbOM")->setValue(200);
    for (auto _ : state)
        runStepAndPaint(run, window);
    delete window;
}
BENCHMARK(standingFrame)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, ropetheory::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
