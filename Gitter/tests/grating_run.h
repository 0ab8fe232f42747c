#pragma once

#include "../frmGitter.h"
#include "../frmGitter2.h"
#include "gitter_run.h"

// The grating windows as a user meets them, opened from the program's own sub-menu, for
// window tests, snapshots and benchmarks, stepped by hand with zero delays.
namespace grating_test {

struct Run : gitter_test::Run {
    gitter::frmGitter* openNarrow()
    {
        auto* w = menu()->openGrating();
        settle();
        return w;
    }
    gitter::frmGitter2* openWide()
    {
        auto* w = menu()->openWideGrating();
        settle();
        return w;
    }
    void press(shell::DemoWindow* w)
    {
        w->button(QStringLiteral("cmdStart"))->click();
        settle();
    }
    // 11d with its pattern drawn.
    gitter::frmGitter* narrowScanned(const QString& wave, const QString& n, const QString& g, const QString& lambda)
    {
        gitter::frmGitter* w = openNarrow();
        press(w);
        for (const QString& a : {wave, n, g, lambda})
            answer(a);
        return w;
    }
    // 11e with its pattern drawn.
    gitter::frmGitter2* wideScanned(const QString& n = QStringLiteral("8"), const QString& g = QStringLiteral("150"),
                                    const QString& t = QStringLiteral("3"), const QString& lambda = QStringLiteral("10"))
    {
        gitter::frmGitter2* w = openWide();
        press(w);
        for (const QString& a : {n, g, t, lambda})
            answer(a);
        return w;
    }
};

inline int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace grating_test
