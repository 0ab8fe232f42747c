/*
 * Tests the pure model classes without a QApplication, comparing their numbers with values worked
 * out from path lengths and geometry. For the interferometer, runToEnd advances a model one frame
 * at a time and records the frame number of each arrival, of the first phasor frame and of the
 * end, and the tests check these against the arm lengths. Other tests check the phases at the
 * screen and the source, and the moving wave points. For the mica sheet, the tests check its
 * surfaces, rays, train offsets and accepted thickness range, the frame count that its shift steps
 * give, which points of each train are visible, and the shape of its table.
 */
#include <QtTest>

#include "model/interferometer.h"
#include "model/mica_sheet.h"

#include <cmath>
#include <numbers>

using michelson::Interferometer;
using michelson::MicaSheet;
using michelson::Point;

namespace {

// The phase difference folded into [0, 2π).
double folded(double phase)
{
    // std::fmod keeps the sign of its argument, so a negative phase gives a remainder in (-2π, 0],
    // which is then moved up by 2π. For example, -π/2 becomes 3π/2.
    const double r = std::fmod(phase, 2 * std::numbers::pi);
    return r < 0 ? r + 2 * std::numbers::pi : r;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Runs the interferometer to its end and records the frame of each arrival and of the end.
struct Course {
    // Indexed by arrival number minus one. A zero means the arrival has not been seen yet, since
    // frames are numbered from 1.
    std::array<int, michelson::arrivalCount> arrivals{};
    int end = 0;
    int firstPhasorFrame = 0;
};

Course runToEnd(double shift)
{
    Interferometer model(shift);
    Course course;
    // The guard bounds the loop if the model never reports that it has finished. In that case end
    // stays 0 and the comparison with the expected end fails.
    for (int guard = 0; guard < 5000; ++guard) {
        const Interferometer::Frame frame = model.advance();
        for (int i : frame.arrivals) {
            // A second report of the same arrival stops the whole test run.
            if (course.arrivals[static_cast<std::size_t>(i - 1)] != 0)
                qFatal("arrival %d reported twice", i);
            course.arrivals[static_cast<std::size_t>(i - 1)] = frame.t;
        }
        if (frame.phasors && course.firstPhasorFrame == 0)
            course.firstPhasorFrame = frame.t;
        if (frame.finished) {
            course.end = frame.t;
            break;
        }
    }
    return course;
}

}  // namespace

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void phasesAtScreenAndSource_data();
    void phasesAtScreenAndSource();
    void arrivalsFollowThePathLengths_data();
    void arrivalsFollowThePathLengths();
    void wavesTravelTheirPaths();
    void shiftRange_data();
    void shiftRange();

    void sheetGeometry_data();
    void sheetGeometry();
    void thickSheetSeparatesTheTrains_data();
    void thickSheetSeparatesTheTrains();
    void thicknessRange_data();
    void thicknessRange();
    void trainsAreSeenOnlyOnTheirSideOfTheSurfaces();
};

void ModelTest::phasesAtScreenAndSource_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("screen");   // blue against red, folded
    QTest::addColumn<double>("source");
    QTest::addColumn<double>("mirrorX");
    // The rows fit a mirror at 477.5 + 40·s, a screen phase of π + 4π·s and a source phase of
    // 4π·s, both folded. For example, s = 0.25 gives a mirror at 487.5, a screen phase of 2π,
    // which folds to 0, and a source phase of π.
    QTest::newRow("equal arms: dark screen, source in phase") << 0.0 << std::numbers::pi << 0.0 << 477.50;
    QTest::newRow("quarter wavelength: the reverse") << 0.25 << 0.0 << std::numbers::pi << 487.50;
    QTest::newRow("half wavelength: as at rest") << 0.5 << std::numbers::pi << 0.0 << 497.50;
    QTest::newRow("two wavelengths") << 2.0 << std::numbers::pi << 0.0 << 557.50;
}

