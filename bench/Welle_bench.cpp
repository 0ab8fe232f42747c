// Cost of the wave machine: the chain models alone, whole frames of 4a, 4b, 4c and 4d run
// headless (compute, drawing and Qt's paint, without the frame delay), and the start.
#include <benchmark/benchmark.h>

#include "program_start.h"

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

template <class Window>
void runFrame(shell::HeadlessProgram& run, Window* window)
{
    const int before = window->framesComputed();
    while (window->framesComputed() == before && run.scheduler.runNext()) {
    }
    // What the screen shows of it: the paint of the window.
    window->repaint();
}

welle::frmWelle1* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<welle::frmWelle1*>(run.program.showSubMenu());
}

// 4a with a crest under way: 101 points wiped and drawn, every twentieth frame the tidy.
void pulsesFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(welle::programSetup());
    welle::frmWelle3* w = subMenu(run)->openPulses();
    for (auto _ : state) {
        if (!w->pulse()->busy())
            w->controls().button("cmdImpuls")->click();
        runFrame(run, w);
    }
    delete w;
}
BENCHMARK(pulsesFrame)->Unit(benchmark::kMicrosecond);

// 4a in single steps: the velocity bars as well (one click, one frame).
void pulsesSingleStep(benchmark::State& state)
{
    shell::HeadlessProgram run(welle::programSetup());
    welle::frmWelle3* w = subMenu(run)->openPulses();
    w->controls().button("cmdTal")->click();
    w->controls().option("Option1")->click();
    run.settle(100);
    for (auto _ : state) {
        w->controls().button("cmdStart")->click();
        run.settle(100);
        w->repaint();
    }
    delete w;
}
BENCHMARK(pulsesSingleStep)->Unit(benchmark::kMicrosecond);

// 4b at 20 Hz, rope force 100 N, missing end: 51 points of radius 4 and the band.
void continuousFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(welle::programSetup());
    welle::frmDauer* w = subMenu(run)->openContinuous();
    shell::InputBox::current()->answer(QStringLiteral("100"));
    for (auto _ : state)
        runFrame(run, w);
    delete w;
}
BENCHMARK(continuousFrame)->Unit(benchmark::kMicrosecond);

// 4c with the start-up's ratio and a crest every time the last has run.
void densityJumpFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(welle::programSetup());
    welle::frmWelle9* w = subMenu(run)->openDensityJump();
    for (auto _ : state) {
        if (!w->pulse()->busy())
            w->controls().button("cmdImpuls")->click();
        runFrame(run, w);
    }
    delete w;
}
BENCHMARK(densityJumpFrame)->Unit(benchmark::kMicrosecond);

// 4d plucked in the middle.
void stringFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(welle::programSetup());
    welle::frmWelle4* w = subMenu(run)->openString();
    run.settle(1000);
    shell::InputBox::current()->answer(QStringLiteral("g"));
    run.settle(1000);
    shell::InputBox::current()->answer(QStringLiteral("1"));
    run.settle(1000);
    w->controls().button("cmdStart")->click();
    for (auto _ : state)
        runFrame(run, w);
    delete w;
}
BENCHMARK(stringFrame)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state) { measureStartToVisibleSubMenu(state, welle::programSetup); }
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
