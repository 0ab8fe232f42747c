#pragma once

#include <cmath>

namespace linse {

// A point or a displacement in drawing units.
struct Vec {
    double x = 0;
    double y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(double f, Vec a) { return {f * a.x, f * a.y}; }
    double length() const { return std::hypot(x, y); }
};

inline double distance(Vec a, Vec b) { return (b - a).length(); }

}  // namespace linse
