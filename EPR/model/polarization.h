#pragma once

#include <functional>
#include <vector>

// Polarization of a classical wave and of photons at polarizers, and photon pairs at two
// polarizers. Angles are in degrees, measured from the polarizer's "Blau" direction.
namespace epr {

// Share of the intensity that a polarizer passes in its Blau direction: (cos β)², and in its
// Grün direction: (sin β)². The two add up to the whole intensity.
double blueShare(double betaDegrees);
double greenShare(double betaDegrees);

// The transverse wave as its samples w(k) = -E0 sin(0.04 k), k = 0 ... 628: four wavelengths
// of 157.08 samples each.
class WaveSamples {
public:
    static constexpr int last = 628;
    static constexpr double amplitude = 60;
    WaveSamples();
    double operator[](int k) const { return samples_[static_cast<std::size_t>(k)]; }
    int size() const { return static_cast<int>(samples_.size()); }

private:
    std::vector<double> samples_;
};

// Uniform numbers in [0, 1): the program's injected random source.
using Uniform = std::function<double()>;

// One photon polarized at β against the Blau direction: it goes to Blau with probability
// (cos β)², otherwise to Grün. `u` is a uniform number in [0, 1).
bool goesBlue(double betaDegrees, double u);

struct ChannelCounts {
    int blue = 0;
    int green = 0;
};

// `n` photons polarized at β, each decided by one draw.
ChannelCounts countPhotons(int n, double betaDegrees, const Uniform& uniform);
// `n` photons of unpolarized light: each has a direction of its own, uniform in 0 ... 180°.
ChannelCounts countUnpolarized(int n, const Uniform& uniform);

// One photon pair: where each photon went, at P1 and at P2.
struct PairResult {
    bool blueAtP1 = false;
    bool blueAtP2 = false;
    bool agree() const { return blueAtP1 == blueAtP2; }
};

// Two independent sources of unpolarized light: each photon decides for itself.
PairResult independentPair(const Uniform& uniform);
// An entangled pair at two polarizers turned by β against each other: photon 1 decides at P1
// with even chance; that fixes photon 2's polarization to P1's channel, so at P2 it agrees
// with probability (cos β)². β = 0 gives parallel polarizers: every pair agrees.
PairResult entangledPair(double betaDegrees, const Uniform& uniform);

struct PairCounts {
    int blueP1 = 0, greenP1 = 0, blueP2 = 0, greenP2 = 0;
    int blueBlue = 0;     // blue at both
    int greenGreen = 0;   // green at both
    int blueGreen = 0;    // blue at P1, green at P2
    int greenBlue = 0;    // green at P1, blue at P2
    void add(const PairResult& pair);
    int pairs() const { return blueP1 + greenP1; }
    int agreeing() const { return blueBlue + greenGreen; }
};

// 100 · part / whole, at most 100; 0 where the whole is 0, so no division by nothing is shown.
double percentOf(int part, int whole);

}  // namespace epr
