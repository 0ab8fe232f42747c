#pragma once

#include "../frmBrechung.h"
#include "headless_run.h"

// The program as a user meets it, for window tests, snapshots and benchmarks.
namespace linse_test {

struct Run : shell::HeadlessRun<linse::frmBrechung> {
    Run() : HeadlessRun(linse::programSetup()) {}
};

}  // namespace linse_test
