#pragma once

#include <array>
#include <optional>
#include <vector>

// The light in the Michelson interferometer, frame by frame: the blue wave goes up to the fixed
// mirror, the red one through the splitter plate to the movable mirror on the right; both come
// back and run on to the screen below and to the source. Each frame advances both waves by one
// unit of path and yields the points of their transverse traces.
namespace michelson {

struct Point {
    double x = 0;
    double y = 0;
};

namespace geometry {
inline constexpr Point source{45, 210};
inline constexpr Point splitter{280, 210};
// The plate is 60 thick at 45°, of index 1/0.85: inside it the beams run 15.26° off the
// outside direction, for 71 units (60 / 0.85, rounded).
inline constexpr double plateLength = 71;
inline constexpr double alongCos = 0.9648;   // cos 15.26°
inline constexpr double alongSin = 0.2632;   // sin 15.26°
inline constexpr Point redExit{348.50, 228.68};     // where the red beam leaves the plate
inline constexpr Point greenExit{298.68, 278.50};   // where the beams to the screen leave it
inline constexpr Point blueMirror{280, 10};
inline constexpr Point detector{298.68, 430};   // the middle of the screen
inline constexpr double mirrorXAtRest = 477.50;
inline constexpr double unitsPerWavelength = 40;
inline constexpr double waveNumber = 0.157;   // 2π / 40, as the picture has always used it
inline constexpr double amplitude = 30;
}  // namespace geometry

// The mirror shift s in wavelengths that a user may choose.
inline constexpr double minimumShift = 0;
inline constexpr double maximumShift = 2;
bool acceptsShift(double s);

// Where the red mirror stands for a shift of s wavelengths.
double redMirrorX(double s);
// The phase of the blue wave against the red one where both arrive: at the screen the blue
// wave has one reflection at the splitter's outer face more, at the source none.
double screenPhaseOffset(double s);
double sourcePhaseOffset(double s);

// The arrival times: T1 (both waves reach the splitter), T2 to T4 the blue wave's (at its
// mirror, back at the splitter, out of the plate towards the screen), T5 to T9 the red wave's
// (out of the plate, at its mirror, back at the plate, back at the splitter, out towards the
// screen).
inline constexpr int arrivalCount = 9;

class Interferometer {
public:
    enum class Wave { Blue, Red };
    struct Dot {
        Point at;
        Wave wave;
        bool incoming;   // the blue wave before the splitter, drawn in magenta
    };
    struct Frame {
        int t = 0;
        std::vector<Dot> dots;       // blue first, then red
        std::vector<int> arrivals;   // arrival times reached this frame (1 … 9)
        bool phasors = false;        // the phasors turn from T9 on
        bool finished = false;       // the red wave's last segment is complete
    };

    explicit Interferometer(double shift);

    double shift() const { return shift_; }
    double mirrorX() const { return mirrorX_; }
    int t() const { return t_; }
    // Arrival time i (1 … 9), once reached.
    std::optional<int> arrival(int i) const { return arrivals_[static_cast<std::size_t>(i - 1)]; }
    bool finished() const { return finished_; }

    // One frame further: t + 1, the arrival times that fall due, and the points to draw.
    Frame advance();

    // A phasor of length 30 for a phase φ: at the screen it turns one way, at the source the
    // other, so that both read like the waves that arrive there.
    static Point screenPhasorTip(Point foot, double phase);
    static Point sourcePhasorTip(Point foot, double phase);

private:
    double bound(Wave wave, int segment) const;
    void pointsOf(Wave wave, int segment, double tau, std::vector<Dot>& into) const;

    double shift_;
    double mirrorX_;
    int t_ = 0;
    int blueSegment_ = 0;
    int redSegment_ = -1;   // the red wave starts at T1
    int blueStart_ = 0;
    int redStart_ = 0;
    bool blueDone_ = false;
    bool finished_ = false;
    std::array<std::optional<int>, arrivalCount> arrivals_{};
};

}  // namespace michelson
