// Cost of demonstration 16 per plane: the phasors of one plane for all 420 rows of the scale
// (the model alone), and the whole plane as a class waits for it: the sums, the atoms, the
// curve's 420 circles or red segments, Qt's paint and flush. Both at the largest crystal the
// input boxes allow (61 atoms a plane, 16 planes), regular and disordered.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmBragg.h"
#include "frmBragg2.h"
#include "input_box.h"
#include "model/crystal.h"

#include <random>

namespace {

bragg::Parameters largest(bool ordered) { return {5, 10, 60, 1, 16, ordered}; }

void planeSums(benchmark::State& state)
{
    const bragg::Parameters p = largest(state.range(0) != 0);
    std::mt19937_64 engine(1);
    std::uniform_real_distribution<double> uniform(0, 1);
    bragg::Crystal crystal(p, bragg::braggAngle(bragg::braggSine(p)), [&] { return uniform(engine); });
    int plane = 0;
    for (auto _ : state) {
        crystal.addPlane(plane);
        plane = (plane + 1) % p.planes;
    }
    benchmark::DoNotOptimize(crystal.intensity(200));
    state.counters["phasors_per_plane"] = double(bragg::scaleRows) * crystal.atomsPerPlane();
}
BENCHMARK(planeSums)->Arg(1)->Arg(0)->ArgName("ordered")->Unit(benchmark::kMicrosecond);

// Answers the boxes of the selection as a user would; the scene is then drawn.
void answer(shell::HeadlessProgram& run, const QStringList& answers)
{
    run.settle();
    for (const QString& a : answers) {
        if (shell::InputBox* box = shell::InputBox::current())
            box->answer(a);
        run.settle();
    }
}

// One plane from the end of the previous plane's pacing to the next checkpoint, with the
// window's paint; the 250 ms that a plane stays on the screen are left out.
void planeFrame(benchmark::State& state, bool ordered)
{
    bench::measureWholeFrames<bragg::frmBragg2>(
        state, bragg::programSetup,
        {[ordered](shell::HeadlessProgram& run) {
             auto* menu = qobject_cast<bragg::frmBragg*>(run.program.showSubMenu());
             bragg::frmBragg2* window = menu->openBragg();
             answer(run, {"g", "5", "10", "60", "1", "16", ordered ? "r" : "u", "25"});
             window->pressRun();
             return window;
         },
         [](bragg::frmBragg2* w) { return long(w->planesDone()); }});
}
void regularPlaneFrame(benchmark::State& state) { planeFrame(state, true); }
void disorderedPlaneFrame(benchmark::State& state) { planeFrame(state, false); }
BENCHMARK(regularPlaneFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);
BENCHMARK(disorderedPlaneFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state) { measureStartToVisibleSubMenu(state, bragg::programSetup); }
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
