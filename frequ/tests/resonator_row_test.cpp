/*
 * Drives a ResonatorRow frame by frame with three driving frequencies and a damping, then compares
 * it with the closed-form SteadyState built from the row's weights. The tests cover convergence
 * once transients decay, the large swings of the resonators under the drive frequencies, the
 * weights fixed at construction, and the bound that damping puts on every swing. Displacements are
 * converted to logical units through ResonatorGeometry::unitsPerDisplacement before any tolerance
 * is applied.
 */
#include <QtTest>

#include <cmath>

#include "model/resonator_row.h"

using namespace frequ;

namespace {

// Advances the row by the given number of frames with fixed frequencies and damping.
void run(ResonatorRow& row, const DrivingFrequencies& f, double damping, long frames)
{
    for (long k = 0; k < frames; ++k)
        row.advance(f, damping);
}

// Largest |x| of resonator n over the next frames, in logical units.
double measuredSwing(ResonatorRow row, const DrivingFrequencies& f, double damping, int n)
{
    // The row is taken by value, so measuring advances a copy and leaves the caller's row at its
    // frame count.
    double largest = 0;
    for (int k = 0; k < 2000; ++k) {
        row.advance(f, damping);
        largest = std::max(largest, std::abs(row.displacement(n)));
    }
    // Converts the largest raw displacement to logical units so it can be compared with on-screen
    // distances.
    return largest * ResonatorGeometry::unitsPerDisplacement;
}

}  // namespace

class ResonatorRowTest : public QObject {
    Q_OBJECT
private slots:
    void settlesIntoTheClosedFormSteadyState_data();
    void settlesIntoTheClosedFormSteadyState();
    void swingsUnderTheThreeMarkers();
    void weightsStayThoseOfTheStart();
    void dampingBoundsTheSwing();
};

void ResonatorRowTest::settlesIntoTheClosedFormSteadyState_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("f3");
    QTest::addColumn<double>("damping");
    QTest::newRow("start values") << 100.0 << 200.0 << 300.0 << 2.0;
    QTest::newRow("off the grid") << 57.0 << 213.5 << 398.0 << 5.0;
    QTest::newRow("strong damping") << 400.0 << 50.0 << 150.0 << 50.0;
}

void ResonatorRowTest::settlesIntoTheClosedFormSteadyState()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, f3);
    QFETCH(double, damping);
    const DrivingFrequencies f{f1, f2, f3};
    ResonatorRow row(f);
    // Transients decay as exp(-D t / 2); 30 time units leave nothing measurable for D >= 2.
    run(row, f, damping, 30000);
    // The closed form is evaluated at the row's own frame count, so both sides refer to the same
    // instant.
    const SteadyState steady(row.weights(), f, damping);
    // first..last inclusive covers every resonator in the row.
    for (int n = ResonatorRow::first; n <= ResonatorRow::last; ++n) {
        const double diff = row.displacement(n) - steady.displacement(n, row.frames());
        QVERIFY2(std::abs(diff) * ResonatorGeometry::unitsPerDisplacement < 1e-6,
                 qPrintable(QString("n = %1: %2").arg(n).arg(diff)));
    }
}

void ResonatorRowTest::swingsUnderTheThreeMarkers()
{
    const DrivingFrequencies f{100, 200, 300};
    ResonatorRow row(f);
    run(row, f, 2, 30000);
    const SteadyState steady(row.weights(), f, 2);
    // The resonators under the markers swing by about 150, 140 and 95 units; the finite time
    // step detunes the high ones, which the differential equation alone would put at 150 each.
    const struct { int n; double about; } under[] = {{25, 150}, {50, 140}, {75, 95}};
    for (const auto& u : under) {
        QCOMPARE(ResonatorGeometry::frequencyX(4.0 * u.n), ResonatorGeometry::resonatorX(u.n));
        // The closed-form swing over the same 2000 frames that measuredSwing samples.
        const double closed = steady.swing(u.n, 2000) * ResonatorGeometry::unitsPerDisplacement;
        const double found = measuredSwing(row, f, 2, u.n);
        // The simulation must match the closed form within 1 % and the rounded expectations within
        // 5 %.
        QVERIFY2(qAbs(found - closed) < 0.01 * closed, qPrintable(QString::number(found)));
        QVERIFY2(qAbs(found - u.about) < 0.05 * u.about, qPrintable(QString::number(found)));
    }
    // Between the markers the resonators stay almost at rest.
    for (int n : {15, 37, 62, 90})
        QVERIFY2(measuredSwing(row, f, 2, n) < 10, qPrintable(QString::number(n)));
}

void ResonatorRowTest::weightsStayThoseOfTheStart()
{
    const DrivingFrequencies atStart{100, 200, 300};
    const DrivingFrequencies moved{120, 260, 350};
    ResonatorRow row(atStart);
    // 5000 frames at the start frequencies, then 30000 at the moved ones, long enough for the
    // first transient to vanish.
    run(row, atStart, 2, 5000);
    run(row, moved, 2, 30000);
    const SteadyState startWeights(DrivingWeights::forFrequencies(atStart), moved, 2);
    const SteadyState movedWeights(DrivingWeights::forFrequencies(moved), moved, 2);
    // kept is the distance to the steady state that keeps the start weights; recomputed is the
    // distance to one whose weights are refitted for the moved frequencies.
    const double kept = std::abs(row.displacement(65) - startWeights.displacement(65, row.frames()));
    const double recomputed = std::abs(row.displacement(65) - movedWeights.displacement(65, row.frames()));
    QVERIFY(kept * ResonatorGeometry::unitsPerDisplacement < 1e-6);
    // The refitted hypothesis must miss by more than one unit, so the two are clearly told apart.
    QVERIFY(recomputed * ResonatorGeometry::unitsPerDisplacement > 1);
}

void ResonatorRowTest::dampingBoundsTheSwing()
{
    const DrivingFrequencies f{100, 200, 300};
    // Undamped, the resonator under the first marker swings far beyond the surface.
    ResonatorRow undamped(f);
    // After 20000 undamped frames the resonator at 100 Hz has built up a swing of more than 1000
    // units.
    run(undamped, f, 0, 20000);
    QVERIFY(measuredSwing(undamped, f, 0, 25) > 1000);
    // Strong damping keeps every swing small.
    ResonatorRow damped(f);
    run(damped, f, 50, 5000);
    // With D = 50 every resonator, under a marker or not, stays below 20 units.
    for (int n = ResonatorRow::first; n <= ResonatorRow::last; ++n)
        QVERIFY(measuredSwing(damped, f, 50, n) < 20);
}

QTEST_APPLESS_MAIN(ResonatorRowTest)
#include "resonator_row_test.moc"
