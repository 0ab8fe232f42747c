/*
 * Checks the pendulum model without a window. A PendulumRun is built from PendulumSettings, and
 * each step() advances it by one time step and returns events such as a diagram wrap. springPeriod
 * and threadPeriod stay empty until each has been measured. PendulumInput holds the accept rules
 * for each input, including the time step bound that depends on length and gravity. The tests
 * compare the measured periods, curve heights, the diagram wrap and the spring geometry against
 * fixed numbers.
 */
#include <QtTest>

#include <cmath>

#include "model/pendulum.h"

using zeiger::PendulumInput;
using zeiger::PendulumRun;
using zeiger::PendulumSettings;

Q_DECLARE_METATYPE(PendulumSettings)

namespace {

// Starts from the default settings and changes only the start angle, the spring percent and the
// time step.
PendulumSettings with(double angle, double percent = 100, double dt = 0.01)
{
    PendulumSettings s;
    s.startAngle = angle;
    s.springPercent = percent;
    s.timeStep = dt;
    return s;
}

// Runs until both periods are known (or 60 s have passed).
PendulumRun runToBothPeriods(const PendulumSettings& s)
{
    PendulumRun run(s);
    // The 60 s limit ends a run whose period is never found; printed then turns the missing value
    // into -1, and the comparison fails.
    while ((!run.springPeriod() || !run.threadPeriod()) && run.time() < 60)
        run.step();
    return run;
}

// As the window prints them: four decimals.
double printed(std::optional<double> period)
{
    // Rounds half away from zero to four decimals, so 6.20849 becomes 6.2085.
    return period ? std::round(*period * 1e4) / 1e4 : -1;
}

}  // namespace

class PendulumModelTest : public QObject {
    Q_OBJECT
private slots:
    void periodsAsPrinted_data();
    void periodsAsPrinted();
    void springPeriodDoesNotDependOnAmplitude_data();
    void springPeriodDoesNotDependOnAmplitude();
    void curvesAreScaledToTheSameHeight();
    void inputRules_data();
    void inputRules();
    void timeStepLimitIsWhereTheSpringDiverges();
    void diagramWrapsAfter11Point6Seconds();
    void springsReachFromTheWallsToTheBob();
};

void PendulumModelTest::periodsAsPrinted_data()
{
    QTest::addColumn<PendulumSettings>("settings");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("thread");
    // At dt 0.01 the periods come out with two decimals, and at dt 0.001 (third row) with three.
    QTest::newRow("defaults") << PendulumSettings{} << 1.79 << 6.21;
    QTest::newRow("10 degrees") << with(10) << 1.79 << 1.80;
    QTest::newRow("dt 0.001") << with(178, 100, 0.001) << 1.794 << 6.208;
    // 179.5° is the largest start angle that the input rules accept, and near upright the thread
    // period grows to 7.79 s.
    QTest::newRow("almost upright") << with(179.5) << 1.79 << 7.79;
}

void PendulumModelTest::periodsAsPrinted()
{
    QFETCH(PendulumSettings, settings);
    QFETCH(double, spring);
    QFETCH(double, thread);
    const auto run = runToBothPeriods(settings);
    QCOMPARE(printed(run.springPeriod()), spring);
    QCOMPARE(printed(run.threadPeriod()), thread);
}

void PendulumModelTest::springPeriodDoesNotDependOnAmplitude_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("percent");
    QTest::newRow("178°, 100 %") << 178.0 << 100.0;
    QTest::newRow("178°, 10 %") << 178.0 << 10.0;
    QTest::newRow("5°, 50 %") << 5.0 << 50.0;
    QTest::newRow("0.01°, 100 %") << 0.01 << 100.0;
}

