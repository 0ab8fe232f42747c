#pragma once

#include "program.h"

#include <QString>

#include <functional>
#include <vector>

// Every topic program, as its main starts it. A program joins with one line in its
// CMakeLists (suite_program_entry) and a static registration in its folder, so the tests that
// run every program meet each new one from the day it lands.
namespace sessions {

struct ProgramEntry {
    QString name;                                   // the deliverable
    std::function<shell::ProgramSetup()> setup;     // what its main hands to runTopicProgram
};

std::vector<ProgramEntry>& programEntries();

struct RegisterProgram {
    RegisterProgram(const QString& name, std::function<shell::ProgramSetup()> setup)
    {
        programEntries().push_back({name, std::move(setup)});
    }
};

}  // namespace sessions
