// Cost of the Linse demonstrations: one whole intensity scan of 10c (325 rows of up to 175
// paths through the lens, each row drawn, and the window's repaint), one pointer chain of a
// clicked row, one redraw of the lens outline, and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "tests/linse_run.h"

#include <memory>

namespace {

using linse_test::Run;

// From the opening's answer to the finished profile on the screen; the window and the first
// answer are made outside the timing.
void screenScan(benchmark::State& state)
{
    const QString opening = QString::number(state.range(0));
    std::unique_ptr<Run> run;
    linse::frmBeug* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openScreenImage();
        run->settle();
        window->pressSurface({620, 340});
        run->settle();
        run->answer(QStringLiteral("2"));
        state.ResumeTiming();
        shell::InputBox::current()->answer(opening);
        run->settle();
        window->repaint();
    }
    if (window && window->rowsScanned() != 325)
        state.SkipWithError("the scan did not finish");
}
BENCHMARK(screenScan)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);

void screenChain(benchmark::State& state)
{
    Run run;
    linse::frmBeug* window = run.menu()->openScreenImage();
    run.settle();
    window->pressSurface({620, 340});
    run.settle();
    run.answer(QStringLiteral("2"));
    run.answer(QStringLiteral("100"));
    for (auto _ : state) {
        window->pressSurface({600, 235});
        run.settle();
        window->controls().pictureBox(QStringLiteral("PicZ"))->repaint();
    }
    state.counters["chains"] = window->chainsDrawn();
}
BENCHMARK(screenChain)->Unit(benchmark::kMicrosecond);

void lensRedraw(benchmark::State& state)
{
    Run run;
    linse::frmBeug2* window = run.menu()->openTwoPoints();
    run.settle();
    window->surface().drawWidth = 3;
    for (auto _ : state) {
        window->drawLensSurfaces(320, 215);
        window->repaint();
    }
}
BENCHMARK(lensRedraw)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, linse::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
