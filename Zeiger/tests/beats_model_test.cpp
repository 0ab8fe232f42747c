/*
 * Checks the beat model without a window. Beats::frame(n, df) gives frame n for a frequency
 * difference df, with its time t, the blue phasor, the sum phasor and the plot point.
 * continuesAfter tells whether a run goes on past a frame, and differenceFromScrollValue turns a
 * scroll position into df. The tests compare these against closed formulas: the length of the sum,
 * its minima, the length of a run and the projection geometry.
 */
#include <QtTest>

#include "model/beats.h"

using zeiger::Beats;

class BeatsModelTest : public QObject {
    Q_OBJECT
private slots:
    void equalFrequenciesKeepTheSumAt80();
    void sumLengthHasOneMinimumPerBeat_data();
    void sumLengthHasOneMinimumPerBeat();
    void runShowsHalfASecondIn7143Frames();
    void redPointIsTheSumOfBothProjections();
};

void BeatsModelTest::equalFrequenciesKeepTheSumAt80()
{
    // Scroll value 10 gives exactly no difference, so both phasors turn at 50 Hz.
    const double df = Beats::differenceFromScrollValue(10);
    QCOMPARE(df, 0.0);
    // Every seventh frame up to the run's end is sampled; with Δf = 0 the length 80 |cos(π Δf t)|
    // is 80 at every t.
    for (int n = 1; n <= 7143; n += 7)
        QVERIFY(qAbs(Beats::frame(n, df).sum.length() - 80) < 1e-9);
}

void BeatsModelTest::sumLengthHasOneMinimumPerBeat_data()
{
    QTest::addColumn<int>("scrollValue");
    QTest::addColumn<int>("minima");
    QTest::addColumn<double>("firstMinimumAt");   // half a beat period
    QTest::newRow("start value, +10 Hz") << 20 << 5 << 0.05;
    QTest::newRow("-10 Hz") << 0 << 5 << 0.05;
    QTest::newRow("+1 Hz") << 11 << 0 << 0.5;     // the first minimum lies beyond the run
    QTest::newRow("+3 Hz") << 13 << 1 << 1 / 6.0;
    // For +40 Hz half a period is 1/80 = 0.0125 s, and half a second holds 20 minima.
    QTest::newRow("+40 Hz") << 50 << 20 << 0.0125;
}

// The red phasor's length is 80 |cos(π Δf t)|: it shrinks to nothing |Δf| times a second.
void BeatsModelTest::sumLengthHasOneMinimumPerBeat()
{
    QFETCH(int, scrollValue);
    QFETCH(int, minima);
    QFETCH(double, firstMinimumAt);
    const double df = Beats::differenceFromScrollValue(scrollValue);
    QList<double> minimumTimes;
    // A minimum needs three neighbouring samples, so frames 0 and 1 prime the window and the loop
    // starts at 2. The strict < on the left and <= on the right count a flat bottom of two equal
    // samples once.
    double before = Beats::frame(0, df).sum.length();
    double now = Beats::frame(1, df).sum.length();
    for (int n = 2;; ++n) {
        const auto f = Beats::frame(n, df);
        const double after = f.sum.length();
        if (now < before && now <= after)
            minimumTimes << Beats::frame(n - 1, df).t;
        before = now;
        now = after;
        // The frame for which continuesAfter is false still serves as a right neighbour, but it is
        // never tested as a minimum itself.
        if (!Beats::continuesAfter(f))
            break;
    }
    QCOMPARE(minimumTimes.size(), minima);
    if (minima > 0) {
        // The sampled minimum may lie up to one frame step from the exact time 1/(2|Δf|).
        QVERIFY(qAbs(minimumTimes.first() - firstMinimumAt) < Beats::dt);
        // Near a zero the length changes by at most about 80·π·|Δf|·dt per frame: about 0.7 for 40
        // Hz with dt 0.00007. So the frame nearest the minimum stays below 1.
        QVERIFY(Beats::frame(qRound(minimumTimes.first() / Beats::dt), df).sum.length() < 1);
    }
}

void BeatsModelTest::runShowsHalfASecondIn7143Frames()
{
    int n = 0;
    zeiger::BeatFrame f;
    do {
        // The cap of 100000 frames ends the loop if continuesAfter never turns false.
        f = Beats::frame(++n, 10);
    } while (Beats::continuesAfter(f) && n < 100000);
    // Frame 7143 lies at t = 7143 · 0.00007 = 0.50001 s, which gives plotX = 200 + 1000·t =
    // 700.01. Frame 1 gives 200.07.
    QCOMPARE(n, 7143);
    QVERIFY(f.plotX > 700 && f.plotX < 700.1);
    QVERIFY(qAbs(Beats::frame(1, 10).plotX - 200.07) < 1e-9);
}

void BeatsModelTest::redPointIsTheSumOfBothProjections()
{
    for (int n : {1, 71, 1000, 5555}) {
        for (double df : {-10.0, 0.0, 17.0, 40.0}) {
            const auto f = Beats::frame(n, df);
            const double t = n * 0.00007;
            // s adds the two projections of amplitude 40, one at 50 Hz and one at 50 + Δf Hz. The
            // plot's y axis counts downward from 200.
            const double s = 40 * std::sin(2 * M_PI * 50 * t) + 40 * std::sin(2 * M_PI * (50 + df) * t);
            QVERIFY(qAbs(f.plotY - (200 - s)) < 1e-9);
            QVERIFY(qAbs(f.plotX - (200 + 1000 * t)) < 1e-9);
            // The blue phasor is the one at 50 + Δf Hz, and its origin lies at x = 100.
            QVERIFY(qAbs(Beats::tipX(f.blue) - 100 - 40 * std::cos(2 * M_PI * (50 + df) * t)) < 1e-9);
            QVERIFY(qAbs(Beats::tipY(f.sum) - f.plotY) < 1e-12);   // the projection line is horizontal
        }
    }
}

QTEST_APPLESS_MAIN(BeatsModelTest)
#include "beats_model_test.moc"
