/*
 * Tests the models behind the four demonstrations directly, without windows: the two-point fringe
 * curves, the wide-source pattern, the jump front with its pointers and plot, and the six-slit
 * which-way grating. Each test builds a model, queries it with fixed inputs and compares
 * intensities, maximum rows, phases or frame counts with values worked out beforehand. The helpers
 * below measure contrast, find peak rows and wrap angles.
 */
#include <QtTest>

#include "model/double_slit_sources.h"
#include "model/jump_front.h"
#include "model/which_way.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace koh;

namespace {

constexpr double kPi = std::numbers::pi;

// (max - min) / (max + min) of a curve over a range of rows.
template <class Curve>
double visibility(const Curve& curve, int first, int last)
{
    // first and last are both inclusive, hence the end at last + 1. With hi 3600 and lo 0 the
    // result is 1, full contrast; equal hi and lo give 0.
    const auto begin = curve.begin() + first, end = curve.begin() + last + 1;
    const double hi = *std::max_element(begin, end), lo = *std::min_element(begin, end);
    return (hi - lo) / (hi + lo);
}

// A value counts as a maximum when it is strictly above its left neighbour and not below its right
// one. A flat top such as 1, 3, 3, 1 is reported once, at its left end. The first and last values
// are never reported, and indices are shifted by firstRow so results read as rows.
std::vector<int> localMaxima(const std::vector<double>& values, int firstRow)
{
    std::vector<int> rows;
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        if (values[i] > values[i - 1] && values[i] >= values[i + 1])
            rows.push_back(firstRow + static_cast<int>(i));
    return rows;
}

double wrapped(double angle)
{
    // std::remainder against 2π maps an angle into [−π, π], so differences can be compared
    // regardless of whole turns.
    return std::remainder(angle, 2 * kPi);
}

}  // namespace

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    // Two light points.
    void pointOnTheAxisGivesTheRedCurveTwice();
    void sourceSizeWashesTheSumOut_data();
    void sourceSizeWashesTheSumOut();
    void redCentralMaximumIsAllCentresInPhase();
    // The wide source.
    void sourcePointsStepFromBTowardsA_data();
    void sourcePointsStepFromBTowardsA();
    void edgeAndCentrePatternsAreHalfAPeriodApart();
    void sumOfTenPassesAtTheComfortLimit();
    void pointSourceGivesTenIdenticalPasses();
    void shortWavelengthKeepsItsPrecision();
    void wideSourceAcceptsThePromptsRanges_data();
    void wideSourceAcceptsThePromptsRanges();
    // The jump front.
    void raysEndAQuarterPiApartAtTenCentimetres();
    void jumpFrontPassesAllCentresInFiftyOneFrames();
    void jumpShrinksTheResultantWhileTheFrontIsBetweenTheRayEnds();
    void hugeJumpFactorsKeepThePhasesTurning_data();
    void hugeJumpFactorsKeepThePhasesTurning();
    void plotRestartsWithoutAPhaseJump();
    void tableIndexCoversAFullTurn_data();
    void tableIndexCoversAFullTurn();
    // Which way.
    void markedSlitsGiveTheirIntensityOnly_data();
    void markedSlitsGiveTheirIntensityOnly();
    void sixSlitGratingHasFourSecondaryMaxima();
    void chainOfUnmarkedSlitsAddsToTheRedBar();
};

// ----- Two light points -----

void ModelTest::pointOnTheAxisGivesTheRedCurveTwice()
{
    // A source height computed from size 0 must reproduce the height-0 curve exactly, so blue
    // equals red row by row.
    const auto red = TwoPointPattern::curve(0);
    const auto blue = TwoPointPattern::curve(TwoPointPattern::sourceHeight(0));
    for (int j = 0; j < TwoPointPattern::rows; ++j) {
        const auto i = static_cast<std::size_t>(j);
        QCOMPARE(blue[i], red[i]);
        QCOMPARE(red[i] + blue[i], 2 * red[i]);
    }
    // The curve itself is a real fringe pattern, not a constant.
    QVERIFY(visibility(red, 100, 250) > 0.99);
}

