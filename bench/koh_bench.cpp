// Cost of the coherence demonstrations: a whole frame of 15c's phasor animation (58 pointers
// wiped and drawn, the resultant and the plot, with the window's paint), one pattern of 15b
// (360 rows of 20 centres at phases up to 10^9 rad, drawn and painted), the whole scan of 15d
// (376 rows of 120 centres, three bars each), and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmHuygens.h"
#include "frmSpalt2.h"
#include "frmWeg2.h"
#include "tests/koh_run.h"

#include <QCheckBox>

#include <memory>

namespace {

using koh_test::Run;

koh::frmkoh0* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<koh::frmkoh0*>(run.program.subMenu());
}

// Running at 10 cm with a jump under way as often as the button allows, so that every frame
// has the front to place.
void jumpFrontFrame(benchmark::State& state)
{
    bench::measureWholeFrames<koh::frmHuygens>(
        state, koh::programSetup,
        {[](shell::HeadlessProgram& run) {
             koh::frmHuygens* window = subMenu(run)->openJumpFront();
             run.settle();
             window->button("cmdStart")->click();
             run.settle();
             shell::InputBox::current()->answer(QStringLiteral("10"));
             run.settle();
             shell::InputBox::current()->answer(QStringLiteral("1"));
             run.settle();
             window->button("cmdStart")->click();
             return window;
         },
         [](koh::frmHuygens* w) { return w->frames(); }},
        {[](koh::frmHuygens* w) {
             if (w->button("cmdSprung")->isEnabled())
                 w->pressJump();
         },
         {}});
}
BENCHMARK(jumpFrontFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 15b's first click from the source size's answer to the first pattern on the screen, at the
// shortest wavelength (the largest phases) and the recommended one.
void wideSourcePattern(benchmark::State& state)
{
    const QString lambda = QString::number(state.range(0));
    std::unique_ptr<Run> run;
    koh::frmSpalt2* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openWideSource();
        window->show();
        run->settle();
        window->button("cmdStart")->click();
        run->settle();
        run->answer(lambda);
        state.ResumeTiming();
        shell::InputBox::current()->answer(QStringLiteral(".19"));
        run->settle();
        window->repaint();
    }
    if (window && window->passes() != 1)
        state.SkipWithError("the pattern was not drawn");
}
BENCHMARK(wideSourcePattern)->Arg(800)->Arg(100)->ArgName("nm")->Unit(benchmark::kMillisecond);

// 15d's scan from the wavelength's answer to the finished three patterns, two slits marked.
void whichWayScan(benchmark::State& state)
{
    std::unique_ptr<Run> run;
    koh::frmWeg2* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openWhichWay();
        window->show();
        run->settle();
        for (int page = 0; page < 2; ++page) {
            window->button("cmdStart")->click();
            run->settle();
        }
        window->checkBox(2)->click();
        window->checkBox(5)->click();
        window->button("cmdStart")->click();
        run->settle();
        state.ResumeTiming();
        shell::InputBox::current()->answer(QStringLiteral("633"));
        run->settle();
        window->repaint();
    }
    if (window && window->rowsScanned() != 376)
        state.SkipWithError("the scan did not finish");
}
BENCHMARK(whichWayScan)->Unit(benchmark::kMillisecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, koh::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
