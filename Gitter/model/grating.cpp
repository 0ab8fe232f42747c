/*
 * Computes the phasor sums and intensities for a grating of a few narrow slits and for a wide
 * grating sampled at whole-number positions. In both, a centre's phase is 2π times the path from
 * source to centre plus centre to screen point, divided by the wavelength. NarrowGrating works
 * from a fixed list of slit heights. WideGrating marks which samples are open and builds its chain
 * from them. Its Scan precomputes terms for the open samples so that intensity over many screen
 * points avoids cancelling subtraction.
 */
#include "grating.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gitter {

namespace {

// 2π as 8 arctan 1.
const double twoPi = 8 * std::atan(1.0);

// The slit spacing is kept as its decimal text (fifteen significant digits) and read back.
double asDecimalText(double value)
{
    char text[40];
    // The round trip keeps at most fifteen significant digits, so the slit heights below are built
    // from the spacing as a decimal number.
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

}  // namespace

// ----- NarrowGrating -----

NarrowGrating::NarrowGrating(Wave wave, int slits, double constant, double wavelength) : wave_(wave)
{
    if (wave == Wave::Light) {
        // With constant 0.1 and 10 slits: halfWidth_ is 30 and the spacing 6, so the heights run
        // 27, 21, ... -27, symmetric about 0. For light the model wavelength is 1.25 at 633 nm.
        halfWidth_ = 60 * constant * slits / 2;
        w_ = wavelength * 1.25 / 633;
    } else {
        halfWidth_ = 600 * (constant / 500) * slits / 2;
        w_ = wavelength;
    }
    spacing_ = asDecimalText(2 * halfWidth_ / slits);
    heights_.reserve(std::size_t(slits));
    for (int k = 1; k <= slits; ++k)
        heights_.push_back(halfWidth_ - k * spacing_ + spacing_ / 2);
}

bool NarrowGrating::acceptsSlits(Wave wave, double answer)
{
    // The test uses the whole part, so 100.4 passes as 100. At least 2 slits are needed for light,
    // 1 for centimetre waves.
    const double whole = std::floor(answer);
    return whole >= (wave == Wave::Light ? 2 : 1) && whole <= 100;
}

// Rounds to the nearest whole number, so 2.7 gives 3.
int NarrowGrating::slitsOf(double answer) { return int(std::nearbyint(answer)); }

bool NarrowGrating::acceptsConstant(Wave wave, double g)
{
    return wave == Wave::Light ? g >= 0.01 && g <= 5 : g >= 1 && g <= 20;
}

bool NarrowGrating::acceptsWavelength(Wave wave, double lambda)
{
    return wave == Wave::Light ? lambda >= 400 && lambda <= 800 : lambda >= 0.5 && lambda <= 10;
}

double NarrowGrating::phase(int slit, double z) const
{
    // slit is 0-based into heights_; the source lies on the axis at distance.
    const double y = heights_[std::size_t(slit)];
    const double l2 = distance * distance;
    return twoPi * (std::sqrt(l2 + y * y) + std::sqrt(l2 + (z - y) * (z - y))) / w_;
}

Phasor NarrowGrating::sum(double z) const
{
    Phasor p;
    for (int k = 0; k < slits(); ++k) {
        const double phi = phase(k, z);
        p.s += std::sin(phi);
        p.c += std::cos(phi);
    }
    return p;
}

double NarrowGrating::intensity(double z) const
{
    const Phasor p = sum(z);
    // Normalised by the slit count: if all slits are in phase the sum has length slits, and the
    // intensity is 2500 for any count.
    const double scale = 50.0 / slits();
    return (p.s * p.s + p.c * p.c) * scale * scale;
}

std::vector<Phasor> NarrowGrating::chain(double z) const
{
    // Starts at the origin and has slits + 1 points; the last one equals sum(z).
    std::vector<Phasor> points{Phasor{}};
    points.reserve(std::size_t(slits()) + 1);
    for (int k = 0; k < slits(); ++k) {
        const double phi = phase(k, z);
        points.push_back({points.back().c + std::cos(phi), points.back().s + std::sin(phi)});
    }
    return points;
}

// ----- WideGrating -----

WideGrating::WideGrating(double slits, double constant, double ratio, double wavelength)
    : n_(slits), g_(constant), t_(ratio), lambda_(wavelength), top_(std::floor(constant * slits / 2))
{
    // b is the opening width per period, and each open sample gets amplitude 350 / (n · b).
    const double b = g_ / t_;
    const double amplitude = 350 / (n_ * b);
    const double low = 0.5 - 1 / (2 * t_), high = 0.5 + 1 / (2 * t_);
    const double last = g_ * n_;
    // Sample j is open when the fractional part of j / g lies strictly inside 0.5 ± 1 / (2t). With
    // g = 10 and t = 2, samples 3 to 7 of each period are open, i.e. 5 of 10 = b.
    for (int j = 0; j <= last; ++j) {
        const double q = j / g_ - std::floor(j / g_);
        const bool isOpen = q > low && q < high;
        amplitudes_.push_back(isOpen ? amplitude : 0);
        if (isOpen)
            open_.push_back(j);
    }
}

std::vector<double> WideGrating::orderOffsets() const
{
    std::vector<double> offsets;
    for (int k = 0; k <= highestOrder; ++k) {
        const double s = k * lambda_ / g_;
        // Stops at the first order whose sine reaches 1, so no order beyond it is listed.
        if (s >= 1)
            break;
        // The offset is the order's tangent times rowsPerUnitTangent.
        offsets.push_back(rowsPerUnitTangent * s / std::sqrt(1 - s * s));
    }
    return offsets;
}

Phasor WideGrating::sum(double z) const
{
    const std::vector<Phasor> points = chain(z);
    // The factor 10 undoes the division by 10 in chain().
    return {points.back().c * 10, points.back().s * 10};
}

double WideGrating::intensity(double z) const
{
    const Phasor p = sum(z);
    return (p.c * p.c + p.s * p.s) / 200;
}

std::vector<Phasor> WideGrating::chain(double z) const
{
    const double l2 = distance * distance;
    std::vector<Phasor> points;
    points.reserve(amplitudes_.size() + 1);
    points.push_back({});
    double c = 0, s = 0;
    for (int j = 0; j < samples(); ++j) {
        const double a = amplitudes_[std::size_t(j)];
        // Closed samples add no phasor but still add a point, so the chain always has samples() +
        // 1 points.
        if (a != 0) {
            const double h = height(j);
            const double phi = twoPi * (std::sqrt(l2 + h * h) + std::sqrt(l2 + (z - h) * (z - h))) / lambda_;
            c += a * std::cos(phi);
            s += a * std::sin(phi);
        }
        points.push_back({c / 10, s / 10});
    }
    return points;
}

WideGrating::Scan::Scan(const WideGrating& grating)
    : k_(twoPi / grating.lambda_), a_(grating.open_.empty() ? 0 : grating.amplitude(grating.open_.front()))
{
    const double l = distance;
    h_.reserve(grating.open_.size());
    sourceK_.reserve(grating.open_.size());
    for (int j : grating.open_) {
        const double h = grating.height(j);
        h_.push_back(h);
        // sqrt(l² + h²) - l without the cancellation of two nearly equal numbers.
        sourceK_.push_back(k_ * h * h / (std::sqrt(l * l + h * h) + l));
    }
}

double WideGrating::Scan::intensity(double z) const
{
    const double l2 = distance * distance;
    const double r = std::sqrt(l2 + z * z);   // the centre's path to the screen point
    double c = 0, s = 0;
    const std::size_t n = h_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double h = h_[i];
        const double d = z - h;
        // sqrt(l² + (z - h)²) - r, again without cancellation.
        const double screen = (h * h - 2 * z * h) / (std::sqrt(l2 + d * d) + r);
        // The phase k(l + r), the same for all samples at one z, is left out. It turns the sum as
        // a whole but does not change its length.
        const double phi = sourceK_[i] + k_ * screen;
        c += std::cos(phi);
        s += std::sin(phi);
    }
    // Gives the same value as WideGrating::intensity, whose chain sums a · cos and a · sin and is
    // divided and multiplied by 10 again.
    return a_ * a_ * (c * c + s * s) / 200;
}

}  // namespace gitter
