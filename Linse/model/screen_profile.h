#pragma once

#include "thick_lens.h"

#include <vector>

namespace linse {

// The image of a point source on a screen behind the thick lens (demonstrations 10c, 10d):
// for each screen height the Huygens phasors of the paths through the lens at the sample
// heights are added, and the square of the sum is the intensity there.
class ScreenProfile {
public:
    static constexpr double refractiveIndex = 1.645;
    static constexpr int lowestRow = -175;    // screen heights -175 ... 149
    static constexpr int highestRow = 149;
    static constexpr double objectDistance = 300;

    static bool acceptsOpening(double percent) { return percent >= 10 && percent <= 100; }
    // Each sample stands for a strip of the opening 1 (10c) or 4 (10d) wide. Where the phase
    // from one sample to the next turns by a whole cycle, the samples add up as a grating
    // does: a false image point, as bright as the true one. The shortest wavelengths accepted
    // keep that point off the screen (rows -175 ... 149) for every screen distance from 85 on
    // (10c; the nearest screen sees the steepest paths) and every source height from -100 to
    // 110 (10d); they were found by comparing the sums with strips split sixteen times finer.
    static constexpr double shortestWavelengthOnePoint = 1.6;
    static constexpr double shortestWavelengthTwoPoints = 4;
    static constexpr double longestWavelength = 30;
    static bool acceptsWavelengthOnePoint(double lambda)
    {
        return lambda >= shortestWavelengthOnePoint && lambda <= longestWavelength;
    }
    static bool acceptsWavelengthTwoPoints(double lambda)
    {
        return lambda >= shortestWavelengthTwoPoints && lambda <= longestWavelength;
    }

    // Demonstration 10c's object point O = (-300, 60) and the image distance of its sharp image,
    // with the focal length R / (2 (n - 1)) - 5 that the demonstration fixes.
    static constexpr Vec fixedObject{-objectDistance, 60};
    static double sharpImageDistance();

    // Demonstration 10c: samples i0 ... i1 one unit apart, y_i = h - (i + 0.5); phasors of
    // length 1/3, intensity |S|^2 / 1.5.
    static ScreenProfile singlePoint(double wavelength, double openingPercent, double screenDistance);
    static std::pair<int, int> sampleRange(double openingPercent);   // i0, i1
    // Demonstration 10d: samples j = -J ... J four units apart; phasors of length 1, |S|^2 / 6.
    static ScreenProfile pointPair(double wavelength, double openingPercent);
    static int sampleReach(double openingPercent);   // J

    struct Sum {
        Vec total;
        std::vector<Vec> chain;   // the partial sums, one per sample, when asked for
    };
    Sum sum(Vec source, double screenHeight, bool withChain = false) const;
    double intensity(Vec source, double screenHeight) const;

    const std::vector<double>& sampleHeights() const { return heights_; }
    double screenDistance() const { return screenDistance_; }

private:
    ScreenProfile(double wavelength, double screenDistance, std::vector<double> heights, double phasorLength,
                  double intensityDivisor);

    ThickLens lens_{refractiveIndex};
    double lambda_;
    double screenDistance_;
    std::vector<double> heights_;
    double phasorLength_;
    double intensityDivisor_;
};

}  // namespace linse
