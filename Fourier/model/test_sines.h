#pragma once

// Why analysis works: the harmonics of a string of length pi added up, and the "trick" of
// multiplying the 3rd harmonic by test sines n = 1..5, whose product areas vanish except for
// n = 3.
namespace fourier {

struct TestSines {
    static constexpr int columns = 600;          // the string from x = 0 to pi over 600 columns
    static constexpr int analysedHarmonic = 3;   // the red curve that is tested
    static constexpr int productSteps = 200;     // the products are summed in steps of pi/200

    // Harmonic `harmonic` with height `amplitude` at column i: amplitude * sin(harmonic pi i / 600).
    static double harmonicAt(int harmonic, double amplitude, int column);
    // The sum of the harmonics 1, 4, 12 and 24 (heights 40, 15, 10, 8) up to `lastHarmonic`.
    static double sumAt(int lastHarmonic, int column);

    // The area of sin(3x) * A * sin(nx) over 0..pi, summed in steps of pi/200. Sums that are
    // zero up to rounding come back as exactly 0, so they never print as "-0".
    static double productArea(int n, double amplitude);
    // The product sin(3x) * A * sin(nx) at step k of the sum.
    static double productAt(int n, double amplitude, int step);
    // The amplitude the area stands for: 2 S / pi.
    static double amplitudeFromArea(double area);
};

}  // namespace fourier