void ModelTest::sourceSizeWashesTheSumOut_data()
{
    // Contrast of red plus blue over rows 100 to 250 falls as the source grows: about 1 at 0 mm,
    // 0.6 to 0.99 at 0.05 mm, and at most 0.2 at 0.2 mm.
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("0 mm: full contrast") << 0.0 << 0.99 << 1.0;
    QTest::newRow("0.05 mm: still clear") << 0.05 << 0.6 << 0.99;
    QTest::newRow("0.2 mm: washed out") << 0.2 << 0.0 << 0.2;
}

void ModelTest::sourceSizeWashesTheSumOut()
{
    QFETCH(double, l);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const auto red = TwoPointPattern::curve(0);
    const auto blue = TwoPointPattern::curve(TwoPointPattern::sourceHeight(l));
    std::array<double, TwoPointPattern::rows> sum{};
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = red[i] + blue[i];
    const double v = visibility(sum, 100, 250);
    QVERIFY2(v >= lowest && v <= highest, qPrintable(QString::number(v)));
}

void ModelTest::redCentralMaximumIsAllCentresInPhase()
{
    const auto red = TwoPointPattern::curve(0);
    // The brightest red row must be the central row, within 1% of 3600.
    const auto top = std::max_element(red.begin(), red.end());
    QCOMPARE(int(top - red.begin()), TwoPointPattern::centralRow);
    QVERIFY(std::abs(*top - 3600) < 3600 * 0.01);
    // 72 units left of the screen's baseline at x = 620.
    QVERIFY(std::abs(620 - 0.02 * *top - 548) < 1);
    // sourceHeight is linear in the size: 0.2 mm gives 0.2 × 768 / 0.18 ≈ 853.3.
    QCOMPARE(TwoPointPattern::sourceHeight(0.2), 0.2 * 768 / 0.18);
}

// ----- The wide source -----

void ModelTest::sourcePointsStepFromBTowardsA_data()
{
    QTest::addColumn<double>("l");
    QTest::addColumn<QList<double>>("expected");
    // The ten points fall in equal steps proportional to the size: 67.6 at 0.19 mm and 178 at 0.5
    // mm. They run from five steps above 0 to four below, and size 0 puts all ten at 0.
    QTest::newRow("0.19 mm") << 0.19
                             << QList<double>{338.2, 270.6, 202.9, 135.3, 67.6, 0, -67.6, -135.3, -202.9, -270.6};
    QTest::newRow("0 mm") << 0.0 << QList<double>(10, 0.0);
    QTest::newRow("0.5 mm") << 0.5 << QList<double>{890, 712, 534, 356, 178, 0, -178, -356, -534, -712};
}

void ModelTest::sourcePointsStepFromBTowardsA()
{
    QFETCH(double, l);
    QFETCH(QList<double>, expected);
    const std::vector<double> points = WideSourcePattern::sourcePoints(WideSourcePattern::sourceHeight(l));
    QCOMPARE(int(points.size()), int(expected.size()));
    // The 0.06 tolerance covers expectations rounded to one decimal.
    for (std::size_t i = 0; i < points.size(); ++i)
        QVERIFY2(std::abs(points[i] - expected[int(i)]) < 0.06, qPrintable(QString::number(points[i])));
}

void ModelTest::edgeAndCentrePatternsAreHalfAPeriodApart()
{
    const WideSourcePattern pattern(800);
    const double ls = WideSourcePattern::sourceHeight(0.19);
    std::vector<double> centre, edge;
    for (int r = WideSourcePattern::firstRow; r <= WideSourcePattern::lastRow; ++r) {
        centre.push_back(pattern.intensity(0, r));
        edge.push_back(pattern.intensity(ls, r));
    }
    const std::vector<int> centreMaxima = localMaxima(centre, 1), edgeMaxima = localMaxima(edge, 1);
    // Centre maxima at 156, 190 and 224 are 34 rows apart. The edge maxima at 139, 173 and 207 sit
    // 17 rows, half that period, away from them.
    for (int row : {190, 156, 224})
        QVERIFY2(std::find(centreMaxima.begin(), centreMaxima.end(), row) != centreMaxima.end(), qPrintable(QString::number(row)));
    for (int row : {173, 139, 207})
        QVERIFY2(std::find(edgeMaxima.begin(), edgeMaxima.end(), row) != edgeMaxima.end(), qPrintable(QString::number(row)));
    const double brightest = *std::max_element(centre.begin(), centre.end());
    QVERIFY2(std::abs(brightest - 1014) < 15, qPrintable(QString::number(brightest)));
}

