#include <QtTest>

#include "model/chosen_harmonics.h"
#include "model/hand_curve.h"
#include "model/plucked_string.h"
#include "model/test_sines.h"

#include <cmath>
#include <complex>
#include <numbers>

using namespace fourier;
using std::numbers::pi;

namespace {

// A piecewise linear periodic curve with its kinks on whole samples, given by the kinks'
// places and slope jumps. Its coefficients over the sampled period follow in closed form:
// the continuous series -(1/(L k^2)) sum J e^{-ikx}, divided by sinc^2(k/2) for the sampling.
struct Kink { double x; double jump; };
std::complex<double> sampledCoefficient(const std::vector<Kink>& kinks, int n, double period = 100)
{
    const double k = 2 * pi * n / period;
    std::complex<double> sum;
    for (const Kink& kink : kinks)
        sum += kink.jump * std::exp(std::complex<double>(0, -k * kink.x));
    const double sinc = std::sin(k / 2) / (k / 2);
    return -sum / (period * k * k) / (sinc * sinc);
}
double cosineOf(const std::vector<Kink>& kinks, int n) { return 2 * sampledCoefficient(kinks, n).real(); }
double sineOf(const std::vector<Kink>& kinks, int n) { return -2 * sampledCoefficient(kinks, n).imag(); }

std::vector<Kink> triangle(double peak, double length)
{
    return {{0, 1 / peak}, {peak, -1 / peak - 1 / (length - peak)}, {length, 1 / (length - peak)}};
}

}  // namespace

class FourierModelTest : public QObject {
    Q_OBJECT
private slots:
    void productAreasVanishExceptForTheAnalysedHarmonic_data();
    void productAreasVanishExceptForTheAnalysedHarmonic();
    void harmonicSumAddsTheFourTerms();

    void analysisReturnsTheChosenAmplitudes();
    void anAmplitudeIsTakenOnce();
    void vibrationStartsFromTheShapeAndKeepsItsNodes();

    void pluckedStringMatchesItsSeries_data();
    void pluckedStringMatchesItsSeries();
    void vibratingStringStartsFromThePluckedShape();
    void passBandLeavesOtherHarmonicsOut();

    void lineOnTheAxisAnalysesToZero();
    void aColumnKeepsItsFirstValueEvenZero();
    void gapsTakeTheValueOnTheirLeft();
    void aDrawnSineGivesItsOneCoefficient();
};

void FourierModelTest::productAreasVanishExceptForTheAnalysedHarmonic_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::newRow("first pass, A = 1") << 1.0;
    QTest::newRow("second pass, A = 0.6") << 0.6;
    QTest::newRow("smallest A") << 0.1;
}

void FourierModelTest::productAreasVanishExceptForTheAnalysedHarmonic()
{
    QFETCH(double, amplitude);
    for (int n = 1; n <= 5; ++n) {
        const double area = TestSines::productArea(n, amplitude);
        if (n == 3) {
            QCOMPARE_LE(std::abs(area - amplitude * pi / 2), 1e-12);
            QCOMPARE_LE(std::abs(TestSines::amplitudeFromArea(area) - amplitude), 1e-12);
        } else {
            // Exactly zero, never -0, so that it prints without a sign.
            QCOMPARE(area, 0.0);
            QVERIFY(!std::signbit(area));
        }
    }
}

void FourierModelTest::harmonicSumAddsTheFourTerms()
{
    for (int i : {0, 37, 150, 300, 599}) {
        const double x = pi * i / 600;
        QCOMPARE(TestSines::sumAt(1, i), 40 * std::sin(x));
        QCOMPARE_LE(std::abs(TestSines::sumAt(24, i)
                             - (40 * std::sin(x) + 15 * std::sin(4 * x) + 10 * std::sin(12 * x) + 8 * std::sin(24 * x))),
                    1e-12);
    }
}

void FourierModelTest::analysisReturnsTheChosenAmplitudes()
{
    ChosenHarmonics h;
    const double chosen[] = {0, 0.3, -0.2, 0, 0.11, -0.05, 0.2, 0, -0.3, 0.01, 0.08};
    for (int n = 1; n <= 10; ++n)
        QVERIFY(h.setAmplitude(n, chosen[n]));
    h.analyse();
    QCOMPARE_LE(std::abs(h.mean()), 1e-12);
    for (int n = 1; n <= 10; ++n)
        QCOMPARE_LE(std::abs(h.sineCoefficient(n) - chosen[n]), 1e-12);
}

