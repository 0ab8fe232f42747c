/*
 * Builds named snapshot images of the halb windows in fixed states: the sub-menu, the edge (12a)
 * and wide-slit (12b) windows from just opened through pattern, chains and erasing, and both
 * explanation windows. Each registered lambda starts its own Run and drives the window with
 * presses, answers and surface clicks. It settles after each step so the pass reaches its next
 * wait, then returns a grab of the window.
 */
#include "scene.h"

#include "frmFres.h"
#include "frmHalb.h"
#include "tests/halb_run.h"

namespace {

using halb_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    Run run;
    Window window(run.headless.program);
    // The explanation is grabbed while it is open and closed before the Run ends.
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

// 12a after the scan at `nanometres`, with a chain for each clicked row.
QImage edge(const QString& nanometres, std::vector<QPointF> clicks, bool eraseLast)
{
    Run run;
    halb::frmHalb* w = run.menu()->openEdge();
    run.settle();
    // An empty wavelength leaves the window as it opened, with no pass started.
    if (!nanometres.isEmpty()) {
        w->pressRun();
        run.settle();
        run.answer(nanometres);
    }
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
    }
    // One more press after the clicks erases only the last chain, as the edge tests check.
    if (eraseLast) {
        w->pressRun();
        run.settle();
    }
    return grab(w);
}

QImage slit(const QStringList& answers, std::vector<QPointF> clicks, bool eraseLast = false)
{
    Run run;
    halb::frmFres* w = run.menu()->openSlit();
    run.settle();
    if (!answers.isEmpty()) {
        w->pressRun();
        run.settle();
        for (const QString& a : answers)
            run.answer(a);
    }
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
        // Here the erasing press follows every click, not only the last one.
        if (eraseLast) {
            w->pressRun();
            run.settle();
        }
    }
    return grab(w);
}

// Answers to the slit's four questions, in the order they are asked.
const QStringList kRecommended{"300", "250", "55", "3.2"};

snapshot::Register menu("halb-frmHuyg1", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened12a("halb-frmHalb-opened", [] { return edge({}, {}, false); });
// Pressed once and left with the wavelength question still open.
snapshot::Register asked12a("halb-frmHalb-asking", [] {
    Run run;
    halb::frmHalb* w = run.menu()->openEdge();
    run.settle();
    w->pressRun();
    run.settle();
    return grab(w);
});
snapshot::Register pattern12a("halb-frmHalb-pattern", [] { return edge("633", {}, false); });
snapshot::Register chains12a("halb-frmHalb-chains", [] { return edge("633", {{500, 300}, {500, 175}, {500, 60}}, false); });
snapshot::Register erased12a("halb-frmHalb-erased", [] { return edge("800", {{500, 300}, {500, 40}}, true); });
snapshot::Register text12a("halb-frmtxt", [] { return explanation<halb::frmHalb>(); });
snapshot::Register opened12b("halb-frmFres-opened", [] { return slit({}, {}); });
snapshot::Register pattern12b("halb-frmFres-pattern", [] { return slit(kRecommended, {}); });
snapshot::Register chains12b("halb-frmFres-chains", [] { return slit(kRecommended, {{500, 160}, {500, 175}}); });
snapshot::Register wide12b("halb-frmFres-after-erase", [] { return slit(kRecommended, {{500, 190}, {500, 250}}, true); });
snapshot::Register text12b("halb-frmtxtB", [] { return explanation<halb::frmFres>(); });

}  // namespace