void ModelTest::sumOfTenPassesAtTheComfortLimit()
{
    const WideSourcePattern pattern(800);
    const std::vector<double> points = WideSourcePattern::sourcePoints(WideSourcePattern::sourceHeight(0.19));
    double lo = 1e300, hi = 0;
    for (int r = WideSourcePattern::firstRow; r <= WideSourcePattern::lastRow; ++r) {
        double sum = 0;
        for (double p : points)
            sum += pattern.intensity(p, r);
        lo = std::min(lo, sum);
        hi = std::max(hi, sum);
    }
    // Ten summed points at 0.19 mm span about 1389 to 5123, a contrast of 3734 / 6512 ≈ 0.57.
    QVERIFY2(std::abs(lo - 1389) < 20, qPrintable(QString::number(lo)));
    QVERIFY2(std::abs(hi - 5123) < 40, qPrintable(QString::number(hi)));
}

void ModelTest::pointSourceGivesTenIdenticalPasses()
{
    const WideSourcePattern pattern(800);
    // With size 0 all ten points are 0. Each sampled row, every seventh from 1 to 360, must then
    // sum to ten times the single pattern.
    const std::vector<double> points = WideSourcePattern::sourcePoints(0);
    QCOMPARE(int(points.size()), 10);
    for (int r = 1; r <= 360; r += 7) {
        double sum = 0;
        for (double p : points)
            sum += pattern.intensity(p, r);
        QVERIFY(std::abs(sum - 10 * pattern.intensity(0, r)) < 1e-9 * (1 + sum));
    }
}

void ModelTest::shortWavelengthKeepsItsPrecision()
{
    // At 100 nm the phases are about 10^9 rad; the pattern must still be the one that exact
    // arithmetic gives (here long double with the path reduced by whole wavelengths).
    const WideSourcePattern pattern(100);
    const long double w = 0.25L;
    std::vector<double> centre;
    for (int r = 1; r <= 360; ++r) {
        long double s = 0, c = 0;
        // z puts row r at 1000 units per row from row 190. The reference adds 20 unit phasors, ten
        // centres per slit, each over two square-root path legs. fmod by w drops whole wavelengths
        // before the remainder becomes an angle below 2π.
        const long double z = (r - 190) * 1000.0L;
        for (int slit = 1; slit <= 2; ++slit)
            for (int n = 1; n <= 10; ++n) {
                const long double y = WideSourcePattern::centreHeight(slit, n), p = 100;
                const long double path = std::sqrt(640000000000.0L + (p - y) * (p - y)) +
                                         std::sqrt(1.6e15L + (z - y) * (z - y));
                const long double phi = std::fmod(path, w) / w * 2 * 3.14159265358979323846264338327950288L;
                s += std::sin(phi);
                c += std::cos(phi);
            }
        // The intensity is 3 times the squared length of the phasor sum, compared to a relative
        // 1e-3.
        const double exact = double(3 * (s * s + c * c));
        const double computed = pattern.intensity(100, r);
        QVERIFY2(std::abs(computed - exact) < 1e-3 * (1 + exact), qPrintable(QString("%1: %2 %3").arg(r).arg(computed).arg(exact)));
        centre.push_back(computed);
    }
    // Not a flat line: fringes, about eight times as dense as at 800 nm.
    QVERIFY(localMaxima(centre, 1).size() > 40);
}