void ModelTest::phasesAtScreenAndSource()
{
    QFETCH(double, shift);
    QFETCH(double, screen);
    QFETCH(double, source);
    QFETCH(double, mirrorX);
    QCOMPARE(michelson::redMirrorX(shift), mirrorX);
    // A folded value just below 2π also counts as 0, so both near 0 and near 2π are accepted.
    QVERIFY(std::abs(folded(michelson::screenPhaseOffset(shift)) - screen) < 1e-9 ||
            std::abs(folded(michelson::screenPhaseOffset(shift)) - screen) > 2 * std::numbers::pi - 1e-9);
    QVERIFY(std::abs(folded(michelson::sourcePhaseOffset(shift)) - source) < 1e-9 ||
            std::abs(folded(michelson::sourcePhaseOffset(shift)) - source) > 2 * std::numbers::pi - 1e-9);

    // The phasors as drawn: opposite ones cancel, equal ones add to twice their length.
    const Point foot{0, 0};
    // The sums must not depend on the common phase kt, so three arbitrary values are tried.
    for (double kt : {0.0, 0.7, 2.9}) {
        const Point blueAtScreen = Interferometer::screenPhasorTip(foot, michelson::screenPhaseOffset(shift) + kt);
        const Point redAtScreen = Interferometer::screenPhasorTip(foot, kt);
        const Point blueAtSource = Interferometer::sourcePhasorTip(foot, michelson::sourcePhaseOffset(shift) + kt);
        const Point redAtSource = Interferometer::sourcePhasorTip(foot, kt);
        const double screenSum = distance({blueAtScreen.x + redAtScreen.x, blueAtScreen.y + redAtScreen.y}, foot);
        const double sourceSum = distance({blueAtSource.x + redAtSource.x, blueAtSource.y + redAtSource.y}, foot);
        // The expected sums are 60 in phase and 0 in opposition.
        QCOMPARE_LT(std::abs(screenSum - (screen == 0 ? 60 : 0)), 1e-9);
        QCOMPARE_LT(std::abs(sourceSum - (source == 0 ? 60 : 0)), 1e-9);
    }
}

void ModelTest::arrivalsFollowThePathLengths_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<QList<int>>("arrivals");   // T1 … T9
    QTest::addColumn<int>("end");
    // Blue: 235 to the splitter, 200 up, 200 down, 71 through the plate. Red: 71 through the
    // plate, 129 + 40 s to its mirror and as many back, 71 back through the plate, 71 down
    // through it, then 164 to the screen.
    QTest::newRow("s = 0") << 0.0 << QList<int>{235, 435, 635, 706, 306, 435, 564, 635, 706} << 870;
    QTest::newRow("s = 0.25: 10 frames later at the mirror, 20 from the way back on")
        << 0.25 << QList<int>{235, 435, 635, 706, 306, 445, 584, 655, 726} << 890;
    // At s = 2 the mirror lies 40·2 = 80 units further out: T6 = 435 + 80 = 515, T7 = 564 + 160 =
    // 724, and the end is 866 + 164 = 1030.
    QTest::newRow("s = 2: 160 frames behind") << 2.0 << QList<int>{235, 435, 635, 706, 306, 515, 724, 795, 866}
                                               << 1030;
    // A mirror arm of 129.4 units takes 130 frames each way.
    QTest::newRow("s = 0.01") << 0.01 << QList<int>{235, 435, 635, 706, 306, 436, 566, 637, 708} << 872;
}

void ModelTest::arrivalsFollowThePathLengths()
{
    QFETCH(double, shift);
    QFETCH(QList<int>, arrivals);
    QFETCH(int, end);
    const Course course = runToEnd(shift);
    for (int i = 0; i < michelson::arrivalCount; ++i)
        QCOMPARE(course.arrivals[static_cast<std::size_t>(i)], arrivals[i]);
    QCOMPARE(course.end, end);
    // Phasors first appear at T9, the frame of red's last arrival.
    QCOMPARE(course.firstPhasorFrame, arrivals[8]);
}

