/*
 * Defines named snapshot scenes of the waves program: each builds a headless program, drives a
 * window to a state and grabs it as an image. wellen and topf4 open their windows through the
 * sub-menu, then click the start button and run scheduled tasks until the window's frame count
 * reaches a target. explanation grabs a window's explanation text instead. Each helper deletes the
 * window it grabbed.
 */
#include "scene.h"

#include "frmTopf4.h"
#include "frmWellen.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "number_text.h"

namespace {

using shell::HeadlessProgram;
using wavephasor::frmTopf4;
using wavephasor::frmWellen;
using wavephasor::frmZeiger1;

frmZeiger1* subMenu(HeadlessProgram& run)
{
    // The cast recovers the frmZeiger1 type of the sub-menu that the shell shows, so its openers
    // can be called.
    return qobject_cast<frmZeiger1*>(run.program.showSubMenu());
}

QImage grabAndClose(QWidget* window)
{
    // The image is taken while the window still exists; only then is the window deleted.
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

// 2a or 2c as opened from the sub-menu, then `frames` more frames of the animation.
QImage wellen(bool running, int frames)
{
    // The locale is fixed before the window opens, so the numbers it writes do not depend on the
    // machine's settings.
    shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany));
    HeadlessProgram run(wavephasor::programSetup());
    frmZeiger1* menu = subMenu(run);
    frmWellen* window = running ? menu->openRunningWave() : menu->openStandingWave();
    run.settle();
    if (frames > 0) {
        // The target is taken before the click, so frames the click itself brings count towards
        // it.
        const int target = window->framesDrawn() + frames;
        window->controls().button("cmdStart")->click();
        // The loop also ends when runNext returns false, so a scene whose animation stops early
        // still finishes.
        while (window->framesDrawn() < target && run.scheduler.runNext()) {
        }
    }
    return grabAndClose(window);
}

// 2b opened from the sub-menu; each entry of `clicks` is one run click followed by that many
// frames (the first drawn at the click).
QImage topf4(std::initializer_list<int> clicks)
{
    HeadlessProgram run(wavephasor::programSetup());
    frmTopf4* window = subMenu(run)->openCounterWaves();
    run.settle();
    for (int frames : clicks) {
        window->controls().button("cmdStart")->click();
        // Here the target is taken after the click, counted from the frame count the click leaves.
        const int target = window->framesDrawn() + frames;
        while (window->framesDrawn() < target && run.scheduler.runNext()) {
        }
    }
    // The last step ends the animation by itself.
    if (window->stepper().step() >= 8)
        run.settle();
    return grabAndClose(window);
}

QImage explanation(shell::DemoWindow* window)
{
    shell::ExplanationWindow* text = window->showExplanation();
    const QImage image = text->grab().toImage();
    // The text window is closed and the demonstration window deleted once the text is grabbed.
    text->close();
    delete window;
    return image;
}

snapshot::Register menu("wavephasor-frmZeiger1", [] {
    HeadlessProgram run(wavephasor::programSetup());
    return subMenu(run)->grab().toImage();
});
snapshot::Register runningOpened("wavephasor-frmWellen-2a-opened", [] { return wellen(true, 0); });
snapshot::Register runningLater("wavephasor-frmWellen-2a-frame40", [] { return wellen(true, 39); });
snapshot::Register standingOpened("wavephasor-frmWellen-2c-opened", [] { return wellen(false, 0); });
snapshot::Register standingLater("wavephasor-frmWellen-2c-frame12", [] { return wellen(false, 11); });
// With no clicks, the picture is the counter-waves window as the sub-menu opens it.
snapshot::Register topf4Intro("wavephasor-frmTopf4-intro", [] { return topf4({}); });
snapshot::Register topf4Step1("wavephasor-frmTopf4-step1", [] { return topf4({12}); });
// Each list entry is one run click after the opening, so three entries reach step 3; the last
// entry runs 12 frames.
snapshot::Register topf4Step3("wavephasor-frmTopf4-step3", [] { return topf4({5, 5, 12}); });
snapshot::Register topf4Step4("wavephasor-frmTopf4-step4", [] { return topf4({5, 5, 5, 12}); });
snapshot::Register topf4Step5("wavephasor-frmTopf4-step5", [] { return topf4({5, 5, 5, 5, 12}); });
snapshot::Register topf4Step6("wavephasor-frmTopf4-step6", [] { return topf4({5, 5, 5, 5, 5, 12}); });
snapshot::Register topf4Step7("wavephasor-frmTopf4-step7", [] { return topf4({5, 5, 5, 5, 5, 5, 12}); });
// Eight clicks reach step 8; its single frame is the last one, after which the animation ends.
snapshot::Register topf4End("wavephasor-frmTopf4-end", [] { return topf4({5, 5, 5, 5, 5, 5, 5, 1}); });
snapshot::Register textRunning("wavephasor-frmtxt", [] {
    HeadlessProgram run(wavephasor::programSetup());
    return explanation(frmWellen::open(run.program, wavephasor::WaveMode::Running));
});
snapshot::Register textStanding("wavephasor-frmtxtB", [] {
    HeadlessProgram run(wavephasor::programSetup());
    return explanation(frmWellen::open(run.program, wavephasor::WaveMode::Standing));
});
snapshot::Register textCounter("wavephasor-frmtxtF", [] {
    HeadlessProgram run(wavephasor::programSetup());
    // Built directly rather than through the sub-menu, so this window gets no run press before its
    // text is grabbed.
    return explanation(new frmTopf4(run.program));
});

}  // namespace
