#pragma once

#include "program.h"
#include "zoom_setting.h"

#include <optional>

class QApplication;

namespace shell {

// Once per process: the font stand-ins and the look every program shares.
void initApplication(QApplication& app);

// The size of all windows, for the primary screen (the command line's, `readCommandLine()`).
// Set before a window is built.
void applyZoom(ZoomSetting setting);

// What a topic program's main owns besides the application object: the real clock, precise
// timers, a clock-seeded generator and the program. End-to-end tests build the same.
class TopicProgramRun {
public:
    TopicProgramRun(ProgramSetup setup, std::function<void()> quit);
    Program& program() { return program_; }
    TimerScheduler& scheduler() { return scheduler_; }

private:
    SystemClock clock_;
    TimerScheduler scheduler_;
    Program program_;
};

// The whole life of a topic program: real clock and timers, a clock-seeded generator, the
// sub-menu loaded first. Returns the exit code.
int runTopicProgram(int argc, char** argv, ProgramSetup setup);

// The system beep.
void beep();

}  // namespace shell
