/*
 * Adds sines into s and cosines into c in phase order, so each chain entry after the leading
 * origin is the running sum.
 */
#include "phasor_sum.h"

#include <cmath>

namespace halb {

double PhasorSum::length() const { return std::hypot(s, c); }

PhasorSum addPhasors(const std::vector<double>& phases, double length, bool keepChain)
{
    PhasorSum sum;
    if (keepChain) {
        sum.chain.reserve(phases.size() + 1);
        sum.chain.push_back({});
    }
    for (double phase : phases) {
        sum.s += length * std::sin(phase);
        sum.c += length * std::cos(phase);
        if (keepChain)
            sum.chain.push_back({sum.s, sum.c});
    }
    return sum;
}

}  // namespace halb
