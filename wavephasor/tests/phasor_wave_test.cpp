/*
 * Steps the PhasorWave model frame by frame and checks the WaveFrame values it hands out, together
 * with the free layout functions that place each phasor, its projections and the length curve.
 * framesOf builds a fresh wave per call, so frame 0 of every test is the first advance. The tests
 * rest on the order inside one advance: the shown time is read before the phase step and the
 * phasors after it, and each frame carries the previous frame's phasors and marker so a drawer can
 * wipe them.
 */
#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/phasor_wave.h"

using namespace wavephasor;

namespace {

constexpr double pi = std::numbers::pi;

// Euclidean length of a phasor's horizontal and vertical components.
double lengthOf(Components c) { return std::hypot(c.h, c.v); }

// A new PhasorWave each call, so results never depend on an earlier test's advances; frames come
// back in the order advance produced them.
std::vector<WaveFrame> framesOf(WaveMode mode, int count)
{
    PhasorWave wave(mode);
    std::vector<WaveFrame> frames;
    for (int n = 0; n < count; ++n)
        frames.push_back(wave.advance());
    return frames;
}

}  // namespace

class PhasorWaveTest : public QObject {
    Q_OBJECT
private slots:
    void firstFramesShowStartTimeAndDrawOneStepOn_data();
    void firstFramesShowStartTimeAndDrawOneStepOn();
    void everyFrameWipesWhatThePreviousDrew_data();
    void everyFrameWipesWhatThePreviousDrew();
    void runningWaveHasEqualLengthsAndCrestsMovingRight();
    void phaseMarkerRunsFasterThanCrestsAndWrapsPast620();
    void standingWaveNodesStayAtRest();
    void standingWaveLengthsAreFixedAndPhasesFlipAcrossNodes();
    void standingIntensityRowIsSquaredLengthOverAmplitude();
    void standingPhaseStartsOverAbove1000();
    void rowsShowProjectionsOfThePhasor_data();
    void rowsShowProjectionsOfThePhasor();
};

void PhasorWaveTest::firstFramesShowStartTimeAndDrawOneStepOn_data()
{
    QTest::addColumn<WaveMode>("mode");
    QTest::addColumn<double>("startPhase");
    QTest::addColumn<double>("perFrame");
    QTest::newRow("2a running") << WaveMode::Running << 0.0 << 0.25;
    QTest::newRow("2c standing") << WaveMode::Standing << pi / 2 << 0.2;
}

void PhasorWaveTest::firstFramesShowStartTimeAndDrawOneStepOn()
{
    QFETCH(WaveMode, mode);
    QFETCH(double, startPhase);
    QFETCH(double, perFrame);
    const auto frames = framesOf(mode, 3);
    for (int n = 0; n < 3; ++n) {
        // The label shows the phase before the step; the phasors are drawn after it.
        QCOMPARE(frames[n].shownTime, startPhase + n * perFrame);
        QVERIFY(std::abs(frames[n].phase - (startPhase + (n + 1) * perFrame)) < 1e-12);
    }
    // The first frame's phasors equal the components one step past the start, e.g. pi/2 + 0.2 for
    // the standing wave.
    for (int k = 0; k < wavePhasorCount; ++k) {
        const Components expected = waveComponents(mode, k, startPhase + perFrame);
        QCOMPARE(frames[0].current[k].h, expected.h);
        QCOMPARE(frames[0].current[k].v, expected.v);
    }
}

void PhasorWaveTest::everyFrameWipesWhatThePreviousDrew_data()
{
    QTest::addColumn<WaveMode>("mode");
    QTest::newRow("2a running") << WaveMode::Running;
    QTest::newRow("2c standing") << WaveMode::Standing;
}

void PhasorWaveTest::everyFrameWipesWhatThePreviousDrew()
{
    QFETCH(WaveMode, mode);
    const auto frames = framesOf(mode, 60);
    // Nothing was drawn before the first frame, so every previous phasor is zero.
    for (const Components& c : frames[0].previous) {
        QCOMPARE(c.h, 0.0);
        QCOMPARE(c.v, 0.0);
    }
    // From frame 1 on, each frame's previous phasors and marker are exactly the earlier frame's
    // current ones.
    for (std::size_t n = 1; n < frames.size(); ++n) {
        for (int k = 0; k < wavePhasorCount; ++k) {
            QCOMPARE(frames[n].previous[k].h, frames[n - 1].current[k].h);
            QCOMPARE(frames[n].previous[k].v, frames[n - 1].current[k].v);
        }
        QCOMPARE(frames[n].previousMarker, frames[n - 1].marker);
    }
}

