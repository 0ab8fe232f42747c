/*
 * Exercises the PulseRope model alone, without a window. ropeWith builds a rope with pulse height
 * 100. Each slot then requests a crest or trough, calls step() up to a time limit, and reads
 * displacements, the clock and the busy state. A pulse requested at time 0 peaks at 0.02 s, so the
 * limits are written as 0.02 plus travel time. The slots cover wave speed, reflection at each
 * right end, zero tension, pulse locking, the clock, and bounded output at the largest inputs.
 */
#include <QtTest>

#include <cmath>

#include "model/pulse_rope.h"

using namespace ropetheory;

namespace {

// Height 100 makes the thresholds below (99, 70, 3, 201) shares of the pulse; the rope comes back
// unstepped at time 0.
PulseRope ropeWith(double tension, RightEnd end, double ownFrequency = 0)
{
    PulseRope rope;
    rope.setTension(tension);
    rope.rope().setRightEnd(end);
    rope.rope().setOwnFrequency(ownFrequency);
    rope.setPulseHeight(100);
    return rope;
}

// The clock's reading when the point `i` swings furthest during the first crossing.
double readingAtLargestSwing(PulseRope& rope, int i, double crossing)
{
    // Only a strictly larger swing moves the reading, so on a plateau the first step wins; before
    // the clock arms, value_or gives 0. For S = 100 the crossing is 0.1 s and the loop stops at
    // 0.17 s, half a crossing past the expected arrival.
    double largest = 0;
    double reading = 0;
    while (rope.time() < 0.02 + 1.5 * crossing) {
        rope.step();
        if (std::abs(rope.rope().y(i)) > largest) {
            largest = std::abs(rope.rope().y(i));
            reading = rope.clockReading().value_or(0);
        }
    }
    return reading;
}

// The displacement of largest size in the middle of the rope.
double extremeInTheMiddle(const PulseRope& rope)
{
    // Points 20 to 80 keep clear of both ends. The signed value with the largest size is kept: 0
    // on a flat rope, and the earlier point on a tie.
    double extreme = 0;
    for (int i = 20; i <= 80; ++i)
        if (std::abs(rope.rope().y(i)) > std::abs(extreme))
            extreme = rope.rope().y(i);
    return extreme;
}

}  // namespace

class PulseRopeTest : public QObject {
    Q_OBJECT
private slots:
    void clockMeasuresTheWaveSpeed_data();
    void clockMeasuresTheWaveSpeed();
    void rightEndReflects_data();
    void rightEndReflects();
    void withoutTensionOnlyTheLeftEndMoves();
    void oneFollowsTheOtherOnlyWhenThePulseIsOver();
    void clockWaitsForTheMaximumAndStopsOnlyOnReset();
    void staysBoundedAtTheTopOfEveryRange();
};

void PulseRopeTest::clockMeasuresTheWaveSpeed_data()
{
    QTest::addColumn<double>("tension");
    QTest::addColumn<int>("end");
    QTest::newRow("S = 100, missing end") << 100.0 << int(RightEnd::Missing);
    QTest::newRow("S = 25, missing end") << 25.0 << int(RightEnd::Missing);
    QTest::newRow("S = 400, loose end") << 400.0 << int(RightEnd::Loose);
    QTest::newRow("S = 500, missing end") << 500.0 << int(RightEnd::Missing);
}

void PulseRopeTest::clockMeasuresTheWaveSpeed()
{
    QFETCH(double, tension);
    QFETCH(int, end);
    PulseRope rope = ropeWith(tension, RightEnd(end));
    QVERIFY(rope.request(PulseKind::Crest));
    // Crossing time is 1/sqrt(S): S = 25 gives 0.2 s and S = 500 about 0.0447 s. The clock counts
    // from the crest's maximum, so its reading when the right end peaks must match within 3 %.
    const double crossing = 1.0 / std::sqrt(tension);
    const double reading = readingAtLargestSwing(rope, PulseRope::segments, crossing);
    QVERIFY2(std::abs(reading - crossing) < 0.03 * crossing,
             qPrintable(QStringLiteral("read %1 s, expected %2 s").arg(reading).arg(crossing)));
}

void PulseRopeTest::rightEndReflects_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("returningSign");   // 0: nothing comes back
    QTest::newRow("fixed end, crest") << int(RightEnd::Fixed) << int(PulseKind::Crest) << -1;
    QTest::newRow("fixed end, trough") << int(RightEnd::Fixed) << int(PulseKind::Trough) << 1;
    QTest::newRow("loose end, crest") << int(RightEnd::Loose) << int(PulseKind::Crest) << 1;
    QTest::newRow("loose end, trough") << int(RightEnd::Loose) << int(PulseKind::Trough) << -1;
    QTest::newRow("missing end, crest") << int(RightEnd::Missing) << int(PulseKind::Crest) << 0;
}

