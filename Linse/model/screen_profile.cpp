/*
 * Builds the phasor sums for the screen image behind the thick lens. The two factories fix each
 * demonstration's sample heights, phasor length and intensity divisor. sum then traces one
 * ThickLens path per sample height to a screen point and adds the phasors of the optical lengths,
 * and intensity squares that sum.
 */
#include "screen_profile.h"

#include <numbers>

namespace linse {

ScreenProfile::ScreenProfile(double wavelength, double screenDistance, std::vector<double> heights,
                             double phasorLength, double intensityDivisor)
    : lambda_(wavelength),
      screenDistance_(screenDistance),
      heights_(std::move(heights)),
      phasorLength_(phasorLength),
      intensityDivisor_(intensityDivisor)
{
}

double ScreenProfile::sharpImageDistance()
{
    // With n = 1.645 this is 200 / 1.29 - 5 = 150.04, and the lens formula with g = 300 puts the
    // sharp image at about 300.2.
    const double f = ThickLens::radius / (2 * (refractiveIndex - 1)) - 5;
    return 1 / (1 / f - 1 / objectDistance);
}

std::pair<int, int> ScreenProfile::sampleRange(double openingPercent)
{
    // h = 87.178 gives 174 samples around the centre 87, so 100 % takes 0 ... 174 and 10 % takes
    // 78 ... 96.
    const int samples = static_cast<int>(2 * ThickLens::halfHeight());
    const double half = std::nearbyint(samples / 2.0);
    // Halves go to the even neighbour: 50 % takes the samples 44 ... 130.
    return {static_cast<int>(std::nearbyint(half - openingPercent * half / 100)),
            static_cast<int>(std::nearbyint(half + openingPercent * half / 100))};
}

ScreenProfile ScreenProfile::singlePoint(double wavelength, double openingPercent, double screenDistance)
{
    const auto [i0, i1] = sampleRange(openingPercent);
    std::vector<double> heights;
    for (int i = i0; i <= i1; ++i)
        heights.push_back(ThickLens::halfHeight() - (i + 0.5));
    return ScreenProfile(wavelength, screenDistance, std::move(heights), 1.0 / 3, 1.5);
}

int ScreenProfile::sampleReach(double openingPercent)
{
    // 100 % gives floor(21.79) = 21, which is 43 samples from -84 to 84; 10 % gives 2, which is
    // five samples.
    return static_cast<int>(std::floor(openingPercent * ThickLens::halfHeight() / 400));
}

ScreenProfile ScreenProfile::pointPair(double wavelength, double openingPercent)
{
    const int reach = sampleReach(openingPercent);
    std::vector<double> heights;
    for (int j = -reach; j <= reach; ++j)
        heights.push_back(4.0 * j);
    return ScreenProfile(wavelength, objectDistance, std::move(heights), 1, 6);
}

ScreenProfile::Sum ScreenProfile::sum(Vec source, double screenHeight, bool withChain) const
{
    Sum result;
    const Vec screenPoint{screenDistance_, screenHeight};
    // Each path gets the previous path's exit x as the fallback for an exit that does not exist;
    // the first path gets 0.
    double exitX = 0;
    for (double y : heights_) {
        const ThickLens::Path p = lens_.path(source, y, screenPoint, exitX);
        exitX = p.exit.x;
        const double phi = 2 * std::numbers::pi * p.optical / lambda_;
        result.total = result.total + phasorLength_ * Vec{std::sin(phi), std::cos(phi)};
        if (withChain)
            result.chain.push_back(result.total);
    }
    return result;
}

double ScreenProfile::intensity(Vec source, double screenHeight) const
{
    const Vec s = sum(source, screenHeight).total;
    return (s.x * s.x + s.y * s.y) / intensityDivisor_;
}

}  // namespace linse
