/*
 * Defines the named snapshot images of the Linse windows. Each registered lambda opens a fresh
 * headless Run and drives one window through the menu, surface presses and input answers. It then
 * returns the window's grabbed image. run.settle() follows each step that starts a pass, so the
 * grab shows the finished drawing.
 */
#include "scene.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "frmBildpunkt.h"
#include "frmBrech2.h"
#include "tests/linse_run.h"

namespace {

using linse_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

// The window is built directly on the headless program, not through the menu, and its explanation
// window is closed once it has been grabbed.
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

// The two presses set the two end points of the paths. The two answers fill the input boxes that
// follow, the first of them with n.
QImage refraction(const QString& n, bool spiral)
{
    Run run;
    linse::frmBrech2* w = run.menu()->openRefraction();
    run.settle();
    w->pressSurface({90, 130});
    run.settle();
    w->pressSurface({530, 300});
    run.settle();
    run.answer(n);
    run.answer("3");
    if (spiral)
        w->button("cmdZeiger")->click();
    return grab(w);
}

// A null target stops after the source is set. For this source with n = 1.8, (570, 205) is the
// image point and (570, 250) lies below it.
QImage imagePoint(QPointF target, bool spiral)
{
    Run run;
    linse::frmBildpunkt* w = run.menu()->openImagePoint();
    run.settle();
    run.answer("1.8");
    run.answer(".8");
    w->releaseOnSurface({70, 145});
    run.settle();
    if (target != QPointF()) {
        w->releaseOnSurface(target);
        run.settle();
    }
    if (spiral) {
        w->button("cmdZeiger")->click();
        run.settle();
    }
    return grab(w);
}

// With chains the surface is also pressed at x = 600 at three screen heights, each followed by its
// own pass.
QImage screenImage(double screenX, const QString& opening, bool chains)
{
    Run run;
    linse::frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    w->pressSurface({screenX, 340});
    run.settle();
    run.answer("2");
    run.answer(opening);
    if (chains) {
        for (double y : {235.0, 250.0, 215.0}) {
            w->pressSurface({600, y});
            run.settle();
        }
    }
    return grab(w);
}

// Both presses lie at x = 16, at the heights given for the two points.
QImage twoPoints(double g1Y, double g2Y, bool chains)
{
    Run run;
    linse::frmBeug2* w = run.menu()->openTwoPoints();
    run.settle();
    w->pressSurface({16, g1Y});
    run.settle();
    w->pressSurface({16, g2Y});
    run.settle();
    run.answer("10");
    run.answer("100");
    if (chains) {
        w->pressSurface({600, 215});
        run.settle();
    }
    return grab(w);
}

// The scenes named opened show a window right after it opens; every other scene pairs a
// demonstration with one of the helpers above.
snapshot::Register menu("Linse-frmBrechung", [] {
    Run run;
    return grab(run.menu());
});
snapshot::Register opened10a("Linse-frmBrech2-opened", [] {
    Run run;
    linse::frmBrech2* w = run.menu()->openRefraction();
    run.settle();
    return grab(w);
});
snapshot::Register dense10a("Linse-frmBrech2-denser", [] { return refraction("2", false); });
snapshot::Register equal10a("Linse-frmBrech2-equal", [] { return refraction("1", false); });
snapshot::Register spiral10a("Linse-frmBrech2-spiral", [] { return refraction("2", true); });
snapshot::Register text10a("Linse-frmtxt", [] { return explanation<linse::frmBrech2>(); });
snapshot::Register source10b("Linse-frmBildpunkt-source", [] { return imagePoint({}, false); });
snapshot::Register image10b("Linse-frmBildpunkt-image-point", [] { return imagePoint({570, 205}, true); });
snapshot::Register off10b("Linse-frmBildpunkt-off-image", [] { return imagePoint({570, 250}, true); });
snapshot::Register text10b("Linse-frmtxtB", [] { return explanation<linse::frmBildpunkt>(); });
snapshot::Register opened10c("Linse-frmBeug-opened", [] {
    Run run;
    linse::frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    return grab(w);
});
snapshot::Register sharp10c("Linse-frmBeug-sharp", [] { return screenImage(620, "100", false); });
snapshot::Register stop10c("Linse-frmBeug-stop-10", [] { return screenImage(620, "10", false); });
snapshot::Register chains10c("Linse-frmBeug-chains", [] { return screenImage(520, "100", true); });
snapshot::Register text10c("Linse-frmtxtF", [] { return explanation<linse::frmBeug>(); });
snapshot::Register opened10d("Linse-frmBeug2-opened", [] {
    Run run;
    linse::frmBeug2* w = run.menu()->openTwoPoints();
    run.settle();
    return grab(w);
});
snapshot::Register pair10d("Linse-frmBeug2-pair", [] { return twoPoints(205, 225, false); });
snapshot::Register chains10d("Linse-frmBeug2-chains", [] { return twoPoints(200, 230, true); });
snapshot::Register text10d("Linse-frmtxtH", [] { return explanation<linse::frmBeug2>(); });

}  // namespace
