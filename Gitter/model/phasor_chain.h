#pragma once

#include <cmath>
#include <vector>

// Phasors added tip to tail. The picture of a slit or a grating for one screen point is this
// chain: every centre contributes a phasor, the partial sums are the chain's joints and the
// last one is the resultant, whose squared length is the intensity. The phases of these
// demonstrations reach 10^8 rad, so everything is in double.
namespace gitter {

struct Joint {
    double s = 0;   // sum of the sines: to the right on the picture
    double c = 0;   // sum of the cosines: upwards on the picture
};

class PhasorChain {
public:
    PhasorChain() : joints_{Joint{}} {}

    // Adds a phasor of the given length at the given phase.
    void add(double phase, double length = 1)
    {
        const Joint last = joints_.back();
        joints_.push_back({last.s + length * std::sin(phase), last.c + length * std::cos(phase)});
    }

    // The joints from the origin (0, 0) to the resultant's tip, one more than the phasors.
    const std::vector<Joint>& joints() const { return joints_; }
    Joint resultant() const { return joints_.back(); }
    int phasors() const { return static_cast<int>(joints_.size()) - 1; }
    // The squared length of the resultant.
    double intensity() const
    {
        const Joint r = resultant();
        return r.s * r.s + r.c * r.c;
    }

private:
    std::vector<Joint> joints_;
};

// The round trip from a source on the axis, `before` ahead of the slit plane, through a centre
// at height h to a screen point at height y, `behind` beyond the slit plane, as a phase for
// the model wavelength w.
double pathPhase(double h, double y, double before, double behind, double w);

}  // namespace gitter
