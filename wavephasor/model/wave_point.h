#pragma once

namespace wavephasor {

// A position in the logical units of a window (x to the right, y downward).
struct Point {
    double x = 0;
    double y = 0;
};

}  // namespace wavephasor
