// Cost of the halb demonstrations: one whole scan of 12a (366 rows of 400 sources, each bar
// drawn, and the window's repaint) and of 12b (350 rows of 400 Huygens points), one phasor
// chain of a clicked row in each, and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "frmFres.h"
#include "frmHalb.h"
#include "tests/halb_run.h"

#include <memory>

namespace {

using halb_test::Run;

// From the wavelength's answer to the finished pattern on the screen; the window and its
// question are made outside the timing.
void edgeScan(benchmark::State& state)
{
    std::unique_ptr<Run> run;
    halb::frmHalb* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openEdge();
        run->settle();
        window->pressRun();
        run->settle();
        state.ResumeTiming();
        shell::InputBox::current()->answer(QString::number(state.range(0)));
        run->settle();
        window->repaint();
    }
    if (window && window->barsDrawn() != 366)
        state.SkipWithError("the scan did not finish");
}
BENCHMARK(edgeScan)->Arg(633)->Arg(400)->Unit(benchmark::kMillisecond);

// From the last answer (the wavelength) to the finished pattern.
void slitScan(benchmark::State& state)
{
    std::unique_ptr<Run> run;
    halb::frmFres* window = nullptr;
    const QString sourceDistance = QString::number(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openSlit();
        run->settle();
        window->pressRun();
        run->settle();
        run->answer(sourceDistance);
        run->answer(QStringLiteral("250"));
        run->answer(QStringLiteral("55"));
        state.ResumeTiming();
        shell::InputBox::current()->answer(QStringLiteral("3.2"));
        run->settle();
        window->repaint();
    }
    if (window && window->rowsScanned() != 350)
        state.SkipWithError("the scan did not finish");
}
BENCHMARK(slitScan)->Arg(300)->Arg(1000000)->Unit(benchmark::kMillisecond);

template <class Window>
void chainOfAClick(benchmark::State& state, Window* window, Run& run)
{
    for (auto _ : state) {
        window->pressSurface({500, 120});
        run.settle();
        window->repaint();
    }
    state.counters["chains"] = window->chainsDrawn();
}

void edgeChain(benchmark::State& state)
{
    Run run;
    halb::frmHalb* window = run.menu()->openEdge();
    run.settle();
    window->pressRun();
    run.settle();
    run.answer(QStringLiteral("633"));
    chainOfAClick(state, window, run);
}
BENCHMARK(edgeChain)->Unit(benchmark::kMicrosecond);

void slitChain(benchmark::State& state)
{
    Run run;
    halb::frmFres* window = run.menu()->openSlit();
    run.settle();
    window->pressRun();
    run.settle();
    for (const char* answer : {"300", "250", "55", "3.2"})
        run.answer(QString::fromLatin1(answer));
    chainOfAClick(state, window, run);
}
BENCHMARK(slitChain)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, halb::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
