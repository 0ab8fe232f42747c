// Cost of the reflection demonstrations: the strip engine (one strip of 17 points), one
// target of the screen scan and the whole scan, one width of the beam; and whole frames with
// the paint: a strip of 9a's walk, a target of 9c's scan, a press of 9d.
#include <benchmark/benchmark.h>

#include "whole_frame.h"

#include "frmReal.h"
#include "frmRefl1.h"
#include "frmRefl2.h"
#include "frmStrahl.h"
#include "model/beam_width.h"
#include "model/screen_scan.h"
#include "tests/refl_run.h"

namespace {

const refl::Arrangement kMirror{-200, 200, 200, 200};

refl::StripMarks upStrips(double lambda)
{
    refl::StripMarks marks(101);
    for (int i = 1; i <= 99; ++i)
        marks.set(i, refl::computeStrip(kMirror, lambda, i).up());
    return marks;
}

// ----- The model -----

void stripOf17Points(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(refl::computeStrip(kMirror, 32, 1 + i % 99));
        ++i;
    }
}
BENCHMARK(stripOf17Points);

void scanTarget(benchmark::State& state)
{
    const refl::StripMarks marks = upStrips(32);
    int x = -200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(refl::intensityAt(kMirror, marks, 32, x));
        x = x == 399 ? -200 : x + 1;
    }
}
BENCHMARK(scanTarget);

void wholeScan(benchmark::State& state)
{
    const refl::StripMarks marks = upStrips(32);
    for (auto _ : state)
        benchmark::DoNotOptimize(refl::scanScreen(kMirror, marks, 32, -200, 399).maximum);
}
BENCHMARK(wholeScan)->Unit(benchmark::kMicrosecond);

void beamWidth20(benchmark::State& state)
{
    const refl::Beam beam(700);
    for (auto _ : state)
        benchmark::DoNotOptimize(beam.step(20).brightness);
}
BENCHMARK(beamWidth20);

// ----- Whole frames -----

// 9a, first run with scratching named: per strip its 52 path dots, its wipe, the pointer, the
// run-time bar and a link of the spiral.
void mirrorStripFrame(benchmark::State& state)
{
    bench::measureWholeFrames<refl::frmRefl1>(
        state, refl::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<refl::frmBrechung*>(run.program.showSubMenu());
             refl::frmRefl1* window = menu->openMirror();
             run.settle();
             window->chooseMode(refl::frmRefl1::KeepUp);
             run.settle();
             shell::InputBox::current()->answer(QStringLiteral("32"));
             return window;
         },
         [](refl::frmRefl1* w) { return w->framesDrawn(); }});
}
BENCHMARK(mirrorStripFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 9c's screen scan: one target's 99-strip sum is computed up front; a frame is its bar.
void screenScanFrame(benchmark::State& state)
{
    bench::measureWholeFrames<refl::frmRefl2>(
        state, refl::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<refl::frmBrechung*>(run.program.showSubMenu());
             refl::frmRefl2* window = menu->openWholeScreen();
             run.settle();
             shell::InputBox::current()->answer(QStringLiteral("32"));
             run.settle();
             window->pressRun();
             run.settle();
             window->pressRun();
             return window;
         },
         [](refl::frmRefl2* w) { return long{w->targetsDrawn()}; }});
}
BENCHMARK(screenScanFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 9d: one press with the paint, the old spiral wiped and the next width's spiral of up to 300
// links drawn; the run is opened again when the widths are through.
void beamPress(benchmark::State& state)
{
    const shell::ZoomScope zoom(static_cast<double>(state.range(0)) / 100.0);
    shell::HeadlessProgram run(refl::programSetup());
    auto* menu = qobject_cast<refl::frmBrechung*>(run.program.showSubMenu());
    refl::frmStrahl* window = menu->openBeam();
    const auto toFirstWidth = [&] {
        run.settle();
        window->pressRun();
        run.settle();
        shell::InputBox::current()->answer(QStringLiteral("700"));
        run.settle();
        bench::detail::paintAndFlush();
    };
    toFirstWidth();
    for (auto _ : state) {
        window->pressRun();
        run.settle();
        bench::detail::paintAndFlush();
        if (window->runner().stage() == refl::frmStrahl::Result) {
            state.PauseTiming();
            window->button("cmdzuruck")->click();
            window->pressRun();   // the result, then the introduction again
            toFirstWidth();
            state.ResumeTiming();
        }
    }
    state.counters["widths"] = static_cast<double>(refl::Beam::widths().size());
}
BENCHMARK(beamPress)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

}  // namespace
