// Cost of the EPR demonstrations: one whole frame of 18a's running wave (some 320 moving dots
// and their component lines wiped and drawn again, with the repaint) for one and for two
// transmission directions; one frame of 18c's wave packet at the beam splitter (101 points
// wiped and drawn, three once it has split) and of its realistic photon run; and the start of
// the program.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmKnall1.h"
#include "frmepr2.h"
#include "frmpol3.h"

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

epr::frmpol3* splitter(shell::HeadlessProgram& run, const char* option, int setupPresses)
{
    if (!run.program.subMenu())
        run.program.showSubMenu();
    auto* menu = qobject_cast<epr::frmKnall1*>(run.program.subMenu());
    epr::frmpol3* window = menu->openSplitter();
    run.settle();
    window->option(option)->click();
    for (int k = 0; k < setupPresses; ++k) {
        window->pressRun();
        run.settle();
    }
    window->pressRun();
    return window;
}

void packetFrame(benchmark::State& state)
{
    bench::measureWholeFrames<epr::frmpol3>(
        state, epr::programSetup,
        {[](shell::HeadlessProgram& run) { return splitter(run, "opt3", 0); },
         [](epr::frmpol3* w) { return long(w->packetFrames()); }});
}
BENCHMARK(packetFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void realisticPhotonFrame(benchmark::State& state)
{
    bench::measureWholeFrames<epr::frmpol3>(
        state, epr::programSetup,
        {[](shell::HeadlessProgram& run) { return splitter(run, "opt1", 1); },
         [](epr::frmpol3* w) { return long(w->symbolChanges()); }});
}
BENCHMARK(realisticPhotonFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, epr::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
