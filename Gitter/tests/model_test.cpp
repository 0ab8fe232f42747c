/*
 * Checks the computation classes without any window, since the test runs without an application
 * object. DoubleSlit (11a) gives intensities and a scanned-row index. SingleSlit (11b) gives bars
 * from twenty phasors, theory curves and slit-centre heights. ObliqueSlit (11c) gives scene
 * points, the polygon of six phasors and directions in hundredths of a turn. Expected values are
 * checked as sums of phasors, counts of fringe minima, dark rows against the tangent and
 * small-angle laws, and closings of the polygon.
 */
#include <QtTest>

#include "model/double_slit.h"
#include "model/oblique_slit.h"
#include "model/single_slit.h"

#include <cmath>
#include <numbers>
#include <vector>

using gitter::DoubleSlit;
using gitter::ObliqueSlit;
using gitter::SingleSlit;

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void doubleSlitInPhaseOnTheAxis_data();
    void doubleSlitInPhaseOnTheAxis();
    void fineFringesOnlyWithBothSlitsOpen_data();
    void fineFringesOnlyWithBothSlitsOpen();
    void singleSlitPatternsMirrorEachOther();
    void storedIntensitiesHaveOneIndexPerScannedRow_data();
    void storedIntensitiesHaveOneIndexPerScannedRow();
    void singleSlitCentralBar_data();
    void singleSlitCentralBar();
    void singleSlitBarsVanishWhereThePathsDifferByOneWavelength_data();
    void singleSlitBarsVanishWhereThePathsDifferByOneWavelength();
    void singleSlitCentresLieSymmetric_data();
    void singleSlitCentresLieSymmetric();
    void phasesOfFarScreenPointsStayPrecise();
    void obliqueSceneGeometry_data();
    void obliqueSceneGeometry();
    void polygonClosesOnlyWhereBcIsWholeWavelengths_data();
    void polygonClosesOnlyWhereBcIsWholeWavelengths();
    void drawnPolygonFollowsTheModel();
    void phasorDirectionsAreHundredthsOfATurn_data();
    void phasorDirectionsAreHundredthsOfATurn();
};

namespace {

// Local minima of a sampled curve, interior samples only.
int localMinima(const std::vector<double>& v)
{
    // The drop from the left must be strict and the step to the right may be flat, so a flat
    // bottom counts once, at its left end. Example: {3, 1, 1, 2} gives 1.
    int n = 0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        n += v[i] < v[i - 1] && v[i] <= v[i + 1];
    return n;
}

}  // namespace

// ----- 11a -----

void ModelTest::doubleSlitInPhaseOnTheAxis_data()
{
    QTest::addColumn<double>("lambda");
    QTest::newRow("633 nm") << 633.0;
    QTest::newRow("200 nm") << 200.0;
    QTest::newRow("800 nm") << 800.0;
}

void ModelTest::doubleSlitInPhaseOnTheAxis()
{
    QFETCH(double, lambda);
    const DoubleSlit slit(lambda);
    // Twenty phasors of length 6, nearly in phase on the axis: the resultant is 120 long.
    QVERIFY(std::abs(std::sqrt(slit.bothOpen(0)) - 120) < 0.5);
    // Each slit alone reaches 60.
    QVERIFY(std::abs(std::sqrt(slit.upperAlone(0)) - 60) < 0.3);
    QVERIFY(std::abs(std::sqrt(slit.lowerAlone(0)) - 60) < 0.3);
}

// Both slits together must give between 8 and 40 minima over the scanned rows. The sum of the two
// single-slit curves may give at most 2.
void ModelTest::fineFringesOnlyWithBothSlitsOpen_data()
{
    QTest::addColumn<bool>("together");
    QTest::addColumn<int>("fewestMinima");
    QTest::addColumn<int>("mostMinima");
    QTest::newRow("z") << true << 8 << 40;
    QTest::newRow("n") << false << 0 << 2;
}

void ModelTest::fineFringesOnlyWithBothSlitsOpen()
{
    QFETCH(bool, together);
    QFETCH(int, fewestMinima);
    QFETCH(int, mostMinima);
    const DoubleSlit slit(633);
    std::vector<double> film;
    // Samples one value per scanned row, from firstY onwards in steps of rowStep; 380 rows in all.
    for (int i = 0; i < DoubleSlit::rows; ++i) {
        const double y = DoubleSlit::firstY + i * DoubleSlit::rowStep;
        film.push_back(together ? slit.bothOpen(y) : slit.upperAlone(y) + slit.lowerAlone(y));
    }
    QCOMPARE(int(film.size()), 380);
    const int minima = localMinima(film);
    QVERIFY2(minima >= fewestMinima && minima <= mostMinima, qPrintable(QString::number(minima)));
    if (together) {
        // The fringes reach down to dark between the bright ones near the axis.
        double darkest = film[180];
        for (int i = 140; i < 220; ++i)
            darkest = std::min(darkest, film[static_cast<std::size_t>(i)]);
        QVERIFY(darkest < 0.01 * film[180]);
    }
}

