/*
 * Exercises the Fourier submenu. It checks the menu's caption, button texts and a single
 * calibration run. For each button it checks the demonstration window it opens, found by object
 * name among the visible top-level widgets, and that the window has already started. It also
 * checks that the end button requests exactly one quit.
 */
#include <QtTest>

#include "frmEinf.h"
#include "frmFour2.h"
#include "frmFour3.h"
#include "frmFour4.h"
#include "window_helpers.h"

using namespace shell;
using fourier::frmFour1;

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void theSubMenuShowsItsButtonsAndCalibratesOnce();
    void eachButtonOpensItsDemonstrationStarted_data();
    void eachButtonOpensItsDemonstrationStarted();
    void theEndButtonEndsTheProgram();
};

void MenuTest::theSubMenuShowsItsButtonsAndCalibratesOnce()
{
    fourier_test::Run r;
    frmFour1* menu = r.openMenu();
    QCOMPARE(menu->windowTitle(), QStringLiteral("Fourier-Analyse von Schwingungen und Wellen"));
    QCOMPARE(menu->button("cmdc")->text(), QStringLiteral("  a) Begründung für Analyse und Synthese              "));
    QCOMPARE(menu->button("cmdd")->text(), QStringLiteral("  b) Praktische Ausführung an Sinuswellen              "));
    QCOMPARE(menu->button("cmdb")->text(), QStringLiteral("   c) Prüfung an schwingender Saite (Sinus, Kosinus) "));
    QCOMPARE(menu->button("cmda")->text(), QStringLiteral("d) Fourier von Hand (mit Sinus und Kosinus)        "));
    QCOMPARE(menu->button("cmdExit")->text(), QStringLiteral("Hauptmenü; Ende"));
    // The still clock does not advance during the calibration loop.
    QCOMPARE(r.headless.program.calibration(), 0.3);
    // Closing a demonstration and returning to the menu must not calibrate again: the run count
    // stays 1.
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
    QPointer<fourier::frmFour3> window = menu->openByHand();
    r.settle();
    fourier_test::click(window, "cmdExit");
    r.settle();
    QVERIFY(!window);
    QVERIFY(r.menu()->isVisible());
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
}

void MenuTest::eachButtonOpensItsDemonstrationStarted_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // Each row pairs a button's object name with the object name and caption of the window it
    // opens.
    QTest::newRow("a") << "cmdc" << "frmEinf" << "5a) Begründung für Analyse und Synthese";
    QTest::newRow("b") << "cmdd" << "frmFour4" << "5b) Praktische Ausführung der Synthese an Sinuswellen";
    QTest::newRow("c") << "cmdb" << "frmFour2" << "5c) Analyse und Synthese an schwingender Saite";
    QTest::newRow("d") << "cmda" << "frmFour3" << "5d) Fourier-Analyse und Synthese von Hand (Sinus und Kosinus)";
}

void MenuTest::eachButtonOpensItsDemonstrationStarted()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    fourier_test::Run r;
    QTest::mouseClick(r.openMenu()->button(button), Qt::LeftButton);
    r.settle();
    // The menu is hidden, or gone, while a demonstration is open.
    QVERIFY(!r.menu() || !r.menu()->isVisible());
    fourier::FourierWindow* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == window)
            opened = qobject_cast<fourier::FourierWindow*>(w);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    // Started at once: the script waits for a click or asks its first question.
    QVERIFY(opened->waitingForClick() || fourier_test::Run::box());
    // A pending question is cancelled so it does not stay open when the window closes.
    if (InputBox* box = fourier_test::Run::box())
        box->cancel();
    opened->close();
    r.settle();
}

void MenuTest::theEndButtonEndsTheProgram()
{
    fourier_test::Run r;
    QTest::mouseClick(r.openMenu()->button("cmdExit"), Qt::LeftButton);
    // Ending counts as one quit request on the headless run.
    QCOMPARE(r.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
