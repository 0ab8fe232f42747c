/*
 * Drives the photon-polarizer window through the headless test run, one test per behaviour, in Qt
 * Test's data-driven style. The helpers in the anonymous namespace chain in order: open picks a
 * simulation, and drag plus press walk it through its stages. polarized, turned and unpolarized
 * each stop at the result of 4000 photons, where checkCounts compares the blue count with the
 * expected share within three standard deviations. Every test builds its own Run, so no window or
 * scheduler state carries over between rows.
 */
#include <QtTest>

#include "epr_run.h"

#include "frmpol.h"
#include "script.h"

#include <QScrollBar>

#include <cmath>

using epr::frmpol;
using epr_test::Run;

namespace {

// Sets a scroll bar as a user's drag would: it always reports a change.
void drag(QScrollBar* bar, int value)
{
    // Stepping to a neighbour first makes the final setValue a real change, so the value-changed
    // signal fires even when the bar already holds the value. At the minimum the neighbour is
    // taken above, because a value below the minimum would be clamped back to it: drag(bar, 0)
    // with minimum 0 sets 1, then 0.
    bar->setValue(value == bar->minimum() ? value + 1 : value - 1);
    bar->setValue(value);
}

frmpol* open(Run& run, const char* option)
{
    frmpol* w = run.menu()->openPhotons();
    run.settle();
    // The option is clicked only after the window has settled, so it acts on the shown window.
    w->option(option)->click();   // the option presses the run button itself
    run.settle();
    return w;
}

void press(Run& run, frmpol* w)
{
    w->pressRun();
    run.settle();
}

// Simulation 1 up to its results at the photon angle the scroll bar gives.
frmpol* polarized(Run& run, int photonScroll)
{
    // Here β = 90 − scroll. For example, scroll 60 gives β = 30°, and scroll 90 gives β = 0.
    frmpol* w = open(run, "optpol");
    drag(w->controls().scrollBar("hsbW"), photonScroll);
    press(run, w);   // one photon flies
    press(run, w);   // 4000 photons
    return w;
}

frmpol* turned(Run& run, int polarizerScroll, int photonScroll)
{
    // The polarizer bar gives α = 90 − scroll, while in this simulation the photon bar gives β
    // directly. The polarizer must be set and confirmed before the photon bar is moved.
    frmpol* w = open(run, "optgedr");
    drag(w->controls().scrollBar("hsbP"), polarizerScroll);
    press(run, w);   // from the polarizer to the photon angle
    drag(w->controls().scrollBar("hsbW"), photonScroll);
    press(run, w);   // one photon flies
    press(run, w);   // 4000 photons
    return w;
}

frmpol* unpolarized(Run& run, int polarizerScroll)
{
    frmpol* w = open(run, "optunpol");
    drag(w->controls().scrollBar("hsbP"), polarizerScroll);
    // For unpolarized light one press after the polarizer already runs all 4000 photons.
    press(run, w);
    return w;
}

// Three standard deviations of a binomial count over 4000 photons, with a floor of 1 so that
// shares of 0 or 1 still allow a miss by one. For p = 0.5 it is 3·√1000 ≈ 94.9; for p = 0.75 it is
// 3·√750 ≈ 82.2.
double bound(double p) { return std::max(1.0, 3 * std::sqrt(4000 * p * (1 - p))); }

void checkCounts(frmpol* w, double expectedBlueShare)
{
    QCOMPARE(w->photons(), 4000);
    // Every photon lands in exactly one of the two counts, so no photon is lost and none is
    // counted twice.
    QCOMPARE(w->blue() + w->green(), 4000);
    QCOMPARE(w->both(), 0);
    QCOMPARE(w->ticks(), 200);   // only the first 200 photons leave a tick
    QVERIFY2(std::abs(w->blue() - 4000 * expectedBlueShare) <= bound(expectedBlueShare),
             qPrintable(QString::number(w->blue())));
}

}  // namespace

// Each test slot is paired with a _data slot that feeds it rows through QFETCH.
class PhotonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void polarizedPhotonsGoBlueWithCosSquared_data();
    void polarizedPhotonsGoBlueWithCosSquared();
    void turnedPolarizerCountsTheAngleBetween_data();
    void turnedPolarizerCountsTheAngleBetween();
    void unpolarizedLightSplitsEvenlyAtAnyAngle_data();
    void unpolarizedLightSplitsEvenlyAtAnyAngle();
    void againDuringARunRestartsTheSetup_data();
    void againDuringARunRestartsTheSetup();
    void theWindowStartsAfreshAfterItsResults_data();
    void theWindowStartsAfreshAfterItsResults();
    void textButtonOpensTheWindowOfTheSimulation_data();
    void textButtonOpensTheWindowOfTheSimulation();
};

