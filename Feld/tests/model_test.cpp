#include <QtTest>

#include "model/hertz_dipole.h"
#include "model/quake_lattice.h"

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
};

void ModelTest::dipoleFieldOnTheEquatorIsVertical_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("steps");
    QTest::newRow("near") << 5.0 << 0;
    QTest::newRow("far, later") << 150.0 << 60;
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
    const double r = std::hypot(x, HertzDipole::halfLength);
    QVERIFY(std::isfinite(e.ex) && std::isfinite(e.ez));
    QVERIFY(std::fabs(e.ex) < 1e-12);
    QVERIFY(std::fabs(e.ez - 2 * std::sin(r / 20 - d.phase()) / r) < 1e-12);
}

void ModelTest::dipoleSwitchesOffAfter74Steps()
{
    HertzDipole d;
    QVERIFY(std::fabs(d.phase() + 2 * std::numbers::pi * 0.49) < 1e-12);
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
    QVERIFY(lines.segments.size() < 20000);
    for (const LineSegment& s : lines.segments) {
        QVERIFY(s.x0 >= 0 && s.z0 < 0);
        QVERIFY(std::fabs(std::hypot(s.x1 - s.x0, s.z1 - s.z0) - 2) < 1e-9);
        const FieldVector e = d.fieldAt(s.x0, s.z0);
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
    const double front = HertzDipole::waveNumberLength * d.phase();
    QVERIFY(front > 0);
    QVERIFY(std::fabs(d.traceLines().firstStart - (HertzDipole::lineSpacing + front)) < 1e-9);
    for (int i = 0; i < 40; ++i)
        d.advance();
    QVERIFY(d.traceLines().firstStart > HertzDipole::lineSpacing + HertzDipole::waveNumberLength * 0.8);
}

void ModelTest::latticeStartsDisplacedAndAtRest()
{
    const QuakeLattice lattice;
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
    for (int n = 1; n <= 20000; ++n) {
        lattice.step();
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
    QVERIFY(std::fabs(lattice.at(6, 0).x - 520) < 1e-12 && lattice.at(0, 6).y == 515);
    qInfo("longitudinal %g s, transverse %g s", longitudinal, transverse);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
