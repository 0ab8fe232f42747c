/*
 * Tests the crystal model without windows: each proposal's Bragg sine and angle, the non-finite
 * angle when no reflection exists, the atom positions, the row intensities against an independent
 * complex sum, the reflex narrowing plane by plane, and the effects of disorder. The helpers build
 * crystals with either a seeded random source or one that must never be drawn from. They also
 * measure the curve: its peak row, the width of the peak's hump at half height, and the mean
 * intensity over a range of angles.
 */
#include <QtTest>

#include "model/crystal.h"

#include <complex>
#include <numbers>
#include <random>

using namespace bragg;

// Lets QTest data columns and QFETCH carry a Parameters value.
Q_DECLARE_METATYPE(bragg::Parameters)

// The Bragg demonstration's physics without windows: the proposals' angles, the atoms, the
// reflex that builds up plane by plane, and what disorder does to it.
class BraggModelTest : public QObject {
    Q_OBJECT
private slots:
    void proposalsGiveTheirBraggAngles_data();
    void proposalsGiveTheirBraggAngles();
    void noReflectionGivesNoFiniteAngle_data();
    void noReflectionGivesNoFiniteAngle();
    void atomsSitWhereTheFormulaPutsThem_data();
    void atomsSitWhereTheFormulaPutsThem();
    void regularCrystalAgreesWithAnIndependentSum_data();
    void regularCrystalAgreesWithAnIndependentSum();
    void reflexSharpensPlaneByPlane();
    void disorderKeepsTheReflexButRaisesTheBackground_data();
    void disorderKeepsTheReflexButRaisesTheBackground();
    void sameSeedGivesTheSameDisorderedCurve();
};

namespace {

// The engine sits behind a shared_ptr so that every copy of the std::function draws from one
// sequence instead of each copy replaying its own. The same seed therefore gives the same draws in
// the same order.
Uniform seeded(std::uint64_t seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// The random source for regular crystals: any draw fails the current test. The 0.5 is returned
// only so the call still yields a value.
Uniform never()
{
    return [] {
        QTest::qFail("a regular crystal drew a random number", __FILE__, __LINE__);
        return 0.5;
    };
}

// A crystal at its own Bragg angle, with planes 0, 1, … up to planes − 1 added in that order.
Crystal built(const Parameters& p, int planes, Uniform random)
{
    Crystal crystal(p, braggAngle(braggSine(p)), std::move(random));
    for (int c = 0; c < planes; ++c)
        crystal.addPlane(c);
    return crystal;
}

// Scans from row 420 (0°) down to row 1 with a strict >. On equal intensities the row nearest 420,
// the smallest angle, is kept.
int peakRow(const Crystal& crystal)
{
    int best = scaleRows;
    for (int y = scaleRows; y >= 1; --y)
        if (crystal.intensity(y) > crystal.intensity(best))
            best = y;
    return best;
}

// Rows of the peak's own hump at or above half its height.
int halfHeightWidth(const Crystal& crystal)
{
    // Walks outwards from the peak in each direction and stops at the first row below half, so
    // side lobes are not counted. For example, a peak at 279 with rows 271…287 at or above half
    // gives 17.
    const int peak = peakRow(crystal);
    const double half = crystal.intensity(peak) / 2;
    int width = 1;
    for (int y = peak - 1; y >= 1 && crystal.intensity(y) >= half; --y)
        ++width;
    for (int y = peak + 1; y <= scaleRows && crystal.intensity(y) >= half; ++y)
        ++width;
    return width;
}

// With tan θ = (420 − y)/350, the range 30° to 50° used below covers about rows 3 to 217.
double meanIntensity(const Crystal& crystal, double fromDegrees, double toDegrees)
{
    double sum = 0;
    int rows = 0;
    for (int y = 1; y <= scaleRows; ++y) {
        const double theta = degrees(angleOfRow(y));
        if (theta >= fromDegrees && theta <= toDegrees) {
            sum += crystal.intensity(y);
            ++rows;
        }
    }
    return sum / rows;
}

}  // namespace

void BraggModelTest::proposalsGiveTheirBraggAngles_data()
{
    QTest::addColumn<char>("choice");
    QTest::addColumn<double>("sine");
    QTest::addColumn<double>("angle");
    // Each sine is k·WL/(2d). For a: 1·3/(2·4) = 0.375, whose arcsin is 22.0° to a tenth. For c:
    // 2·2/8 = 0.5, giving 30°. For d: 1·1/8 = 0.125, giving 7.2°.
    QTest::newRow("a") << 'a' << 0.375 << 22.0;
    QTest::newRow("c") << 'c' << 0.5 << 30.0;
    QTest::newRow("d") << 'd' << 0.125 << 7.2;
    QTest::newRow("f") << 'f' << 0.375 << 22.0;
}

void BraggModelTest::proposalsGiveTheirBraggAngles()
{
    QFETCH(char, choice);
    QFETCH(double, sine);
    QFETCH(double, angle);
    const auto p = proposal(choice);
    QVERIFY(p);
    QCOMPARE(braggSine(p->parameters), sine);
    // The angle is compared to a tenth of a degree. The next check shows that the arctan form of
    // arcsin returns the sine to within 1e-12.
    QCOMPARE(std::round(degrees(braggAngle(sine)) * 10) / 10, angle);
    QVERIFY(std::fabs(std::sin(braggAngle(sine)) - sine) < 1e-12);
}

void BraggModelTest::noReflectionGivesNoFiniteAngle_data()
{
    QTest::addColumn<Parameters>("p");
    // s = 1·5/(2·2) = 1.25. In the next row, 1·4/(2·2) is exactly 1, which the model also counts
    // as no reflection. Empty parameters give 0·0/(2·0), which is not a number.
    QTest::newRow("s above 1") << Parameters{5, 2, 12, 1, 16, true};
    QTest::newRow("s exactly 1") << Parameters{4, 2, 12, 1, 16, true};
    QTest::newRow("no parameters yet") << Parameters{};
}

void BraggModelTest::noReflectionGivesNoFiniteAngle()
{
    QFETCH(Parameters, p);
    QVERIFY(!std::isfinite(braggAngle(braggSine(p))));
}

void BraggModelTest::atomsSitWhereTheFormulaPutsThem_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    // Positions follow x = d·j − (⌊z·d/2⌋ + d/2). With d = 4 this gives: z = 1 from −4 to 0; z =
    // 12 from −26 to 22; z = 3 from −8 to 4.
    QTest::newRow("z = 1") << 1 << -4.0 << 0.0;
    QTest::newRow("z = 12") << 12 << -26.0 << 22.0;
    QTest::newRow("z = 3") << 3 << -8.0 << 4.0;
}

