#pragma once

#include <functional>
#include <optional>
#include <vector>

// A plane wave falls at the glancing angle ß onto n lattice planes of z + 1 atoms each. For
// every row of the angle scale the waves that all atoms scatter towards that row are added as
// phasors, plane by plane, so the intensity curve can be shown sharpening into the Bragg
// reflex. Lengths are in the demonstration's model units (the wavelength is a few units, the
// source and the scale some hundred thousand units away).
namespace bragg {

// Uniform random numbers in [0, 1): the program's injected source.
using Uniform = std::function<double()>;

struct Parameters {
    double wavelength = 0;   // WL
    double spacing = 0;      // d, between the planes and between the atoms of a plane
    int atoms = 0;           // z: a plane holds z + 1 atoms
    int order = 0;           // k
    int planes = 0;          // n
    bool ordered = true;     // regular ("r") or disordered ("u") atoms
};

// What a proposal fixes, and which of its values the user is asked for.
struct Proposal {
    Parameters parameters;
    bool asksAtoms = false;       // b and d: z only
    bool asksEverything = false;  // g: every parameter
    bool asksIncidence = false;   // e and g: an incidence angle off the Bragg angle
};
// The proposals a ... g; none for any other choice.
std::optional<Proposal> proposal(char choice);

// s = k·WL/(2d), the sine of the Bragg angle.
double braggSine(const Parameters& p);
// arcsin s in radians, computed as arctan(s/√(1 − s²)). Not finite where no reflection exists
// (s ≥ 1, or s not a number): the caller treats that as a failed computation.
double braggAngle(double s);
double degrees(double radians);
double radians(double degrees);

// The scale: rows 420 (0°) up to 1, each standing for a height H = 1000·(420 − y) on a screen
// 350000 units to the right of the crystal's centre, so tan θ = (420 − y)/350.
inline constexpr int scaleRows = 420;
double heightOfRow(double y);
double rowOfAngle(double radians);
double angleOfRow(double y);

// Σsin and Σcos of a set of phasors; the intensity is their squared length.
struct Phasor {
    double sin = 0;
    double cos = 0;
    Phasor& operator+=(const Phasor& o)
    {
        sin += o.sin;
        cos += o.cos;
        return *this;
    }
    double intensity() const { return sin * sin + cos * cos; }
};

class Crystal {
public:
    // The atom positions are fixed here; a disordered crystal draws each atom's sideways shift
    // from `random` once. `incidence` is ß in radians.
    Crystal(const Parameters& p, double incidence, Uniform random);

    const Parameters& parameters() const { return p_; }
    double incidence() const { return incidence_; }
    int atomsPerPlane() const { return p_.atoms + 1; }
    double atomX(int plane, int j) const { return x_[static_cast<std::size_t>(plane * atomsPerPlane() + j)]; }
    // Depth of a plane below the surface.
    double depth(int plane) const { return p_.spacing * plane; }

    // The phasors that plane `plane` sends to the height H on the scale. In a disordered
    // crystal every evaluation shakes each atom's depth towards the scale by a fresh random
    // amount of up to d/6, as thermal motion would.
    Phasor planeSum(int plane, double height) const;
    // Adds plane `plane` to the sums of every scale row.
    void addPlane(int plane);
    int planesAdded() const { return added_; }
    const Phasor& rowSum(int y) const { return sums_[static_cast<std::size_t>(y)]; }
    double intensity(int y) const { return rowSum(y).intensity(); }
    // Every row's intensity finite: false once the computation has gone wrong.
    bool finite() const;

    // Where the curve is drawn: x = 570 − I/(25·√z).
    double curveX(double intensity) const;

private:
    double pathToSource(double depth, double x) const;

    Parameters p_;
    double incidence_;
    double sourceHeight_;
    Uniform random_;
    std::vector<double> x_;
    std::vector<double> sourcePaths_;   // r1 of every atom: the same for every row
    std::vector<Phasor> sums_;          // index 1 ... 420
    int added_ = 0;
};

}  // namespace bragg
