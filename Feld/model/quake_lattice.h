#pragma once

#include <array>
#include <optional>

// A plane section of the earth: 13 x 13 mass points on a square lattice, each joined to its
// four nearest neighbours by springs. The outer ring stays at rest. The focus and its two
// horizontal neighbours start displaced horizontally and are then left to the springs.
namespace feld {

struct LatticePoint {
    double x = 0, y = 0;          // position
    double vx = 0, vy = 0;        // velocity
    double oldX = 0, oldY = 0;    // position before the last step, where the drawing is wiped
};

class QuakeLattice {
public:
    static constexpr int edge = 6;         // indices run from -6 to 6
    static constexpr int moving = 5;       // the 11 x 11 points with |i|, |j| <= 5 move
    static constexpr double spacing = 40;  // also the springs' rest length
    static constexpr double stiffness = 300;   // force per unit mass and unit stretch
    static constexpr double dt = 0.0025;
    static constexpr double centreX = 280, centreY = 275;
    static constexpr double screenYScale = 0.73;   // the screen shows (X, Y) at (X, 0.73 Y)
    // An edge particle counts as reached when it is this far from its rest position.
    static constexpr double arrivalThreshold = 3;

    QuakeLattice();

    static double restX(int i) { return centreX + spacing * i; }
    static double restY(int j) { return centreY + spacing * j; }

    const LatticePoint& at(int i, int j) const { return points_[index(i, j)]; }
    double time() const { return time_; }
    long steps() const { return steps_; }

    // One sweep over the moving points in place (i outer, j inner, both from -5 to 5): a point's
    // force uses the new positions of the neighbours already moved in this sweep.
    void step();
    // The time of the step after which the disturbance first reached the edge: the lower edge
    // below the focus moved vertically (transverse), the right edge in the focus's row moved
    // horizontally (longitudinal). Each is reported by exactly one step.
    std::optional<double> transverseArrivalNow() const { return transverseNow_; }
    std::optional<double> longitudinalArrivalNow() const { return longitudinalNow_; }

private:
    static int index(int i, int j) { return (i + edge) * (2 * edge + 1) + (j + edge); }
    LatticePoint& point(int i, int j) { return points_[index(i, j)]; }

    std::array<LatticePoint, (2 * edge + 1) * (2 * edge + 1)> points_;
    double time_ = 0;
    long steps_ = 0;
    bool transverseArrived_ = false;
    bool longitudinalArrived_ = false;
    std::optional<double> transverseNow_;
    std::optional<double> longitudinalNow_;
};

}  // namespace feld
