// Cost of what one mouse step over the pattern strip does in slitpattern: the phasor sum for
// one angle (one bar), the redraw of the phasor chain into the picture's raster, and the
// whole handler of the window (chain, bar, marker, rays, caption) without the screen update.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "slitpattern/model/multi_slit.h"
#include "slitpattern/window/raster_target.h"
#include "slitpattern/window/slit_window.h"

namespace {

constexpr double kPictureTwips = 5055;

// Angles walk across the strip as a drag would.
double nextAngle(double& theta)
{
    theta += 0.13;
    if (theta > 90)
        theta = 0;
    return theta;
}

void BM_OneBar(benchmark::State& state)
{
    slitpattern::MultiSlit slits(kPictureTwips, kPictureTwips);
    slits.setSlitCount(int(state.range(0)));
    double theta = 0;
    for (auto _ : state) {
        const double t = nextAngle(theta);
        const slitpattern::PhasorSum sum = slits.addPhasors(t);
        benchmark::DoNotOptimize(slitpattern::patternBar(t, 10335, 2535, sum.length));
    }
}
BENCHMARK(BM_OneBar)->Arg(2)->Arg(7);

void BM_PhasorChainRedraw(benchmark::State& state)
{
    const double pixelsPerTwip = double(state.range(0)) / 100 / slitpattern::kTwipsPerPixel;
    const int side = int(kPictureTwips * pixelsPerTwip);
    QImage raster(side, side, QImage::Format_RGB32);
    slitpattern::MultiSlit slits(kPictureTwips, kPictureTwips);
    double theta = 0;
    for (auto _ : state) {
        raster.fill(Qt::white);
        QPainter painter(&raster);
        slitpattern::RasterTarget target(painter, pixelsPerTwip);
        benchmark::DoNotOptimize(slits.addPhasors(nextAngle(theta), &target));
    }
}
BENCHMARK(BM_PhasorChainRedraw)->Arg(100)->Arg(200)->ArgName("zoom%");

void BM_WindowDragStep(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "slitpattern_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    slitpattern::SlitWindow window;
    window.resize(window.designSize());
    window.show();
    double x = 0;
    for (auto _ : state) {
        x = x > 10335 ? 0 : x + 15;
        window.showAngleAt(x);
    }
}
BENCHMARK(BM_WindowDragStep);

}  // namespace

BENCHMARK_MAIN();
