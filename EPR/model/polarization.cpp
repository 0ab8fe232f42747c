/*
 * Turns a polarizer angle into channel shares, then uses them with draws from an injected uniform
 * source to decide single photons, unpolarized light and photon pairs, and to tally and percent
 * the results.
 */
#include "polarization.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace epr {

namespace {
double radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

double blueShare(double betaDegrees)
{
    const double c = std::cos(radians(betaDegrees));
    return c * c;
}

double greenShare(double betaDegrees)
{
    const double s = std::sin(radians(betaDegrees));
    return s * s;
}

WaveSamples::WaveSamples()
{
    // The loop includes k = last, so there are last + 1 samples.
    samples_.reserve(last + 1);
    for (int k = 0; k <= last; ++k)
        samples_.push_back(-amplitude * std::sin(0.04 * k));
}

bool goesBlue(double betaDegrees, double u) { return u < blueShare(betaDegrees); }

ChannelCounts countPhotons(int n, double betaDegrees, const Uniform& uniform)
{
    // Each photon takes one draw, and a draw below (cos β)² counts Blau; β = 60° gives a share of
    // 0.25.
    ChannelCounts c;
    for (int i = 0; i < n; ++i)
        goesBlue(betaDegrees, uniform()) ? ++c.blue : ++c.green;
    return c;
}

ChannelCounts countUnpolarized(int n, const Uniform& uniform)
{
    ChannelCounts c;
    for (int i = 0; i < n; ++i) {
        // Each photon takes two draws: first its own direction in [0, 180), then the channel at
        // that direction.
        const double direction = 180 * uniform();
        goesBlue(direction, uniform()) ? ++c.blue : ++c.green;
    }
    return c;
}

PairResult independentPair(const Uniform& uniform)
{
    PairResult r;
    r.blueAtP1 = uniform() < 0.5;
    r.blueAtP2 = uniform() < 0.5;
    return r;
}

PairResult entangledPair(double betaDegrees, const Uniform& uniform)
{
    PairResult r;
    r.blueAtP1 = uniform() < 0.5;
    // A second draw decides whether P2 matches P1; β = 90° gives a share near 0, so the pairs
    // nearly always disagree.
    const bool agrees = uniform() < blueShare(betaDegrees);
    r.blueAtP2 = agrees ? r.blueAtP1 : !r.blueAtP1;
    return r;
}

void PairCounts::add(const PairResult& pair)
{
    pair.blueAtP1 ? ++blueP1 : ++greenP1;
    pair.blueAtP2 ? ++blueP2 : ++greenP2;
    // Exactly one of the four joint counters rises per pair.
    if (pair.blueAtP1 && pair.blueAtP2)
        ++blueBlue;
    else if (!pair.blueAtP1 && !pair.blueAtP2)
        ++greenGreen;
    else if (pair.blueAtP1)
        ++blueGreen;
    else
        ++greenBlue;
}

double percentOf(int part, int whole)
{
    // A zero or negative whole returns 0, and min caps the result at 100 even if part exceeds
    // whole.
    if (whole <= 0)
        return 0;
    return std::min(100.0, 100.0 * part / whole);
}

}  // namespace epr
