#pragma once

#include <array>

#include "slitpattern/model/zeiger.h"

// The interference of N equally spaced slits seen as a chain of N equal phasors, each turned
// against its neighbour by the phase step of the path difference. Lengths are in the units of
// the phasor picture, angles in degrees.
namespace slitpattern {

constexpr int kMinSlits = 2;
constexpr int kMaxSlits = 7;

// True when every phase i * step (i < kMaxSlits) stays finite for any direction, so a
// spacing/wavelength pair that passes can never put a non-finite number on the screen.
bool phaseStepStaysFinite(double spacing, double wavelength);

struct PhasorSum {
    double x = 0;
    double y = 0;
    double length = 0;             // the height of the pattern bar at this angle
    double amplitudePercent = 0;   // length relative to N slit phasors in line
};

class MultiSlit {
public:
    // The slit phasors are sized so that N of them in line reach the picture's edge.
    MultiSlit(double pictureWidth, double pictureHeight);

    double wavelength() const { return wavelength_; }
    double spacing() const { return spacing_; }
    int slitCount() const { return slitCount_; }
    double pictureWidth() const { return width_; }
    double pictureHeight() const { return height_; }
    // Callers pass values that phaseStepStaysFinite accepts and a count in 2..7.
    void setWavelength(double v) { wavelength_ = v; }
    void setSpacing(double v) { spacing_ = v; }
    void setSlitCount(int n);

    double slitPhasorLength() const { return slits_[0].r(); }
    const Zeiger& slitPhasor(int i) const { return slits_.at(std::size_t(i)); }

    // Phase step between neighbouring slits, degrees: 360 g sin(theta) / lambda.
    double phaseStepDegrees(double thetaDegrees) const;

    // Turns the slit phasors for the direction and adds them tip to tail from the picture's
    // centre; with a target, the chain is painted in black and the sum in red on top.
    PhasorSum addPhasors(double thetaDegrees, DrawTarget* picture = nullptr);

private:
    double width_;
    double height_;
    double wavelength_ = 0.002;
    double spacing_ = 0.02;
    int slitCount_ = kMaxSlits;
    std::array<Zeiger, kMaxSlits> slits_;
};

struct Segment {
    double x1, y1, x2, y2;
};

// The bar one angle adds to the pattern strip: a vertical line up from the bottom edge at
// theta / 90 of the strip's width, as high as the sum phasor is long.
Segment patternBar(double thetaDegrees, double stripWidth, double stripHeight, double sumLength);

// A ray leaving a slit at (slitEndX, slitEndY), turned downward by theta about that end. The
// length is negative when the ray runs to the right of the slit, as in the sketch.
Segment turnedRay(double slitEndX, double slitEndY, double length, double thetaDegrees);

}  // namespace slitpattern
