/*
 * Checks the halb sub-menu. Each demonstration button, pressed twice, opens a fresh visible window
 * with its caption and an untouched state. cmdNeu deletes that window, ends every pass and shows
 * the sub-menu again. The end button asks the headless program to quit once.
 */
#include <QtTest>

#include "halb_run.h"

#include "frmFres.h"
#include "frmHalb.h"
#include "script.h"

using halb_test::Run;

// The sub-menu opens each demonstration afresh and waits for the user's first press; leaving
// returns to the sub-menu, and the end button ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void demonstrationsWaitForTheFirstPressAndOpenAfresh_data();
    void demonstrationsWaitForTheFirstPressAndOpenAfresh();
    void endButtonEndsWithoutADemonstration();
};

void MenuTest::demonstrationsWaitForTheFirstPressAndOpenAfresh_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("runCaption");
    // Window object names and captions, trailing blanks included, are compared exactly.
    QTest::newRow("a") << "cmda" << "frmHalb" << "12a) Beugung an einer scharfen Kante, Schattenbildung" << "&Weiter";
    QTest::newRow("b") << "cmdb" << "frmFres" << "12b)  Beugung am weiten Spalt" << "&W e i t e r ";
}

void MenuTest::demonstrationsWaitForTheFirstPressAndOpenAfresh()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, runCaption);
    Run run;
    QPointer<QWidget> first;
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button(menuButton)->click();
        run.settle();
        // While a demonstration is open, the sub-menu is absent or hidden.
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        halb::PatternWindow* w = nullptr;
        // The window is found among the visible top-level widgets by its object name.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = qobject_cast<halb::PatternWindow*>(top);
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(), caption);
        // Nothing was pressed: no question, no pass, the run button as the table has it.
        QVERIFY(!run.asking());
        QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
        QCOMPARE(w->button("cmdStart")->text(), runCaption);
        QVERIFY(w->button("cmdStart")->isVisible());
        QVERIFY(!w->button("cmdLösch")->isVisible());
        first = w;
        w->button("cmdNeu")->click();
        run.settle();
        // first is a QPointer, so a null value here shows the window was deleted.
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
        // No script pass survives leaving the demonstration.
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

void MenuTest::endButtonEndsWithoutADemonstration()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Zum Huygens-Prinzip "));
    run.menu()->button("CommandEnde")->click();
    run.settle();
    // The headless run counts exactly one quit request.
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
