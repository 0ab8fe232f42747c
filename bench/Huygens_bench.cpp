// Cost of the Huygens demonstrations: whole frames (compute, drawing and the window's repaint,
// without the frame delay) of 8a and 8b with a full set of points and the hyperbolas, a walker
// step of 8c, and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "frmHuyg2.h"
#include "tests/huygens_run.h"

#include <QAbstractButton>

namespace {

using huygens_test::Run;

template <class Window>
void runFrame(Run& run, Window* window)
{
    const auto before = window->framesDrawn();
    while (window->framesDrawn() == before && run.step()) {
    }
    window->repaint();
}

// The most a running animation draws: 44 points (the 45th ends it) and the hyperbolas, which
// are drawn anew every 20th frame.
template <class Window>
void fillPoints(Run& run, Window* window)
{
    // Four rows of eleven, clear of the sources, so that 8b takes every one.
    const double rows[] = {40, 140, 380, 440};
    for (int i = 0; i < 44; ++i) {
        window->pressSurface({20.0 + (i % 11) * 58, rows[i / 11]});
        runFrame(run, window);
    }
    window->controls().option("optEin")->click();
}

void twoSourcesFrame44Points(benchmark::State& state)
{
    Run run;
    huygens::frmFour4* window = run.menu()->openTwoSources();
    run.settle();
    window->pressRun();
    shell::InputBox::current()->answer(QStringLiteral("i"));
    run.settle();
    window->pressRun();
    fillPoints(run, window);
    for (auto _ : state)
        runFrame(run, window);
    state.counters["points"] = window->targets().count();
}
BENCHMARK(twoSourcesFrame44Points)->Unit(benchmark::kMicrosecond);

void distanceCorrectedFrame44Points(benchmark::State& state)
{
    Run run;
    huygens::frmFour5* window = run.menu()->openDistanceCorrection();
    run.settle();
    window->pressRun();
    fillPoints(run, window);
    for (auto _ : state)
        runFrame(run, window);
    state.counters["points"] = window->targets().count();
}
BENCHMARK(distanceCorrectedFrame44Points)->Unit(benchmark::kMicrosecond);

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