void ModelTest::wideSourceAcceptsThePromptsRanges_data()
{
    QTest::addColumn<double>("lambda");
    QTest::addColumn<bool>("lambdaOk");
    QTest::addColumn<double>("l");
    QTest::addColumn<bool>("lOk");
    // Wavelengths 100 to 800 are accepted, and 0, 99.9 and 800.5 refused. Sizes 0 to 0.5 are
    // accepted, and −0.001 and 0.5006 refused.
    QTest::newRow("zero wavelength, zero size") << 0.0 << false << 0.0 << true;
    QTest::newRow("lower ends") << 100.0 << true << -0.001 << false;
    QTest::newRow("upper ends") << 800.0 << true << 0.5 << true;
    QTest::newRow("past the ends") << 800.5 << false << 0.5006 << false;
    QTest::newRow("just under 100") << 99.9 << false << 0.19 << true;
}

void ModelTest::wideSourceAcceptsThePromptsRanges()
{
    QFETCH(double, lambda);
    QFETCH(bool, lambdaOk);
    QFETCH(double, l);
    QFETCH(bool, lOk);
    QCOMPARE(WideSourcePattern::acceptsWavelength(lambda), lambdaOk);
    QCOMPARE(WideSourcePattern::acceptsSourceSize(l), lOk);
}

// ----- The jump front -----

void ModelTest::raysEndAQuarterPiApartAtTenCentimetres()
{
    JumpFront f;
    f.setUp(10, 0.81);
    // With 10 and 0.81 the step between ray ends is π/4. The last centres of rays 1 to 4 are 12 to
    // 15, and neighbouring ray ends differ by π/4 modulo a full turn.
    QCOMPARE(f.step(), 0.25 * kPi);
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(f.lastCentre(r), 11 + r);
    for (int r = 2; r <= 4; ++r)
        QVERIFY(std::abs(wrapped(f.endPhase(r) - f.endPhase(r - 1) - 0.25 * kPi)) < 1e-12);
    // The last centre of each ray sits where its ray meets the others' direction to Z.
    const Point first = JumpFront::centre(1, 0), last = JumpFront::centre(1, 12);
    // Along ray 1 each centre moves 25.98 right and 9.483 down, so twelve steps span 311.76 by
    // 113.796.
    QVERIFY(std::abs(last.x - first.x - 12 * 25.98) < 1e-9);
    QVERIFY(std::abs(first.y - last.y - 12 * 9.483) < 1e-9);
}

void ModelTest::jumpFrontPassesAllCentresInFiftyOneFrames()
{
    JumpFront f;
    f.setUp(10, 1);
    const JumpFront::Colour before = f.newColour();
    QVERIFY(f.jump());
    // A second jump is refused while the front moves. After 51 advances all sixteen centres, 0 to
    // 15, carry the new colour, and a new jump is accepted again.
    QVERIFY(!f.jump());   // one jump at a time
    QVERIFY(f.newColour() != before);
    int frames = 0;
    while (f.jumping() && frames < 1000) {
        f.advance();
        ++frames;
    }
    QCOMPARE(frames, 51);
    for (int k = 0; k <= 15; ++k)
        QCOMPARE(f.colour(k), f.newColour());
    QVERIFY(f.jump());
}

void ModelTest::jumpShrinksTheResultantWhileTheFrontIsBetweenTheRayEnds()
{
    // n = 1 turns the source by pi. While the front has passed the shortest ray's end but not
    // the longest one's, Z adds old and new phases. (At 15 cm the four ends lie 30 degrees
    // apart; at 10 cm flipping the first ones happens to keep the length.)
    JumpFront f;
    f.setUp(15, 1);
    const auto length = [&f] {
        const Point p = f.chain().back();
        // y is divided by 0.73, the ratio of the pointer ellipse's half-axes 13.14 and 18. The
        // distance is then the resultant's length in turn units.
        return std::hypot(p.x - JumpFront::origin.x, (p.y - JumpFront::origin.y) / 0.73);
    };
    const double whole = length();
    QVERIFY(f.jump());
    // Stopping once the front passes 13.5 leaves centre 12 behind it and centre 15 ahead, so the
    // end sum mixes old and new phases. It must fall below 75% of the full length and regain it
    // exactly after the pass.
    while (f.front() < 13.5)
        f.advance();
    QVERIFY(f.colour(12) == f.newColour());
    QVERIFY(f.colour(15) == f.oldColour());
    QVERIFY2(length() < 0.75 * whole, qPrintable(QString("%1 of %2").arg(length()).arg(whole)));
    while (f.jumping())
        f.advance();
    QVERIFY(std::abs(length() - whole) < 1e-9);
}

