#include "scene.h"

#include "tests/fermat_run.h"

#include <cmath>

namespace {

using fermat::frmFour3;
using fermat_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

// A concave mirror of radius 220 with its vertex at (320, 10), as far as it lies in the blue
// field; the rest of the columns are closed by the first click.
double concave(double x)
{
    const double d = x - 320;
    return std::fabs(d) < 218 ? 230 - std::sqrt(220 * 220 - d * d) : 205;
}

// The experiment up to the given stage, with the mirror drawn and Q and Z placed.
QImage experiment(double (*mirror)(double), QPointF q, QPointF z, int clicks, bool spiralShown = true)
{
    Run run;
    frmFour3* w = run.open();
    fermat_test::drawMirror(w, mirror);
    // Beyond the drawn arc the pointer comes back into the field at the right end.
    fermat_test::moveTo(w, {600, 190});
    for (int k = 0; k < std::min(clicks, 2); ++k) {
        w->button("cmdStart")->click();
        run.settle();
    }
    if (clicks > 2) {
        fermat_test::press(w, q);
        fermat_test::press(w, z);
    }
    for (int k = 2; k < clicks; ++k) {
        w->button("cmdStart")->click();
        run.settle();
    }
    if (!spiralShown)
        w->controls().option(QStringLiteral("OptA"))->click();
    return grab(w);
}

snapshot::Register menu("Fermat-frmFour1", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened("Fermat-frmFour3-opened", [] {
    Run run;
    frmFour3* w = run.open();
    fermat_test::moveTo(w, {300, 300});
    return grab(w);
});
snapshot::Register drawn("Fermat-frmFour3-drawn", [] {
    return experiment(concave, {}, {}, 0);
});
snapshot::Register field("Fermat-frmFour3-green-field", [] {
    return experiment(concave, {}, {}, 2);
});
snapshot::Register paths("Fermat-frmFour3-paths", [] {
    return experiment([](double) { return 70.0; }, {190, 410}, {450, 380}, 3);
});
snapshot::Register concavePaths("Fermat-frmFour3-concave-paths", [] {
    return experiment(concave, {270, 260}, {370, 260}, 4, false);
});
snapshot::Register spiral("Fermat-frmFour3-spiral", [] {
    return experiment(concave, {270, 260}, {370, 260}, 4);
});
snapshot::Register planeSpiral("Fermat-frmFour3-plane-spiral", [] {
    return experiment([](double) { return 70.0; }, {190, 410}, {450, 380}, 4);
});
snapshot::Register text("Fermat-frmtxt", [] {
    Run run;
    frmFour3 window(run.headless.program);
    shell::ExplanationWindow* explanation = window.showExplanation();
    const QImage image = explanation->grab().toImage();
    explanation->close();
    return image;
});

}  // namespace
