/*
 * Precomputes sine and cosine tables and supplies the plain sums the demonstrations use for
 * coefficients, means and vibrating modes. The coefficient and mean functions only sum and divide,
 * so any normalising comes from the divisor the caller passes.
 */
#include "fourier_basis.h"

#include <cmath>
#include <numbers>

namespace fourier {

FourierBasis::FourierBasis(int period, int lastSample, int harmonics)
    : lastSample_(lastSample),
      harmonics_(harmonics),
      sine_(std::size_t(lastSample + 1) * std::size_t(harmonics + 1), 0.0),
      cosine_(sine_.size(), 0.0)
{
    // Column n = 0 of every row stays 0. Row x starts at x * (harmonics + 1): with 10 harmonics,
    // (x = 2, n = 3) sits at index 25. x must stay within 0..lastSample.
    for (int x = 0; x <= lastSample; ++x)
        for (int n = 1; n <= harmonics; ++n) {
            const double phase = 2 * std::numbers::pi * n * x / period;
            sine_[index(x, n)] = std::sin(phase);
            cosine_[index(x, n)] = std::cos(phase);
        }
}

double FourierBasis::sineCoefficient(const std::vector<double>& f, int n, int first, int last, double divisor) const
{
    double sum = 0;
    for (int x = first; x <= last; ++x)
        sum += sine(x, n) * f[std::size_t(x)];
    return sum / divisor;
}

double FourierBasis::cosineCoefficient(const std::vector<double>& f, int n, int first, int last, double divisor) const
{
    double sum = 0;
    for (int x = first; x <= last; ++x)
        sum += cosine(x, n) * f[std::size_t(x)];
    return sum / divisor;
}

double meanOf(const std::vector<double>& f, int first, int last, double divisor)
{
    double sum = 0;
    for (int x = first; x <= last; ++x)
        sum += f[std::size_t(x)];
    return sum / divisor;
}

std::vector<double> modeSum(const std::vector<std::vector<double>>& modes, double phi, int points)
{
    std::vector<double> y(std::size_t(points), 0.0);
    for (std::size_t n = 0; n < modes.size(); ++n) {
        // An empty row, such as row 0 in ChosenHarmonics, adds nothing to the result; every other
        // row must hold at least `points` samples.
        if (modes[n].empty())
            continue;
        const double swing = std::cos(double(n) * phi);
        for (int x = 0; x < points; ++x)
            y[std::size_t(x)] += swing * modes[n][std::size_t(x)];
    }
    return y;
}

}  // namespace fourier
