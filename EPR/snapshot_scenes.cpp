#include "scene.h"

#include "Form2.h"
#include "frmepr2.h"
#include "tests/epr_run.h"

#include <QScrollBar>

namespace {

using epr_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

// 18a with `option` chosen; with `scroll` set the wave has run to its result.
QImage wave(const char* option, int scroll, bool run18a)
{
    Run run;
    epr::frmepr2* w = run.menu()->openWave();
    run.settle();
    if (option) {
        w->controls().option(option)->click();
        w->pressRun();
        run.settle();
    }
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
    shell::ExplanationWindow* text = w->showText();
    run.settle();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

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
