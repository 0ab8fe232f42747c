#include <QtTest>

#include <cmath>
#include <numbers>

#include "model/counter_steps.h"
#include "model/counter_waves.h"

using namespace wavephasor;

namespace {

constexpr double pi = std::numbers::pi;
using L = CounterWaveLayout;

// Fractional phasor index of an x position.
double indexAt(double x) { return (x - L::firstX) / L::spacing; }

}  // namespace

class CounterWavesTest : public QObject {
    Q_OBJECT
private slots:
    void sumIsRedPlusBlueWithLengthFixedInTime();
    void nodeLinesMeetZerosOfRowDAndOfTheSum();
    void rowDFollowsTheSquaredSumLength();
    void redPointRidesTheRightGoingPhaseAndStartsOverPast660();
    void bluePointRidesTheLeftGoingPhaseAndJumpsTwoWavelengths();
    void againRestartDropsTheLastPhasor();
    void stepTableMatchesWhatEachClickAdds_data();
    void stepTableMatchesWhatEachClickAdds();
    void frameDelays_data();
    void frameDelays();
    void stepperOpensWithIntroAndPreparationThenCountsClicks();
    void againRestartsAtStepOneOnlyWhileRunning();
};

void CounterWavesTest::sumIsRedPlusBlueWithLengthFixedInTime()
{
    CounterWaves w;
    w.prepare();
    for (int frame = 0; frame < 40; ++frame) {
        w.advance();
        for (int i = 0; i <= w.highestIndex(); ++i) {
            const double x = counterPhasorX(i);
            const Point red = w.redTip(i), blue = w.blueTip(i);
            const SumFigure s = w.sum(i);
            // Row c repeats row a's phasor from its own centre and puts row b's on its tip.
            QVERIFY(std::abs((s.redTip.x - s.centre.x) - (red.x - x)) < 1e-12);
            QVERIFY(std::abs((s.redTip.y - s.centre.y) - (red.y - L::rowAY)) < 1e-12);
            QVERIFY(std::abs((s.blueTip.x - s.redTip.x) - (blue.x - x)) < 1e-12);
            QVERIFY(std::abs((s.blueTip.y - s.redTip.y) - (blue.y - L::rowBY)) < 1e-12);
            // cos(a - b) + cos(a + b) = 2 cos a cos b: the length depends on the place only.
            QVERIFY(std::abs(w.sumLength(i) - 44 * std::abs(std::cos(0.6 * i))) < 1e-9);
        }
    }
}

void CounterWavesTest::nodeLinesMeetZerosOfRowDAndOfTheSum()
{
    QVERIFY(nodeLineX(0) < 0);
    for (int k = 1; k < nodeLineCount; ++k) {
        const double x = nodeLineX(k);
        QVERIFY(x > 0 && x < 640);
        // Row d has its zero on the line...
        QVERIFY(LengthCurve::height(x + 60) < 1e-9);
        // ...and the sum phasor's zero, cos(0.6 i) = 0, lies within a unit of it.
        const double sumZero = L::firstX + L::spacing * (pi / 2 + (k - 1) * pi) / L::phaseStep;
        QVERIFY2(std::abs(sumZero - x) < 1, qPrintable(QString("k = %1").arg(k)));
    }
    // The phasor next to each line is the shortest of its neighbours, and the one half-way
    // between two lines the longest.
    CounterWaves w;
    w.advance();
    for (int k = 1; k < nodeLineCount; ++k) {
        const int i = static_cast<int>(std::lround(indexAt(nodeLineX(k))));
        QVERIFY(w.sumLength(i) < w.sumLength(i - 1) && w.sumLength(i) < w.sumLength(i + 1));
        QVERIFY(w.sumLength(i) < 0.25 * 44);
    }
    for (int k = 1; k + 1 < nodeLineCount; ++k) {
        const int i = static_cast<int>(std::lround(indexAt((nodeLineX(k) + nodeLineX(k + 1)) / 2)));
        QVERIFY(w.sumLength(i) > 0.95 * 44);
    }
}

