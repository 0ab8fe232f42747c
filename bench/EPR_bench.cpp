// Cost of the EPR demonstrations: one whole frame of 18a's running wave (some 320 moving dots
// and their component lines wiped and drawn again, with the repaint) for one and for two
// transmission directions, and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmKnall1.h"
#include "frmepr2.h"

#include <QScrollBar>

namespace {

epr::frmepr2* runningWave(shell::HeadlessProgram& run, const char* option)
{
    if (!run.program.subMenu())
        run.program.showSubMenu();
    auto* menu = qobject_cast<epr::frmKnall1*>(run.program.subMenu());
    epr::frmepr2* window = menu->openWave();
    run.settle();
    window->controls().option(option)->click();
    window->pressRun();
    run.settle();
    window->controls().scrollBar("hsbW")->setValue(55);
    window->pressRun();
    return window;
}

long framesOf(epr::frmepr2* w) { return w->framesDrawn(); }

void waveFrameOneDirection(benchmark::State& state)
{
    bench::measureWholeFrames<epr::frmepr2>(
        state, epr::programSetup, {[](shell::HeadlessProgram& run) { return runningWave(run, "optein"); }, framesOf});
}
BENCHMARK(waveFrameOneDirection)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void waveFrameTwoDirections(benchmark::State& state)
{
    bench::measureWholeFrames<epr::frmepr2>(
        state, epr::programSetup, {[](shell::HeadlessProgram& run) { return runningWave(run, "optzwei"); }, framesOf});
}
BENCHMARK(waveFrameTwoDirections)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, epr::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
