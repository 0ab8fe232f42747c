/*
 * Checks the three models without any window. For the dipole, it tests the field on the equatorial
 * line, the step at which it switches off, the traced segments and where the first line starts.
 * For the lattice, it tests the starting positions and the single report of each edge arrival. For
 * the seven waves, it tests that column, formula and phasor sum agree, and that wavelengths and
 * directions spread as expected. It also tests the contour marks, the input box ranges and the
 * phasor wheel's speeds.
 */
#include <QtTest>

#include "model/hertz_dipole.h"
#include "model/quake_lattice.h"
#include "model/seven_waves.h"

#include <cmath>

using namespace feld;

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void dipoleFieldOnTheEquatorIsVertical_data();
    void dipoleFieldOnTheEquatorIsVertical();
    void dipoleSwitchesOffAfter74Steps();
    void tracedLinesStepAlongTheFieldInTheUpperHalf_data();
    void tracedLinesStepAlongTheFieldInTheUpperHalf();
    void switchedOffLinesStartBeyondTheFront();
    void latticeStartsDisplacedAndAtRest();
    void longitudinalArrivesFirstAndEachArrivalOnce();
    void coherentWavesGiveStraightVerticalBands();
    void columnsAndPhasorSumsAgreeWithTheField_data();
    void columnsAndPhasorSumsAgreeWithTheField();
    void wavelengthsAndDirectionsSpreadSymmetrically();
    void contourMarks_data();
    void contourMarks();
    void inputRanges_data();
    void inputRanges();
    void phasorsTurnTogetherWithoutAngularSpread();
};

void ModelTest::dipoleFieldOnTheEquatorIsVertical_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("steps");
    QTest::newRow("near") << 5.0 << 0;
    QTest::newRow("far, later") << 150.0 << 60;
    // x = 0 goes through the axis substitute in fieldAt, so the result must still be finite.
    QTest::newRow("on the axis") << 0.0 << 10;
}

// On the equatorial line both halves of the dipole are as far away: E is 2 sin(r/20 - phi)/r
// along the axis.
void ModelTest::dipoleFieldOnTheEquatorIsVertical()
{
    QFETCH(double, x);
    QFETCH(int, steps);
    HertzDipole d;
    for (int i = 0; i < steps; ++i)
        d.advance();
    const FieldVector e = d.fieldAt(x, 0);
    // halfLength is 2π·20/4 ≈ 31.4, and both ends lie at this same distance from an equatorial
    // point.
    const double r = std::hypot(x, HertzDipole::halfLength);
    QVERIFY(std::isfinite(e.ex) && std::isfinite(e.ez));
    // With z = 0 and equal distances, the terms −h·s/(x r) and +h·s/(x r) cancel, leaving no x
    // component.
    QVERIFY(std::fabs(e.ex) < 1e-12);
    QVERIFY(std::fabs(e.ez - 2 * std::sin(r / 20 - d.phase()) / r) < 1e-12);
}

void ModelTest::dipoleSwitchesOffAfter74Steps()
{
    HertzDipole d;
    // The start phase is −2π·0.49 = −0.98π.
    QVERIFY(std::fabs(d.phase() + 2 * std::numbers::pi * 0.49) < 1e-12);
    // 73 steps make an elapsed phase of 73·2π/150 ≈ 0.973π, under the 0.98π switch-off, and the
    // charge 5 sin(0.973π) is still positive; the 74th step makes 0.987π, past it.
    for (int i = 0; i < 73; ++i)
        d.advance();
    QVERIFY(!d.switchedOff());
    QVERIFY(d.charge() > 0);
    d.advance();
    QVERIFY(d.switchedOff());
}

void ModelTest::tracedLinesStepAlongTheFieldInTheUpperHalf_data()
{
    QTest::addColumn<int>("steps");
    for (int steps : {0, 40, 74, 120})
        QTest::addRow("after %d steps", steps) << steps;
}

