// Cost of one frame of demonstrations 2a, 2c and 2b (compute and drawing, no delay), and of a
// program start up to the visible sub-menu. 2b's frame grows with the step: at step 7 it
// draws rows a to d, about 600 lines, circles and texts, and must stay far below the
// shortest delay its slider allows (K = 100 at slider value 10: 1 ms, plus 0.1 ms).
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "app.h"
#include "frmTopf4.h"
#include "frmWellen.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "surface.h"

#include <QApplication>

namespace {

// Runs the scheduler until the window has begun one more frame; the steps in between finish
// the frame before it.
template <class Window>
bool nextFrame(shell::HeadlessProgram& run, Window* window)
{
    const int before = window->framesDrawn();
    while (window->framesDrawn() == before && run.scheduler.runNext()) {
    }
    return window->framesDrawn() != before;
}

void wellenFrame(benchmark::State& state)
{
    const auto mode = state.range(0) == 0 ? wavephasor::WaveMode::Running : wavephasor::WaveMode::Standing;
    shell::HeadlessProgram run(wavephasor::programSetup());
    run.program.showSubMenu();
    wavephasor::frmWellen* window = wavephasor::frmWellen::open(run.program, mode);
    window->pressRun();   // the user's first click starts the endless animation
    for (auto _ : state)
        nextFrame(run, window);
    delete window;
}
BENCHMARK(wellenFrame)->Arg(0)->Arg(1)->ArgName("standing")->Unit(benchmark::kMicrosecond);

void topf4Frame(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(0));
    shell::HeadlessProgram run(wavephasor::programSetup());
    run.program.showSubMenu();
    auto* window = new wavephasor::frmTopf4(run.program);
    window->pressRun();   // the sub-menu's press prepares the animation
    for (int click = 0; click < step; ++click)
        window->pressRun();
    nextFrame(run, window);   // past the first frame, which starts on a cleared surface
    for (auto _ : state)
        nextFrame(run, window);
    delete window;
}
BENCHMARK(topf4Frame)->Arg(1)->Arg(3)->Arg(6)->Arg(7)->ArgName("step")->Unit(benchmark::kMicrosecond);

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
