/*
 * Checks the two grating models directly, without any window. The NarrowGrating cases set up light
 * or centimetre waves and check the slit positions and the intensity at the centre, at the first
 * principal maximum and between the two. They also check that the phasor chain ends at the sum and
 * which answers each range accepts. The WideGrating cases check how samples are laid out in
 * periods and which orders are suppressed or get a marker. They also check that the Scan helper
 * agrees with the whole-path intensity and that the chain's scale matches the sum and the
 * intensity.
 */
#include <QtTest>

#include "model/grating.h"

#include <algorithm>
#include <cmath>

using gitter::NarrowGrating;
using gitter::Phasor;
using gitter::WideGrating;
using Wave = NarrowGrating::Wave;

// Wave is used as a QTest data column and fetched with QFETCH, so the metatype declaration must be
// visible before those columns are added.
Q_DECLARE_METATYPE(Wave)

class GratingModelTest : public QObject {
    Q_OBJECT
private slots:
    void centralRowIsBrightestWhateverTheSlitCount_data();
    void centralRowIsBrightestWhateverTheSlitCount();
    void slitsLieSymmetricAtTheSpacing_data();
    void slitsLieSymmetricAtTheSpacing();
    void singleCentimetreSlitLightsTheWholeScreen();
    void firstPrincipalMaximaFollowTheGratingFormula_data();
    void firstPrincipalMaximaFollowTheGratingFormula();
    void secondaryMaximaNumberTwoFewerThanTheSlits_data();
    void secondaryMaximaNumberTwoFewerThanTheSlits();
    void narrowChainEndsAtTheSum();
    void narrowAnswersAreCheckedByTheirRanges_data();
    void narrowAnswersAreCheckedByTheirRanges();

    void slitsAreCentredInTheirPeriods_data();
    void slitsAreCentredInTheirPeriods();
    void ordersOnZerosOfTheSlitAreMissing_data();
    void ordersOnZerosOfTheSlitAreMissing();
    void ordersLeavingTheGratingGetNoMarker_data();
    void ordersLeavingTheGratingGetNoMarker();
    void scanAgreesWithWholePaths_data();
    void scanAgreesWithWholePaths();
    void wideChainEndsAtTheSum();
};

namespace {

// Turns a screen row into the height on the screen with heightOfRow, so every row check samples
// the model exactly where the bar for that row is drawn.
double narrowAtRow(const NarrowGrating& g, double row) { return g.intensity(NarrowGrating::heightOfRow(row)); }

}  // namespace

// The rows cover one to ten slits, both wave kinds, and a 1 cm grating at 0.5 cm that is small
// next to the others.
void GratingModelTest::centralRowIsBrightestWhateverTheSlitCount_data()
{
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<int>("slits");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("lambda");
    QTest::newRow("light, 2") << Wave::Light << 2 << 0.05 << 633.0;
    QTest::newRow("light, 6") << Wave::Light << 6 << 0.05 << 633.0;
    QTest::newRow("light, 10") << Wave::Light << 10 << 0.05 << 400.0;
    QTest::newRow("cm, 1") << Wave::Centimetre << 1 << 10.0 << 3.2;
    QTest::newRow("cm, 5") << Wave::Centimetre << 5 << 10.0 << 3.2;
    QTest::newRow("cm, 10 narrow") << Wave::Centimetre << 10 << 1.0 << 0.5;
}

void GratingModelTest::centralRowIsBrightestWhateverTheSlitCount()
{
    QFETCH(Wave, wave);
    QFETCH(int, slits);
    QFETCH(double, constant);
    QFETCH(double, lambda);
    const NarrowGrating g(wave, slits, constant, lambda);
    QCOMPARE(g.slits(), slits);
    // The paths to the centre differ by far less than a wavelength for gratings this narrow:
    // the bar is 250 units long.
    QVERIFY(std::abs(g.intensity(0) - 2500) < 0.01);
    // Every row, not only the central one, must stay at or below the central value; the 0.01
    // allows for rounding.
    for (int row = NarrowGrating::firstRow; row <= NarrowGrating::lastRow; ++row)
        QVERIFY(narrowAtRow(g, row) <= 2500.01);
}

