// Cost of the drawn-mirror experiment: one full path computation (114 travel times, the
// extremum and the 110 phasors of the spiral) in the model alone, the two requests a user
// waits for (the paths with their travel-time curve, the spiral) with the window's repaint,
// and the start of the program.
#include <benchmark/benchmark.h>

#include "program_start.h"

#include "model/mirror_paths.h"
#include "tests/fermat_run.h"

#include <cmath>
#include <memory>

namespace {

using fermat::frmFour3;
using fermat_test::Run;

double concave(double x)
{
    const double d = x - 320;
    return std::fabs(d) < 218 ? 230 - std::sqrt(220 * 220 - d * d) : 205;
}

void fullPathComputation(benchmark::State& state)
{
    fermat::MirrorProfile mirror;
    for (double x = 40.5; x <= 605; x += 5)
        mirror.draw({x, concave(x)});
    mirror.closeGaps();
    const fermat::Point q{300, 240};
    for (auto _ : state) {
        fermat::Point z{340, 240};
        fermat::separate(q, z);
        const fermat::PathLengths s(mirror, q, z);
        const std::optional<fermat::Extremum> e = fermat::extremum(s);
        const fermat::CornuSpiral spiral =
            fermat::cornuSpiral(s, fermat::phasorLength(q, z), e ? std::optional<int>(e->x) : std::nullopt);
        benchmark::DoNotOptimize(spiral.intensity());
    }
}
BENCHMARK(fullPathComputation)->Unit(benchmark::kMicrosecond);

// A window with the mirror drawn, the green field shown and Q and Z placed; `clicks` further
// requests made beyond that.
std::unique_ptr<Run> prepared(frmFour3*& window, int clicks)
{
    auto run = std::make_unique<Run>();
    window = run->open();
    window->show();
    fermat_test::drawMirror(window, concave);
    fermat_test::moveTo(window, {600, 190});
    for (int k = 0; k < 2; ++k) {
        window->pressRun();
        run->settle();
    }
    fermat_test::press(window, {300, 240});
    fermat_test::press(window, {340, 240});
    for (int k = 0; k < clicks; ++k) {
        window->pressRun();
        run->settle();
    }
    window->repaint();
    return run;
}

// From the click on "Lichtwege anfordern" (0) or "Cornu-Spirale anfordern" (1) to the window
// repainted with its result; the window is prepared outside the timing.
void request(benchmark::State& state)
{
    const int before = static_cast<int>(state.range(0));
    std::unique_ptr<Run> run;
    frmFour3* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        run = prepared(window, before);
        state.ResumeTiming();
        window->pressRun();
        run->settle();
        window->repaint();
    }
    const int expected = before == 0 ? frmFour3::Spiral : frmFour3::Done;
    if (!window || window->stage() != expected)
        state.SkipWithError("the request did not finish");
}
BENCHMARK(request)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, fermat::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