void ModelTest::hugeJumpFactorsKeepThePhasesTurning_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("jump");
    // The factor is taken modulo two before multiplying by π, so 3 gives π and −0.5 keeps its
    // sign. 1e16 and 1e300 are even as doubles and give 0.
    QTest::newRow("1") << 1.0 << kPi;
    QTest::newRow("0.81") << 0.81 << 0.81 * kPi;
    QTest::newRow("3 is one half turn") << 3.0 << kPi;
    QTest::newRow("-0.5") << -0.5 << -0.5 * kPi;
    QTest::newRow("1e16") << 1e16 << 0.0;
    QTest::newRow("1e300") << 1e300 << 0.0;
}

void ModelTest::hugeJumpFactorsKeepThePhasesTurning()
{
    QFETCH(double, n);
    QFETCH(double, jump);
    QVERIFY(JumpFront::acceptsJumpFactor(n));
    QVERIFY(std::abs(JumpFront::jumpFromFactor(n) - jump) < 1e-12);
    JumpFront f;
    f.setUp(10, n);
    QVERIFY(f.jump());
    // Every frame still turns each pointer by 0.2 rad, i.e. by about 3 table entries.
    // The last centre of ray 4: the front needs 48 frames to get there.
    int lastIndex = JumpFront::tableIndex(f.phase(15));
    for (int frame = 0; frame < 20; ++frame) {
        f.advance();
        const int index = JumpFront::tableIndex(f.phase(15));
        const int moved = (lastIndex - index + 100) % 100;
        QVERIFY2(moved == 3 || moved == 4, qPrintable(QString::number(moved)));
        lastIndex = index;
        QVERIFY(std::isfinite(f.plotPoint().x));
    }
    // Infinity and NaN are refused as factors.
    QVERIFY(!JumpFront::acceptsJumpFactor(std::numeric_limits<double>::infinity()));
    QVERIFY(!JumpFront::acceptsJumpFactor(std::nan("")));
}

void ModelTest::plotRestartsWithoutAPhaseJump()
{
    JumpFront f;
    f.setUp(10, 0.81);
    int frames = 0;
    while (!f.plotFull()) {
        f.advance();
        ++frames;
    }
    // From x = 200 + pi at the set-up, 0.4 units a frame.
    QCOMPARE(frames, int(std::floor((260 - kPi) / 0.4)) + 1);
    const double phase = f.phase(5);
    f.restartPlot();
    QCOMPARE(f.phase(5), phase);   // the pointers go on where they were
    QCOMPARE(f.plotPoint().x, JumpFront::plotLeft);
    frames = 0;
    while (!f.plotFull()) {
        f.advance();
        ++frames;
    }
    QCOMPARE(frames, 651);
    // A jump moves the plot's origin with the phases, so the plot does not jump.
    f.restartPlot();
    f.advance();
    const double x = f.plotPoint().x;
    QVERIFY(f.jump());
    QCOMPARE(f.plotPoint().x, x);
}

void ModelTest::tableIndexCoversAFullTurn_data()
{
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("index");
    // The index is the phase in hundredths of a turn, wrapped into the turn: π/2 gives 25, −π/2
    // gives 75, and −1000 turns − π gives 50. Just under a full turn rounds to 100, and NaN gives
    // 0.
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("quarter") << kPi / 2 << 25;
    QTest::newRow("minus quarter") << -kPi / 2 << 75;
    QTest::newRow("just under a turn") << 2 * kPi - 0.001 << 100;
    QTest::newRow("many turns back") << -1000 * 2 * kPi - kPi << 50;
    QTest::newRow("not finite") << std::nan("") << 0;
}

