/*
 * Registers snapshot images of sub-programs 1b, 1c and 1d and of their explanation texts, each in
 * a fresh headless program. The helpers open a window from the sub-menu and drive it by clicking
 * buttons, setting a scroll bar or answering input boxes, letting the scheduler run. Afterwards
 * they grab the window and delete it. Question scenes instead grab the open input box and cancel
 * it.
 */
#include "scene.h"

#include "frmAddition.h"
#include "frmPendel.h"
#include "frmSchwebung.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>

namespace {

using shell::HeadlessProgram;

zeiger::frmZeiger1* subMenu(HeadlessProgram& run)
{
    // qobject_cast yields null if the shown sub-menu is not a frmZeiger1.
    return qobject_cast<zeiger::frmZeiger1*>(run.program.showSubMenu());
}

QImage grabAndClose(QWidget* window)
{
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

// 1b after `clicks` clicks on "Weiter"; a negative count runs it to its end.
QImage addition(int clicks)
{
    HeadlessProgram run(zeiger::programSetup());
    zeiger::frmAddition* window = subMenu(run)->openAddition();
    run.settle();
    // With a negative count, clicks go on while the window waits and fewer than 87 frames are
    // complete; 87 is the frame count at x = 750.
    for (int i = 0; clicks < 0 ? window->waitingForClick() && window->framesComplete() < 87 : i < clicks; ++i) {
        window->controls().button("cmdStart")->click();
        run.settle();
    }
    return grabAndClose(window);
}

// 1c after `frames` frames of its first run.
QImage beats(int frames, int scrollValue = 20)
{
    HeadlessProgram run(zeiger::programSetup());
    zeiger::frmSchwebung* window = subMenu(run)->openSchwebung();
    run.settle();
    // The scroll value is set before the run starts; the default 20 gives df = 10 Hz, and 10 gives
    // df = 0.
    window->controls().scrollBar("hsbDiff")->setValue(scrollValue);
    if (frames > 0) {
        window->controls().button("cmdStart")->click();
        while (window->framesDrawn() < frames && run.scheduler.runNext()) {
        }
    }
    return grabAndClose(window);
}

// 1d with the recommended answers, after `frames` frames; `answers` < 5 leaves a box open.
QImage pendulum(int frames, int answers = 5)
{
    HeadlessProgram run(zeiger::programSetup());
    zeiger::frmPendel* window = subMenu(run)->openPendel();
    // frames = -1 with five answers grabs the untouched window; with fewer answers the run button
    // is still pressed so that a box is open.
    if (frames >= 0 || answers < 5) {
        window->controls().button("cmdStart")->click();
        run.settle();
        for (int i = 0; i < answers; ++i) {
            shell::InputBox* box = shell::InputBox::current();
            // Each box is answered with the text it already shows.
            box->answer(box->text());
            if (i < 4)
                run.settle();   // after the fifth answer the animation would never stop
        }
        while (window->framesDrawn() < frames && run.scheduler.runNext()) {
        }
    }
    // The image is of the open box, not the window; the box is cancelled and settled before the
    // program goes away.
    if (answers < 5) {
        QImage image = shell::InputBox::current()->grab().toImage();
        shell::InputBox::current()->cancel();
        run.settle();
        return image;
    }
    return grabAndClose(window);
}

template <class Window>
QImage explanation()
{
    HeadlessProgram run(zeiger::programSetup());
    Window window(run.program);
    // The window is built on the stack and never shown; only its explanation text is grabbed and
    // then closed.
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

snapshot::Register additionSetup("Zeiger-frmAddition-setup", [] { return addition(0); });
// Two clicks stop within frame 1, and four complete it.
snapshot::Register additionRed("Zeiger-frmAddition-frame1-red", [] { return addition(2); });
snapshot::Register additionSum("Zeiger-frmAddition-frame1-sum", [] { return addition(4); });
// Fifteen clicks: three frames of four clicks plus three of one, so six frames are complete.
snapshot::Register additionFrame6("Zeiger-frmAddition-frame6", [] { return addition(15); });
snapshot::Register additionEnd("Zeiger-frmAddition-end", [] { return addition(-1); });
snapshot::Register beatsIntro("Zeiger-frmSchwebung-intro", [] { return beats(0); });
snapshot::Register beatsMiddle("Zeiger-frmSchwebung-frame3000", [] { return beats(3000); });
// 8000 frames at 0.00007 s reach 0.56 s, past the run's end at frame 7143 (t just over 0.5 s).
snapshot::Register beatsEnd("Zeiger-frmSchwebung-end", [] { return beats(8000); });
snapshot::Register beatsEqual("Zeiger-frmSchwebung-end-df0", [] { return beats(8000, 10); });
snapshot::Register pendelIntro("Zeiger-frmPendel-intro", [] { return pendulum(-1); });
snapshot::Register pendelQuestion("Zeiger-frmPendel-question1", [] { return pendulum(-1, 0); });
snapshot::Register pendelFrame700("Zeiger-frmPendel-frame700", [] { return pendulum(700); });
// With dt = 0.01 s the diagram wraps near step 1160, before frame 1400.
snapshot::Register pendelWrapped("Zeiger-frmPendel-wrapped", [] { return pendulum(1400); });
snapshot::Register textB("Zeiger-frmtxtB", [] { return explanation<zeiger::frmAddition>(); });
snapshot::Register textF("Zeiger-frmtxtF", [] { return explanation<zeiger::frmSchwebung>(); });
snapshot::Register textH("Zeiger-frmtxtH", [] { return explanation<zeiger::frmPendel>(); });

}  // namespace