void ModelTest::singleSlitPatternsMirrorEachOther()
{
    const DoubleSlit slit(633);
    // The two single-slit curves are the same, shifted by the slit distance: mirrored on the
    // axis, and not the same curve (no double-slit fringes hide behind the sum).
    for (double y : {-30000.0, -5000.0, 12000.0, 40000.0}) {
        // Mirror check: upper at y must equal lower at −y, within a millionth of the axis
        // intensity.
        QVERIFY(std::abs(slit.upperAlone(y) - slit.lowerAlone(-y)) < 1e-6 * slit.upperAlone(0));
    }
    QVERIFY(std::abs(slit.upperAlone(20000) - slit.lowerAlone(20000)) > 10);
}

// The data imply rows 250 apart starting at −45000. Traced: y 0 gives (0 + 45000) / 250 = index
// 180, which lies on surface row 190. At 50000 the index would be 380, one past the last, so it
// gives none. A y of −45250, 100 or NaN is not on any row.
void ModelTest::storedIntensitiesHaveOneIndexPerScannedRow_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("index");   // -1: not a scanned row
    QTest::newRow("first") << -45000.0 << 0;
    QTest::newRow("axis") << 0.0 << 180;
    QTest::newRow("last") << 49750.0 << 379;
    QTest::newRow("end") << 50000.0 << -1;
    QTest::newRow("before") << -45250.0 << -1;
    QTest::newRow("between rows") << 100.0 << -1;
    QTest::newRow("nan") << std::nan("") << -1;
}

void ModelTest::storedIntensitiesHaveOneIndexPerScannedRow()
{
    QFETCH(double, y);
    QFETCH(int, index);
    const auto found = DoubleSlit::scanIndex(y);
    QCOMPARE(found.value_or(-1), index);
    if (found)
        QCOMPARE(DoubleSlit::rowOnSurface(y), 10.0 + index);
}

// ----- 11b -----

void ModelTest::singleSlitCentralBar_data()
{
    QTest::addColumn<int>("wave");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("width");
    QTest::newRow("633 nm, 0.2 mm") << int(SingleSlit::Wave::Light) << 633.0 << 0.2;
    QTest::newRow("400 nm, 1 mm") << int(SingleSlit::Wave::Light) << 400.0 << 1.0;
    QTest::newRow("3.2 cm, 10 cm") << int(SingleSlit::Wave::Centimetre) << 3.2 << 10.0;
}

void ModelTest::singleSlitCentralBar()
{
    QFETCH(int, wave);
    QFETCH(double, lambda);
    QFETCH(double, width);
    const SingleSlit slit(SingleSlit::Wave(wave), lambda, width);
    // All twenty unit phasors in phase: 20² / 1.7.
    QVERIFY(std::abs(slit.bar(0) - 235.294) < 0.05);
    QCOMPARE(slit.chain(0).phasors(), 20);
    QVERIFY(slit.bar(30000) < slit.bar(0));
}

void ModelTest::singleSlitBarsVanishWhereThePathsDifferByOneWavelength_data()
{
    QTest::addColumn<int>("wave");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("firstDarkRow");      // rows from the axis
    QTest::addColumn<double>("theoryDarkRow");  // the small-angle law's first zero
    // firstDarkRow is 300·tan(asin(w/b)) rounded. theoryDarkRow is slightly nearer the axis.
    QTest::newRow("633 nm, 0.2 mm") << int(SingleSlit::Wave::Light) << 633.0 << 0.2 << 91 << 89.45;
    QTest::newRow("900 nm, 0.2 mm") << int(SingleSlit::Wave::Light) << 900.0 << 0.2 << 136 << 131.2;
    QTest::newRow("3.2 cm, 10 cm") << int(SingleSlit::Wave::Centimetre) << 3.2 << 10.0 << 101 << 99.4;
}

