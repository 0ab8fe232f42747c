// Cost of the Fourier demonstrations as a user waits for it: whole frames of the vibrations
// of 5b and 5c with the window shown at 100 % and 200 %, and the analysis click of 5d, each
// with Qt's paint of the window included.
#include <benchmark/benchmark.h>

#include "program_start.h"
#include "whole_frame.h"

#include "frmFour1.h"
#include "frmFour2.h"
#include "frmFour3.h"
#include "frmFour4.h"
#include "headless.h"
#include "input_box.h"
#include "model/hand_curve.h"
#include "model/plucked_string.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

fourier::frmFour1* subMenu(shell::HeadlessProgram& run)
{
    return qobject_cast<fourier::frmFour1*>(run.program.showSubMenu());
}

void clickRun(shell::HeadlessProgram& run, QWidget* window)
{
    window->findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
    run.settle();
}

void moveOver(shell::Surface& s, QPointF logical, bool held)
{
    const QPoint at = s.toDevice(logical);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), s.mapToGlobal(QPointF(at)), Qt::NoButton,
                     held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &move);
}

long framesOf(fourier::FourierWindow* w) { return w->framesDrawn(); }

// 5b: 101 points of the string wiped and drawn, each the sum of ten modes.
void chosenHarmonicsVibrationFrame(benchmark::State& state)
{
    bench::measureWholeFrames<fourier::FourierWindow>(
        state, fourier::programSetup,
        {[](shell::HeadlessProgram& run) -> fourier::FourierWindow* {
             fourier::frmFour4* window = subMenu(run)->openChosenHarmonics();
             run.settle();
             for (int n = 1; n <= 10; ++n)
                 moveOver(window->surface(),
                          {std::clamp(fourier::frmFour4::stripeX(n), 477.0, 608.0), fourier::frmFour4::heightFor(0.2 / n)},
                          true);
             for (int click = 0; click < 34; ++click)   // to the running vibration
                 clickRun(run, window);
             return window;
         },
         framesOf});
}
BENCHMARK(chosenHarmonicsVibrationFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 5c with Z = 40 and the full band: 51 points, each the sum of 40 modes.
void stringVibrationFrame(benchmark::State& state)
{
    bench::measureWholeFrames<fourier::FourierWindow>(
        state, fourier::programSetup,
        {[](shell::HeadlessProgram& run) -> fourier::FourierWindow* {
             fourier::frmFour2* window = subMenu(run)->openString();
             run.settle();
             for (const char* answer : {"g", "10", "40", "1", "40", "z"}) {
                 shell::InputBox::current()->answer(QString::fromLatin1(answer));
                 run.settle();
             }
             clickRun(run, window);   // the string at rest
             clickRun(run, window);   // the vibration runs
             return window;
         },
         framesOf});
}
BENCHMARK(stringVibrationFrame)->Arg(100)->Arg(200)->ArgName("zoom")->Unit(benchmark::kMicrosecond);

// 5d: the second click of "Analyse" on a curve drawn across the field: 60 + 60 sums over
// 116 columns, 113 syntheses of 121 terms, the bars, circles and texts, and the paint.
void handCurveAnalysisClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        shell::HeadlessProgram run(fourier::programSetup());
        fourier::frmFour3* window = subMenu(run)->openByHand();
        run.settle();
        for (double x = 41; x <= 606; x += 5)
            moveOver(window->surface(), {x, 170 + 60 * std::sin(x / 40)}, true);
        clickRun(run, window);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        clickRun(run, window);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(handCurveAnalysisClick)->Unit(benchmark::kMicrosecond);

// 5d: one pointer movement while drawing, which writes the three lines of instructions and
// the dotted field of 113 lines anew before it marks the column.
void handCurvePointerMove(benchmark::State& state)
{
    shell::HeadlessProgram run(fourier::programSetup());
    fourier::frmFour3* window = subMenu(run)->openByHand();
    run.settle();
    double x = 41;
    for (auto _ : state) {
        moveOver(window->surface(), {x, 150}, true);
        QCoreApplication::processEvents();
        x = x >= 600 ? 41 : x + 5;
    }
    delete window;
}
BENCHMARK(handCurvePointerMove)->Unit(benchmark::kMicrosecond);

// The models alone.
void pluckedStringAnalysis(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fourier::PluckedString(fourier::StringCurve::Plucked, 10, 40).amplitude(40));
}
BENCHMARK(pluckedStringAnalysis)->Unit(benchmark::kMicrosecond);

void handCurveAnalysis(benchmark::State& state)
{
    fourier::HandCurve curve;
    for (int i = fourier::HandCurve::firstDrawable; i <= fourier::HandCurve::lastColumn; ++i)
        curve.draw(i, 40 * std::sin(i / 8.0));
    for (auto _ : state) {
        curve.analyse();
        benchmark::DoNotOptimize(curve.synthesis(60));
    }
}
BENCHMARK(handCurveAnalysis)->Unit(benchmark::kMicrosecond);

void startToVisibleSubMenu(benchmark::State& state)
{
    measureStartToVisibleSubMenu(state, fourier::programSetup);
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace
