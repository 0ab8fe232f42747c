#pragma once

#include "phasor_chain.h"

#include <vector>

// A single slit with 20 centres in its opening, a source and a screen far away on the axis;
// for light (wavelength in nm, width in mm) or centimetre waves (both in cm).
namespace gitter {

class SingleSlit {
public:
    enum class Wave { Light, Centimetre };
    static constexpr int centres = 20;
    static constexpr double distance = 300000;   // source to slit, and slit to screen
    static constexpr double barScale = 1.7;       // the squared resultant is drawn over 1.7
    static constexpr double axisRow = 175;        // the screen row of Y = 0

    static bool acceptsLightWavelength(double nm) { return nm >= 400 && nm <= 900; }
    static bool acceptsLightWidth(double mm) { return mm >= 0.1 && mm <= 1; }
    static bool acceptsCentimetreWavelength(double cm) { return cm >= 2 && cm <= 10; }
    static bool acceptsCentimetreWidth(double cm) { return cm >= 5 && cm <= 50; }

    SingleSlit(Wave wave, double wavelength, double width);

    Wave wave() const { return wave_; }
    double modelWavelength() const { return w_; }
    double width() const { return b_; }        // in drawing units
    double spacing() const { return s_; }
    // Height of centre k (1 ... 20): from b/2 - s/2 down to -b/2 + s/2.
    double centreHeight(int k) const { return b_ / 2 - k * s_ + s_ / 2; }

    // The 20 unit phasors for the screen point at height y, chained.
    PhasorChain chain(double y) const;
    // The bar's length on the screen: the squared resultant over 1.7.
    double bar(double y) const { return chain(y).intensity() / barScale; }
    // The single-slit law for the screen row d rows off the axis, scaled to the central bar.
    double theory(double d, double centralBar) const;

    // Screen height of a surface row, and the row of a screen height.
    static double screenHeight(double row) { return 1000 * (axisRow - row); }
    static double row(double y) { return axisRow - y / 1000; }

private:
    Wave wave_;
    double w_;
    double b_;
    double s_;
};

}  // namespace gitter