void GratingModelTest::slitsLieSymmetricAtTheSpacing_data()
{
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<int>("slits");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("modelWavelength");
    // The expected values follow N·d/2 for the half width. For example, 6·3/2 = 9 and 7·0.6/2 =
    // 2.1. Light spacing is 60 times the constant (0.05 gives 3) and its model wavelength scales
    // 633 nm to 1.25. Centimetre spacing is 1.2 times the constant (10 gives 12) and keeps λ.
    QTest::newRow("light, recommended") << Wave::Light << 6 << 0.05 << 633.0 << 9.0 << 3.0 << 1.25;
    QTest::newRow("light, 7 slits, 800 nm") << Wave::Light << 7 << 0.01 << 800.0 << 2.1 << 0.6 << 800 * 1.25 / 633;
    QTest::newRow("cm, recommended") << Wave::Centimetre << 5 << 10.0 << 3.2 << 30.0 << 12.0 << 3.2;
    QTest::newRow("cm, 3 slits of 7 cm") << Wave::Centimetre << 3 << 7.0 << 1.0 << 12.6 << 8.4 << 1.0;
}

void GratingModelTest::slitsLieSymmetricAtTheSpacing()
{
    QFETCH(Wave, wave);
    QFETCH(int, slits);
    QFETCH(double, constant);
    QFETCH(double, lambda);
    QFETCH(double, halfWidth);
    QFETCH(double, spacing);
    QFETCH(double, modelWavelength);
    const NarrowGrating g(wave, slits, constant, lambda);
    QVERIFY(std::abs(g.halfWidth() - halfWidth) < 1e-9);
    QVERIFY(std::abs(g.spacing() - spacing) < 1e-9);
    QVERIFY(std::abs(g.modelWavelength() - modelWavelength) < 1e-12);
    const std::vector<double>& y = g.slitHeights();
    QCOMPARE(int(y.size()), slits);
    // The top slit lies half a spacing inside the half width. For the recommended light grating
    // that is 9 − 1.5 = 7.5, which gives slits at 7.5, 4.5, … down to −7.5.
    QVERIFY(std::abs(y.front() - (halfWidth - spacing / 2)) < 1e-9);
    for (int k = 0; k < slits; ++k) {
        // Slit k and slit N−1−k are mirror images about the axis, and each slit lies one spacing
        // below the one before it.
        QVERIFY(std::abs(y[std::size_t(k)] + y[std::size_t(slits - 1 - k)]) < 1e-9);
        if (k > 0)
            QVERIFY(std::abs(y[std::size_t(k - 1)] - y[std::size_t(k)] - spacing) < 1e-9);
    }
}

// With one slit there is nothing to interfere, so the single slit sits on the axis and every fifth
// row shows the same 2500 as the centre.
void GratingModelTest::singleCentimetreSlitLightsTheWholeScreen()
{
    const NarrowGrating g(Wave::Centimetre, 1, 10, 3.2);
    QCOMPARE(g.slitHeights().front(), 0.0);
    for (int row = NarrowGrating::firstRow; row <= NarrowGrating::lastRow; row += 5)
        QVERIFY(std::abs(narrowAtRow(g, row) - 2500) < 1e-6);
}

void GratingModelTest::firstPrincipalMaximaFollowTheGratingFormula_data()
{
    QTest::addColumn<int>("slits");
    for (int n : {2, 3, 6, 10})
        QTest::addRow("%d slits", n) << n;
}

void GratingModelTest::firstPrincipalMaximaFollowTheGratingFormula()
{
    QFETCH(int, slits);
    // 633 nm and 0.05 mm: w = 1.25 and d = 3, so sin θ = 1.25/3 about 137 rows from the axis.
    const NarrowGrating g(Wave::Light, slits, 0.05, 633);
    // sin θ = w/d = 1.25/3 ≈ 0.417, whose tangent is about 0.458. The distance scaled by 1/1000
    // turns this into about 137.4 rows.
    const double sine = g.modelWavelength() / g.spacing();
    const double expected = NarrowGrating::distance * sine / std::sqrt(1 - sine * sine) / 1000;
    QVERIFY(std::abs(expected - 137.4) < 0.5);
    for (int side : {-1, 1}) {
        // The brightest row more than 60 rows off the axis, on either side.
        double best = 0;
        int bestOffset = 0;
        // Searching from 61 rows outwards skips the central maximum. The 170-row limit stays
        // within the screen around the axis row 175.
        for (int offset = 61; offset <= 170; ++offset) {
            const double i = narrowAtRow(g, 175 + side * offset);
            if (i > best) {
                best = i;
                bestOffset = offset;
            }
        }
        // The brightest row found must be within one row of the predicted one, on both sides.
        QVERIFY2(std::abs(bestOffset - expected) <= 1, qPrintable(QString::number(bestOffset)));
        QVERIFY(best > 2400);
    }
}

