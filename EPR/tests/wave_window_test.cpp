/*
 * Tests the one- and two-direction wave simulations of window 18a. setUp opens the window from the
 * sub-menu, picks an option and runs the setup press, which leaves the window waiting for the
 * angle bar. From there the tests move the bar, run the wave and read the percentages in the
 * result lines through percentIn. They also cover what happens when the user presses again
 * mid-wave, returns to the choice, opens the text window or leaves the window.
 */
#include <QtTest>

#include "epr_run.h"

#include "explanation_window.h"
#include "frmepr2.h"
#include "script.h"

#include <QScrollBar>

using epr::frmepr2;
using epr_test::Run;

namespace {

// 18a opened from the sub-menu with a simulation chosen and set up, waiting for the angle.
frmepr2* setUp(Run& run, const char* option)
{
    frmepr2* w = run.menu()->openWave();
    run.settle();
    w->controls().option(option)->click();
    w->pressRun();
    run.settle();
    return w;
}

// The number in a result line between "auf  " and " %", 0 where "###" printed nothing.
int percentIn(const QString& line)
{
    // The offset of 5 skips the marker's own five characters. For example, "…auf  75 %." yields
    // "75".
    const int from = line.indexOf(QStringLiteral("auf  ")) + 5;
    const int to = line.indexOf(QStringLiteral(" %"), from);
    const QString number = line.mid(from, to - from).trimmed();
    // For "…auf   %." the text between the markers is a single space, which trims to empty and so
    // counts as 0.
    return number.isEmpty() ? 0 : number.toInt();
}

}  // namespace

class WaveWindowTest : public QObject {
    Q_OBJECT
private slots:
    void hundredsFormatPrintsNothingForZero_data();
    void hundredsFormatPrintsNothingForZero();
    void choosingEnablesRunAndHidesTheOtherChoice_data();
    void choosingEnablesRunAndHidesTheOtherChoice();
    void runWaitsUntilTheAngleIsMoved_data();
    void runWaitsUntilTheAngleIsMoved();
    void oneDirectionPassesCosSquared_data();
    void oneDirectionPassesCosSquared();
    void twoDirectionsAlwaysAddUpToAll_data();
    void twoDirectionsAlwaysAddUpToAll();
    void againDuringTheWaveRestartsItsSetup_data();
    void againDuringTheWaveRestartsItsSetup();
    void nextPressAfterTheResultReturnsToTheChoice();
    void textWindowFollowsTheChosenSimulation_data();
    void textWindowFollowsTheChosenSimulation();
    void leavingDuringTheWaveEndsItQuietly();
};

void WaveWindowTest::hundredsFormatPrintsNothingForZero_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0.0 << "";
    QTest::newRow("all") << 1.0 << "100";
    QTest::newRow("three quarters") << 0.75 << "75";
    // The share is shown as a rounded percentage: 0.117 × 100 = 11.7, which becomes "12". A share
    // of 0 gives an empty string instead of "0".
    QTest::newRow("rounded") << 0.117 << "12";
}

void WaveWindowTest::hundredsFormatPrintsNothingForZero()
{
    QFETCH(double, share);
    QFETCH(QString, text);
    QCOMPARE(frmepr2::percentText(share), text);
}

void WaveWindowTest::choosingEnablesRunAndHidesTheOtherChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("other");
    QTest::newRow("one direction") << "optein" << "optzwei";
    QTest::newRow("two directions") << "optzwei" << "optein";
}

void WaveWindowTest::choosingEnablesRunAndHidesTheOtherChoice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, other);
    Run run;
    frmepr2* w = run.menu()->openWave();
    run.settle();
    QVERIFY(!w->button("cmdStart")->isEnabled());
    w->controls().option(chosen)->click();
    // Choosing alone enables the run and text buttons; nothing runs yet.
    QVERIFY(w->button("cmdStart")->isEnabled());
    QVERIFY(w->button("cmdText")->isEnabled());
    QVERIFY(!w->controls().option(other)->isVisible());
    QVERIFY(w->controls().option(chosen)->isVisible());
}