void PendulumModelTest::springPeriodDoesNotDependOnAmplitude()
{
    QFETCH(double, angle);
    QFETCH(double, percent);
    const auto run = runToBothPeriods(with(angle, percent, 0.001));
    // 2π√(0.8/9.81) ≈ 1.7943 s, using the length and gravity that with() leaves at their defaults.
    const double harmonic = 2 * M_PI * std::sqrt(0.8 / 9.81);
    QVERIFY(run.springPeriod());
    QVERIFY(qAbs(*run.springPeriod() - harmonic) < 0.001);
    // The thread pendulum is never faster than the harmonic one, and equal at small angles.
    QVERIFY(*run.threadPeriod() >= *run.springPeriod() - 0.001);
    // Only below 6° does the thread period come this close to the harmonic one.
    if (angle < 6)
        QVERIFY(qAbs(*run.threadPeriod() - harmonic) < 0.002);
}

void PendulumModelTest::curvesAreScaledToTheSameHeight()
{
    PendulumRun run(with(60, 50));
    double threadTop = 0, springTop = 0;
    // The thread curve starts 80 units above the axis at y = 270, because the bob is released at
    // its largest deflection.
    QCOMPARE(run.threadCurveY(), 190.0);   // released at the top of the diagram
    while (run.time() < 3) {
        run.step();
        threadTop = std::max(threadTop, std::abs(run.threadCurveY() - 270));
        springTop = std::max(springTop, std::abs(run.springCurveY() - 270));
    }
    QVERIFY(qAbs(threadTop - 80) < 0.5);
    QVERIFY(qAbs(springTop - 40) < 0.5);   // half the amplitude, half the height
    // The thread amplitude is the arc L·θ0: 0.8 m · π/3 ≈ 0.838 m at 60°. The spring's amplitude
    // is 50 % of that.
    QVERIFY(qAbs(run.threadAmplitudeMetres() - 0.8 * M_PI / 3) < 1e-12);
    QVERIFY(qAbs(run.springAmplitudeMetres() - 0.4 * M_PI / 3) < 1e-12);
}

void PendulumModelTest::inputRules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    // NaN and ±infinity rows check that non-finite values are refused as well as values out of
    // range.
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Row { const char* input; double value; bool accepted; };
    // The bounds these rows pin down: L and g are inclusive at both ends (0.1 to 0.8, 1 to 20),
    // and so is p (10 to 100). θ0 must be above 0 and at most 179.5.
    const Row rows[] = {
        {"L", 0.1, true}, {"L", 0.8, true}, {"L", 0.0999, false}, {"L", 0.8001, false},
        {"L", 0, false}, {"L", nan, false}, {"L", -0.5, false},
        {"g", 1, true}, {"g", 20, true}, {"g", 0.99, false}, {"g", 20.01, false}, {"g", inf, false},
        {"theta0", 178, true}, {"theta0", 179.5, true}, {"theta0", 0.001, true},
        {"theta0", 0, false}, {"theta0", -10, false}, {"theta0", 179.51, false},
        {"theta0", nan, false},
        {"p", 10, true}, {"p", 100, true}, {"p", 9.99, false}, {"p", 100.5, false},
        {"p", -inf, false},
    };
    for (const Row& r : rows)
        QTest::newRow(qPrintable(QString("%1 = %2").arg(r.input).arg(r.value)))
            << QString(r.input) << r.value << r.accepted;
}

void PendulumModelTest::inputRules()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    bool got = false;
    // Any name other than L, g and theta0 reaches the spring percent check; the rows use only "p"
    // for it.
    if (input == "L")
        got = PendulumInput::acceptsLength(value);
    else if (input == "g")
        got = PendulumInput::acceptsGravity(value);
    else if (input == "theta0")
        got = PendulumInput::acceptsStartAngle(value);
    else
        got = PendulumInput::acceptsSpringPercent(value);
    QCOMPARE(got, accepted);
}

