/*
 * Models the two waves of the Michelson interferometer as segment timers. advance() moves frame
 * time t_ on by one. It switches each wave to its next path segment when the segment's length in
 * units has passed, and records the arrival times T1 … T9. pointsOf() then gives the trace dots
 * for the current segment. The red wave is started from the blue wave's T1, and phasors are
 * reported from T9 until the red wave finishes.
 */
#include "model/interferometer.h"

#include <cmath>
#include <numbers>

namespace michelson {

using namespace geometry;

// std::isfinite turns away NaN and infinity, e.g. "1e400", which overflows to infinity.
bool acceptsShift(double s) { return std::isfinite(s) && s >= minimumShift && s <= maximumShift; }

// s = 0.25 gives 477.5 + 10 = 487.5; s = 2 gives 557.5.
double redMirrorX(double s) { return mirrorXAtRest + unitsPerWavelength * s; }

// A shift s lengthens the red path by 2s wavelengths, 4πs of phase; the blue wave's extra
// reflection at the splitter's outer face adds π on the way to the screen.
double screenPhaseOffset(double s) { return (4 * s + 1) * std::numbers::pi; }
double sourcePhaseOffset(double s) { return 4 * std::numbers::pi * s; }

Interferometer::Interferometer(double shift) : shift_(shift), mirrorX_(redMirrorX(shift)) {}

// Each segment lasts while τ (frames since it began) stays below its bound; the blue
// incoming segment begins at t = 0 and ends where 45 + t reaches the splitter.
double Interferometer::bound(Wave wave, int segment) const
{
    // Blue segment 0 is 280 − 45 = 235 long; red segments 1 and 2 follow the mirror, e.g. 477.5 −
    // 348.5 = 129 at s = 0.
    static constexpr std::array<double, 5> blue{splitter.x - source.x, 200, 200, plateLength, 151.5};
    const double mirrorArm = mirrorX_ - redExit.x;
    const std::array<double, 6> red{plateLength, mirrorArm, mirrorArm, plateLength, plateLength, 164};
    return wave == Wave::Blue ? blue[static_cast<std::size_t>(segment)] : red[static_cast<std::size_t>(segment)];
}

void Interferometer::pointsOf(Wave wave, int segment, double tau, std::vector<Dot>& into) const
{
    // The carrier phase uses the global frame t_, not τ, so all dots of a frame share one
    // displacement; a phase jump flips its sign.
    const double kt = waveNumber * t_;
    const double a = amplitude * std::sin(kt);                       // σ
    const double jumped = amplitude * std::sin(std::numbers::pi + kt);   // σ′: after a phase jump
    const auto add = [&](double x, double y, bool incoming = false) { into.push_back({{x, y}, wave, incoming}); };
    if (wave == Wave::Blue) {
        switch (segment) {
        case 0:
            add(source.x + t_, splitter.y + a, true);
            return;
        case 1:
            add(splitter.x + a, splitter.y - tau);
            return;
        case 2:
            add(splitter.x + jumped, blueMirror.y + tau);
            return;
        case 3:
            add(splitter.x + alongSin * tau + a, splitter.y + alongCos * tau);
            add(splitter.x - tau, 212 + a);
            return;
        default:
            add(greenExit.x + 2 + jumped, greenExit.y + tau);
            add(209 - tau, 212 + a);
            return;
        }
    }
    switch (segment) {
    case 0:
        add(splitter.x + alongCos * tau, splitter.y + alongSin * tau + a);
        return;
    case 1:
        add(redExit.x + tau, redExit.y + a);
        return;
    case 2:
        add(mirrorX_ - tau, redExit.y + jumped);
        return;
    case 3:
        add(redExit.x - alongCos * tau, redExit.y - alongSin * tau + jumped);
        return;
    case 4:
        add(splitter.x + alongSin * tau + jumped, splitter.y + alongCos * tau);
        add(splitter.x - tau, splitter.y + a);
        return;
    default:
        add(209 - tau, splitter.y + a);
        add(greenExit.x + a, greenExit.y + tau);
        return;
    }
}

// At s = 0, T1 = 235 starts red; blue reaches T2 435, T3 635, T4 706, and red reaches T6 435, T8
// 635, T9 706, so both waves meet the same places on the same frames.
Interferometer::Frame Interferometer::advance()
{
    Frame frame;
    frame.t = ++t_;
    static constexpr int lastBlue = 4, lastRed = 5;
    if (!blueDone_) {
        // A segment begins on the frame in which the one before it ends.
        while (t_ - blueStart_ >= bound(Wave::Blue, blueSegment_)) {
            if (blueSegment_ == lastBlue) {
                blueDone_ = true;
                break;
            }
            ++blueSegment_;
            blueStart_ = t_;
            // Blue segments 1 … 4 begin at T1 … T4, stored in slots 0 … 3.
            arrivals_[static_cast<std::size_t>(blueSegment_ - 1)] = t_;
            frame.arrivals.push_back(blueSegment_);
        }
        if (!blueDone_)
            pointsOf(Wave::Blue, blueSegment_, t_ - blueStart_, frame.dots);
    }
    // Red begins on the same frame as T1 with τ = 0, so its first dot appears in that frame.
    if (redSegment_ < 0 && arrival(1)) {
        redSegment_ = 0;
        redStart_ = *arrival(1);
    }
    if (redSegment_ >= 0 && !finished_) {
        while (t_ - redStart_ >= bound(Wave::Red, redSegment_)) {
            if (redSegment_ == lastRed) {
                finished_ = true;
                break;
            }
            ++redSegment_;
            redStart_ = t_;
            arrivals_[static_cast<std::size_t>(redSegment_ + 3)] = t_;   // T5 … T9
            frame.arrivals.push_back(redSegment_ + 4);
        }
        if (!finished_)
            pointsOf(Wave::Red, redSegment_, t_ - redStart_, frame.dots);
    }
    frame.phasors = arrival(9).has_value() && !finished_;
    frame.finished = finished_;
    return frame;
}

// At φ = 0 the screen tip lies 30 units above the foot in y; the source tip is this point mirrored
// through the foot.
Point Interferometer::screenPhasorTip(Point foot, double phase)
{
    return {foot.x + amplitude * std::sin(phase), foot.y - amplitude * std::cos(phase)};
}

Point Interferometer::sourcePhasorTip(Point foot, double phase)
{
    return {foot.x - amplitude * std::sin(phase), foot.y + amplitude * std::cos(phase)};
}

}  // namespace michelson
