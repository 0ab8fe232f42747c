/*
 * Holds the state of the jump-front animation. setUp fixes the wavelength, the phase step from
 * centre to centre and the jump. advance moves the front and turns the global phase once per
 * frame. jump starts a new front at centre 0 unless one is still on its way. Centres at or beyond
 * the front keep the phase from before the jump, and centres behind it show the shifted one. chain
 * adds the phasors of each ray's last centre starting from origin, and plotPoint turns that chain
 * into plot coordinates.
 */
#include "jump_front.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace koh {

namespace {
constexpr double kPi = std::numbers::pi;
}

JumpFront::JumpFront()
{
    // Entries i = 0 … 100 run round an ellipse with half-axes 18 and 13.14. Both 0 and 100 sit at
    // angle 0, so a phase that tableIndex rounds up to 100 still finds an entry.
    for (int i = 0; i < tableSize; ++i)
        table_[static_cast<std::size_t>(i)] = {18 * std::cos(2 * kPi * i / 100), 13.14 * std::sin(2 * kPi * i / 100)};
}

bool JumpFront::acceptsJumpFactor(double n) { return std::isfinite(n); }

double JumpFront::jumpFromFactor(double n)
{
    if (!std::isfinite(n))
        return 0;
    // n * 180 degrees modulo 360 degrees, taken on n itself so no digits are lost.
    return std::fmod(n, 2.0) * kPi;
}

void JumpFront::setUp(double lambdaCm, double jumpFactor)
{
    lambda_ = lambdaCm;
    // For example, λ = 10 cm gives a step of 0.25π per centre.
    step_ = 2.5 * kPi / lambdaCm;
    jump_ = jumpFromFactor(jumpFactor);
    phi0_ = -kPi / 2;
    front_ = frontStart;
    jumping_ = false;
    old_ = Colour::Red;
    new_ = Colour::Green;
}

void JumpFront::advance()
{
    front_ += 0.01 * kPi * lambda_;
    // The front moves by 0.01πλ per frame, 0.314 for λ = 10 cm. It therefore passes frontStart =
    // 16 after about 51 frames, and jump is allowed again from then on.
    if (front_ > frontStart)
        jumping_ = false;
    phi0_ -= 0.2;
}

bool JumpFront::jump()
{
    if (jumping_)
        return false;
    // phis_ moves by the same amount as phi0_, so the plot's x = 2(phis_ - phi0_) does not jump.
    phis_ -= jump_;
    phi0_ -= jump_;
    front_ = 0;
    jumping_ = true;
    std::swap(old_, new_);
    return true;
}

Point JumpFront::centre(int ray, int k)
{
    return {80 + 25.98 * k, 145 + 45.0 * (ray - 1) - 9.483 * k};
}

double JumpFront::phase(int k) const
{
    // Centre k is compared with the whole part of the front, so a front at 3.7 already counts
    // centre 3 as reached.
    return k >= static_cast<int>(std::floor(front_)) ? step_ * k + jump_ + phi0_ : step_ * k + phi0_;
}

JumpFront::Colour JumpFront::colour(int k) const { return k >= static_cast<int>(std::floor(front_)) ? old_ : new_; }

int JumpFront::tableIndex(double phase)
{
    const double turns = phase / (2 * kPi);
    // For a phase of -π/2, turns = -0.25 and its fractional part is 0.75, so the index is 75.
    const double index = std::round(100 * (turns - std::floor(turns)));
    // A NaN or infinite phase fails this comparison and is mapped to entry 0.
    if (!(index >= 0 && index <= 100))
        return 0;
    return static_cast<int>(index);
}

Point JumpFront::pointer(double phase) const { return pointerAtIndex(tableIndex(phase)); }

std::array<Point, JumpFront::rays> JumpFront::chain() const
{
    std::array<Point, rays> points{};
    Point at = origin;
    for (int r = 1; r <= rays; ++r) {
        const double psi = endPhase(r);
        at = {at.x + 30 * std::cos(psi), at.y - 21.9 * std::sin(psi)};
        points[static_cast<std::size_t>(r - 1)] = at;
    }
    return points;
}

Point JumpFront::plotPoint() const
{
    // advance lowers phi0_ by 0.2 each frame, so x grows by 0.4 per frame and crosses plotRight =
    // 460 after 650 frames. y is half the vertical offset of the chain's end from origin.
    return {plotLeft + 2 * (phis_ - phi0_), plotAxis + (chain().back().y - origin.y) / 2};
}

}  // namespace koh
