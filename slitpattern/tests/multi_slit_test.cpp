/*
 * Exercises the multi-slit model and its free drawing helpers against formulas worked out in the
 * tests. A `MultiSlit` is built with the phasor picture size, configured with slit count,
 * wavelength and spacing, and then asked for the phasor sum at an angle in degrees. Results are
 * checked against the closed-form interference amplitude, against the principal and secondary
 * maxima, and against the phase step 360 g sin(theta) / lambda. A recording `DrawTarget` captures
 * the painted phasor chain so its geometry, colours and line widths can be checked. The last tests
 * check the ray helper and the guard that keeps the phase step finite.
 */
#include <QtTest>

#include <cmath>
#include <vector>

#include "slitpattern/model/multi_slit.h"

using slitpattern::MultiSlit;
using slitpattern::PhasorSum;

namespace {

constexpr double kWidth = 5055;    // the phasor picture, twips
constexpr double kStripHeight = 2535;

double degrees(double radians) { return radians * 180 / M_PI; }

// Amplitude of N equal phasors with a phase step delta, relative to N in line.
double closedFormAmplitude(int n, double deltaDegrees)
{
    // Half the phase step in radians. For example, N = 2 and delta = 180 give half = pi/2, and
    // |sin(pi) / (2 sin(pi/2))| = 0, which means full cancellation.
    const double half = deltaDegrees * M_PI / 360;
    const double denominator = n * std::sin(half);
    // When delta is a multiple of 360 every phasor points the same way and the quotient is 0/0, so
    // the limit 1 (a principal maximum) is returned instead.
    if (std::fabs(denominator) < 1e-12)
        return 1;
    return std::fabs(std::sin(n * half) / denominator);
}

// Both picture dimensions are kWidth. The setters run in a fixed order: count, then wavelength,
// then spacing.
MultiSlit makeSlits(int n, double wavelength, double spacing)
{
    MultiSlit slits(kWidth, kWidth);
    slits.setSlitCount(n);
    slits.setWavelength(wavelength);
    slits.setSpacing(spacing);
    return slits;
}

struct ChainLine {
    double x1, y1, x2, y2;
    slitpattern::Colour colour;
    int width;
};

// Stores each line together with the width that is in force when it is drawn, so a test can check
// the width used for each segment and whether the painter restores the target's width afterwards.
class ChainRecorder : public slitpattern::DrawTarget {
public:
    int drawWidth() const override { return width; }
    void setDrawWidth(int w) override { width = w; }
    void line(double x1, double y1, double x2, double y2, slitpattern::Colour c) override
    {
        lines.push_back({x1, y1, x2, y2, c, width});
    }
    int width = 1;
    std::vector<ChainLine> lines;
};

}  // namespace

class MultiSlitTest : public QObject {
    Q_OBJECT
private slots:
    void slitPhasorsReachTheEdgeTogether_data();
    void slitPhasorsReachTheEdgeTogether();
    void straightAheadAllPhasorsPointRight();
    void amplitudeFollowsClosedForm_data();
    void amplitudeFollowsClosedForm();
    void principalMaximaGiveFullBar_data();
    void principalMaximaGiveFullBar();
    void secondaryMaximaBetweenPrincipalOnes_data();
    void secondaryMaximaBetweenPrincipalOnes();
    void twoSlitsCancelAtHalfTurn();
    void defaultPhaseStepIs3600SinTheta();
    void chainIsPaintedTipToTailWithRedSum();
    void raysTurnDownAboutTheirSlitEnd_data();
    void raysTurnDownAboutTheirSlitEnd();
    void phaseStepGuard_data();
    void phaseStepGuard();
};

void MultiSlitTest::slitPhasorsReachTheEdgeTogether_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 7; ++n)
        QTest::addRow("N = %d", n) << n;
}

void MultiSlitTest::slitPhasorsReachTheEdgeTogether()
{
    // The default picture holds seven phasors along half its width, so each is kWidth / 14 long.
    // After setSlitCount(n) every one of the kMaxSlits phasors, including the unused ones, must be
    // kWidth / n / 2 long, so n of them in line still reach kWidth / 2. For example, n = 3 gives
    // 842.5 each and 2527.5 in total.
    QFETCH(int, n);
    MultiSlit slits(kWidth, kWidth);
    QCOMPARE(slits.slitPhasorLength(), kWidth / 14);
    slits.setSlitCount(n);
    for (int i = 0; i < slitpattern::kMaxSlits; ++i)
        QCOMPARE(slits.slitPhasor(i).r(), kWidth / n / 2);
}

