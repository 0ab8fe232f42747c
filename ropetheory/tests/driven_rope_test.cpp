/*
 * Checks the driven rope's physics through its public model alone. ropeWith builds a rope from a
 * Setting and starts it. envelope drives it for a settling time and then records each point's
 * largest swing. The tests compare those swings against standing-wave, absorption, cut-off and
 * stability expectations. Every step advances the model by 1 ms.
 */
#include <QtTest>

#include <cmath>

#include "model/driven_rope.h"

using namespace ropetheory;

namespace {

struct Setting {
    double tension = 100;
    double ownFrequency = 0;
    double damping = 0;
    RightEnd end = RightEnd::Fixed;
    int damperSlider = -1;   // -1: matched to the tension
};

DrivenRope ropeWith(const Setting& s)
{
    DrivenRope rope;
    rope.rope().setTension(s.tension);
    rope.rope().setOwnFrequency(s.ownFrequency);
    rope.rope().setDamping(s.damping);
    rope.rope().setRightEnd(s.end);
    const int slider = s.damperSlider >= 0 ? s.damperSlider : DrivenRope::matchedDamperSlider(s.tension);
    // The damper is set for every end, but only a missing end uses it. Here the last point stays
    // bound to rest.
    rope.rope().setMissingEndDamper(DrivenRope::damperFromSlider(slider), true);
    // start() comes after setTension, because it displaces the points only when the force is zero.
    rope.start();
    return rope;
}

// The largest swing of every point over `seconds`, after `settle` seconds of driving.
std::vector<double> envelope(DrivenRope& rope, double amplitude, double hertz, double settle, double seconds)
{
    // The loop compares rope time, so the settle and measure spans are counted in whole 1 ms
    // frames.
    while (rope.time() < settle)
        rope.step(amplitude, hertz);
    // Index 0 is the exciter, so largest[0] equals the drive amplitude.
    std::vector<double> largest(DrivenRope::segments + 1, 0.0);
    const double until = rope.time() + seconds;
    while (rope.time() < until) {
        rope.step(amplitude, hertz);
        for (int i = 0; i <= DrivenRope::segments; ++i)
            largest[std::size_t(i)] = std::max(largest[std::size_t(i)], std::abs(rope.rope().y(i)));
    }
    return largest;
}

double largestOf(const std::vector<double>& values, int from, int to)
{
    // `to` is inclusive.
    return *std::max_element(values.begin() + from, values.begin() + to + 1);
}

double smallestOf(const std::vector<double>& values, int from, int to)
{
    return *std::min_element(values.begin() + from, values.begin() + to + 1);
}

}  // namespace

class DrivenRopeTest : public QObject {
    Q_OBJECT
private slots:
    void staysBoundedAtTheTopOfTheForceRange_data();
    void staysBoundedAtTheTopOfTheForceRange();
    void fixedEndGivesStandingWavesAtMultiplesOfFiveHertz_data();
    void fixedEndGivesStandingWavesAtMultiplesOfFiveHertz();
    void matchedDamperAbsorbsTheWave_data();
    void matchedDamperAbsorbsTheWave();
    void belowTheOwnFrequencyTheWaveDoesNotTravel();
    void withoutTensionThePointsStartDisplacedAndStayThere();
    void damperSliderStartsMatched();
};

void DrivenRopeTest::staysBoundedAtTheTopOfTheForceRange_data()
{
    QTest::addColumn<double>("ownFrequency");
    QTest::addColumn<double>("damping");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("damperSlider");
    QTest::newRow("D = 100, fixed, 50 Hz") << 0.0 << 100.0 << 50.0 << int(RightEnd::Fixed) << -1;
    QTest::newRow("D = 100, loose, 20 Hz") << 0.0 << 100.0 << 20.0 << int(RightEnd::Loose) << -1;
    QTest::newRow("fo = 20 Hz, loose, 20 Hz") << 20.0 << 0.0 << 20.0 << int(RightEnd::Loose) << -1;
    QTest::newRow("fo = 20 Hz, missing, strongest damper") << 20.0 << 0.0 << 20.0 << int(RightEnd::Missing) << 0;
    // An own frequency just above the 50 Hz drive, with R = 0 (slider 1000).
    QTest::newRow("fo = 50 Hz, D = 100, missing, no damper") << 50.3 << 100.0 << 50.0 << int(RightEnd::Missing) << 1000;
}