// Every drawn step is two units long, starts in the half z < 0 (the mirror draws the rest),
// and goes along the field where it starts.
void ModelTest::tracedLinesStepAlongTheFieldInTheUpperHalf()
{
    QFETCH(int, steps);
    HertzDipole d;
    for (int i = 0; i < steps; ++i)
        d.advance();
    const FieldLines lines = d.traceLines();
    QVERIFY(!lines.segments.empty());
    // The upper bound shows that the tracing ends; each line is cut at 4000 steps in any case.
    QVERIFY(lines.segments.size() < 20000);
    for (const LineSegment& s : lines.segments) {
        QVERIFY(s.x0 >= 0 && s.z0 < 0);
        // Each step has length tracingStep = 2.
        QVERIFY(std::fabs(std::hypot(s.x1 - s.x0, s.z1 - s.z0) - 2) < 1e-9);
        const FieldVector e = d.fieldAt(s.x0, s.z0);
        // This is the cosine between the step and the field at its start; a value near 1 means the
        // step follows the field.
        const double along = ((s.x1 - s.x0) * e.ex + (s.z1 - s.z0) * e.ez) / (2 * std::hypot(e.ex, e.ez));
        QVERIFY(along > 1 - 1e-9);
    }
}

// After the switch-off the near field is gone: the first line starts a tenth of a wavelength
// beyond the front that left the dipole at the switch-off.
void ModelTest::switchedOffLinesStartBeyondTheFront()
{
    HertzDipole d;
    for (int i = 0; i < 74; ++i)
        d.advance();
    // After 74 steps the phase is 2π(74/150 − 0.49) ≈ 0.021, so the front 20·phase ≈ 0.42 is
    // positive, and traceLines starts at lineSpacing + front.
    const double front = HertzDipole::waveNumberLength * d.phase();
    QVERIFY(front > 0);
    QVERIFY(std::fabs(d.traceLines().firstStart - (HertzDipole::lineSpacing + front)) < 1e-9);
    for (int i = 0; i < 40; ++i)
        d.advance();
    // Another 40 steps add 40·2π/150 ≈ 1.68 to the phase, well over 0.8.
    QVERIFY(d.traceLines().firstStart > HertzDipole::lineSpacing + HertzDipole::waveNumberLength * 0.8);
}

void ModelTest::latticeStartsDisplacedAndAtRest()
{
    const QuakeLattice lattice;
    // Rest x is 280 + 40 i and rest y is 275 + 40 j: for example 280 + 1.2·40 = 328, (5, 5) at x =
    // 480, (−6, 6) at y = 515.
    QCOMPARE(lattice.at(0, 0).x, 328.0);
    QCOMPARE(lattice.at(-1, 0).x, 264.0);
    QCOMPARE(lattice.at(1, 0).x, 344.0);
    QCOMPARE(lattice.at(0, 0).y, 275.0);
    QCOMPARE(lattice.at(5, 5).x, 480.0);
    QCOMPARE(lattice.at(-6, 6).y, 515.0);
    QCOMPARE(lattice.time(), 0.0);
}

// The push travels as a compression along the focus's row and reaches the right edge long
// before the lower edge below the focus moves; each arrival is reported by one step only, at
// a whole number of steps, and the outer ring never moves.
void ModelTest::longitudinalArrivesFirstAndEachArrivalOnce()
{
    QuakeLattice lattice;
    int longitudinalReports = 0, transverseReports = 0;
    double longitudinal = -1, transverse = -1;
    // 20000 steps are 50 s of model time.
    for (int n = 1; n <= 20000; ++n) {
        lattice.step();
        // An exact comparison works because time is computed as steps·dt.
        QCOMPARE(lattice.time(), n * QuakeLattice::dt);
        if (auto t = lattice.longitudinalArrivalNow()) {
            ++longitudinalReports;
            longitudinal = *t;
        }
        if (auto t = lattice.transverseArrivalNow()) {
            ++transverseReports;
            transverse = *t;
        }
    }
    QCOMPARE(longitudinalReports, 1);
    QCOMPARE(transverseReports, 1);
    QVERIFY2(longitudinal < transverse, qPrintable(QStringLiteral("%1 %2").arg(longitudinal).arg(transverse)));
    // Points of the outer ring, (6, 0) at x = 520 and (0, 6) at y = 515, are never updated.
    QVERIFY(std::fabs(lattice.at(6, 0).x - 520) < 1e-12 && lattice.at(0, 6).y == 515);
    qInfo("longitudinal %g s, transverse %g s", longitudinal, transverse);
}

