/*
 * Drives the program's sub-menu through a headless Run. Each data row names a menu button, the
 * window it should open, that window's first stage and the button that leaves it. Every row opens
 * its window twice, and each visit checks that leaving destroys the window, shows the sub-menu
 * again and leaves no script pass alive. A separate test checks that the end button makes exactly
 * one quit request.
 */
#include <QtTest>

#include "linse_run.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "frmBildpunkt.h"
#include "frmBrech2.h"
#include "script.h"

using linse_test::Run;

// The sub-menu opens each demonstration afresh and presses its run button once; leaving it
// returns to the sub-menu, and the end button ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void everyDemonstrationStartsAtOnceAndAfreshAfterLeaving_data();
    void everyDemonstrationStartsAtOnceAndAfreshAfterLeaving();
    void endButtonEndsWithoutADemonstration();
};

void MenuTest::everyDemonstrationStartsAtOnceAndAfreshAfterLeaving_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("firstStage");
    QTest::addColumn<QString>("leaveButton");
    // Row b leaves by cmdEnde while the others leave by cmdNeu; each way must bring the sub-menu
    // back.
    QTest::newRow("a") << "cmda" << "frmBrech2" << int(linse::frmBrech2::SourceChosen) << "cmdNeu";
    QTest::newRow("b") << "cmdb" << "frmBildpunkt" << int(linse::frmBildpunkt::Start) << "cmdEnde";
    QTest::newRow("c") << "cmdc" << "frmBeug" << int(linse::frmBeug::ScreenWanted) << "cmdNeu";
    QTest::newRow("d") << "cmdd" << "frmBeug2" << int(linse::frmBeug2::FirstWanted) << "cmdNeu";
}

void MenuTest::everyDemonstrationStartsAtOnceAndAfreshAfterLeaving()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, window);
    QFETCH(int, firstStage);
    QFETCH(QString, leaveButton);
    Run run;
    // A guarded pointer turns null once the window it points at is destroyed, and the check after
    // leaving relies on that.
    QPointer<QWidget> first;
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button(menuButton)->click();
        run.settle();
        // The sub-menu must be hidden while a demonstration runs; it may also not exist yet.
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        linse::SteppedWindow* w = nullptr;
        // Looks up the demonstration by object name among the visible top-level widgets only, so a
        // hidden window with the same name is not taken.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = qobject_cast<linse::SteppedWindow*>(top);
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->stage(), firstStage);
        // 10b's first press asks for the lens's index at once.
        QCOMPARE(run.asking(), window == QStringLiteral("frmBildpunkt"));
        first = w;
        w->button(leaveButton)->click();
        run.settle();
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
        // No script pass may outlive the window that started it.
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

void MenuTest::endButtonEndsWithoutADemonstration()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral(" Lichtbrechung und Linsenabbildung"));
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
