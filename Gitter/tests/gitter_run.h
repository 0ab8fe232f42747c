#pragma once

#include "../frmGitter0.h"
#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a demonstration from its button, stepped by hand with zero delays.
namespace gitter_test {

struct Run {
    shell::HeadlessProgram headless{gitter::programSetup()};

    gitter::frmGitter0* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<gitter::frmGitter0*>(headless.program.subMenu());
    }
    void settle(int limit = 1000000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Answers the input box now open and lets the script go on; nothing happens when none is.
    void answer(const QString& text)
    {
        if (shell::InputBox* box = shell::InputBox::current())
            box->answer(text);
        settle();
    }
    void cancel()
    {
        if (shell::InputBox* box = shell::InputBox::current())
            box->cancel();
        settle();
    }
    bool asking() const { return shell::InputBox::current() != nullptr; }
    QString question() const
    {
        shell::InputBox* box = shell::InputBox::current();
        return box ? box->windowTitle() : QString();
    }
};

}  // namespace gitter_test
