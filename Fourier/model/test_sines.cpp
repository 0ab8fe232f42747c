#include "test_sines.h"

#include <cmath>
#include <numbers>

namespace fourier {

using std::numbers::pi;

double TestSines::harmonicAt(int harmonic, double amplitude, int column)
{
    return amplitude * std::sin(harmonic * pi * column / columns);
}

double TestSines::sumAt(int lastHarmonic, int column)
{
    struct Term { int harmonic; double height; };
    // The 24th enters the sum with 8 although its own panel shows it with 10.
    static constexpr Term terms[] = {{1, 40}, {4, 15}, {12, 10}, {24, 8}};
    double sum = 0;
    for (const Term& t : terms)
        if (t.harmonic <= lastHarmonic)
            sum += harmonicAt(t.harmonic, t.height, column);
    return sum;
}

double TestSines::productAt(int n, double amplitude, int step)
{
    const double x = step * pi / productSteps;
    return std::sin(analysedHarmonic * x) * amplitude * std::sin(n * x);
}

double TestSines::productArea(int n, double amplitude)
{
    double sum = 0;
    for (int k = 0; k <= productSteps; ++k)
        sum += productAt(n, amplitude, k);
    const double area = sum * pi / productSteps;
    // The exact areas are 0 or A pi/2; what is left of 0 is rounding noise of order 1e-15.
    return std::abs(area) < 1e-9 ? 0.0 : area;
}

double TestSines::amplitudeFromArea(double area) { return 2 * area / pi; }

}  // namespace fourier
