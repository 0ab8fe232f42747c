/*
 * Models a crystal as planes of atoms and sums, for each row of the angle scale, the phasors of
 * waves that run from a distant source via every atom to that row. proposal maps the letters a to
 * g to parameters; braggSine and braggAngle give the reflection angle. Crystal sets its atom
 * positions and source paths once, at construction. addPlane then adds one plane's phasors into
 * the sums of the rows, which intensity and curveX turn into the plotted curve.
 */
#include "model/crystal.h"

#include <cmath>
#include <numbers>

namespace bragg {

namespace {
constexpr double sourceDistance = 300000;   // horizontally left of the crystal's centre
constexpr double scaleDistance = 350000;    // horizontally right of it
constexpr double twoPi = 2 * std::numbers::pi;
}  // namespace

std::optional<Proposal> proposal(char choice)
{
    // The fields of Parameters, in order: wavelength, spacing, atoms, order, planes, and whether
    // the atoms are ordered.
    const Parameters normal{3, 4, 12, 1, 16, true};
    Proposal p{normal, false, false, false};
    switch (choice) {
    case 'a':
        return p;
    case 'b':
        p.asksAtoms = true;
        return p;
    case 'c':
        p.parameters = {2, 4, 12, 2, 16, true};
        return p;
    case 'd':
        p.parameters = {1, 4, 12, 1, 16, true};
        p.asksAtoms = true;
        return p;
    case 'e':
        p.asksIncidence = true;
        return p;
    case 'f':
        p.parameters.ordered = false;
        return p;
    case 'g':
        p.asksEverything = true;
        p.asksIncidence = true;
        return p;
    default:
        return std::nullopt;
    }
}

double braggSine(const Parameters& p) { return p.order * p.wavelength / (2 * p.spacing); }

double braggAngle(double s)
{
    // A sine that is negative, not below 1, or NaN gets NaN, which the caller treats as a failed
    // choice.
    if (!(s >= 0 && s < 1))
        return std::nan("");
    // Equal to asin(s): for s = 0.375 it gives about 22.0°, and for s = 0.5 exactly 30°.
    return std::atan(s / std::sqrt(1 - s * s));
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// These helpers share the scale's formula tan θ = (scaleRows − y)/350.
double heightOfRow(double y) { return 1000 * (scaleRows - y); }
double rowOfAngle(double radians) { return scaleRows - 350 * std::tan(radians); }
double angleOfRow(double y) { return std::atan((scaleRows - y) / 350); }

Crystal::Crystal(const Parameters& p, double incidence, Uniform random)
    : p_(p), incidence_(incidence), sourceHeight_(sourceDistance * std::tan(incidence)), random_(std::move(random))
{
    const int perPlane = atomsPerPlane();
    // Centres the row of atoms: with 12 atoms and spacing 4 the offset is floor(24) + 2 = 26, so
    // the first atom sits at x = −26.
    const double offset = std::floor(p_.atoms * p_.spacing / 2) + p_.spacing / 2;
    x_.reserve(static_cast<std::size_t>(p_.planes * perPlane));
    sourcePaths_.reserve(x_.capacity());
    for (int c = 0; c < p_.planes; ++c)
        for (int j = 0; j < perPlane; ++j) {
            double x = p_.spacing * j - offset;
            if (!p_.ordered)
                x += (0.5 - random_()) * p_.spacing;
            x_.push_back(x);
            // The path to the source does not depend on the scale row, so it is computed once per
            // atom.
            sourcePaths_.push_back(pathToSource(depth(c), x));
        }
    // Sized so rows 1 to scaleRows index the sums directly.
    sums_.resize(scaleRows + 1);
}

double Crystal::pathToSource(double depth, double x) const
{
    // The source lies sourceDistance to the left and sourceHeight_ above, so its ray meets the
    // crystal at the incidence angle.
    return std::hypot(depth + sourceHeight_, x + sourceDistance);
}

Phasor Crystal::planeSum(int plane, double height) const
{
    Phasor sum;
    const int perPlane = atomsPerPlane();
    const double d = depth(plane);
    const auto first = static_cast<std::size_t>(plane * perPlane);
    for (int j = 0; j < perPlane; ++j) {
        const double x = x_[first + static_cast<std::size_t>(j)];
        double up = d + height;
        if (!p_.ordered)
            up += (0.5 - random_()) * p_.spacing / 3;
        const double dx = x - scaleDistance;
        const double r2 = std::sqrt(up * up + dx * dx);
        // The path is some hundred thousand wavelengths long: keep only its fraction, so the
        // phase keeps its digits.
        double turns = (sourcePaths_[first + static_cast<std::size_t>(j)] + r2) / p_.wavelength;
        turns -= std::floor(turns);
        sum.sin += std::sin(twoPi * turns);
        sum.cos += std::cos(twoPi * turns);
    }
    return sum;
}

void Crystal::addPlane(int plane)
{
    for (int y = scaleRows; y >= 1; --y)
        sums_[static_cast<std::size_t>(y)] += planeSum(plane, heightOfRow(y));
    // Raised only after every row has this plane's phasors.
    ++added_;
}

bool Crystal::finite() const
{
    for (int y = 1; y <= scaleRows; ++y)
        if (!std::isfinite(intensity(y)))
            return false;
    return true;
}

// The curve runs left from x 570, the scale line being at 571, and √z scales the intensity down.
double Crystal::curveX(double intensity) const { return 570 - intensity / (25 * std::sqrt(double(p_.atoms))); }

}  // namespace bragg