void WaveWindowTest::runWaitsUntilTheAngleIsMoved_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("stage");
    // The setup stage differs between the two simulations.
    QTest::newRow("one direction") << "optein" << 3;
    QTest::newRow("two directions") << "optzwei" << 4;
}

void WaveWindowTest::runWaitsUntilTheAngleIsMoved()
{
    QFETCH(QString, option);
    QFETCH(int, stage);
    Run run;
    frmepr2* w = setUp(run, qPrintable(option));
    QCOMPARE(w->stage(), stage);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Welle drehen"));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QVERIFY(w->controls().scrollBar("hsbW")->isVisible());
    // Moving the angle is what enables the button.
    w->controls().scrollBar("hsbW")->setValue(45);
    QVERIFY(w->button("cmdStart")->isEnabled());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QCOMPARE(w->controls().label("lblWZ")->text(), QStringLiteral("Winkel ß der roten Welle: 45 °"));
    QCOMPARE(w->beta(), 45.0);
}

void WaveWindowTest::oneDirectionPassesCosSquared_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("result");
    // Here β = 90 − scroll, so scroll 90 is β = 0 and scroll 30 is β = 60°, which gives cos² = 25
    // %.
    QTest::newRow("β = 0: all") << 90 << "Die weiterlaufende y-Intensität ist mit (cos ß)^2 verkleinert, auf  100 %.";
    QTest::newRow("β = 30°") << 60 << "Die weiterlaufende y-Intensität ist mit (cos ß)^2 verkleinert, auf  75 %.";
    QTest::newRow("β = 60°") << 30 << "Die weiterlaufende y-Intensität ist mit (cos ß)^2 verkleinert, auf  25 %.";
    QTest::newRow("β = 90°: an empty number") << 0 << "Die weiterlaufende y-Intensität ist mit (cos ß)^2 verkleinert, auf   %.";
}

void WaveWindowTest::oneDirectionPassesCosSquared()
{
    QFETCH(int, scroll);
    QFETCH(QString, result);
    Run run;
    frmepr2* w = setUp(run, "optein");
    // Move it away and back, so that the start position also counts as a move.
    w->controls().scrollBar("hsbW")->setValue(scroll == 60 ? 61 : 60);
    w->controls().scrollBar("hsbW")->setValue(scroll);
    w->pressRun();
    run.settle();
    // The one-direction wave always takes 98 frames to its result.
    QCOMPARE(w->framesDrawn(), 98);
    QCOMPARE(w->stage(), 10);
    QCOMPARE(w->results().value(0), result);
    QVERIFY(w->button("cmdStart")->isEnabled());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    // The angle bar is hidden once the result is shown.
    QVERIFY(!w->controls().scrollBar("hsbW")->isVisible());
}

void WaveWindowTest::twoDirectionsAlwaysAddUpToAll_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("blue");
    for (int value : {0, 7, 30, 45, 53, 71, 90}) {
        // β = 90 − value, and blue = round(100·cos²β). For example, value 7 gives β = 83°, cos² ≈
        // 0.0149, so 1; value 53 gives β = 37°, cos² ≈ 0.638, so 64.
        const double beta = 90 - value;
        const double c = std::cos(beta * M_PI / 180);
        QTest::addRow("β = %d°", 90 - value) << value << int(std::lround(100 * c * c));
    }
}

