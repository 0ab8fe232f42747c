#include <QtTest>

#include "model/image_point.h"
#include "model/refraction.h"
#include "model/screen_profile.h"
#include "model/thick_lens.h"

#include <algorithm>
#include <numbers>

using namespace linse;

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void equalMediaPutBothMinimaOnOnePoint_data();
    void equalMediaPutBothMinimaOnOnePoint();
    void runTimeMinimumObeysTheLawOfRefraction_data();
    void runTimeMinimumObeysTheLawOfRefraction();
    void minimumAtAnEndOfTheOpeningIsNoRay();
    void dotsMarkEqualRunTimeSteps_data();
    void dotsMarkEqualRunTimeSteps();
    void pathsCrossTheLensOnItsSurfaces();
    void targetOnTheImagePointGivesEqualRunTimes();
    void openingChoosesTheSamplesOfTheSingleImage_data();
    void openingChoosesTheSamplesOfTheSingleImage();
    void openingChoosesTheSamplesOfThePointPair_data();
    void openingChoosesTheSamplesOfThePointPair();
    void sharpScreenFocusesOnTheImagePoint();
    void smallOpeningWidensTheImage();
    void pointPairIsMirroredAboutTheAxis();
    void samplingHoldsDownToTheShortestWavelength_data();
    void samplingHoldsDownToTheShortestWavelength();
};

// ----- 10a -----

void ModelTest::equalMediaPutBothMinimaOnOnePoint_data()
{
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<QPointF>("z");
    QTest::addColumn<double>("lambda");
    QTest::newRow("level") << QPointF(100, 240) << QPointF(500, 240) << 3.0;
    QTest::newRow("down") << QPointF(30, 80) << QPointF(590, 350) << 5.0;
    QTest::newRow("up, near") << QPointF(270, 280) << QPointF(390, 80) << 10.0;
}

void ModelTest::equalMediaPutBothMinimaOnOnePoint()
{
    QFETCH(QPointF, q);
    QFETCH(QPointF, z);
    QFETCH(double, lambda);
    const RefractionPaths paths({q.x(), q.y()}, {z.x(), z.y()}, 1, lambda);
    const int least = paths.runTimeMinimum();
    QVERIFY(RefractionPaths::insideOpening(least));
    QCOMPARE(least, paths.pathMinimum());
    // No kink: the straight line Q Z crosses the boundary within half a spacing of the point.
    const double crossing = q.y() + (z.y() - q.y()) * (RefractionPaths::boundaryX - q.x()) / (z.x() - q.x());
    QVERIFY2(std::abs(crossing - RefractionPaths::boundaryPoint(least).y) <= 1.25 + 1e-9,
             qPrintable(QStringLiteral("%1 at point %2").arg(crossing).arg(least)));
}

void ModelTest::runTimeMinimumObeysTheLawOfRefraction_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<QPointF>("z");
    QTest::newRow("denser") << 2.0 << QPointF(60, 100) << QPointF(560, 330);
    QTest::newRow("denser, steep") << 2.0 << QPointF(200, 75) << QPointF(590, 350);
    QTest::newRow("equal") << 1.0 << QPointF(60, 100) << QPointF(560, 330);
    QTest::newRow("glass") << 1.5 << QPointF(60, 100) << QPointF(560, 330);
    QTest::newRow("thinner") << 0.7 << QPointF(60, 100) << QPointF(560, 330);
}

void ModelTest::runTimeMinimumObeysTheLawOfRefraction()
{
    // At the least run time sin a1 / sin a2 = n, within the spacing of the boundary points:
    // the ratio, growing from point to point, passes n between the marked point's neighbours.
    QFETCH(double, n);
    QFETCH(QPointF, q);
    QFETCH(QPointF, z);
    const Vec source{q.x(), q.y()}, target{z.x(), z.y()};
    const RefractionPaths paths(source, target, n, 3);
    const int least = paths.runTimeMinimum();
    QVERIFY(RefractionPaths::insideOpening(least));
    const auto ratio = [&](int j) {
        const Vec p = RefractionPaths::boundaryPoint(j);
        return ((p.y - source.y) / distance(source, p)) / ((target.y - p.y) / distance(p, target));
    };
    QVERIFY2(ratio(least - 1) <= n && n <= ratio(least + 1),
             qPrintable(QStringLiteral("%1 .. %2 .. %3").arg(ratio(least - 1)).arg(ratio(least)).arg(ratio(least + 1))));
    // And it is the least run time of all 81 points.
    for (int j = 0; j < RefractionPaths::points; ++j)
        QVERIFY(paths.phase(j) >= paths.phase(least));
    if (n != 1)
        QVERIFY(paths.runTimeMinimum() != paths.pathMinimum());
}

