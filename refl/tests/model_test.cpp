#include <QtTest>

#include "model/beam_width.h"
#include "model/foil_ranges.h"
#include "model/mirror_strips.h"
#include "model/screen_scan.h"
#include "model/spiral_fit.h"

#include <cmath>
#include <numbers>

using namespace refl;

namespace {

const Arrangement kMirror9a{-200, 200, 200, 200};

// The first run of a walk over strips 1 ... last: where the search stops, and how often.
struct Search {
    int found = 0;
    int strip = 0;   // fed last when the minimum was found
    std::optional<RunTimeMinimum::Found> minimum;
};
Search searchMinimum(const Arrangement& a, double lambda, int last)
{
    Search result;
    RunTimeMinimum minimum;
    for (int i = 1; i <= last; ++i)
        if (const auto found = minimum.feed(computeStrip(a, lambda, i))) {
            ++result.found;
            result.strip = i;
            result.minimum = found;
        }
    return result;
}

StripMarks marksOf(int count, std::initializer_list<int> up)
{
    StripMarks marks(count);
    for (int i : up)
        marks.set(i, true);
    return marks;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<KeptRange>)
Q_DECLARE_METATYPE(StripMarks)

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void stripsCoverTheMirrorInSixMillimetres();
    void stripsNearTheReflectionPointAddInPhase();
    void pointerPointsUpExactlyWhenThePhasorDoes_data();
    void pointerPointsUpExactlyWhenThePhasorDoes();
    void runTimeMinimumIsFoundOnceWhereThePathTurns_data();
    void runTimeMinimumIsFoundOnceWhereThePathTurns();
    void marksPastTheLastStripCountAsNotUp();
    void keptRangesListRunsFromTheRightEnd_data();
    void keptRangesListRunsFromTheRightEnd();
    void scratchingBrightensTheTargetButNotTheWholeScreen();
    void levelBeforeScratchingNeedsAScratchedResultant();
    void spiralsShrinkAndMoveOnlyAsFarAsTheRegionNeeds();
    void beamWidthsNarrowToNothing();
    void beamCentresInUseShrinkSymmetrically();
    void beamPhasesKeepTheirPrecision();
    void beamOptimumIsTheLastRise();
};

void ModelTest::stripsCoverTheMirrorInSixMillimetres()
{
    QCOMPARE(strips::pointX(1, 17), -300.0);
    QCOMPARE(strips::rightEdge(50), 0.0);
    QVERIFY(std::abs(strips::pointX(49, 1) - (-6 - 6.0 / 17)) < 1e-12);
    // Consecutive strips meet without a gap: a strip's leftmost point is the next one's left edge.
    for (int i = 1; i < 101; ++i)
        QVERIFY(std::abs(strips::pointX(i + 1, 17) - strips::rightEdge(i)) < 1e-12);
}

void ModelTest::stripsNearTheReflectionPointAddInPhase()
{
    // At the reflection point (x = 0) the paths hardly differ across a strip; far out they
    // run through several wavelengths within one strip and cancel.
    const double full = strips::pointsPerStrip * strips::pointPhasorLength;
    const Strip centre = computeStrip(kMirror9a, 32, 51);
    const Strip edge = computeStrip(kMirror9a, 2, 1);
    QVERIFY(centre.phasor.length() > 0.99 * full);
    QVERIFY(edge.phasor.length() < 0.3 * full);
    QCOMPARE(centre.lastPathLength, kMirror9a.pathLength(0));
    QVERIFY(std::abs(kMirror9a.pathLength(0) - 2 * std::hypot(200.0, 200.0)) < 1e-9);
}

void ModelTest::pointerPointsUpExactlyWhenThePhasorDoes_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("right up") << 3.0 << 4.0;
    QTest::newRow("left up") << -3.0 << 4.0;
    QTest::newRow("right down") << 3.0 << -4.0;
    QTest::newRow("left down") << -3.0 << -4.0;
    QTest::newRow("straight up") << 0.0 << 2.0;
    QTest::newRow("straight down") << 0.0 << -2.0;
}

