/*
 * Registers named snapshot scenes of the coherence program's windows. Each scene builds a fresh
 * test Run, opens the menu and a demonstration, and clicks and answers its way to one stage before
 * grabbing the window as an image. The helpers take the press counts, typed answers, marked slits
 * and frame counts as parameters, so the scenes differ only in those values.
 */
#include "scene.h"

#include "frmHuygens.h"
#include "frmSpalt.h"
#include "frmSpalt2.h"
#include "frmWeg2.h"
#include "tests/koh_run.h"

#include <QCheckBox>

namespace {

using koh_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    // The window lives on the stack and is destroyed when the function returns, after its
    // explanation has been grabbed and closed.
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// 15a after `presses` clicks of the run button with l typed in.
QImage twoPoints(int presses, const QString& l)
{
    Run run;
    koh::frmSpalt* w = run.menu()->openTwoPoints();
    run.settle();
    for (int i = 0; i < presses; ++i) {
        w->button("cmdStart")->click();
        run.settle();
        // The prompts come only after the first press: 800 is typed for the wavelength, then l for
        // the source size.
        if (i == 0) {
            run.answer("800");
            run.answer(l);
        }
    }
    return grab(w);
}

QImage wideSource(int presses, const QString& l)
{
    Run run;
    koh::frmSpalt2* w = run.menu()->openWideSource();
    run.settle();
    for (int i = 0; i < presses; ++i) {
        w->button("cmdStart")->click();
        run.settle();
        if (i == 0) {
            run.answer("800");
            run.answer(l);
        }
    }
    return grab(w);
}

// 15c running for a number of frames, with a jump after `jumpAfter` frames (none when < 0).
QImage jumpFront(int frames, int jumpAfter)
{
    Run run;
    koh::frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    run.answer("10");
    run.answer("1");
    // With frames = 0 the scene stops right after the set-up answers. Otherwise the second press
    // starts the animation and the third stops it.
    if (frames > 0) {
        w->button("cmdStart")->click();
        while (w->frames() < frames) {
            // The jump is clicked once, when the frame count equals jumpAfter; a negative value
            // never matches.
            if (w->frames() == jumpAfter)
                w->button("cmdSprung")->click();
            run.step();
        }
        w->button("cmdStart")->click();
        run.settle();
    }
    return grab(w);
}

// 15d at its pages; with the pattern for the marked slits, and a clicked row.
QImage whichWay(int pages, std::initializer_list<int> marks, bool clickRow)
{
    Run run;
    koh::frmWeg2* w = run.menu()->openWhichWay();
    run.settle();
    for (int page = 0; page < pages; ++page) {
        // The third press runs the computation, so the slits are marked just before it and the
        // wavelength 633 is answered just after it.
        if (page == 2)
            for (int slit : marks)
                w->checkBox(slit)->click();
        w->button("cmdStart")->click();
        run.settle();
        if (page == 2)
            run.answer("633");
    }
    if (clickRow) {
        // x = 600 lies on the red pattern. By y = 175 - z/1000, the value y = 84 picks the row at
        // z = 91000.
        w->pressSurface({600, 175 - 91});
        run.settle();
    }
    return grab(w);
}

snapshot::Register menu("koh-frmkoh0", [] {
    Run run;
    return grab(run.menu());
});
// Press counts 0, 1, 3 and 4 reach the opened window, the red curve, the sum and the result.
snapshot::Register opened15a("koh-frmSpalt-opened", [] { return twoPoints(0, "0.2"); });
snapshot::Register red15a("koh-frmSpalt-red", [] { return twoPoints(1, "0.2"); });
snapshot::Register sum15a("koh-frmSpalt-sum", [] { return twoPoints(3, "0.2"); });
snapshot::Register sumSmall15a("koh-frmSpalt-sum-0.05", [] { return twoPoints(3, "0.05"); });
snapshot::Register result15a("koh-frmSpalt-result", [] { return twoPoints(4, "0.2"); });
snapshot::Register text15a("koh-frmtxt", [] { return explanation<koh::frmSpalt>(); });
snapshot::Register opened15b("koh-frmSpalt2-opened", [] { return wideSource(0, ".19"); });
snapshot::Register first15b("koh-frmSpalt2-first", [] { return wideSource(1, ".19"); });
snapshot::Register sum15b("koh-frmSpalt2-sum", [] { return wideSource(2, ".19"); });
snapshot::Register text15b("koh-frmtxtB", [] { return explanation<koh::frmSpalt2>(); });
snapshot::Register opened15c("koh-frmHuygens-opened", [] {
    Run run;
    koh::frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    return grab(w);
});
snapshot::Register setUp15c("koh-frmHuygens-set-up", [] { return jumpFront(0, -1); });
snapshot::Register running15c("koh-frmHuygens-running", [] { return jumpFront(120, -1); });
snapshot::Register jump15c("koh-frmHuygens-jump", [] { return jumpFront(100, 70); });
snapshot::Register text15c("koh-frmtxtF", [] { return explanation<koh::frmHuygens>(); });
// Pages 0 to 3 reach the opened window, the introduction, the slit selection and the computed
// pattern.
snapshot::Register opened15d("koh-frmWeg2-opened", [] { return whichWay(0, {}, false); });
snapshot::Register intro15d("koh-frmWeg2-introduction", [] { return whichWay(1, {}, false); });
snapshot::Register select15d("koh-frmWeg2-selection", [] { return whichWay(2, {}, false); });
snapshot::Register none15d("koh-frmWeg2-none-marked", [] { return whichWay(3, {}, false); });
snapshot::Register two15d("koh-frmWeg2-two-marked", [] { return whichWay(3, {2, 5}, false); });
snapshot::Register chain15d("koh-frmWeg2-chain", [] { return whichWay(3, {2}, true); });
snapshot::Register text15d("koh-frmtxtH", [] { return explanation<koh::frmWeg2>(); });

}  // namespace
