/*
 * Intersects the straight lines through the lens plane point (0, y) with the two circular surfaces
 * and adds the air and glass lengths of the path they give.
 */
#include "thick_lens.h"

namespace linse {

double ThickLens::halfHeight() { return std::sqrt(radius * radius - centreOffset * centreOffset); }

std::optional<double> ThickLens::entryX(Vec source, double y)
{
    // The line is Y = y + m x, and putting it into (x - 180)^2 + Y^2 = 200^2 gives a x^2 - 2 u x +
    // c = 0. A source on the axis with y = 0 enters at 180 - 200 = -20.
    const double m = (y - source.y) / (0 - source.x);
    const double u = centreOffset - m * y;
    const double a = 1 + m * m;
    const double discriminant = u * u - a * (y * y + centreOffset * centreOffset - radius * radius);
    // A tangent line counts as a miss, and so does a NaN discriminant.
    if (!(discriminant > 0))
        return std::nullopt;
    return (u - std::sqrt(discriminant)) / a;
}

std::optional<double> ThickLens::exitX(double y, Vec target)
{
    const double s = (y - target.y) / target.x;
    const double v = s * y - centreOffset;
    const double a = 1 + s * s;
    const double discriminant = v * v - a * (centreOffset * centreOffset + y * y - radius * radius);
    if (!(discriminant > 0))
        return std::nullopt;
    // A target on the axis with y = 0 gives (-180 + 200) / 1 = 20, the right vertex.
    return (v + std::sqrt(discriminant)) / a;
}

ThickLens::Path ThickLens::path(Vec source, double y, Vec target, double fallbackExitX) const
{
    Path p;
    const double xe = entryX(source, y).value_or(0);
    p.entry = {xe, y + xe * (y - source.y) / (0 - source.x)};
    const double xa = exitX(y, target).value_or(fallbackExitX);
    p.exit = {xa, y - xa * (y - target.y) / target.x};
    const double inAir = distance(source, p.entry) + distance(p.exit, target);
    const double inGlass = distance(p.entry, p.exit);
    p.optical = inAir + n_ * inGlass;
    p.geometric = inAir + inGlass;
    return p;
}

}  // namespace linse
