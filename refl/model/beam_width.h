#pragma once

#include "mirror_strips.h"

#include <array>
#include <optional>
#include <vector>

// A light beam through an opening of width d: a point source S and the eye A 10 m in front
// of and behind it on its axis, 300 Huygens centres across the full 20 mm. The centres in use
// at width d chain their phasors into a Cornu spiral whose resultant gives the brightness at A.
namespace refl {

class Beam {
public:
    static constexpr int centres = 300;
    static constexpr double fullWidth = 20;        // mm
    static constexpr double distance = 10000;      // S and A from the opening, mm
    static constexpr double phasorLength = 0.2;

    static double centreHeight(int j) { return j / 15.0 - 10; }
    // The first and last centre in use at width d; empty (first > last) at d = 0.
    static int firstCentre(double d);
    static int lastCentre(double d);
    // The widths a run steps through: 20, 19, ... 4, then 3.75, 3.5, ... 0.25, 0.
    static double narrowed(double d) { return d < 4.1 ? d - 0.25 : d - 1; }
    static bool narrowsFurther(double d) { return 15 * d + 10 > 13; }
    static std::vector<double> widths();

    explicit Beam(double lambdaNm);
    double lambdaNm() const { return lambdaNm_; }

    struct Step {
        double width = 0;
        Phasor sum;
        std::vector<Phasor> partialSums;   // after each centre in use, ascending
        double brightness = 0;             // 5 |sum|
    };
    Step step(double d) const;

private:
    double lambdaNm_;
    std::array<Phasor, centres> phasors_{};   // of centre j at index j - 1
};

// The optimum of a run: the width of the last step whose brightness rose over the step before.
class BeamOptimum {
public:
    void add(double width, double brightness);
    std::optional<double> width() const { return width_; }
    double brightness() const { return brightness_; }
    void reset() { *this = BeamOptimum(); }

private:
    double previous_ = 0;
    std::optional<double> width_;
    double brightness_ = 0;
};

}  // namespace refl
