#pragma once

#include <array>
#include <vector>

// The string of demonstration 4d: 101 points between two supports, plucked into one of four
// shapes and released from rest, or struck straight with a bell of velocities.
namespace welle::string_start {

constexpr int lastPoint = 100;
constexpr double coupling = 1;
constexpr double timeStep = 0.95;   // below the stability limit 1 of this scheme with C = 1

enum class Shape { Middle = 1, Side = 2, Sine = 3, RaisedEnd = 4 };

// Start displacement of point i for a plucked shape.
double displacement(Shape shape, int i);
// The drawing scale of the animation for that shape, and when struck.
double animationScale(Shape shape);
constexpr double struckScale = 10;
// How each shape is previewed, larger, in the choice of shapes.
double previewDisplacement(Shape shape, int i);

// Velocity of point i right after a hammer of width w struck at point n.
double hammerVelocity(double n, double w, int i);

// Input rules.
bool acceptsHammerPoint(double n);
bool acceptsHammerWidth(double w);

// The sine shape is a standing wave of the chain: its angular frequency with the leapfrog
// step, and its period in frames.
double sineShapePeriodFrames();

}  // namespace welle::string_start
