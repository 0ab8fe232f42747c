#pragma once

#include "../frmFour1.h"
#include "../frmFour3.h"
#include "headless.h"

#include <QApplication>
#include <QMouseEvent>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then the demonstration from its button, stepped by hand with zero delays. The mouse
// reaches the window's surface as the window system's events do.
namespace fermat_test {

struct Run {
    shell::HeadlessProgram headless{fermat::programSetup()};

    fermat::frmFour1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<fermat::frmFour1*>(headless.program.subMenu());
    }
    fermat::frmFour3* open()
    {
        fermat::frmFour3* w = menu()->openMirror();
        settle();
        return w;
    }
    void settle(int limit = 1000000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A mouse event on the surface at a logical position, through the window system's path: the
// position arrives rounded to a whole pixel.
inline void mouse(fermat::frmFour3* w, QEvent::Type type, QPointF logical, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    shell::Surface& s = w->surface();
    const QPointF pos = s.toDevice(logical).toPointF() / s.deviceRatio();
    QMouseEvent event(type, pos, s.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&s, &event);
}
// The window's own handlers at exact logical positions.
inline void moveTo(fermat::frmFour3* w, QPointF at, Qt::MouseButtons held = Qt::NoButton)
{
    w->pointerMoved(held, at);
}
inline void press(fermat::frmFour3* w, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    w->pointerPressed(button, at);
}

// Draws the mirror y(x) from left to right with the button held, one pass over every column,
// and lets go at the right end.
template <class Profile>
void drawMirror(fermat::frmFour3* w, Profile y)
{
    press(w, {40.5, y(40.5)});
    for (double x = 40.5; x <= 605; x += 5)
        moveTo(w, {x, y(x)}, Qt::LeftButton);
}

// The run button clicked as the user clicks it, then the pass run to its end.
inline void request(Run& run, fermat::frmFour3* w)
{
    w->pressRun();
    run.settle();
}

}  // namespace fermat_test
