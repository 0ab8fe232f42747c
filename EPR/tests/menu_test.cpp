/*
 * Tests the EPR sub-menu as a user meets it: the button captions and title, that the wave window
 * opens fresh each visit without starting, that the overview returns to the sub-menu by either
 * close path without a new calibration run or quit request, that the overview draws every contents
 * line, and that the end button asks to quit. Each test builds its own Run and settles after each
 * click.
 */
#include <QtTest>

#include "epr_run.h"

#include "Form2.h"
#include "frmepr2.h"
#include "script.h"

using epr_test::Run;

// The sub-menu opens each window afresh and waits for the user; the overview leads back to
// the sub-menu without measuring again; the end button ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsCarryTheirItems_data();
    void buttonsCarryTheirItems();
    void waveDemonstrationOpensAfreshAndWaits();
    void overviewReturnsWithoutMeasuringAgain_data();
    void overviewReturnsWithoutMeasuringAgain();
    void overviewPrintsItsContents();
    void endButtonEndsWithoutAnyWindowOpened();
};

void MenuTest::buttonsCarryTheirItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a") << "cmda" << "a) Polarisation einer Querwelle (klassisch)";
    // Trailing blanks belong to the captions and are compared exactly.
    QTest::newRow("b") << "cmdb" << "b) Polarisation von Photonen                     ";
    // The names of c) and d) are crossed over.
    QTest::newRow("c on cmdd") << "cmdd" << "c) Problem des EPR;  'Verschränkung'       ";
    QTest::newRow("d on cmdc") << "cmdc" << "d) Zwei 'verschränkte' Photonen (EPR)      ";
    QTest::newRow("overview") << "cmdInh" << "Übersicht";
    // The ampersand is kept in text(), as Qt stores the mnemonic marker in the caption.
    QTest::newRow("end") << "CommandEnde" << "&Hauptmenü;   Ende";
}

void MenuTest::buttonsCarryTheirItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Run run;
    // The sub-menu title is checked in every row alongside the button.
    QCOMPARE(run.menu()->windowTitle(),
             QStringLiteral("Polarisation  von Wellen und  das  EPR-Paradoxon  der  Quantentheorie"));
    QVERIFY(run.menu()->button(name));
    QCOMPARE(run.menu()->button(name)->text(), caption);
}

void MenuTest::waveDemonstrationOpensAfreshAndWaits()
{
    Run run;
    QPointer<QWidget> first;
    // Two visits: the second must get a new window, since the first was destroyed through cmdNeu.
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button("cmda")->click();
        run.settle();
        // While the demonstration is shown the sub-menu is either gone or hidden.
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        auto* w = qobject_cast<epr::frmepr2*>(Run::shown("frmepr2"));
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(), QStringLiteral("18a) Polarisation von klassischen Querwellen an einfachen Polarisationsfolien"));
        // Nothing is started: the introduction waits for a choice.
        QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
        QCOMPARE(w->stage(), 0);
        QVERIFY(!w->button("cmdStart")->isEnabled());
        QVERIFY(!w->button("cmdText")->isEnabled());
        QVERIFY(!w->controls().option("optein")->isChecked());
        QVERIFY(!w->controls().option("optzwei")->isChecked());
        // The first visit leaves a picture behind; the second must not find it.
        w->controls().option("optein")->click();
        w->pressRun();
        run.settle();
        // After choosing optein and one press the window stands at stage 3.
        QCOMPARE(w->stage(), 3);
        first = w;
        w->button("cmdNeu")->click();
        run.settle();
        // The QPointer is null, so the old window was deleted; Run::settle delivers deferred
        // deletes.
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
        // No script pass outlives the window.
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

void MenuTest::overviewReturnsWithoutMeasuringAgain_data()
{
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("Weiter") << false;
    QTest::newRow("closed by the window manager") << true;
}

void MenuTest::overviewReturnsWithoutMeasuringAgain()
{
    QFETCH(bool, byWindowManager);
    Run run;
    run.menu();
    // The count is taken after the sub-menu is shown, so only runs caused by the overview's round
    // trip would change it.
    const int measured = run.headless.program.calibrationRuns();
    run.menu()->button("cmdInh")->click();
    run.settle();
    QPointer<epr::Form2> overview = qobject_cast<epr::Form2*>(Run::shown("Form2"));
    QVERIFY(overview);
    QCOMPARE(overview->windowTitle(), QStringLiteral("18) Übersicht und Inhaltsverzeichnis"));
    QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
    // Closing by the window manager must return the same way as the Weiter button.
    if (byWindowManager)
        overview->close();
    else
        overview->button("cmdW")->click();
    run.settle();
    QVERIFY(!overview);
    QVERIFY(run.headless.program.subMenu());
    QVERIFY(run.headless.program.subMenu()->isVisible());
    QCOMPARE(run.headless.program.calibrationRuns(), measured);
    // Returning from the overview is not ending the program.
    QCOMPARE(run.headless.quitRequests, 0);
}

void MenuTest::overviewPrintsItsContents()
{
    Run run;
    epr::Form2* overview = run.menu()->openOverview();
    run.settle();
    shell::Surface& s = overview->surface();
    // The table holds fifteen lines.
    QCOMPARE(epr::Form2::contents().size(), std::size_t(15));
    // Every line of the table of contents left black type just right of and below its corner.
    for (const epr::Form2::Line& line : epr::Form2::contents()) {
        bool inked = false;
        // Searches a 60 by 14 pixel box from each line's corner for a black pixel.
        for (int dx = 0; dx < 60 && !inked; ++dx)
            for (int dy = 0; dy < 14 && !inked; ++dy)
                inked = s.pixelAt(line.at + QPointF(dx, dy)) == QColor(Qt::black);
        QVERIFY2(inked, qPrintable(line.text));
    }
    // And nothing above the first line: the corners are the texts' top left, not baselines.
    for (int x = 0; x < 600; x += 3)
        QCOMPARE(s.pixelAt({double(x), 5}), QColor(Qt::white));
}

void MenuTest::endButtonEndsWithoutAnyWindowOpened()
{
    Run run;
    // The end button is clicked with no demonstration opened; exactly one quit request results.
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
