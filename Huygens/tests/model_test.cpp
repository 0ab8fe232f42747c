/*
 * Checks the model classes with no window at all: the source pair's path difference, its equal and
 * distance-weighted sums, its acceptance rule and hyperbolas, the target table's capacity, and the
 * geometry of the slit path chain and the slit wavelets. Each slot builds its own default model
 * object, so no state passes from one slot to the next, and each _data slot feeds its rows to its
 * namesake through QFETCH.
 */
#include <QtTest>

#include "model/slit_paths.h"
#include "model/slit_wavelets.h"
#include "model/two_sources.h"

#include <algorithm>
#include <numbers>

using namespace huygens;

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void equalPhasorsOnTheBisector_data();
    void equalPhasorsOnTheBisector();
    void weightedSumOnTheBisectorIsTwiceOneWave();
    void weightedSumNeverVanishesAtHalfAWavelength();
    void pointsNearASourceAreRejected_data();
    void pointsNearASourceAreRejected();
    void hyperbolasHoldTheirPathDifference();
    void targetTableStoresNothingBeyondItsEntries();
    void chainLinksFollowTheWavelength_data();
    void chainLinksFollowTheWavelength();
    void shortestTravelTimesAtTheCentresOnTheStraightLine();
    void slitAmplitudeByDirection_data();
    void slitAmplitudeByDirection();
    void slitChainStartAndPhasorLength();
};

// Each row puts a point on the bisector x = 0 at height y. It expects equalSum with amplitude 25
// to be 50 long when the sources are in phase and 0 in antiphase, whatever the height and time
// phase.
void ModelTest::equalPhasorsOnTheBisector_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("wt");
    QTest::addColumn<double>("expected");
    QTest::newRow("in phase, low") << 0.0 << 10.0 << 0.0 << 50.0;
    QTest::newRow("in phase, high, later") << 0.0 << 180.0 << 2.3 << 50.0;
    QTest::newRow("antiphase") << std::numbers::pi << 10.0 << 0.0 << 0.0;
    QTest::newRow("antiphase, later") << std::numbers::pi << -120.0 << 1.7 << 0.0;
}

void ModelTest::equalPhasorsOnTheBisector()
{
    QFETCH(double, delta);
    QFETCH(double, y);
    QFETCH(double, wt);
    QFETCH(double, expected);
    const SourcePair pair;
    // A zero path difference at every height shows the default sources lie symmetric about x = 0,
    // which the acceptance rows below place at x = -250 and 250.
    QCOMPARE(pair.pathDifference({0, y}), 0.0);
    QVERIFY(std::abs(pair.equalSum({0, y}, wt, delta, 25).length() - expected) < 1e-9);
}

void ModelTest::weightedSumOnTheBisectorIsTwiceOneWave()
{
    const SourcePair pair;
    const Vec p{0, 130};
    // On the bisector both distances are equal, so the in-phase weighted sum is exactly two single
    // waves of amplitudeFactor over that distance, at any time phase.
    const double single = SourcePair::amplitudeFactor / pair.distanceToQ1(p);
    QVERIFY(std::abs(pair.weightedSum(p, 0.7).length() - 2 * single) < 1e-9);
}

void ModelTest::weightedSumNeverVanishesAtHalfAWavelength()
{
    const SourcePair pair;
    // On the x axis between the sources: d1 - d2 = 2X, half a wavelength at X = 25.
    const Vec p{25, 0};
    // Worked: at (25, 0) d1 = 275 and d2 = 225, a difference of 50, which pathDifference reports
    // as 0.5, so it counts in wavelengths of 100.
    QVERIFY(std::abs(pair.pathDifference(p) - 0.5) < 1e-12);
    QVERIFY(std::abs(pair.equalSum(p, 0.3, 0, 25).length()) < 1e-9);
    const double d1 = pair.distanceToQ1(p), d2 = pair.distanceToQ2(p);
    // The equal sum cancels here, but the weighted one keeps amplitudeFactor times |1/225 -
    // 1/275|, and the last check requires that residue to exceed 1.
    const double expected = SourcePair::amplitudeFactor * std::abs(1 / d2 - 1 / d1);
    QVERIFY(std::abs(pair.weightedSum(p, 0.3).length() - expected) < 1e-9);
    QVERIFY(expected > 1);
}

// The rows pin the boundary in squared distance: 4900 and 4901 are rejected, 5000 and 5041
// accepted, and the midpoint, far from both sources, is accepted.
void ModelTest::pointsNearASourceAreRejected_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("on Q1") << -250.0 << 0.0 << false;
    QTest::newRow("70 from Q2") << 320.0 << 0.0 << false;
    QTest::newRow("71 from Q2") << 321.0 << 0.0 << true;
    QTest::newRow("50, 50 from Q1: squared 5000") << -200.0 << 50.0 << true;
    QTest::newRow("50, 49 from Q1") << -200.0 << 49.0 << false;
    QTest::newRow("the midpoint") << 0.0 << 0.0 << true;
}

void ModelTest::pointsNearASourceAreRejected()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, accepted);
    QCOMPARE(SourcePair().acceptsWeighted({x, y}), accepted);
}

void ModelTest::hyperbolasHoldTheirPathDifference()
{
    const SourcePair pair;
    const std::vector<double> expected{-400, -300, -200, -100, 0, 100, 200, 300, 400};
    QCOMPARE(pair.hyperbolaPathDifferences(), expected);
    for (double i : expected)
        for (double v : {-300.0, -40.0, 0.0, 200.0}) {
            // hyperbolaX gives the x at height v on the curve whose path difference is i. Each of
            // the nine curves, one per whole wavelength from -4 to 4, is checked at four heights
            // on both sides of the axis to 1e-6.
            const Vec p{pair.hyperbolaX(i, v), v};
            QVERIFY2(std::abs(pair.distanceToQ1(p) - pair.distanceToQ2(p) - i) < 1e-6,
                     qPrintable(QStringLiteral("i %1, v %2").arg(i).arg(v)));
        }
}

