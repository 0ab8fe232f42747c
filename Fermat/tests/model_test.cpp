#include <QtTest>

#include "model/mirror_paths.h"

#include <cmath>

using namespace fermat;

Q_DECLARE_METATYPE(fermat::Point)

// The drawn mirror, the travel times over its points and the spiral of their phasors, checked
// against the geometry of reflection and against closed forms.
class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void drawingKeepsTheFirstPassOfEachColumn();
    void gapsTakeTheirLeftNeighbour_data();
    void gapsTakeTheirLeftNeighbour();
    void extremumOfMirrors_data();
    void extremumOfMirrors();
    void maximumWinsOverAnEarlierMinimum();
    void jaggedMirrorMarksNothing();
    void planeMirrorMinimumHasTheFlattestPhase();
    void spiralOfEqualPhasesIsStraight_data();
    void spiralOfEqualPhasesIsStraight();
    void spiralFollowsThePhases();
    void phasorLengthAndSeparation_data();
    void phasorLengthAndSeparation();
};

namespace {

MirrorProfile flat(double y)
{
    MirrorProfile m;
    for (int i = MirrorProfile::firstColumn; i <= MirrorProfile::lastColumn; ++i)
        m.setOffset(i, y - MirrorProfile::baseY);
    return m;
}

// A concave mirror of radius 220 whose vertex lies at (320, 10), drawn where it lies inside
// the blue field; the gaps are closed as the window closes them.
MirrorProfile concave()
{
    MirrorProfile m;
    for (int i = MirrorProfile::firstColumn; i <= MirrorProfile::lastColumn; ++i) {
        const double d = 5.0 * i - 320;
        if (std::fabs(d) >= 220)
            continue;
        const double y = 230 - std::sqrt(220 * 220 - d * d);
        if (y >= MirrorProfile::top && y <= MirrorProfile::bottom)
            m.draw({5.0 * i + 2, y});
    }
    m.closeGaps();
    return m;
}

}  // namespace

void ModelTest::drawingKeepsTheFirstPassOfEachColumn()
{
    MirrorProfile m;
    QCOMPARE(m.draw({52.9, 120}), std::optional<int>(10));
    QCOMPARE(m.draw({54.9, 60}), std::optional<int>());   // the same column again
    QCOMPARE(m.offset(10), -50.0);
    QCOMPARE(m.at(50), (Point{50, 120}));
    // Outside the blue field nothing is taken.
    for (Point p : {Point{39.9, 100}, Point{605.1, 100}, Point{300, 9.9}, Point{300, 200.1}})
        QVERIFY(!m.draw(p));
    QCOMPARE(m.draw({605, 200}), std::optional<int>(121));
    QCOMPARE(m.draw({40, 10}), std::optional<int>(8));
    // A pass exactly at y = 170 leaves the column as undrawn: a later pass still sets it.
    QCOMPARE(m.draw({300, 170}), std::optional<int>(60));
    QVERIFY(!m.drawn(60));
    QCOMPARE(m.draw({301, 150}), std::optional<int>(60));
    QCOMPARE(m.offset(60), -20.0);
}

void ModelTest::gapsTakeTheirLeftNeighbour_data()
{
    QTest::addColumn<QList<int>>("drawnColumns");
    QTest::addColumn<QList<double>>("drawnYs");
    QTest::addColumn<QList<int>>("probes");
    QTest::addColumn<QList<double>>("expectedYs");
    QTest::addColumn<int>("filled");
    // Nothing drawn: the pointer only went to the right end. The whole mirror lies at 170.
    QTest::newRow("nothing drawn") << QList<int>{} << QList<double>{} << QList<int>{8, 60, 120, 121}
                                   << QList<double>{170, 170, 170, 170} << 114;
    // Up to column 119 only: the last two columns, 121 included, continue the last height.
    QTest::newRow("right end open") << QList<int>{8, 119} << QList<double>{60, 90} << QList<int>{8, 9, 118, 119, 120, 121}
                                    << QList<double>{60, 60, 60, 90, 90, 90} << 112;
    // The first columns not drawn stay at 170; a gap in the middle is bridged flat.
    QTest::newRow("late start, gap") << QList<int>{20, 30, 121} << QList<double>{100, 150, 40}
                                     << QList<int>{8, 19, 20, 29, 30, 120, 121}
                                     << QList<double>{170, 170, 100, 100, 150, 150, 40} << 111;
    // A column drawn exactly at 170 counts as a gap.
    QTest::newRow("drawn at 170") << QList<int>{50, 51, 52} << QList<double>{80, 170, 90} << QList<int>{50, 51, 52}
                                  << QList<double>{80, 80, 90} << 112;
}