void MultiSlitTest::straightAheadAllPhasorsPointRight()
{
    MultiSlit slits(kWidth, kWidth);
    // At theta = 0 there is no phase step, so the default chain is a straight horizontal line
    // whose length is half the picture, which is 100 percent.
    const PhasorSum sum = slits.addPhasors(0);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(slits.slitPhasor(i).x(), kWidth / 14);
        QCOMPARE(slits.slitPhasor(i).y(), 0.0);
    }
    QVERIFY(std::fabs(sum.length - kWidth / 2) < 1e-9);
    QVERIFY(std::fabs(sum.amplitudePercent - 100) < 1e-12);
}

void MultiSlitTest::amplitudeFollowsClosedForm_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("wavelength");
    QTest::addColumn<double>("spacing");
    for (int n = 2; n <= 7; ++n) {
        // The first row uses the default ratio g / lambda = 10, so delta = 3600 sin(theta). The
        // second row's ratio of 2.6 puts principal maxima at sin(theta) = m / 2.6.
        QTest::addRow("N = %d, defaults", n) << n << 0.002 << 0.02;
        QTest::addRow("N = %d, g = 2.6 lambda", n) << n << 0.5 << 1.3;
    }
}

void MultiSlitTest::amplitudeFollowsClosedForm()
{
    QFETCH(int, n);
    QFETCH(double, wavelength);
    QFETCH(double, spacing);
    MultiSlit slits = makeSlits(n, wavelength, spacing);
    for (double theta = 0; theta <= 90; theta += 0.173) {
        // The phase step in degrees, computed the same way the model is expected to compute it.
        // The 0.173 degree stride samples many angles that are not round numbers between 0 and 90.
        const double delta = 360 * spacing * std::sin(theta * M_PI / 180) / wavelength;
        const double expected = closedFormAmplitude(n, delta);
        const PhasorSum sum = slits.addPhasors(theta);
        QVERIFY2(std::fabs(sum.amplitudePercent - 100 * expected) < 1e-7,
                 qPrintable(QStringLiteral("theta %1: %2 instead of %3")
                                .arg(theta).arg(sum.amplitudePercent).arg(100 * expected)));
        // The sum's length in picture units is the relative amplitude scaled by the full chain
        // length kWidth / 2.
        QVERIFY2(std::fabs(sum.length - expected * kWidth / 2) < 1e-6,
                 qPrintable(QStringLiteral("theta %1: %2 instead of %3")
                                .arg(theta).arg(sum.length, 0, 'g', 17).arg(expected * kWidth / 2, 0, 'g', 17)));
    }
}

void MultiSlitTest::principalMaximaGiveFullBar_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("wavelength");
    QTest::addColumn<double>("spacing");
    QTest::newRow("defaults, 7 slits") << 7 << 0.002 << 0.02;
    QTest::newRow("3 slits, g = 2.5 lambda") << 3 << 0.4 << 1.0;
    QTest::newRow("2 slits, g = lambda") << 2 << 1.0 << 1.0;
}

void MultiSlitTest::principalMaximaGiveFullBar()
{
    QFETCH(int, n);
    QFETCH(double, wavelength);
    QFETCH(double, spacing);
    MultiSlit slits = makeSlits(n, wavelength, spacing);
    int maxima = 0;
    // Visits every order m with m lambda <= g. The 1e-12 slack keeps the last order when g /
    // lambda is an integer that rounding pushes slightly over. With the defaults that is m = 0 to
    // 10; with g = lambda it is m = 0 and 1.
    for (int m = 0; m * wavelength <= spacing * (1 + 1e-12); ++m, ++maxima) {
        // min(1, ...) keeps the asin argument from exceeding 1 through rounding at the highest
        // order, which is 90 degrees when g = lambda.
        const double theta = degrees(std::asin(std::min(1.0, m * wavelength / spacing)));
        const PhasorSum sum = slits.addPhasors(theta);
        QVERIFY2(std::fabs(sum.length - kWidth / 2) < 1e-6,
                 qPrintable(QStringLiteral("order %1 at %2 deg: %3").arg(m).arg(theta).arg(sum.length)));
        // In patternBar, 10335 is the strip width that maps to 90 degrees. The bar stands at x1 =
        // theta / 90 * 10335, starts at the strip's bottom edge y1, and rises by the sum's length.
        const slitpattern::Segment bar =
            slitpattern::patternBar(theta, 10335, kStripHeight, sum.length);
        QVERIFY(std::fabs(bar.y2 - (kStripHeight - kWidth / 2)) < 1e-6);
        QVERIFY(std::fabs(bar.x1 - theta / 90 * 10335) < 1e-9);
        QCOMPARE(bar.y1, kStripHeight);
    }
    // At least orders 0 and 1 must have been visited, so the loop tested more than the
    // straight-ahead maximum.
    QVERIFY(maxima >= 2);
}

