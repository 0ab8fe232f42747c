#include <QtTest>

#include "model/edge.h"
#include "model/wide_slit.h"

#include <cmath>
#include <complex>
#include <numbers>

using halb::Edge;
using halb::PhasorSum;
using halb::WideSlit;

// The sums are held against a quadrature of the source strip written here on its own: each
// source's exact path (no paraxial expansion: at these distances the Fresnel integrals give
// 7.6 and 63.5 where the strip gives 4.1 and 58.6), its phase reduced to one turn in long
// double before the complex exponential, and the phasors added in long double.
class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void edgeMatchesTheStripQuadrature_data();
    void edgeMatchesTheStripQuadrature();
    void edgeShadowRisesSmoothlyAndFringesOnlyOnTheBrightSide();
    void edgeCurveEndsInTheSumAndSpiralsInTheShadow_data();
    void edgeCurveEndsInTheSumAndSpiralsInTheShadow();
    void edgeWavelengthRange_data();
    void edgeWavelengthRange();
    void slitMatchesTheStripQuadrature_data();
    void slitMatchesTheStripQuadrature();
    void slitWithRecommendedValues();
    void slitHeightsSpanTheOpening();
    void phasorsInPhaseMakeAStraightChainOfTheirWholeLength();
    void slitInputRanges_data();
    void slitInputRanges();
};

namespace {

std::complex<long double> strip(const std::vector<long double>& paths, long double wavelength, long double length)
{
    std::complex<long double> total = 0;
    for (long double r : paths) {
        const long double turns = r / wavelength;
        const long double fraction = turns - std::floor(turns);
        const long double angle = 2 * std::numbers::pi_v<long double> * fraction;
        total += length * std::complex<long double>(std::cos(angle), std::sin(angle));
    }
    return total;
}

// 10 |sum| / w for the edge, w = 5 lambda / 633.
double edgeReference(double nanometres, double h)
{
    std::vector<long double> paths;
    for (int i = 1; i <= 400; ++i) {
        const long double dy = (long double)h - 2.0L * i;
        paths.push_back(std::sqrt(dy * dy + 3000.0L * 3000.0L));
    }
    const long double w = 5.0L * nanometres / 633.0L;
    return double(10 * std::abs(strip(paths, w, 1)) / w);
}

// 5 |sum| for the slit: source to Huygens point to screen point, phasors of 0.2.
double slitReference(double a, double b, double width, double lambda, double z)
{
    std::vector<long double> paths;
    for (int i = 1; i <= 400; ++i) {
        const long double h = width / 2.0L - i * (long double)width / 400.0L;
        paths.push_back(std::sqrt(h * h + (long double)a * a) + std::sqrt((h - z) * (h - z) + (long double)b * b));
    }
    return double(5 * std::abs(strip(paths, lambda, 0.2L)));
}

}  // namespace

void ModelTest::edgeMatchesTheStripQuadrature_data()
{
    QTest::addColumn<double>("nanometres");
    QTest::addColumn<double>("row");
    QTest::addColumn<double>("expected");   // from the demonstration's own figures; < 0: none
    QTest::newRow("deep shadow") << 633.0 << 365.0 << 4.1;
    QTest::newRow("shadow boundary") << 633.0 << 175.0 << 58.6;
    QTest::newRow("top row") << 633.0 << 0.0 << 115.5;
    QTest::newRow("bright fringe 633") << 633.0 << 150.0 << -1.0;
    QTest::newRow("shadow 400") << 400.0 << 250.0 << -1.0;
    QTest::newRow("boundary 800") << 800.0 << 175.0 << -1.0;
    QTest::newRow("bright 800") << 800.0 << 60.0 << -1.0;
    QTest::newRow("above the surface") << 517.0 << -1.0 << -1.0;
}

void ModelTest::edgeMatchesTheStripQuadrature()
{
    QFETCH(double, nanometres);
    QFETCH(double, row);
    QFETCH(double, expected);
    const Edge edge(nanometres);
    const double h = Edge::heightOf(row);
    const double reference = edgeReference(nanometres, h);
    QVERIFY2(std::abs(edge.amplitude(h) - reference) < 1e-7 * reference + 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(edge.amplitude(h), 0, 'g', 12).arg(reference, 0, 'g', 12)));
    if (expected >= 0)
        QVERIFY2(std::abs(edge.amplitude(h) - expected) < 0.06, qPrintable(QString::number(edge.amplitude(h))));
}

