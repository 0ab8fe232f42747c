#pragma once

#include <array>
#include <optional>

// Thread pendulum against spring pendulum, both stepped with the same half-step scheme.
// The spring pendulum gets the thread pendulum's small-angle restoring constant, so it swings
// harmonically while the thread pendulum grows slower at large angles. Lengths on the screen
// are logical units, 100 of them to the metre.
namespace zeiger {

struct PendulumSettings {
    double length = 0.8;           // L, m
    double gravity = 9.81;         // g, m/s²
    double startAngle = 178;       // θ0, degrees
    double springPercent = 100;    // p, spring amplitude in % of the thread pendulum's
    double timeStep = 0.01;        // dt, s
};

// Which typed values the five input boxes take; anything else is asked again.
struct PendulumInput {
    static bool acceptsLength(double metres) { return metres >= 0.1 && metres <= 0.8; }
    static bool acceptsGravity(double g) { return g >= 1 && g <= 20; }
    // A start angle of 0 would leave nothing to swing and divide the diagram by zero.
    static bool acceptsStartAngle(double degrees) { return degrees > 0 && degrees <= 179.5; }
    static bool acceptsSpringPercent(double percent) { return percent >= 10 && percent <= 100; }
    // Beyond 2·√(L/g) the stepped spring pendulum grows without bound; at the limit itself it
    // still grows, linearly, so the limit is refused too.
    static bool acceptsTimeStep(double dt, double length, double gravity);
    static double divergenceLimit(double length, double gravity);
};

struct PlanePoint {
    double x = 0;
    double y = 0;
};

class PendulumRun {
public:
    static constexpr PlanePoint suspension{350, 90};
    static constexpr PlanePoint springRest{350, 390};
    static constexpr double diagramAxisX = 20;
    static constexpr double diagramAxisY = 270;
    static constexpr double diagramHalfHeight = 80;
    static constexpr double diagramUnitsPerSecond = 50;
    static constexpr double diagramWrapX = 600;
    static constexpr double springLowY = 385;
    static constexpr double springHighY = 395;

    explicit PendulumRun(const PendulumSettings& settings);

    struct StepEvents {
        bool springPeriodFound = false;
        bool threadPeriodFound = false;
        bool diagramWrapped = false;   // the diagram starts again at its left edge
    };
    // One frame of the computation: time, velocities, positions, period tests, diagram time.
    StepEvents step();

    const PendulumSettings& settings() const { return settings_; }
    double time() const { return t_; }
    double theta() const { return theta_; }
    double springX() const { return x_; }
    double diagramTime() const { return tau_; }
    double startAngleRadians() const { return theta0_; }
    double arcAmplitude() const { return s0_; }   // logical units
    std::optional<double> springPeriod() const { return springPeriod_; }
    std::optional<double> threadPeriod() const { return threadPeriod_; }

    // The amplitudes as the window prints them, in metres.
    double threadAmplitudeMetres() const;
    double springAmplitudeMetres() const;

    PlanePoint threadBob() const;
    PlanePoint springBob() const { return {springRest.x + x_, springRest.y}; }
    double plotX() const { return diagramAxisX + diagramUnitsPerSecond * tau_; }
    // Both curves are scaled to the same height, whatever the amplitudes.
    double threadCurveY() const { return diagramAxisY - diagramHalfHeight * theta_ / theta0_; }
    double springCurveY() const { return diagramAxisY - diagramHalfHeight * x_ / s0_; }

    // The walls stand at the spring pendulum's amplitude plus room for the bob.
    double leftWallX() const { return 310 - s0_; }
    double rightWallX() const { return s0_ + 390; }
    // Each spring has six teeth from its wall to the bob's centre.
    double leftToothWidth() const { return (x_ + s0_ + 40) / 6; }
    double rightToothWidth() const { return (s0_ + 40 - x_) / 6; }
    // The zigzag of a spring from fromX, teeth of the given width (negative runs to the left).
    static std::array<PlanePoint, 13> zigzag(double fromX, double toothWidth);

private:
    PendulumSettings settings_;
    double theta0_;
    double s0_;
    double t_ = 0;
    double theta_;
    double vTheta_;
    double x_;
    double vx_;
    double tau_ = 0;
    std::optional<double> springPeriod_;
    std::optional<double> threadPeriod_;
};

}  // namespace zeiger
