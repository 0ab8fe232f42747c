/*
 * Registers named snapshot images: the menu, the explanation windows, and the interferometer and
 * mica-sheet windows just opened, at a chosen frame or run to the end. Each image builds its own
 * headless Run. It drives the window by clicking the run button, answering the input box and
 * stepping the scheduler, then grabs the window's pixels.
 */
#include "scene.h"

#include "frmKnall2.h"
#include "frmkoh3.h"
#include "tests/michelson_run.h"

namespace {

using michelson_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    // The window is created and its explanation window grabbed without any run button being
    // pressed.
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// 14a with a shift, run to frame `frame` (0: to the end).
QImage interferometer(const QString& shift, int frame)
{
    Run run;
    michelson::frmKnall2* w = run.menu()->openInterferometer();
    run.settle();
    // An empty shift leaves the window as it opened, before any question.
    if (!shift.isEmpty()) {
        w->button("cmdStart")->click();
        run.settle();
        shell::InputBox::current()->answer(shift);
        if (frame == 0)
            run.settle();
        else
            while ((!w->interferometer() || w->interferometer()->t() < frame) && run.step()) {
            }
    }
    return grab(w);
}

// 14b with a thickness, run to frame `frame` (0: to the end).
QImage micaSheet(const QString& thickness, int frame)
{
    Run run;
    michelson::frmkoh3* w = run.menu()->openMicaSheet();
    run.settle();
    if (!thickness.isEmpty()) {
        w->button("cmdStart")->click();
        run.settle();
        shell::InputBox::current()->answer(thickness);
        if (frame == 0)
            run.settle();
        else
            while (w->framesDrawn() < frame && run.step()) {
            }
        // The frame's last steps: its rays and surfaces.
        while (w->framesDrawn() == frame && w->stage() != michelson::frmkoh3::animatingStage && run.step()) {
        }
    }
    return grab(w);
}

// The menu image is the menu window alone, taken as soon as the run exists.
snapshot::Register menu("Michelson-frmKnall1", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened14a("Michelson-frmKnall2-opened", [] { return interferometer({}, 0); });
snapshot::Register waves14a("Michelson-frmKnall2-waves", [] { return interferometer("0.25", 520); });
snapshot::Register end0("Michelson-frmKnall2-end-0", [] { return interferometer("0", 0); });
snapshot::Register end14a("Michelson-frmKnall2-end-quarter", [] { return interferometer("0.25", 0); });
snapshot::Register end2("Michelson-frmKnall2-end-2", [] { return interferometer("2", 0); });
snapshot::Register text14a("Michelson-frmtxt", [] { return explanation<michelson::frmKnall2>(); });
snapshot::Register opened14b("Michelson-frmkoh3-opened", [] { return micaSheet({}, 0); });
// 0.1 mm (100 µm) is a sheet whose two leaving trains still overlap; 0.25 mm (250 µm) is one where
// they no longer do.
snapshot::Register thin14b("Michelson-frmkoh3-0.1-frame60", [] { return micaSheet("0.1", 60); });
snapshot::Register thick14b("Michelson-frmkoh3-0.25-frame80", [] { return micaSheet("0.25", 80); });
snapshot::Register end14b("Michelson-frmkoh3-end", [] { return micaSheet("0.1", 0); });
snapshot::Register text14b("Michelson-frmtxtB", [] { return explanation<michelson::frmkoh3>(); });

}  // namespace