void ModelTest::wavesTravelTheirPaths()
{
    using michelson::geometry::amplitude;
    using michelson::geometry::waveNumber;
    Interferometer model(0.25);
    std::vector<Interferometer::Frame> frames;
    // Collects every frame in order, so that frame t sits at index t - 1.
    while (!model.finished())
        frames.push_back(model.advance());
    const auto at = [&](int t) -> const Interferometer::Frame& { return frames[static_cast<std::size_t>(t - 1)]; };

    // The first frame: one magenta point of the incoming wave, one unit right of the source.
    QCOMPARE(at(1).dots.size(), std::size_t(1));
    QVERIFY(at(1).dots[0].incoming);
    QCOMPARE(at(1).dots[0].at.x, 46.0);
    // The height follows the wave at k·1, the first frame.
    QCOMPARE(at(1).dots[0].at.y, 210 + amplitude * std::sin(waveNumber));

    // At T1 both waves leave the splitter: blue upwards, red into the plate.
    const auto& t1 = at(235);
    QCOMPARE(t1.dots.size(), std::size_t(2));
    QCOMPARE(t1.dots[0].wave, Interferometer::Wave::Blue);
    QVERIFY(!t1.dots[0].incoming);
    QCOMPARE(t1.dots[0].at.y, 210.0);
    QCOMPARE(t1.dots[1].wave, Interferometer::Wave::Red);
    QCOMPARE(t1.dots[1].at.x, 280.0);

    // The red wave turns at the shifted mirror, with its phase jump.
    const auto& t6 = at(445);
    QCOMPARE(t6.dots.back().wave, Interferometer::Wave::Red);
    QCOMPARE(t6.dots.back().at.x, 487.50);
    // The phase π + k·445 carries the jump at the mirror.
    QCOMPARE(t6.dots.back().at.y, 228.68 + amplitude * std::sin(std::numbers::pi + waveNumber * 445));

    // From T9 on both waves run to the screen and back to the source, two points each.
    const auto& t9 = at(726);
    QCOMPARE(t9.dots.size(), std::size_t(4));
    QCOMPARE(t9.dots[2].wave, Interferometer::Wave::Red);
    QCOMPARE(t9.dots[2].at.x, 209.0);
    QCOMPARE(t9.dots[3].at.y, 278.50);
    QVERIFY(t9.phasors);
    QVERIFY(!at(725).phasors);
    // Blue's last segment: 152 frames from T4 = 706.
    QCOMPARE(at(706 + 151).dots.size(), std::size_t(4));
    QCOMPARE(at(706 + 152).dots.size(), std::size_t(2));
    QVERIFY(frames.back().finished);
    QVERIFY(frames.back().dots.empty());
}

void ModelTest::shiftRange_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("2") << 2.0 << true;
    QTest::newRow("below") << -0.001 << false;
    QTest::newRow("above") << 2.0001 << false;
    // An infinite shift and a NaN must both be refused, not only finite values outside [0, 2].
    QTest::newRow("infinite") << HUGE_VAL << false;
    QTest::newRow("nan") << std::nan("") << false;
}

void ModelTest::shiftRange()
{
    QFETCH(double, shift);
    QFETCH(bool, accepted);
    QCOMPARE(michelson::acceptsShift(shift), accepted);
}

void ModelTest::sheetGeometry_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("yT");
    QTest::addColumn<double>("xB");
    QTest::addColumn<double>("xE");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("firstShift");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("lastShift");
    // The rows fit yT = 340 - d and a start shift of d/10 - 16. For 0.1 mm that is -6, so the
    // first frame has -6 + 5 = -1.
    QTest::newRow("0.1 mm") << 100.0 << 240.0 << 268.77 << 317.55 << 111.26 << -1.0 << 120 << 594.0;
    QTest::newRow("0.25 mm") << 250.0 << 90.0 << 341.93 << 463.86 << 278.15 << 14.0 << 117 << 594.0;
    QTest::newRow("0.005 mm") << 5.0 << 335.0 << 222.44 << 224.88 << 5.56 << -10.5 << 122 << 594.5;
}

void ModelTest::sheetGeometry()
{
    QFETCH(double, d);
    QFETCH(double, yT);
    QFETCH(double, xB);
    QFETCH(double, xE);
    QFETCH(double, L);
    QFETCH(double, firstShift);
    QFETCH(int, frames);
    QFETCH(double, lastShift);
    const MicaSheet sheet(d);
    QCOMPARE(sheet.upperSurface(), yT);
    QCOMPARE_LT(std::abs(sheet.bottomReflectionX() - xB), 0.01);
    QCOMPARE_LT(std::abs(sheet.exitX() - xE), 0.01);
    QCOMPARE_LT(std::abs(sheet.pathInSheet() - L), 0.01);
    // The angle β is 64° for every thickness.
    QCOMPARE_LT(std::abs(sheet.beta() * 180 / std::numbers::pi - 64), 1e-9);
    // The frames as the animation counts them: u grows by 5 until it reaches 590.
    double u = sheet.startShift();
    int n = 0;
    do {
        u += MicaSheet::shiftPerFrame;
        if (++n == 1)
            QCOMPARE(u, firstShift);
    } while (u < MicaSheet::lastShift);
    // Worked for d = 100: u = -1 + 5·(n - 1) first reaches at least 590 at n = 120, with u = 594.
    // For d = 5: -10.5 + 5·121 = 594.5, at n = 122.
    QCOMPARE(n, frames);
    QCOMPARE(u, lastShift);
    // The rays start where the sheet's surfaces are met.
    QCOMPARE(sheet.ray(MicaSheet::ReflectedAtBottom).first.x, sheet.bottomReflectionX());
    QCOMPARE(sheet.ray(MicaSheet::ReflectedAtBottom).first.y, MicaSheet::lowerSurface);
    QCOMPARE(sheet.ray(MicaSheet::Leaving).first.x, sheet.exitX());
    // The refracted ray ends where the bottom reflection starts.
    QCOMPARE_LT(std::abs(sheet.ray(MicaSheet::Refracted).second.y - MicaSheet::lowerSurface), 1e-9);
    QCOMPARE_LT(std::abs(sheet.ray(MicaSheet::Refracted).second.x - sheet.bottomReflectionX()), 1e-9);
}

