/*
 * Registers named snapshot images of the EPR sub-menu, its overview and the four demonstration
 * windows 18a to 18d in chosen states. Each registered lambda builds its own Run, opens a window
 * through the sub-menu's open calls, clicks options, moves scroll bars, presses the run button and
 * settles between steps, then grabs the window as an image. One helper per figure (wave, photons,
 * splitter, pairs) holds that sequence and takes the option, the scroll values and the press count
 * as arguments. The settle limit caps how many steps the last press gets, so a small limit catches
 * a run midway while the default lets it finish.
 */
#include "scene.h"

#include "Form2.h"
#include "frmepr2.h"
#include "frmpol.h"
#include "frmpol2.h"
#include "frmpol3.h"
#include "tests/epr_run.h"

#include <QScrollBar>

namespace {

using epr_test::Run;

// Renders the widget off screen into a pixmap and converts it, so no visible window is needed.
QImage grab(QWidget* w) { return w->grab().toImage(); }

// 18a with `option` chosen; with `scroll` set the wave has run to its result.
QImage wave(const char* option, int scroll, bool run18a)
{
    // A local Run per image, so nothing from an earlier snapshot's window or scheduler carries
    // over.
    Run run;
    epr::frmepr2* w = run.menu()->openWave();
    run.settle();
    // Choosing an option alone is not enough: the following press runs the setup stage for that
    // option before the image is taken.
    if (option) {
        w->controls().option(option)->click();
        w->pressRun();
        run.settle();
    }
    // A negative scroll leaves hsbW untouched; otherwise it is set, and only with run18a is the
    // run pressed again, so the "turned" image shows the bar moved with the wave not yet run.
    if (scroll >= 0) {
        w->controls().scrollBar("hsbW")->setValue(scroll);
        if (run18a) {
            w->pressRun();
            run.settle();
        }
    }
    return grab(w);
}

QImage waveMidway(const char* option)
{
    Run run;
    epr::frmepr2* w = run.menu()->openWave();
    run.settle();
    w->controls().option(option)->click();
    w->pressRun();
    run.settle();
    // The same setup as wave(), but the final press is settled for only 60 steps, leaving the wave
    // part way through its run.
    w->controls().scrollBar("hsbW")->setValue(55);
    w->pressRun();
    run.settle(60);
    return grab(w);
}

QImage waveText(const char* option)
{
    Run run;
    epr::frmepr2* w = run.menu()->openWave();
    run.settle();
    w->controls().option(option)->click();
    // The image is of the explanation window, not of the demonstration, and it is taken before the
    // window is closed.
    shell::ExplanationWindow* text = w->showText();
    run.settle();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// Each name is the snapshot's key; its lambda is called to produce the image.
snapshot::Register menu("EPR-frmKnall1", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register overview("EPR-Form2", [] {
    Run run;
    epr::Form2* w = run.menu()->openOverview();
    run.settle();
    return grab(w);
});
// No option and scroll -1: the window exactly as its menu button opens it.
snapshot::Register opened18a("EPR-frmepr2-opened", [] { return wave(nullptr, -1, false); });
snapshot::Register setup18a1("EPR-frmepr2-one-setup", [] { return wave("optein", -1, false); });
snapshot::Register turned18a1("EPR-frmepr2-one-turned", [] { return wave("optein", 45, false); });
snapshot::Register midway18a1("EPR-frmepr2-one-running", [] { return waveMidway("optein"); });
snapshot::Register done18a1("EPR-frmepr2-one-result", [] { return wave("optein", 60, true); });
snapshot::Register setup18a2("EPR-frmepr2-two-setup", [] { return wave("optzwei", -1, false); });
snapshot::Register midway18a2("EPR-frmepr2-two-running", [] { return waveMidway("optzwei"); });
snapshot::Register done18a2("EPR-frmepr2-two-result", [] { return wave("optzwei", 50, true); });
snapshot::Register text18a1("EPR-frmepr2_dlg1", [] { return waveText("optein"); });
snapshot::Register text18a2("EPR-frmepr2_dlg2", [] { return waveText("optzwei"); });

}  // namespace

namespace {

using epr_test::Run;

// Sets a neighbouring value first so the final setValue is a real change and QScrollBar emits
// valueChanged even when the bar already stands at value; at the minimum the neighbour is value +
// 1, since value - 1 would be clamped back onto it. For value 40 it sets 39, then 40.
void drag(QScrollBar* bar, int value)
{
    bar->setValue(value == bar->minimum() ? value + 1 : value - 1);
    bar->setValue(value);
}

// 18b with `option` chosen, its scroll bars set, and `presses` presses of the run button.
QImage photons(const char* option, int polarizerScroll, int photonScroll, int presses, int limit = 1000000)
{
    Run run;
    epr::frmpol* w = run.menu()->openPhotons();
    run.settle();
    if (option) {
        w->option(option)->click();
        run.settle();
    }
    // Before every press the bars are set again, but only those visible at that moment.
    for (int k = 0; k < presses; ++k) {
        if (polarizerScroll >= 0 && w->controls().scrollBar("hsbP")->isVisible())
            drag(w->controls().scrollBar("hsbP"), polarizerScroll);
        if (photonScroll >= 0 && w->controls().scrollBar("hsbW")->isVisible())
            drag(w->controls().scrollBar("hsbW"), photonScroll);
        w->pressRun();
        // Only the last press is capped by limit; earlier presses settle fully so the window
        // reaches the stage the last press starts from.
        run.settle(k + 1 == presses ? limit : 1000000);
    }
    // With no press the photon bar is still moved, which gives the "turned" image; this path does
    // not check visibility.
    if (presses == 0 && photonScroll >= 0)
        drag(w->controls().scrollBar("hsbW"), photonScroll);
    return w->grab().toImage();
}

snapshot::Register opened18b("EPR-frmpol-opened", [] { return photons(nullptr, -1, -1, 0); });
snapshot::Register setup18b1("EPR-frmpol-one-setup", [] { return photons("optpol", -1, -1, 0); });
snapshot::Register turned18b1("EPR-frmpol-one-turned", [] { return photons("optpol", -1, 40, 0); });
// One press capped at 100 steps catches the photon in flight; the next registration lets the same
// press finish.
snapshot::Register flight18b1("EPR-frmpol-one-flight", [] { return photons("optpol", -1, 40, 1, 100); });
snapshot::Register flown18b1("EPR-frmpol-one-flown", [] { return photons("optpol", -1, 40, 1); });
snapshot::Register running18b1("EPR-frmpol-one-running", [] { return photons("optpol", -1, 40, 2, 120); });
snapshot::Register done18b1("EPR-frmpol-one-result", [] { return photons("optpol", -1, 40, 2); });
// Option optgedr with polarizer bar at 60 and photon bar at 45.
snapshot::Register photon18b2("EPR-frmpol-two-photon-angle", [] { return photons("optgedr", 60, 45, 1); });
snapshot::Register done18b2("EPR-frmpol-two-result", [] { return photons("optgedr", 60, 45, 3); });
snapshot::Register setup18b3("EPR-frmpol-three-setup", [] { return photons("optunpol", 60, -1, 0); });
snapshot::Register done18b3("EPR-frmpol-three-result", [] { return photons("optunpol", 60, -1, 1); });

}  // namespace

namespace {

using epr_test::Run;

// 18c with `option` chosen and `presses` presses; the last one stepped `limit` times.
QImage splitter(const char* option, int presses, int limit = 1000000, bool clickMidway = false)
{
    Run run;
    epr::frmpol3* w = run.menu()->openSplitter();
    run.settle();
    if (option)
        w->option(option)->click();
    for (int k = 0; k < presses; ++k) {
        w->pressRun();
        run.settle(k + 1 == presses ? limit : 1000000);
    }
    // cmdM is clicked only after the capped settle, so it acts while the run still stands part
    // way.
    if (clickMidway) {
        w->button("cmdM")->click();
        run.settle();
    }
    return w->grab().toImage();
}

snapshot::Register opened18c("EPR-frmpol3-opened", [] { return splitter(nullptr, 0); });
snapshot::Register setup18c1("EPR-frmpol3-one-setup", [] { return splitter("opt1", 1); });
snapshot::Register running18c1("EPR-frmpol3-one-running", [] { return splitter("opt1", 2, 120); });
snapshot::Register done18c1("EPR-frmpol3-one-result", [] { return splitter("opt1", 2); });
snapshot::Register setup18c2("EPR-frmpol3-two-setup", [] { return splitter("opt2", 1); });
snapshot::Register done18c2("EPR-frmpol3-two-result", [] { return splitter("opt2", 2); });
// Part three with one press: a cap of 60 shows the photon still incoming, 160 shows it after the
// split, and no cap lets it finish.
snapshot::Register before18c3("EPR-frmpol3-three-incoming", [] { return splitter("opt3", 1, 60); });
snapshot::Register split18c3("EPR-frmpol3-three-split", [] { return splitter("opt3", 1, 160); });
snapshot::Register clicked18c3("EPR-frmpol3-three-clicked", [] { return splitter("opt3", 1, 160, true); });
snapshot::Register self18c3("EPR-frmpol3-three-by-itself", [] { return splitter("opt3", 1); });

}  // namespace

namespace {

using epr_test::Run;

// 18d: `option` chosen, then each step either drags the visible angle scroll bar to `angle`
// or presses the run button; the last press is stepped `limit` times.
QImage pairs(const char* option, int angle, int presses, int limit = 1000000)
{
    Run run;
    epr::frmpol2* w = run.menu()->openPairs();
    run.settle();
    if (option)
        w->option(option)->click();
    for (int k = 0; k < presses; ++k) {
        // The angle bars are moved only when visible and while cmdStart is disabled; otherwise the
        // step is a plain press.
        for (const char* name : {"hsbP1", "hsbP2", "hsbP3"})
            if (QScrollBar* bar = w->controls().scrollBar(name); bar->isVisible() && !w->button("cmdStart")->isEnabled())
                drag(bar, angle);
        w->pressRun();
        run.settle(k + 1 == presses ? limit : 1000000);
    }
    return w->grab().toImage();
}

// Angle 0 and no presses: the window as opened.
snapshot::Register opened18d("EPR-frmpol2-opened", [] { return pairs(nullptr, 0, 0); });
snapshot::Register setup18d1("EPR-frmpol2-one-setup", [] { return pairs("opt1", 60, 1); });
snapshot::Register flight18d1("EPR-frmpol2-one-flight", [] { return pairs("opt1", 60, 3, 90); });
snapshot::Register done18d1("EPR-frmpol2-one-result", [] { return pairs("opt1", 60, 4); });
snapshot::Register setup18d2("EPR-frmpol2-two-setup", [] { return pairs("opt2", 60, 1); });
snapshot::Register done18d2("EPR-frmpol2-two-result", [] { return pairs("opt2", 60, 3); });
snapshot::Register turn18d3("EPR-frmpol2-three-turning", [] { return pairs("opt3", 60, 3); });
snapshot::Register done18d3("EPR-frmpol2-three-result", [] { return pairs("opt3", 60, 6); });

}  // namespace