void ModelTest::gapsTakeTheirLeftNeighbour()
{
    QFETCH(QList<int>, drawnColumns);
    QFETCH(QList<double>, drawnYs);
    QFETCH(QList<int>, probes);
    QFETCH(QList<double>, expectedYs);
    QFETCH(int, filled);
    MirrorProfile m;
    for (qsizetype k = 0; k < drawnColumns.size(); ++k)
        m.draw({5.0 * drawnColumns[k], drawnYs[k]});
    QCOMPARE(int(m.closeGaps().size()), filled);
    for (qsizetype k = 0; k < probes.size(); ++k)
        QCOMPARE(m.at(5 * probes[k]).y, expectedYs[k]);
}

void ModelTest::jaggedMirrorMarksNothing()
{
    // A saw tooth of one column: the travel time zigzags and never rises or falls twice in a
    // row, so no extremum is marked.
    MirrorProfile m;
    for (int i = MirrorProfile::firstColumn; i <= MirrorProfile::lastColumn; ++i)
        m.setOffset(i, i % 2 ? -100 : -60);
    const PathLengths s(m, {190, 410}, {450, 380});
    QVERIFY(s.at(320) < s.at(325) && s.at(325) > s.at(330));
    QVERIFY(!extremum(s));
}

void ModelTest::extremumOfMirrors_data()
{
    QTest::addColumn<bool>("concaveMirror");
    QTest::addColumn<Point>("q");
    QTest::addColumn<Point>("z");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("maximum");
    // A plane mirror: the shortest path touches where the angles are equal, at
    // 190 + 260 * 340 / 650 = 326; the nearest sampled point is 325.
    QTest::newRow("plane mirror") << false << Point{190, 410} << Point{450, 380} << 325 << false;
    QTest::newRow("plane, Q and Z swapped") << false << Point{450, 380} << Point{190, 410} << 325 << false;
    // A concave mirror with Q and Z at the height of its centre of curvature, or beyond it:
    // the vertex gives the longest path.
    QTest::newRow("concave, at the centre") << true << Point{300, 230} << Point{340, 230} << 320 << true;
    QTest::newRow("concave, beyond the centre") << true << Point{290, 260} << Point{350, 260} << 320 << true;
    // Thirty units inside the centre the vertex is the shortest path again.
    QTest::newRow("concave, inside the centre") << true << Point{300, 200} << Point{340, 200} << 320 << false;
}

void ModelTest::extremumOfMirrors()
{
    QFETCH(bool, concaveMirror);
    QFETCH(Point, q);
    QFETCH(Point, z);
    QFETCH(int, x);
    QFETCH(bool, maximum);
    const MirrorProfile m = concaveMirror ? concave() : flat(70);
    const std::optional<Extremum> e = extremum(PathLengths(m, q, z));
    QVERIFY(e);
    QCOMPARE(e->x, x);
    QCOMPARE(e->maximum, maximum);
}

void ModelTest::maximumWinsOverAnEarlierMinimum()
{
    // s falls to a minimum at 200 and rises to a maximum at 400: the maximum is marked.
    PathLengths s;
    for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step)
        s.set(x, 50 + 10 * std::cos((x - 200) * std::numbers::pi / 200 + std::numbers::pi));
    std::optional<Extremum> e = extremum(s);
    QVERIFY(e);
    QCOMPARE(e->x, 400);
    QVERIFY(e->maximum);
    // Flattened to a constant beyond 300, the minimum remains.
    for (int x = 300; x <= PathLengths::last; x += PathLengths::step)
        s.set(x, 60);
    e = extremum(s);
    QVERIFY(e);
    QCOMPARE(e->x, 200);
    QVERIFY(!e->maximum);
    // A constant curve has none.
    for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step)
        s.set(x, 60);
    QVERIFY(!extremum(s));
}

