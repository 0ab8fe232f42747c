#pragma once

#include "fourier_basis.h"

#include <array>
#include <vector>

// A string shape composed of ten sine harmonics whose amplitudes the user sets once each,
// its analysis with the sine table of period 100, and its vibration, harmonic n at n times
// the fundamental.
namespace fourier {

class ChosenHarmonics {
public:
    static constexpr int harmonics = 10;
    static constexpr int lastSample = 100;

    ChosenHarmonics();

    // Sets harmonic n (1..10) once; later calls for the same n change nothing. Returns
    // whether the amplitude was taken.
    bool setAmplitude(int n, double amplitude);
    bool isSet(int n) const { return set_[std::size_t(n)]; }
    double amplitude(int n) const { return amplitude_[std::size_t(n)]; }
    // f(x) = sum of a_n sin(n pi x / 50), x = 0..100.
    const std::vector<double>& shape() const { return shape_; }

    // Analysis: the mean and the sine coefficients b_1..b_10 of the shape.
    void analyse();
    double mean() const { return mean_; }
    double sineCoefficient(int n) const { return b_[std::size_t(n)]; }
    // The component b_n S[x][n] at every x.
    std::vector<double> component(int n) const;
    // The vibration at phase phi: sum over n of cos(n phi) b_n S[x][n].
    std::vector<double> vibration(double phi) const;

    const FourierBasis& basis() const { return basis_; }

private:
    FourierBasis basis_;
    std::array<double, harmonics + 1> amplitude_{};
    std::array<bool, harmonics + 1> set_{};
    std::vector<double> shape_;
    double mean_ = 0;
    std::array<double, harmonics + 1> b_{};
    std::vector<std::vector<double>> modes_;
};

}  // namespace fourier
