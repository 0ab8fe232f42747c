/*
 * Samples either a triangle that peaks at 1 at the pluck point t or the curve 0.5 sin(kappa x²)
 * over x = 0..100, and analyses it once, in the constructor. For each harmonic 1..Z, the
 * constructor stores the curve's mean and its cosine and sine coefficients from the Fourier basis.
 * For the plucked curve it also stores the sine coefficients of the same triangle squeezed into x
 * = 0..50. The accessors only read these stored values. vibration() builds modes from the stored
 * half-length coefficients inside the requested band and shifts the sum so the left end sits at 0.
 */
#include "plucked_string.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fourier {

std::vector<double> PluckedString::pluckedShape(double t)
{
    // One value per sample, so index x holds the height at x. With t = 10, x = 5 gives 0.5 and x =
    // 55 gives 45 / 90 = 0.5.
    std::vector<double> f(lastSample + 1);
    for (int x = 0; x <= lastSample; ++x)
        f[std::size_t(x)] = x <= t ? x / t : (lastSample - x) / (lastSample - t);
    return f;
}

std::vector<double> PluckedString::halfLengthShape(double t)
{
    // The pluck point is halved because the triangle is squeezed into half the length. With t = 10
    // the peak lies at x = 5.
    const double peak = t / 2;
    // Every entry starts at 0 and only x = 0..50 is written, so samples 51..100 stay 0.
    std::vector<double> h(lastSample + 1, 0.0);
    for (int x = 0; x <= lastStringPoint; ++x)
        h[std::size_t(x)] = x <= peak ? x / peak : (lastStringPoint - x) / (lastStringPoint - peak);
    return h;
}

std::vector<double> PluckedString::chirp(double compression)
{
    // The argument kappa x² grows with the square of x, so the oscillation quickens towards x =
    // 100.
    const double kappa = 6 * std::numbers::pi * compression / 10000;
    std::vector<double> f(lastSample + 1);
    for (int x = 0; x <= lastSample; ++x)
        f[std::size_t(x)] = 0.5 * std::sin(kappa * x * x);
    return f;
}

// The member initialisers rely on declaration order. basis_ comes before a_, and a_ before b_ and
// s_, so the sizes it reads from them are already set. A harmonic count of 0 becomes 1 and 60
// becomes 40. Index 0 of a_, b_ and s_ is never written and stays 0.
PluckedString::PluckedString(StringCurve curve, double parameter, int harmonics)
    : curve_(curve),
      basis_(100, lastSample, std::clamp(harmonics, 1, maxHarmonics)),
      f_(curve == StringCurve::Plucked ? pluckedShape(parameter) : chirp(parameter)),
      a_(std::size_t(basis_.harmonics() + 1), 0.0),
      b_(a_.size(), 0.0),
      s_(a_.size(), 0.0)
{
    mean_ = meanOf(f_, 0, lastSample, 100);
    // The chirp gets an all-zero half shape, so every halfSineCoefficient stays 0 for it.
    const std::vector<double> h =
        curve == StringCurve::Plucked ? halfLengthShape(parameter) : std::vector<double>(lastSample + 1, 0.0);
    for (int n = 1; n <= basis_.harmonics(); ++n) {
        a_[std::size_t(n)] = basis_.cosineCoefficient(f_, n, 0, lastSample, 50);
        b_[std::size_t(n)] = basis_.sineCoefficient(f_, n, 0, lastSample, 50);
        s_[std::size_t(n)] = basis_.sineCoefficient(h, n, 0, lastSample, 50);
    }
}

// Computed on each call from the stored coefficients, so it is only valid for n in 0..harmonics().
double PluckedString::amplitude(int n) const { return std::hypot(cosineCoefficient(n), sineCoefficient(n)); }

std::vector<double> PluckedString::cosineComponent(int n) const
{
    std::vector<double> c(lastSample + 1);
    for (int x = 0; x <= lastSample; ++x)
        c[std::size_t(x)] = a_[std::size_t(n)] * basis_.cosine(x, n);
    return c;
}

std::vector<double> PluckedString::sineComponent(int n) const
{
    std::vector<double> c(lastSample + 1);
    for (int x = 0; x <= lastSample; ++x)
        c[std::size_t(x)] = b_[std::size_t(n)] * basis_.sine(x, n);
    return c;
}

// A request of lower = 0, upper = 99 with Z = 20 is narrowed to harmonics 1..20. Modes outside the
// band stay empty vectors. If lower > upper, every mode stays empty.
std::vector<double> PluckedString::vibration(double phi, int lower, int upper) const
{
    std::vector<std::vector<double>> modes(std::size_t(basis_.harmonics() + 1));
    for (int n = std::max(lower, 1); n <= std::min(upper, basis_.harmonics()); ++n) {
        auto& mode = modes[std::size_t(n)];
        mode.resize(lastStringPoint + 1);
        for (int x = 0; x <= lastStringPoint; ++x)
            mode[std::size_t(x)] = s_[std::size_t(n)] * basis_.sine(x, n);
    }
    // The output length is passed explicitly as 51 points, the string x = 0..50.
    std::vector<double> y = modeSum(modes, phi, lastStringPoint + 1);
    // The value is copied before the loop, because the loop overwrites y[0] too.
    const double leftEnd = y[0];
    for (double& v : y)
        v -= leftEnd;
    return y;
}

}  // namespace fourier
