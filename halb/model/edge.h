#pragma once

#include "phasor_sum.h"

// Parallel light passes above a sharp edge; the open half of the wavefront is replaced by 400
// Huygens sources 2 model units apart, starting 2 units above the edge, and a screen 3000
// units away collects their phasors. Heights are model units, 2 per drawing unit.
namespace halb {

class Edge {
public:
    static constexpr int sources = 400;
    static constexpr double screenDistance = 3000;
    static constexpr double lowestWavelength = 400;   // nm
    static constexpr double highestWavelength = 800;
    static constexpr double defaultWavelength = 633;

    static bool acceptsWavelength(double nanometres);

    explicit Edge(double nanometres);

    double wavelengthNm() const { return nanometres_; }
    // In model units: 633 nm is 5.
    double modelWavelength() const { return w_; }
    static double sourceHeight(int i) { return 2.0 * i; }   // i = 1 ... 400

    // The phasors of all sources at screen height h, added; with the chain of partial sums
    // when asked.
    PhasorSum sum(double h, bool keepChain = false) const;
    // Length of the amplitude bar at h: 10 |sum| / w.
    double amplitude(double h) const;
    double amplitudeOf(const PhasorSum& s) const;

    // Drawing rows: screen height h lies at y = 175 - h/2.
    static double rowOf(double h) { return 175 - h / 2; }
    static double heightOf(double row) { return 2 * (175 - row); }

private:
    double nanometres_;
    double w_;
};

}  // namespace halb
