// Cost of the resonance demonstrations: the model steps alone, and whole frames (compute,
// drawing, paint and flush, without the frame delay) of 3a, 3b and 3c.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "app.h"
#include "frmFrequ.h"
#include "frmFrequ0.h"
#include "frmFrequ2.h"
#include "frmSchwebung.h"
#include "headless.h"
#include "input_box.h"
#include "model/reed_meter.h"
#include "model/resonance.h"
#include "model/resonator_row.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// ----- Models alone -----

// 3a recomputes both curves on every damping change and every frequency-slider event.
void resonanceCurves(benchmark::State& state)
{
    const frequ::Resonance r(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(frequ::resonanceCurve(r));
}
BENCHMARK(resonanceCurves);

// 3b: one frame steps the forcing and the 71 selected reeds for fo = 20 Hz.
void reedRowStep(benchmark::State& state)
{
    frequ::ReedRow row(frequ::Forcing(frequ::Envelope::Hard, 20, 0.5));
    for (auto _ : state)
        benchmark::DoNotOptimize(row.advance().data());
}
BENCHMARK(reedRowStep);

// 3c: one frame steps the 96 damped resonators.
void resonatorRowStep(benchmark::State& state)
{
    const frequ::DrivingFrequencies f;
    frequ::ResonatorRow row(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(row.advance(f, 2).data());
}
BENCHMARK(resonatorRowStep);

// ----- Whole frames -----

// 3a at 20 Hz with the phase curve: two points, the texts of the frame and, every 858th
// frame, the cleared window drawn anew.
void resonancePlotFrame(benchmark::State& state)
{
    bench::measureWholeFrames<frequ::frmSchwebung>(
        state, frequ::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<frequ::frmFrequ0*>(run.program.showSubMenu());
             frequ::frmSchwebung* window = menu->openResonance();
             run.settle();
             window->controls().scrollBar("vsbD")->setValue(21);
             run.settle();
             window->controls().scrollBar("vsbD")->setValue(20);
             run.settle();
             window->controls().scrollBar("HScroll2")->setValue(200);
             run.settle();
             window->controls().option("optPh")->setChecked(true);
             window->pressRunButton();
             return window;
         },
         [](frequ::frmSchwebung* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(resonancePlotFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 3a: one handling of the dragged frequency slider (the operating point and both curves).
void resonanceFrequencyDrag(benchmark::State& state)
{
    shell::HeadlessProgram run(frequ::programSetup());
    auto* menu = qobject_cast<frequ::frmFrequ0*>(run.program.showSubMenu());
    frequ::frmSchwebung* window = menu->openResonance();
    run.settle();
    window->controls().option("optPh")->setChecked(true);
    QScrollBar* slider = window->controls().scrollBar("HScroll2");
    int value = 0;
    for (auto _ : state) {
        slider->setValue(value = (value + 7) % 401);
        run.settle();
    }
    delete window;
}
BENCHMARK(resonanceFrequencyDrag)->Unit(benchmark::kMicrosecond);

// 3b at 20 Hz once the maxima are tracked: 71 reeds, each wiped and drawn as a dot and as two
// green maxima, about 430 circles a frame.
void reedFrame(benchmark::State& state)
{
    bench::measureWholeFrames<frequ::frmFrequ>(
        state, frequ::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<frequ::frmFrequ0*>(run.program.showSubMenu());
             frequ::frmFrequ* window = menu->openReeds();
             run.settle();
             window->pressRun();
             run.settle();
             for (const char* answer : {"h", "20"}) {
                 shell::InputBox::current()->answer(QString::fromLatin1(answer));
                 run.settle();
             }
             shell::InputBox::current()->answer(QStringLiteral(".5"));
             while (!(window->reeds() && window->reeds()->tracksMaxima()) && run.scheduler.runNext()) {
             }
             return window;
         },
         [](frequ::frmFrequ* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(reedFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 3c: 96 resonators wiped and drawn, the markers and the scale.
void resonatorFrame(benchmark::State& state)
{
    bench::measureWholeFrames<frequ::frmFrequ2>(
        state, frequ::programSetup,
        {[](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<frequ::frmFrequ0*>(run.program.showSubMenu());
             frequ::frmFrequ2* window = menu->openThreeFrequencies();
             run.settle();
             window->pressRun();
             return window;
         },
         [](frequ::frmFrequ2* w) { return w->framesDrawn(); }});
}
BENCHMARK(resonatorFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, frequ::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