void GratingModelTest::secondaryMaximaNumberTwoFewerThanTheSlits_data()
{
    QTest::addColumn<int>("slits");
    for (int n : {2, 3, 4, 6, 8, 10})
        QTest::addRow("%d slits", n) << n;
}

void GratingModelTest::secondaryMaximaNumberTwoFewerThanTheSlits()
{
    QFETCH(int, slits);
    const NarrowGrating g(Wave::Light, slits, 0.05, 633);
    // Between the central and the first principal maximum, sampled far finer than the rows.
    int maxima = 0;
    // The samples begin at the central maximum and step down in units of 10, which is a hundredth
    // of a row. The last one, −136000, stays just short of the first principal maximum at about
    // 137 rows, so only secondary maxima are counted.
    double before = g.intensity(0), now = g.intensity(-10);
    for (double z = -20; z > -136000; z -= 10) {
        const double next = g.intensity(z);
        // A sample counts as a maximum only when it is strictly above both of its neighbours. The
        // starting value at 0 is only ever the "before" sample, so the central maximum is never
        // counted.
        maxima += now > before && now > next;
        before = now;
        now = next;
    }
    QCOMPARE(maxima, slits - 2);
}

void GratingModelTest::narrowChainEndsAtTheSum()
{
    const NarrowGrating g(Wave::Light, 7, 0.05, 633);
    // The heights used are the centre, an arbitrary height and a height near the first principal
    // maximum.
    for (double z : {0.0, 12345.0, -137000.0}) {
        const std::vector<Phasor> chain = g.chain(z);
        // Seven slits give eight points, because the chain starts at the origin and each slit adds
        // one unit phasor.
        QCOMPARE(int(chain.size()), 8);
        QCOMPARE(chain.front().c, 0.0);
        QCOMPARE(chain.front().s, 0.0);
        for (std::size_t k = 1; k < chain.size(); ++k)
            QVERIFY(std::abs(std::hypot(chain[k].c - chain[k - 1].c, chain[k].s - chain[k - 1].s) - 1) < 1e-9);
        const Phasor sum = g.sum(z);
        QVERIFY(std::abs(chain.back().c - sum.c) < 1e-9 && std::abs(chain.back().s - sum.s) < 1e-9);
    }
}

void GratingModelTest::narrowAnswersAreCheckedByTheirRanges_data()
{
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    // The rows pin down each boundary. Light N must be at least 2, so 1.9 fails even though it
    // would round to 2. Light N 100.9 passes but 101 fails, and centimetre N starts at 1. Light g
    // runs from 0.01 to 5 and light λ from 400 to 800 nm. Centimetre g stops before 20.5 and
    // centimetre λ runs from 0.5 to 10. Infinity and NaN are rejected.
    QTest::newRow("light N 1.9") << Wave::Light << "N" << 1.9 << false;
    QTest::newRow("light N 2") << Wave::Light << "N" << 2.0 << true;
    QTest::newRow("light N 100.9") << Wave::Light << "N" << 100.9 << true;
    QTest::newRow("light N 101") << Wave::Light << "N" << 101.0 << false;
    QTest::newRow("cm N 1") << Wave::Centimetre << "N" << 1.0 << true;
    QTest::newRow("cm N 0.9") << Wave::Centimetre << "N" << 0.9 << false;
    QTest::newRow("light g .01") << Wave::Light << "g" << 0.01 << true;
    QTest::newRow("light g .009") << Wave::Light << "g" << 0.009 << false;
    QTest::newRow("light g 5.01") << Wave::Light << "g" << 5.01 << false;
    QTest::newRow("cm g 1") << Wave::Centimetre << "g" << 1.0 << true;
    QTest::newRow("cm g 20.5") << Wave::Centimetre << "g" << 20.5 << false;
    QTest::newRow("light λ 399") << Wave::Light << "l" << 399.0 << false;
    QTest::newRow("light λ 800") << Wave::Light << "l" << 800.0 << true;
    QTest::newRow("cm λ .5") << Wave::Centimetre << "l" << 0.5 << true;
    QTest::newRow("cm λ 10.1") << Wave::Centimetre << "l" << 10.1 << false;
    QTest::newRow("cm λ inf") << Wave::Centimetre << "l" << HUGE_VAL << false;
    QTest::newRow("light g nan") << Wave::Light << "g" << std::nan("") << false;
}

