#pragma once

#include <array>

// Phasors along four rays from a slit to a screen point Z, drawn in an oblique view, with
// phase jumps of the distant source that travel outward along the rays. The window draws what
// this state says; the state knows no pixels beyond the drawing units of its geometry.
namespace koh {

struct Point {
    double x = 0;
    double y = 0;
};

class JumpFront {
public:
    enum class Colour { Green, Red };
    static constexpr int rays = 4;
    static constexpr int tableSize = 101;
    static constexpr double frontStart = 16;   // beyond the last centre: no jump under way
    static constexpr Point source{29, 212.5};
    static constexpr Point origin{530, 220};    // of the resultant at Z
    static constexpr double plotLeft = 200;
    static constexpr double plotRight = 460;
    static constexpr double plotAxis = 300;

    JumpFront();

    // 3 < lambda <= 15 cm.
    static bool acceptsWavelength(double cm) { return cm > 3 && cm <= 15; }
    // Any finite factor; the phase jump is taken modulo 2 pi, which shows the same picture
    // and keeps the per-frame phase step from being lost next to a huge jump.
    static bool acceptsJumpFactor(double n);
    static double jumpFromFactor(double n);

    // What the set-up does: the wavelength and jump for this run, phases and front reset.
    void setUp(double lambdaCm, double jumpFactor);
    // The again button: the global phase back to 0.
    void resetPhase() { phi0_ = 0; }
    // One frame's advance: the front moves on and the phases turn by 0.2.
    void advance();
    // The jump button; false when a jump is still travelling.
    bool jump();

    int lastCentre(int ray) const { return 11 + ray; }   // rays 1 ... 4
    static Point centre(int ray, int k);
    // The phase and colour centre k of a ray shows now.
    double phase(int k) const;
    Colour colour(int k) const;
    // The pointer's offset on the ellipse for a phase: table entry Round(100 * frac(p / 2 pi)).
    static int tableIndex(double phase);
    Point pointer(double phase) const;
    Point pointerAtIndex(int index) const { return table_[static_cast<std::size_t>(index)]; }

    // The phase that reaches Z along a ray, and the chain of the four at O.
    double endPhase(int ray) const { return phase(lastCentre(ray)); }
    std::array<Point, rays> chain() const;
    // The plot point of this frame; the plot starts again at its left end past the right one.
    Point plotPoint() const;
    bool plotFull() const { return plotPoint().x > plotRight; }
    void restartPlot() { phis_ = phi0_; }

    double lambda() const { return lambda_; }
    double step() const { return step_; }
    double jumpPhase() const { return jump_; }
    double front() const { return front_; }
    double globalPhase() const { return phi0_; }
    double plotOrigin() const { return phis_; }
    bool jumping() const { return jumping_; }
    Colour oldColour() const { return old_; }
    Colour newColour() const { return new_; }

private:
    std::array<Point, tableSize> table_{};
    double lambda_ = 10;
    double step_ = 0;      // phase step from centre to centre, 2.5 pi / lambda
    double jump_ = 0;
    double phi0_ = 0;
    double phis_ = 0;
    double front_ = frontStart;
    bool jumping_ = false;
    Colour old_ = Colour::Red;
    Colour new_ = Colour::Green;
};

}  // namespace koh