void ModelTest::singleSlitBarsVanishWhereThePathsDifferByOneWavelength()
{
    QFETCH(int, wave);
    QFETCH(double, lambda);
    QFETCH(double, width);
    QFETCH(int, firstDarkRow);
    QFETCH(double, theoryDarkRow);
    const SingleSlit slit(SingleSlit::Wave(wave), lambda, width);
    // Where b·sin θ = w the twenty phasors close their chain: the darkest row, on either side.
    const double theta = std::asin(slit.modelWavelength() / slit.width());
    // Converts the angle to a distance on a screen 300 away, counted in rows.
    const double d = 300 * std::tan(theta);
    QVERIFY2(std::abs(d - firstDarkRow) < 1, qPrintable(QString::number(d)));
    int darkest = 1;
    // Searches rows 1 to 169 at y = 1000·row; the strict < keeps the lower row on a tie.
    for (int row = 1; row < 170; ++row)
        if (slit.bar(1000.0 * row) < slit.bar(1000.0 * darkest))
            darkest = row;
    // A slit of 20 centres darkens there, but not completely (20 samples, not a continuum).
    QVERIFY2(std::abs(darkest - firstDarkRow) <= 1, qPrintable(QString::number(darkest)));
    QVERIFY(slit.bar(1000.0 * darkest) < 0.01 * slit.bar(0));
    // The bars either side of the axis must match under QCOMPARE's fuzzy comparison of doubles.
    QCOMPARE(slit.bar(-1000.0 * darkest), slit.bar(1000.0 * darkest));
    // The theory circles vanish where π·b·θ/w = π, a little nearer the axis.
    QVERIFY(slit.theory(theoryDarkRow, 235.3) < 0.01);
    QVERIFY(slit.theory(theoryDarkRow - 10, 235.3) > 0.1);
    QVERIFY(slit.theory(theoryDarkRow / 2, 235.3) > 0.3 * 235.3);
    // theory(row, peak) must return the given peak exactly on the axis.
    QCOMPARE(slit.theory(0, 235.3), 235.3);
}

void ModelTest::singleSlitCentresLieSymmetric_data()
{
    QTest::addColumn<int>("wave");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("units");
    QTest::newRow("0.2 mm") << int(SingleSlit::Wave::Light) << 0.2 << 20.0;
    QTest::newRow("0.7 mm") << int(SingleSlit::Wave::Light) << 0.7 << 70.0;
    QTest::newRow("10 cm") << int(SingleSlit::Wave::Centimetre) << 10.0 << 10.0;
    QTest::newRow("33 cm") << int(SingleSlit::Wave::Centimetre) << 33.0 << 33.0;
}

// Light widths come out as 100 units per mm and centimetre widths as 1 unit per cm. The slit is
// split into 20 strips of width s. Centre 1 lies half a strip below the top edge and centre 20
// half a strip above the bottom. Example: 0.2 mm gives 20 units, s = 1 and centre 1 at 9.5.
// Centres k and 21 − k cancel.
void ModelTest::singleSlitCentresLieSymmetric()
{
    QFETCH(int, wave);
    QFETCH(double, width);
    QFETCH(double, units);
    const SingleSlit slit(SingleSlit::Wave(wave), 600, width);
    QVERIFY(std::abs(slit.width() - units) < 1e-12);
    const double s = units / 20;
    QVERIFY(std::abs(slit.centreHeight(1) - (units / 2 - s / 2)) < 1e-9);
    QVERIFY(std::abs(slit.centreHeight(20) - (-units / 2 + s / 2)) < 1e-9);
    for (int k = 1; k <= 20; ++k)
        QVERIFY(std::abs(slit.centreHeight(k) + slit.centreHeight(21 - k)) < 1e-9);
}

void ModelTest::phasesOfFarScreenPointsStayPrecise()
{
    // The paths are 600,000 units of a wavelength near 5: phases of about 10^6 rad, where a
    // float would lose the fraction of a turn. The resultant at the axis must not depend on it.
    const SingleSlit slit(SingleSlit::Wave::Light, 400, 1);
    QVERIFY(gitter::pathPhase(0, 0, 300000, 300000, slit.modelWavelength()) > 1e5);
    const gitter::Joint r = slit.chain(0).resultant();
    // Twenty unit phasors in phase must give a resultant of 20 even at phases above 10⁵ rad.
    QVERIFY(std::abs(std::hypot(r.s, r.c) - 20) < 0.01);
}

// ----- 11c -----