void GratingModelTest::narrowAnswersAreCheckedByTheirRanges()
{
    QFETCH(Wave, wave);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    // Any quantity other than N or g is checked as a wavelength, which is why the λ rows use the
    // key "l".
    const bool got = quantity == "N"   ? NarrowGrating::acceptsSlits(wave, value)
                     : quantity == "g" ? NarrowGrating::acceptsConstant(wave, value)
                                       : NarrowGrating::acceptsWavelength(wave, value);
    QCOMPARE(got, accepted);
    // An accepted slit count is rounded to the nearest integer, so 100.9 becomes 101 slits.
    if (quantity == "N" && accepted)
        QCOMPARE(NarrowGrating::slitsOf(value), int(std::nearbyint(value)));
}

void GratingModelTest::slitsAreCentredInTheirPeriods_data()
{
    QTest::addColumn<double>("slits");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("open");
    // The sample counts follow N·g + 1. For example, 8·150 + 1 = 1201 and 2.5·150 + 1 = 376. The
    // ratio sets the slit width as g divided by the ratio, for example 150/3 = 50.
    QTest::newRow("recommended") << 8.0 << 150.0 << 3.0 << 1201 << 396;
    QTest::newRow("half slit, 2.5 periods") << 2.5 << 150.0 << 3.0 << 376 << 124;
    QTest::newRow("nearly open") << 2.0 << 100.0 << 1.05 << 201 << 190;
    QTest::newRow("narrowest") << 20.0 << 10.0 << 10.0 << 201 << 20;
}

void GratingModelTest::slitsAreCentredInTheirPeriods()
{
    QFETCH(double, slits);
    QFETCH(double, constant);
    QFETCH(double, ratio);
    QFETCH(int, samples);
    QFETCH(int, open);
    const WideGrating g(slits, constant, ratio, 10);
    QCOMPARE(g.samples(), samples);
    QCOMPARE(g.openSamples(), open);
    // Sample 0 is the top of the grating, at half its total width rounded down. For 2.5·150/2 =
    // 187.5 that gives 187.
    QCOMPARE(g.height(0), std::floor(constant * slits / 2));
    // Every open sample carries the same amplitude, 350 spread over N slit widths, so the open
    // amplitudes add up to 350 whatever the grating.
    const double amplitude = 350 / (slits * g.slitWidth());
    int counted = 0;
    for (int j = 0; j < g.samples(); ++j) {
        QVERIFY(g.amplitude(j) == 0 || g.amplitude(j) == amplitude);
        counted += g.open(j);
        // Each open sample lies within half a slit width of its period's middle.
        if (g.open(j)) {
            // j minus g·floor(j/g) is the sample's position inside its own period, measured from
            // the start of that period.
            const double inPeriod = j - constant * std::floor(j / constant);
            QVERIFY(std::abs(inPeriod - constant / 2) <= g.slitWidth() / 2);
        }
    }
    QCOMPARE(counted, open);
}

void GratingModelTest::ordersOnZerosOfTheSlitAreMissing_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("onTheScreen");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // In the grating 8, 150, 3, 10, the centre is at about 600. Orders 3 and 6 are close to zero
    // because they fall on the slit's zeros, and orders 9 and 12 lie beyond the screen.
    QTest::newRow("0") << 0 << true << 599.0 << 601.0;
    QTest::newRow("1") << 1 << true << 385.0 << 393.0;
    QTest::newRow("2") << 2 << true << 94.0 << 100.0;
    QTest::newRow("3") << 3 << true << 0.0 << 0.2;
    QTest::newRow("4") << 4 << true << 20.0 << 26.0;
    QTest::newRow("6") << 6 << true << 0.0 << 0.2;
    QTest::newRow("9") << 9 << false << 0.0 << 0.2;
    QTest::newRow("12") << 12 << false << 0.0 << 0.2;
}

void GratingModelTest::ordersOnZerosOfTheSlitAreMissing()
{
    QFETCH(int, order);
    QFETCH(bool, onTheScreen);
    QFETCH(double, low);
    QFETCH(double, high);
    // b = g/3: the orders 3, 6, 9, 12 of the grating fall on zeros of the single slit.
    const WideGrating g(8, 150, 3, 10);
    const std::vector<double> offsets = g.orderOffsets();
    // Orders 0 to 12 get markers: kλ/g = k/15 stays below 1 well past 12, so the count is held to
    // 13.
    QCOMPARE(int(offsets.size()), 13);
    const double offset = offsets[std::size_t(order)];
    for (int side : {-1, 1}) {
        double intensity;
        if (onTheScreen) {
            // At the row nearest to the marker, as the bar is drawn.
            const double row = std::nearbyint(WideGrating::axisRow + side * offset);
            QVERIFY(row >= WideGrating::firstRow && row <= WideGrating::lastRow);
            intensity = g.intensity(WideGrating::heightOfRow(row));
        } else {
            // For orders off the screen, offset/rowsPerUnitTangent gives tan θ, and multiplying by
            // the distance turns it back into a height on the screen.
            intensity = g.intensity(side * offset * WideGrating::distance / WideGrating::rowsPerUnitTangent);
        }
        QVERIFY2(intensity >= low && intensity <= high, qPrintable(QString::number(intensity)));
    }
}