void PhotonWindowTest::polarizedPhotonsGoBlueWithCosSquared_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<double>("beta");
    QTest::newRow("β = 0: all blue") << 90 << 0.0;
    QTest::newRow("β = 30°") << 60 << 30.0;
    QTest::newRow("β = 45°") << 45 << 45.0;
    // cos 90° is only close to zero in floating point, so the expected share is tiny but not 0.
    // bound then gives 1, which tolerates a single blue photon.
    QTest::newRow("β = 90°: practically all green") << 0 << 90.0;
}

void PhotonWindowTest::polarizedPhotonsGoBlueWithCosSquared()
{
    QFETCH(int, scroll);
    QFETCH(double, beta);
    Run run;
    frmpol* w = polarized(run, scroll);
    QCOMPARE(w->beta(), beta);
    QCOMPARE(w->stage(), 10);
    QCOMPARE(w->flightSteps(), 200);
    // Degrees are converted to radians for std::cos. For example, β = 30° gives c² = 0.75, so
    // about 3000 blue photons are expected, within ±82.
    const double c = std::cos(beta * M_PI / 180);
    checkCounts(w, c * c);
    // Only β = 0 can demand exactly zero green; at 90° the share is not exactly zero, as noted
    // above.
    if (beta == 0.0)
        QCOMPARE(w->green(), 0);
    QVERIFY(w->button("cmdStart")->isEnabled());
}

void PhotonWindowTest::turnedPolarizerCountsTheAngleBetween_data()
{
    QTest::addColumn<int>("polarizerScroll");
    QTest::addColumn<int>("photonScroll");
    QTest::addColumn<double>("blueShare");
    // The photon stands at β against the turned Blau direction, whatever the turn.
    QTest::newRow("α = 30°, β = 0") << 60 << 0 << 1.0;
    // α = 90 − 60 = 30°; cos²45° = 0.5, whatever α is.
    QTest::newRow("α = 30°, β = 45°") << 60 << 45 << 0.5;
    // α = 90 − 20 = 70°; cos²60° = 0.25.
    QTest::newRow("α = 70°, β = 60°") << 20 << 60 << 0.25;
    QTest::newRow("α = 0, β = 90°") << 90 << 90 << 0.0;
}

void PhotonWindowTest::turnedPolarizerCountsTheAngleBetween()
{
    QFETCH(int, polarizerScroll);
    QFETCH(int, photonScroll);
    QFETCH(double, blueShare);
    Run run;
    frmpol* w = turned(run, polarizerScroll, photonScroll);
    QCOMPARE(w->alpha(), 90.0 - polarizerScroll);
    QCOMPARE(w->beta(), double(photonScroll));
    QCOMPARE(w->stage(), 26);
    checkCounts(w, blueShare);
}

void PhotonWindowTest::unpolarizedLightSplitsEvenlyAtAnyAngle_data()
{
    QTest::addColumn<int>("polarizerScroll");
    QTest::newRow("upright") << 90;
    QTest::newRow("30°") << 60;
    QTest::newRow("80°") << 10;
}

void PhotonWindowTest::unpolarizedLightSplitsEvenlyAtAnyAngle()
{
    QFETCH(int, polarizerScroll);
    Run run;
    frmpol* w = unpolarized(run, polarizerScroll);
    QCOMPARE(w->stage(), 27);
    checkCounts(w, 0.5);
    // The second result line states the expected share as text.
    QCOMPARE(w->results().value(1), QStringLiteral("Soll: 50 %"));
}

void PhotonWindowTest::againDuringARunRestartsTheSetup_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("setupStage");
    // The stage the window falls back to after pressing again mid-run differs for each simulation.
    QTest::newRow("polarized") << "optpol" << 5;
    QTest::newRow("turned") << "optgedr" << 7;
    QTest::newRow("unpolarized") << "optunpol" << 35;
}

