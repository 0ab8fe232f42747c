/*
 * Drives the 18d pair window through its three parts and checks where each sequence of presses
 * leaves it: stage, flight step, marks, angles, pair counts and result texts. Helpers wrap the
 * press-and-settle pattern and the press sequence of each part; they depend on running the
 * window's stages in order, one full settle per press. Further tests cover pressing without a
 * choice, the again button during a run and the fresh window after part three.
 */
#include <QtTest>

#include "epr_run.h"

#include "frmpol2.h"
#include "script.h"

#include <QScrollBar>

#include <cmath>

using epr::frmpol2;
using epr_test::Run;

namespace {

// A neighbouring value first, so valueChanged fires even when the bar already stands at value; at
// the minimum the neighbour is value + 1.
void drag(QScrollBar* bar, int value)
{
    bar->setValue(value == bar->minimum() ? value + 1 : value - 1);
    bar->setValue(value);
}

void press(Run& run, frmpol2* w)
{
    w->pressRun();
    run.settle();
}

// With a null option nothing is chosen and no press is made.
frmpol2* open(Run& run, const char* option)
{
    frmpol2* w = run.menu()->openPairs();
    run.settle();
    if (option) {
        w->option(option)->click();
        press(run, w);   // the setup of the chosen part
    }
    return w;
}

// Each bar is set before the press that reads it; the angle is 90 minus the scroll value.
void partOne(Run& run, frmpol2* w, int p1, int p2)
{
    drag(w->controls().scrollBar("hsbP1"), p1);
    press(run, w);
    drag(w->controls().scrollBar("hsbP2"), p2);
    press(run, w);   // the flight
    press(run, w);   // 4000 pairs
}

void partTwo(Run& run, frmpol2* w, int common)
{
    drag(w->controls().scrollBar("hsbP3"), common);
    press(run, w);   // the flight
    press(run, w);   // 4000 pairs
}

void partThree(Run& run, frmpol2* w, int turn)
{
    press(run, w);   // flight up to just before P1
    press(run, w);   // the prompt to turn P1
    drag(w->controls().scrollBar("hsbP3"), turn);
    press(run, w);   // the rest of the flight
    press(run, w);   // the prompt for the pairs
    press(run, w);   // 4000 pairs
}

void checkSides(const frmpol2* w)
{
    // 95 is about three standard deviations of 4000 draws at one half: 3·√1000 ≈ 94.9.
    const epr::PairCounts& c = w->counts();
    QCOMPARE(w->pairs(), 4000);
    QCOMPARE(c.blueP1 + c.greenP1, 4000);
    QCOMPARE(c.blueP2 + c.greenP2, 4000);
    // Each side alone sees unpolarized light.
    QVERIFY(std::abs(c.blueP1 - 2000) <= 95);
    QVERIFY(std::abs(c.blueP2 - 2000) <= 95);
}

}  // namespace

class PairWindowTest : public QObject {
    Q_OBJECT
private slots:
    void separateSourcesAgreeByChance_data();
    void separateSourcesAgreeByChance();
    void entangledPairsAtParallelPolarizersAlwaysAgree_data();
    void entangledPairsAtParallelPolarizersAlwaysAgree();
    void turnedP1AgreesWithCosSquared_data();
    void turnedP1AgreesWithCosSquared();
    void withoutAChoiceTheNextPressStartsPartOne();
    void againDuringTheRunRestartsThePart();
    void theWindowStartsAfreshAfterPartThree();
};

void PairWindowTest::separateSourcesAgreeByChance_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    // Scroll 90 gives 0°; scroll 60 and 20 give 30° and 70°.
    QTest::newRow("both upright") << 90 << 90;
    QTest::newRow("P1 30°, P2 70°") << 60 << 20;
}

void PairWindowTest::separateSourcesAgreeByChance()
{
    QFETCH(int, p1);
    QFETCH(int, p2);
    Run run;
    frmpol2* w = open(run, "opt1");
    // The setup press of part one leaves stage 4.
    QCOMPARE(w->stage(), 4);
    partOne(run, w, p1, p2);
    QCOMPARE(w->angleP1(), 90.0 - p1);
    QCOMPARE(w->angleP2(), 90.0 - p2);
    // After part one the window stands at stage 80 with the flight at step 170.
    QCOMPARE(w->stage(), 80);
    QCOMPARE(w->flightStep(), 170);
    checkSides(w);
    QCOMPARE(w->marks(), 200);
    QVERIFY2(std::abs(w->counts().agreeing() - 2000) <= 95, qPrintable(QString::number(w->counts().agreeing())));
}

void PairWindowTest::entangledPairsAtParallelPolarizersAlwaysAgree_data()
{
    QTest::addColumn<bool>("fromPartOne");
    QTest::addColumn<int>("common");
    QTest::newRow("chosen, upright") << false << 90;
    // From part one, one more press leads to part two at stage 15.
    QTest::newRow("after part 1, turned 45°") << true << 45;
}

