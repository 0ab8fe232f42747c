/*
 * Builds one snapshot image of each frequ window in a headless run. Each scene opens a window from
 * the sub-menu and settles the scheduler after every input. It then runs a given number of frames,
 * grabs the window and deletes it. The three helpers drive the three windows, and the
 * registrations at the end name the scenes.
 */
#include "scene.h"

#include "frmFrequ.h"
#include "frmFrequ0.h"
#include "frmFrequ2.h"
#include "frmSchwebung.h"
#include "headless.h"
#include "input_box.h"

#include <QPainter>
#include <QScrollBar>

namespace {

using shell::HeadlessProgram;

// The sub-menu's widget is cast to frmFrequ0; the open calls below depend on this cast returning a
// non-null window.
frequ::frmFrequ0* subMenu(HeadlessProgram& run)
{
    return qobject_cast<frequ::frmFrequ0*>(run.program.showSubMenu());
}

// The image is taken before the window is deleted, because it cannot be grabbed afterwards.
QImage grabAndClose(QWidget* window)
{
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

// 3a as the user meets it: damping moved twice (both instructions), frequency set, phase on,
// and `frames` frames of the time plot.
QImage resonance(int dampingMoves, int frequency, bool phase, int frames)
{
    HeadlessProgram run(frequ::programSetup());
    frequ::frmSchwebung* window = subMenu(run)->openResonance();
    run.settle();
    QScrollBar* damping = window->controls().scrollBar("vsbD");
    for (int i = 0; i < dampingMoves; ++i) {
        // Moves alternate between 21 and 20, so two moves leave the slider at 20 after passing
        // through 21.
        damping->setValue(i % 2 == 0 ? 21 : 20);
        run.settle();
    }
    // A negative frequency leaves the slider where the window opened it.
    if (frequency >= 0) {
        window->controls().scrollBar("HScroll2")->setValue(frequency);
        run.settle();
    }
    if (phase) {
        window->controls().option("optPh")->setChecked(true);
        run.settle();
    }
    if (frames > 0) {
        window->pressRunButton();
        // Stops at the frame count, or earlier if the scheduler has nothing left to run.
        while (window->framesDrawn() < frames && run.scheduler.runNext()) {
        }
    }
    return grabAndClose(window);
}

// 3b after the three answers, run for `frames` frames; frames < 0 stops at the first dialog.
QImage reeds(const QString& envelope, const QString& fo, const QString& ts, int frames)
{
    HeadlessProgram run(frequ::programSetup());
    frequ::frmFrequ* window = subMenu(run)->openReeds();
    run.settle();
    // Zero frames shows the window as opened, before the run button is pressed.
    if (frames == 0)
        return grabAndClose(window);
    window->pressRun();
    run.settle();
    // A negative count skips this block, so the image shows the first dialog still open.
    if (frames > 0) {
        for (const QString& answer : {envelope, fo}) {
            shell::InputBox::current()->answer(answer);
            run.settle();
        }
        // The last answer starts the row, which runs until it is stopped.
        shell::InputBox::current()->answer(ts);
        while (window->framesDrawn() < frames && run.scheduler.runNext()) {
        }
    }
    QImage image = window->grab().toImage();
    // Any dialog still open is painted into the lower right corner, 10 units from the edges, and
    // then cancelled before the window is deleted.
    if (shell::InputBox* box = shell::InputBox::current()) {
        // The dialog stands at its own place on the screen; show it in the corner of the picture.
        QPainter p(&image);
        p.drawImage(QPoint(image.width() - box->width() - 10, image.height() - box->height() - 10),
                    box->grab().toImage());
        box->cancel();
    }
    delete window;
    return image;
}

QImage resonators(int frames, int f2)
{
    HeadlessProgram run(frequ::programSetup());
    frequ::frmFrequ2* window = subMenu(run)->openThreeFrequencies();
    run.settle();
    if (frames > 0) {
        window->pressRun();
        while (window->framesDrawn() < frames && run.scheduler.runNext()) {
        }
        if (f2 > 0) {
            window->controls().scrollBar("hspF2")->setValue(f2);
            // After f2 moves, the run goes on for a quarter of the frames already asked for, e.g.
            // 2000 more for 8000.
            const long more = window->framesDrawn() + frames / 4;
            while (window->framesDrawn() < more && run.scheduler.runNext()) {
            }
        }
    }
    return grabAndClose(window);
}

template <class Window>
QImage explanation()
{
    HeadlessProgram run(frequ::programSetup());
    Window window(run.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

snapshot::Register menu("frequ-frmFrequ0", [] {
    HeadlessProgram run(frequ::programSetup());
    return run.program.showSubMenu()->grab().toImage();
});
snapshot::Register opened3a("frequ-frmSchwebung-opened", [] { return resonance(0, -1, false, 0); });
snapshot::Register first3a("frequ-frmSchwebung-damping-once", [] { return resonance(1, -1, false, 0); });
snapshot::Register second3a("frequ-frmSchwebung-damping-twice", [] { return resonance(2, -1, false, 0); });
// Slider value 200 is 20 Hz, using the value / 10 rule of the operating point.
snapshot::Register point3a("frequ-frmSchwebung-20Hz-phase", [] { return resonance(2, 200, true, 0); });
snapshot::Register plot3a("frequ-frmSchwebung-plot-600", [] { return resonance(2, 200, true, 600); });
snapshot::Register low3a("frequ-frmSchwebung-plot-12Hz", [] { return resonance(2, 120, false, 500); });
snapshot::Register text3a("frequ-frmtxtB", [] { return explanation<frequ::frmSchwebung>(); });

snapshot::Register opened3b("frequ-frmFrequ-opened", [] { return reeds({}, {}, {}, 0); });
snapshot::Register dialog3b("frequ-frmFrequ-dialog", [] { return reeds({}, {}, {}, -1); });
snapshot::Register hard3b("frequ-frmFrequ-hard-0.5s", [] { return reeds("h", "20", ".5", 900); });
snapshot::Register soft3b("frequ-frmFrequ-soft-3s", [] { return reeds("w", "20.5", "3", 2600); });
snapshot::Register text3b("frequ-frmtxt", [] { return explanation<frequ::frmFrequ>(); });

snapshot::Register opened3c("frequ-frmFrequ2-opened", [] { return resonators(0, 0); });
snapshot::Register run3c("frequ-frmFrequ2-run", [] { return resonators(8000, 0); });
snapshot::Register moved3c("frequ-frmFrequ2-f2-moved", [] { return resonators(8000, 240); });
snapshot::Register text3c("frequ-frmtxtF", [] { return explanation<frequ::frmFrequ2>(); });

}  // namespace
