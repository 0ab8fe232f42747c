#pragma once

#include <QtTest>

#include "frmFeld0.h"
#include "headless.h"

// The program as a user meets it: sub-menu first, then a demonstration from its button,
// stepped by hand.
namespace feld_test {

struct Run {
    shell::HeadlessProgram headless{feld::programSetup()};

    feld::frmFeld0* menu()
    {
        if (!headless.program.subMenu() || !headless.program.subMenu()->isVisible())
            headless.program.showSubMenu();
        return qobject_cast<feld::frmFeld0*>(headless.program.subMenu());
    }
    void settle(int limit = 1'000'000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Steps until `done` holds or nothing is left to run.
    template <class Done>
    bool stepUntil(Done done, int limit = 2'000'000)
    {
        while (!done() && limit-- > 0)
            if (!step())
                break;
        return done();
    }
};

}  // namespace feld_test
