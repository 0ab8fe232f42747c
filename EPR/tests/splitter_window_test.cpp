/*
 * Tests the beam-splitter window: its opening choice, the realistic and quantum views of
 * unpolarized light, and the opt3 packet that localizes. open only picks an option, because here a
 * choice starts nothing, so every run needs explicit presses. The tests look at the stage numbers,
 * the photon counts and the again flag as they change from press to press, and check how the
 * window is replaced or torn down at the end. Each test owns a fresh Run.
 */
#include <QtTest>

#include "epr_run.h"

#include "frmpol3.h"
#include "script.h"

#include <cmath>

using epr::frmpol3;
using epr_test::Run;

namespace {

frmpol3* open(Run& run, const char* option)
{
    frmpol3* w = run.menu()->openSplitter();
    run.settle();
    // No settle follows the click, unlike the photon window. Callers press or settle themselves.
    w->option(option)->click();
    return w;
}

void press(Run& run, frmpol3* w)
{
    w->pressRun();
    run.settle();
}

}  // namespace

class SplitterWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWaitingForAChoice();
    void angleFormatPrintsNothingForZero_data();
    void angleFormatPrintsNothingForZero();
    void bothViewsCountHalfAndHalf_data();
    void bothViewsCountHalfAndHalf();
    void againRestartsTheSetupAndNeedsAnotherPress_data();
    void againRestartsTheSetupAndNeedsAnotherPress();
    void packetLocalizesItselfAfter94Frames();
    void clickLocalizesAtTheEndOfItsFrame();
    void theWindowStartsAfreshWithoutTheSubMenu_data();
    void theWindowStartsAfreshWithoutTheSubMenu();
    void closedByTheWindowManagerLeadsBackToTheSubMenu();
};

void SplitterWindowTest::opensWaitingForAChoice()
{
    Run run;
    frmpol3* w = run.menu()->openSplitter();
    run.settle();
    QCOMPARE(w->windowTitle(), QStringLiteral("18c) Deutungen für unpolarisiertes Licht,  Messprozess; Vorbereitung auf 'Verschränkung'"));
    for (const char* name : {"opt1", "opt2", "opt3"}) {
        QVERIFY(w->option(name)->isVisible());
        QVERIFY(!w->option(name)->isChecked());
    }
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QVERIFY(!w->button("cmdM")->isVisible());
    // A choice enables the run button but starts nothing by itself.
    w->option("opt2")->click();
    run.settle();
    QVERIFY(w->button("cmdStart")->isEnabled());
    // The stage stays 0 and the runner is not started until the run button is pressed.
    QCOMPARE(w->stage(), 0);
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
}

void SplitterWindowTest::angleFormatPrintsNothingForZero_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "ß = ";
    // The angle is rounded to whole degrees before formatting, and a zero is printed as nothing:
    // 0.4 becomes 0, which gives an empty number.
    QTest::newRow("rounds to zero") << 0.4 << "ß = ";
    QTest::newRow("30") << 30.0 << "ß = 30";
    // There is no wrap at 360: 359.6 rounds to 360 and is printed as such.
    QTest::newRow("359.6 rounds up") << 359.6 << "ß = 360";
}

void SplitterWindowTest::angleFormatPrintsNothingForZero()
{
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(frmpol3::angleText(degrees), text);
}

void SplitterWindowTest::bothViewsCountHalfAndHalf_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("resultStage");
    QTest::addColumn<int>("symbolChanges");
    // Only the realistic view shows a symbol for each photon's angle, so only it counts symbol
    // changes; the quantum view counts none.
    QTest::newRow("realistic") << "opt1" << 30 << 201;
    QTest::newRow("quantum") << "opt2" << 17 << 0;
}

void SplitterWindowTest::bothViewsCountHalfAndHalf()
{
    QFETCH(QString, option);
    QFETCH(int, resultStage);
    QFETCH(int, symbolChanges);
    Run run;
    frmpol3* w = open(run, qPrintable(option));
    press(run, w);   // setup
    press(run, w);   // 4000 photons
    QCOMPARE(w->stage(), resultStage);
    QCOMPARE(w->photons(), 4000);
    QCOMPARE(w->blue() + w->green(), 4000);
    QCOMPARE(w->ticks(), 200);
    QCOMPARE(w->symbolChanges(), symbolChanges);   // only the first 201 photons show their angle
    // 95 is three standard deviations for p = 0.5 over 4000 photons (≈ 94.9), rounded up.
    QVERIFY2(std::abs(w->blue() - 2000) <= 95, qPrintable(QString::number(w->blue())));
    QCOMPARE(w->results().size(), 2);
    QVERIFY(w->button("cmdStart")->isEnabled());
}

void SplitterWindowTest::againRestartsTheSetupAndNeedsAnotherPress_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("setupStage");
    QTest::newRow("realistic") << "opt1" << 31;
    QTest::newRow("quantum") << "opt2" << 16;
}