void ModelTest::tableIndexCoversAFullTurn()
{
    QFETCH(double, phase);
    QFETCH(int, index);
    QCOMPARE(JumpFront::tableIndex(phase), index);
    JumpFront f;
    // Every index, 100 included, must give a point on the ellipse with half-axes 18 and 13.14.
    const Point p = f.pointerAtIndex(index);
    QVERIFY(std::abs(std::hypot(p.x / 18, p.y / 13.14) - 1) < 1e-9);
}

// ----- Which way -----

void ModelTest::markedSlitsGiveTheirIntensityOnly_data()
{
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("blue");
    // Expected red and blue at the central row for each set of marked slits, compared within 2%.
    QTest::newRow("none") << QList<int>{} << 288.0 << 0.0;
    QTest::newRow("all six") << QList<int>{1, 2, 3, 4, 5, 6} << 0.0 << 6 * 80 / 7.0;
    QTest::newRow("one") << QList<int>{3} << 100.0 * 100 / 50 << 80 / 2.0;
    QTest::newRow("two outer") << QList<int>{1, 6} << 80.0 * 80 / 50 << 2 * 80 / 3.0;
}

void ModelTest::markedSlitsGiveTheirIntensityOnly()
{
    QFETCH(QList<int>, marks);
    QFETCH(double, red);
    QFETCH(double, blue);
    WhichWayGrating g(633);
    for (int s : marks)
        g.mark(s, true);
    QCOMPARE(g.markedCount(), int(marks.size()));
    const WhichWayGrating::Row centre = g.row(0);
    QVERIFY2(std::abs(centre.red - red) < 0.02 * red + 1e-9, qPrintable(QString::number(centre.red)));
    QVERIFY2(std::abs(centre.blue - blue) < 0.02 * blue + 1e-9, qPrintable(QString::number(centre.blue)));
    // Green is the sum of red and blue.
    QCOMPARE(centre.green(), centre.red + centre.blue);
    // Marked slits add nothing to the a and b components that build the red bar.
    for (int s : marks) {
        QCOMPARE(centre.a[std::size_t(s - 1)], 0.0);
        QCOMPARE(centre.b[std::size_t(s - 1)], 0.0);
    }
}

void ModelTest::sixSlitGratingHasFourSecondaryMaxima()
{
    // At 633 nm the first principal maxima lie about 91 rows from the axis, with four
    // secondary maxima between them and the central one.
    const WhichWayGrating g(633);
    std::vector<double> red;
    // Rows 175 to 290 are sampled at 1000 units of z per row from the axis. Row 175, the central
    // maximum, is the first value and is never reported. The first maximum above 60 is therefore
    // the principal one, and the four before it are secondary.
    for (int y = 175; y <= 290; ++y)
        red.push_back(g.row(1000.0 * (175 - y)).red);
    const std::vector<int> maxima = localMaxima(red, 175);
    QVERIFY(!maxima.empty());
    const auto principal = std::find_if(maxima.begin(), maxima.end(), [&](int y) { return red[std::size_t(y - 175)] > 60; });
    QVERIFY(principal != maxima.end());
    QVERIFY2(std::abs((*principal - 175) - 91) <= 3, qPrintable(QString::number(*principal)));
    QCOMPARE(int(principal - maxima.begin()), 4);
}

void ModelTest::chainOfUnmarkedSlitsAddsToTheRedBar()
{
    WhichWayGrating g(633);
    g.mark(2, true);
    // With slit 2 marked, red at any z must equal 25 (a² + b²) / 50 over the six slits' component
    // sums, with the marked slit adding zero.
    for (double z : {0.0, 30000.0, -91000.0, 12345.0}) {
        const WhichWayGrating::Row row = g.row(z);
        double a = 0, b = 0;
        for (std::size_t s = 0; s < 6; ++s) {
            a += row.a[s];
            b += row.b[s];
        }
        QVERIFY(std::abs(25 * (a * a + b * b) / 50 - row.red) < 1e-9 * (1 + row.red));
    }
}

QTEST_MAIN(ModelTest)
#include "model_test.moc"