// The time step's upper bound depends on L and g: 2·√(L/g), where the stepped spring pendulum
// stops being stable. Just below it stays bounded, just above it explodes.
void PendulumModelTest::timeStepLimitIsWhereTheSpringDiverges()
{
    struct Case { double L, g; };
    for (const Case c : {Case{0.1, 20}, Case{0.8, 9.81}, Case{0.8, 1}}) {
        // For example, L = 0.8 and g = 9.81 give 2 · 0.2856 ≈ 0.571 s, and L = 0.1 and g = 20 give
        // about 0.141 s.
        const double limit = 2 * std::sqrt(c.L / c.g);
        QCOMPARE(PendulumInput::divergenceLimit(c.L, c.g), limit);
        QVERIFY(PendulumInput::acceptsTimeStep(0.999 * limit, c.L, c.g));
        // The bound itself is refused, so a time step must lie strictly below it.
        QVERIFY(!PendulumInput::acceptsTimeStep(limit, c.L, c.g));
        QVERIFY(!PendulumInput::acceptsTimeStep(1.001 * limit, c.L, c.g));

        // Each case runs 5000 steps just below and just above the bound and records the largest
        // spring deflection.
        for (double factor : {0.999, 1.01}) {
            PendulumSettings s;
            s.length = c.L;
            s.gravity = c.g;
            s.timeStep = factor * limit;
            PendulumRun run(s);
            double largest = 0;
            for (int i = 0; i < 5000; ++i) {
                run.step();
                largest = std::max(largest, std::abs(run.springX()));
            }
            if (factor < 1)
                QVERIFY2(largest < 100 * run.arcAmplitude(), qPrintable(QString::number(largest)));
            else
                QVERIFY(!(largest < 1e6 * run.arcAmplitude()));   // also catches inf and NaN
        }
    }
    // 0.001 is the smallest accepted step. For L = 0.8 and g = 1 the bound is about 1.789, so 2.01
    // is refused.
    QVERIFY(PendulumInput::acceptsTimeStep(0.001, 0.8, 9.81));
    QVERIFY(!PendulumInput::acceptsTimeStep(0.0009, 0.8, 9.81));
    QVERIFY(!PendulumInput::acceptsTimeStep(2.01, 0.8, 1));
    QVERIFY(!PendulumInput::acceptsTimeStep(std::nan(""), 0.8, 9.81));
}

void PendulumModelTest::diagramWrapsAfter11Point6Seconds()
{
    PendulumRun run(PendulumSettings{});
    int wraps = 0;
    double firstWrapAt = 0;
    double lastX = run.plotX();
    // The diagram's x starts at 20, grows each step up to at most 600 and falls back to 20 on each
    // wrap.
    QCOMPARE(lastX, 20.0);
    while (run.time() < 24) {
        const auto events = run.step();
        if (events.diagramWrapped) {
            if (++wraps == 1)
                firstWrapAt = run.time();
            QCOMPARE(run.plotX(), 20.0);
        } else {
            QVERIFY(run.plotX() > lastX && run.plotX() <= 600);
        }
        lastX = run.plotX();
    }
    QCOMPARE(wraps, 2);
    // The 0.011 margin allows about one default step of 0.01 s; 24 s of run leave room for a
    // second wrap at about 23.2 s.
    QVERIFY(firstWrapAt > 11.6 - 0.011 && firstWrapAt < 11.6 + 0.011);
}

void PendulumModelTest::springsReachFromTheWallsToTheBob()
{
    PendulumRun run(with(120, 70));
    for (int i = 0; i < 200; ++i) {
        const auto left = PendulumRun::zigzag(run.leftWallX(), run.leftToothWidth());
        // A negative tooth width makes the right spring zigzag in the mirrored direction from its
        // wall.
        const auto right = PendulumRun::zigzag(run.rightWallX(), -run.rightToothWidth());
        QCOMPARE(left.front().x, run.leftWallX());
        QVERIFY(qAbs(left.back().x - run.springBob().x) < 1e-9);
        QVERIFY(qAbs(right.back().x - run.springBob().x) < 1e-9);
        // The second point of the left zigzag and the thirteenth of the right keep these y values
        // in every frame, whatever the bob does.
        QCOMPARE(left[1].y, 395.0);
        QCOMPARE(right[12].y, 385.0);
        run.step();
    }
    // The thread pendulum's bob hangs 100 L below the suspension at rest.
    PendulumRun resting(with(0.0001));
    // At rest the bob hangs 100 · 0.8 = 80 units below the suspension, which therefore lies at y =
    // 90.
    QVERIFY(qAbs(resting.threadBob().y - 170) < 1e-6);
}

QTEST_APPLESS_MAIN(PendulumModelTest)
#include "pendulum_model_test.moc"
