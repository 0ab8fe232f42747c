/*
 * Keeps a phasor's two forms consistent. setR and setPhase recompute the components from the
 * stored polar pair, and setX and setY recompute length and phase from the components. Every
 * setter rejects a non-finite argument before storing anything.
 */
#include "slitpattern/model/zeiger.h"

#include <cmath>
#include <stdexcept>

namespace slitpattern {

namespace {

void requireFinite(double v)
{
    if (!std::isfinite(v))
        throw std::invalid_argument("Zeiger: value is not a finite number");
}

}  // namespace

void Zeiger::setR(double v)
{
    requireFinite(v);
    r_ = v;
    x_ = std::cos(phase_) * v;
    y_ = std::sin(phase_) * v;
}

void Zeiger::setPhase(double degrees)
{
    requireFinite(degrees);
    phase_ = degrees / 180 * Pi;
    x_ = std::cos(phase_) * r_;
    y_ = std::sin(phase_) * r_;
}

void Zeiger::setX(double v)
{
    requireFinite(v);
    x_ = v;
    takeDirectionFromComponents();
}

void Zeiger::setY(double v)
{
    requireFinite(v);
    y_ = v;
    takeDirectionFromComponents();
}

void Zeiger::takeDirectionFromComponents()
{
    // hypot only overflows when the true length exceeds the largest double.
    const double length = std::hypot(x_, y_);
    if (!std::isfinite(length))
        throw std::overflow_error("Zeiger: length overflows");
    r_ = length;
    // Handles the vertical case exactly: the zero vector gets phase Pi/2 and length 0.
    if (x_ == 0) {
        phase_ = y_ >= 0 ? Pi / 2 : 3 * Pi / 2;
        return;
    }
    double p = std::atan2(y_, x_);
    // Moves atan2's range of (-Pi, Pi] onto [0, 2 Pi).
    if (p < 0)
        p += 2 * Pi;
    // atan2 of a tiny negative y gives -0.0…01, which the addition rounds up to 2 Pi.
    if (p >= 2 * Pi)
        p = 0;
    phase_ = p;
}

void Zeiger::paint(DrawTarget& ausgabe, float x0, float y0) const
{
    // Declared before the width is changed, so its destructor restores the remembered width even
    // when line throws.
    struct WidthRestorer {
        DrawTarget& target;
        int remembered;
        ~WidthRestorer() { target.setDrawWidth(remembered); }
    } restorer{ausgabe, ausgabe.drawWidth()};
    ausgabe.setDrawWidth(dicke_);
    const float dx = float(x_);
    const float dy = float(y_);
    ausgabe.line(x0, y0, x0 + dx, y0 - dy, farbe_);
}

}  // namespace slitpattern