void ModelTest::minimumAtAnEndOfTheOpeningIsNoRay()
{
    // Source and target high above the opening: the run time only grows along the opening.
    const RefractionPaths above({100, 75}, {400, 75}, 2, 3);
    QCOMPARE(above.runTimeMinimum(), 0);
    QVERIFY(!RefractionPaths::insideOpening(above.runTimeMinimum()));
    // Both low, the target close to the boundary in a much denser medium: the run time falls
    // all the way to the last point.
    const RefractionPaths below({10, 289}, {381, 359}, 3, 3);
    QCOMPARE(below.runTimeMinimum(), RefractionPaths::points - 1);
    QVERIFY(!RefractionPaths::insideOpening(below.runTimeMinimum()));
}

void ModelTest::dotsMarkEqualRunTimeSteps_data()
{
    QTest::addColumn<double>("n");
    QTest::newRow("n = 2") << 2.0;
    QTest::newRow("n = 0.5") << 0.5;
}

void ModelTest::dotsMarkEqualRunTimeSteps()
{
    QFETCH(double, n);
    const RefractionPaths paths({50, 120}, {580, 300}, n, 3);
    const std::vector<Vec> dots = paths.timeDots(40);
    int before = 0, after = 0;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const double step = distance(dots[i - 1], dots[i]);
        if (dots[i].x < RefractionPaths::boundaryX) {
            QCOMPARE(step, 10.0);
            ++before;
        } else if (dots[i - 1].x >= RefractionPaths::boundaryX) {
            QVERIFY(std::abs(step - 10 / n) < 1e-9);
            ++after;
        }
    }
    QVERIFY(before > 20);
    QVERIFY(after > 5);
    QVERIFY(dots.back().x < 580);
}

// ----- The lens -----

void ModelTest::pathsCrossTheLensOnItsSurfaces()
{
    const ThickLens lens(1.5);
    for (double y : {-80.0, -20.0, 0.0, 35.0, 86.0}) {
        const ThickLens::Path p = lens.path({-300, 40}, y, {250, -30});
        QVERIFY(std::abs(std::hypot(p.entry.x - 180, p.entry.y) - 200) < 1e-9);
        QVERIFY(std::abs(std::hypot(p.exit.x + 180, p.exit.y) - 200) < 1e-9);
        QVERIFY(p.entry.x <= 0 && p.exit.x >= 0);
        QVERIFY(p.optical > p.geometric);
    }
    // On the axis the path runs through the vertices, 40 units of glass.
    const ThickLens::Path axis = lens.path({-300, 0}, 0, {300, 0});
    QCOMPARE(axis.entry.x, -20.0);
    QCOMPARE(axis.exit.x, 20.0);
    QCOMPARE(axis.optical, 560 + 1.5 * 40);
}

// ----- 10b -----

void ModelTest::targetOnTheImagePointGivesEqualRunTimes()
{
    // n = 1.8: f = 125; the source at 2f gives its image at 2f on the other side.
    const Vec source{-250, 30};
    const ImagePoint atImage(1.8, 0.8, source, {250, -30});
    QCOMPARE(atImage.imageDistance(), 250.0);
    QCOMPARE(atImage.image().y, -30.0);
    const ImagePoint offImage(1.8, 0.8, source, {250, -10});
    const auto spread = [](const ImagePoint& m) {
        double lo = 1e300, hi = -1e300;
        for (int j = 44; j <= 130; ++j) {   // the middle half of the lens
            lo = std::min(lo, m.path(j).phaseCount);
            hi = std::max(hi, m.path(j).phaseCount);
        }
        return hi - lo;
    };
    QVERIFY(spread(atImage) < 0.25);    // well under a wavelength
    QVERIFY(spread(offImage) > 5);
    // The spiral of the image point is long and straight; off it the phasors wind up.
    const auto straightness = [](const ImagePoint& m) {
        return distance({}, m.spiral().back()) / (15.0 * ImagePoint::paths);
    };
    QVERIFY(straightness(atImage) > 0.45);
    QVERIFY(straightness(offImage) < 0.15);
}