void ModelTest::pointerPointsUpExactlyWhenThePhasorDoes()
{
    QFETCH(double, x);
    QFETCH(double, y);
    const double a = pointerAngle({x, y});
    // A phasor straight up or down is mirrored to a level pointer.
    if (x != 0)
        QCOMPARE(std::sin(a) > 0, y > 0);
    // It lies in the phasor's quadrant, mirrored at the quadrant's diagonal.
    const double expected = std::atan2((y > 0 ? 1 : -1) * std::abs(x), (x < 0 ? -1 : 1) * std::abs(y));
    QVERIFY(std::abs(std::remainder(a - expected, 2 * std::numbers::pi)) < 1e-12);
    QVERIFY(std::isfinite(pointerAngle({x, 0})));
    QVERIFY(std::isfinite(pointerAngle({0, 0})));
}

void ModelTest::runTimeMinimumIsFoundOnceWhereThePathTurns_data()
{
    QTest::addColumn<double>("sourceX");
    QTest::addColumn<double>("targetX");
    QTest::addColumn<double>("depth");
    QTest::addColumn<int>("lastStrip");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("lambda");
    // Source and target at one depth: the law of reflection names the point halfway.
    // 9a's symmetric layout: a sampled point lies right on it, strip 51's leftmost.
    QTest::newRow("mirror, symmetric") << -200.0 << 200.0 << 200.0 << 99 << true << 32.0;
    QTest::newRow("mirror, short wave") << -200.0 << 200.0 << 200.0 << 99 << true << 2.0;
    // The foil: the recommended receiver's point (x = 200) lies past the foil's end.
    QTest::newRow("receiver at 400") << 0.0 << 400.0 << 1000.0 << 49 << false << 32.0;
    QTest::newRow("receiver at -300") << 0.0 << -300.0 << 1000.0 << 49 << true << 32.0;
    QTest::newRow("receiver at -100") << 0.0 << -100.0 << 1000.0 << 49 << true << 32.0;
    QTest::newRow("receiver at -20") << 0.0 << -20.0 << 1000.0 << 49 << true << 40.0;
}

void ModelTest::runTimeMinimumIsFoundOnceWhereThePathTurns()
{
    QFETCH(double, sourceX);
    QFETCH(double, targetX);
    QFETCH(double, depth);
    QFETCH(int, lastStrip);
    QFETCH(bool, found);
    QFETCH(double, lambda);
    const Arrangement a{sourceX, depth, targetX, depth};
    const double reflectionX = (sourceX + targetX) / 2;
    const Search search = searchMinimum(a, lambda, lastStrip);
    QCOMPARE(search.found, found ? 1 : 0);
    if (!found)
        return;
    const RunTimeMinimum::Found& m = *search.minimum;
    // The sampled point nearest the reflection point, half a point spacing at most away...
    QVERIFY2(std::abs(m.x - reflectionX) <= 0.5 * strips::width / strips::pointsPerStrip + 1e-9,
             qPrintable(QString::number(m.x, 'f', 4)));
    // ...and no sampled point has a shorter path.
    for (int i = 1; i <= lastStrip; ++i)
        for (int k = 1; k <= strips::pointsPerStrip; ++k)
            QVERIFY(a.pathLength(strips::pointX(i, k)) >= a.pathLength(m.x));
    // Named at the strip that holds it, or the next one when it is that strip's rightmost point.
    QCOMPARE(m.strip, int(std::floor(m.x / strips::width)) + 51);
    QVERIFY(search.strip == m.strip || search.strip == m.strip + 1);
    QCOMPARE(m.lastPathLength, computeStrip(a, lambda, m.strip).lastPathLength);
    // The symmetric mirror and the receiver at -300 have a sample right on the point.
    if (reflectionX == 0 || reflectionX == -150)
        QCOMPARE(m.x, reflectionX);
}

void ModelTest::marksPastTheLastStripCountAsNotUp()
{
    StripMarks marks = marksOf(51, {1, 50, 51});
    QVERIFY(marks.up(51));
    QVERIFY(!marks.up(52));
    QVERIFY(!marks.up(0));
    QCOMPARE(marks.upCount(), 3);
    marks.set(52, true);   // ignored, not an overrun
    QCOMPARE(marks.upCount(), 3);
    marks.clear();
    QCOMPARE(marks.upCount(), 0);
}

