// Cost of the resonance models per frame, without drawing and without the frame delay.
#include <benchmark/benchmark.h>

#include "model/reed_meter.h"
#include "model/resonance.h"
#include "model/resonator_row.h"

namespace {

// 3a redraws both curves on every damping change and every frequency-slider event.
void resonanceCurves(benchmark::State& state)
{
    const frequ::Resonance r(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(frequ::resonanceCurve(r));
}
BENCHMARK(resonanceCurves);

// 3b: one frame steps the forcing and the 71 selected reeds for fo = 20 Hz.
void reedRowFrame(benchmark::State& state)
{
    frequ::ReedRow row(frequ::Forcing(frequ::Envelope::Hard, 20, 0.5));
    for (auto _ : state)
        benchmark::DoNotOptimize(row.advance().data());
}
BENCHMARK(reedRowFrame);

// 3c: one frame steps the 96 damped resonators.
void resonatorRowFrame(benchmark::State& state)
{
    const frequ::DrivingFrequencies f;
    frequ::ResonatorRow row(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(row.advance(f, 2).data());
}
BENCHMARK(resonatorRowFrame);

}  // namespace

BENCHMARK_MAIN();
