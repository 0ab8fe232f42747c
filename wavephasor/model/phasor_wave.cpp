#include "model/phasor_wave.h"

#include <cmath>
#include <numbers>

namespace wavephasor {

namespace {

constexpr double pi = std::numbers::pi;

constexpr WaveLayout runningLayout{
    .firstX = 34,
    .phaseStep = 2 * pi / 10,
    .amplitude = 25,
    .phasePerFrame = 0.25,
    .startPhase = 0,
    .transverseY = 110,
    .longitudinalY = 190,
    .barY = 200,
    .phasorY = 270,
    .baselineY = 355,
};

constexpr WaveLayout standingLayout{
    .firstX = 18,
    .phaseStep = pi / 5,
    .amplitude = 32,
    .phasePerFrame = 0.2,
    .startPhase = pi / 2,
    .transverseY = 80,
    .longitudinalY = 160,
    .barY = 170,
    .phasorY = 260,
    .baselineY = 345,
};

// The standing wave's phase is kept small so that the time label never grows wide; the
// running wave's phase is left to grow, as its label reads as elapsed time.
constexpr double standingPhaseLimit = 1000;

// The running band of row 4 has the phasor length as its constant height.
constexpr double runningBandHeight = 25;

}  // namespace

const WaveLayout& layoutOf(WaveMode mode)
{
    return mode == WaveMode::Running ? runningLayout : standingLayout;
}

double wavePhasorX(WaveMode mode, int k)
{
    return layoutOf(mode).firstX + wavePhasorSpacing * k;
}

Components waveComponents(WaveMode mode, int k, double phase)
{
    const WaveLayout& l = layoutOf(mode);
    const double place = k * l.phaseStep;
    if (mode == WaveMode::Running)
        return {l.amplitude * std::cos(place - phase), l.amplitude * std::sin(place - phase)};
    // Standing: the length A sin(place) depends on x only; all phasors share the angle
    // pi - phase, and the sign of sin(place) flips them across each node.
    const double length = l.amplitude * std::sin(place);
    return {-length * std::cos(phase), length * std::sin(phase)};
}

PhasorFigure phasorFigure(WaveMode mode, int k, Components c)
{
    const WaveLayout& l = layoutOf(mode);
    const double x = wavePhasorX(mode, k);
    PhasorFigure f;
    f.centre = {x, l.phasorY};
    f.tip = {x + c.h, l.phasorY - c.v};
    f.transverseRest = {x, l.transverseY};
    f.transverseTip = {x, l.transverseY - c.v};
    f.longitudinalDot = {x + c.h, l.longitudinalY};
    f.barStart = {x, l.barY};
    f.barEnd = {x + c.h, l.barY};
    return f;
}

Point lengthCurveTop(WaveMode mode, int j)
{
    const WaveLayout& l = layoutOf(mode);
    const double x = l.firstX + lengthCurveSpacing * j;
    if (mode == WaveMode::Running)
        return {x, l.baselineY - runningBandHeight};
    // The curve's j runs five times finer than the phasors' k: j = 5 k lies under phasor k.
    const double s = std::sin(j * pi / 25);
    return {x, l.baselineY - l.amplitude * s * s};
}

double PhaseMarker::stepPerFrame()
{
    return period * runningLayout.phasePerFrame / (2 * pi);
}

double PhaseMarker::next(double offset)
{
    const double moved = offset + stepPerFrame();
    return moved > wrapLimit ? 0 : moved;
}

PhasorWave::PhasorWave(WaveMode mode)
    : mode_(mode), phase_(layoutOf(mode).startPhase)
{
}

WaveFrame PhasorWave::advance()
{
    const WaveLayout& l = layoutOf(mode_);
    if (mode_ == WaveMode::Standing && phase_ > standingPhaseLimit)
        phase_ = 0;
    WaveFrame f;
    f.shownTime = std::abs(phase_);
    phase_ += l.phasePerFrame;
    f.phase = phase_;
    f.previous = components_;
    for (int k = 0; k < wavePhasorCount; ++k)
        components_[static_cast<std::size_t>(k)] = waveComponents(mode_, k, phase_);
    f.current = components_;
    f.previousMarker = marker_;
    if (mode_ == WaveMode::Running)
        marker_ = PhaseMarker::next(marker_);
    f.marker = marker_;
    return f;
}

}  // namespace wavephasor
