/*
 * Registers named snapshot scenes for the Huygens windows. Each scene builds a fresh Run, opens a
 * demo from its menu and drives it with run presses, answers to input boxes, surface clicks and
 * option clicks. It lets frames pass and then grabs the window as an image. The helpers hold the
 * shared scripted sequences, and explanation grabs a window's text window instead of the window
 * itself.
 */
#include "scene.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "frmHuyg2.h"
#include "frmSpaltWelle.h"
#include "tests/huygens_run.h"

#include <QAbstractButton>

namespace {

using huygens_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    // The image is taken before the text window is closed; grabbing it after close would capture
    // nothing useful.
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// 8a with the sources as answered, a few points on the bisector and off it, hyperbolas on.
QImage twoSources(const QString& phase, bool hyperbolas)
{
    Run run;
    huygens::frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->pressRun();
    // The first run press raises the phase question, and the answer decides in phase or antiphase,
    // for example "i" or "g".
    run.answer(phase);
    run.settle();
    w->pressRun();
    // The points at screen x 335 lie at relative x 0, on the bisector of the sources; the other
    // three lie off it.
    for (QPointF p : {QPointF(335, 120), QPointF(335, 400), QPointF(160, 150), QPointF(500, 380), QPointF(420, 200)}) {
        w->pressSurface(p);
        run.frames(w, 3);
    }
    if (hyperbolas)
        w->controls().option("optEin")->click();
    run.frames(w, 12);
    return grab(w);
}

QImage distanceCorrected()
{
    Run run;
    huygens::frmFour5* w = run.menu()->openDistanceCorrection();
    run.settle();
    w->pressRun();
    // Unlike twoSources, no phase question is asked, so the points are pressed straight after one
    // run press.
    for (QPointF p : {QPointF(335, 150), QPointF(335, 420), QPointF(200, 100), QPointF(470, 330), QPointF(120, 280)}) {
        w->pressSurface(p);
        run.frames(w, 3);
    }
    w->controls().option("optEin")->click();
    run.frames(w, 12);
    return grab(w);
}

QImage slitPaths(int paths, const QString& lambda)
{
    Run run;
    huygens::frmHuyg2* w = run.menu()->openSlitPaths();
    run.settle();
    run.answer(lambda);
    run.settle();
    // From 20 paths upward, opt4 is selected and a single run press is settled with a far larger
    // argument; otherwise run is pressed once per path.
    if (paths >= 20) {
        w->controls().option("opt4")->click();
        w->pressRun();
        run.settle(1000000);
    } else {
        for (int i = 0; i < paths; ++i) {
            w->pressRun();
            run.settle();
        }
    }
    return grab(w);
}

QImage slitWaves(int clicks, const QString& angle)
{
    Run run;
    huygens::frmSpaltWelle* w = run.menu()->openSlitWaves();
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        w->pressRun();
        run.settle();
        // After each press, an open input box receives the angle and the box after it receives
        // "20"; presses that raise no box skip both answers.
        if (shell::InputBox::current()) {
            run.answer(angle);
            run.settle();
            run.answer("20");
            run.settle();
        }
    }
    return grab(w);
}

// Each registration pairs a scene name with a lambda that builds its image from scratch when
// invoked.
snapshot::Register menu("Huygens-frmFour1", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened8a("Huygens-frmFour4-opened", [] {
    Run run;
    return grab(run.menu()->openTwoSources());
});
snapshot::Register inPhase8a("Huygens-frmFour4-in-phase", [] { return twoSources("i", false); });
snapshot::Register antiphase8a("Huygens-frmFour4-antiphase-hyperbolas", [] { return twoSources("g", true); });
snapshot::Register text8a("Huygens-frmtxt", [] { return explanation<huygens::frmFour4>(); });
snapshot::Register opened8b("Huygens-frmFour5-opened", [] {
    Run run;
    return grab(run.menu()->openDistanceCorrection());
});
snapshot::Register run8b("Huygens-frmFour5-hyperbolas", [] { return distanceCorrected(); });
snapshot::Register text8b("Huygens-frmtxtB", [] { return explanation<huygens::frmFour5>(); });
snapshot::Register setUp8c("Huygens-frmHuyg2-set-up", [] { return slitPaths(0, "20"); });
snapshot::Register three8c("Huygens-frmHuyg2-three-paths", [] { return slitPaths(3, "20"); });
snapshot::Register all8c("Huygens-frmHuyg2-spiral-20", [] { return slitPaths(20, "20"); });
snapshot::Register all8c60("Huygens-frmHuyg2-spiral-60", [] { return slitPaths(20, "60"); });
snapshot::Register text8c("Huygens-frmtxtF", [] { return explanation<huygens::frmHuyg2>(); });
snapshot::Register opened8d("Huygens-frmSpaltWelle-opened", [] {
    Run run;
    return grab(run.menu()->openSlitWaves());
});
// One to four clicks step through successive stages, and each scene replays every earlier click
// anew.
snapshot::Register intro8d("Huygens-frmSpaltWelle-introduction", [] { return slitWaves(1, "25"); });
snapshot::Register front8d("Huygens-frmSpaltWelle-front", [] { return slitWaves(2, "25"); });
snapshot::Register wavelets8d("Huygens-frmSpaltWelle-wavelets", [] { return slitWaves(3, "25"); });
snapshot::Register chain8d("Huygens-frmSpaltWelle-chain-25", [] { return slitWaves(4, "25"); });
snapshot::Register minimum8d("Huygens-frmSpaltWelle-chain-30", [] { return slitWaves(4, "30"); });
snapshot::Register text8d("Huygens-frmtxtH", [] { return explanation<huygens::frmSpaltWelle>(); });

}  // namespace