void ModelTest::obliqueSceneGeometry_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<double>("expectedY");
    QTest::newRow("A") << ObliqueSlit::a().x << ObliqueSlit::a().y << 343.27 << 23.91;
    QTest::newRow("B") << ObliqueSlit::b().x << ObliqueSlit::b().y << 343.27 << 213.91;
    QTest::newRow("C") << ObliqueSlit::c().x << ObliqueSlit::c().y << 452.97 << 173.87;
    QTest::newRow("B label") << ObliqueSlit::bLabel().x << ObliqueSlit::bLabel().y << 332.30 << 217.91;
    // rayPoint(5, 0) is checked against the S2 position.
    QTest::newRow("S2") << ObliqueSlit::rayPoint(5, 0).x << ObliqueSlit::rayPoint(5, 0).y << 80.0 << 310.0;
    QTest::newRow("step") << ObliqueSlit::stepX() << ObliqueSlit::stepY() << 21.9393 << -8.00785;
}

void ModelTest::obliqueSceneGeometry()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expectedX);
    QFETCH(double, expectedY);
    QVERIFY2(std::abs(x - expectedX) < 0.006 && std::abs(y - expectedY) < 0.006,
             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

// Openness is the resultant divided by 210 (6 × 35). Wavelengths of 5 and 10 must close the
// polygon fully.
void ModelTest::polygonClosesOnlyWhereBcIsWholeWavelengths_data()
{
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("openness");   // resultant over 6 × 35
    QTest::newRow("5 cm: twice round") << 5.0 << 0.0;
    QTest::newRow("10 cm: a hexagon") << 10.0 << 0.0;
    QTest::newRow("12 cm") << 12.0 << 0.197;
    QTest::newRow("15 cm") << 15.0 << 0.422;
    QTest::newRow("20 cm: half a dodecagon") << 20.0 << 0.644;
}

void ModelTest::polygonClosesOnlyWhereBcIsWholeWavelengths()
{
    QFETCH(double, lambda);
    QFETCH(double, openness);
    const ObliqueSlit scene(lambda);
    QVERIFY2(std::abs(scene.openness() - openness) < 0.002, qPrintable(QString::number(scene.openness())));
    // The last points of neighbouring rays differ by one step in phase: BC / 6 of path each.
    const auto phases = scene.endPhases(-1.3);
    for (std::size_t k = 1; k < phases.size(); ++k)
        QVERIFY(std::abs(phases[k] - phases[k - 1] - 2 * std::numbers::pi * (10.0 / 6) / lambda) < 1e-12);
}

void ModelTest::drawnPolygonFollowsTheModel()
{
    // The drawn polygon is squashed vertically by 0.73, so it closes exactly where the model's
    // does and never elsewhere; at every time phase alike.
    for (double tau : {-std::numbers::pi / 2, -2.1, -17.3}) {
        const auto closed = ObliqueSlit(10).polygon(tau);
        // Corner 6 is the polygon's last; for 10 cm it must sit on (520, 260) at every tested time
        // phase.
        QVERIFY(std::hypot(closed[6].x - 520, closed[6].y - 260) < 1e-9);
        const auto open = ObliqueSlit(12).polygon(tau);
        // Undoes the vertical squash of 0.73 before measuring. 0.197 × 210 ≈ 41.4 must be matched
        // within 0.5.
        const double dx = open[6].x - 520, dy = (open[6].y - 260) / 0.73;
        QVERIFY(std::abs(std::hypot(dx, dy) - 0.197 * 210) < 0.5);
    }
}

// The index is the phase as hundredths of a turn, rounded. A quarter turn gives 25, minus a
// quarter gives 75 and 1000.37 turns give 37. 0.996 of a turn rounds to 100, which is not wrapped
// to 0.
void ModelTest::phasorDirectionsAreHundredthsOfATurn_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<int>("index");
    const double turn = 2 * std::numbers::pi;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("quarter") << turn / 4 << 25;
    QTest::newRow("minus a quarter") << -turn / 4 << 75;
    QTest::newRow("just short of a turn") << turn * 0.996 << 100;
    QTest::newRow("many turns on") << turn * 1000.37 << 37;
}

void ModelTest::phasorDirectionsAreHundredthsOfATurn()
{
    QFETCH(double, phi);
    QFETCH(int, index);
    QCOMPARE(ObliqueSlit::directionIndex(phi), index);
    // Index 100 is a full turn: the same direction as index 0.
    const gitter::Point tip = ObliqueSlit::ellipseOffset(index);
    const gitter::Point same = ObliqueSlit::ellipseOffset(index % 100);
    QVERIFY(std::abs(tip.x - same.x) < 1e-9 && std::abs(tip.y - same.y) < 1e-9);
    // Tips lie on an ellipse with half-axes 18 and 13.14, which is 18 × 0.73, the same squash as
    // the polygon.
    QVERIFY(std::abs(tip.x * tip.x / (18 * 18) + tip.y * tip.y / (13.14 * 13.14) - 1) < 1e-9);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
