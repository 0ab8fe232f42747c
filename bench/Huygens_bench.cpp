// Cost of the Huygens demonstrations: whole frames (compute, drawing, Qt's paint and flush with
// the window shown, at 100 % and 200 %, without the frame delay) of 8a and 8b with a full set of points and the hyperbolas, a walker
// step of 8c, and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "frmHuyg2.h"
#include "tests/huygens_run.h"

#include <QAbstractButton>

namespace {

using huygens_test::Run;


huygens::frmFour1* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<huygens::frmFour1*>(run.program.showSubMenu());
}

// The most a running animation draws: 44 points (the 45th ends it) and the hyperbolas, which
// are drawn anew every 20th frame.
template <class Window>
void fillPoints(shell::HeadlessProgram& run, Window* window)
{
    // Four rows of eleven, clear of the sources, so that 8b takes every one.
    const double rows[] = {40, 140, 380, 440};
    for (int i = 0; i < 44; ++i) {
        window->pressSurface({20.0 + (i % 11) * 58, rows[i / 11]});
        const auto before = window->framesDrawn();
        while (window->framesDrawn() == before && run.scheduler.runNext()) {
        }
    }
    window->controls().option("optEin")->click();
}

template <class Window>
long framesOf(Window* w)
{
    return w->framesDrawn();
}

void twoSourcesFrame44Points(benchmark::State& state)
{
    bench::measureWholeFrames<huygens::frmFour4>(
        state, huygens::programSetup,
        {[](shell::HeadlessProgram& run) {
             huygens::frmFour4* window = subMenu(run)->openTwoSources();
             run.settle();
             window->pressRun();
             shell::InputBox::current()->answer(QStringLiteral("i"));
             run.settle();
             window->pressRun();
             fillPoints(run, window);
             return window;
         },
         framesOf<huygens::frmFour4>});
}
BENCHMARK(twoSourcesFrame44Points)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void distanceCorrectedFrame44Points(benchmark::State& state)
{
    bench::measureWholeFrames<huygens::frmFour5>(
        state, huygens::programSetup,
        {[](shell::HeadlessProgram& run) {
             huygens::frmFour5* window = subMenu(run)->openDistanceCorrection();
             run.settle();
             window->pressRun();
             fillPoints(run, window);
             return window;
         },
         framesOf<huygens::frmFour5>});
}
BENCHMARK(distanceCorrectedFrame44Points)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 8c in a continuous run: one walker step (a dot and the phasor moved) per iteration, and a
// path's end (texts, bar, chain link) every thirty or so.
void slitPathStep(benchmark::State& state)
{
    Run run;
    huygens::frmHuyg2* window = run.menu()->openSlitPaths();
    run.settle();
    shell::InputBox::current()->answer(QStringLiteral("20"));
    run.settle();
    window->controls().option("opt4")->click();
    window->pressRun();
    int paths = 0;
    for (auto _ : state) {
        if (window->stage() == huygens::frmHuyg2::Done) {
            paths += 20;
            state.PauseTiming();
            window->pressRun();
            run.settle();
            shell::InputBox::current()->answer(QStringLiteral("20"));
            run.settle();
            window->controls().option("opt4")->click();
            window->pressRun();
            state.ResumeTiming();
        }
        run.step();
        run.step();
        window->repaint();
    }
    state.counters["paths"] = paths + window->pathsDone();
}
BENCHMARK(slitPathStep)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, huygens::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
