#pragma once

#include "../frmHuyg1.h"
#include "headless_run.h"

// The program as a user meets it, for window tests, snapshots and benchmarks.
namespace halb_test {

struct Run : shell::HeadlessRun<halb::frmHuyg1> {
    Run() : HeadlessRun(halb::programSetup()) {}
};

}  // namespace halb_test
