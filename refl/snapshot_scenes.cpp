/*
 * Registers named snapshot images of the menu and the four demonstration windows. Each scene
 * builds a fresh Run, then drives one window by presses, input-box answers and a settle after each
 * step, and grabs the widget as an image. The helpers keep each window's order: open, settle, the
 * option or questions it needs, then the counted presses.
 */
#include "scene.h"

#include "frmReal.h"
#include "frmRefl1.h"
#include "frmRefl2.h"
#include "frmStrahl.h"
#include "tests/refl_run.h"

#include <QAbstractButton>

namespace {

using refl_test::Run;

// Renders the widget as it now stands, without showing it on screen.
QImage grab(QWidget* w) { return w->grab().toImage(); }

// The window is built straight from the headless program rather than from the menu. Its
// explanation text is grabbed and closed before the window goes out of scope.
template <class Window>
QImage explanation()
{
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// 9a after the introduction, one option chosen, the wavelength answered and `clicks` presses
// of the run button after the first run.
QImage mirror(refl::frmRefl1::Mode mode, int clicks)
{
    Run run;
    refl::frmRefl1* w = run.menu()->openMirror();
    run.settle();
    w->chooseMode(mode);
    run.settle();
    run.answer("32");
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        w->pressRun();
        run.settle();
    }
    return grab(w);
}

// A negative `clicks` stops right after the first press, so the image shows the receiver question
// over the introduction. Otherwise the receiver is answered before the wavelength, the order the
// window asks in.
QImage foil(const QString& receiver, int clicks)
{
    Run run;
    refl::frmReal* w = run.menu()->openFoil();
    run.settle();
    w->pressRun();
    run.settle();
    if (clicks < 0)
        return grab(w);
    run.answer(receiver);
    run.settle();
    run.answer("32");
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        w->pressRun();
        run.settle();
    }
    return grab(w);
}

// This window asks for the wavelength as soon as it opens, so no press comes before the answer.
QImage wholeScreen(int clicks)
{
    Run run;
    refl::frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    run.answer("32");
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        w->pressRun();
        run.settle();
    }
    return grab(w);
}

// Each press is followed by a wavelength answer, so one click gives the same state as the beam
// test's scene helper.
QImage beam(const QString& lambda, int clicks)
{
    Run run;
    refl::frmStrahl* w = run.menu()->openBeam();
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        w->pressRun();
        run.settle();
        run.answer(lambda);
        run.settle();
    }
    return grab(w);
}

// Each Register object pairs a scene name with a lambda that builds its image from a fresh Run.
snapshot::Register menu("refl-frmBrechung", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register intro9a("refl-frmRefl1-introduction", [] {
    Run run;
    refl::frmRefl1* w = run.menu()->openMirror();
    run.settle();
    return grab(w);
});
snapshot::Register whole9a("refl-frmRefl1-whole-mirror", [] { return mirror(refl::frmRefl1::WholeMirror, 0); });
snapshot::Register first9a("refl-frmRefl1-first-run", [] { return mirror(refl::frmRefl1::KeepUp, 0); });
snapshot::Register up9a("refl-frmRefl1-kept-up", [] { return mirror(refl::frmRefl1::KeepUp, 1); });
snapshot::Register down9a("refl-frmRefl1-kept-down", [] { return mirror(refl::frmRefl1::KeepDown, 1); });
snapshot::Register text9a("refl-frmtxt", [] { return explanation<refl::frmRefl1>(); });
// -1 stops before the answers, showing the introduction with the receiver question open.
snapshot::Register intro9b("refl-frmReal-introduction", [] { return foil("400", -1); });
// A receiver at -300 makes the first run pause at its minimum (see the foil window test), so this
// image shows that pause.
snapshot::Register minimum9b("refl-frmReal-minimum", [] { return foil("-300", 0); });
snapshot::Register first9b("refl-frmReal-first-run", [] { return foil("400", 0); });
snapshot::Register second9b("refl-frmReal-grating", [] { return foil("400", 1); });
snapshot::Register list9b("refl-frmReal-list", [] { return foil("400", 2); });
snapshot::Register text9b("refl-frmtxtB", [] { return explanation<refl::frmReal>(); });
// Grabbed straight after opening, with the wavelength question still unanswered.
snapshot::Register opened9c("refl-frmRefl2-opened", [] {
    Run run;
    return grab(run.menu()->openWholeScreen());
});
snapshot::Register first9c("refl-frmRefl2-first-run", [] { return wholeScreen(0); });
snapshot::Register second9c("refl-frmRefl2-scratched", [] { return wholeScreen(1); });
snapshot::Register scan9c("refl-frmRefl2-screen", [] { return wholeScreen(2); });
snapshot::Register text9c("refl-frmtxtF", [] { return explanation<refl::frmRefl2>(); });
snapshot::Register intro9d("refl-frmStrahl-introduction", [] { return beam("700", 0); });
snapshot::Register scene9d("refl-frmStrahl-scene", [] { return beam("700", 1); });
snapshot::Register first9d("refl-frmStrahl-20mm", [] { return beam("700", 2); });
snapshot::Register narrow9d("refl-frmStrahl-3mm", [] { return beam("700", 21); });
snapshot::Register result9d("refl-frmStrahl-result", [] { return beam("700", 36); });
snapshot::Register sound9d("refl-frmStrahl-result-5000nm", [] { return beam("5000", 36); });
snapshot::Register text9d("refl-frmtxtH", [] { return explanation<refl::frmStrahl>(); });

}  // namespace
