#pragma once

#include <QtTest>

#include "../frmFrequ0.h"
#include "headless.h"
#include "surface.h"

// The program as a user meets it, for the window tests: sub-menu first, then a demonstration
// from its button, clicked with QTest and stepped by hand.
namespace frequ_test {

struct Run {
    shell::HeadlessProgram headless{frequ::programSetup()};

    frequ::frmFrequ0* menu() { return qobject_cast<frequ::frmFrequ0*>(headless.program.subMenu()); }
    frequ::frmFrequ0* openMenu()
    {
        if (!menu())
            headless.program.showSubMenu();
        return menu();
    }
    void settle()
    {
        headless.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
};

// True if a pixel of the colour lies within `radius` device pixels of the logical point.
inline bool colourNear(const shell::Surface& s, QPointF logical, const QColor& colour, int radius = 2)
{
    const QPoint centre = s.toDevice(logical);
    const QImage& img = s.image();
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (img.rect().contains(p) && img.pixelColor(p) == colour)
                return true;
        }
    return false;
}

}  // namespace frequ_test
