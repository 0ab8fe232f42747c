#pragma once

#include <vector>

// The sine and cosine tables of one period and the sums that analyse a sampled curve with
// them. The demonstrations differ only in period, sample range and divisor, so these are
// parameters; each table row x holds the harmonics 1..harmonics (index 0 unused).
namespace fourier {

class FourierBasis {
public:
    // S[x][n] = sin(2 pi n x / period), C[x][n] = cos(2 pi n x / period), x = 0..lastSample.
    FourierBasis(int period, int lastSample, int harmonics);

    int harmonics() const { return harmonics_; }
    int lastSample() const { return lastSample_; }
    double sine(int x, int n) const { return sine_[index(x, n)]; }
    double cosine(int x, int n) const { return cosine_[index(x, n)]; }

    // Sum over x = first..last of table[x][n] * f[x], divided by `divisor`.
    double sineCoefficient(const std::vector<double>& f, int n, int first, int last, double divisor) const;
    double cosineCoefficient(const std::vector<double>& f, int n, int first, int last, double divisor) const;

private:
    std::size_t index(int x, int n) const { return std::size_t(x) * std::size_t(harmonics_ + 1) + std::size_t(n); }

    int lastSample_;
    int harmonics_;
    std::vector<double> sine_;
    std::vector<double> cosine_;
};

// Sum of f over x = first..last, divided by `divisor`: the mean as the demonstrations use it.
double meanOf(const std::vector<double>& f, int first, int last, double divisor);

// A string vibrating in its modes: y(x) = sum over the modes of cos(n phi) * mode_n(x), where
// modes[n] holds mode n sampled at x = 0..points-1 (empty rows are left out).
std::vector<double> modeSum(const std::vector<std::vector<double>>& modes, double phi, int points);

}  // namespace fourier
