/*
 * Checks the damped resonance model against its closed form: the operating point that a frequency
 * slider value yields, the 401-point sweep from 0 to 40 Hz with its single resonant sample, how
 * peak height and width depend on damping, the rising phase lag, and the quarter-period lag shown
 * by the time plot. Each case builds a Resonance from a damping k. It reads the results through
 * the free functions operatingPoint and resonanceCurve and through the static coordinate mappings
 * of ResonanceDiagram and TimePlot.
 */
#include <QtTest>

#include <cmath>
#include <numbers>

#include "model/resonance.h"

using namespace frequ;

class ResonanceTest : public QObject {
    Q_OBJECT
private slots:
    void operatingPointAtResonance();
    void sweepMeetsResonanceExactlyAndStaysFinite();
    void curveShapeFollowsDamping_data();
    void curveShapeFollowsDamping();
    void phaseRisesSmoothlyFromInPhaseToOpposition_data();
    void phaseRisesSmoothlyFromInPhaseToOpposition();
    void responseLagsByAQuarterPeriodAtResonance();
};

void ResonanceTest::operatingPointAtResonance()
{
    const Resonance r(20);
    // A slider value of 200 gives f = 20 Hz, a tenth of the value, which is the resonance
    // frequency the test uses for w0.
    const OperatingPoint p = operatingPoint(r, 200);
    QCOMPARE(p.f, 20.0);
    const double w0 = 2 * std::numbers::pi * 20;
    // At resonance the amplitude reduces to 600 / (w0 k); with w0 = 2π·20 ≈ 125.66 and k = 20 that
    // is about 0.2387.
    QVERIFY(qAbs(p.amplitude - 600 / (w0 * 20)) < 1e-12);
    // 161.27 is 400 − 1000 × 0.2387, the same height mapping the window test applies to the
    // operating point.
    QVERIFY(qAbs(ResonanceDiagram::amplitudeY(p.amplitude) - 161.27) < 0.01);
    QCOMPARE(p.phase, std::numbers::pi / 2);
    QCOMPARE(ResonanceDiagram::x(p.f), ResonanceDiagram::markerX);
}

void ResonanceTest::sweepMeetsResonanceExactlyAndStaysFinite()
{
    // The first curve of the window is drawn before any damping is set, for k = 0.
    const Resonance undamped(0);
    const auto curve = resonanceCurve(undamped);
    // 401 samples spaced 0.1 Hz cover 0 to 40 Hz, so index 200 falls exactly on 20 Hz.
    QCOMPARE(curve.size(), std::size_t(401));
    QCOMPARE(curve.front().f, 0.0);
    QCOMPARE(curve.back().f, 40.0);
    QCOMPARE(curve[200].f, 20.0);
    QVERIFY(Resonance::atResonance(curve[200].f));
    // Counting the resonant samples proves the sweep meets the resonance on exactly one sample,
    // neither missing it nor hitting it twice.
    int resonant = 0;
    for (const auto& p : curve) {
        QVERIFY2(std::isfinite(p.amplitude), qPrintable(QString::number(p.f)));
        resonant += Resonance::atResonance(p.f) ? 1 : 0;
    }
    QCOMPARE(resonant, 1);
    // With k = 0 the closed form would divide by zero at 20 Hz; the sweep repeats the 19.9 Hz
    // value there instead, which keeps every amplitude finite.
    QCOMPARE(curve[200].amplitude, curve[199].amplitude);
    // Undamped, the curve leaves the top of the surface next to 20 Hz.
    QVERIFY(ResonanceDiagram::amplitudeY(curve[199].amplitude) < 0);
    // At 15 Hz the undamped curve is still on the surface, so the overflow stays near the
    // resonance.
    QVERIFY(ResonanceDiagram::amplitudeY(curve[150].amplitude) > 0);
}

void ResonanceTest::curveShapeFollowsDamping_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("stronger");
    // Each row pairs a damping with a stronger one to compare it against.
    QTest::newRow("smallest damping") << 15.0 << 20.0;
    QTest::newRow("start value") << 20.0 << 60.0;
    QTest::newRow("medium") << 60.0 << 150.0;
}