void SplitterWindowTest::againRestartsTheSetupAndNeedsAnotherPress()
{
    QFETCH(QString, option);
    QFETCH(int, setupStage);
    Run run;
    frmpol3* w = open(run, qPrintable(option));
    // The first press runs the setup; the pressRun below starts the photons.
    press(run, w);
    w->pressRun();
    // A bounded settle stops midway through the flight.
    run.settle(50);
    QVERIFY(w->photons() > 0 && w->photons() < 200);
    w->button("cmdzuruck")->click();
    run.settle();
    QCOMPARE(w->stage(), setupStage);
    QVERIFY(w->photons() < 200);
    // After a result: again, then the run button goes through the choice to the setup; the
    // flag is still up, so the next press sets up once more, and only the third runs.
    press(run, w);
    QCOMPARE(w->photons(), 4000);
    // No settle is needed: going back after a result drops the stage to 0 at once.
    w->button("cmdzuruck")->click();
    QCOMPARE(w->stage(), 0);
    press(run, w);
    QCOMPARE(w->stage(), setupStage);
    QVERIFY(w->againFlag());
    press(run, w);
    QCOMPARE(w->stage(), setupStage);
    QVERIFY(!w->againFlag());
    // The extra setup press cleared the previous 4000, so the counts start again from zero.
    QCOMPARE(w->photons(), 0);
    press(run, w);
    QCOMPARE(w->photons(), 4000);
}

void SplitterWindowTest::packetLocalizesItselfAfter94Frames()
{
    Run run;
    frmpol3* w = open(run, "opt3");
    press(run, w);
    // Without a click the packet runs exactly 94 frames and then localizes at random in one of the
    // two paths.
    QCOMPARE(w->packetFrames(), 94);
    QVERIFY(w->split());
    QVERIFY(w->localized() == 1 || w->localized() == 2);
    QVERIFY(!w->button("cmdM")->isVisible());
    QCOMPARE(w->stage(), 10);
    QVERIFY(w->button("cmdStart")->isEnabled());
}

void SplitterWindowTest::clickLocalizesAtTheEndOfItsFrame()
{
    Run run;
    frmpol3* w = open(run, "opt3");
    w->pressRun();
    // The button appears only once the packet has wholly passed the plate.
    int guard = 0;
    // The loop steps the scheduler one task at a time and stops as soon as the button shows. The
    // guard caps it at 10000 steps, so a button that never appears fails the check below instead
    // of hanging.
    while (!w->button("cmdM")->isVisible() && guard++ < 10000)
        run.headless.scheduler.runNext();
    QVERIFY(w->button("cmdM")->isVisible());
    QVERIFY(w->packetOffset() > 320);
    const int frames = w->packetFrames();
    w->button("cmdM")->click();
    run.settle();
    // The click adds just one more frame, in which the packet localizes, well before its offset
    // reaches 470.
    QCOMPARE(w->packetFrames(), frames + 1);
    QVERIFY(w->localized() != 0);
    QVERIFY(w->packetOffset() < 470);
}

void SplitterWindowTest::theWindowStartsAfreshWithoutTheSubMenu_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("presses");
    // opt1 and opt2 need a setup press and a run press; the third press after the result restarts.
    // opt3 has no setup, so two presses do it.
    QTest::newRow("realistic") << "opt1" << 3;
    QTest::newRow("quantum") << "opt2" << 3;
    QTest::newRow("beam splitter") << "opt3" << 2;
}

void SplitterWindowTest::theWindowStartsAfreshWithoutTheSubMenu()
{
    QFETCH(QString, option);
    QFETCH(int, presses);
    Run run;
    QPointer<frmpol3> old = open(run, qPrintable(option));
    for (int k = 0; k < presses; ++k)
        press(run, old);
    run.settle();
    QVERIFY(!old);
    auto* fresh = qobject_cast<frmpol3*>(Run::shown("frmpol3"));
    QVERIFY(fresh);
    QCOMPARE(fresh->stage(), 0);
    for (const char* name : {"opt1", "opt2", "opt3"})
        QVERIFY(!fresh->option(name)->isChecked());
    QVERIFY(!fresh->button("cmdStart")->isEnabled());
    // The sub-menu may never have been created; if it has been, it must stay hidden.
    QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
    QCOMPARE(run.headless.quitRequests, 0);
    QCOMPARE(shell::Script::passesAlive(), 0);
}

void SplitterWindowTest::closedByTheWindowManagerLeadsBackToTheSubMenu()
{
    Run run;
    QPointer<frmpol3> w = open(run, "opt3");
    w->pressRun();
    // The packet is caught in flight and then closed as a window manager would close it.
    run.settle(30);
    w->close();
    run.settle();
    QVERIFY(!w);
    QVERIFY(run.headless.program.subMenu());
    QVERIFY(run.headless.program.subMenu()->isVisible());
    QCOMPARE(shell::Script::passesAlive(), 0);
}

QTEST_MAIN(SplitterWindowTest)
#include "splitter_window_test.moc"
