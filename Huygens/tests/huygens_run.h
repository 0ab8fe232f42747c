#pragma once

#include "../frmFour1.h"
#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a demonstration from its button, stepped by hand with zero delays.
namespace huygens_test {

struct Run {
    shell::HeadlessProgram headless{huygens::programSetup()};

    huygens::frmFour1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<huygens::frmFour1*>(headless.program.subMenu());
    }
    void settle(int limit = 100000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Steps until the window has drawn `frames` more frames, or nothing is due.
    template <class Window>
    void frames(Window* w, int frames)
    {
        const int target = w->framesDrawn() + frames;
        while (w->framesDrawn() < target && step()) {
        }
    }
    // Answers the input box now open; nothing happens when none is.
    void answer(const QString& text)
    {
        if (shell::InputBox* box = shell::InputBox::current())
            box->answer(text);
    }
};

}  // namespace huygens_test
