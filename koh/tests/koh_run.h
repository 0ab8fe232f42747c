#pragma once

#include "../frmkoh0.h"
#include "headless_run.h"

// The program as a user meets it, for window tests, snapshots and benchmarks.
namespace koh_test {

struct Run : shell::HeadlessRun<koh::frmkoh0> {
    Run() : HeadlessRun(koh::programSetup()) {}
};

}  // namespace koh_test
