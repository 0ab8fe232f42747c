#include "scene.h"

#include "frmGitter0.h"
#include "frmSpalt.h"
#include "tests/gitter_run.h"

namespace {

using gitter_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

template <class Window>
QImage explanation()
{
    Run run;
    Window window(run.headless.program);
    shell::ExplanationWindow* text = window.showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
}

QImage singleSlit(const QString& type, const QString& lambda, const QString& width, bool chains)
{
    Run run;
    gitter::frmSpalt* w = run.menu()->openSingleSlit();
    run.settle();
    if (!type.isEmpty()) {
        w->pressRun();
        run.settle();
        run.answer(type);
        run.answer(lambda);
        run.answer(width);
    }
    if (chains)
        for (double row : {240.0, 200.0, 175.0}) {
            w->pressSurface({500, row});
            run.settle();
        }
    return grab(w);
}

snapshot::Register menu("Gitter-frmGitter0", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened11b("Gitter-frmSpalt-opened", [] { return singleSlit({}, {}, {}, false); });
snapshot::Register light11b("Gitter-frmSpalt-light", [] { return singleSlit("l", "633", ".2", false); });
snapshot::Register cm11b("Gitter-frmSpalt-cm-chains", [] { return singleSlit("c", "3.2", "10", true); });
snapshot::Register text11b("Gitter-frmtxtB", [] { return explanation<gitter::frmSpalt>(); });

}  // namespace