void DrivenRopeTest::staysBoundedAtTheTopOfTheForceRange()
{
    QFETCH(double, ownFrequency);
    QFETCH(double, damping);
    QFETCH(double, hertz);
    QFETCH(int, end);
    QFETCH(int, damperSlider);
    // 400 N is the top of the rope-force range, where c = 20 m/s and the sub-steps are needed.
    DrivenRope rope = ropeWith({400, ownFrequency, damping, RightEnd(end), damperSlider});
    // 20 s of rope time is 20000 frames. The bound of 2000 is 20 times the exciter amplitude.
    const std::vector<double> swing = envelope(rope, 100, hertz, 0, 20);
    for (int i = 0; i <= DrivenRope::segments; ++i)
        QVERIFY2(std::isfinite(swing[std::size_t(i)]) && swing[std::size_t(i)] < 2000,
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(swing[std::size_t(i)])));
}

void DrivenRopeTest::fixedEndGivesStandingWavesAtMultiplesOfFiveHertz_data()
{
    QTest::addColumn<int>("harmonic");
    QTest::newRow("5 Hz") << 1;
    QTest::newRow("10 Hz") << 2;
    QTest::newRow("15 Hz") << 3;
}

void DrivenRopeTest::fixedEndGivesStandingWavesAtMultiplesOfFiveHertz()
{
    QFETCH(int, harmonic);
    // S = 100 N gives c = 10 m/s. A 1 m rope fixed at both ends then resonates at c / 2L = 5 Hz
    // and its multiples. The damping of 2 keeps the resonance finite.
    const Setting setting{100, 0, 2, RightEnd::Fixed, -1};
    DrivenRope atResonance = ropeWith(setting);
    const std::vector<double> swing = envelope(atResonance, 5, 5.0 * harmonic, 4, 1);
    // For harmonics 1, 2 and 3 this gives 25, 12 and 8 points (integer division).
    const int half = DrivenRope::segments / harmonic / 2;   // points per half loop / 2
    double loop = 0;
    for (int n = 0; n < harmonic; ++n) {
        // For harmonic 3 the nodes are at 0, 16 and 33, the antinodes at 8, 24 and 41, and the
        // next nodes at 16, 33 and 50.
        const int node = n * DrivenRope::segments / harmonic;
        const int antinode = node + half;
        loop = std::max(loop, swing[std::size_t(antinode)]);
        // Each antinode must swing more than six times the exciter's 5 units.
        QVERIFY2(swing[std::size_t(antinode)] > 6 * 5, qPrintable(QString::number(swing[std::size_t(antinode)])));
        // A node lies between every two loops, and at the right end.
        const int nextNode = (n + 1) * DrivenRope::segments / harmonic;
        QVERIFY2(swing[std::size_t(nextNode)] < 0.15 * swing[std::size_t(antinode)],
                 qPrintable(QStringLiteral("node %1: %2").arg(nextNode).arg(swing[std::size_t(nextNode)])));
    }
    // Half way between two resonances the rope hardly moves.
    DrivenRope between = ropeWith(setting);
    // Off resonance, for example 7.5 Hz for harmonic 1.
    const std::vector<double> off = envelope(between, 5, 5.0 * harmonic + 2.5, 4, 1);
    // loop is the largest antinode swing measured at resonance.
    QVERIFY(largestOf(off, 0, DrivenRope::segments) < 0.2 * loop);
}

