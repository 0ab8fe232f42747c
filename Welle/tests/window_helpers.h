#pragma once

#include <QtTest>

#include "frmWelle1.h"
#include "headless.h"
#include "input_box.h"
#include "machine_window.h"
#include "number_text.h"
#include "surface.h"

// The program as a user meets it, for the window tests: sub-menu first, then a demonstration
// from its button, clicked with QTest and stepped by hand.
namespace welle_test {

struct Run {
    shell::HeadlessProgram headless{welle::programSetup()};

    Run() { shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    welle::frmWelle1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<welle::frmWelle1*>(headless.program.subMenu());
    }
    // Runs what is due until the windows wait for the user; a machine that runs on never
    // waits, so the steps are bounded.
    void settle()
    {
        headless.settle(5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // The sub-menu closed for a demonstration is gone before the user can click again.
    void dropClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Frames of a machine window, stepped until `n` more have been computed (or nothing is due).
inline void frames(Run& r, const welle::MachineWindow* w, int n)
{
    const int until = w->framesComputed() + n;
    while (w->framesComputed() < until && r.step()) {
    }
}

inline void click(shell::FixedWindow* w, const char* name)
{
    QTest::mouseClick(w->controls().widget(QString::fromLatin1(name)), Qt::LeftButton);
}

// A mouse move over the surface at a logical point, with the buttons held.
inline void moveMouse(shell::Surface& s, QPointF logical, Qt::MouseButtons buttons)
{
    const QPointF at = s.toDevice(logical);
    QMouseEvent move(QEvent::MouseMove, at, s.mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &move);
}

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

}  // namespace welle_test