void ModelTest::edgeShadowRisesSmoothlyAndFringesOnlyOnTheBrightSide()
{
    // Into the shadow (rows below 175) the amplitude falls; only the faint ripple of the
    // strip's far end rides on it, so it falls from any row to the one 20 rows deeper. Above
    // the boundary it swings round the undisturbed value, so it has maxima there.
    const Edge edge(633);
    double previous = edge.amplitude(Edge::heightOf(175));
    for (int row = 195; row <= 365; row += 20) {
        const double a = edge.amplitude(Edge::heightOf(row));
        QVERIFY2(a < previous, qPrintable(QStringLiteral("row %1").arg(row)));
        previous = a;
    }
    int maxima = 0;
    for (int row = 171; row >= 3; row -= 2) {
        const double below = edge.amplitude(Edge::heightOf(row + 2));
        const double here = edge.amplitude(Edge::heightOf(row));
        const double above = edge.amplitude(Edge::heightOf(row - 2));
        maxima += here > below && here > above;
    }
    QVERIFY(maxima >= 3);
    // The boundary carries about half the amplitude the top row has.
    const double ratio = edge.amplitude(0) / edge.amplitude(Edge::heightOf(0));
    QVERIFY2(ratio > 0.45 && ratio < 0.55, qPrintable(QString::number(ratio)));
}

void ModelTest::edgeCurveEndsInTheSumAndSpiralsInTheShadow_data()
{
    QTest::addColumn<double>("row");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("deep shadow") << 365.0 << true;
    QTest::newRow("bright") << 30.0 << false;
}

void ModelTest::edgeCurveEndsInTheSumAndSpiralsInTheShadow()
{
    QFETCH(double, row);
    QFETCH(bool, shadow);
    const Edge edge(633);
    const PhasorSum sum = edge.sum(Edge::heightOf(row), true);
    QCOMPARE(int(sum.chain.size()), 401);
    QCOMPARE(sum.chain.front().s, 0.0);
    QCOMPARE(sum.chain.front().c, 0.0);
    QCOMPARE(sum.chain.back().s, sum.s);
    QCOMPARE(sum.chain.back().c, sum.c);
    QCOMPARE(edge.sum(Edge::heightOf(row)).s, sum.s);
    QVERIFY(edge.sum(Edge::heightOf(row)).chain.empty());
    // How far the curve strays from its start, in phasor lengths.
    double reach = 0;
    for (const halb::Partial& p : sum.chain)
        reach = std::max(reach, std::hypot(p.s, p.c));
    if (shadow)
        QVERIFY2(reach < 10, qPrintable(QString::number(reach)));   // a small spiral at its start
    else
        QVERIFY2(reach > 25, qPrintable(QString::number(reach)));
}

void ModelTest::edgeWavelengthRange_data()
{
    QTest::addColumn<double>("nanometres");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("399.9") << 399.9 << false;
    QTest::newRow("400") << 400.0 << true;
    QTest::newRow("800") << 800.0 << true;
    QTest::newRow("800.1") << 800.1 << false;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("inf") << double(INFINITY) << false;
    QTest::newRow("nan") << double(NAN) << false;
}

void ModelTest::edgeWavelengthRange()
{
    QFETCH(double, nanometres);
    QFETCH(bool, accepted);
    QCOMPARE(Edge::acceptsWavelength(nanometres), accepted);
}

void ModelTest::slitMatchesTheStripQuadrature_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("z");
    QTest::newRow("recommended axis") << 300.0 << 250.0 << 55.0 << 3.2 << 0.0;
    QTest::newRow("recommended low") << 300.0 << 250.0 << 55.0 << 3.2 << 175.0;
    QTest::newRow("narrow far") << 1000000.0 << 1000.0 << 1.0 << 0.2 << -60.0;
    QTest::newRow("wide near") << 50.0 << 50.0 << 100.0 << 10.0 << 33.0;
    QTest::newRow("short wave") << 5000.0 << 400.0 << 80.0 << 0.2 << -174.0;
}

