/*
 * Drives the earthquake window through a headless Run and checks it against a QuakeLattice stepped
 * on its own. arrivalSteps steps a fresh lattice until both arrival flags have been raised, which
 * gives the step counts at which the window's printed arrivals must appear. colourIn maps a
 * logical rectangle to device pixels and looks for one exact colour, which is how drawing is
 * checked. Each test opens the window from the sub-menu, moves the scheduler on with stepUntil or
 * settle, and then deletes or closes the window.
 */
#include "window_helpers.h"

#include "frmBeben.h"
#include "model/quake_lattice.h"
#include "number_text.h"

using feld::frmBeben;
using feld::QuakeLattice;
using feld_test::Run;

namespace {

// True if the colour lies anywhere in the logical rectangle.
bool colourIn(const shell::Surface& s, QRectF logical, const QColor& colour)
{
    // Both corners go through toDevice and QRect(QPoint, QPoint) includes both of them, so the
    // scan covers every device pixel the logical box reaches; normalized keeps the loops running
    // if the mapping flips an axis.
    const QRect r = QRect(s.toDevice(logical.topLeft()), s.toDevice(logical.bottomRight())).normalized();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (s.image().pixelColor(x, y) == colour)
                return true;
    // The match is exact, so an antialiased pixel of a nearby shade does not count.
    return false;
}

// The time of each arrival, by the model alone.
std::pair<long, long> arrivalSteps()
{
    // This lattice is separate from the window's, and both start at step 0, so the counts found
    // here are the steps the window's lattice is expected to reach.
    QuakeLattice lattice;
    long longitudinal = 0, transverse = 0;
    // Zero means "not yet seen". The loop has no limit and ends only once both flags have been
    // raised. steps() is read after step(), so each stored value counts the step that raised the
    // flag.
    while (!longitudinal || !transverse) {
        lattice.step();
        if (lattice.longitudinalArrivalNow())
            longitudinal = lattice.steps();
        if (lattice.transverseArrivalNow())
            transverse = lattice.steps();
    }
    return {longitudinal, transverse};
}

}  // namespace

class QuakeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstClickStartsTheLatticeAndHidesTheButton();
    void arrivalsArePrintedOnceEachAtTheModelsTimes();
    void textButtonPausesOnlyWhileItsWindowIsOpen();
    void leavingEndsTheFrames();
};

void QuakeWindowTest::theFirstClickStartsTheLatticeAndHidesTheButton()
{
    Run run;
    frmBeben* w = run.menu()->openEarthquake();
    run.settle();
    // Opening the window does not start the run: the lattice has taken no step and the runner has
    // not started.
    QCOMPARE(w->lattice().steps(), 0L);
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(start->isHidden());
    // A few steps let the first frames be drawn before any pixels are sampled.
    run.stepUntil([&] { return w->lattice().steps() >= 3; });
    // The focus in red at its screen place, the marker round its rest place in blue.
    const feld::LatticePoint& focus = w->lattice().at(0, 0);
    // The focus is drawn with its y scaled by 0.73. For a focus at (300, 200), the box centred on
    // (300, 146) spans x 295 to 305 and y 141 to 151.
    QVERIFY(colourIn(w->surface(), QRectF(focus.x - 5, 0.73 * focus.y - 5, 10, 10), QColor(254, 0, 0)));
    QVERIFY(colourIn(w->surface(), QRectF(268, 188, 24, 24), QColor(0, 0, 255)));
    // Once running, the runner waits the window's minimum frame period, taken as microseconds,
    // between frames.
    QCOMPARE(w->runner().frameDelay(), std::chrono::microseconds(frmBeben::minimumFramePeriod));
    delete w;
}

void QuakeWindowTest::arrivalsArePrintedOnceEachAtTheModelsTimes()
{
    const auto [longitudinal, transverse] = arrivalSteps();
    // The window is checked one arrival at a time in this order, so the longitudinal arrival must
    // come first.
    QVERIFY(longitudinal < transverse);

    Run run;
    frmBeben* w = run.menu()->openEarthquake();
    w->pressRun();
    shell::Surface& s = w->surface();
    const QRectF longitudinalBox(495, 146, 145, 49), transverseBox(215, 2, 185, 23);
    // One step before the first arrival, nothing is printed and its box holds no red.
    run.stepUntil([&] { return w->lattice().steps() == longitudinal - 1; });
    QCOMPARE(w->arrivalsPrinted(), 0);
    QVERIFY(!colourIn(s, longitudinalBox, QColor(254, 0, 0)));
    run.stepUntil([&] { return w->lattice().steps() == longitudinal; });
    QCOMPARE(w->arrivalsPrinted(), 1);
    QVERIFY(colourIn(s, longitudinalBox, QColor(254, 0, 0)));
    QVERIFY(!colourIn(s, transverseBox, QColor(254, 0, 0)));
    run.stepUntil([&] { return w->lattice().steps() == transverse; });
    QCOMPARE(w->arrivalsPrinted(), 2);
    QVERIFY(colourIn(s, transverseBox, QColor(254, 0, 0)));
    // Running on to twice the transverse step plus 400 shows that each arrival is printed once and
    // not again on later steps.
    run.stepUntil([&] { return w->lattice().steps() == 2 * transverse + 400; });
    QCOMPARE(w->arrivalsPrinted(), 2);
    // Whole steps of 0.0025 s, with at most two decimals.
    const QString shown = shell::NumberText::format(longitudinal * QuakeLattice::dt, QStringLiteral("#0.##"));
    // "#0.##" keeps at most two decimals, so a time such as 1.25 shows as four characters; this
    // check holds only for times below 10 s.
    QVERIFY(shown.size() <= 4);
    delete w;
}

void QuakeWindowTest::textButtonPausesOnlyWhileItsWindowIsOpen()
{
    Run run;
    frmBeben* w = run.menu()->openEarthquake();
    w->pressRun();
    run.stepUntil([&] { return w->lattice().steps() >= 10; });
    // While the explanation window is open, 50 scheduler steps leave the lattice count unchanged.
    shell::ExplanationWindow* text = w->showExplanation();
    const long held = w->lattice().steps();
    for (int i = 0; i < 50; ++i)
        run.step();
    QCOMPARE(w->lattice().steps(), held);
    text->close();
    // After the close, the run button offers "Weiter".
    QCOMPARE(w->button(QStringLiteral("cmdStart"))->text(), QStringLiteral("&Weiter"));
    // stepUntil tests its condition before every scheduler step, so landing exactly on held + 20
    // means no single step advanced the lattice by more than one.
    run.stepUntil([&] { return w->lattice().steps() >= held + 20; });
    QCOMPARE(w->lattice().steps(), held + 20);   // goes on: nothing stops these frames
    delete w;
}

void QuakeWindowTest::leavingEndsTheFrames()
{
    Run run;
    // QPointer becomes null once the window is deleted, and the check after closing reads exactly
    // that.
    QPointer<frmBeben> w = run.menu()->openEarthquake();
    run.settle(0);   // the closed sub-menu goes, as the event loop lets it
    w->pressRun();
    run.stepUntil([&] { return w->lattice().steps() >= 5; });
    // Closing followed by settle lets the deferred deletion happen, because Run::settle also
    // delivers DeferredDelete events.
    w->close();
    run.settle();
    QVERIFY(!w);
    // Leaving the demonstration brings the sub-menu back into view.
    QVERIFY(run.headless.program.subMenu() && run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(QuakeWindowTest)
#include "quake_window_test.moc"
