/*
 * Gives the start displacements and drawing scales of the four plucked shapes and their larger
 * preview forms. It also gives the hammer's bell of velocities, the bounds on the hammer input and
 * the sine shape's period under the stepped scheme.
 */
#include "string_start.h"

#include <cmath>
#include <numbers>

namespace welle::string_start {

using std::numbers::pi;

double displacement(Shape shape, int i)
{
    switch (shape) {
    case Shape::Middle:
        // A triangle peaking at 5 at point 50, with 0 at both supports.
        return i <= 50 ? i / 10.0 : (100 - i) / 10.0;
    case Shape::Side:
        // Rises to 10 at point 10, then falls continuously, since (100 - 10)/9 = 10, to 0 at point
        // 100.
        return i <= 10 ? double(i) : (100 - i) / 9.0;
    case Shape::Sine:
        // Two whole sine periods, with zeros at points 0, 50 and 100.
        return 2 * std::sin(4 * pi * i / 100);
    case Shape::RaisedEnd:
        // Point 0 starts at 7 and falls to 0 at point 7.
        return i <= 7 ? 7.0 - i : 0.0;
    }
    // This is reached only for a value outside the four enumerators.
    return 0;
}

double animationScale(Shape shape)
{
    switch (shape) {
    case Shape::Middle:
        return 1.6 * 15;
    case Shape::Side:
    case Shape::RaisedEnd:
        return 1.6 * 7;
    case Shape::Sine:
        return 1.6 * 25;
    }
    return 1;
}

double previewDisplacement(Shape shape, int i)
{
    switch (shape) {
    case Shape::Middle:
        return i <= 50 ? double(i) : 100.0 - i;
    case Shape::Side:
        return i <= 10 ? 3.0 * i : (100 - i) / 3.0;
    case Shape::Sine:
        return 16 * std::sin(4 * pi * i / 100);
    case Shape::RaisedEnd:
        return i <= 4 ? 10.0 * (4 - i) : 0.0;
    }
    return 0;
}

// This is a bell of velocities with peak -3 at point n. For n = 5 and w = 30, point 10 gets
// -3·exp(-25/30) ≈ -1.30.
double hammerVelocity(double n, double w, int i) { return -3 * std::exp(-(i - n) * (i - n) / w); }

bool acceptsHammerPoint(double n) { return n >= 5 && n <= 72; }
bool acceptsHammerWidth(double w) { return w >= 4 && w <= 30; }

double sineShapePeriodFrames()
{
    // Mode of wave number k = 4π/100: ω = 2√C sin(k/2); leapfrog: sin(Ω dt/2) = ω dt/2.
    const double omega = 2 * std::sqrt(coupling) * std::sin(2 * pi / 100);
    // This is the leapfrog frequency, so ω·dt/2 must stay at or below 1 for asin. Here ω ≈ 0.1256
    // and the period comes to about 52.6 frames.
    const double stepped = 2 / timeStep * std::asin(omega * timeStep / 2);
    return 2 * pi / stepped / timeStep;
}

}  // namespace welle::string_start