void BraggModelTest::atomsSitWhereTheFormulaPutsThem()
{
    QFETCH(int, z);
    QFETCH(double, first);
    QFETCH(double, last);
    const Crystal crystal({3, 4, z, 1, 2, true}, 0.3, never());
    QCOMPARE(crystal.atomsPerPlane(), z + 1);
    // Both planes are checked, since every plane gets the same sideways positions; only the depth
    // differs, here d·1 = 4.
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(crystal.atomX(c, 0), first);
        QCOMPARE(crystal.atomX(c, z), last);
    }
    QCOMPARE(crystal.depth(1), 4.0);
}

void BraggModelTest::regularCrystalAgreesWithAnIndependentSum_data()
{
    QTest::addColumn<Parameters>("p");
    QTest::addColumn<double>("incidenceDegrees");
    // 0: the Bragg angle itself.
    QTest::newRow("a") << proposal('a')->parameters << 0.0;
    QTest::newRow("c") << proposal('c')->parameters << 0.0;
    QTest::newRow("e, 25 degrees") << proposal('e')->parameters << 25.0;
    QTest::newRow("z = 1, 3 planes") << Parameters{3, 4, 1, 1, 3, true} << 0.0;
    // k = 3 gives s = 3·5/(2·10) = 0.75 with the largest z and n.
    QTest::newRow("g, largest") << Parameters{5, 10, 60, 3, 16, true} << 0.0;
}

// Every path summed again from the geometry, in long double with complex phasors; the curve
// must match it row for row, and peak where the incoming ray is mirrored.
void BraggModelTest::regularCrystalAgreesWithAnIndependentSum()
{
    QFETCH(Parameters, p);
    QFETCH(double, incidenceDegrees);
    const double bragg = braggAngle(braggSine(p));
    // An incidence of 0 in the data stands for the Bragg angle itself. Assigning bragg unchanged
    // keeps the exact equality tested further down.
    const double beta = incidenceDegrees > 0 ? radians(incidenceDegrees) : bragg;
    Crystal crystal(p, beta, never());
    for (int c = 0; c < p.planes; ++c)
        crystal.addPlane(c);
    const long double pi = std::numbers::pi_v<long double>;
    // The source lies 300000 units to the left of the centre and 300000·tan ß above the surface,
    // so its ray arrives at ß. Each path runs from the source to the atom and on to the height h
    // on the screen 350000 units to the right.
    const long double sourceHeight = 300000.0L * std::tan(static_cast<long double>(beta));
    // Row 420 is 0°. For proposal a, tan 22.02° · 350 ≈ 141.6, so rows 279 and 278 straddle the
    // reflex.
    for (int y : {420, 350, 300, 279, 278, 260, 207, 150, 10}) {
        std::complex<long double> sum = 0;
        const long double h = 1000.0L * (420 - y);
        for (int c = 0; c < p.planes; ++c)
            for (int j = 0; j <= p.atoms; ++j) {
                const long double x = p.spacing * j - (std::floor(p.atoms * p.spacing / 2.0L) + p.spacing / 2.0L);
                const long double depth = p.spacing * c;
                const long double path = std::hypot(depth + sourceHeight, x + 300000.0L) +
                                         std::hypot(depth + h, x - 350000.0L);
                // Each atom contributes a unit phasor whose phase is 2π·path/WL. std::norm of the
                // sum is its squared length, the intensity.
                sum += std::polar(1.0L, 2 * pi * path / p.wavelength);
            }
        const double expected = static_cast<double>(std::norm(sum));
        // The tolerance grows with N², the largest intensity N phasors can reach, where N = n·(z +
        // 1). For a, N = 16·13 = 208, so the tolerance is 1e-6·208² ≈ 0.043.
        QVERIFY2(std::fabs(crystal.intensity(y) - expected) < 1e-6 * (p.planes * (p.atoms + 1)) * (p.planes * (p.atoms + 1)),
                 qPrintable(QStringLiteral("row %1: %2 against %3").arg(y).arg(crystal.intensity(y)).arg(expected)));
    }
    // The mirror direction gets every phasor in step when ß is the Bragg angle, and only
    // then: e's off-angle incidence has no reflex of that height anywhere.
    const double full = double(p.planes * (p.atoms + 1)) * (p.planes * (p.atoms + 1));
    const int peak = peakRow(crystal);
    const bool atBragg = beta == bragg;
    if (atBragg) {
        // The peak must lie within one row of where the mirror angle falls on the scale.
        QVERIFY(std::fabs(peak - rowOfAngle(beta)) <= 1.0);
        QVERIFY(crystal.intensity(peak) > 0.9 * full);
    } else {
        QVERIFY(crystal.intensity(peak) < 0.5 * full);
    }
}

