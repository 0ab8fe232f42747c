#include <QtTest>

#include "model/chain.h"
#include "model/density_jump.h"
#include "model/pulse.h"
#include "model/string_start.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace welle;

Q_DECLARE_METATYPE(welle::RightEnd)

namespace {

// The extreme displacement (largest in size, with its sign) among points first..last.
double extreme(const Chain& c, int first, int last)
{
    double e = 0;
    for (int i = first; i <= last; ++i)
        if (std::abs(c.y(i)) > std::abs(e))
            e = c.y(i);
    return e;
}

double largest(const Chain& c)
{
    double m = 0;
    for (double y : c.displacements())
        m = std::max(m, std::abs(y));
    return m;
}

// One frame of a machine whose left end a pulse moves: as the windows run it.
void pulseFrame(Chain& c, PulseSource& p)
{
    p.beginFrame(c.time());
    const double t = c.time();
    c.movePoints();
    if (const auto y0 = p.leftEnd(t))
        c.placeLeftEnd(*y0);
    c.accelerate();
}

void runUntil(Chain& c, PulseSource& p, double t)
{
    while (c.time() < t - 1e-12)
        pulseFrame(c, p);
}

// The rope of the density jump with the right part R times as heavy and a missing end.
Chain densityRope(double r, double wantedTimeStep)
{
    namespace dj = density_jump;
    Chain c(dj::lastPoint, dj::coupling, dj::boundedTimeStep(wantedTimeStep, r));
    c.setHeavyPart(dj::firstHeavyPoint, r);
    c.setRightEnd(RightEnd::Missing);
    c.setEndDamper(matchedEndDamper(dj::coupling, r));
    return c;
}

PulseShape densityPulse() { return {100, 0.02, 0.01, 0.04}; }

}  // namespace

class ChainTest : public QObject {
    Q_OBJECT
private slots:
    void singlePulseReflectsByTheRightEnd_data();
    void singlePulseReflectsByTheRightEnd();
    void pulseButtonsComeBackAfterTheRequest();
    void drivenRopeStaysInItsBandWithTheMissingEnd_data();
    void drivenRopeStaysInItsBandWithTheMissingEnd();
    void drivenRopeResonatesAtItsEigenfrequencies_data();
    void drivenRopeResonatesAtItsEigenfrequencies();
    void densityJumpReflectsAndTransmits_data();
    void densityJumpReflectsAndTransmits();
    void densityJumpStaysFiniteForEveryRatio();
    void theUnboundedMouseStepDivergesForALightRightHalf();
    void equalHalvesWithMissingEndReflectNothing();
    void missingEndLetsAnyRopeGo_data();
    void missingEndLetsAnyRopeGo();
    void ratioSlider_data();
    void ratioSlider();
    void sineShapeKeepsItsFormWithItsPeriod();
    void heldEndsStayWhereTheyAre_data();
    void heldEndsStayWhereTheyAre();
};

// A crest of height 100 from the left: the missing end lets it go, the fixed end sends back
// a trough, the loose end a crest, each about as high as the crest that came.
void ChainTest::singlePulseReflectsByTheRightEnd_data()
{
    QTest::addColumn<RightEnd>("end");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("missing") << RightEnd::Missing << -0.03 << 0.03;
    QTest::newRow("fixed") << RightEnd::Fixed << -1.05 << -0.8;
    QTest::newRow("loose") << RightEnd::Loose << 0.8 << 1.05;
}

void ChainTest::singlePulseReflectsByTheRightEnd()
{
    QFETCH(RightEnd, end);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    Chain c(100, 2, 0.5);
    c.setRightEnd(end);
    c.setEndDamper(matchedEndDamper(2));
    PulseSource crest({100, 10, 6, 25});
    QVERIFY(crest.request(PulseSource::Kind::Crest));
    // Speed √2 points per unit of time: the crest is at point 50 by t = 45, back there by 116.
    runUntil(c, crest, 45);
    const double incoming = extreme(c, 20, 80);
    QVERIFY2(incoming > 85, qPrintable(QString::number(incoming)));
    runUntil(c, crest, 116);
    const double share = extreme(c, 20, 80) / incoming;
    QVERIFY2(share >= lowest && share <= highest, qPrintable(QString::number(share)));
}