void ModelTest::targetTableStoresNothingBeyondItsEntries()
{
    // Entry 0 holds the point given here and is not counted. After 51 adds the 52nd is refused,
    // the count is 51, the front is still the given point and the back is the 51st point added.
    TargetTable table(52, {20, 600});
    for (int i = 1; i <= 51; ++i)
        QVERIFY(table.add({double(i), 0}));
    QVERIFY(!table.add({99, 0}));
    QCOMPARE(table.count(), 51);
    QCOMPARE(table.points().front().y, 600.0);
    QCOMPARE(table.points().back().x, 51.0);
    table.clear();
    QCOMPARE(table.count(), 0);
}

void ModelTest::chainLinksFollowTheWavelength_data()
{
    // The expected link length depends on the wavelength: 30 for wavelengths up to 25, then 20 at
    // 30 and 10 at 60.
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("link");
    QTest::newRow("10") << 10.0 << 30.0;
    QTest::newRow("20") << 20.0 << 30.0;
    QTest::newRow("25") << 25.0 << 30.0;
    QTest::newRow("30") << 30.0 << 20.0;
    QTest::newRow("60") << 60.0 << 10.0;
}

void ModelTest::chainLinksFollowTheWavelength()
{
    QFETCH(double, lambda);
    QFETCH(double, link);
    SlitPaths paths;
    paths.lambda = lambda;
    for (int j : {0, 7, 19}) {
        // Any single phasor, once scaled, is one link long, and so is the step between the last
        // two chain sums; so chainSum adds the scaled phasors one after another.
        const Vec one = paths.linkScale() * paths.finalPhasor(j);
        QVERIFY(std::abs(one.length() - link) < 1e-9);
    }
    const Vec last = paths.chainSum(19) - paths.chainSum(18);
    QVERIFY(std::abs(last.length() - link) < 1e-9);
}

void ModelTest::shortestTravelTimesAtTheCentresOnTheStraightLine()
{
    std::vector<double> lengths;
    for (int j = 0; j < SlitPaths::centres; ++j)
        lengths.push_back(SlitPaths::pathLength(j));
    // The minimum may fall on either middle centre, 7 or 8, and every other centre must be
    // strictly longer than both.
    const auto shortest = std::min_element(lengths.begin(), lengths.end()) - lengths.begin();
    QVERIFY(shortest == 7 || shortest == 8);
    for (int j = 0; j < SlitPaths::centres; ++j)
        if (j != 7 && j != 8)
            QVERIFY(lengths[j] > std::max(lengths[7], lengths[8]));
    // The bars hang from 480: the shortest path has the lowest bar top.
    QVERIFY(SlitPaths::travelTimeBarTop(int(shortest)) > SlitPaths::travelTimeBarTop(0));
    QVERIFY(SlitPaths::travelTimeBarTop(int(shortest)) > SlitPaths::travelTimeBarTop(19));
}

void ModelTest::slitAmplitudeByDirection_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Straight on, at wavelength 20, the amplitude is about 318.5. At 30 degrees it falls below 1,
    // and at 25 degrees it lies in between.
    QTest::newRow("straight on") << 0.0 << 20.0 << 318.4999 << 318.5001;
    QTest::newRow("first minimum") << 30.0 << 20.0 << 0.0 << 1.0;
    QTest::newRow("25 degrees") << 25.0 << 20.0 << 40.0 << 320.0;
}

void ModelTest::slitAmplitudeByDirection()
{
    QFETCH(double, degrees);
    QFETCH(double, lambda);
    QFETCH(double, low);
    QFETCH(double, high);
    SlitWavelets w;
    w.beta = degrees * std::numbers::pi / 180;
    w.lambda = lambda;
    const double a = w.amplitude();
    QVERIFY2(a >= low && a <= high, qPrintable(QString::number(a)));
}

void ModelTest::slitChainStartAndPhasorLength()
{
    SlitWavelets w;
    w.beta = 10 * std::numbers::pi / 180;
    // The chain start moves from 520 to 550 between 10 and 11 degrees, the same for either sign of
    // the angle.
    QCOMPARE(w.chainStart().x, 520.0);
    w.beta = -10 * std::numbers::pi / 180;
    QCOMPARE(w.chainStart().x, 520.0);
    // The chain near straight on is drawn with shorter links; the amplitude is the full chain's.
    QCOMPARE(w.drawnLinkLength(), 22.0);
    // Near straight on the links are drawn 22 long instead of 40, so the drawn tip lies at
    // amplitude plus 1.5 scaled by 22/40. At 11 degrees that scale is 1.
    QVERIFY(std::abs((w.chainTip() - w.chainStart()).length() - (w.amplitude() + 1.5) * 22 / 40) < 1e-9);
    w.beta = 11 * std::numbers::pi / 180;
    QCOMPARE(w.chainStart().x, 550.0);
    QCOMPARE(w.drawnLinkLength(), 40.0);
    QVERIFY(std::abs((w.chainTip() - w.chainStart()).length() - (w.amplitude() + 1.5)) < 1e-9);
    QCOMPARE(w.phasorLength(), 22.0);
    w.beta = 46 * std::numbers::pi / 180;
    QCOMPARE(w.phasorLength(), 15.0);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