void BraggModelTest::reflexSharpensPlaneByPlane()
{
    // Proposal a has 16 planes of 13 atoms. One plane leaves a hump 50–64 rows wide at half
    // height, and all 16 narrow it to 15–21 rows.
    const Parameters a = proposal('a')->parameters;
    Crystal crystal(a, braggAngle(braggSine(a)), never());
    crystal.addPlane(0);
    const int afterOne = halfHeightWidth(crystal);
    QVERIFY2(afterOne >= 50 && afterOne <= 64, qPrintable(QString::number(afterOne)));
    int previous = afterOne;
    for (int c = 1; c < a.planes; ++c) {
        crystal.addPlane(c);
        const int width = halfHeightWidth(crystal);
        // No added plane may widen the hump.
        QVERIFY2(width <= previous, qPrintable(QStringLiteral("plane %1: %2 rows").arg(c + 1).arg(width)));
        previous = width;
    }
    QVERIFY2(previous >= 15 && previous <= 21, qPrintable(QString::number(previous)));
    QCOMPARE(crystal.planesAdded(), 16);
    QVERIFY(crystal.finite());
    // One reflex only: away from 22° nothing comes near it.
    const int peak = peakRow(crystal);
    QCOMPARE(std::round(degrees(angleOfRow(peak))), 22.0);
    // Every row more than 30 rows from the peak stays under a tenth of its height.
    for (int y = 1; y <= scaleRows; ++y)
        if (std::abs(y - peak) > 30)
            QVERIFY(crystal.intensity(y) < 0.1 * crystal.intensity(peak));
}

void BraggModelTest::disorderKeepsTheReflexButRaisesTheBackground_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("1") << quint64(1);
    QTest::newRow("42") << quint64(42);
    QTest::newRow("36000") << quint64(36000);
}

void BraggModelTest::disorderKeepsTheReflexButRaisesTheBackground()
{
    QFETCH(quint64, seed);
    const Parameters a = proposal('a')->parameters;
    const Parameters f = proposal('f')->parameters;
    // a and f share their numbers, but f is disordered. In a, atom 5 of plane 3 sits at 4·5 − 26 =
    // −6. The disordered atom must have moved, by at most 2.
    const Crystal regular = built(a, a.planes, never());
    const Crystal disordered = built(f, f.planes, seeded(seed));
    QVERIFY(std::fabs(disordered.atomX(3, 5) - regular.atomX(3, 5)) <= 2.0);
    QVERIFY(disordered.atomX(3, 5) != regular.atomX(3, 5));
    // Sideways shifts keep every path in the mirror direction as long as it was.
    QVERIFY(std::fabs(degrees(angleOfRow(peakRow(disordered))) - 22.0) < 1.0);
    // The mean over 30°–50° must exceed twenty times the regular crystal's mean there.
    const double background = meanIntensity(disordered, 30, 50);
    QVERIFY2(background > 20 * meanIntensity(regular, 30, 50),
             qPrintable(QStringLiteral("%1 against %2").arg(background).arg(meanIntensity(regular, 30, 50))));
}

void BraggModelTest::sameSeedGivesTheSameDisorderedCurve()
{
    const Parameters f = proposal('f')->parameters;
    // Two planes are enough. Every random draw, the fixed shifts and the per-evaluation depth
    // shakes, comes from the one seeded engine. So seed 7 repeats row for row, and seed 8 must
    // differ in at least one row.
    const Crystal first = built(f, 2, seeded(7));
    const Crystal again = built(f, 2, seeded(7));
    const Crystal other = built(f, 2, seeded(8));
    bool differs = false;
    for (int y = 1; y <= scaleRows; ++y) {
        QCOMPARE(first.intensity(y), again.intensity(y));
        differs = differs || first.intensity(y) != other.intensity(y);
    }
    QVERIFY(differs);
}

QTEST_APPLESS_MAIN(BraggModelTest)
#include "model_test.moc"
