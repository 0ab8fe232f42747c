#pragma once

#include "program.h"

class QApplication;

namespace shell {

// Once per process: the font stand-ins and the look every program shares.
void initApplication(QApplication& app);

// The whole life of a topic program: real clock and timers, a clock-seeded generator, the
// sub-menu loaded first. Returns the exit code.
int runTopicProgram(int argc, char** argv, ProgramSetup setup);

// The system beep.
void beep();

}  // namespace shell