void CounterWavesTest::rowDFollowsTheSquaredSumLength()
{
    CounterWaves w;
    const double peak = 6.6 * 6.6;
    double highest = 0;
    for (int u = LengthCurve::firstU; u <= LengthCurve::lastU; u += LengthCurve::circleStep) {
        const double x = LengthCurve::x(u);
        const double relativeSquare = std::pow(std::cos(L::phaseStep * indexAt(x)), 2);
        QVERIFY2(std::abs(LengthCurve::height(u) / peak - relativeSquare) < 0.02,
                 qPrintable(QString("u = %1").arg(u)));
        highest = std::max(highest, LengthCurve::height(u));
    }
    QVERIFY(highest > 0.99 * peak && highest <= peak);
    QCOMPARE(LengthCurve::x(LengthCurve::firstU), 10.0);
    QCOMPARE(LengthCurve::x(LengthCurve::lastU), 650.0);
}

void CounterWavesTest::redPointRidesTheRightGoingPhaseAndStartsOverPast660()
{
    CounterWaves w;
    w.prepare();
    int restarts = 0;
    double previousX = 0, previousAngle = 0;
    for (int frame = 0; frame < 200; ++frame) {
        w.advance();
        const RunningPointMove m = w.moveRedPoint();
        QCOMPARE(m.oldX, previousX);
        QVERIFY(m.wipeOld && m.drawNew);
        if (previousX > 660) {
            QVERIFY(std::abs(m.newX - 65) < 1e-9);   // started over one frame ago at 55
            ++restarts;
        } else if (frame > 0) {
            QVERIFY(std::abs(m.newX - previousX - 10) < 1e-9);
        }
        // Between restarts the point keeps its phase: the red wave's angle at its place.
        const double angle = w.phase() - L::phaseStep * indexAt(m.newX);
        if (frame > 0 && previousX <= 660)
            QVERIFY(std::abs(angle - previousAngle) < 1e-9);
        previousAngle = angle;
        previousX = m.newX;
    }
    QCOMPARE(restarts, 3);
}

void CounterWavesTest::bluePointRidesTheLeftGoingPhaseAndJumpsTwoWavelengths()
{
    CounterWaves w;
    w.prepare();
    double previousX = 0;
    int jumps = 0;
    for (int frame = 0; frame < 300; ++frame) {
        w.advance();
        const RunningPointMove m = w.moveBluePoint();
        QCOMPARE(m.oldX, previousX);
        QCOMPARE(m.wipeOld, previousX > 10 && previousX < 800);
        QCOMPARE(m.drawNew, m.newX > 0 && m.newX < 800);
        if (frame > 0 && m.newX > previousX) {
            // 4 pi of phase is 4 pi / 0.6 phasors: two wavelengths to the right.
            QVERIFY(std::abs(m.newX - previousX - (L::spacing * 4 * pi / L::phaseStep - 10)) < 1e-6);
            ++jumps;
        } else if (frame > 0) {
            QVERIFY(std::abs(previousX - m.newX - 10) < 1e-9);
        }
        // On the point the blue wave's angle phase + 0.6 i is a multiple of pi / 2.
        const double angle = w.phase() + L::phaseStep * indexAt(m.newX);
        QVERIFY(std::abs(std::remainder(angle, pi / 2)) < 1e-9);
        previousX = m.newX;
    }
    QVERIFY(jumps >= 4);
}

void CounterWavesTest::againRestartDropsTheLastPhasor()
{
    CounterWaves w;
    QCOMPARE(w.highestIndex(), 21);
    QCOMPARE(counterPhasorX(w.highestIndex()), 648.0);
    for (int n = 0; n < 17; ++n)
        w.advance();
    w.restartFromAgain();
    QCOMPARE(w.phase(), 0.0);
    QCOMPARE(w.highestIndex(), 20);
    QCOMPARE(counterPhasorX(w.highestIndex()), 618.0);
    QCOMPARE(counterPhasorX(w.highestIndex()), L::axisEndX);
}