void ChainTest::pulseButtonsComeBackAfterTheRequest()
{
    PulseSource p({100, 10, 6, 25});
    QVERIFY(p.request(PulseSource::Kind::Trough));
    QVERIFY(!p.request(PulseSource::Kind::Crest));   // one at a time
    double t = 3;
    int frames = 0;
    double deepest = 0;
    while (p.busy()) {
        p.beginFrame(t);
        if (const auto y = p.leftEnd(t))
            deepest = std::min(deepest, *y);
        t += 0.5;
        ++frames;
    }
    QCOMPARE(frames, 52);   // τ = 0 ... 25.5: free again in the 52nd frame after the request
    QCOMPARE(deepest, -100.0);
    QVERIFY(p.request(PulseSource::Kind::Crest));
}

// With the missing end the wave runs out: no standing wave builds up, every point stays
// about within the exciter's amplitude.
void ChainTest::drivenRopeStaysInItsBandWithTheMissingEnd_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("hertz");
    QTest::newRow("100 N, 20 Hz") << 100.0 << 20.0;
    QTest::newRow("50 N, 50 Hz") << 50.0 << 50.0;
    QTest::newRow("50 N, 20 Hz") << 50.0 << 20.0;
    QTest::newRow("100 N, 30 Hz") << 100.0 << 30.0;
    QTest::newRow("500 N, 50 Hz") << 500.0 << 50.0;
    QTest::newRow("500 N, 5 Hz") << 500.0 << 5.0;
}

void ChainTest::drivenRopeStaysInItsBandWithTheMissingEnd()
{
    QFETCH(double, force);
    QFETCH(double, hertz);
    const double a = 50;
    Chain c(50, 2500 * force, 0.0005);
    c.setEndDamper(matchedEndDamper(c.coupling()));
    const double omega = 2 * std::numbers::pi * hertz;
    double most = 0;
    double steady = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        const double t = c.time();
        c.movePoints();
        c.placeLeftEnd(a * std::sin(omega * t));
        c.accelerate();
        most = std::max(most, largest(c));
        if (frame >= 2000)
            steady = std::max(steady, largest(c));
    }
    // The end point carries a whole point's mass, so the damper matches the rope only nearly:
    // a few per cent come back, more at higher frequencies, and the front overshoots a little.
    QVERIFY2(steady <= 1.12 * a && steady >= a, qPrintable(QString::number(steady)));
    QVERIFY2(most <= 1.3 * a, qPrintable(QString::number(most)));
}

// 100 N: the wave needs 0.1 s along the rope. Fixed end: resonance at multiples of 5 Hz;
// loose end: at odd multiples of 2.5 Hz. Off resonance the rope swings about as far as the
// exciter; at resonance, undamped, it swings ever further.
void ChainTest::drivenRopeResonatesAtItsEigenfrequencies_data()
{
    QTest::addColumn<RightEnd>("end");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<bool>("resonant");
    QTest::newRow("fixed, 20 Hz") << RightEnd::Fixed << 20.0 << true;
    QTest::newRow("fixed, 10 Hz") << RightEnd::Fixed << 10.0 << true;
    QTest::newRow("fixed, 17.5 Hz") << RightEnd::Fixed << 17.5 << false;
    QTest::newRow("loose, 17.5 Hz") << RightEnd::Loose << 17.5 << true;
    QTest::newRow("loose, 20 Hz") << RightEnd::Loose << 20.0 << false;
}

void ChainTest::drivenRopeResonatesAtItsEigenfrequencies()
{
    QFETCH(RightEnd, end);
    QFETCH(double, hertz);
    QFETCH(bool, resonant);
    const double a = 10;
    Chain c(50, 2500 * 100, 0.0005);
    c.setRightEnd(end);
    const double omega = 2 * std::numbers::pi * hertz;
    double most = 0;
    for (int frame = 0; frame < 4000; ++frame) {   // 2 s
        const double t = c.time();
        c.movePoints();
        c.placeLeftEnd(a * std::sin(omega * t));
        c.accelerate();
        most = std::max(most, largest(c));
    }
    if (resonant)
        QVERIFY2(most > 8 * a, qPrintable(QString::number(most)));
    else
        QVERIFY2(most < 3 * a, qPrintable(QString::number(most)));
}

// A wave meets a part R times as heavy: reflected (1 - √R) / (1 + √R), transmitted
// 2 / (1 + √R) of its height.
void ChainTest::densityJumpReflectsAndTransmits_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("reflected");
    QTest::addColumn<double>("transmitted");
    QTest::newRow("1:4, right heavy") << 4.0 << -1.0 / 3 << 2.0 / 3;
    QTest::newRow("4:1, left heavy") << 0.25 << 1.0 / 3 << 4.0 / 3;
    QTest::newRow("1:9") << 9.0 << -0.5 << 0.5;
}