void MultiSlitTest::secondaryMaximaBetweenPrincipalOnes_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 7; ++n)
        QTest::addRow("N = %d", n) << n;
}

void MultiSlitTest::secondaryMaximaBetweenPrincipalOnes()
{
    QFETCH(int, n);
    MultiSlit slits = makeSlits(n, 0.002, 0.02);
    // Between the first and second principal maximum: sin(theta) from 0.1 to 0.2.
    const double from = degrees(std::asin(0.1)), to = degrees(std::asin(0.2));
    // Samples k = 1 to 19999 leave out both ends, where the principal maxima lie, so only the
    // secondary maxima between them can register as strict local peaks.
    const int samples = 20000;
    std::vector<double> lengths;
    for (int k = 1; k < samples; ++k)
        lengths.push_back(slits.addPhasors(from + (to - from) * k / samples).length);
    int secondary = 0;
    for (std::size_t k = 1; k + 1 < lengths.size(); ++k)
        if (lengths[k] > lengths[k - 1] && lengths[k] > lengths[k + 1]) {
            ++secondary;
            QVERIFY(lengths[k] < 0.5 * kWidth / 2);   // clearly lower than a principal one
        }
    // N slits give N - 2 secondary maxima between neighbouring principal maxima, so N = 2 gives
    // none.
    QCOMPARE(secondary, n - 2);
}

void MultiSlitTest::twoSlitsCancelAtHalfTurn()
{
    MultiSlit slits = makeSlits(2, 0.002, 0.02);
    // With the defaults, sin(theta) = 0.05 gives delta = 3600 * 0.05 = 180 degrees. The two
    // phasors then point in opposite directions and the bar has zero height.
    const double theta = degrees(std::asin(0.05));
    QVERIFY(std::fabs(slits.phaseStepDegrees(theta) - 180) < 1e-9);
    const PhasorSum sum = slits.addPhasors(theta);
    QVERIFY(sum.amplitudePercent < 1e-9);
    const slitpattern::Segment bar = slitpattern::patternBar(theta, 10335, kStripHeight, sum.length);
    QVERIFY(std::fabs(bar.y2 - bar.y1) < 1e-9);
}

void MultiSlitTest::defaultPhaseStepIs3600SinTheta()
{
    const MultiSlit slits(kWidth, kWidth);
    for (double theta : {0.0, 5.0, 30.0, 61.5, 90.0})
        QVERIFY(std::fabs(slits.phaseStepDegrees(theta) - 3600 * std::sin(theta * M_PI / 180)) <
                1e-9);
    // At 90 degrees the default step is 3600 degrees, ten full turns, which is why this is a
    // principal maximum.
    QVERIFY(std::fabs(slits.phaseStepDegrees(90) - 3600) < 1e-9);
}

