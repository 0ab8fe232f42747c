// Cost of one frame of demonstration 1a (compute and drawing, no delay), of the calibration,
// and of a program start up to the visible sub-menu.
#include <benchmark/benchmark.h>

#include "app.h"
#include "frmSinus.h"
#include "frmZeiger1.h"
#include "headless.h"

#include <QApplication>

namespace {

void sinusFrame(benchmark::State& state)
{
    shell::HeadlessProgram run(zeiger::programSetup());
    run.program.showSubMenu();
    QPointer<zeiger::frmSinus> window;
    const auto open = [&] {
        delete window.data();
        window = new zeiger::frmSinus(run.program);
        window->pressRun();
        window->pressRun();   // the user's first click starts the animation
    };
    open();
    for (auto _ : state) {
        const int before = window->framesDrawn();
        while (window->framesDrawn() == before && run.scheduler.runNext()) {
        }
        if (window->framesDrawn() == before || window->framesDrawn() >= 412) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    delete window.data();
}
BENCHMARK(sinusFrame)->Unit(benchmark::kMicrosecond);

void calibration(benchmark::State& state)
{
    shell::SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::measureCalibration(clock, 0));
}
BENCHMARK(calibration)->Unit(benchmark::kMillisecond);

// From the program object's creation to its sub-menu shown over the cover, calibration
// included, as a user waits for it after the launcher's click (process start not counted).
void startToVisibleSubMenu(benchmark::State& state)
{
    shell::SystemClock clock;
    shell::ManualScheduler scheduler;
    for (auto _ : state) {
        shell::Program program(zeiger::programSetup(), shell::Services{clock, scheduler, 1, {}});
        QWidget* menu = program.showSubMenu();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(menu->isVisible());
    }
}
BENCHMARK(startToVisibleSubMenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::initApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