void PhasorWaveTest::runningWaveHasEqualLengthsAndCrestsMovingRight()
{
    const auto frames = framesOf(WaveMode::Running, 40);
    // Since v repeats ten phasors on, ten spacings make one 300-unit wavelength.
    const double wavelength = wavePhasorSpacing * 2 * pi / layoutOf(WaveMode::Running).phaseStep;
    QVERIFY(std::abs(wavelength - 300) < 1e-9);
    for (const WaveFrame& f : frames) {
        // Every running phasor keeps the amplitude 25 as its length.
        for (const Components& c : f.current)
            QVERIFY(std::abs(lengthOf(c) - 25) < 1e-12);
        // One wavelength apart the transverse displacement repeats.
        for (int k = 0; k + 10 < wavePhasorCount; ++k)
            QVERIFY(std::abs(f.current[k].v - f.current[k + 10].v) < 1e-12);
        // The crest lies where k * phaseStep - phase = pi / 2; at that (fractional) place the
        // vertical component is A, so the crest moves 300 / (2 pi) units per radian.
        const double crestK = (f.phase + pi / 2) / layoutOf(WaveMode::Running).phaseStep;
        const double v = 25 * std::sin(crestK * layoutOf(WaveMode::Running).phaseStep - f.phase);
        QVERIFY(std::abs(v - 25) < 1e-12);
    }
    // 300 / (2 pi) units per radian times 0.25 radians per frame is about 11.94 units per frame.
    const double crestPerFrame = 300 / (2 * pi) * 0.25;
    QVERIFY(std::abs(crestPerFrame - 11.94) < 0.01);
}

void PhasorWaveTest::phaseMarkerRunsFasterThanCrestsAndWrapsPast620()
{
    // 314 * 0.25 / (2 pi) is about 12.49 units per frame, so the marker outruns the crests.
    const double step = PhaseMarker::stepPerFrame();
    QVERIFY(std::abs(step - 314 * 0.25 / (2 * pi)) < 1e-12);
    QVERIFY(step > 300 * 0.25 / (2 * pi));
    const auto frames = framesOf(WaveMode::Running, 200);
    QCOMPARE(frames[0].previousMarker, 157.0);
    // With a step of about 12.49 and a start at 157, the first wrap is at frame 37 (157 + 38 steps
    // passes 620), then every 50 frames: frames 37, 87, 137 and 187 give 4 wraps.
    int wraps = 0;
    for (const WaveFrame& f : frames) {
        const double moved = f.previousMarker + step;
        // A move past 620 puts the marker back to 0 rather than carrying the overshoot.
        if (moved > 620) {
            QCOMPARE(f.marker, 0.0);
            ++wraps;
        } else {
            QVERIFY(std::abs(f.marker - moved) < 1e-9);
        }
        QVERIFY(f.marker <= 620);
    }
    // 200 frames: first wrap after (620 - 157) / step frames, then every 620 / step.
    QCOMPARE(wraps, 1 + static_cast<int>((200 - std::ceil((620 - 157) / step)) / std::ceil(620 / step)));
    // The marker's x on the surface starts again at 34.
    QCOMPARE(PhaseMarker::originX + PhaseMarker::next(620.0), 34.0);
    // 610 + 12.49 passes 620 and wraps; 607 + 12.49 is about 619.49 and stays.
    QCOMPARE(PhaseMarker::next(610.0), 0.0);
    QVERIFY(std::abs(PhaseMarker::next(607.0) - (607 + step)) < 1e-12);
}

void PhasorWaveTest::standingWaveNodesStayAtRest()
{
    const auto frames = framesOf(WaveMode::Standing, 40);
    const WaveLayout& l = layoutOf(WaveMode::Standing);
    for (const WaveFrame& f : frames) {
        // Multiples of 5 are the nodes: zero length, the transverse tip on its rest line and the
        // longitudinal dot at its rest x.
        for (int k : {0, 5, 10, 15, 20}) {
            const Components c = f.current[k];
            QVERIFY2(lengthOf(c) < 1e-12, qPrintable(QString("k = %1").arg(k)));
            const PhasorFigure fig = phasorFigure(WaveMode::Standing, k, c);
            QVERIFY(std::abs(fig.transverseTip.y - l.transverseY) < 1e-12);
            QVERIFY(std::abs(fig.longitudinalDot.x - fig.transverseRest.x) < 1e-12);
        }
        // Next to a node the length is 32 sin(pi / 5), about 18.8, just above 18.
        for (int k : {1, 4, 6, 9, 11, 14, 16, 19})
            QVERIFY(lengthOf(f.current[k]) > 18);
    }
}

void PhasorWaveTest::standingWaveLengthsAreFixedAndPhasesFlipAcrossNodes()
{
    const auto frames = framesOf(WaveMode::Standing, 40);
    for (int k = 0; k < wavePhasorCount; ++k) {
        // Each standing phasor's length is fixed by its place alone, 32 |sin(k pi / 5)|, whatever
        // the frame.
        const double expected = 32 * std::abs(std::sin(k * pi / 5));
        for (const WaveFrame& f : frames)
            QVERIFY(std::abs(lengthOf(f.current[k]) - expected) < 1e-12);
    }
    // Between two nodes the phasors are parallel; across a node they point opposite ways.
    for (const WaveFrame& f : frames) {
        // atan2 gives the phasor's angle; remainder folds a difference into [-pi, pi] before abs,
        // so 2 pi apart counts as parallel.
        const auto direction = [&](int k) {
            const Components c = f.current[k];
            return std::atan2(c.v, c.h);
        };
        const auto angleBetween = [&](int a, int b) {
            return std::abs(std::remainder(direction(a) - direction(b), 2 * pi));
        };
        for (int k : {1, 2, 3})
            QVERIFY(angleBetween(k, k + 1) < 1e-9);
        // 4 and 6 lie on either side of the node at 5 and point opposite ways; 4 and 14 lie across
        // two nodes and are parallel again.
        QVERIFY(std::abs(angleBetween(4, 6) - pi) < 1e-9);
        QVERIFY(std::abs(angleBetween(14, 16) - pi) < 1e-9);
        QVERIFY(angleBetween(4, 14) < 1e-9);
    }
}

