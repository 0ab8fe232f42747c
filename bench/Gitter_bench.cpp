// Cost of the grating demonstrations as a user waits for them, with the window shown and every
// repaint and flush included: 11e's whole scan (399 rows of up to 5,700 open samples each),
// 11e's chain of a clicked row (up to 6,000 segments drawn, and wiped again), 11d's scan and
// one phasor of 11d's chain. Each row's and each phasor's event pump is followed by the paint
// the event loop would do there; the zoom in percent is the first argument.
#include <benchmark/benchmark.h>

#include "whole_frame.h"

#include "frmGitter.h"
#include "frmGitter2.h"
#include "tests/grating_run.h"

#include <memory>

namespace {

using grating_test::Run;

// Runs the posted steps, each followed by the paint and flush the event loop does after it.
void settlePainted(Run& run)
{
    while (run.step())
        bench::detail::paintAndFlush();
}

// From the wavelength's answer to the finished pattern on the screen; the window and the other
// answers are made outside the timing.
void wideScan(benchmark::State& state)
{
    const shell::ZoomScope zoom(double(state.range(0)) / 100.0);
    const QStringList answers = state.range(1) ? QStringList{"20", "300", "1.05", "1"} : QStringList{"8", "150", "3", "10"};
    std::unique_ptr<Run> run;
    gitter::frmGitter2* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->openWide();
        bench::detail::paintAndFlush();
        run->press(window);
        for (int i = 0; i < 3; ++i)
            run->answer(answers[i]);
        state.ResumeTiming();
        shell::InputBox::current()->answer(answers[3]);
        settlePainted(*run);
    }
    if (!window || window->rowsScanned() != 399)
        state.SkipWithError("the scan did not finish");
    else
        state.counters["open_samples"] = window->grating()->openSamples();
}
BENCHMARK(wideScan)->Args({100, 0})->Args({100, 1})->Args({200, 1})->Unit(benchmark::kMillisecond);

// A click on the pattern to the chain on the screen, then the press that wipes it.
void wideChain(benchmark::State& state)
{
    const shell::ZoomScope zoom(double(state.range(0)) / 100.0);
    Run run;
    gitter::frmGitter2* window = run.wideScanned("20", "300", "1.05", "1");
    bench::detail::paintAndFlush();
    for (auto _ : state) {
        window->pressSurface({500, 229});
        settlePainted(run);
        bench::detail::paintAndFlush();
        window->button("cmdStart")->click();
        settlePainted(run);
        bench::detail::paintAndFlush();
    }
    state.counters["segments"] = double(window->lastChain().size() - 1);
    state.counters["draws_and_wipes"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(wideChain)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void narrowScan(benchmark::State& state)
{
    std::unique_ptr<Run> run;
    gitter::frmGitter* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = std::make_unique<Run>();
        window = run->openNarrow();
        bench::detail::paintAndFlush();
        run->press(window);
        for (const char* a : {"l", "100", "5"})
            run->answer(a);
        state.ResumeTiming();
        shell::InputBox::current()->answer("633");
        settlePainted(*run);
    }
    if (!window || window->rowsScanned() != 356)
        state.SkipWithError("the scan did not finish");
}
BENCHMARK(narrowScan)->Unit(benchmark::kMillisecond);

// One phasor of a chain that grows at the slider's pace, from one checkpoint to the next
// (the pause itself left out).
void narrowChainPhasor(benchmark::State& state)
{
    bench::measureWholeFrames<gitter::frmGitter>(
        state, gitter::programSetup,
        {[](shell::HeadlessProgram& headless) {
             headless.program.showSubMenu();
             auto* w = static_cast<gitter::frmGitter0*>(headless.program.subMenu())->openGrating();
             w->pressRun();
             for (const char* a : {"l", "10", ".05", "633"}) {
                 headless.settle();
                 shell::InputBox::current()->answer(a);
             }
             headless.settle();
             // The window is opened afresh after every chain: its first paint on the screen
             // (the whole window, from the server's expose) belongs to the opening, not to the
             // first phasor, which a user clicks in a window that has long been standing.
             w->show();
             for (int i = 0; i < 3; ++i) {
                 bench::detail::paintAndFlush();
                 bench::serverRoundTrip();
             }
             bench::detail::paintAndFlush();
             w->pressSurface({500, 100});
             return w;
         },
         [](gitter::frmGitter* w) { return long(w->segmentsDrawn()); }},
        {nullptr, [](gitter::frmGitter* w) { return w->stage() != gitter::frmGitter::Waiting; }});
}
BENCHMARK(narrowChainPhasor)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
