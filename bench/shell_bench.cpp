// Cost of the drawing primitives that animation frames are made of.
#include <benchmark/benchmark.h>

#include "surface.h"

#include <QApplication>

namespace {

// Builds on first call one surface that all benchmarks here share, so pen and fill settings left
// by one benchmark carry into the next.
shell::Surface& surface()
{
    static shell::Surface s(nullptr, QSize(11880, 8625), shell::SurfaceScale{17.73134, 17.25}, Qt::white);
    return s;
}

void smallCircle(benchmark::State& state)
{
    auto& s = surface();
    s.drawWidth = static_cast<int>(state.range(0));
    double x = 100;
    for (auto _ : state) {
        s.circle({x, 155}, 3, Qt::red);
        // x steps by 1.3 from 100 and wraps once past 600, so each circle falls at a fresh
        // position on the surface.
        x = x > 600 ? 100 : x + 1.3;
    }
}
// The argument is the pen width passed to drawWidth: 1 and 2.
BENCHMARK(smallCircle)->Arg(1)->Arg(2);

void filledCircle(benchmark::State& state)
{
    auto& s = surface();
    s.drawWidth = 2;
    s.fillStyle = shell::FillStyle::Solid;
    s.fillColor = Qt::red;
    for (auto _ : state)
        s.circle({218, 140}, 5, Qt::red);
    // Puts the fill back to transparent so later benchmarks on the shared surface draw unfilled
    // shapes.
    s.fillStyle = shell::FillStyle::Transparent;
}
BENCHMARK(filledCircle);

void shortLine(benchmark::State& state)
{
    auto& s = surface();
    s.drawWidth = static_cast<int>(state.range(0));
    double y = 100;
    for (auto _ : state) {
        s.line({100, y}, {152, y - 30}, Qt::blue);
        // y steps by 0.7 from 100 and wraps past 400; each line runs 52 across and 30 up.
        y = y > 400 ? 100 : y + 0.7;
    }
}
BENCHMARK(shortLine)->Arg(1)->Arg(2);

void dottedLine(benchmark::State& state)
{
    auto& s = surface();
    s.drawWidth = 1;
    s.drawStyle = shell::DrawStyle::Dot;
    for (auto _ : state)
        s.line({100, 120}, {216, 120}, Qt::black);
    // Restores the solid style for later benchmarks on the shared surface.
    s.drawStyle = shell::DrawStyle::Solid;
}
BENCHMARK(dottedLine);

void point(benchmark::State& state)
{
    auto& s = surface();
    s.drawWidth = 2;
    double x = 218;
    for (auto _ : state) {
        s.point({x, 150}, Qt::red);
        x = x > 630 ? 218 : x + 1;
    }
}
BENCHMARK(point);

void printText(benchmark::State& state)
{
    auto& s = surface();
    s.setFontSize(12);
    for (auto _ : state)
        s.printAt(100, 310, QStringLiteral("Wie groß ist hier die Periodendauer T?"));
}
BENCHMARK(printText);

}  // namespace