void PulseRopeTest::rightEndReflects()
{
    QFETCH(int, end);
    QFETCH(int, kind);
    QFETCH(int, returningSign);
    PulseRope rope = ropeWith(100, RightEnd(end));
    rope.request(PulseKind(kind));
    // Out to the right end (0.1 s) and half way back.
    while (rope.time() < 0.02 + 0.15)
        rope.step();
    // With S = 100 the crest reaches the right end at 0.12 s and is 0.05 s into its return at 0.17
    // s. The middle therefore holds what came back: over 70 with the expected sign, or under 3 in
    // size when nothing returns.
    const double extreme = extremeInTheMiddle(rope);
    if (returningSign == 0) {
        QVERIFY2(std::abs(extreme) < 3, qPrintable(QString::number(extreme)));
    } else {
        QVERIFY2(extreme * returningSign > 70, qPrintable(QString::number(extreme)));
    }
}

void PulseRopeTest::withoutTensionOnlyTheLeftEndMoves()
{
    PulseRope rope = ropeWith(0, RightEnd::Loose);
    rope.request(PulseKind::Crest);
    double leftLargest = 0;
    for (int n = 0; n < 200; ++n) {
        rope.step();
        // The exact 0.0 comparisons below demand that no point but the left end moves at all.
        leftLargest = std::max(leftLargest, rope.rope().y(0));
        for (int i = 1; i <= PulseRope::segments; ++i)
            QCOMPARE(rope.rope().y(i), 0.0);
    }
    QVERIFY(leftLargest > 99);
}

void PulseRopeTest::oneFollowsTheOtherOnlyWhenThePulseIsOver()
{
    PulseRope rope = ropeWith(100, RightEnd::Missing);
    QVERIFY(!rope.pulseBusy());
    QVERIFY(rope.request(PulseKind::Crest));
    QVERIFY(!rope.request(PulseKind::Trough));   // requested, not yet begun
    rope.step();
    // Requested at time 0, the maximum lands exactly at 0.02 s.
    QCOMPARE(rope.pulseCentre(), 0.02);
    // Up to 0.02 s past its maximum the pulse still runs and refuses a second one.
    while (rope.time() < rope.pulseCentre() + 0.02 - 1e-9) {
        QVERIFY(!rope.request(PulseKind::Trough));
        rope.step();
    }
    // The 1e-9 margin keeps accumulated rounding from ending the loop a step late; two further
    // steps pass the 0.02 s tail, after which the left end is back at exactly 0.
    QVERIFY(rope.pulseBusy());
    rope.step();
    rope.step();
    QVERIFY(!rope.pulseBusy());
    QCOMPARE(rope.rope().y(0), 0.0);
    QVERIFY(rope.request(PulseKind::Trough));
    rope.step();
    // The step just taken advanced time by dt, so time - dt is the request time and the centre
    // sits 0.02 s after it.
    QVERIFY(std::abs(rope.pulseCentre() - (rope.time() - PulseRope::dt + 0.02)) < 1e-12);
    rope.step();
    QVERIFY(rope.rope().y(0) < 0);
}

void PulseRopeTest::clockWaitsForTheMaximumAndStopsOnlyOnReset()
{
    PulseRope rope = ropeWith(100, RightEnd::Missing);
    for (int n = 0; n < 10; ++n)
        rope.step();
    // The clock is empty before any pulse and arms at the pulse's maximum, not at the request.
    QVERIFY(!rope.clockReading());   // not armed
    rope.request(PulseKind::Crest);
    rope.step();
    while (rope.time() < rope.pulseCentre()) {
        QVERIFY(!rope.clockReading());
        rope.step();
    }
    rope.step();
    QVERIFY(rope.clockReading());
    // Still counting long after the pulse is over.
    while (rope.time() < 1)
        rope.step();
    // At 1 s the reading is the time since the centre less a fixed 1e-4; reset() then clears the
    // clock, the time and the rope together.
    QVERIFY(std::abs(*rope.clockReading() - (rope.time() - rope.pulseCentre() - 1e-4)) < 1e-12);
    rope.reset();
    QVERIFY(!rope.clockReading());
    QCOMPARE(rope.time(), 0.0);
    QCOMPARE(rope.rope().y(50), 0.0);
}

void PulseRopeTest::staysBoundedAtTheTopOfEveryRange()
{
    // S = 500 N and fo at the largest accepted value, with and without the strongest damping.
    for (RightEnd end : {RightEnd::Missing, RightEnd::Fixed, RightEnd::Loose})
        for (double damping : {0.0, 100.0}) {
            // Each of the six cases runs 5000 steps; 201 is twice the height of 100 plus one unit
            // of slack.
            PulseRope rope = ropeWith(500, end, 50.3);
            rope.rope().setDamping(damping);
            rope.request(PulseKind::Crest);
            for (int n = 0; n < 5000; ++n)
                rope.step();
            // A loose end doubles a crest at most.
            for (int i = 0; i <= PulseRope::segments; ++i)
                QVERIFY2(std::isfinite(rope.rope().y(i)) && std::abs(rope.rope().y(i)) <= 201,
                         qPrintable(QStringLiteral("point %1").arg(i)));
        }
}

// QTEST_APPLESS_MAIN creates no application object, which these model-only tests do not need.
QTEST_APPLESS_MAIN(PulseRopeTest)
#include "pulse_rope_test.moc"