void CounterWavesTest::stepTableMatchesWhatEachClickAdds_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("drawn");   // letters for the elements a frame draws
    QTest::addColumn<StepCaption>("caption");
    // H headline, r red point, B row b, b blue point, 1 2 3 row c red/blue/sum, d row d,
    // E last frame
    QTest::newRow("1") << 1 << "Hr" << StepCaption::None;
    QTest::newRow("2") << 2 << "r" << StepCaption::None;
    QTest::newRow("3") << 3 << "Bb" << StepCaption::LeftWave;
    QTest::newRow("4") << 4 << "B1" << StepCaption::FirstWaveAgain;
    QTest::newRow("5") << 5 << "B12" << StepCaption::SecondWaveOnTop;
    QTest::newRow("6") << 6 << "B123" << StepCaption::SumAdded;
    QTest::newRow("7") << 7 << "B123d" << StepCaption::LengthCurve;
    QTest::newRow("8") << 8 << "B123dE" << StepCaption::None;
}

void CounterWavesTest::stepTableMatchesWhatEachClickAdds()
{
    QFETCH(int, step);
    QFETCH(QString, drawn);
    QFETCH(StepCaption, caption);
    const StepContent c = stepContent(step);
    QString got;
    if (c.headline) got += 'H';
    if (c.redPoint) got += 'r';
    if (c.secondHalf) got += 'B';
    if (c.bluePoint) got += 'b';
    if (c.rowCRed) got += '1';
    if (c.rowCBlue) got += '2';
    if (c.rowCSum) got += '3';
    if (c.rowD) got += 'd';
    if (c.last) got += 'E';
    QCOMPARE(got, drawn);
    QCOMPARE(c.caption, caption);
    // The dotted axes come with their rows.
    QCOMPARE(c.axisB, c.secondHalf);
    QCOMPARE(c.axisC, c.rowCRed);
}

void CounterWavesTest::frameDelays_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("firstFrame");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("1 start") << 1 << true << 200 << 0;
    QTest::newRow("2 later") << 2 << false << 200 << 0;
    QTest::newRow("3 start") << 3 << true << 200 << 10;
    QTest::newRow("3 later") << 3 << false << 150 << 10;
    QTest::newRow("5 start") << 5 << true << 200 << 10;
    QTest::newRow("5 later") << 5 << false << 100 << 10;
    QTest::newRow("6 later") << 6 << false << 150 << 10;
}

void CounterWavesTest::frameDelays()
{
    QFETCH(int, step);
    QFETCH(bool, firstFrame);
    QFETCH(int, first);
    QFETCH(int, second);
    const FrameDelays d = wavephasor::frameDelays(step, firstFrame);
    QCOMPARE(d.first, first);
    QCOMPARE(d.second, second);
}

void CounterWavesTest::stepperOpensWithIntroAndPreparationThenCountsClicks()
{
    using S = CounterStepper;
    S s;
    // Loading the window clicks once, the sub-menu once more.
    QCOMPARE(s.runClick(), S::Action::ShowIntro);
    QCOMPARE(s.step(), 0);
    QCOMPARE(s.runClick(), S::Action::Prepare);
    QCOMPARE(s.step(), 0);
    for (int step = 1; step <= 8; ++step) {
        QCOMPARE(s.runClick(), S::Action::StartAnimation);
        QCOMPARE(s.step(), step);
        QCOMPARE(stepContent(s.step()).last, step == 8);
    }
    s.finish();
    QCOMPARE(s.state(), S::State::Ended);
    QCOMPARE(s.runClick(), S::Action::Leave);
    QCOMPARE(s.step(), 8);
}

void CounterWavesTest::againRestartsAtStepOneOnlyWhileRunning()
{
    using S = CounterStepper;
    S s;
    s.runClick();
    s.runClick();
    for (int n = 0; n < 5; ++n)
        s.runClick();
    QVERIFY(!s.takeAgain());
    s.againClick();
    QCOMPARE(s.step(), 0);
    QVERIFY(s.againPending());
    QVERIFY(s.takeAgain());
    QCOMPARE(s.step(), 1);
    QVERIFY(!s.takeAgain());
    // A run click before the next frame raises the cleared step.
    s.againClick();
    QCOMPARE(s.runClick(), S::Action::StartAnimation);
    QCOMPARE(s.step(), 1);
    QVERIFY(s.takeAgain());
    QCOMPARE(s.step(), 1);
    // After the end the flag is set but the next run click leaves the window.
    s.finish();
    s.againClick();
    QCOMPARE(s.runClick(), S::Action::Leave);
}

QTEST_APPLESS_MAIN(CounterWavesTest)
#include "counter_waves_test.moc"
