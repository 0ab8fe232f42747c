#pragma once

#include "../frmKnall1.h"
#include "headless.h"
#include "input_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a demonstration from its button, stepped by hand with zero delays.
namespace michelson_test {

struct Run {
    shell::HeadlessProgram headless{michelson::programSetup()};

    michelson::frmKnall1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<michelson::frmKnall1*>(headless.program.subMenu());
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
    QString askingFor() const { return asking() ? shell::InputBox::current()->windowTitle() : QString(); }
};

// A click as the user makes it, then the script's steps up to its next wait.
inline void click(QWidget* window, const char* name, Run& run, bool settle = true)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    Q_ASSERT(button);
    button->click();
    if (settle)
        run.settle();
}

}  // namespace michelson_test
