#pragma once

#include <benchmark/benchmark.h>

#include "program.h"

#include <QCoreApplication>

// From a topic program's creation to its sub-menu shown over the cover, calibration included,
// as a user waits for it after the launcher's click (the process start is not counted).
inline void measureStartToVisibleSubMenu(benchmark::State& state, shell::ProgramSetup (*programSetup)())
{
    shell::SystemClock clock;
    shell::ManualScheduler scheduler;
    for (auto _ : state) {
        shell::Program program(programSetup(), shell::Services{clock, scheduler, 1, {}});
        QWidget* menu = program.showSubMenu();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(menu->isVisible());
    }
}