void ResonanceTest::curveShapeFollowsDamping()
{
    QFETCH(double, k);
    QFETCH(double, stronger);
    // Returns the highest sampled amplitude and, as a width measure, the number of samples above
    // half that peak.
    const auto peakAndWidth = [](double damping) {
        const auto curve = resonanceCurve(Resonance(damping));
        double peak = 0;
        for (const auto& p : curve)
            peak = std::max(peak, p.amplitude);
        int aboveHalf = 0;
        for (const auto& p : curve)
            aboveHalf += p.amplitude > peak / 2 ? 1 : 0;
        return std::pair{peak, aboveHalf};
    };
    const auto [peak, width] = peakAndWidth(k);
    const auto [lowerPeak, widerWidth] = peakAndWidth(stronger);
    // More damping must lower the peak and widen the band above half height.
    QVERIFY(lowerPeak < peak);
    QVERIFY(widerWidth > width);
    // The true maximum of the closed form, 600 / (k sqrt(w0^2 - k^2/4)), bounds the sampled one.
    const double w0 = 2 * std::numbers::pi * 20;
    const double trueMax = 600 / (k * std::sqrt(w0 * w0 - k * k / 4));
    // The sampled peak can reach the true maximum only within rounding, and at 0.1 Hz spacing it
    // must come within 3 % of it.
    QVERIFY(peak <= trueMax * (1 + 1e-12));
    QVERIFY(peak > 0.97 * trueMax);
}

void ResonanceTest::phaseRisesSmoothlyFromInPhaseToOpposition_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("k = 15") << 15.0;
    QTest::newRow("k = 20") << 20.0;
    QTest::newRow("k = 150") << 150.0;
}

void ResonanceTest::phaseRisesSmoothlyFromInPhaseToOpposition()
{
    QFETCH(double, k);
    const auto curve = resonanceCurve(Resonance(k));
    // Across the sweep the phase must never fall, never jump by 0.2 rad or more between
    // neighbouring samples, and stay within 0 to π.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        QVERIFY(curve[i].phase >= curve[i - 1].phase);
        QVERIFY2(curve[i].phase - curve[i - 1].phase < 0.2, qPrintable(QString::number(curve[i].f)));
        QVERIFY(curve[i].phase >= 0 && curve[i].phase <= std::numbers::pi);
    }
    // Only the weakly damped rows check the end values; index 50 is 5 Hz and index 400 is 40 Hz.
    if (k < 30) {
        QVERIFY(curve[50].phase < 0.1);                         // 5 Hz: in phase
        QVERIFY(curve[400].phase > std::numbers::pi - 0.15);    // 40 Hz: in opposition
    }
}

void ResonanceTest::responseLagsByAQuarterPeriodAtResonance()
{
    // The drive is at 20 Hz with k = 20, so the phase lag is π/2.
    const OperatingPoint p = operatingPoint(Resonance(20), 200);
    // When the drive is at its crest, a quarter period behind means the response crosses zero,
    // rising to its crest a quarter period later.
    const double crest = 1.0 / (4 * 20);
    // crest = 1/(4·20) = 0.0125 s, a quarter of the 50 ms period, and the drive then stands 10
    // units above its baseline.
    QVERIFY(qAbs(TimePlot::driveY(p.f, crest) - (TimePlot::driveBaseY - 10)) < 1e-9);
    QVERIFY(qAbs(TimePlot::responseY(p.f, p.amplitude, p.phase, crest) - TimePlot::responseBaseY) < 1e-9);
    // At 0.025 s, another quarter period on, the response reaches its crest of 500 × amplitude
    // units above its baseline.
    const double later = TimePlot::responseY(p.f, p.amplitude, p.phase, 2 * crest);
    QVERIFY(qAbs(later - (TimePlot::responseBaseY - 500 * p.amplitude)) < 1e-9);
}

QTEST_APPLESS_MAIN(ResonanceTest)
#include "resonance_test.moc"
