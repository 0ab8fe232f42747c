// Cost of one frame (compute and drawing, no delay) of demonstrations 1b, 1c and 1d, each
// measured in its running animation as the windows draw it.
#include <benchmark/benchmark.h>

#include "app.h"
#include "frmAddition.h"
#include "frmPendel.h"
#include "frmSchwebung.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "input_box.h"

#include <QApplication>
#include <QPointer>

namespace {

// Runs posted steps until the window's frame counter moves; false when nothing is left to run.
template <class Window, class Count>
bool nextFrame(shell::HeadlessProgram& run, Window* window, Count frames)
{
    const int before = frames(window);
    while (frames(window) == before)
        if (!run.scheduler.runNext())
            return false;
    return true;
}

// Keeps a window in its animation: `open` makes a fresh one whenever a run has ended.
template <class Window, class Count>
void measureFrames(benchmark::State& state, std::function<Window*(shell::HeadlessProgram&)> open, Count frames)
{
    shell::HeadlessProgram run(zeiger::programSetup());
    run.program.showSubMenu();
    QPointer<Window> window = open(run);
    for (auto _ : state) {
        if (!nextFrame(run, window.data(), frames)) {
            state.PauseTiming();
            delete window.data();
            window = open(run);
            state.ResumeTiming();
        }
    }
    delete window.data();
}

// 1b in its automatic part: the seven frames built by clicks are done before timing starts.
void additionFrame(benchmark::State& state)
{
    measureFrames<zeiger::frmAddition>(
        state,
        [](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmAddition(run.program);
            window->pressRun();
            while (window->framesComplete() < 6) {
                window->controls().button("cmdStart")->click();
                run.settle();
            }
            window->controls().button("cmdStart")->click();
            return window;
        },
        [](zeiger::frmAddition* w) { return w->framesComplete(); });
}
BENCHMARK(additionFrame)->Unit(benchmark::kMicrosecond);

void beatFrame(benchmark::State& state)
{
    measureFrames<zeiger::frmSchwebung>(
        state,
        [](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmSchwebung(run.program);
            window->pressRun();
            window->controls().button("cmdStart")->click();
            return window;
        },
        [](zeiger::frmSchwebung* w) { return w->framesDrawn(); });
}
BENCHMARK(beatFrame)->Unit(benchmark::kMicrosecond);

// 1d with the recommended values; its animation never ends, the diagram wraps every 1160 frames.
void pendulumFrame(benchmark::State& state)
{
    measureFrames<zeiger::frmPendel>(
        state,
        [](shell::HeadlessProgram& run) {
            auto* window = new zeiger::frmPendel(run.program);
            window->controls().button("cmdStart")->click();
            for (int i = 0; i < 5; ++i) {
                run.settle();
                shell::InputBox* box = shell::InputBox::current();
                box->answer(box->text());
            }
            return window;
        },
        [](zeiger::frmPendel* w) { return w->framesDrawn(); });
}
BENCHMARK(pendulumFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
