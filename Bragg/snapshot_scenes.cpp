/*
 * Registers named snapshot scenes of the Bragg program: the sub-menu, the demonstration window at
 * several stages and the explanation window. Each scene builds its own Run, drives it with answers
 * to the input boxes, run-button clicks and presses on the surface, and grabs the resulting widget
 * as an image.
 */
#include "scene.h"

#include "frmBragg2.h"
#include "tests/bragg_run.h"

namespace {

using bragg_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

// The demonstration after the answers, with `planes` planes run (all when negative).
QImage demonstration(const QStringList& answers, int planes, const std::vector<double>& clickedRows = {})
{
    Run run;
    bragg::frmBragg2* w = run.chosen(answers);
    // Zero planes leaves the scene as the answers set it. The run button is pressed only once the
    // window has reached its Planes stage. A negative count lets every plane run. A positive count
    // presses the button again as soon as that many planes are done, so the run pauses there.
    if (planes != 0 && w->stage() == bragg::frmBragg2::Planes) {
        w->button("cmdStart")->click();
        if (planes > 0) {
            run.stepUntil([&] { return w->planesDone() == planes; });
            w->button("cmdStart")->click();
        }
        run.settle();
    }
    // x = 580 lies on the scale, so each press there shows that row's phasor chain.
    for (double row : clickedRows) {
        w->pressSurface({580, row});
        run.settle();
    }
    return grab(w);
}

const snapshot::Register menu("Bragg-frmBragg", [] {
    Run run;
    return grab(run.menu());
});
const snapshot::Register selection("Bragg-frmBragg2-selection", [] { return demonstration({}, 0); });
const snapshot::Register offAngle("Bragg-frmBragg2-e-asking", [] { return demonstration({"e"}, 0); });
const snapshot::Register sceneA("Bragg-frmBragg2-a-scene", [] { return demonstration({"a"}, 0); });
const snapshot::Register fiveA("Bragg-frmBragg2-a-five-planes", [] { return demonstration({"a"}, 5); });
const snapshot::Register doneA("Bragg-frmBragg2-a-finished", [] { return demonstration({"a"}, -1); });
const snapshot::Register chainA("Bragg-frmBragg2-a-chains", [] { return demonstration({"a"}, -1, {279, 250}); });
const snapshot::Register doneC("Bragg-frmBragg2-c-finished", [] { return demonstration({"c"}, -1); });
const snapshot::Register doneD("Bragg-frmBragg2-d-z3", [] { return demonstration({"d", "3"}, -1); });
const snapshot::Register doneE("Bragg-frmBragg2-e-25", [] { return demonstration({"e", "25"}, -1); });
const snapshot::Register doneF("Bragg-frmBragg2-f-finished", [] { return demonstration({"f"}, -1, {279}); });
// The answers go WL, d, z, k, n, order letter, angle: WL 5, d 10, z = 60 and n = 16, disordered, ß
// = 50°.
const snapshot::Register largestG("Bragg-frmBragg2-g-largest",
                                  [] { return demonstration({"g", "5", "10", "60", "1", "16", "u", "50"}, -1); });
// s = 1·5/(2·2) = 1.25, so no reflection exists. The window stops at its failure note without
// asking an angle, and no planes are run.
const snapshot::Register failedG("Bragg-frmBragg2-g-failed",
                                 [] { return demonstration({"g", "5", "2", "12", "1", "16", "r"}, 0); });
const snapshot::Register text("Bragg-frmtxt", [] {
    Run run;
    // The window is built directly on the headless program, not opened from the menu. Its
    // explanation window is grabbed and then closed.
    bragg::frmBragg2 window(run.headless.program);
    shell::ExplanationWindow* explanation = window.showExplanation();
    const QImage image = grab(explanation);
    explanation->close();
    return image;
});

}  // namespace
