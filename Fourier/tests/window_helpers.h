#pragma once

#include <QtTest>

#include "frmFour1.h"
#include "headless.h"
#include "input_box.h"
#include "surface.h"

// The program as a user meets it, for the window tests: sub-menu first, then a demonstration
// from its button, clicked with QTest and stepped by hand.
namespace fourier_test {

struct Run {
    shell::HeadlessProgram headless{fourier::programSetup()};

    fourier::frmFour1* menu() { return qobject_cast<fourier::frmFour1*>(headless.program.subMenu()); }
    fourier::frmFour1* openMenu()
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
    static shell::InputBox* box() { return shell::InputBox::current(); }
    void answer(const QString& text)
    {
        QVERIFY(box());
        box()->answer(text);
        settle();
    }
    void cancel()
    {
        QVERIFY(box());
        box()->cancel();
        settle();
    }
};

inline void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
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

// Moves the pointer over the surface to the logical point, with the left button held or not.
inline void moveOver(shell::Surface& s, QPointF logical, bool held)
{
    const QPoint at = s.toDevice(logical);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), s.mapToGlobal(QPointF(at)), Qt::NoButton,
                     held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &move);
}

}  // namespace fourier_test
