/*
 * Registers snapshot scenes of the narrow-slit and wide-slit grating windows. narrow() and wide()
 * let the Run answer the questions and finish the scan. They then press the surface at each given
 * point, settle after each press and grab the window. The other scenes show a freshly opened
 * window, the questions being asked, or an explanation text.
 */
#include "scene.h"

#include "frmGitter.h"
#include "frmGitter2.h"
#include "tests/grating_run.h"

namespace {

using grating_test::Run;

QImage grab(QWidget* w) { return w->grab().toImage(); }

// The answers are text in the order they are asked: wave type, slits, constant, wavelength.
QImage narrow(const QString& wave, const QString& n, const QString& g, const QString& lambda, QList<QPointF> clicks)
{
    Run run;
    gitter::frmGitter* w = run.narrowScanned(wave, n, g, lambda);
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
    }
    return grab(w);
}

QImage wide(const QString& n, const QString& g, const QString& t, const QString& lambda, QList<QPointF> clicks)
{
    Run run;
    gitter::frmGitter2* w = run.wideScanned(n, g, t, lambda);
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
    }
    return grab(w);
}

snapshot::Register opened11d("Gitter-frmGitter-opened", [] {
    Run run;
    return grab(run.openNarrow());
});
// press() starts the questions; after three answers the fourth question, the wavelength, is still
// open when the window is grabbed.
snapshot::Register asking11d("Gitter-frmGitter-asking", [] {
    Run run;
    gitter::frmGitter* w = run.openNarrow();
    run.press(w);
    run.answer("l");
    run.answer("6");
    run.answer(".05");
    return grab(w);
});
snapshot::Register light11d("Gitter-frmGitter-light", [] { return narrow("l", "6", ".05", "633", {}); });
snapshot::Register chains11d("Gitter-frmGitter-chains", [] {
    // The three clicks on different rows draw three chains one after the other, each settled
    // before the next.
    return narrow("l", "6", ".05", "633", {{500, 175}, {500, 60}, {500, 110}});
});
snapshot::Register many11d("Gitter-frmGitter-20-slits", [] { return narrow("l", "20", ".05", "633", {{500, 160}}); });
snapshot::Register cm11d("Gitter-frmGitter-cm", [] { return narrow("c", "5", "10", "3.2", {{500, 120}}); });
snapshot::Register text11d("Gitter-frmtxtF", [] {
    Run run;
    gitter::frmGitter* w = run.narrowScanned("l", "6", ".05", "633");
    shell::ExplanationWindow* text = w->showText();
    return text->grab().toImage();
});

snapshot::Register opened11e("Gitter-frmGitter2-opened", [] {
    Run run;
    return grab(run.openWide());
});
snapshot::Register scanned11e("Gitter-frmGitter2-scanned", [] { return wide("8", "150", "3", "10", {}); });
// Rows 229 and 267 lie 19 and 57 rows from axis row 210. With 280 rows per unit tangent and sin θ
// = kλ/g = 1/15 and 1/5, orders 1 and 3 fall about 18.7 and 57.2 rows off the axis.
snapshot::Register order1("Gitter-frmGitter2-order-1", [] { return wide("8", "150", "3", "10", {{500, 229}}); });
snapshot::Register order3("Gitter-frmGitter2-order-3", [] { return wide("8", "150", "3", "10", {{500, 267}}); });
// Uses the largest accepted slits and constant with the smallest accepted ratio and wavelength,
// clicked on axis row 210.
snapshot::Register wide11e("Gitter-frmGitter2-largest", [] { return wide("20", "300", "1.05", "1", {{500, 210}}); });
snapshot::Register text11e("Gitter-frmtxtS", [] {
    Run run;
    gitter::frmGitter2* w = run.openWide();
    shell::ExplanationWindow* text = w->showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    return image;
});

}  // namespace
