/*
 * Steps a thread pendulum and a spring pendulum side by side with a leapfrog scheme, checks typed
 * settings, and maps the state to screen points. The constructor starts the velocities half a step
 * early. Each step advances time, then the velocities, then the positions, then records each
 * pendulum's first period once, and wraps the diagram time.
 */
#include "model/pendulum.h"

#include <cmath>
#include <numbers>

namespace zeiger {

double PendulumInput::divergenceLimit(double length, double gravity)
{
    // Example: L = 0.8, g = 9.81 gives 2·√0.0815 ≈ 0.571 s.
    return 2 * std::sqrt(length / gravity);
}

bool PendulumInput::acceptsTimeStep(double dt, double length, double gravity)
{
    return dt >= 0.001 && dt <= 2 && dt < divergenceLimit(length, gravity);
}

PendulumRun::PendulumRun(const PendulumSettings& settings)
    : settings_(settings),
      theta0_(settings.startAngle * std::numbers::pi / 180),
      s0_(100 * settings.length * theta0_),
      theta_(theta0_),
      x_(settings.springPercent * s0_ / 100)
{
    const double g = settings_.gravity, dt = settings_.timeStep;
    // The velocities start half a step early, so positions and velocities leapfrog.
    vTheta_ = -g * std::sin(theta_) * dt / 2;
    vx_ = -g * x_ * dt / 2;
}

PendulumRun::StepEvents PendulumRun::step()
{
    const double g = settings_.gravity, dt = settings_.timeStep, L = settings_.length;
    StepEvents events;
    t_ += dt;

    // The old values are kept only for the turning tests below.
    const double vxOld = vx_, vThetaOld = vTheta_;
    // Velocities are updated from the old positions, and positions from the new velocities;
    // swapping the two blocks would break the half-step offset.
    vx_ -= dt * g * x_;
    vTheta_ -= dt * g * std::sin(theta_);

    const double xOld = x_, thetaOld = theta_;
    x_ += dt * vx_ / L;
    theta_ += dt * vTheta_ / L;

    // The velocity turns from positive to negative at the first return to the start side:
    // one full period has passed.
    if (!springPeriod_ && vxOld > 0 && xOld > x_) {
        springPeriod_ = t_;
        events.springPeriodFound = true;
    }
    if (!threadPeriod_ && vThetaOld > 0 && thetaOld > theta_) {
        threadPeriod_ = t_;
        events.threadPeriodFound = true;
    }

    tau_ += dt;
    // At 50 units per second from x = 20, the diagram wraps once τ passes 11.6 s, about 1160 steps
    // at dt = 0.01.
    if (diagramAxisX + diagramUnitsPerSecond * tau_ > diagramWrapX) {
        tau_ = 0;
        events.diagramWrapped = true;
    }
    return events;
}

double PendulumRun::threadAmplitudeMetres() const
{
    return settings_.length * theta0_;
}

double PendulumRun::springAmplitudeMetres() const
{
    return settings_.springPercent * settings_.length * theta0_ / 100;
}

PlanePoint PendulumRun::threadBob() const
{
    const double r = 100 * settings_.length;
    return {suspension.x + r * std::sin(theta_), suspension.y + r * std::cos(theta_)};
}

std::array<PlanePoint, 13> PendulumRun::zigzag(double fromX, double toothWidth)
{
    std::array<PlanePoint, 13> points;
    for (int j = 0; j < 13; ++j)
        points[j] = {fromX + j * toothWidth / 2, j % 2 == 0 ? springLowY : springHighY};
    return points;
}

}  // namespace zeiger
