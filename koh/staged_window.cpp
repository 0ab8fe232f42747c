/*
 * Turns the run button into a stage stepper: the runner no longer sets its caption, and a press
 * made while a pass is running is dropped.
 */
#include "staged_window.h"

namespace koh {

using namespace shell;

StagedWindow::StagedWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup)
{
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
}

void StagedWindow::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

}  // namespace koh
