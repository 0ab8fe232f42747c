/*
 * Builds reference pictures of the Feld windows without a display. Each registered snapshot starts
 * a fresh headless program and opens a window through the sub-menu. It then runs the scheduler up
 * to a chosen point, grabs the picture and deletes the window. The sound-field scenes answer the
 * input boxes in order: wavelength, spread percent, angle, amplitude. Any box still waiting is
 * painted into the picture's corner.
 */
#include "scene.h"

#include "frmBeben.h"
#include "frmFeld.h"
#include "frmFeld0.h"
#include "frmHertz.h"
#include "headless.h"
#include "input_box.h"

#include <QPainter>

namespace {

using shell::HeadlessProgram;

feld::frmFeld0* subMenu(HeadlessProgram& run)
{
    return qobject_cast<feld::frmFeld0*>(run.program.showSubMenu());
}

QImage grabAndClose(QWidget* window)
{
    // The grab must come before the delete, because the widget is gone afterwards.
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

template <class Window, class Progress>
void stepUntil(HeadlessProgram& run, Window* window, Progress progress, long target)
{
    // Also stops when runNext reports nothing left to run, so a run that ends before the target
    // cannot loop forever.
    while ((window->*progress)() < target && run.scheduler.runNext()) {
    }
}

// 7a with the four answers (fewer: the next box shown in the corner), `frames` frames of the
// phasors, and the field picture when `field` is set.
QImage soundField(const QStringList& answers, int frames, bool field)
{
    HeadlessProgram run(feld::programSetup());
    feld::frmFeld* window = subMenu(run)->openSoundField();
    run.settle();
    // With no answers and no frames, the picture is the window as it opens, before any run.
    if (answers.isEmpty() && frames == 0)
        return grabAndClose(window);
    window->pressRun();
    run.settle(50);
    for (const QString& a : answers) {
        shell::InputBox::current()->answer(a);
        run.settle(50);
    }
    // Runs scheduled work until enough phasor frames are drawn or nothing is left to run.
    while (window->phasorFrames() < frames && run.scheduler.runNext()) {
    }
    if (field) {
        run.settle();
        // A second run press is what brings up the field picture here.
        window->pressRun();
        run.settle();
    }
    QImage image = window->grab().toImage();
    // With fewer than four answers, a box is still open: it is copied 10 pixels in from the
    // lower-right corner and cancelled before the window is deleted.
    if (shell::InputBox* box = shell::InputBox::current()) {
        QPainter p(&image);
        p.drawImage(QPoint(image.width() - box->width() - 10, image.height() - box->height() - 10),
                    box->grab().toImage());
        box->cancel();
    }
    delete window;
    return image;
}

// 7b after `steps` steps of the lattice (0: as it opens).
QImage quake(long steps)
{
    HeadlessProgram run(feld::programSetup());
    feld::frmBeben* window = subMenu(run)->openEarthquake();
    run.settle();
    if (steps > 0) {
        window->pressRun();
        while (window->lattice().steps() < steps && run.scheduler.runNext()) {
        }
    }
    return grabAndClose(window);
}

// 7c after `frames` frames of its run (0: as it opens).
QImage dipole(int frames)
{
    HeadlessProgram run(feld::programSetup());
    feld::frmHertz* window = subMenu(run)->openDipole();
    run.settle();
    if (frames > 0) {
        window->pressRun();
        stepUntil(run, window, &feld::frmHertz::framesDrawn, frames);
    }
    return grabAndClose(window);
}

template <class Window>
QImage explanation()
{
    HeadlessProgram run(feld::programSetup());
    // The window is built directly rather than through the menu; only its explanation text is
    // grabbed, then closed.
    Window window(run.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

snapshot::Register menu("Feld-frmFeld0", [] {
    HeadlessProgram run(feld::programSetup());
    return run.program.showSubMenu()->grab().toImage();
});

snapshot::Register opened7a("Feld-frmFeld-opened", [] { return soundField({}, 0, false); });
snapshot::Register box7a("Feld-frmFeld-second-box", [] { return soundField({"100"}, 0, false); });
// Wavelength 100, 10 % spread, 10° angular spread and amplitude 0.5, with 200 phasor frames.
snapshot::Register phasors7a("Feld-frmFeld-phasors", [] { return soundField({"100", "10", "10", ".5"}, 200, false); });
snapshot::Register incoherent7a("Feld-frmFeld-field-incoherent",
                                [] { return soundField({"100", "10", "10", ".5"}, 200, true); });
snapshot::Register nearly7a("Feld-frmFeld-field-nearly-coherent",
                            [] { return soundField({"100", "2", "2", ".25"}, 200, true); });
// Zero spread in wavelength and angle makes all seven waves identical.
snapshot::Register coherent7a("Feld-frmFeld-field-coherent", [] { return soundField({"100", "0", "0", ".25"}, 200, true); });
snapshot::Register text7a("Feld-frmtxtF", [] { return explanation<feld::frmFeld>(); });

snapshot::Register opened7b("Feld-frmBeben-opened", [] { return quake(0); });
// 40 steps of 0.0025 s make the 0.1 s of the name.
snapshot::Register early7b("Feld-frmBeben-0.1s", [] { return quake(40); });
snapshot::Register arrivals7b("Feld-frmBeben-arrivals", [] { return quake(160); });
snapshot::Register text7b("Feld-frmtxtB", [] { return explanation<feld::frmBeben>(); });

snapshot::Register opened7c("Feld-frmHertz-opened", [] { return dipole(0); });
snapshot::Register first7c("Feld-frmHertz-first-frame", [] { return dipole(1); });
// Frames are counted from 0, so 61 frames end with frame 60.
snapshot::Register on7c("Feld-frmHertz-frame-60", [] { return dipole(61); });
// 100 frames reach beyond the switch-off, which comes at frame 74.
snapshot::Register off7c("Feld-frmHertz-switched-off", [] { return dipole(100); });
// 121 frames are the whole run: lastFrame + 1.
snapshot::Register end7c("Feld-frmHertz-end", [] { return dipole(121); });
snapshot::Register text7c("Feld-frmtxtH", [] { return explanation<feld::frmHertz>(); });

}  // namespace
