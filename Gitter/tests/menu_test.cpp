/*
 * Tests the program's sub-menu through gitter_test::Run. For each of the five demonstrations, the
 * test clicks its menu button twice. Each time it finds the newly shown top-level window by object
 * name, checks its exact caption and first question, then cancels and closes it. After each close,
 * the window must be destroyed, the sub-menu visible again and no script pass alive. A second test
 * checks the menu's title and that the end button leads to exactly one quit request.
 */
#include <QtTest>

#include "gitter_run.h"

#include "demo_window.h"
#include "script.h"

#include <QApplication>

using gitter_test::Run;

// The sub-menu opens each demonstration afresh; a) and c) start at once, b), d) and e) wait
// for the user. Leaving returns to the sub-menu, and the end button ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void everyDemonstrationOpensAfreshAfterLeaving_data();
    void everyDemonstrationOpensAfreshAfterLeaving();
    void endButtonEndsWithoutADemonstration();
};

// Captions are compared exactly, including the trailing space in b) and the double space in d).
void MenuTest::everyDemonstrationOpensAfreshAfterLeaving_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstQuestion");   // empty: the window waits for its run button
    QTest::newRow("a") << "cmdD" << "frmPhot7"
                       << "11a) Beugung an zwei Einzelspalten, je für sich, dann am Doppelspalt"
                       << "Wellenlänge in nm";
    QTest::newRow("b") << "cmda" << "frmSpalt" << "11b) Beugung am Einzelspalt, Schirmbild " << "";
    QTest::newRow("c") << "cmdh" << "frmHuygens" << "11c) Spaltbeugung mit Zeigern nach Huygens erklärt"
                       << "Wellenlänge";
    QTest::newRow("d") << "cmdb" << "frmGitter" << "11d)  Beugung am optischen Gitter" << "";
    QTest::newRow("e") << "Command1" << "frmGitter2" << "11e) Gitter mit großer Spaltweite" << "";
}

void MenuTest::everyDemonstrationOpensAfreshAfterLeaving()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, firstQuestion);
    Run run;
    QPointer<QWidget> first;
    // Two visits per row: the window from the first visit must be destroyed on close, so the
    // second visit has to build a new one.
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button(menuButton)->click();
        run.settle();
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        shell::DemoWindow* w = nullptr;
        // Scans every top-level widget. If several visible ones share the name, the last one found
        // wins.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = qobject_cast<shell::DemoWindow*>(top);
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(run.question(), firstQuestion);
        first = w;
        run.cancel();
        if (first)
            first->close();
        run.settle();
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

// The end button is clicked straight from the menu, and after settling the harness must record
// exactly one quit request.
void MenuTest::endButtonEndsWithoutADemonstration()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Beugung an Spalt und Gitter nach Huygens mit Zeigern erklärt"));
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