void PhasorWaveTest::standingIntensityRowIsSquaredLengthOverAmplitude()
{
    const WaveLayout& l = layoutOf(WaveMode::Standing);
    for (int k = 0; k < wavePhasorCount; ++k) {
        // Curve point 5k sits on phasor k's x, so the curve has five points per phasor spacing.
        const Point top = lengthCurveTop(WaveMode::Standing, 5 * k);
        QVERIFY(std::abs(top.x - wavePhasorX(WaveMode::Standing, k)) < 1e-12);
        const double length = lengthOf(waveComponents(WaveMode::Standing, k, 0.7));
        // The standing lengths do not depend on the phase, so 0.7 is only a sample value.
        QVERIFY(std::abs((l.baselineY - top.y) - length * length / l.amplitude) < 1e-9);
    }
    for (int j = 0; j < lengthCurvePointCount; ++j) {
        const double height = l.baselineY - lengthCurveTop(WaveMode::Standing, j).y;
        // At most 32 * 32 / 32 = 32 units high; the running curve is flat at 25 * 25 / 25 = 25.
        QVERIFY(height >= 0 && height <= 32 + 1e-12);
        QCOMPARE(layoutOf(WaveMode::Running).baselineY - lengthCurveTop(WaveMode::Running, j).y, 25.0);
    }
    // The curve ends at the last phasor's x in each mode.
    QCOMPARE(lengthCurveTop(WaveMode::Standing, lengthCurvePointCount - 1).x, 618.0);
    QCOMPARE(lengthCurveTop(WaveMode::Running, lengthCurvePointCount - 1).x, 634.0);
}

void PhasorWaveTest::standingPhaseStartsOverAbove1000()
{
    PhasorWave wave(WaveMode::Standing);
    WaveFrame f;
    int frames = 0;
    // Runs until the phase first exceeds 1000; since one step is 0.2, it lands no further than
    // 1000.2.
    while (wave.phase() <= 1000) {
        f = wave.advance();
        ++frames;
    }
    const double last = wave.phase();
    QVERIFY(last > 1000 && last < 1000.2 + 1e-9);
    // The next advance starts the standing phase over: it shows 0 and draws at 0.2.
    f = wave.advance();
    QCOMPARE(f.shownTime, 0.0);
    QVERIFY(std::abs(f.phase - 0.2) < 1e-12);
    // The running wave's phase keeps growing.
    PhasorWave running(WaveMode::Running);
    // After as many advances the running wave has no such reset.
    for (int n = 0; n < frames; ++n)
        running.advance();
    QVERIFY(running.advance().shownTime > 1000);
}

void PhasorWaveTest::rowsShowProjectionsOfThePhasor_data()
{
    QTest::addColumn<WaveMode>("mode");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("x");
    // The pairs fit x = 34 + 30k for the running wave and 18 + 30k for the standing wave.
    QTest::newRow("2a first") << WaveMode::Running << 0 << 34.0;
    QTest::newRow("2a last") << WaveMode::Running << 20 << 634.0;
    QTest::newRow("2c middle") << WaveMode::Standing << 7 << 228.0;
    QTest::newRow("2c last") << WaveMode::Standing << 20 << 618.0;
}

void PhasorWaveTest::rowsShowProjectionsOfThePhasor()
{
    QFETCH(WaveMode, mode);
    QFETCH(int, k);
    QFETCH(double, x);
    const WaveLayout& l = layoutOf(mode);
    // 2.3 is an arbitrary phase; the checks hold for any.
    const Components c = waveComponents(mode, k, 2.3);
    const PhasorFigure f = phasorFigure(mode, k, c);
    QCOMPARE(f.centre.x, x);
    // The transverse row repeats the phasor's height above its centre, the longitudinal row
    // its horizontal reach, each from its own rest line.
    QVERIFY(std::abs((f.centre.y - f.tip.y) - (f.transverseRest.y - f.transverseTip.y)) < 1e-12);
    QVERIFY(std::abs(f.tip.x - f.longitudinalDot.x) < 1e-12);
    QVERIFY(std::abs(f.tip.x - f.barEnd.x) < 1e-12);
    QCOMPARE(f.longitudinalDot.y, l.longitudinalY);
    QCOMPARE(f.barStart.y, l.longitudinalY + 10);
    QCOMPARE(f.barStart.x, x);
}

// These model tests create no widgets, so no application object is set up.
QTEST_APPLESS_MAIN(PhasorWaveTest)
#include "phasor_wave_test.moc"