void MultiSlitTest::chainIsPaintedTipToTailWithRedSum()
{
    MultiSlit slits = makeSlits(4, 0.002, 0.02);
    ChainRecorder target;
    // Width 9 is set before painting so the check after painting shows that the painter put the
    // target's own width back.
    target.width = 9;
    const PhasorSum sum = slits.addPhasors(1.7, &target);
    // Four black slit phasors of width 1 are drawn tip to tail from the picture centre (kWidth /
    // 2, kWidth / 2), followed by the red sum of width 2 from the same centre to the last tip. The
    // 1e-3 tolerances allow for rounding in the painted coordinates.
    QCOMPARE(target.lines.size(), std::size_t(5));
    QCOMPARE(target.width, 9);
    QCOMPARE(target.lines[0].x1, kWidth / 2);
    QCOMPARE(target.lines[0].y1, kWidth / 2);
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(target.lines[i].colour, slitpattern::rgb(0, 0, 0));
        QCOMPARE(target.lines[i].width, 1);
        if (i > 0) {
            QVERIFY(std::fabs(target.lines[i].x1 - target.lines[i - 1].x2) < 1e-3);
            QVERIFY(std::fabs(target.lines[i].y1 - target.lines[i - 1].y2) < 1e-3);
        }
    }
    const ChainLine& red = target.lines[4];
    QCOMPARE(red.colour, slitpattern::rgb(255, 0, 0));
    QCOMPARE(red.width, 2);
    QCOMPARE(red.x1, kWidth / 2);
    QVERIFY(std::fabs(red.x2 - target.lines[3].x2) < 1e-3);
    QVERIFY(std::fabs(red.y2 - target.lines[3].y2) < 1e-3);
    QVERIFY(std::fabs(std::hypot(red.x2 - red.x1, red.y2 - red.y1) - sum.length) < 1e-3);
}

void MultiSlitTest::raysTurnDownAboutTheirSlitEnd_data()
{
    QTest::addColumn<double>("theta");
    QTest::newRow("straight ahead") << 0.0;
    QTest::newRow("30 degrees") << 30.0;
    QTest::newRow("90 degrees") << 90.0;
    QTest::newRow("past the strip") << 120.0;
}

void MultiSlitTest::raysTurnDownAboutTheirSlitEnd()
{
    QFETCH(double, theta);
    // The ray's end stays fixed at (600, 960). Its start lies 3720 away, rotated by theta, so the
    // negative length argument puts the start to the right at theta = 0 and below at 90. The 120
    // degree row checks that angles past the strip rotate the same way.
    const slitpattern::Segment ray = slitpattern::turnedRay(600, 960, -3720, theta);
    QCOMPARE(ray.x2, 600.0);
    QCOMPARE(ray.y2, 960.0);
    const double t = theta * M_PI / 180;
    QVERIFY(std::fabs(ray.x1 - (600 + 3720 * std::cos(t))) < 1e-9);
    QVERIFY(std::fabs(ray.y1 - (960 + 3720 * std::sin(t))) < 1e-9);
    QVERIFY(std::fabs(std::hypot(ray.x1 - ray.x2, ray.y1 - ray.y2) - 3720) < 1e-9);
}

void MultiSlitTest::phaseStepGuard_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("wavelength");
    QTest::addColumn<bool>("finite");
    QTest::newRow("defaults") << 0.02 << 0.002 << true;
    // The guard accepts a wavelength of 1e-303 but rejects 1e-307 and denormals. A spacing of
    // 1e306 fails because 360 * 1e306 / 0.002 is not finite, while equal huge values give a ratio
    // of 1 and pass. A zero wavelength and an infinite spacing also fail.
    QTest::newRow("tiny but workable wavelength") << 0.02 << 1e-303 << true;
    QTest::newRow("denormal wavelength") << 0.02 << 1e-320 << false;
    QTest::newRow("wavelength 1e-307") << 0.02 << 1e-307 << false;
    QTest::newRow("huge spacing") << 1e306 << 0.002 << false;
    QTest::newRow("huge both") << 1e300 << 1e300 << true;
    QTest::newRow("zero wavelength") << 0.02 << 0.0 << false;
    QTest::newRow("infinite spacing") << double(INFINITY) << 1.0 << false;
}

void MultiSlitTest::phaseStepGuard()
{
    QFETCH(double, spacing);
    QFETCH(double, wavelength);
    QFETCH(bool, finite);
    QCOMPARE(slitpattern::phaseStepStaysFinite(spacing, wavelength), finite);
    if (!finite)
        return;
    // Whatever passes the guard gives finite pictures at every angle.
    MultiSlit slits = makeSlits(7, wavelength, spacing);
    // Angles up to 135 degrees, beyond the strip's 90, are included to show that the finite
    // results do not depend on the angle being in range.
    for (double theta : {0.0, 12.5, 45.0, 90.0, 135.0}) {
        const PhasorSum sum = slits.addPhasors(theta);
        QVERIFY(std::isfinite(sum.length) && std::isfinite(sum.amplitudePercent));
    }
}

QTEST_APPLESS_MAIN(MultiSlitTest)
#include "multi_slit_test.moc"
