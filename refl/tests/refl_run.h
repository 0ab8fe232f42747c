#pragma once

#include "../frmBrechung.h"
#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a demonstration from its button, stepped by hand with zero delays.
namespace refl_test {

struct Run {
    shell::HeadlessProgram headless{refl::programSetup()};

    refl::frmBrechung* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<refl::frmBrechung*>(headless.program.subMenu());
    }
    void settle(int limit = 1000000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Steps until the window has walked `frames` more strips, or nothing is due.
    template <class Window>
    void frames(Window* w, int frames)
    {
        const long target = w->framesDrawn() + frames;
        while (w->framesDrawn() < target && step()) {
        }
    }
    // Answers the input box now open; false when none is.
    bool answer(const QString& text)
    {
        shell::InputBox* box = shell::InputBox::current();
        if (!box)
            return false;
        box->answer(text);
        return true;
    }
    bool cancel()
    {
        shell::InputBox* box = shell::InputBox::current();
        if (!box)
            return false;
        box->cancel();
        return true;
    }
};

}  // namespace refl_test
