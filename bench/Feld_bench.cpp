// Cost of the wave-field demonstrations: the models alone, and whole frames of 7a's phasors,
// 7b and 7c from one frame checkpoint to the next with the window shown, Qt's paint and flush
// included, at 100 % and 200 %, without the frame delay.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmBeben.h"
#include "frmFeld.h"
#include "frmFeld0.h"
#include "frmHertz.h"
#include "headless.h"
#include "input_box.h"
#include "model/hertz_dipole.h"
#include "model/quake_lattice.h"
#include "model/seven_waves.h"

#include <QApplication>

#include <array>
#include <functional>

namespace {

// ----- Models alone -----

// 7c: tracing every field line of one frame, before and after the switch-off.
void dipoleTracing(benchmark::State& state)
{
    feld::HertzDipole dipole;
    for (int i = 0; i < state.range(0); ++i)
        dipole.advance();
    for (auto _ : state)
        benchmark::DoNotOptimize(dipole.traceLines().segments.size());
}
BENCHMARK(dipoleTracing)->Arg(0)->Arg(60)->Arg(110)->ArgName("frame")->Unit(benchmark::kMicrosecond);

// 7a: the field values of the whole picture, 681 columns of 351 points, seven waves each.
void soundFieldValues(benchmark::State& state)
{
    const feld::SevenWaves waves(100, 10, 10, 0.5);
    std::array<double, 351> column{};
    for (auto _ : state)
        for (int x = -200; x <= 480; ++x) {
            waves.fieldColumn(x, -100, column);
            benchmark::DoNotOptimize(column.data());
        }
}
BENCHMARK(soundFieldValues)->Unit(benchmark::kMillisecond);

// 7b: one sweep over the 121 moving points.
void latticeStep(benchmark::State& state)
{
    feld::QuakeLattice lattice;
    for (auto _ : state) {
        lattice.step();
        benchmark::DoNotOptimize(lattice.at(5, 0).x);
    }
}
BENCHMARK(latticeStep);

// ----- Whole frames -----


// 7c: a full clear, the dipole, the texts and up to about 2,000 segments; the run starts over
// from its first frame whenever it has ended.
void dipoleFrame(benchmark::State& state)
{
    bench::measureWholeFrames<feld::frmHertz>(
        state, feld::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
             feld::frmHertz* window = menu->openDipole();
             window->pressRun();
             return window;
         },
         [](feld::frmHertz* w) { return long(w->totalFrames()); }},
        {[](feld::frmHertz* w) {
             if (w->runner().state() == shell::Runner::State::Finished)
                 w->pressRun();
         },
         {}});
}
BENCHMARK(dipoleFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 7b: the 121 points of the lattice wiped and drawn.
void quakeFrame(benchmark::State& state)
{
    bench::measureWholeFrames<feld::frmBeben>(
        state, feld::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
             feld::frmBeben* window = menu->openEarthquake();
             window->pressRun();
             return window;
         },
         [](feld::frmBeben* w) { return long(w->lattice().steps()); }});
}
BENCHMARK(quakeFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 7a, the user's wait for the field picture: from the second click to the last column, with
// the paint after every slice of columns, at the incoherent preset.
void soundFieldPicture(benchmark::State& state)
{
    shell::HeadlessProgram run(feld::programSetup());
    for (auto _ : state) {
        state.PauseTiming();
        auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
        feld::frmFeld* window = menu->openSoundField();
        window->pressRun();
        run.settle(50);
        for (const char* answer : {"100", "10", "10", ".5"}) {
            shell::InputBox::current()->answer(QString::fromLatin1(answer));
            run.settle(50);
        }
        run.settle();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window->pressRun();
        while (window->stage() != feld::frmFeld::Stage::Ended || run.scheduler.pending() > 0) {
            run.scheduler.runNext();
            QCoreApplication::processEvents();   // the paint of the slice
        }
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(soundFieldPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

// 7a: one frame of the turning phasors, eight lines and circles wiped and drawn.
void phasorFrame(benchmark::State& state)
{
    bench::measureWholeFrames<feld::frmFeld>(
        state, feld::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
             feld::frmFeld* window = menu->openSoundField();
             window->pressRun();
             run.settle(50);
             for (const char* answer : {"100", "10", "10", ".5"}) {
                 shell::InputBox::current()->answer(QString::fromLatin1(answer));
                 run.settle(50);
             }
             return window;
         },
         [](feld::frmFeld* w) { return long(w->phasorFrames()); }},
        // After 200 frames the phasors stop and the window goes on towards the field picture.
        {{}, [](feld::frmFeld* w) { return w->phasorFrames() >= 199; }});
}
BENCHMARK(phasorFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, feld::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