// ----- 10c, 10d -----

void ModelTest::openingChoosesTheSamplesOfTheSingleImage_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("10 %") << 10.0 << 78 << 96;
    QTest::newRow("50 %, halves to even") << 50.0 << 44 << 130;
    QTest::newRow("100 %") << 100.0 << 0 << 174;
}

void ModelTest::openingChoosesTheSamplesOfTheSingleImage()
{
    QFETCH(double, percent);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(ScreenProfile::sampleRange(percent), std::make_pair(first, last));
    const ScreenProfile profile = ScreenProfile::singlePoint(2, percent, 300);
    const std::vector<double>& heights = profile.sampleHeights();
    QCOMPARE(int(heights.size()), last - first + 1);
    QCOMPARE(heights.front(), ThickLens::halfHeight() - (first + 0.5));
    QCOMPARE(heights.back(), ThickLens::halfHeight() - (last + 0.5));
}

void ModelTest::openingChoosesTheSamplesOfThePointPair_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<std::vector<double>>("heights");
    QTest::newRow("10 %") << 10.0 << std::vector<double>{-8, -4, 0, 4, 8};
    QTest::newRow("13 %") << 13.0 << std::vector<double>{-8, -4, 0, 4, 8};
    QTest::newRow("14 %") << 14.0 << std::vector<double>{-12, -8, -4, 0, 4, 8, 12};
}

void ModelTest::openingChoosesTheSamplesOfThePointPair()
{
    QFETCH(double, percent);
    QFETCH(std::vector<double>, heights);
    QCOMPARE(ScreenProfile::pointPair(10, percent).sampleHeights(), heights);
    QCOMPARE(ScreenProfile::sampleReach(100), 21);
}

void ModelTest::sharpScreenFocusesOnTheImagePoint()
{
    // The image of (-300, 60) lies at height -60.03 on a screen at 300: the brightest row.
    const ScreenProfile profile = ScreenProfile::singlePoint(2, 100, 300);
    int brightest = 0;
    double most = -1;
    for (int row = ScreenProfile::lowestRow; row <= ScreenProfile::highestRow; ++row)
        if (const double i = profile.intensity(ScreenProfile::fixedObject, row); i > most) {
            most = i;
            brightest = row;
        }
    QCOMPARE(brightest, -60);
    // 175 phasors of length 1/3, in line but for the rims of the thick lens.
    QVERIFY(most > 0.4 * std::pow(175 / 3.0, 2) / 1.5);
    // Far off the image plane the light spreads and the peak drops. (Just before the plane the
    // rims of the thick lens focus more light than the plane itself: its spherical aberration.)
    const ScreenProfile blurred = ScreenProfile::singlePoint(2, 100, 150);
    double blurredMost = 0;
    for (int row = ScreenProfile::lowestRow; row <= ScreenProfile::highestRow; ++row)
        blurredMost = std::max(blurredMost, blurred.intensity(ScreenProfile::fixedObject, row));
    QVERIFY2(blurredMost < 0.3 * most, qPrintable(QStringLiteral("%1 of %2").arg(blurredMost).arg(most)));
}

void ModelTest::smallOpeningWidensTheImage()
{
    const auto halfWidth = [](double percent) {
        const ScreenProfile profile = ScreenProfile::singlePoint(2, percent, 300);
        const double peak = profile.intensity(ScreenProfile::fixedObject, -60);
        int rows = 0;
        for (int row = -100; row <= -20; ++row)
            rows += profile.intensity(ScreenProfile::fixedObject, row) > peak / 2;
        return rows;
    };
    QVERIFY(halfWidth(10) > 4 * halfWidth(100));
}

