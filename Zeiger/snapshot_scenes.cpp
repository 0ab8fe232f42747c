/*
 * Registers snapshot images of the oscillation program: the cover, the sub-menu, the sine window
 * before, during and after its animation, and its explanation text. Each scene builds a fresh
 * headless program from programSetup, so no state carries over from one scene to the next.
 */
#include "scene.h"

#include "frmSinus.h"
#include "frmZeiger1.h"
#include "headless.h"

namespace {

using shell::HeadlessProgram;

// 1a opened from the sub-menu; frames > 0 runs the animation that far, frames < 0 to its end.
QImage sinus(int frames)
{
    HeadlessProgram run(zeiger::programSetup());
    auto* menu = qobject_cast<zeiger::frmZeiger1*>(run.program.showSubMenu());
    zeiger::frmSinus* window = menu->openSinus();
    run.settle();
    if (frames != 0) {
        window->pressRun();   // the user's first click starts the animation
        // A negative count keeps running until runNext reports nothing left, which is the
        // animation's end; that report also cuts a positive count short.
        while ((frames < 0 || window->framesDrawn() < frames) && run.scheduler.runNext()) {
        }
    }
    const QImage image = window->grab().toImage();
    // The window is deleted only after its image has been taken.
    delete window;
    return image;
}

snapshot::Register cover("Zeiger-cover", [] {
    HeadlessProgram run(zeiger::programSetup());
    run.program.cover().resize(800, 600);
    return run.program.cover().grab().toImage();
});
snapshot::Register menu("Zeiger-frmZeiger1", [] {
    HeadlessProgram run(zeiger::programSetup());
    return run.program.showSubMenu()->grab().toImage();
});
snapshot::Register intro("Zeiger-frmSinus-intro", [] { return sinus(0); });
snapshot::Register middle("Zeiger-frmSinus-frame200", [] { return sinus(200); });
snapshot::Register end("Zeiger-frmSinus-end", [] { return sinus(-1); });
snapshot::Register explanation("Zeiger-frmtxt", [] {
    HeadlessProgram run(zeiger::programSetup());
    zeiger::frmSinus window(run.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
});

}  // namespace
