/*
 * Builds the registered snapshot images of the ropetheory program in headless runs. Each scene
 * creates a fresh program, opens the sub-menu's demonstration and answers its input boxes in
 * order. It then sets options and sliders, runs a counted number of steps and grabs the window
 * with any open box drawn in. The window is then deleted.
 */
#include "scene.h"

#include "frmWelle1.h"
#include "frmWelle5.h"
#include "frmWelle7.h"
#include "headless.h"
#include "input_box.h"

#include <QPainter>
#include <QScrollBar>

namespace {

using shell::HeadlessProgram;
using shell::InputBox;

ropetheory::frmWelle1* subMenu(HeadlessProgram& run)
{
    // qobject_cast yields null if the sub-menu is not a frmWelle1.
    return qobject_cast<ropetheory::frmWelle1*>(run.program.showSubMenu());
}

// The window, with an input box that is open shown in its lower right corner (the box stands
// at its own place on the screen).
QImage grabAndClose(QWidget* window)
{
    // grab() captures only the window, so the box is painted in by hand.
    QImage image = window->grab().toImage();
    if (InputBox* box = InputBox::current()) {
        QPainter p(&image);
        p.drawImage(QPoint(image.width() - box->width() - 10, image.height() - box->height() - 10),
                    box->grab().toImage());
        // The box is cancelled before the window is deleted, so no open box outlives the window.
        box->cancel();
    }
    delete window;
    return image;
}

void answer(HeadlessProgram& run, const QStringList& answers)
{
    for (const QString& a : answers) {
        // Each answer goes to the box that is open at that moment. The pause of 200 lets the next
        // box open before the next answer.
        InputBox::current()->answer(a);
        run.settle(200);
    }
}

template <class Window>
void steps(HeadlessProgram& run, Window* window, long n)
{
    // The target is relative to the steps already drawn. The loop also ends when the scheduler has
    // nothing left to run, so a run that stops early cannot hang here.
    const long until = window->stepsDrawn() + n;
    while (window->stepsDrawn() < until && run.scheduler.runNext()) {
    }
}

// 6a: `answers` to the boxes after the first click; then, if given, a pulse and `n` steps.
QImage pulses(const QStringList& answers, const char* pulse, long n, const char* end = "OptO", bool single = false)
{
    HeadlessProgram run(ropetheory::programSetup());
    ropetheory::frmWelle5* window = subMenu(run)->openRunningPulses();
    run.settle();
    // With nothing to answer or run, the image shows the window as opened, without a run click.
    if (answers.isEmpty() && n == 0)
        return grabAndClose(window);
    window->pressRun();
    run.settle(200);
    answer(run, answers);
    if (n > 0) {
        // The right end is chosen before the pulse button, so the pulse already meets that end.
        window->controls().option(QString::fromLatin1(end))->setChecked(true);
        if (pulse)
            window->controls().button(QString::fromLatin1(pulse))->click();
        steps(run, window, n);
        if (single) {
            window->controls().option("Option2")->setChecked(true);
            // After switching to Option2, run is pressed three times with a pause before each
            // press.
            for (int i = 0; i < 3; ++i) {
                run.settle(200);
                window->pressRun();
            }
            run.settle(200);
        }
    }
    return grabAndClose(window);
}

// 6b after the two answers, with the right end, the exciter's frequency and `n` frames.
QImage standing(const QStringList& answers, const char* end, int frequencySlider, long n, bool single = false,
               int amplitude = 50)
{
    HeadlessProgram run(ropetheory::programSetup());
    // No run is pressed here: the scenes with no answers show the window straight after opening.
    ropetheory::frmWelle7* window = subMenu(run)->openStandingWaves();
    run.settle(200);
    answer(run, answers);
    if (n > 0) {
        window->controls().option(QString::fromLatin1(end))->setChecked(true);
        // The damper slider hsbD is always set to 3 for these scenes.
        window->controls().scrollBar("hsbOM")->setValue(frequencySlider);
        window->controls().scrollBar("hsbD")->setValue(3);
        window->controls().scrollBar("hsbAmp")->setValue(amplitude);
        steps(run, window, n);
        if (single) {
            window->controls().option("Option1")->setChecked(true);
            run.settle(200);
        }
    }
    return grabAndClose(window);
}

template <class Window>
QImage explanation()
{
    HeadlessProgram run(ropetheory::programSetup());
    // The window lives on the stack; only its explanation is grabbed, and that is closed before
    // returning.
    Window window(run.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

snapshot::Register menu("ropetheory-frmWelle1", [] {
    HeadlessProgram run(ropetheory::programSetup());
    return run.program.showSubMenu()->grab().toImage();
});

snapshot::Register opened6a("ropetheory-frmWelle5-opened", [] { return pulses({}, nullptr, 0); });
// An empty first answer: the image shows what follows an answer with no text.
snapshot::Register tension6a("ropetheory-frmWelle5-box1", [] { return pulses({QString()}, nullptr, 0); });
snapshot::Register settings6a("ropetheory-frmWelle5-box2", [] { return pulses({"100"}, nullptr, 0); });
snapshot::Register own6a("ropetheory-frmWelle5-fo20-box3", [] { return pulses({"100", "20"}, nullptr, 0); });
// Three answers, then a crest and 180 steps with the end "OptO".
snapshot::Register crest6a("ropetheory-frmWelle5-crest", [] { return pulses({"100", "0", "100"}, "cmdImpuls", 180); });
snapshot::Register fixed6a("ropetheory-frmWelle5-trough-fixed-back", [] {
    // A trough on the "optrf" end, run for 400 steps.
    return pulses({"100", "0", "100"}, "cmdTal", 400, "optrf");
});
snapshot::Register single6a("ropetheory-frmWelle5-single-step", [] {
    return pulses({"100", "0", "100"}, "cmdImpuls", 150, "OptO", true);
});
snapshot::Register text6a("ropetheory-frmtxt", [] { return explanation<ropetheory::frmWelle5>(); });

// No answers and no steps, so end and sliders stay untouched.
snapshot::Register opened6b("ropetheory-frmWelle7-box1", [] { return standing({}, "optrf", 0, 0); });
snapshot::Register box2of6b("ropetheory-frmWelle7-box2", [] { return standing({"100"}, "optrf", 0, 0); });
// The only scene with amplitude 10 instead of the default 50.
snapshot::Register fixed6b("ropetheory-frmWelle7-fixed-10Hz", [] { return standing({"100", "0"}, "optrf", 200, 3000, false, 10); });
snapshot::Register missing6b("ropetheory-frmWelle7-missing-12Hz", [] {
    return standing({"100", "0"}, "optRN", 240, 2000);
});
snapshot::Register single6b("ropetheory-frmWelle7-single-step", [] {
    return standing({"100", "0"}, "optrl", 300, 500, true);
});
snapshot::Register text6b("ropetheory-frmtxtF", [] { return explanation<ropetheory::frmWelle7>(); });

}  // namespace
