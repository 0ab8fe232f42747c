#pragma once

#include "../frmGitter0.h"
#include "headless_run.h"

// The program as a user meets it, for window tests, snapshots and benchmarks.
namespace gitter_test {

struct Run : shell::HeadlessRun<gitter::frmGitter0> {
    Run() : HeadlessRun(gitter::programSetup()) {}
};

}  // namespace gitter_test
