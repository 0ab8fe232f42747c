/*
 * Registers named snapshot scenes of the single-slit, double-slit and phasor windows and of their
 * explanation texts. Each scene builds a fresh Run, opens a window from the menu and feeds its
 * input boxes the given answers. It then settles or steps the event flow and returns the window's
 * image. The helpers differ only in the answers, presses and clicks they script.
 */
#include "scene.h"

#include "frmGitter0.h"
#include "frmHuygens.h"
#include "frmPhot7.h"
#include "frmSpalt.h"
#include "tests/gitter_run.h"

namespace {

using gitter_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    // Closed once grabbed, so no explanation window stays open after its scene.
    text->close();
    return image;
}

QImage singleSlit(const QString& type, const QString& lambda, const QString& width, bool chains)
{
    Run run;
    gitter::frmSpalt* w = run.menu()->openSingleSlit();
    run.settle();
    // An empty type skips the questions, so the scene shows the window as it was opened.
    if (!type.isEmpty()) {
        w->pressRun();
        run.settle();
        run.answer(type);
        run.answer(lambda);
        run.answer(width);
    }
    if (chains)
        for (double row : {240.0, 200.0, 175.0}) {
            w->pressSurface({500, row});
            run.settle();
        }
    return grab(w);
}

QImage doubleSlit(const QString& mode, int presses, bool click)
{
    Run run;
    gitter::frmPhot7* w = run.menu()->openDoubleSlit();
    run.settle();
    // A negative press count leaves the questions unanswered, which gives the asking picture;
    // otherwise the questions get 633 nm and the mode before any press.
    if (presses >= 0) {
        run.answer("633");
        run.answer(mode);
    }
    for (int i = 0; i < presses; ++i) {
        w->button("cmdStart")->click();
        run.settle();
    }
    if (click)
        w->pressSurface({400, 180});
    return grab(w);
}

QImage doubleSlitMidScan()
{
    Run run;
    gitter::frmPhot7* w = run.menu()->openDoubleSlit();
    run.settle();
    run.answer("633");
    run.answer("z");
    w->button("cmdStart")->click();
    // Steps until 200 points are drawn, or until run.step() returns false, so the image catches
    // the scan midway.
    while (w->pointsDrawn() < 200 && run.step()) {
    }
    return grab(w);
}

QImage phasors(const QString& lambda, int presses, bool explained)
{
    Run run;
    gitter::frmHuygens* w = run.menu()->openPhasors();
    run.settle();
    // An empty wavelength returns the window before any answer, which is the introduction scene.
    if (lambda.isEmpty())
        return grab(w);
    run.answer(lambda);
    if (presses >= 1) {
        w->pressRun();   // one frame and the notes
        run.settle();
    }
    if (presses >= 2) {
        w->pressRun();   // the animation, for a few frames
        // Stops after six drawn frames, or earlier if run.step() returns false.
        while (w->framesDrawn() < 6 && run.step()) {
        }
    }
    if (explained)
        w->showExplanationText();
    return grab(w);
}

// Each registration pairs a scene name with a lambda that builds its image on demand.
snapshot::Register menu("Gitter-frmGitter0", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened11b("Gitter-frmSpalt-opened", [] { return singleSlit({}, {}, {}, false); });
snapshot::Register light11b("Gitter-frmSpalt-light", [] { return singleSlit("l", "633", ".2", false); });
snapshot::Register cm11b("Gitter-frmSpalt-cm-chains", [] { return singleSlit("c", "3.2", "10", true); });
// With -1 presses the window is grabbed while it asks for the wavelength.
snapshot::Register asking11a("Gitter-frmPhot7-asking", [] { return doubleSlit({}, -1, false); });
snapshot::Register mid11a("Gitter-frmPhot7-z-scanning", [] { return doubleSlitMidScan(); });
// In mode z the first press runs the whole scan and the second moves to Done; the click at (400,
// 180) then computes one point.
snapshot::Register z11a("Gitter-frmPhot7-z-done-clicked", [] { return doubleSlit("z", 2, true); });
// In mode n each press runs one pass, so two presses give both slits.
snapshot::Register n11a("Gitter-frmPhot7-n-done", [] { return doubleSlit("n", 2, false); });
snapshot::Register text11a("Gitter-frmtxt", [] { return explanation<gitter::frmPhot7>(); });
snapshot::Register intro11c("Gitter-frmHuygens-introduction", [] { return phasors({}, 0, false); });
snapshot::Register scene11c("Gitter-frmHuygens-scene", [] { return phasors("12", 0, false); });
snapshot::Register frame11c("Gitter-frmHuygens-first-frame", [] { return phasors("12", 1, false); });
snapshot::Register closed11c("Gitter-frmHuygens-10-running", [] { return phasors("10", 2, true); });
snapshot::Register open11c("Gitter-frmHuygens-20-running", [] { return phasors("20", 2, false); });
snapshot::Register text11c("Gitter-frmtxtH", [] { return explanation<gitter::frmHuygens>(); });
snapshot::Register text11b("Gitter-frmtxtB", [] { return explanation<gitter::frmSpalt>(); });

}  // namespace