void ModelTest::keptRangesListRunsFromTheRightEnd_data()
{
    QTest::addColumn<StripMarks>("marks");
    QTest::addColumn<std::vector<KeptRange>>("rows");
    QTest::newRow("nothing kept") << marksOf(51, {}) << std::vector<KeptRange>{};
    QTest::newRow("one run") << marksOf(51, {20, 21, 22}) << std::vector<KeptRange>{{-168, -186}};
    QTest::newRow("two runs") << marksOf(51, {10, 11, 40}) << std::vector<KeptRange>{{-60, -66}, {-234, -246}};
    // The last strip has no right neighbour: a run that ends there is still listed.
    QTest::newRow("up to the last strip") << marksOf(51, {50, 51}) << std::vector<KeptRange>{{6, -6}};
    // The first strip has no left neighbour: the run still ends, at the foil's left end.
    QTest::newRow("down to the first strip") << marksOf(51, {1, 2}) << std::vector<KeptRange>{{-288, -300}};
    QTest::newRow("first strip alone, and more") << marksOf(51, {1, 3, 4}) << std::vector<KeptRange>{{-276, -288}, {-294, -300}};
}

void ModelTest::keptRangesListRunsFromTheRightEnd()
{
    QFETCH(StripMarks, marks);
    QFETCH(std::vector<KeptRange>, rows);
    const std::vector<KeptRange> got = keptRanges(marks);
    QCOMPARE(got.size(), rows.size());
    for (std::size_t m = 0; m < rows.size(); ++m) {
        QCOMPARE(got[m].right, rows[m].right);
        QCOMPARE(got[m].left, rows[m].left);
        QVERIFY(got[m].right > got[m].left);
    }
}

void ModelTest::scratchingBrightensTheTargetButNotTheWholeScreen()
{
    const double lambda = 32;
    StripMarks all(101), up(101);
    for (int i = 1; i <= 99; ++i) {
        all.set(i, true);
        up.set(i, computeStrip(kMirror9a, lambda, i).up());
    }
    QVERIFY(up.upCount() > 0 && up.upCount() < 99);
    // At Z (x = 200) the strips left over add up better than the whole mirror...
    QVERIFY(intensityAt(kMirror9a, up, lambda, 200) > intensityAt(kMirror9a, all, lambda, 200));
    // ...and the scan's maximum is the largest of its targets, with Z among them.
    const ScreenScan scan = scanScreen(kMirror9a, up, lambda, -200, 399);
    QCOMPARE(scan.intensity.size(), std::size_t(600));
    QCOMPARE(scan.maximum, *std::max_element(scan.intensity.begin(), scan.intensity.end()));
    QCOMPARE(scan.intensity[400], intensityAt(kMirror9a, up, lambda, 200));
    // Nothing left on the mirror: a dark screen.
    QCOMPARE(scanScreen(kMirror9a, StripMarks(101), lambda, -200, 399).maximum, 0.0);
}

void ModelTest::levelBeforeScratchingNeedsAScratchedResultant()
{
    QCOMPARE(levelBeforeScratching(120, 30, 60), std::optional<double>(60));
    QVERIFY(!levelBeforeScratching(0, 30, 0));
}