// "Kohärent": all seven waves coincide, E = 1.75 cos(2 pi X / 100) whatever Y.
void ModelTest::coherentWavesGiveStraightVerticalBands()
{
    // Zero spread makes all seven waves wavelength 100 in direction 0, so the field is 7·0.25 =
    // 1.75 times one cosine.
    const SevenWaves w(100, 0, 0, 0.25);
    // 351 rows from y = −100 to 250.
    std::array<double, 351> column{};
    for (int x = -200; x <= 480; x += 7) {
        w.fieldColumn(x, -100, column);
        const double expected = 1.75 * std::cos(2 * std::numbers::pi * x / 100);
        for (double e : column)
            QVERIFY(std::fabs(e - expected) < 1e-12);
    }
}

void ModelTest::columnsAndPhasorSumsAgreeWithTheField_data()
{
    QTest::addColumn<double>("wl");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("angle");
    QTest::newRow("incoherent") << 100.0 << 10.0 << 10.0;
    QTest::newRow("widest") << 10.0 << 33.0 << 20.0;
    QTest::newRow("long") << 150.0 << 2.0 << 2.0;
}

// The fast column, the field formula and the real part of the seven phasors' sum are one and
// the same field, all over the picture.
void ModelTest::columnsAndPhasorSumsAgreeWithTheField()
{
    QFETCH(double, wl);
    QFETCH(double, spread);
    QFETCH(double, angle);
    const SevenWaves w(wl, spread, angle, 0.5);
    std::array<double, 351> column{};
    for (int x : {-200, -13, 0, 200, 480}) {
        w.fieldColumn(x, -100, column);
        // Every fifth row is compared; the column gets the looser 1e-9 because its phasors are
        // multiplied row after row.
        for (int i = 0; i < int(column.size()); i += 5) {
            const double y = -100 + i;
            std::complex<double> sum;
            for (const auto& p : w.phasorsAt(x, y))
                sum += p;
            QVERIFY(std::fabs(sum.real() - w.fieldAt(x, y)) < 1e-12);
            QVERIFY(std::fabs(column[i] - w.fieldAt(x, y)) < 1e-9);
        }
    }
    // At the origin every cosine is 1, so the field is 7·0.5 = 3.5.
    QVERIFY(std::fabs(w.fieldAt(0, 0) - 3.5) < 1e-12);   // all in phase at the origin
}

void ModelTest::wavelengthsAndDirectionsSpreadSymmetrically()
{
    const SevenWaves w(100, 10, 10, 0.5);
    // These are the factors 1 − 2d, 1 + 3d, 1 − d, 1 + d, 1 + 2d, 1, 1 − 3d with d = 0.1, applied
    // to 100.
    const double expected[] = {80, 130, 90, 110, 120, 100, 70};
    for (int k = 0; k < SevenWaves::count; ++k) {
        QVERIFY(std::fabs(w.wavelength(k) - expected[k]) < 1e-9);
        QVERIFY(std::fabs(w.direction(k) - (3 - k) * 10 * std::numbers::pi / 180) < 1e-12);
        // The wave vector's length is 2π divided by the wavelength.
        QVERIFY(std::fabs(std::hypot(w.kx(k), w.ky(k)) - 2 * std::numbers::pi / expected[k]) < 1e-12);
    }
}