void GratingModelTest::ordersLeavingTheGratingGetNoMarker_data()
{
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<int>("markers");
    // A marker is given only to orders with kλ/g strictly below 1, up to order 12. For example, λ
    // 10 and g 25 give 0.4 and 0.8, but 1.2 has no marker. λ equal to g leaves only the centre.
    QTest::newRow("λ 60, g 10: only the centre") << 10.0 << 60.0 << 1;
    QTest::newRow("λ = g: sin 1 is no order") << 50.0 << 50.0 << 1;
    QTest::newRow("λ 10, g 25: orders 0 to 2") << 25.0 << 10.0 << 3;
    QTest::newRow("λ 1, g 300: orders 0 to 12") << 300.0 << 1.0 << 13;
}

void GratingModelTest::ordersLeavingTheGratingGetNoMarker()
{
    QFETCH(double, constant);
    QFETCH(double, lambda);
    QFETCH(int, markers);
    const WideGrating g(4, constant, 3, lambda);
    const std::vector<double> offsets = g.orderOffsets();
    QCOMPARE(int(offsets.size()), markers);
    QCOMPARE(offsets.front(), 0.0);
    for (std::size_t k = 1; k < offsets.size(); ++k) {
        // tan θ in rows of 280, from sin θ = k λ / g.
        const double theta = std::atan(offsets[k] / WideGrating::rowsPerUnitTangent);
        QVERIFY(std::abs(std::sin(theta) - k * lambda / constant) < 1e-12);
    }
}

void GratingModelTest::scanAgreesWithWholePaths_data()
{
    QTest::addColumn<double>("slits");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("lambda");
    QTest::newRow("recommended") << 8.0 << 150.0 << 3.0 << 10.0;
    QTest::newRow("largest grating, shortest wave") << 20.0 << 300.0 << 1.05 << 1.0;
    QTest::newRow("fractional N") << 2.5 << 77.0 << 4.0 << 60.0;
}

void GratingModelTest::scanAgreesWithWholePaths()
{
    QFETCH(double, slits);
    QFETCH(double, constant);
    QFETCH(double, ratio);
    QFETCH(double, lambda);
    const WideGrating g(slits, constant, ratio, lambda);
    const WideGrating::Scan scan(g);
    // The relative error is divided by at least 1, so rows near a zero, where the intensity is
    // tiny, are not magnified. Every seventh row from the bottom up is compared.
    double worst = 0;
    for (int row = WideGrating::lastRow; row >= WideGrating::firstRow; row -= 7) {
        const double z = WideGrating::heightOfRow(row);
        const double whole = g.intensity(z);
        worst = std::max(worst, std::abs(scan.intensity(z) - whole) / std::max(whole, 1.0));
    }
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
}

void GratingModelTest::wideChainEndsAtTheSum()
{
    // A three-period grating of width 40 with half-open periods keeps the chain short enough to
    // check each step.
    const WideGrating g(3, 40, 2, 7);
    const double z = WideGrating::heightOfRow(180);
    const std::vector<Phasor> chain = g.chain(z);
    QCOMPARE(int(chain.size()), g.samples() + 1);
    // Closed samples add nothing; open ones add their amplitude, a tenth of it in the picture.
    for (int j = 0; j < g.samples(); ++j) {
        const double step = std::hypot(chain[std::size_t(j) + 1].c - chain[std::size_t(j)].c,
                                       chain[std::size_t(j) + 1].s - chain[std::size_t(j)].s);
        QVERIFY(std::abs(step - g.amplitude(j) / 10) < 1e-12);
    }
    const Phasor sum = g.sum(z);
    // The chain is drawn at a tenth of the sum, and the intensity is |sum|² divided by 200.
    QVERIFY(std::abs(chain.back().c * 10 - sum.c) < 1e-9 && std::abs(chain.back().s * 10 - sum.s) < 1e-9);
    QVERIFY(std::abs(g.intensity(z) - (sum.c * sum.c + sum.s * sum.s) / 200) < 1e-9);
}

QTEST_APPLESS_MAIN(GratingModelTest)
#include "grating_model_test.moc"
