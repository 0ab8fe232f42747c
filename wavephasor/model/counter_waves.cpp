/*
 * Computes what the counter-waves window draws from one shared phase: red phasor i of row a turns
 * at phase − 0.6 i, blue phasor i of row b at phase + 0.6 i, and row c chains the two. advance
 * adds 0.2 per frame, and every tip, sum and running-point function reads that phase. The two move
 * functions also store the point's new x as next frame's old x, so each belongs once per frame
 * after advance. Row d's curve and the node lines depend on x alone.
 */
#include "model/counter_waves.h"

#include <cmath>
#include <numbers>

namespace wavephasor {

namespace {

using L = CounterWaveLayout;
constexpr double pi = std::numbers::pi;

// The x half-axis is 1.2 times the y half-axis; with y downward, a growing angle turns the tip
// from the right towards the bottom.
Point tipAround(double x, double y, double angle)
{
    return {x + L::halfAxisX * std::cos(angle), y + L::halfAxisY * std::sin(angle)};
}

double rightAngle(double phase, int i) { return phase - L::phaseStep * i; }
double leftAngle(double phase, int i) { return phase + L::phaseStep * i; }

// The red point starts at x = 55 and runs 50 units per radian, the right-going crest speed
// (30 units per 0.6 rad).
constexpr double redPointStartX = 55;
// 30 / 0.6 = 50 units per radian; at 0.2 rad per frame the point moves 10 units per frame.
constexpr double redPointSpeed = L::spacing / L::phaseStep;
constexpr double redPointWrapX = 660;
// The blue point follows the phase pi m / 2; a jump of m by 8 is 4 pi, two wavelengths.
constexpr int blueTurnJump = 8;
constexpr double bluePointWipeMinX = 10;
constexpr double bluePointMaxX = 800;

}  // namespace

double counterPhasorX(int i)
{
    return L::firstX + L::spacing * i;
}

void CounterWaves::prepare()
{
    phase_ = 0;
    blueTurn_ = 1;
}

void CounterWaves::restartFromAgain()
{
    phase_ = 0;
    highestIndex_ = L::againHighestIndex;
}

Point CounterWaves::redTip(int i) const
{
    return tipAround(counterPhasorX(i), L::rowAY, rightAngle(phase_, i));
}

Point CounterWaves::blueTip(int i) const
{
    return tipAround(counterPhasorX(i), L::rowBY, leftAngle(phase_, i));
}

SumFigure CounterWaves::sum(int i) const
{
    SumFigure f;
    f.centre = {counterPhasorX(i), L::rowCY};
    f.redTip = tipAround(f.centre.x, f.centre.y, rightAngle(phase_, i));
    f.blueTip = tipAround(f.redTip.x, f.redTip.y, leftAngle(phase_, i));
    return f;
}

double CounterWaves::sumLength(int i) const
{
    const SumFigure f = sum(i);
    // Dividing dx by 1.2 undoes the stretch, so the length is measured as on a circle: at most 2 ×
    // 22 = 44, where cos(0.6 i) is ±1.
    const double dx = (f.blueTip.x - f.centre.x) / (L::halfAxisX / L::halfAxisY);
    const double dy = f.blueTip.y - f.centre.y;
    return std::hypot(dx, dy);
}

RunningPointMove CounterWaves::moveRedPoint()
{
    RunningPointMove m;
    m.oldX = redPointX_;
    m.wipeOld = true;
    // Example: 0.2 rad past the start phase gives x = 55 + 50 × 0.2 = 65.
    redPointX_ = redPointStartX + redPointSpeed * (phase_ - redPointStartPhase_);
    m.newX = redPointX_;
    m.drawNew = true;
    // This frame still returns an x past 660; resetting the start phase puts the next frame at 55
    // + 10 = 65.
    if (redPointX_ > redPointWrapX)
        redPointStartPhase_ = phase_;
    return m;
}

RunningPointMove CounterWaves::moveBluePoint()
{
    // f is the (fractional) phasor index where the left-going phase equals pi m / 2.
    const double f = (pi * blueTurn_ / 2 - phase_) / L::phaseStep;
    // f was computed with the old turn, so on the frame it first falls below 0 the point still
    // sits at the left; the 4π jump (about 20.9 phasors, 628 units) appears from the next frame.
    if (f < 0)
        blueTurn_ += blueTurnJump;
    RunningPointMove m;
    m.oldX = bluePointX_;
    // Wiping needs the old x within (10, 800), drawing the new x within (0, 800), so a point that
    // ran out at the left is left alone.
    m.wipeOld = bluePointX_ > bluePointWipeMinX && bluePointX_ < bluePointMaxX;
    bluePointX_ = L::firstX + L::spacing * f;
    m.newX = bluePointX_;
    m.drawNew = bluePointX_ > 0 && bluePointX_ < bluePointMaxX;
    return m;
}

double nodeLineX(int k)
{
    // 50π k − 60, about 157.08 k − 60: k = 0 gives −60, k = 1 about 97.1; these are the x where
    // height(x + 60) = (6.6 sin(u / 50))² is zero.
    return 2 * pi * 25 * k - 60;
}

double LengthCurve::height(double u)
{
    // The peak is 6.6² = 43.56 units, reached where sin(u / 50) is ±1.
    const double s = 6.6 * std::sin(u / 50);
    return s * s;
}

}  // namespace wavephasor
