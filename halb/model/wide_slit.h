#pragma once

#include "phasor_sum.h"

// A point source on the axis, a slit of width w at distance a from it, a screen at distance b
// behind it, all in centimetres. The opening carries 400 Huygens points; a screen point at
// height z (positive below the axis) adds their phasors of length 0.2 over the exact paths.
namespace halb {

class WideSlit {
public:
    static constexpr int points = 400;
    static constexpr double phasorLength = 0.2;

    struct Range {
        double lowest, highest;
        bool accepts(double v) const { return v >= lowest && v <= highest; }
    };
    static constexpr Range sourceDistanceRange{50, 1000000};
    static constexpr Range screenDistanceRange{50, 1000};
    static constexpr Range widthRange{1, 100};
    static constexpr Range wavelengthRange{0.2, 10};

    WideSlit(double sourceDistance, double screenDistance, double width, double wavelength);

    double sourceDistance() const { return a_; }
    double screenDistance() const { return b_; }
    double width() const { return w_; }
    double wavelength() const { return lambda_; }
    // h_i = w/2 - i w/400, i = 1 ... 400 (index i - 1 here).
    const std::vector<double>& heights() const { return heights_; }

    PhasorSum sum(double z, bool keepChain = false) const;
    // Length of the amplitude bar: 5 |sum|; 400 phasors in phase give 400.
    static double amplitudeOf(const PhasorSum& s) { return 5 * s.length(); }
    double amplitude(double z) const { return amplitudeOf(sum(z)); }

private:
    double a_, b_, w_, lambda_;
    std::vector<double> heights_;
    std::vector<double> sourcePaths_;   // r1_i, fixed for the run
};

}  // namespace halb