void FourierModelTest::anAmplitudeIsTakenOnce()
{
    ChosenHarmonics h;
    QVERIFY(h.setAmplitude(4, 0.2));
    QVERIFY(!h.setAmplitude(4, -0.3));
    QVERIFY(!h.setAmplitude(0, 0.1));
    QVERIFY(!h.setAmplitude(11, 0.1));
    QCOMPARE(h.amplitude(4), 0.2);
    QCOMPARE_LE(std::abs(h.shape()[10] - 0.2 * std::sin(4 * pi * 10 / 50)), 1e-15);
}

void FourierModelTest::vibrationStartsFromTheShapeAndKeepsItsNodes()
{
    ChosenHarmonics h;
    for (int n = 1; n <= 10; ++n)
        h.setAmplitude(n, 0.05 * n * (n % 2 ? 1 : -1));
    h.analyse();
    const auto start = h.vibration(0);
    for (int x = 0; x <= 100; ++x)
        QCOMPARE_LE(std::abs(start[std::size_t(x)] - h.shape()[std::size_t(x)]), 1e-12);
    for (double phi : {0.05, 1.0, 2.5, 40.0}) {
        const auto y = h.vibration(phi);
        for (int node : {0, 50, 100})
            QCOMPARE_LE(std::abs(y[std::size_t(node)]), 1e-12);
    }
    // The fundamental's period: after 2 pi the string has its starting form again.
    const auto again = h.vibration(2 * pi);
    for (int x = 0; x <= 100; ++x)
        QCOMPARE_LE(std::abs(again[std::size_t(x)] - start[std::size_t(x)]), 1e-12);
}

void FourierModelTest::pluckedStringMatchesItsSeries_data()
{
    QTest::addColumn<int>("pluck");
    QTest::addColumn<int>("harmonics");
    QTest::newRow("the recommended case: t = 10, Z = 20") << 10 << 20;
    QTest::newRow("plucked in the middle, Z = 40") << 50 << 40;
    QTest::newRow("near the end, Z = 2") << 5 << 2;
}

void FourierModelTest::pluckedStringMatchesItsSeries()
{
    QFETCH(int, pluck);
    QFETCH(int, harmonics);
    const PluckedString s(StringCurve::Plucked, pluck, harmonics);
    QCOMPARE(s.harmonics(), harmonics);
    QCOMPARE(s.shape()[std::size_t(pluck)], 1.0);
    // The triangle's mean is half its peak.
    QCOMPARE_LE(std::abs(s.mean() - 0.5), 1e-12);
    const auto whole = triangle(pluck, 100);
    const auto half = triangle(pluck / 2.0, 50);
    for (int n = 1; n <= harmonics; ++n) {
        QCOMPARE_LE(std::abs(s.cosineCoefficient(n) - cosineOf(whole, n)), 1e-10);
        QCOMPARE_LE(std::abs(s.sineCoefficient(n) - sineOf(whole, n)), 1e-10);
        QCOMPARE_LE(std::abs(s.amplitude(n) - std::hypot(cosineOf(whole, n), sineOf(whole, n))), 1e-10);
        if (pluck % 2 == 0)   // the half-length triangle has its kinks on whole samples too
            QCOMPARE_LE(std::abs(s.halfSineCoefficient(n) - sineOf(half, n)), 1e-10);
    }
}

void FourierModelTest::vibratingStringStartsFromThePluckedShape()
{
    const PluckedString s(StringCurve::Plucked, 10, 40);
    const auto h = PluckedString::halfLengthShape(10);
    for (double phi : {0.0, 0.7, 3.0}) {
        const auto y = s.vibration(phi, 1, 40);
        QCOMPARE(int(y.size()), 51);
        QCOMPARE(y[0], 0.0);
        QCOMPARE_LE(std::abs(y[50]), 1e-12);
    }
    // h is zero on the second half, so its sine part is h/2: drawn at twice the scale, the
    // string starts in its plucked shape (up to the truncation of the series).
    const auto y = s.vibration(0, 1, 40);
    for (int x : {2, 5, 20, 40})
        QCOMPARE_LE(std::abs(2 * y[std::size_t(x)] - h[std::size_t(x)]), 0.06);
}