void ModelTest::slitMatchesTheStripQuadrature()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, width);
    QFETCH(double, lambda);
    QFETCH(double, z);
    const WideSlit slit(a, b, width, lambda);
    const double reference = slitReference(a, b, width, lambda, z);
    // Phases up to 3e7 rad: double keeps them to about 1e-8 rad.
    QVERIFY2(std::abs(slit.amplitude(z) - reference) < 1e-5 * (reference + 1),
             qPrintable(QStringLiteral("%1 against %2").arg(slit.amplitude(z), 0, 'g', 12).arg(reference, 0, 'g', 12)));
}

void ModelTest::slitWithRecommendedValues()
{
    const WideSlit slit(300, 250, 55, 3.2);
    QVERIFY2(std::abs(slit.amplitude(0) - 116) < 0.5, qPrintable(QString::number(slit.amplitude(0))));
    QVERIFY2(std::abs(slit.amplitude(175) - 8) < 0.5, qPrintable(QString::number(slit.amplitude(175))));
    // The axis is no maximum: the longest bars lie about 15 rows above and below it.
    int longest = 0;
    for (int z = -174; z <= 175; ++z)
        if (slit.amplitude(z) > slit.amplitude(longest))
            longest = z;
    QVERIFY2(std::abs(std::abs(longest) - 15) <= 1, qPrintable(QString::number(longest)));
    QVERIFY2(std::abs(slit.amplitude(longest) - 190) < 1, qPrintable(QString::number(slit.amplitude(longest))));
    QVERIFY(std::abs(slit.amplitude(-longest) - slit.amplitude(longest)) < 0.5);
}

void ModelTest::slitHeightsSpanTheOpening()
{
    const WideSlit slit(300, 250, 55, 3.2);
    const std::vector<double>& h = slit.heights();
    QCOMPARE(int(h.size()), 400);
    QCOMPARE(h.front(), 55.0 / 2 - 55.0 / 400);
    QCOMPARE(h.back(), -55.0 / 2);
}

void ModelTest::phasorsInPhaseMakeAStraightChainOfTheirWholeLength()
{
    // Drawn three times enlarged, 400 phasors of 0.2 in phase are a straight line of 240.
    const PhasorSum sum = halb::addPhasors(std::vector<double>(400, 1.0), WideSlit::phasorLength, true);
    QCOMPARE(int(sum.chain.size()), 401);
    QVERIFY(std::abs(3 * sum.length() - 240) < 1e-9);
    QVERIFY(std::abs(WideSlit::amplitudeOf(sum) - 400) < 1e-9);
    for (const halb::Partial& p : sum.chain)   // every point on the line through the start
        QVERIFY(std::abs(p.s * std::cos(1.0) - p.c * std::sin(1.0)) < 1e-12);
}

void ModelTest::slitInputRanges_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a 49") << 0 << 49.0 << false;
    QTest::newRow("a 50") << 0 << 50.0 << true;
    QTest::newRow("a 1e6") << 0 << 1e6 << true;
    QTest::newRow("a above") << 0 << 1000000.5 << false;
    QTest::newRow("b 1000") << 1 << 1000.0 << true;
    QTest::newRow("b 1001") << 1 << 1001.0 << false;
    QTest::newRow("w 0.9") << 2 << 0.9 << false;
    QTest::newRow("w 100") << 2 << 100.0 << true;
    QTest::newRow("lambda 0") << 3 << 0.0 << false;
    QTest::newRow("lambda 0.19") << 3 << 0.19 << false;
    QTest::newRow("lambda 0.2") << 3 << 0.2 << true;
    QTest::newRow("lambda 10") << 3 << 10.0 << true;
    QTest::newRow("lambda nan") << 3 << double(NAN) << false;
    QTest::newRow("lambda inf") << 3 << double(INFINITY) << false;
}

void ModelTest::slitInputRanges()
{
    QFETCH(int, input);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    const WideSlit::Range ranges[] = {WideSlit::sourceDistanceRange, WideSlit::screenDistanceRange,
                                      WideSlit::widthRange, WideSlit::wavelengthRange};
    QCOMPARE(ranges[input].accepts(value), accepted);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
