#pragma once

#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>

namespace shell {

// A program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a demonstration from its button, stepped by hand with zero delays. A program's
// fixture derives from it and adds what its demonstrations need.
template <class SubMenu>
struct HeadlessRun {
    explicit HeadlessRun(ProgramSetup setup) : headless(std::move(setup)) {}

    HeadlessProgram headless;

    SubMenu* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<SubMenu*>(headless.program.subMenu());
    }
    // Runs the scripts until they wait for the user, and deletes the windows they closed.
    void settle(int limit = 1'000'000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Answers the input box now open and lets the script go on; nothing happens when none is.
    void answer(const QString& text)
    {
        if (InputBox* box = InputBox::current())
            box->answer(text);
        settle();
    }
    void cancel()
    {
        if (InputBox* box = InputBox::current())
            box->cancel();
        settle();
    }
    bool asking() const { return InputBox::current() != nullptr; }
    // The title of the input box now open, which names what it asks for.
    QString question() const
    {
        InputBox* box = InputBox::current();
        return box ? box->windowTitle() : QString();
    }
};

}  // namespace shell
