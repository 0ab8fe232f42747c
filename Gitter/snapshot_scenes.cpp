#include "scene.h"

#include "frmGitter0.h"
#include "tests/gitter_run.h"

namespace {

using gitter_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

snapshot::Register menu("Gitter-frmGitter0", [] {
    Run run;
    return grab(run.menu());
});

}  // namespace
