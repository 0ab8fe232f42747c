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
    QVERIFY(paths.runTimeMinimum() > 1);
    QCOMPARE(paths.runTimeMinimum(), paths.pathMinimum());
}

void ModelTest::runTimeMinimumObeysTheLawOfRefraction_data()
{
    QTest::addColumn<double>("n");
    QTest::newRow("denser") << 2.0;
    QTest::newRow("glass") << 1.5;
    QTest::newRow("thinner") << 0.7;
}

void ModelTest::runTimeMinimumObeysTheLawOfRefraction()
{
    // The point before the first rise is the least run time: sin a1 = n sin a2 there, within
    // the spacing of the boundary points.
    QFETCH(double, n);
    const Vec q{60, 100}, z{560, 330};
    const RefractionPaths paths(q, z, n, 3);
    const int rise = paths.runTimeMinimum();
    QVERIFY(rise > 1);
    const Vec p = RefractionPaths::boundaryPoint(rise - 1);
    const double sin1 = (p.y - q.y) / distance(q, p), sin2 = (z.y - p.y) / distance(p, z);
    QVERIFY2(std::abs(sin1 - n * sin2) < 0.03, qPrintable(QString::number(sin1 - n * sin2)));
    if (n != 1)
        QVERIFY(paths.runTimeMinimum() != paths.pathMinimum());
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

QTEST_MAIN(ModelTest)
#include "model_test.moc"
