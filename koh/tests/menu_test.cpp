/*
 * Checks the sub-menu through the headless run. Each demonstration button opens a window that is
 * newly built on every visit, carries the expected title, and has no prompt open and no pass
 * running. The window's leave button deletes it and brings the sub-menu back. Closing a window
 * while its prompt is open acts like that button, and the end button makes exactly one quit
 * request.
 */
#include <QtTest>

#include "koh_run.h"

#include "frmHuygens.h"
#include "frmSpalt.h"
#include "frmSpalt2.h"
#include "frmWeg2.h"
#include "script.h"

using koh_test::Run;

// The sub-menu opens each demonstration afresh; none is started by the sub-menu, each waits
// for the user's first run click. Leaving returns to the sub-menu; the end button ends.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void everyDemonstrationWaitsForItsFirstClick_data();
    void everyDemonstrationWaitsForItsFirstClick();
    void closingTheWindowActsAsItsMenuButton();
    void endButtonEndsWithoutADemonstration();
};

void MenuTest::everyDemonstrationWaitsForItsFirstClick_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("leaveButton");
    // Each row names the menu button, the window's object name and title, and the button that
    // leaves it. 15c leaves with cmdExit, the others with cmdNeu.
    QTest::newRow("a") << "cmda" << "frmSpalt" << "15a) Zwei Quellpunkte vor dem Doppelspalt" << "cmdNeu";
    QTest::newRow("b") << "cmdb" << "frmSpalt2" << "15b)  Breiter Beleuchtungsspalt bei Interferenzexperimenten" << "cmdNeu";
    QTest::newRow("c") << "cmdLang" << "frmHuygens" << "15c) Kohärenzlänge bei Spaltbeugung" << "cmdExit";
    QTest::newRow("d") << "cmdc" << "frmWeg2" << "15d) Kohärenz und Welcher-Weg-Information" << "cmdNeu";
}

void MenuTest::everyDemonstrationWaitsForItsFirstClick()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, leaveButton);
    Run run;
    QPointer<QWidget> first;
    // first is a QPointer and becomes null once its window is deleted. On the second visit it
    // still holds the last address compared, so the new window must differ from it.
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button(menuButton)->click();
        run.settle();
        // The sub-menu may not exist yet on the first visit; otherwise it must be hidden while a
        // demonstration shows.
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        shell::DemoWindow* w = nullptr;
        // The window is found by object name among the visible top-level widgets; the last match
        // wins.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = qobject_cast<shell::DemoWindow*>(top);
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(!run.asking());
        QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
        QCOMPARE(shell::Script::passesAlive(), 0);
        first = w;
        w->button(leaveButton)->click();
        run.settle();
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
    }
}

void MenuTest::closingTheWindowActsAsItsMenuButton()
{
    Run run;
    koh::frmSpalt2* w = run.menu()->openWideSource();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(run.asking());
    QPointer<koh::frmSpalt2> guard(w);
    w->close();
    run.settle();
    QVERIFY(!guard);
    QVERIFY(!run.asking());
    QVERIFY(run.headless.program.subMenu()->isVisible());
    QCOMPARE(shell::Script::passesAlive(), 0);
}

void MenuTest::endButtonEndsWithoutADemonstration()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Kohärenzbedingung bei Interferenz"));
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
