// Cost of the slit demonstrations of Gitter: a whole frame of 11c's turning phasors (93 ray
// phasors wiped and drawn, the polygon at Z, the labels and dotted lines, with Qt's paint and
// flush, at 100 % and 200 %), the single-slit pattern of 11b from the last answer to the
// drawn theory, and one point of 11a's film scan.
#include <benchmark/benchmark.h>

#include "whole_frame.h"

#include "frmGitter0.h"
#include "frmHuygens.h"
#include "frmPhot7.h"
#include "frmSpalt.h"
#include "tests/gitter_run.h"

#include <memory>

namespace {

using gitter_test::Run;

gitter::frmGitter0* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<gitter::frmGitter0*>(run.program.showSubMenu());
}

void phasorFrame(benchmark::State& state)
{
    bench::measureWholeFrames<gitter::frmHuygens>(
        state, gitter::programSetup,
        {[](shell::HeadlessProgram& run) {
             gitter::frmHuygens* window = subMenu(run)->openPhasors();
             run.settle();
             shell::InputBox::current()->answer(QStringLiteral("12"));
             run.settle();
             window->pressRun();   // one frame and the notes
             run.settle();
             window->pressRun();   // the animation
             return window;
         },
         [](gitter::frmHuygens* w) { return w->framesDrawn(); }});
}
BENCHMARK(phasorFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void singleSlitPattern(benchmark::State& state)
{
    std::unique_ptr<Run> run;
    gitter::frmSpalt* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->menu()->openSingleSlit();
        run->settle();
        window->pressRun();
        run->settle();
        run->answer(QStringLiteral("l"));
        run->answer(QStringLiteral("633"));
        state.ResumeTiming();
        shell::InputBox::current()->answer(QStringLiteral(".2"));
        run->settle();
        window->repaint();
    }
    if (window && window->barsDrawn() != 375)
        state.SkipWithError("the pattern was not drawn");
}
BENCHMARK(singleSlitPattern)->Unit(benchmark::kMillisecond);

void doubleSlitFilmPoint(benchmark::State& state)
{
    Run run;
    gitter::frmPhot7* window = run.menu()->openDoubleSlit();
    run.settle();
    run.answer(QStringLiteral("633"));
    run.answer(QStringLiteral("z"));
    window->button("cmdStart")->click();
    run.settle();
    for (auto _ : state) {
        window->pressSurface({400, 190});
        window->repaint();
    }
    state.counters["points"] = static_cast<double>(window->pointsDrawn());
}
BENCHMARK(doubleSlitFilmPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
