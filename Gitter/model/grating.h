#pragma once

#include <vector>

// The two grating demonstrations: a grating of narrow slits, one Huygens centre each, and a
// grating of wide slits filled with centres one model unit apart. Each screen point gets the
// sum of the phasors of all centres; the square of its length is the intensity there. The
// paths are some 10^5 to 10^7 units long against wavelengths of about one unit, so phases
// reach 10^8 rad and everything is computed in double.
namespace gitter {

struct Phasor {
    double c = 0;   // the cosine sum: horizontal in the chain pictures
    double s = 0;   // the sine sum: vertical
};

// ----- Narrow slits: light (constant in mm, wavelength in nm, screen at 6 m) or centimetre
// waves (both in cm, screen at 60 cm), each drawn at the same model scale. -----
class NarrowGrating {
public:
    enum class Wave { Light, Centimetre };
    static constexpr double distance = 300000;   // source and screen, before and behind
    static constexpr int firstRow = 5;           // the scanned rows of the screen
    static constexpr int lastRow = 360;

    NarrowGrating(Wave wave, int slits, double constant, double wavelength);

    static bool acceptsSlits(Wave wave, double answer);   // by its integer part
    static int slitsOf(double answer);                    // the rounded integer
    static bool acceptsConstant(Wave wave, double g);
    static bool acceptsWavelength(Wave wave, double lambda);

    // Screen height z (model units) of a surface row, and back.
    static double heightOfRow(double row) { return (175 - row) * 1000; }
    static double rowOfHeight(double z) { return 175 - z / 1000; }

    Wave wave() const { return wave_; }
    int slits() const { return int(heights_.size()); }
    double halfWidth() const { return halfWidth_; }
    double spacing() const { return spacing_; }
    double modelWavelength() const { return w_; }
    // Heights of the slits 1 ... N above the axis, symmetric about it.
    const std::vector<double>& slitHeights() const { return heights_; }

    double phase(int slit, double z) const;   // slit counted from 0
    Phasor sum(double z) const;
    // (S^2 + C^2)(50/N)^2: 2500 with every phasor in phase, whatever N is.
    double intensity(double z) const;
    // The partial sums after 0, 1, ..., N phasors.
    std::vector<Phasor> chain(double z) const;

private:
    Wave wave_;
    double halfWidth_;
    double spacing_;
    double w_;
    std::vector<double> heights_;
};

// ----- Wide slits: N periods of g samples, the middle g/T of each open. -----
class WideGrating {
public:
    static constexpr double distance = 1e7;   // source and screen, before and behind
    static constexpr double rowsPerUnitTangent = 280;
    static constexpr int axisRow = 210;
    static constexpr int firstRow = 1;         // the scanned rows of the screen
    static constexpr int lastRow = 399;
    static constexpr int highestOrder = 12;

    WideGrating(double slits, double constant, double ratio, double wavelength);

    static bool acceptsSlits(double n) { return n >= 2 && n <= 20; }
    static bool acceptsConstant(double g) { return g >= 10 && g <= 300; }
    static bool acceptsRatio(double t) { return t >= 1.05 && t <= 10; }
    static bool acceptsWavelength(double lambda) { return lambda >= 1 && lambda <= 60; }

    static double heightOfRow(double row) { return (row - axisRow) * distance / rowsPerUnitTangent; }

    double slits() const { return n_; }
    double constant() const { return g_; }
    double ratio() const { return t_; }
    double wavelength() const { return lambda_; }
    double slitWidth() const { return g_ / t_; }

    // Samples j = 0 ... g N, one unit apart, at heights Int(g N / 2) - j.
    int samples() const { return int(amplitudes_.size()); }
    double height(int j) const { return top_ - j; }
    double amplitude(int j) const { return amplitudes_[std::size_t(j)]; }
    bool open(int j) const { return amplitudes_[std::size_t(j)] != 0; }
    int openSamples() const { return int(open_.size()); }

    // Offsets in rows from the axis of the orders 0 ... 12 that leave the grating (k λ/g < 1).
    std::vector<double> orderOffsets() const;

    // The sums with each path taken whole, as the chain picture shows them.
    Phasor sum(double z) const;
    double intensity(double z) const;   // (C^2 + S^2) / 200
    // The partial sums after every sample, divided by 10, starting with the origin.
    std::vector<Phasor> chain(double z) const;

    // The intensities of the whole screen: each path is taken relative to the path of the
    // grating's centre, which changes per row but not per sample, so the phases stay small;
    // what depends on the sample alone is computed once. The intensities agree with the
    // whole paths' to about six digits.
    class Scan {
    public:
        explicit Scan(const WideGrating& grating);
        double intensity(double z) const;

    private:
        std::vector<double> h_;         // open samples' heights
        std::vector<double> sourceK_;   // per sample: its source path less the distance, times 2π/λ
        double k_;                      // 2π/λ
        double a_;                      // the common amplitude of the open samples
    };

private:
    double n_, g_, t_, lambda_;
    double top_;
    std::vector<double> amplitudes_;
    std::vector<int> open_;
};

}  // namespace gitter
