#pragma once

#include <cmath>

// A phasor of the oscillation demonstrations as a pair of components: h horizontal, v vertical
// (the projection that is the oscillation's value). Summing two of them is the whole point of
// the phasor picture, so they add like vectors.
namespace zeiger {

struct Phasor {
    double h = 0;
    double v = 0;

    friend Phasor operator+(Phasor a, Phasor b) { return {a.h + b.h, a.v + b.v}; }
    double length() const { return std::hypot(h, v); }
};

}  // namespace zeiger