void WaveWindowTest::twoDirectionsAlwaysAddUpToAll()
{
    QFETCH(int, scroll);
    QFETCH(int, blue);
    Run run;
    frmepr2* w = setUp(run, "optzwei");
    w->controls().scrollBar("hsbW")->setValue(scroll == 60 ? 61 : 60);
    w->controls().scrollBar("hsbW")->setValue(scroll);
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), 160);
    QCOMPARE(w->results().size(), 3);
    QCOMPARE(percentIn(w->results()[0]), blue);
    // Whole numbers each rounded: the sum is 100 up to the rounding of the display.
    QVERIFY(std::abs(percentIn(w->results()[0]) + percentIn(w->results()[1]) - 100) <= 1);
    // The third line states the sum as fixed text, whatever the two rounded shares are.
    QCOMPARE(w->results()[2], QStringLiteral("Energie geht nicht verloren; Summe 100 %."));
}

void WaveWindowTest::againDuringTheWaveRestartsItsSetup_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("stage");
    QTest::newRow("one direction") << "optein" << 3;
    QTest::newRow("two directions") << "optzwei" << 4;
}

void WaveWindowTest::againDuringTheWaveRestartsItsSetup()
{
    QFETCH(QString, option);
    QFETCH(int, stage);
    Run run;
    frmepr2* w = setUp(run, qPrintable(option));
    w->controls().scrollBar("hsbW")->setValue(50);
    w->pressRun();
    // A bounded settle stops the wave partway through, which the frame count then confirms.
    run.settle(40);
    const int framesBefore = w->framesDrawn();
    QVERIFY(framesBefore > 0 && framesBefore < 98);
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // A press of the disabled run button during the wave changes nothing.
    w->pressRun();
    w->button("cmdzuruck")->click();
    run.settle();
    // Going back stops the wave before its last frame.
    QVERIFY(w->framesDrawn() < 98);
    QCOMPARE(w->stage(), stage);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Welle drehen"));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QVERIFY(w->controls().scrollBar("hsbW")->isVisible());
    QVERIFY(w->controls().option(option)->isChecked());
}

void WaveWindowTest::nextPressAfterTheResultReturnsToTheChoice()
{
    Run run;
    frmepr2* w = setUp(run, "optein");
    w->controls().scrollBar("hsbW")->setValue(80);
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), 10);
    // A press on the result returns to the choice and clears the simulation.
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), 0);
    QCOMPARE(w->simulation(), frmepr2::Simulation::None);
    for (const char* name : {"optein", "optzwei"}) {
        QVERIFY(w->controls().option(name)->isVisible());
        QVERIFY(!w->controls().option(name)->isChecked());
    }
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // The choice works again and starts the other simulation.
    w->controls().option("optzwei")->click();
    // The run button is already enabled by the click, so it can be pressed without settling.
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), 4);
    QCOMPARE(w->simulation(), frmepr2::Simulation::Two);
}

void WaveWindowTest::textWindowFollowsTheChosenSimulation_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("window");
    QTest::newRow("one direction") << "optein" << "frmepr2_dlg1";
    QTest::newRow("two directions") << "optzwei" << "frmepr2_dlg2";
}

void WaveWindowTest::textWindowFollowsTheChosenSimulation()
{
    QFETCH(QString, option);
    QFETCH(QString, window);
    Run run;
    frmepr2* w = setUp(run, qPrintable(option));
    w->button("cmdText")->click();
    run.settle();
    QWidget* text = Run::shown(window);
    QVERIFY(text);
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    // While the text window is open, the run button keeps its "&Weiter" label.
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    text->close();
    run.settle();
    QVERIFY(!Run::shown(window));
    QVERIFY(!w->runner().held());
}

void WaveWindowTest::leavingDuringTheWaveEndsItQuietly()
{
    Run run;
    frmepr2* w = setUp(run, "optein");
    // w itself is a raw pointer that dangles once the window is deleted, so the QPointer is what
    // the test checks afterwards.
    QPointer<frmepr2> guard(w);
    w->controls().scrollBar("hsbW")->setValue(20);
    w->pressRun();
    run.settle(30);
    QVERIFY(w->framesDrawn() > 0);
    // cmdNeu is pressed mid-wave. The window must go away without leaving a script pass alive and
    // must show the sub-menu.
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!guard);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(WaveWindowTest)
#include "wave_window_test.moc"
