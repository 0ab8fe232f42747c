/*
 * Simulates the lattice: the constructor puts every point at rest at its lattice place with zero
 * velocity, then displaces the focus row. Each step updates the inner 11 x 11 points only, so the
 * outer ring stays fixed as a boundary. The update sets the velocity first and then moves the
 * position with that new velocity. After each sweep, two edge points are checked once for the
 * arrival of the disturbance.
 */
#include "quake_lattice.h"

#include <cmath>

namespace feld {

QuakeLattice::QuakeLattice()
{
    // Old and current positions start equal, so the first wipe falls where the point is drawn.
    for (int i = -edge; i <= edge; ++i)
        for (int j = -edge; j <= edge; ++j) {
            LatticePoint& p = point(i, j);
            p.x = p.oldX = restX(i);
            p.y = p.oldY = restY(j);
        }
    // The focus is pushed 1.2 spacings to the right, its two neighbours half as far.
    point(0, 0).x = point(0, 0).oldX = restX(0) + 1.2 * spacing;
    point(-1, 0).x = point(-1, 0).oldX = restX(-1) + 0.6 * spacing;
    point(1, 0).x = point(1, 0).oldX = restX(1) + 0.6 * spacing;
}

void QuakeLattice::step()
{
    for (int i = -moving; i <= moving; ++i)
        for (int j = -moving; j <= moving; ++j) {
            LatticePoint& p = point(i, j);
            double ax = 0, ay = 0;
            for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const LatticePoint& n = at(i + di, j + dj);
                const double dx = n.x - p.x, dy = n.y - p.y;
                const double length = std::sqrt(dx * dx + dy * dy);
                // Two points on top of each other pull in no direction.
                if (length == 0)
                    continue;
                // A stretched spring (length > spacing) pulls toward the neighbour and a
                // compressed one pushes away; dividing by length turns pull·dx into the x
                // component.
                const double pull = stiffness * (length - spacing) / length;
                ax += pull * dx;
                ay += pull * dy;
            }
            p.vx += dt * ax;
            p.vy += dt * ay;
            p.oldX = p.x;
            p.oldY = p.y;
            p.x += dt * p.vx;
            p.y += dt * p.vy;
        }
    ++steps_;
    // Time is the step count times dt, not a running sum, so after n steps it equals n·dt exactly.
    time_ = steps_ * dt;

    // Cleared every step, so an arrival is reported only by the step that detects it.
    transverseNow_.reset();
    longitudinalNow_.reset();
    // Watches point (0, 5), the last moving point in the focus's column, for a vertical move of
    // more than 3 units; the longitudinal check watches (5, 0) horizontally.
    if (!transverseArrived_ && std::fabs(at(0, moving).y - restY(moving)) > arrivalThreshold) {
        transverseArrived_ = true;
        transverseNow_ = time_;
    }
    if (!longitudinalArrived_ && std::fabs(at(moving, 0).x - restX(moving)) > arrivalThreshold) {
        longitudinalArrived_ = true;
        longitudinalNow_ = time_;
    }
}

}  // namespace feld