void ModelTest::pointPairIsMirroredAboutTheAxis()
{
    const ScreenProfile profile = ScreenProfile::pointPair(10, 100);
    for (int row : {-120, -40, -7, 0, 33, 100}) {
        const double upper = profile.intensity({-300, 25}, row);
        const double lower = profile.intensity({-300, -25}, -row);
        QVERIFY(std::abs(upper - lower) < 1e-9 * std::max(1.0, upper));
    }
    // The image of a point at height 25 stands at -25, in the image plane bs = g.
    QVERIFY(profile.intensity({-300, 25}, -25) > 10 * profile.intensity({-300, 25}, 25));
}

// The sum over the samples against the same opening cut into strips sixteen times finer: a
// row that the samples light where the finer sum stays dark (more than twice as bright, by
// more than a few units of bar length) is a false image of the sampling. Returns the largest
// such excess over all screen rows.
static double falseImage(const ScreenProfile& profile, Vec source, double lambda, double strip, double phasorLength,
                         double divisor)
{
    constexpr int finer = 16;
    const ThickLens lens(ScreenProfile::refractiveIndex);
    const Vec screen{profile.screenDistance(), 0};
    double worst = 0;
    for (int row = ScreenProfile::lowestRow; row <= ScreenProfile::highestRow; ++row) {
        Vec sum;
        double exitX = 0;
        for (double centre : profile.sampleHeights())
            for (int k = 0; k < finer; ++k) {
                const double y = centre + strip * ((k + 0.5) / finer - 0.5);
                const ThickLens::Path p = lens.path(source, y, {screen.x, double(row)}, exitX);
                exitX = p.exit.x;
                const double phi = 2 * std::numbers::pi * p.optical / lambda;
                sum = sum + (phasorLength / finer) * Vec{std::sin(phi), std::cos(phi)};
            }
        const double reference = (sum.x * sum.x + sum.y * sum.y) / divisor;
        const double sampled = profile.intensity(source, row);
        if (sampled > 2 * reference)
            worst = std::max(worst, sampled - reference);
    }
    return worst;
}

void ModelTest::samplingHoldsDownToTheShortestWavelength_data()
{
    QTest::addColumn<bool>("twoPoints");
    QTest::addColumn<double>("sourceHeight");
    QTest::addColumn<double>("below");
    // 10c's steepest paths go to the nearest screen, 85 behind the lens; 10d's to the screen's
    // far ends from the highest and the lowest source.
    QTest::newRow("10c, nearest screen") << false << 60.0 << 1.5;
    QTest::newRow("10d, lowest source") << true << -100.0 << 3.3;
    QTest::newRow("10d, highest source") << true << 110.0 << 3.0;
}

void ModelTest::samplingHoldsDownToTheShortestWavelength()
{
    QFETCH(bool, twoPoints);
    QFETCH(double, sourceHeight);
    QFETCH(double, below);
    const double shortest =
        twoPoints ? ScreenProfile::shortestWavelengthTwoPoints : ScreenProfile::shortestWavelengthOnePoint;
    QVERIFY(twoPoints ? ScreenProfile::acceptsWavelengthTwoPoints(shortest)
                      : ScreenProfile::acceptsWavelengthOnePoint(shortest));
    QVERIFY(!(twoPoints ? ScreenProfile::acceptsWavelengthTwoPoints(below)
                        : ScreenProfile::acceptsWavelengthOnePoint(below)));
    const Vec source{-ScreenProfile::objectDistance, sourceHeight};
    const auto excess = [&](double lambda) {
        return twoPoints ? falseImage(ScreenProfile::pointPair(lambda, 100), source, lambda, 4, 1, 6)
                         : falseImage(ScreenProfile::singlePoint(lambda, 100, 85), source, lambda, 1, 1.0 / 3, 1.5);
    };
    const double atShortest = excess(shortest), belowShortest = excess(below);
    QVERIFY2(atShortest < 3, qPrintable(QString::number(atShortest)));
    QVERIFY2(belowShortest > 20, qPrintable(QString::number(belowShortest)));
}

QTEST_MAIN(ModelTest)
#include "model_test.moc"
