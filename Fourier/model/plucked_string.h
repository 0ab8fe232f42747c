#pragma once

#include "fourier_basis.h"

#include <vector>

// A curve sampled at x = 0..100 (a plucked string, or y = 0.5 sin(kappa x^2) whose period
// shrinks along x) analysed over the period of 100 samples into its mean and Z cosine and sine
// coefficients, and the plucked string's vibration built from the pass band ZU..ZO.
namespace fourier {

enum class StringCurve { Plucked, Chirp };

class PluckedString {
public:
    static constexpr int lastSample = 100;
    static constexpr int lastStringPoint = 50;   // the vibrating string spans x = 0..50
    static constexpr int maxHarmonics = 40;

    // Peak 1 at the pluck point t: x / t up to t, (100 - x) / (100 - t) beyond.
    static std::vector<double> pluckedShape(double t);
    // The same triangle squeezed into x = 0..50, zero above.
    static std::vector<double> halfLengthShape(double t);
    // 0.5 sin(kappa x^2) with kappa = 6 pi K / 10000.
    static std::vector<double> chirp(double compression);

    // `parameter` is the pluck point t for the plucked string, the compression K otherwise.
    PluckedString(StringCurve curve, double parameter, int harmonics);

    StringCurve curve() const { return curve_; }
    int harmonics() const { return basis_.harmonics(); }
    const std::vector<double>& shape() const { return f_; }
    double mean() const { return mean_; }
    double cosineCoefficient(int n) const { return a_[std::size_t(n)]; }
    double sineCoefficient(int n) const { return b_[std::size_t(n)]; }
    // Sine coefficient of the half-length shape; 0 for the chirp.
    double halfSineCoefficient(int n) const { return s_[std::size_t(n)]; }
    // sqrt(a_n^2 + b_n^2).
    double amplitude(int n) const;

    std::vector<double> cosineComponent(int n) const;   // a_n C[x][n]
    std::vector<double> sineComponent(int n) const;     // b_n S[x][n]

    // The string at phase phi over x = 0..50, from the harmonics lower..upper, its left end at 0.
    std::vector<double> vibration(double phi, int lower, int upper) const;

private:
    StringCurve curve_;
    FourierBasis basis_;
    std::vector<double> f_;
    double mean_ = 0;
    std::vector<double> a_, b_, s_;
};

}  // namespace fourier