void DrivenRopeTest::matchedDamperAbsorbsTheWave_data()
{
    QTest::addColumn<double>("tension");
    QTest::addColumn<int>("damperSlider");
    QTest::addColumn<bool>("absorbs");
    // The slider gives R = 1000 - value. S = 100 N is matched at R = 500 and S = 25 N at R = 250,
    // so both 500-slider rows differ only in force.
    QTest::newRow("S = 100, R = 500") << 100.0 << 500 << true;
    QTest::newRow("S = 25, matched R = 250") << 25.0 << -1 << true;
    QTest::newRow("S = 400, matched R = 1000") << 400.0 << -1 << true;
    QTest::newRow("S = 100, R = 0") << 100.0 << 1000 << false;
    QTest::newRow("S = 100, R = 1000") << 100.0 << 0 << false;
    QTest::newRow("S = 100, R = 150") << 100.0 << 850 << false;
    QTest::newRow("S = 25, R = 500") << 25.0 << 500 << false;
}

void DrivenRopeTest::matchedDamperAbsorbsTheWave()
{
    QFETCH(double, tension);
    QFETCH(int, damperSlider);
    QFETCH(bool, absorbs);
    DrivenRope rope = ropeWith({tension, 0, 0, RightEnd::Missing, damperSlider});
    // Two wavelengths on the rope, whatever its wave speed.
    const std::vector<double> swing = envelope(rope, 50, 2 * std::sqrt(tension), 3, 1);
    // Point 0 is left out; it is the exciter itself.
    const double most = largestOf(swing, 1, DrivenRope::segments);
    const double least = smallestOf(swing, 1, DrivenRope::segments);
    if (absorbs) {
        // A running wave: every point swings as far as the exciter.
        QVERIFY2(most < 1.1 * 50 && least > 0.9 * 50, qPrintable(QStringLiteral("%1 .. %2").arg(least).arg(most)));
    } else {
        // A reflected wave adds nodes and loops, so the swings spread by more than 30 percent.
        QVERIFY2(most > 1.3 * least, qPrintable(QStringLiteral("%1 .. %2").arg(least).arg(most)));
    }
}

void DrivenRopeTest::belowTheOwnFrequencyTheWaveDoesNotTravel()
{
    // Damped, so that what the switching-on sent along the rope has died away.
    DrivenRope below = ropeWith({100, 20, 5, RightEnd::Loose, -1});
    // At 10 Hz, below fo = 20 Hz, points 15..50 must stay under 2.5 units.
    const std::vector<double> swing = envelope(below, 50, 10, 3, 1);
    QVERIFY2(largestOf(swing, 15, DrivenRope::segments) < 0.05 * 50, qPrintable(QString::number(largestOf(swing, 15, 50))));
    DrivenRope above = ropeWith({100, 20, 1, RightEnd::Missing, -1});
    // At 30 Hz, above fo, with the matched damper, the wave must still reach points 40..50 with
    // more than 15 units.
    const std::vector<double> travelling = envelope(above, 50, 30, 3, 1);
    QVERIFY(largestOf(travelling, 40, DrivenRope::segments) > 0.3 * 50);
}

void DrivenRopeTest::withoutTensionThePointsStartDisplacedAndStayThere()
{
    // With S = 0, fo = 0 and D = 0 every acceleration is exactly 0, so the velocities stay 0 and
    // the exact comparisons hold.
    DrivenRope rope = ropeWith({0, 0, 0, RightEnd::Loose, -1});
    for (int i = 1; i <= DrivenRope::segments; ++i)
        QCOMPARE(rope.rope().y(i), 10.0);
    for (int n = 0; n < 500; ++n)
        rope.step(50, 20);
    for (int i = 1; i <= DrivenRope::segments; ++i)
        QCOMPARE(rope.rope().y(i), 10.0);
    // The exciter was last set at t = 0.4995 s, where sin(2 pi 20 t) is not zero.
    QVERIFY(std::abs(rope.rope().y(0)) > 0);
}

void DrivenRopeTest::damperSliderStartsMatched()
{
    // R = c / dx for every rope force, so that the missing end absorbs from the start.
    for (double tension : {0.0, 25.0, 100.0, 400.0})
        QCOMPARE(DrivenRope::damperFromSlider(DrivenRope::matchedDamperSlider(tension)), std::sqrt(tension) / 0.02);
}

// The test needs no QApplication.
QTEST_APPLESS_MAIN(DrivenRopeTest)
#include "driven_rope_test.moc"