void ModelTest::contourMarks_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("mark");
    // With amplitude 0.5 the zero threshold g is 0.1.
    QTest::newRow("near zero") << 0.5 << 0.3 << int(ContourMark::Zero);         // 0.09 < 0.1
    // e² = 0.25 is above g but not above 0.5.
    QTest::newRow("between") << 0.5 << 0.5 << int(ContourMark::None);
    // e² = 0.49 does not exceed 0.5, so no contour mark is possible.
    QTest::newRow("below 0.5 never a contour") << 0.5 << 0.7 << int(ContourMark::None);
    QTest::newRow("just above 1, crest") << 0.5 << 1.02 << int(ContourMark::Crest);
    QTest::newRow("just above 1, trough") << 0.5 << -1.02 << int(ContourMark::Trough);
    // 1.41² = 1.988, whose fraction 0.988 is not below g.
    QTest::newRow("just below 2") << 0.5 << 1.41 << int(ContourMark::None);
    // 2.01² = 4.0401, whose fraction 0.0401 < 0.1; with a negative e this gives a trough.
    QTest::newRow("just above 4") << 0.5 << -2.01 << int(ContourMark::Trough);
    // With amplitude 0.05, g is 0.01: 0.35² = 0.1225 is above g yet below 0.5.
    QTest::newRow("smallest amplitude, largest field") << 0.05 << 0.35 << int(ContourMark::None);
    // 0.09² = 0.0081, below g = 0.01.
    QTest::newRow("smallest amplitude, zero") << 0.05 << 0.09 << int(ContourMark::Zero);
}

void ModelTest::contourMarks()
{
    QFETCH(double, amplitude);
    QFETCH(double, e);
    QFETCH(int, mark);
    QCOMPARE(int(SevenWaves(100, 10, 10, amplitude).mark(e)), mark);
}

void ModelTest::inputRanges_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("WL 10") << 0 << 10.0 << true;
    QTest::newRow("WL 150") << 0 << 150.0 << true;
    QTest::newRow("WL 9.99") << 0 << 9.99 << false;
    // Neither bound check holds for infinity or NaN, so both are rejected.
    QTest::newRow("WL infinite") << 0 << inf << false;
    QTest::newRow("WL NaN") << 0 << std::nan("") << false;
    QTest::newRow("dWL 0") << 1 << 0.0 << true;
    QTest::newRow("dWL 33") << 1 << 33.0 << true;
    QTest::newRow("dWL 33.2: beyond what the box names") << 1 << 33.2 << false;
    // 100/3 ≈ 33.33 lies above 33, where 1 − 3d would reach zero.
    QTest::newRow("dWL a third: a wavelength of zero") << 1 << 100.0 / 3 << false;
    QTest::newRow("dWL 40") << 1 << 40.0 << false;
    QTest::newRow("dWL negative") << 1 << -1.0 << false;
    QTest::newRow("dPhi 20") << 2 << 20.0 << true;
    QTest::newRow("dPhi 20.5") << 2 << 20.5 << false;
    QTest::newRow("A .05") << 3 << 0.05 << true;
    QTest::newRow("A 1") << 3 << 1.0 << true;
    QTest::newRow("A 0") << 3 << 0.0 << false;
}

void ModelTest::inputRanges()
{
    QFETCH(int, box);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    // The box column picks the rule: 0 wavelength, 1 spread, 2 angle, 3 amplitude.
    bool (*const rules[])(double) = {&SoundFieldInput::acceptsWavelength, &SoundFieldInput::acceptsSpreadPercent,
                                     &SoundFieldInput::acceptsAngleDegrees, &SoundFieldInput::acceptsAmplitude};
    QCOMPARE(rules[box](value), accepted);
}

void ModelTest::phasorsTurnTogetherWithoutAngularSpread()
{
    const PhasorWheel still(0), spread(10 * std::numbers::pi / 180);
    for (int j = 0; j < PhasorWheel::count; ++j) {
        // Each tip lies at its phasor's length from the centre.
        QCOMPARE(std::abs(still.tip(j, 0.7)), PhasorWheel::length(j));
        QCOMPARE(still.angularSpeed(j), 10.0);
        QVERIFY(std::fabs(spread.angularSpeed(j) - (10 + 10 * j * 10 * std::numbers::pi / 180)) < 1e-12);
    }
    // Without spread the figure turns rigidly: the sum keeps its length.
    QVERIFY(std::fabs(std::abs(still.sum(0.3)) - std::abs(still.sum(1.9))) < 1e-9);
    // With spread, the speeds differ, so the sum's length changes over time.
    QVERIFY(std::fabs(std::abs(spread.sum(0.3)) - std::abs(spread.sum(1.9))) > 1e-3);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
