// A whole frame of demonstrations 2a, 2c and 2b (compute, drawing, paint and flush; no delay),
// and a program start up to the visible sub-menu. 2b's frame grows with the step: at step 7 it
// draws rows a to d, about 600 lines, circles and texts, and must stay far below the
// shortest delay its slider allows (K = 100 at slider value 10: 1 ms, plus 0.1 ms).
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "app.h"
#include "frmTopf4.h"
#include "frmWellen.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "surface.h"

#include <QApplication>

namespace {

void wellenFrame(benchmark::State& state)
{
    const auto mode = state.range(1) == 0 ? wavephasor::WaveMode::Running : wavephasor::WaveMode::Standing;
    bench::measureWholeFrames<wavephasor::frmWellen>(
        state, wavephasor::programSetup,
        {[mode](shell::HeadlessProgram& run) {
             wavephasor::frmWellen* window = wavephasor::frmWellen::open(run.program, mode);
             window->pressRun();   // the user's first click starts the endless animation
             return window;
         },
         [](wavephasor::frmWellen* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(wellenFrame)->ArgsProduct({{100, 200}, {0, 1}})->ArgNames({"zoom", "standing"})->Unit(benchmark::kMicrosecond);

void topf4Frame(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(1));
    bench::measureWholeFrames<wavephasor::frmTopf4>(
        state, wavephasor::programSetup,
        {[step](shell::HeadlessProgram& run) {
             auto* window = new wavephasor::frmTopf4(run.program);
             window->pressRun();   // the sub-menu's press prepares the animation
             for (int click = 0; click < step; ++click)
                 window->pressRun();
             return window;
         },
         [](wavephasor::frmTopf4* w) { return long{w->framesDrawn()}; }});
}
BENCHMARK(topf4Frame)->ArgsProduct({{100, 200}, {1, 3, 6, 7}})->ArgNames({"zoom", "step"})->Unit(benchmark::kMicrosecond);

// The primitives 2b's frame is made of, one at a time on a surface of 2b's size and scale:
// a phasor line and a tip circle at DrawWidth 2, a row-d circle of radius 1, and a line of text.
void topf4Primitive(benchmark::State& state)
{
    shell::Surface surface(nullptr, QSize(11370, 8595), {17.76563, 21.4875}, Qt::white);
    surface.drawWidth = 2;
    surface.setFontSize(12);
    const QColor red(254, 0, 0);
    double x = 18;
    for (auto _ : state) {
        x = x > 600 ? 18 : x + 1;
        switch (state.range(0)) {
        case 0: surface.line({x, 55}, {x + 20, 70}, red); break;
        case 1: surface.circle({x, 55}, 3, red); break;
        case 2: surface.circle({x, 250}, 1); break;
        default: surface.printAt(50, 315, "Auf den 4 gestrichelten Linien ist die Amplitude = 0, da rote und blaue Zeiger gegenphasig."); break;
        }
    }
}
BENCHMARK(topf4Primitive)->DenseRange(0, 3)->ArgName("line_circle3_circle1_text")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, wavephasor::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
