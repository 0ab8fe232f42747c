#pragma once

#include "vec.h"

// Eight elementary centres in a slit 320 drawing units wide send waves in the direction beta;
// each outgoing wave counts its phase until it has run three quarters of a wavelength plus its
// path difference, and its last phase becomes a link of the chain whose length is the
// amplitude in that direction. Screen units, y down.
namespace huygens {

struct SlitWavelets {
    static constexpr int centres = 8;
    static constexpr double phaseStep = 0.2105;
    static constexpr double linkLength = 40;

    double beta = 0;     // radians
    double lambda = 20;

    static bool acceptsAngleDegrees(double b) { return b >= -10 && b <= 60; }
    static bool acceptsWavelength(double l) { return l >= 10 && l <= 25; }

    // The centre heights: c + s (-160 + 40 k).
    static double centreY(int k, double centre = 250, double scale = 1) { return centre + scale * (-160 + 40.0 * k); }
    // Drawing units per radian of phase: one wavelength is 8 lambda drawing units.
    double unitsPerRadian() const;
    // How far the wave of centre k runs before its phase is taken.
    double outgoingLength(int k) const;
    // The last phase drawn for centre k: the first phase step whose distance p phi lies beyond
    // the outgoing length.
    double endPhase(int k) const;
    double phasorLength() const;
    // Near the straight-on direction (|beta| <= 10 degrees) the chain of full links would run
    // down through the notes and under the controls: there it is drawn at a smaller scale,
    // from further right, between the rays, the amplitude line and the notes.
    bool nearlyStraight() const;
    double drawnLinkLength() const { return nearlyStraight() ? 22 : linkLength; }
    Vec chainStart() const;
    Vec chainTip() const;           // after all eight drawn links
    double amplitude() const;       // the length of the chain of full links - 1.5
};

}  // namespace huygens
