#pragma once

#include "controls.h"

// A picture box addressed in a unit of its own rather than in its window's logical units:
// a Cornu spiral sized in millimetres, a pointer chain placed in pixels. It is the same
// drawing surface with the same primitives; only the scale differs, and the scale goes
// through the one zoom factor like everything else, so a zoomed window keeps its pictures
// in proportion.
namespace shell::picture_scale {

inline constexpr double twipsPerInch = 1440.0;
inline constexpr double millimetresPerInch = 25.4;
inline constexpr double twipsPerPixel = 15.0;   // a pixel at 100 %

inline constexpr SurfaceScale millimetres{twipsPerInch / millimetresPerInch, twipsPerInch / millimetresPerInch};
inline constexpr SurfaceScale pixels{twipsPerPixel, twipsPerPixel};

// A picture box of the control table drawn in millimetres or in pixels.
inline ControlSpec inMillimetres(const ControlSpec& pictureBox)
{
    return pictureBox.logicalScale(millimetres.twipsPerUnitX, millimetres.twipsPerUnitY);
}
inline ControlSpec inPixels(const ControlSpec& pictureBox)
{
    return pictureBox.logicalScale(pixels.twipsPerUnitX, pixels.twipsPerUnitY);
}

}  // namespace shell::picture_scale
