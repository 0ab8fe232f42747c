#pragma once

#include <array>
#include <numbers>

// The oblique view of a slit with six parallel rays leaving it at 30 degrees, and the polygon
// of the six phasors that arrive at the wavefront AC. The path difference BC is fixed at
// 10 cm; the wavelength decides whether the polygon closes.
namespace gitter {

struct Point {
    double x = 0;
    double y = 0;
};

class ObliqueSlit {
public:
    static constexpr int rays = 6;
    static constexpr double spacing = 38;          // between the rays at the slit
    static constexpr double perspective = 0.73;    // vertical squash of the oblique view
    static constexpr double polygonSide = 35;      // a phasor of the polygon at Z
    static constexpr double pathDifference = 10;   // BC in cm
    static constexpr Point start{80, 120};         // S1, the first ray's start
    static constexpr Point source{29, 177};        // Q
    static constexpr Point target{520, 260};       // Z
    static constexpr double startPhase = -std::numbers::pi / 2;
    static constexpr double phaseDrop = 0.2;       // per frame

    static bool acceptsWavelength(double cm) { return cm >= 5 && cm <= 20; }

    // One step along a ray: across and (up) on the picture.
    static double stepX();
    static double stepY();
    // Ray k (0 ... 5) has 13 + k points, j = 0 ... 12 + k.
    static int pointsOnRay(int k) { return 13 + k; }
    static Point rayPoint(int k, double j);
    static Point a() { return rayPoint(0, 12); }
    static Point b() { return rayPoint(5, 12); }
    static Point c() { return rayPoint(5, 17); }
    static Point bLabel() { return rayPoint(5, 11.5); }

    // A drawn phasor points to one of a hundred directions on an ellipse, a circle seen
    // obliquely: the index of the direction of phase phi (0 ... 100, where 100 is 0 again)
    // and the tip's offset (across, up) for an index.
    static int directionIndex(double phi);
    static Point ellipseOffset(int index);

    explicit ObliqueSlit(double lambdaCm) : lambda_(lambdaCm) {}
    double wavelength() const { return lambda_; }
    // The phase step from one point of a ray to the next: a step is BC / 5 long.
    double phaseStep() const { return 10 * std::numbers::pi / (3 * lambda_); }
    // The phase of point j of a ray at the time phase tau.
    double phase(int j, double tau) const { return j * phaseStep() + tau; }
    // The phases at the ends of the six rays, on the wavefront AC.
    std::array<double, rays> endPhases(double tau) const;
    // The polygon at Z: its seven corners as drawn (squashed by the perspective).
    std::array<Point, rays + 1> polygon(double tau) const;
    // The resultant of the six phasors of length 35, unsquashed, over their straight sum:
    // 0 when the polygon closes, 1 when all six point the same way.
    double openness() const;

private:
    double lambda_;
};

}  // namespace gitter
