#pragma once

#include "../frmKnall1.h"
#include "headless.h"

#include <QApplication>
#include <QCoreApplication>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then a window from its button, stepped by hand with zero delays.
namespace epr_test {

struct Run {
    shell::HeadlessProgram headless{epr::programSetup()};

    epr::frmKnall1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<epr::frmKnall1*>(headless.program.subMenu());
    }
    void settle(int limit = 1000000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The visible top-level window of that name, if any.
    static QWidget* shown(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                return top;
        return nullptr;
    }
};

}  // namespace epr_test
