#pragma once

#include <array>

#include "model/wave_point.h"

// A wave shown as a row of 21 rotating phasors, in two modes of one window: a running wave
// (equal lengths, phases advancing along x) and a standing wave (lengths varying along x,
// one common phase). Above the phasors the vertical projections form a transverse row and
// the horizontal projections a longitudinal row; below them a fourth row shows the phasor
// length (running) or its square (standing). All numbers are the window's logical units.
namespace wavephasor {

enum class WaveMode { Running, Standing };

inline constexpr int wavePhasorCount = 21;
inline constexpr double wavePhasorSpacing = 30;
inline constexpr int lengthCurvePointCount = 101;
inline constexpr double lengthCurveSpacing = 6;

struct WaveLayout {
    double firstX;          // x of phasor 0; the rest lines run 600 units from here
    double phaseStep;       // phase difference from one phasor to the next
    double amplitude;       // phasor length A (the largest one in the standing wave)
    double phasePerFrame;
    double startPhase;
    double transverseY;     // rest line of row 1
    double longitudinalY;   // rest line and moving dots of row 2
    double barY;            // the bars of row 2, just below the dots
    double phasorY;         // centres of the phasors, row 3
    double baselineY;       // base line of row 4
};

const WaveLayout& layoutOf(WaveMode mode);

// Horizontal and vertical component of one phasor.
struct Components {
    double h = 0;
    double v = 0;
};

double wavePhasorX(WaveMode mode, int k);
Components waveComponents(WaveMode mode, int k, double phase);

// The points each row draws for phasor k with the given components.
struct PhasorFigure {
    Point centre;           // row 3, where the phasor turns
    Point tip;              // row 3, end of the phasor
    Point transverseRest;   // row 1, the rest position
    Point transverseTip;    // row 1, displaced by the vertical component
    Point longitudinalDot;  // row 2, displaced by the horizontal component
    Point barStart;         // row 2, the bar from the rest position...
    Point barEnd;           // ...to the displacement
};
PhasorFigure phasorFigure(WaveMode mode, int k, Components c);

// Row 4 at point j = 0..100: the top of the red band (running) or of the intensity curve
// (standing), at x = firstX + 6 j.
Point lengthCurveTop(WaveMode mode, int j);

// The red marker under the running wave: it rides at a constant speed that is a little
// faster than the crests (a 314-unit period against the 300-unit wavelength) and jumps back
// to the left once past the right end.
struct PhaseMarker {
    static constexpr double originX = 34;
    static constexpr double y = 230;
    static constexpr double radius = 5;
    static constexpr double startOffset = 157;
    static constexpr double wrapLimit = 620;
    static constexpr double period = 314;
    static double stepPerFrame();
    static double next(double offset);
};

struct WaveFrame {
    double shownTime = 0;   // |phase| before this frame's step: the time label's value
    double phase = 0;       // phase the phasors of this frame are drawn at
    std::array<Components, wavePhasorCount> previous{};   // to wipe
    std::array<Components, wavePhasorCount> current{};    // to draw
    double previousMarker = 0;   // marker offsets; meaningful in the running mode only
    double marker = 0;
};

// The sequence of frames of one opening of the window.
class PhasorWave {
public:
    explicit PhasorWave(WaveMode mode);

    WaveMode mode() const { return mode_; }
    double phase() const { return phase_; }
    double marker() const { return marker_; }

    // Steps to the next frame and returns what it wipes and draws.
    WaveFrame advance();

private:
    WaveMode mode_;
    double phase_;
    double marker_ = PhaseMarker::startOffset;
    std::array<Components, wavePhasorCount> components_{};
};

}  // namespace wavephasor
