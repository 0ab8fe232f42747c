#pragma once

#include <string>

// The rope with a density jump: points 50 to 100 weigh R times as much as points 0 to 49.
namespace welle::density_jump {

constexpr int lastPoint = 100;
constexpr int firstHeavyPoint = 50;
constexpr double coupling = 1.0e6;
constexpr double startTimeStep = 0.0005;
constexpr double mouseTimeStep = 0.0008;
constexpr double lightRightTimeStep = 0.0004;   // asked for while R < 0.5
constexpr double startRatio = 4;

// The mass-ratio slider (0 to 110): 4:1 at 0, 1:1 around 30, 1:9 at 110. R is the mass of a
// right point relative to a left one; the text names left to right.
struct Ratio {
    double r;
    std::string text;
};
Ratio ratioFromSlider(int value);
// The text of a ratio as the slider writes it: "1:4" for R = 4, "4:1" for R = 1/4.
std::string ratioText(double r);

// The largest time step at which the chain stays stable for this ratio: 0.8 of 2/ω_max with
// ω_max = 2√(C / m_light), m_light the lighter part's mass. Asking for more gets this.
double stableTimeStep(double r);
double boundedTimeStep(double wanted, double r);
// The step a rope of ratio r runs at when `wanted` is asked for (the start-up's or the mouse's
// step): below R = 0.5 no more than the light right part's step, and never beyond the
// stability limit. It depends on the ratio now, not on ratios the slider passed before.
double timeStepFor(double wanted, double r);

// Points of the heavier half are drawn larger and red, of the lighter one small and blue.
enum class Tint { Blue, Red, Black };
struct PartLook {
    double radius;
    Tint tint;
};
struct Look {
    PartLook left;
    PartLook right;
};
Look lookForRatio(double r);
// The look of every start-up, whatever R is.
Look startLook();

// Reflected and transmitted share of an incoming wave's height at the jump.
double reflection(double r);
double transmission(double r);

}  // namespace welle::density_jump
