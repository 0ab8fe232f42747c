#pragma once

#include <array>

// A grating of six slits, each filled with 20 Huygens centres, lit from far away on the axis.
// Slits that carry which-way information no longer interfere with the others: per screen row
// the unmarked slits add their phasors, each marked slit only its own intensity.
namespace koh {

class WhichWayGrating {
public:
    static constexpr int slits = 6;
    static constexpr int centresPerSlit = 20;
    static constexpr double slitWidth = 10;
    static constexpr double distance = 300000;   // source to grating and grating to screen
    static constexpr double firstRowHeight = 170000;
    static constexpr double rowStep = 1000;

    static double slitCentre(int s) { return -70 + 20.0 * s; }   // s = 1 ... 6
    static double centreHeight(int s, int j) { return slitCentre(s) + slitWidth / 2 - (j - 0.5) * slitWidth / 20; }
    static double modelWavelength(double nm) { return 5 * nm / 546; }
    static bool acceptsWavelength(double nm) { return nm >= 200 && nm <= 800; }

    struct Row {
        double red = 0;     // coherent sum of the unmarked slits
        double blue = 0;    // intensities of the marked slits, per (1 + m)
        // Each unmarked slit's own phasor divided by 5 (sines, cosines); 0 for marked slits.
        std::array<double, slits> a{};
        std::array<double, slits> b{};
        double green() const { return red + blue; }
    };

    explicit WhichWayGrating(double nm) : w_(modelWavelength(nm)) {}
    void mark(int s, bool on) { marked_[static_cast<std::size_t>(s - 1)] = on; }
    bool marked(int s) const { return marked_[static_cast<std::size_t>(s - 1)]; }
    int markedCount() const;
    // The screen row at height z (drawn at y = 175 - z / 1000).
    Row row(double z) const;

private:
    double w_;
    std::array<bool, slits> marked_{};
};

}  // namespace koh
