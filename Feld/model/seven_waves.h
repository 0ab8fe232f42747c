#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <span>

// Seven plane waves of equal amplitude whose wavelengths and directions spread about a mean:
// their field over the plane at one instant, and the rotating phasors that add up to it at a
// point.
namespace feld {

// What the four input boxes accept.
struct SoundFieldInput {
    static bool acceptsWavelength(double wl) { return wl >= 10 && wl <= 150; }
    // From a third on the shortest wavelength, WL (1 - 3 d), would be zero or negative; the
    // box names 0 to 33 %, and that is what it takes.
    static constexpr double largestSpreadPercent = 33;
    static bool acceptsSpreadPercent(double p) { return p >= 0 && p <= largestSpreadPercent; }
    static bool acceptsAngleDegrees(double a) { return a >= 0 && a <= 20; }
    static bool acceptsAmplitude(double a) { return a >= 0.05 && a <= 1; }
};

// How one point of the contour picture is marked.
enum class ContourMark : std::uint8_t { None, Zero, Crest, Trough };

class SevenWaves {
public:
    static constexpr int count = 7;

    // wavelength WL, spread in percent, angular spread in degrees, amplitude of each wave.
    SevenWaves(double wavelength, double spreadPercent, double angleDegrees, double amplitude);

    double amplitude() const { return amplitude_; }
    double angularSpread() const { return delta_; }   // radians
    double wavelength(int k) const { return wavelengths_[k]; }
    double direction(int k) const { return directions_[k]; }   // radians, +3 spread to -3 spread
    double kx(int k) const { return kx_[k]; }
    double ky(int k) const { return ky_[k]; }

    // The field at time 0: the sum of A cos(kx X + ky Y).
    double fieldAt(double x, double y) const;
    // The seven phasors A exp(i (kx X + ky Y)) whose real parts add up to the field.
    std::array<std::complex<double>, count> phasorsAt(double x, double y) const;
    // The field at (x, firstY), (x, firstY + 1), ... into `out`: each wave's phasor is turned on
    // from one point to the next, so a column costs two trigonometric calls per wave.
    void fieldColumn(double x, double firstY, std::span<double> out) const;

    // Points with E^2 below 0.2 A lie where the field is practically zero; from E^2 > 0.5 on,
    // points just above a whole number of E^2 trace its contour lines, crests and troughs.
    ContourMark mark(double e) const;

private:
    double amplitude_;
    double delta_;
    std::array<double, count> wavelengths_{};
    std::array<double, count> directions_{};
    std::array<double, count> kx_{};
    std::array<double, count> ky_{};
};

// The seven coloured phasors of the first part, turning about one point at speeds that
// differ by the angular spread, and their sum.
class PhasorWheel {
public:
    static constexpr int count = 7;
    explicit PhasorWheel(double angularSpread) : delta_(angularSpread) {}

    static double length(int j);
    double angularSpeed(int j) const;
    // The tip relative to the centre, y upward.
    std::complex<double> tip(int j, double tau) const;
    std::complex<double> sum(double tau) const;

private:
    double delta_;
};

}  // namespace feld
