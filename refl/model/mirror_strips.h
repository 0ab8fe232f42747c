#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

// The strip engine of the mirror demonstrations: a plane mirror cut into strips 6 mm wide,
// each strip the sum of the Huygens phasors of its 17 points, the phase of a point being the
// length of the path source -> point -> target in wavelengths. Model lengths are millimetres,
// x along the mirror, depth below it. Paths are metres long and wavelengths millimetres or
// less, so phases run to 10^8 rad: everything stays in double.
namespace refl {

// A phasor or a sum of phasors, y up.
struct Phasor {
    double x = 0;
    double y = 0;

    Phasor& operator+=(Phasor other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    friend Phasor operator+(Phasor a, Phasor b) { return a += b; }
    friend Phasor operator*(double f, Phasor a) { return {f * a.x, f * a.y}; }
    double length() const { return std::hypot(x, y); }
};

// A phasor of the given length turned by 2 pi times the phase count, counted clockwise from
// straight up: (sin, cos).
Phasor turned(double phaseCount, double length = 1);

// Where source and target stand: model x along the mirror, and their depth below it.
struct Arrangement {
    double sourceX = 0;
    double sourceDepth = 0;
    double targetX = 0;
    double targetDepth = 0;

    // Source -> mirror point at x -> target.
    double pathLength(double mirrorX) const;
};

namespace strips {
constexpr double width = 6;
constexpr int pointsPerStrip = 17;
constexpr double pointPhasorLength = 2.7;

// Strip i covers model x from (i - 51) * 6 to (i - 50) * 6; its points lie at
// (i - 50) * 6 - k * 6 / 17, k = 1 ... 17, from right to left.
inline double rightEdge(int strip) { return (strip - 50) * width; }
inline double pointX(int strip, int k) { return rightEdge(strip) - k * width / pointsPerStrip; }
}  // namespace strips

struct Strip {
    int index = 0;
    Phasor phasor;                                            // sum of its points' phasors
    std::array<double, strips::pointsPerStrip> phaseCounts{};  // path / wavelength, k = 1 ... 17
    double lastPathLength = 0;                                // of its leftmost point
    // A strip is "up" where its phasor points upwards; scratching keeps or removes these.
    bool up() const { return phasor.y > 0; }
};

Strip computeStrip(const Arrangement& arrangement, double lambda, int strip);

// The angle of the small pointer drawn for a strip phasor: arctan(X / Y), less pi when X < 0,
// so that it points upwards exactly when Y > 0. A phasor with Y = 0 gives the limit from above.
double pointerAngle(Phasor stripPhasor);

// Which strips are marked "up"; a strip outside 1 ... count counts as not marked.
class StripMarks {
public:
    explicit StripMarks(int count = 0) : up_(static_cast<std::size_t>(count), false) {}
    int count() const { return static_cast<int>(up_.size()); }
    bool up(int strip) const { return strip >= 1 && strip <= count() && up_[static_cast<std::size_t>(strip - 1)]; }
    void set(int strip, bool up);
    void clear();
    int upCount() const;

private:
    std::vector<bool> up_;
};

// The run-time minimum as a run finds it while it walks the strips in order, left to right.
// A path source -> mirror point -> target is convex in the mirror point, so once some point
// already walked lies right of the shortest one so far and is longer, nothing further right
// can be shorter: the minimum of the sampled points is then certain. That is decided at the
// strip that holds the minimum, or at the next one when it is that strip's rightmost point.
class RunTimeMinimum {
public:
    struct Found {
        int strip = 0;            // the strip that holds the minimum
        double x = 0;             // model x of the sampled point with the shortest path
        double lastPathLength = 0;   // of that strip's leftmost point, for its run-time bar
    };
    // Feeds the next strip; returns the minimum once, at the strip that makes it certain.
    std::optional<Found> feed(const Strip& strip);
    bool found() const { return found_; }
    std::optional<double> x() const { return found_ ? std::optional<double>(lowest_.x) : std::nullopt; }

private:
    Found lowest_;
    double lowestCount_ = 0;
    bool any_ = false;
    bool found_ = false;
};

}  // namespace refl
