/*
 * Keeps the composed shape in step with each amplitude as it is set. analyse then fills the mean,
 * the sine coefficients and the modes that component and vibration read; before analyse, both
 * return zeros.
 */
#include "chosen_harmonics.h"

#include <cmath>
#include <numbers>

namespace fourier {

ChosenHarmonics::ChosenHarmonics() : basis_(100, lastSample, harmonics), shape_(lastSample + 1, 0.0) {}

bool ChosenHarmonics::setAmplitude(int n, double amplitude)
{
    if (n < 1 || n > harmonics || set_[std::size_t(n)])
        return false;
    set_[std::size_t(n)] = true;
    amplitude_[std::size_t(n)] = amplitude;
    for (int x = 0; x <= lastSample; ++x)
        shape_[std::size_t(x)] += amplitude * std::sin(n * std::numbers::pi * x / 50);
    return true;
}

void ChosenHarmonics::analyse()
{
    mean_ = meanOf(shape_, 0, lastSample, 100);
    modes_.assign(harmonics + 1, {});
    for (int n = 1; n <= harmonics; ++n) {
        // With period 100, S[x][n] = sin(n pi x / 50), the same sine setAmplitude adds. Its square
        // summed over x = 0..100 is 50, so b_n gives back the set amplitude a_n up to rounding.
        b_[std::size_t(n)] = basis_.sineCoefficient(shape_, n, 0, lastSample, 50);
        modes_[std::size_t(n)] = component(n);
    }
}

std::vector<double> ChosenHarmonics::component(int n) const
{
    std::vector<double> c(lastSample + 1);
    for (int x = 0; x <= lastSample; ++x)
        c[std::size_t(x)] = b_[std::size_t(n)] * basis_.sine(x, n);
    return c;
}

std::vector<double> ChosenHarmonics::vibration(double phi) const { return modeSum(modes_, phi, lastSample + 1); }

}  // namespace fourier
