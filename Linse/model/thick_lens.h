#pragma once

#include "vec.h"

#include <optional>

namespace linse {

// The biconvex glass lens of demonstrations 10b to 10d: two circles of radius 200, the left
// surface's centre at (180, 0), the right one's at (-180, 0), so the lens is 40 thick on the
// axis. Coordinates: x to the right from the lens plane, heights upward from the axis.
// A path through the lens is bent only once, at the lens plane: from the source straight to
// (0, y), and from there straight to the target; in the glass it runs straight from the entry
// to the exit point.
class ThickLens {
public:
    static constexpr double radius = 200;
    static constexpr double centreOffset = 180;
    static double halfHeight();   // sqrt(200^2 - 180^2) = 87.178

    explicit ThickLens(double refractiveIndex) : n_(refractiveIndex) {}
    double refractiveIndex() const { return n_; }

    // Where the line from the source through (0, y) enters the left surface (nearer root).
    static std::optional<double> entryX(Vec source, double y);
    // Where the line from (0, y) to the target leaves the right surface (farther root).
    static std::optional<double> exitX(double y, Vec target);

    struct Path {
        Vec entry;
        Vec exit;
        double optical = 0;     // |source entry| + n |entry exit| + |exit target|
        double geometric = 0;   // the same without n
    };
    // The path through (0, y). An exit that does not exist keeps `fallbackExitX`.
    Path path(Vec source, double y, Vec target, double fallbackExitX = 0) const;

private:
    double n_;
};

}  // namespace linse
