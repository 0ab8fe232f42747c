// Cost of the Michelson demonstrations: a whole frame of each animation as a user waits for
// it (drawing, Qt's paint and flush), at 100 % and 200 %, and the mica sheet's trains alone.
#include <benchmark/benchmark.h>

#include "whole_frame.h"

#include "frmKnall2.h"
#include "frmkoh3.h"
#include "input_box.h"
#include "model/mica_sheet.h"
#include "tests/michelson_run.h"

namespace {

// Opens a window from the sub-menu, presses its run button and answers the question.
template <class Window>
Window* started(shell::HeadlessProgram& run, Window* (michelson::frmKnall1::*open)(), const char* answer)
{
    auto* menu = qobject_cast<michelson::frmKnall1*>(run.program.showSubMenu());
    Window* window = (menu->*open)();
    run.settle(50);
    window->pressRun();
    run.settle(50);
    shell::InputBox::current()->answer(QString::fromLatin1(answer));
    return window;
}

// 14a: one or two points of each wave, and from T9 on the four phasors with their texts; the
// run starts over once the red wave is back.
void interferometerFrame(benchmark::State& state)
{
    using michelson::frmKnall2;
    bench::measureWholeFrames<frmKnall2>(
        state, michelson::programSetup,
        {[](shell::HeadlessProgram& run) { return started(run, &michelson::frmKnall1::openInterferometer, "0.25"); },
         [](frmKnall2* w) { return long(w->interferometer() ? w->interferometer()->t() : 0); }},
        {{}, [](frmKnall2* w) { return w->interferometer() && w->interferometer()->finished(); }});
}
BENCHMARK(interferometerFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 14b: five trains of 1,200 points each wiped and drawn as small circles where they are seen
// (about 12,000 circles), the rays and the surfaces.
void micaFrame(benchmark::State& state)
{
    using michelson::frmkoh3;
    bench::measureWholeFrames<frmkoh3>(
        state, michelson::programSetup,
        {[](shell::HeadlessProgram& run) { return started(run, &michelson::frmKnall1::openMicaSheet, "0.1"); },
         [](frmkoh3* w) { return long(w->framesDrawn()); }},
        {{}, [](frmkoh3* w) { return w->stage() == frmkoh3::finishedStage; }});
}
BENCHMARK(micaFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// The points of one frame of the five trains, computed without drawing.
void micaPoints(benchmark::State& state)
{
    const michelson::MicaSheet sheet(100);
    double u = 200;
    for (auto _ : state) {
        int seen = 0;
        for (int t = 0; t < michelson::MicaSheet::trainCount; ++t)
            for (int k = 1; k <= michelson::MicaSheet::pointsPerTrain; ++k) {
                const auto train = static_cast<michelson::MicaSheet::Train>(t);
                seen += sheet.visible(train, sheet.point(train, k, u));
            }
        benchmark::DoNotOptimize(seen);
        u = u > 590 ? -1 : u + 5;
    }
}
BENCHMARK(micaPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
