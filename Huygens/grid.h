#pragma once

// Logical units to twips, for control tables given in the window's drawing units.
namespace huygens {

struct Grid {
    double a;   // twips per unit along x
    double b;   // along y
    int x(double units) const { return static_cast<int>(units * a + 0.5); }
    int y(double units) const { return static_cast<int>(units * b + 0.5); }
};

}  // namespace huygens
