#pragma once

#include <vector>

// The sum of a row of phasors of equal length, and on request the chain of its partial sums.
// Both demonstrations add 400 phasors whose phases reach some 10^7 rad, so everything is
// double: in single precision the phase would lose its fractional turn.
namespace halb {

struct Partial {
    double s = 0;   // sum of the sines
    double c = 0;   // sum of the cosines
};

struct PhasorSum {
    double s = 0;
    double c = 0;
    // Empty unless asked for; then phases + 1 entries, the first (0, 0).
    std::vector<Partial> chain;

    double length() const;
};

// Adds length * (sin, cos) of every phase.
PhasorSum addPhasors(const std::vector<double>& phases, double length, bool keepChain);

}  // namespace halb