void PhotonWindowTest::againDuringARunRestartsTheSetup()
{
    QFETCH(QString, option);
    QFETCH(int, setupStage);
    Run run;
    frmpol* w = open(run, qPrintable(option));
    // Each branch repeats the setup steps of its helper, up to the press that starts the photons
    // flying.
    if (option == "optpol") {
        drag(w->controls().scrollBar("hsbW"), 50);
        press(run, w);
    } else if (option == "optgedr") {
        drag(w->controls().scrollBar("hsbP"), 50);
        press(run, w);
        drag(w->controls().scrollBar("hsbW"), 50);
        press(run, w);
    } else {
        // No press follows here, because for unpolarized light the pressRun below already starts
        // the flight.
        drag(w->controls().scrollBar("hsbP"), 50);
    }
    w->pressRun();
    // A bounded settle stops while the run is still under way, which the photon count below
    // confirms.
    run.settle(60);
    QVERIFY(w->photons() > 0 && w->photons() < 200);
    w->button("cmdzuruck")->click();
    run.settle();
    QCOMPARE(w->stage(), setupStage);
    QVERIFY(w->photons() < 200);
    // Going back clears the again flag, so the next press is not taken as a second setup.
    QVERIFY(!w->againFlag());
    QVERIFY(w->option(qPrintable(option))->isChecked());
    // The run stays disabled until the scroll bar of the restored setup is moved again.
    QVERIFY(!w->button("cmdStart")->isEnabled());   // waiting for its scroll bar
}

void PhotonWindowTest::theWindowStartsAfreshAfterItsResults_data()
{
    QTest::addColumn<int>("simulation");
    QTest::addColumn<int>("pressesAfterResults");
    QTest::newRow("polarized") << 1 << 1;
    QTest::newRow("turned") << 2 << 1;
    QTest::newRow("unpolarized: at the second press") << 3 << 2;
}

void PhotonWindowTest::theWindowStartsAfreshAfterItsResults()
{
    QFETCH(int, simulation);
    QFETCH(int, pressesAfterResults);
    Run run;
    // QPointer turns null once the window is deleted, which is how the test sees that the old
    // window is gone.
    QPointer<frmpol> old = simulation == 1 ? polarized(run, 60) : simulation == 2 ? turned(run, 60, 30) : unpolarized(run, 60);
    QCOMPARE(old->photons(), 4000);
    // Each press is guarded, so a window that disappears too early fails here rather than
    // crashing.
    for (int k = 0; k < pressesAfterResults; ++k) {
        QVERIFY(old);
        press(run, old);
    }
    run.settle();
    QVERIFY(!old);
    // The replacement is found among the shown windows by its name.
    auto* fresh = qobject_cast<frmpol*>(Run::shown("frmpol"));
    QVERIFY(fresh);
    QCOMPARE(fresh->stage(), 0);
    QCOMPARE(fresh->photons(), 0);
    for (const char* name : {"optpol", "optgedr", "optunpol"}) {
        QVERIFY(fresh->option(name)->isVisible());
        QVERIFY(!fresh->option(name)->isChecked());
    }
    QVERIFY(!fresh->button("cmdStart")->isEnabled());
    QVERIFY(!fresh->button("cmdText")->isEnabled());
    // Starting afresh must not ask the program to quit, and must leave no script pass running.
    QCOMPARE(run.headless.quitRequests, 0);
    QCOMPARE(shell::Script::passesAlive(), 0);
    // The fresh window works as the first did.
    fresh->option("optunpol")->click();
    run.settle();
    QCOMPARE(fresh->stage(), 35);
}

void PhotonWindowTest::textButtonOpensTheWindowOfTheSimulation_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("window");
    QTest::newRow("polarized") << "optpol" << "frmpol_dlg1";
    QTest::newRow("turned") << "optgedr" << "frmpol_dlg1";
    // The polarized and turned simulations share one explanation window; unpolarized light has its
    // own.
    QTest::newRow("unpolarized") << "optunpol" << "frmpol_dlg2";
}

void PhotonWindowTest::textButtonOpensTheWindowOfTheSimulation()
{
    QFETCH(QString, option);
    QFETCH(QString, window);
    Run run;
    frmpol* w = open(run, qPrintable(option));
    w->button("cmdText")->click();
    run.settle();
    QWidget* text = Run::shown(window);
    QVERIFY(text);
    // While the text window is up, the run button keeps its start label.
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Start"));
    text->close();
    run.settle();
    // Closing the text window releases the runner's hold, so the simulation can go on.
    QVERIFY(!w->runner().held());
}

QTEST_MAIN(PhotonWindowTest)
#include "photon_window_test.moc"
