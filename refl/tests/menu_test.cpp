/*
 * Tests the sub-menu. Each demonstration opens straight into its first stage and closes by its own
 * button. A reopened whole-screen window starts with no frames and asks afresh. The beam window's
 * cmdNeu returns to the menu with no windows left, and the menu's end button asks once to quit.
 */
#include <QtTest>

#include "refl_run.h"

#include "frmReal.h"
#include "frmRefl1.h"
#include "frmRefl2.h"
#include "frmStrahl.h"

#include <QPointer>

using refl_test::Run;

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void everyDemonstrationStartsAtOnceAndAfresh();
    void endButtonEndsWithoutADemonstration();
};

void MenuTest::everyDemonstrationStartsAtOnceAndAfresh()
{
    Run run;
    // Each opening runs its first stage at once: 9a and 9b their introductions, 9c its
    // question, 9d its introduction.
    refl::frmRefl1* mirror = run.menu()->openMirror();
    run.settle();
    QCOMPARE(mirror->runner().stage(), int(refl::frmRefl1::AskWavelength));
    mirror->button("cmdEnde")->click();
    run.settle();

    refl::frmReal* foil = run.menu()->openFoil();
    run.settle();
    QCOMPARE(foil->runner().stage(), int(refl::frmReal::AskPositions));
    foil->button("cmdEnde")->click();
    run.settle();

    refl::frmRefl2* screen = run.menu()->openWholeScreen();
    run.settle();
    QVERIFY(shell::InputBox::current());
    run.answer(QStringLiteral("32"));
    run.settle();
    screen->button("cmdEnde")->click();
    run.settle();
    // Opened again: a fresh window asks afresh.
    QPointer<refl::frmRefl2> again = run.menu()->openWholeScreen();
    run.settle();
    // A reopened window has drawn nothing yet, so it is a new instance rather than the one closed
    // before.
    QCOMPARE(again->framesDrawn(), 0L);
    QVERIFY(shell::InputBox::current());
    // Cancelling the fresh question leaves the window open, so it still has to be ended by its
    // button.
    run.cancel();
    run.settle();
    again->button("cmdEnde")->click();
    run.settle();
    QVERIFY(!again);

    refl::frmStrahl* beam = run.menu()->openBeam();
    run.settle();
    QCOMPARE(beam->runner().stage(), int(refl::frmStrahl::AskWavelength));
    beam->button("cmdNeu")->click();
    run.settle();
    QVERIFY(run.menu()->isVisible());
    // After every window has been closed, the program holds no demonstration window.
    QCOMPARE(run.headless.program.windows().size(), 0);
}

void MenuTest::endButtonEndsWithoutADemonstration()
{
    Run run;
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