void ModelTest::spiralsShrinkAndMoveOnlyAsFarAsTheRegionNeeds()
{
    const Region region{145, 101, 630, 287};
    // A chain that fits keeps the usual scale and its origin.
    const ChainExtent small = chainExtent({{10, 5}, {10, -20}, {-5, 0}});
    QCOMPARE(small.minY, -15.0);
    QCOMPARE(small.maxX, 20.0);
    QCOMPARE(small.minX, 0.0);   // the start counts
    QCOMPARE(fittingScale({small}, region, 1.5), 1.5);
    const ChainPlace kept = fittingPlace(small, region, 1.5, {440, 200});
    QCOMPARE(kept.originX, 440.0);
    QCOMPARE(kept.originY, 200.0);

    // 9a's whole mirror and the mirror kept where the pointers point up: one scale for both,
    // each placed as near the usual origin as the region allows.
    for (double lambda : {5.0, 40.0}) {
        std::vector<Phasor> whole, up;
        for (int i = 1; i <= 99; ++i) {
            const Strip strip = computeStrip(kMirror9a, lambda, i);
            whole.push_back(strip.phasor);
            if (strip.up())
                up.push_back(strip.phasor);
        }
        const std::vector<ChainExtent> chains{chainExtent(whole), chainExtent(up)};
        const double scale = fittingScale(chains, region, 1.5);
        QVERIFY(scale < 1.5 && scale > 0);
        bool tight = false;
        for (std::size_t c = 0; c < chains.size(); ++c) {
            const ChainExtent& e = chains[c];
            const ChainPlace at = fittingPlace(e, region, scale, {440, 295});
            const double eps = 1e-9;
            QVERIFY(at.originX + scale * e.minX >= region.left - eps);
            QVERIFY(at.originX + scale * e.maxX <= region.right + eps);
            QVERIFY(at.originY - scale * e.maxY >= region.top - eps);
            QVERIFY(at.originY - scale * e.minY <= region.bottom + eps);
            // The usual origin lies below the region: moved up just far enough.
            QCOMPARE(at.originY, region.bottom + scale * e.minY);
            tight = tight || std::abs((e.maxX - e.minX) * scale - (region.right - region.left)) < 1e-9 ||
                    std::abs((e.maxY - e.minY) * scale - (region.bottom - region.top)) < 1e-9;
        }
        QVERIFY(tight);   // no smaller than needed
    }
}

void ModelTest::beamWidthsNarrowToNothing()
{
    std::vector<double> expected;
    for (int d = 20; d >= 4; --d)
        expected.push_back(d);
    for (double d = 3.75; d > 0; d -= 0.25)
        expected.push_back(d);
    expected.push_back(0);
    QCOMPARE(Beam::widths(), expected);
}

void ModelTest::beamCentresInUseShrinkSymmetrically()
{
    QCOMPARE(Beam::firstCentre(20), 1);
    QCOMPARE(Beam::lastCentre(20), 300);
    QCOMPARE(Beam::firstCentre(10), 76);
    QCOMPARE(Beam::lastCentre(10), 225);
    QVERIFY(Beam::firstCentre(0) > Beam::lastCentre(0));
    const Beam::Step closed = Beam(700).step(0);
    QCOMPARE(closed.brightness, 0.0);
    QVERIFY(closed.partialSums.empty());
    QCOMPARE(Beam(700).step(20).partialSums.size(), std::size_t(300));
}

void ModelTest::beamPhasesKeepTheirPrecision()
{
    // 20 m in 700 nm steps: some 1.8e8 rad, where a float keeps no phase at all.
    const Beam beam(700);
    long double x = 0, y = 0;
    for (int j = 1; j <= Beam::centres; ++j) {
        const long double h = Beam::centreHeight(j);
        const long double s = 2 * std::sqrt(h * h + 1e8L);
        const long double angle = 2 * std::numbers::pi_v<long double> * (s / 7e-4L);
        x += 0.2L * std::sin(angle);
        y += 0.2L * std::cos(angle);
    }
    const double exact = static_cast<double>(5 * std::hypot(x, y));
    QVERIFY2(std::abs(beam.step(20).brightness - exact) < 1e-3 * exact,
             qPrintable(QStringLiteral("%1 vs %2").arg(beam.step(20).brightness).arg(exact)));
}

void ModelTest::beamOptimumIsTheLastRise()
{
    BeamOptimum optimum;
    QVERIFY(!optimum.width());
    const double widths[] = {20, 19, 18, 17, 16};
    const double brightness[] = {5, 4, 6, 3, 4};
    for (int k = 0; k < 5; ++k)
        optimum.add(widths[k], brightness[k]);
    // 18 rose to 6, but 16 rose too (from 3): the last rise counts, not the largest value.
    QCOMPARE(optimum.width(), std::optional<double>(16));
    QCOMPARE(optimum.brightness(), 4.0);
    optimum.add(15, 0);
    QCOMPARE(optimum.width(), std::optional<double>(16));
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