void PairWindowTest::entangledPairsAtParallelPolarizersAlwaysAgree()
{
    QFETCH(bool, fromPartOne);
    QFETCH(int, common);
    Run run;
    frmpol2* w = open(run, fromPartOne ? "opt1" : "opt2");
    if (fromPartOne) {
        partOne(run, w, 50, 50);
        press(run, w);   // on to part 2
    }
    QCOMPARE(w->part(), 2);
    QCOMPARE(w->stage(), 15);
    partTwo(run, w, common);
    QCOMPARE(w->stage(), 92);
    QCOMPARE(w->flightStep(), 180);
    checkSides(w);
    // With both polarizers parallel no pair disagrees.
    QCOMPARE(w->counts().blueGreen, 0);
    QCOMPARE(w->counts().greenBlue, 0);
    QCOMPARE(w->marks(), 200);
}

void PairWindowTest::turnedP1AgreesWithCosSquared_data()
{
    QTest::addColumn<int>("turn");   // scroll value; the angle is 90 minus it
    QTest::addColumn<double>("agreement");
    // The expected ".0 %" is looked up at results index 4 + value: 0 reads r[4], 1 reads r[5], -1
    // checks neither.
    QTest::addColumn<int>("emptyExpectation");   // 0 long, 1 short, -1 none prints ".0 %"
    QTest::newRow("β = 0: all agree") << 90 << 1.0 << 1;
    QTest::newRow("β = 30°") << 60 << 0.75 << -1;
    QTest::newRow("β = 60°") << 30 << 0.25 << -1;
    QTest::newRow("β = 90°: none agree") << 0 << 0.0 << 0;
}

void PairWindowTest::turnedP1AgreesWithCosSquared()
{
    QFETCH(int, turn);
    QFETCH(double, agreement);
    QFETCH(int, emptyExpectation);
    Run run;
    frmpol2* w = open(run, "opt3");
    QCOMPARE(w->stage(), 69);
    partThree(run, w, turn);
    QCOMPARE(w->turnP1(), 90.0 - turn);
    QCOMPARE(w->stage(), 90);
    QCOMPARE(w->flightStep(), 240);
    checkSides(w);
    QCOMPARE(w->marks(), 199);   // the count starts at 1 here
    // Three standard deviations at 4000 pairs: 82.2 at agreement 0.75, at least 1 where agreement
    // is 0 or 1.
    const double bound = std::max(1.0, 3 * std::sqrt(4000 * agreement * (1 - agreement)));
    QVERIFY2(std::abs(w->counts().agreeing() - 4000 * agreement) <= bound, qPrintable(QString::number(w->counts().agreeing())));
    const QStringList& r = w->results();
    QCOMPARE(r.size(), 6);
    if (emptyExpectation >= 0)
        QCOMPARE(r[4 + emptyExpectation], QStringLiteral(".0 %"));
    if (agreement == 1.0)
        QCOMPARE(w->counts().blueGreen + w->counts().greenBlue, 0);
    if (agreement == 0.0)
        QCOMPARE(w->counts().agreeing(), 0);
}

void PairWindowTest::withoutAChoiceTheNextPressStartsPartOne()
{
    Run run;
    frmpol2* w = open(run, nullptr);
    QVERIFY(!w->button("cmdStart")->isEnabled());
    for (const char* name : {"opt1", "opt2", "opt3"})
        QVERIFY(w->option(name)->isVisible());
    w->button("cmdzuruck")->click();   // enables the run button with nothing chosen
    press(run, w);
    // The first press after cmdzuruck leaves stage 2; the next starts part one at stage 4.
    QCOMPARE(w->stage(), 2);
    press(run, w);
    QCOMPARE(w->part(), 1);
    QCOMPARE(w->stage(), 4);
}

void PairWindowTest::againDuringTheRunRestartsThePart()
{
    Run run;
    frmpol2* w = open(run, "opt2");
    drag(w->controls().scrollBar("hsbP3"), 60);
    press(run, w);
    // The second press settles only 40 steps, so pairs have begun but fewer than 200 are done.
    w->pressRun();
    run.settle(40);
    QVERIFY(w->pairs() > 0 && w->pairs() < 200);
    // The again button during the run restarts part two: stage 15, the flag already consumed and
    // the common bar visible again.
    w->button("cmdzuruck")->click();
    run.settle();
    QVERIFY(w->pairs() < 200);
    QCOMPARE(w->stage(), 15);
    QVERIFY(!w->againFlag());
    QVERIFY(w->controls().scrollBar("hsbP3")->isVisible());
}

void PairWindowTest::theWindowStartsAfreshAfterPartThree()
{
    Run run;
    QPointer<frmpol2> old = open(run, "opt3");
    partThree(run, old, 60);
    QCOMPARE(old->stage(), 90);
    // A press at stage 90 asks for a fresh window; the extra settle runs the posted swap and
    // deletes the old one.
    press(run, old);
    run.settle();
    QVERIFY(!old);
    auto* fresh = qobject_cast<frmpol2*>(Run::shown("frmpol2"));
    QVERIFY(fresh);
    QCOMPARE(fresh->stage(), 0);
    for (const char* name : {"opt1", "opt2", "opt3"}) {
        QVERIFY(fresh->option(name)->isVisible());
        QVERIFY(!fresh->option(name)->isChecked());
    }
    QVERIFY(!fresh->button("cmdStart")->isEnabled());
    // Starting afresh is not quitting, and no script pass is left alive.
    QCOMPARE(run.headless.quitRequests, 0);
    QCOMPARE(shell::Script::passesAlive(), 0);
}

QTEST_MAIN(PairWindowTest)
#include "pair_window_test.moc"