void ModelTest::thickSheetSeparatesTheTrains_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<QList<double>>("offsets");   // incident, top, refracted, bottom, leaving
    QTest::addColumn<bool>("overlap");
    // Each offset scales linearly with d: 0.375, 0.3125, 0.375, 1.375 and 2.4375 times d. For d =
    // 250, leaving is 2.4375·250 = 609.375.
    QTest::newRow("0.1 mm") << 100.0 << QList<double>{37.5, 31.25, 37.5, 137.5, 243.75} << true;
    QTest::newRow("0.25 mm") << 250.0 << QList<double>{93.75, 78.125, 93.75, 343.75, 609.375} << false;
    QTest::newRow("0.005 mm") << 5.0 << QList<double>{1.875, 1.5625, 1.875, 6.875, 12.1875} << true;
}

void ModelTest::thickSheetSeparatesTheTrains()
{
    QFETCH(double, d);
    QFETCH(QList<double>, offsets);
    QFETCH(bool, overlap);
    const MicaSheet sheet(d);
    // Goes through every train by casting the index to the enum.
    for (int t = 0; t < MicaSheet::trainCount; ++t)
        QCOMPARE(sheet.offset(static_cast<MicaSheet::Train>(t)), offsets[t]);
    QCOMPARE(sheet.exitTrainsOverlap(), overlap);
}

void ModelTest::thicknessRange_data()
{
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0.1") << 0.1 << true;
    QTest::newRow("thinnest") << 0.005 << true;
    QTest::newRow("thickest") << 0.25 << true;
    QTest::newRow("too thin") << 0.0049 << false;
    QTest::newRow("too thick") << 0.2501 << false;
    QTest::newRow("0 (a decimal comma)") << 0.0 << false;
    QTest::newRow("infinite") << HUGE_VAL << false;
}

void ModelTest::thicknessRange()
{
    QFETCH(double, millimetres);
    QFETCH(bool, accepted);
    // Millimetres are converted to sheet units first, so 0.1 mm becomes 100, as in the geometry
    // rows.
    QCOMPARE(MicaSheet::acceptsThickness(MicaSheet::thicknessFromMillimetres(millimetres)), accepted);
}

void ModelTest::trainsAreSeenOnlyOnTheirSideOfTheSurfaces()
{
    const MicaSheet sheet(100);
    int above = 0, inside = 0;
    for (int t = 0; t < MicaSheet::trainCount; ++t) {
        const auto train = static_cast<MicaSheet::Train>(t);
        // Only the refracted train and the one reflected at the bottom lie inside the sheet.
        const bool inSheet = train == MicaSheet::Refracted || train == MicaSheet::ReflectedAtBottom;
        // The shifts span the pass for d = 100, from the first frame at -1 to the last at 594.
        for (double u : {-1.0, 200.0, 400.0, 594.0})
            for (int k = 1; k <= MicaSheet::pointsPerTrain; k += 7) {
                const Point p = sheet.point(train, k, u);
                const bool seen = sheet.visible(train, p);
                if (inSheet)
                    QCOMPARE(seen, p.y > 243 && p.y < 337);
                else
                    QCOMPARE(seen, p.y < 237);
                (inSheet ? inside : above) += seen;
            }
    }
    // Guards against a vacuous pass: some points on each side must actually be visible.
    QVERIFY(above > 0 && inside > 0);
    // The table is the carrier under its envelope: at most 40, largest near k/2 = 100.
    const auto& a = MicaSheet::table();
    // Finds the entry that is largest by absolute value, whatever its sign.
    const auto peak = std::max_element(a.begin(), a.end(), [](double x, double y) { return std::abs(x) < std::abs(y); });
    QCOMPARE_LT(std::abs(*peak), 40.0);
    QCOMPARE_GT(std::abs(*peak), 39.0);
    QCOMPARE_LT(std::abs(std::distance(a.begin(), peak) - 200), 12);
    // Far out along the table the envelope has decayed to almost nothing.
    QCOMPARE_LT(std::abs(a[2000]), 0.01);
}

// No QApplication is created, since these tests touch only the model.
QTEST_APPLESS_MAIN(ModelTest)
#include "model_test.moc"
