#include <QtTest>

#include "fermat_run.h"
#include "script.h"

using fermat_test::Run;

// The sub-menu opens the experiment afresh every time and presses its run button once; the
// menu button returns to the sub-menu, and the end button ends the program.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void experimentOpensAfreshEveryTime();
    void endButtonEnds();
};

void MenuTest::experimentOpensAfreshEveryTime()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Fermat-Prinzip der  Strahlenoptik"));
    QPointer<fermat::frmFour3> first;
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button("cmda")->click();
        run.settle();
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        fermat::frmFour3* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* mirror = qobject_cast<fermat::frmFour3*>(top); mirror && mirror->isVisible())
                w = mirror;
        QVERIFY(w);
        QVERIFY(w != first);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("13) Cornu-Spirale und Fermat-Prinzip bei Reflexion an beliebig gekrümmter Kurve"));
        // The opening's press set the caption only; nothing is drawn before the mouse moves.
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("   2mal klicken"));
        QVERIFY(!w->button("cmdStart")->isVisible());
        QVERIFY(w->button("cmdStart")->isDefault());
        QCOMPARE(w->stage(), int(fermat::frmFour3::CloseProfile));
        QCOMPARE(w->profile().offset(60), 0.0);
        // A mirror drawn on the first visit is not there on the second.
        fermat_test::moveTo(w, {300, 120}, Qt::LeftButton);
        QCOMPARE(w->profile().offset(60), -50.0);
        first = w;
        w->button("cmdExit")->click();
        run.settle();
        QVERIFY(!first);
        QVERIFY(run.headless.program.subMenu()->isVisible());
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
}

void MenuTest::endButtonEnds()
{
    Run run;
    run.menu()->button("cmdExit")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
