#pragma once

#include <QtTest>

#include "frmWelle1.h"
#include "headless.h"
#include "input_box.h"
#include "surface.h"

// The program as a user meets it, for the window tests: sub-menu first, then a demonstration
// from its button, clicked with QTest and stepped by hand.
namespace ropetheory_test {

template <class Window>
struct Run {
    shell::HeadlessProgram headless{ropetheory::programSetup()};
    QPointer<Window> window;

    ropetheory::frmWelle1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<ropetheory::frmWelle1*>(headless.program.subMenu());
    }
    void settle()
    {
        headless.settle(100000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPushButton* button(const char* name) { return window->controls().button(QString::fromLatin1(name)); }
    QString caption() { return button("cmdStart")->text(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void choose(const char* option) { QTest::mouseClick(window->controls().option(QString::fromLatin1(option)), Qt::LeftButton, {}, QPoint(6, 6)); }
    shell::InputBox* box() { return shell::InputBox::current(); }
    QString boxTitle() { return box() ? box()->windowTitle() : QString(); }
    void answer(const QString& text)
    {
        box()->answer(text);
        settle();
    }
    void answerAll(const QStringList& answers)
    {
        for (const QString& a : answers)
            answer(a);
    }
    // Runs posted steps until `n` more steps of the rope are drawn (or nothing is left to run).
    void steps(long n)
    {
        const long until = window->stepsDrawn() + n;
        while (window->stepsDrawn() < until && headless.scheduler.runNext()) {
        }
    }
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

}  // namespace ropetheory_test