void ModelTest::planeMirrorMinimumHasTheFlattestPhase()
{
    // Where the travel time is stationary the phasors line up: the phase step at the marked
    // point is smaller than anywhere away from it.
    const PathLengths s(flat(70), {190, 410}, {450, 380});
    const std::optional<Extremum> e = extremum(s);
    QVERIFY(e);
    const auto stepAt = [&](int x) { return std::fabs(s.at(x + 5) - s.at(x)); };
    for (int x = 55; x < 590; x += 5)
        if (std::abs(x - e->x) > 10)
            QVERIFY2(stepAt(x) > stepAt(e->x), qPrintable(QString::number(x)));
    const CornuSpiral spiral = cornuSpiral(s, phasorLength({190, 410}, {450, 380}), e->x);
    QVERIFY(spiral.marked);
    QCOMPARE(spiral.marked->x, spiral.chain[static_cast<std::size_t>((e->x - 55) / 5)].x);
}

void ModelTest::spiralOfEqualPhasesIsStraight_data()
{
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("length");
    QTest::newRow("phase 0") << 0.0 << 1.5;
    QTest::newRow("phase 1, L 1.2") << 1.0 << 1.2;
    QTest::newRow("phase -2.5, L 0.3") << -2.5 << 0.3;
}

void ModelTest::spiralOfEqualPhasesIsStraight()
{
    QFETCH(double, phase);
    QFETCH(double, length);
    PathLengths s;
    for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step)
        s.set(x, phase);
    const CornuSpiral spiral = cornuSpiral(s, length, std::nullopt);
    // 109 phasors (x = 55 to 595) in the sum, one more (x = 600) to the end.
    QCOMPARE(int(spiral.chain.size()), 110);
    QVERIFY(!spiral.marked);
    QVERIFY(qFuzzyCompare(spiral.intensity() + 1, (109 * length) * (109 * length) / 10 + 1));
    const Point o = CornuSpiral::start;
    QVERIFY(std::fabs(spiral.end.x - (o.x + 110 * length * std::sin(phase))) < 1e-9);
    QVERIFY(std::fabs(spiral.end.y - (o.y + 110 * length * std::cos(phase))) < 1e-9);
    QCOMPARE(spiral.chain.back(), spiral.end);
    QVERIFY(std::fabs(spiral.chain.front().x - (o.x + length * std::sin(phase))) < 1e-12);
}

void ModelTest::spiralFollowsThePhases()
{
    // Phases that turn by a quarter each step: four phasors close a square, so after 108 of
    // them the sum is back at the start and the 109th is the whole sum.
    PathLengths s;
    for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step)
        s.set(x, (x - 55) / 5 * std::numbers::pi / 2);
    const CornuSpiral spiral = cornuSpiral(s, 1, 300);
    QVERIFY(std::fabs(spiral.sumX - std::sin(s.at(595))) < 1e-9);
    QVERIFY(std::fabs(spiral.sumY - std::cos(s.at(595))) < 1e-9);
    QVERIFY(std::fabs(spiral.intensity() - 0.1) < 1e-9);
    // The marked tip is the sum up to x = 300: 50 phasors, two whole squares and two more.
    QVERIFY(spiral.marked);
    QVERIFY(std::fabs(spiral.marked->x - (80 + std::sin(0) + std::sin(std::numbers::pi / 2))) < 1e-9);
    QVERIFY(std::fabs(spiral.marked->y - (50 + std::cos(0) + std::cos(std::numbers::pi / 2))) < 1e-9);
}

void ModelTest::phasorLengthAndSeparation_data()
{
    QTest::addColumn<Point>("q");
    QTest::addColumn<Point>("z");
    QTest::addColumn<Point>("separatedZ");
    QTest::addColumn<double>("length");
    QTest::newRow("far apart") << Point{50, 300} << Point{550, 350} << Point{550, 350} << 1.2;
    QTest::newRow("the suggested points") << Point{190, 410} << Point{450, 380} << Point{450, 380} << 1.5;
    QTest::newRow("same x") << Point{300, 300} << Point{300.5, 250} << Point{301, 250} << 1.5;
    QTest::newRow("same y") << Point{100, 300} << Point{400, 300.9} << Point{400, 301} << 1.5;
    QTest::newRow("same point") << Point{200, 300} << Point{200, 300} << Point{201, 301} << 1.5;
    // Z forgotten: it computes at (0, 0), Q too.
    QTest::newRow("both unset") << Point{0, 0} << Point{0, 0} << Point{1, 1} << 1.5;
}

void ModelTest::phasorLengthAndSeparation()
{
    QFETCH(Point, q);
    QFETCH(Point, z);
    QFETCH(Point, separatedZ);
    QFETCH(double, length);
    separate(q, z);
    QCOMPARE(z, separatedZ);
    QCOMPARE(phasorLength(q, z), length);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
