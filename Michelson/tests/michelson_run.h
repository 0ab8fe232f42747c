#pragma once

#include "../frmKnall1.h"
#include "headless_run.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

// The program as a user meets it, for window tests, snapshots and benchmarks.
namespace michelson_test {

struct Run : shell::HeadlessRun<michelson::frmKnall1> {
    Run() : HeadlessRun(michelson::programSetup()) {}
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
