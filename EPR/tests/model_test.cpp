/*
 * Tests the polarization model: the blue and green shares follow Malus's law, the wave table's
 * size and crests, photon and unpolarized counts, agreement of independent and entangled pairs,
 * and percentOf's limits. Random draws come from a seeded 64-bit Mersenne Twister, so each row is
 * repeatable, and counts are accepted within about three standard deviations of the expected
 * value.
 */
#include <QtTest>

#include "model/polarization.h"

#include <cmath>
#include <random>

using namespace epr;

namespace {

// The program's generator with a fixed seed, as the windows draw from it.
Uniform seeded(std::uint64_t seed)
{
    // The engine sits behind a shared_ptr so every copy of the returned Uniform draws from one
    // sequence.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// About three standard deviations of a count of n trials at probability p, at least one.
double bound(int n, double p) { return std::max(1.0, 3 * std::sqrt(n * p * (1 - p))); }

}  // namespace

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void sharesFollowMalus_data();
    void sharesFollowMalus();
    void waveSamplesSpanFourWavelengths();
    void photonsGoBlueWithCosSquared_data();
    void photonsGoBlueWithCosSquared();
    void unpolarizedLightSplitsEvenly_data();
    void unpolarizedLightSplitsEvenly();
    void pairsAgreeAsTheirSourceDemands_data();
    void pairsAgreeAsTheirSourceDemands();
    void percentagesStayWithinTheWhole_data();
    void percentagesStayWithinTheWhole();
};

void ModelTest::sharesFollowMalus_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("blue");
    // Blue is cos² β: at 30° it is 0.75, at 60° 0.25.
    QTest::newRow("parallel") << 0.0 << 1.0;
    QTest::newRow("30") << 30.0 << 0.75;
    QTest::newRow("45") << 45.0 << 0.5;
    QTest::newRow("60") << 60.0 << 0.25;
    QTest::newRow("crossed") << 90.0 << 0.0;
}

void ModelTest::sharesFollowMalus()
{
    QFETCH(double, beta);
    QFETCH(double, blue);
    // Exact up to rounding, hence the 1e-12 tolerance.
    QVERIFY(std::abs(blueShare(beta) - blue) < 1e-12);
    // Nothing is lost at a two-channel polarizer.
    QVERIFY(std::abs(blueShare(beta) + greenShare(beta) - 1) < 1e-12);
}

void ModelTest::waveSamplesSpanFourWavelengths()
{
    const WaveSamples w;
    // 629 samples, indices 0 to 628.
    QCOMPARE(w.size(), 629);
    QCOMPARE(w[0], 0.0);
    // A quarter wavelength (39.27 samples) in, the wave stands at its negative crest.
    QVERIFY(std::abs(w[39] + 60) < 0.1);
    // Three quarters of a wavelength, 3 × 39.27 ≈ 117.8 samples, reaches the positive crest of 60.
    QVERIFY(std::abs(w[118] - 60) < 0.1);
    QVERIFY(std::abs(w[628]) < 1);   // 628 samples fall just short of four wavelengths
}

void ModelTest::photonsGoBlueWithCosSquared_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("0 degrees: all blue") << 0.0 << quint64(1);
    QTest::newRow("30 degrees") << 30.0 << quint64(2);
    QTest::newRow("45 degrees") << 45.0 << quint64(3);
    QTest::newRow("70 degrees") << 70.0 << quint64(4);
    QTest::newRow("90 degrees: no blue") << 90.0 << quint64(5);
}

void ModelTest::photonsGoBlueWithCosSquared()
{
    QFETCH(double, beta);
    QFETCH(quint64, seed);
    const int n = 4000;
    const ChannelCounts c = countPhotons(n, beta, seeded(seed));
    QCOMPARE(c.blue + c.green, n);
    const double p = blueShare(beta);
    // The bound for n = 4000: at p = 0.75 it is 3·√750 ≈ 82.2, at p = 0.5 3·√1000 ≈ 94.9, and at p
    // = 0 or 1 the max makes it 1.
    QVERIFY2(std::abs(c.blue - n * p) <= bound(n, p), qPrintable(QString::number(c.blue)));
    // At 0° cos² is exactly 1, so every photon must go blue.
    if (beta == 0.0)
        QCOMPARE(c.green, 0);
    if (beta == 90.0)
        QVERIFY(c.blue <= 1);   // cos² 90° is zero only up to rounding
}

void ModelTest::unpolarizedLightSplitsEvenly_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 7") << quint64(7);
    QTest::newRow("seed 99") << quint64(99);
}

void ModelTest::unpolarizedLightSplitsEvenly()
{
    QFETCH(quint64, seed);
    const int n = 4000;
    const ChannelCounts c = countUnpolarized(n, seeded(seed));
    QCOMPARE(c.blue + c.green, n);
    QVERIFY2(std::abs(c.blue - n / 2.0) <= bound(n, 0.5), qPrintable(QString::number(c.blue)));
}

void ModelTest::pairsAgreeAsTheirSourceDemands_data()
{
    QTest::addColumn<int>("kind");   // 0 independent sources, 1 entangled
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("agreement");
    QTest::newRow("independent") << 0 << 0.0 << 0.5;
    QTest::newRow("entangled, parallel") << 1 << 0.0 << 1.0;
    QTest::newRow("entangled, 30 degrees") << 1 << 30.0 << 0.75;
    QTest::newRow("entangled, 60 degrees") << 1 << 60.0 << 0.25;
    QTest::newRow("entangled, crossed") << 1 << 90.0 << 0.0;
}

void ModelTest::pairsAgreeAsTheirSourceDemands()
{
    QFETCH(int, kind);
    QFETCH(double, beta);
    QFETCH(double, agreement);
    const int n = 4000;
    // A different seed for each kind, the same for all rows of a kind.
    const Uniform u = seeded(42 + kind);
    PairCounts c;
    for (int i = 0; i < n; ++i)
        c.add(kind == 0 ? independentPair(u) : entangledPair(beta, u));
    QCOMPARE(c.blueP1 + c.greenP1, n);
    QCOMPARE(c.blueP2 + c.greenP2, n);
    // Every pair falls into exactly one of the four combinations.
    QCOMPARE(c.blueBlue + c.greenGreen + c.blueGreen + c.greenBlue, n);
    QVERIFY2(std::abs(c.agreeing() - n * agreement) <= bound(n, agreement), qPrintable(QString::number(c.agreeing())));
    // Each side alone sees unpolarized light, whatever the other does.
    QVERIFY(std::abs(c.blueP1 - n / 2.0) <= bound(n, 0.5));
    QVERIFY(std::abs(c.blueP2 - n / 2.0) <= bound(n, 0.5));
    // For entangled pairs at parallel polarizers no pair may disagree.
    if (agreement == 1.0)
        QCOMPARE(c.blueGreen + c.greenBlue, 0);
    if (agreement == 0.0)
        QVERIFY(c.agreeing() <= 1);
}

void ModelTest::percentagesStayWithinTheWhole_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<double>("percent");
    QTest::newRow("half") << 1000 << 2000 << 50.0;
    QTest::newRow("all") << 2000 << 2000 << 100.0;
    // A part larger than the whole is capped at 100.
    QTest::newRow("more than the whole is capped") << 2010 << 2000 << 100.0;
    // An empty whole yields 0.
    QTest::newRow("empty whole") << 0 << 0 << 0.0;
}

void ModelTest::percentagesStayWithinTheWhole()
{
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(double, percent);
    QCOMPARE(percentOf(part, whole), percent);
}

// No widgets are used, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
