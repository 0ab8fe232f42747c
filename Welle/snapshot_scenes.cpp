/*
 * Registers snapshot scenes, each of which builds the program headless and opens a demonstration
 * from the submenu. A scene drives the controls and the scheduler, then returns the window's
 * picture. Every scene creates its own HeadlessProgram, so no scene shares state with another, and
 * each window is deleted once grabbed. runFrames advances by the frames the window itself counts,
 * not by scheduler events. withBox paints any open input box over the window and cancels it.
 */
#include "scene.h"

#include "frmDauer.h"
#include "frmWelle1.h"
#include "frmWelle3.h"
#include "frmWelle4.h"
#include "frmWelle9.h"
#include "headless.h"
#include "input_box.h"

#include <QPainter>
#include <QScrollBar>

namespace {

using shell::HeadlessProgram;

welle::frmWelle1* subMenu(HeadlessProgram& run)
{
    // qobject_cast yields null for a submenu of another type, and the scenes call through the
    // result directly.
    return qobject_cast<welle::frmWelle1*>(run.program.showSubMenu());
}

QImage grabAndClose(QWidget* window)
{
    // The picture is taken before the window is deleted, so the image no longer depends on the
    // widget.
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

// The window with the open input box drawn into its top left corner.
QImage withBox(QWidget* window)
{
    QImage image = window->grab().toImage();
    // With no input box open, the plain window picture is returned.
    if (shell::InputBox* box = shell::InputBox::current()) {
        QPainter p(&image);
        p.drawImage(QPoint(0, 0), box->grab().toImage());
        // The box is cancelled once drawn, before its window is deleted.
        box->cancel();
    }
    delete window;
    return image;
}

template <class Window>
void runFrames(HeadlessProgram& run, Window* window, int n)
{
    // The target counts from the frames already computed, so n means n more frames. The loop also
    // stops once the scheduler has nothing left to run.
    const int until = window->framesComputed() + n;
    while (window->framesComputed() < until && run.scheduler.runNext()) {
    }
}

const snapshot::Register subMenuScene("Welle_frmWelle1", [] {
    HeadlessProgram run(welle::programSetup());
    return subMenu(run)->grab().toImage();
});

// 4a: a crest on its way with the fixed end chosen; then single steps with velocity bars.
const snapshot::Register crestScene("Welle_4a_crest_fixed_end", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle3* w = subMenu(run)->openPulses();
    w->controls().option("optrf")->click();
    w->controls().button("cmdImpuls")->click();
    // This runs 110 frames from the click, compared with 250 in the next scene.
    runFrames(run, w, 110);
    return grabAndClose(w);
});

const snapshot::Register crestBackScene("Welle_4a_trough_back_from_fixed_end", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle3* w = subMenu(run)->openPulses();
    w->controls().option("optrf")->click();
    w->controls().button("cmdImpuls")->click();
    runFrames(run, w, 250);
    return grabAndClose(w);
});

const snapshot::Register singleStepScene("Welle_4a_single_steps", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle3* w = subMenu(run)->openPulses();
    w->controls().button("cmdTal")->click();
    runFrames(run, w, 45);
    // After 45 running frames the mode switches to single steps. Each of the three run clicks then
    // computes one frame and is settled before the next.
    w->controls().option("Option1")->click();
    run.settle(100);
    for (int k = 0; k < 3; ++k) {
        w->controls().button("cmdStart")->click();
        run.settle(100);
    }
    return grabAndClose(w);
});

// 4b: the rope-force question, then the standing wave of 20 Hz at the fixed end.
const snapshot::Register ropeForceScene("Welle_4b_rope_force_question", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmDauer* w = subMenu(run)->openContinuous();
    // The rope-force question is open as soon as the window appears, so withBox catches it in the
    // picture.
    return withBox(w);
});

const snapshot::Register missingEndScene("Welle_4b_missing_end", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmDauer* w = subMenu(run)->openContinuous();
    // The question is answered with 100 before frames are counted.
    shell::InputBox::current()->answer(QStringLiteral("100"));
    runFrames(run, w, 415);
    return grabAndClose(w);
});

const snapshot::Register standingScene("Welle_4b_standing_wave_fixed_end", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmDauer* w = subMenu(run)->openContinuous();
    shell::InputBox::current()->answer(QStringLiteral("100"));
    w->controls().option("optrf")->click();
    // The scroll bar is set to 10 before the run.
    w->controls().scrollBar("hsbAmp")->setValue(10);
    // 1610 frames give the wave time to be reflected and build a standing pattern.
    runFrames(run, w, 1610);
    return grabAndClose(w);
});

// 4c: a crest split at the jump, right half heavy (start-up) and left half heavy (4:1).
const snapshot::Register jumpHeavyRight("Welle_4c_crest_split_right_heavy", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle9* w = subMenu(run)->openDensityJump();
    w->controls().button("cmdImpuls")->click();
    runFrames(run, w, 200);
    return grabAndClose(w);
});

const snapshot::Register jumpHeavyLeft("Welle_4c_crest_split_left_heavy", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle9* w = subMenu(run)->openDensityJump();
    // Slider 0 gives R = 1/4, shown as "4:1", so the left half is the heavy one.
    w->controls().scrollBar("hsbMa")->setValue(0);
    w->controls().button("cmdImpuls")->click();
    runFrames(run, w, 240);
    return grabAndClose(w);
});

// 4d: the choice of shapes, the start picture of shape 4 and the string under way; the
// hammer's velocities.
QImage plucked(const char* shape, int frames)
{
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle4* w = subMenu(run)->openString();
    // The settles let the window's first input box appear before it is answered; the "g" answer
    // leads to the shape question.
    run.settle(1000);
    shell::InputBox::current()->answer(QStringLiteral("g"));
    run.settle(1000);
    // Without a shape, the picture is taken with the shape question still open.
    if (!shape)
        return withBox(w);
    shell::InputBox::current()->answer(QString::fromLatin1(shape));
    run.settle(1000);
    // With no frames asked for, the start picture is grabbed without a run click.
    if (frames > 0) {
        w->controls().button("cmdStart")->click();
        runFrames(run, w, frames);
    }
    return grabAndClose(w);
}

const snapshot::Register shapesScene("Welle_4d_shape_choice", [] { return plucked(nullptr, 0); });
// The answers "4" and "1" match the numbers of Shape::RaisedEnd and Shape::Middle.
const snapshot::Register raisedStartScene("Welle_4d_raised_end_start", [] { return plucked("4", 0); });
const snapshot::Register middleRunScene("Welle_4d_middle_after_60_frames", [] { return plucked("1", 60); });

const snapshot::Register struckScene("Welle_4d_struck_after_30_frames", [] {
    HeadlessProgram run(welle::programSetup());
    welle::frmWelle4* w = subMenu(run)->openString();
    run.settle(1000);
    // Both numbers lie inside the hammer bounds of string_start, points 5 to 72 and widths 4 to
    // 30.
    for (const char* answer : {"a", "18", "10"}) {
        shell::InputBox::current()->answer(QString::fromLatin1(answer));
        run.settle(1000);
    }
    w->controls().button("cmdStart")->click();
    // The string is grabbed after 30 frames of the struck run.
    runFrames(run, w, 30);
    return grabAndClose(w);
});

}  // namespace