void ChainTest::densityJumpReflectsAndTransmits()
{
    QFETCH(double, r);
    QFETCH(double, reflected);
    QFETCH(double, transmitted);
    QCOMPARE(density_jump::reflection(r), reflected);
    QVERIFY(std::abs(density_jump::transmission(r) - transmitted) < 1e-12);
    Chain c = densityRope(r, density_jump::startTimeStep);
    PulseSource p(densityPulse());
    p.request(PulseSource::Kind::Crest);
    // 1000 points per unit of time on the left: the crest is at point 25 by t = 0.045, meets
    // the jump at 0.07, and its reflection is back at point 25 by 0.095.
    runUntil(c, p, 0.045);
    const double incoming = extreme(c, 1, 49);
    QVERIFY(incoming > 90);
    runUntil(c, p, 0.095);
    QVERIFY2(std::abs(extreme(c, 1, 49) / incoming - reflected) < 0.04,
             qPrintable(QString::number(extreme(c, 1, 49) / incoming)));
    const double rightSpeed = 1000 / std::sqrt(r);
    runUntil(c, p, 0.07 + 25 / rightSpeed);
    QVERIFY2(std::abs(extreme(c, 51, 99) / incoming - transmitted) < 0.05,
             qPrintable(QString::number(extreme(c, 51, 99) / incoming)));
}

// Every slider position, the time step a mouse move asks for, a crest and a wildly moved left
// end: the rope stays finite and bounded.
void ChainTest::densityJumpStaysFiniteForEveryRatio()
{
    for (int value = 0; value <= 110; ++value) {
        const double r = density_jump::ratioFromSlider(value).r;
        for (RightEnd end : {RightEnd::Missing, RightEnd::Fixed, RightEnd::Loose}) {
            Chain c = densityRope(r, density_jump::mouseTimeStep);
            c.setRightEnd(end);
            c.setDamping(value % 21);
            for (int frame = 0; frame < 3000; ++frame) {
                c.movePoints();
                if (frame < 200)
                    c.placeLeftEnd(frame % 7 < 3 ? 150.0 : -150.0);
                c.accelerate();
            }
            QVERIFY2(std::isfinite(largest(c)) && largest(c) < 1000,
                     qPrintable(QStringLiteral("slider %1: %2").arg(value).arg(largest(c))));
        }
    }
}

// The fault the bound removes: 0.0008 with the right half at half the mass blows up.
void ChainTest::theUnboundedMouseStepDivergesForALightRightHalf()
{
    Chain c(density_jump::lastPoint, density_jump::coupling, density_jump::mouseTimeStep);
    c.setHeavyPart(density_jump::firstHeavyPoint, 0.5);
    c.setRightEnd(RightEnd::Fixed);
    c.setDisplacement(60, 1);
    bool diverged = false;
    for (int frame = 0; frame < 3000 && !diverged; ++frame) {
        c.step();
        diverged = std::any_of(c.displacements().begin(), c.displacements().end(),
                               [](double y) { return !(std::abs(y) < 1e6); });
    }
    QVERIFY(diverged);
    QVERIFY(density_jump::boundedTimeStep(density_jump::mouseTimeStep, 0.5) < 0.000708);
    QCOMPARE(density_jump::boundedTimeStep(density_jump::mouseTimeStep, 4), density_jump::mouseTimeStep);
    QCOMPARE(density_jump::boundedTimeStep(density_jump::startTimeStep, 1), density_jump::startTimeStep);
}

void ChainTest::equalHalvesWithMissingEndReflectNothing()
{
    Chain c = densityRope(1, density_jump::startTimeStep);
    PulseSource p(densityPulse());
    p.request(PulseSource::Kind::Trough);
    runUntil(c, p, 0.045);
    QVERIFY(extreme(c, 1, 99) < -90);
    runUntil(c, p, 0.095);
    QVERIFY(std::abs(extreme(c, 1, 40)) < 1);   // nothing came back from the middle
    runUntil(c, p, 0.2);   // gone through the end
    QVERIFY2(largest(c) < 2, qPrintable(QString::number(largest(c))));
}

// The missing end's damper √(C·R) matches a rope of any mass per point: a crest leaves it
// (500·R would match only R = 4).
void ChainTest::missingEndLetsAnyRopeGo_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("R = 1/4") << 0.25;
    QTest::newRow("R = 1") << 1.0;
    QTest::newRow("R = 9") << 9.0;
}

