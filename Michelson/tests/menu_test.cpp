/*
 * Drives the whole program headless through michelson_test::Run, clicking buttons in the menu, its
 * sub-menu and the demonstration windows as a user would. After each click, run.settle() lets the
 * script go on to its next wait, so every check sees a resting state. The tests find demonstration
 * and explanation windows by object name among QApplication::topLevelWidgets(), and hold them in a
 * QPointer so that a window which was destroyed, rather than only hidden, shows up as null. Frame
 * counts taken before and after stepping tell whether an animation moved.
 */
#include <QtTest>

#include "michelson_run.h"

#include "frmKnall2.h"
#include "frmkoh3.h"
#include "script.h"

using michelson_test::Run;

// The sub-menu opens each demonstration afresh without pressing its run button; leaving it,
// by the menu button or by closing the window, returns to the sub-menu, and the end button
// ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void demonstrationsWaitForTheFirstClickAndOpenAfresh_data();
    void demonstrationsWaitForTheFirstClickAndOpenAfresh();
    void endButtonEndsTheProgram();
    void explanationHoldsTheAnimationWhichThenRunsOn_data();
    void explanationHoldsTheAnimationWhichThenRunsOn();
};

void MenuTest::demonstrationsWaitForTheFirstClickAndOpenAfresh_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // When true, the window is left through close(); when false, through its cmdNeu button.
    QTest::addColumn<bool>("byClose");
    QTest::newRow("a, menu button") << "cmda" << "frmKnall2" << "14a) Michelson-Interferometer" << false;
    QTest::newRow("a, closed") << "cmda" << "frmKnall2" << "14a) Michelson-Interferometer" << true;
    QTest::newRow("b, menu button") << "cmdb" << "frmkoh3" << "14b) Kohärenz am Glimmerblatt; Kohärenzlänge" << false;
    QTest::newRow("b, closed") << "cmdb" << "frmkoh3" << "14b) Kohärenz am Glimmerblatt; Kohärenzlänge" << true;
}

void MenuTest::demonstrationsWaitForTheFirstClickAndOpenAfresh()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(bool, byClose);
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Michelson-Interferometer und Kohärenzlänge"));
    QPointer<shell::DemoWindow> first;
    // Two visits in one run show that the second opening begins in the same untouched state as the
    // first.
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button(menuButton)->click();
        run.settle();
        // While a demonstration is shown, the sub-menu either does not exist yet or is hidden.
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        shell::DemoWindow* w = nullptr;
        // Only a visible window with the row's object name counts; if several match, the last one
        // found is used.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = qobject_cast<shell::DemoWindow*>(top);
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(), caption);
        // Nothing was pressed: no question yet, and the first click starts the script.
        QVERIFY(!run.asking());
        QCOMPARE(w->runner().runFlag(), 1);
        QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
        w->button("cmdStart")->click();
        run.settle();
        // The first click leads the script to a question, so asking() turns true.
        QVERIFY(run.asking());
        first = w;
        if (byClose)
            w->close();
        else
            w->button("cmdNeu")->click();
        run.settle();
        // The QPointer was cleared, so leaving destroyed the window, whichever way was used.
        QVERIFY(!first);
        QVERIFY(!run.asking());
        QVERIFY(run.headless.program.subMenu()->isVisible());
        // Leaving also ended the script pass: no Script pass object is left alive.
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

void MenuTest::endButtonEndsTheProgram()
{
    Run run;
    QCOMPARE(run.menu()->button("CommandEnde")->text(), QStringLiteral("&Hauptmenü;  Ende"));
    run.menu()->button("cmda")->click();
    run.settle();
    QPointer<QWidget> demo;
    // Looks for the window by object name only, whether or not it is visible.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmKnall2"))
            demo = top;
    QVERIFY(demo);
    // The demonstration is left first, so the end button is pressed from the sub-menu.
    demo->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
    run.settle();
    run.menu()->button("CommandEnde")->click();
    run.settle();
    // The headless run counts quit requests instead of quitting; exactly one must arrive.
    QCOMPARE(run.headless.quitRequests, 1);
    // Ending the program also destroyed the demonstration window that was left earlier.
    QVERIFY(!demo);
}

void MenuTest::explanationHoldsTheAnimationWhichThenRunsOn_data()
{
    QTest::addColumn<bool>("interferometer");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("window");
    QTest::newRow("14a") << true << "0" << "frmtxt";
    QTest::newRow("14b") << false << " 0.1" << "frmtxtB";
}

// Both text buttons are of the plain kind: the running animation stands still while the
// explanation is open and goes on afterwards, with the run button offering "Weiter".
void MenuTest::explanationHoldsTheAnimationWhichThenRunsOn()
{
    QFETCH(bool, interferometer);
    QFETCH(QString, answer);
    QFETCH(QString, window);
    Run run;
    // Opens the demonstration through the menu directly, without the sub-menu buttons.
    shell::DemoWindow* w = interferometer ? static_cast<shell::DemoWindow*>(run.menu()->openInterferometer())
                                          : static_cast<shell::DemoWindow*>(run.menu()->openMicaSheet());
    // The frame count depends on the window type: the interferometer's t(), or 0 before its model
    // exists, and frmkoh3's framesDrawn().
    const auto frames = [&] {
        if (auto* a = qobject_cast<michelson::frmKnall2*>(w))
            return a->interferometer() ? a->interferometer()->t() : 0;
        return qobject_cast<michelson::frmkoh3*>(w)->framesDrawn();
    };
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    // Answers the question that the first click raised, with a value the script accepts.
    shell::InputBox::current()->answer(answer);
    // Steps until three frames are drawn or step() reports that nothing more can run.
    while (frames() < 3 && run.step()) {
    }
    w->button("cmdText")->click();
    QWidget* text = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == window && top->isVisible())
            text = top;
    QVERIFY(text);
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    const int before = frames();
    // Fifty steps while the explanation is open must not draw a single frame.
    for (int i = 0; i < 50; ++i)
        run.step();
    QCOMPARE(frames(), before);
    text->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCoreApplication::processEvents();
    QCOMPARE(w->runner().runFlag(), 0);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    // The count must then reach exactly three more frames, which shows that the loop stopped on
    // the count and not because the run ran out of steps.
    while (frames() < before + 3 && run.step()) {
    }
    QCOMPARE(frames(), before + 3);
    QVERIFY(!run.asking());
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