void FourierModelTest::passBandLeavesOtherHarmonicsOut()
{
    const PluckedString s(StringCurve::Plucked, 10, 20);
    const auto band = s.vibration(0, 3, 3);
    for (int x = 0; x <= 50; ++x)
        QCOMPARE_LE(std::abs(band[std::size_t(x)] - s.halfSineCoefficient(3) * std::sin(2 * pi * 3 * x / 100)), 1e-12);
    // Bounds outside the analysed harmonics are harmless.
    QCOMPARE(int(s.vibration(0, 0, 99).size()), 51);
}

void FourierModelTest::lineOnTheAxisAnalysesToZero()
{
    HandCurve c;
    for (int i = HandCurve::firstDrawable; i <= HandCurve::lastColumn; ++i)
        QVERIFY(c.draw(i, 0));
    c.reach(115);
    QVERIFY(c.complete());
    QVERIFY(c.fillGaps().empty());
    c.analyse();
    QCOMPARE(c.mean(), 0.0);
    for (int n = 1; n <= HandCurve::harmonics; ++n) {
        QCOMPARE(c.cosineCoefficient(n), 0.0);
        QCOMPARE(c.sineCoefficient(n), 0.0);
    }
    QCOMPARE(c.synthesis(60), 0.0);
}

void FourierModelTest::aColumnKeepsItsFirstValueEvenZero()
{
    HandCurve c;
    QVERIFY(c.draw(20, 0));
    QVERIFY(!c.draw(20, 35));
    QVERIFY(c.draw(21, -12));
    QVERIFY(!c.draw(7, 10));     // left of the field
    QVERIFY(!c.draw(122, 10));   // beyond the last column
    c.fillGaps();
    QVERIFY(c.drawn(20));
    QCOMPARE(c.value(20), 0.0);
    QCOMPARE(c.value(21), -12.0);
    c.reach(110);
    QVERIFY(!c.complete());
    c.reach(111);
    QVERIFY(c.complete());
    c.analyse();
    QVERIFY(!c.draw(30, 5));   // the analysed curve can no longer be extended
}

void FourierModelTest::gapsTakeTheValueOnTheirLeft()
{
    HandCurve c;
    c.draw(12, 30);
    c.draw(15, -20);
    const std::vector<int> filled = c.fillGaps();
    QCOMPARE(filled.front(), 8);
    QCOMPARE(filled.back(), 120);
    QCOMPARE(int(filled.size()), 113 - 2);
    for (int i = 8; i <= 11; ++i)
        QCOMPARE(c.value(i), 0.0);   // left of the first drawn column
    QCOMPARE(c.value(13), 30.0);
    QCOMPARE(c.value(14), 30.0);
    QCOMPARE(c.value(120), -20.0);
    QVERIFY(!c.drawn(121));
    QCOMPARE(c.value(6), 0.0);
}

void FourierModelTest::aDrawnSineGivesItsOneCoefficient()
{
    // 40 units high, three periods over the 121 columns, drawn column by column.
    HandCurve c;
    for (int i = HandCurve::firstDrawable; i <= HandCurve::lastColumn; ++i)
        c.draw(i, 40 * std::sin(2 * pi * 3 * i / 121));
    c.analyse();
    // Over a full period the sum would give 40 * 60.5 / 500; columns 0..7 are missing.
    double expected = 0;
    for (int x = HandCurve::firstDrawable; x <= HandCurve::lastColumn; ++x)
        expected += 40 * std::pow(std::sin(2 * pi * 3 * x / 121), 2) / 500;
    QCOMPARE_LE(std::abs(c.sineCoefficient(3) - expected), 1e-12);
    QVERIFY(expected > 0.9 * 40 * 60.5 / 500);
    for (int n = 1; n <= HandCurve::harmonics; ++n) {
        if (n != 3)
            QCOMPARE_LE(std::abs(c.sineCoefficient(n)), 0.1 * expected);
        QCOMPARE_LE(std::abs(c.cosineCoefficient(n)), 0.1 * expected);
    }
    // The mean and 60 harmonics span every curve of period 121, so the synthesis gives the
    // drawn curve back exactly, at the scale 121/1000 that the divisors make.
    for (int x = HandCurve::firstDrawable; x <= HandCurve::lastFilled; ++x)
        QCOMPARE_LE(std::abs(c.synthesis(x) - 0.121 * c.value(x)), 1e-9);
}

QTEST_APPLESS_MAIN(FourierModelTest)
#include "model_test.moc"