void ChainTest::missingEndLetsAnyRopeGo()
{
    QFETCH(double, r);
    namespace dj = density_jump;
    Chain c = densityRope(r, dj::startTimeStep);
    c.setHeavyPart(0, r);
    PulseSource p(densityPulse());
    p.request(PulseSource::Kind::Crest);
    const double crossing = 100 * std::sqrt(r) / 1000;
    runUntil(c, p, 0.02 + crossing / 2);
    QVERIFY(extreme(c, 1, 99) > 90);
    // Long enough for the ripples a narrow crest trails on a heavy rope to leave as well.
    runUntil(c, p, 0.1 + 3 * crossing);
    QVERIFY2(largest(c) < 2, qPrintable(QString::number(largest(c))));
}

void ChainTest::ratioSlider_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("r");
    QTest::newRow("left end") << 0 << "4:1" << 0.25;
    QTest::newRow("-1.5 rounds to even") << 15 << "3:1" << 1.0 / 3;
    QTest::newRow("-0.5 rounds to 0") << 25 << "1:1" << 1.0;
    QTest::newRow("middle") << 30 << "1:1" << 1.0;
    QTest::newRow("0.5 rounds to 0") << 35 << "1:1" << 1.0;
    QTest::newRow("1.5 rounds to even") << 45 << "1:3" << 3.0;
    QTest::newRow("start position") << 50 << "1:3" << 3.0;
    QTest::newRow("right end") << 110 << "1:9" << 9.0;
}

void ChainTest::ratioSlider()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(double, r);
    const auto ratio = density_jump::ratioFromSlider(value);
    QCOMPARE(QString::fromStdString(ratio.text), text);
    QCOMPARE(ratio.r, r);
}

// Two whole sine periods between the supports are a standing wave of the chain: the shape
// stays, only its height swings, with the period of the stepped mode.
void ChainTest::sineShapeKeepsItsFormWithItsPeriod()
{
    using namespace string_start;
    Chain c(lastPoint, coupling, timeStep);
    c.setRightEnd(RightEnd::Fixed);
    for (int i = 0; i <= lastPoint; ++i)
        c.setDisplacement(i, displacement(Shape::Sine, i));
    c.startHalfStep();
    const double period = sineShapePeriodFrames();
    QVERIFY(period > 52 && period < 53.5);
    std::vector<int> signChanges;
    double previous = c.y(12);
    for (int frame = 1; frame <= 400; ++frame) {
        c.step();
        const double height = c.y(12) / displacement(Shape::Sine, 12);
        for (int i = 0; i <= lastPoint; ++i)
            QVERIFY(std::abs(c.y(i) - height * displacement(Shape::Sine, i)) < 1e-9);
        if ((c.y(12) > 0) != (previous > 0))
            signChanges.push_back(frame);
        previous = c.y(12);
    }
    QVERIFY(signChanges.size() >= 14);
    const double measured = 2.0 * (signChanges.back() - signChanges.front()) / (signChanges.size() - 1);
    QVERIFY2(std::abs(measured - period) < 0.3, qPrintable(QString::number(measured)));
}

// The supports: point 100 at rest, point 0 where the set-up left it, also when struck close
// to it; the string neither gains nor loses energy over many periods.
void ChainTest::heldEndsStayWhereTheyAre_data()
{
    QTest::addColumn<int>("shape");   // 0: struck at point 5 with width 30
    QTest::newRow("middle") << 1;
    QTest::newRow("side") << 2;
    QTest::newRow("raised end") << 4;
    QTest::newRow("struck near the end") << 0;
}

void ChainTest::heldEndsStayWhereTheyAre()
{
    QFETCH(int, shape);
    using namespace string_start;
    Chain c(lastPoint, coupling, timeStep);
    c.setRightEnd(RightEnd::Fixed);
    for (int i = 0; i <= lastPoint; ++i) {
        if (shape == 0)
            c.setVelocity(i, hammerVelocity(5, 30, i));
        else
            c.setDisplacement(i, displacement(Shape(shape), i));
    }
    const double leftEnd = c.y(0);
    c.placeLeftEnd(leftEnd);
    c.startHalfStep();
    const double energy = c.energy();
    QVERIFY(energy > 0);
    for (int frame = 0; frame < 5000; ++frame) {
        c.step();
        QCOMPARE(c.y(0), leftEnd);
        QCOMPARE(c.y(lastPoint), 0.0);
    }
    QVERIFY2(std::abs(c.energy() / energy - 1) < 0.3, qPrintable(QString::number(c.energy() / energy)));
}

QTEST_APPLESS_MAIN(ChainTest)
#include "chain_test.moc"
