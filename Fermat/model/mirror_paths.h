#pragma once

#include <array>
#include <optional>
#include <vector>

// A mirror drawn by hand, the light paths from a source Q over each of its points to a target
// Z, and the Cornu spiral of the phasors those paths give. All lengths are in the window's
// logical units, y downward; the spiral is in millimetres of its picture box.
namespace fermat {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// One height per column of 5 units, columns 8 to 121 (x = 40 to 605), kept as the offset
// from y = 170. An offset of 0 means the column has not been drawn: a column drawn exactly at
// y = 170 is as good as undrawn, and a later pass may still give it a height.
class MirrorProfile {
public:
    static constexpr int firstColumn = 8;
    static constexpr int lastColumn = 121;
    static constexpr int columnWidth = 5;
    static constexpr double baseY = 170;
    // The blue field the mirror is drawn in.
    static constexpr double left = 40, right = 605, top = 10, bottom = 200;
    // A pointer beyond this column has reached the right end: the profile can be closed.
    static constexpr int completeAfter = 118;

    static bool inField(Point p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    static int column(double x);

    // The pointer at p with the button held: its column takes p's height if it has none yet.
    // Gives the column that took it.
    std::optional<int> draw(Point p);
    bool drawn(int column) const { return offset(column) != 0; }
    double offset(int column) const;
    void setOffset(int column, double offset);
    // The mirror point of column x / 5.
    Point at(int x) const { return {double(x), baseY + offset(x / columnWidth)}; }
    // Every column not drawn takes its left neighbour's height, left to right, so a gap is
    // bridged flat and the columns before the first drawn one lie at y = 170. Gives the
    // columns filled in.
    std::vector<int> closeGaps();

private:
    // Index 7 is the left neighbour of the first column and always holds 0.
    std::array<double, lastColumn + 1> offsets_{};
};

// Path length over each mirror point, divided by 8: s(x) for x = 40, 45, ..., 605.
class PathLengths {
public:
    static constexpr int first = 40;
    static constexpr int last = 605;
    static constexpr int step = 5;
    static constexpr int count = (last - first) / step + 1;

    PathLengths() = default;
    PathLengths(const MirrorProfile& mirror, Point q, Point z);

    double at(int x) const { return values_[static_cast<std::size_t>((x - first) / step)]; }
    void set(int x, double s) { values_[static_cast<std::size_t>((x - first) / step)] = s; }

private:
    std::array<double, count> values_{};
};

// Q and Z that share an x or a y are moved apart by one unit (Z moves), so that the phasor
// length, which divides by |Qx - Zx|, stays finite.
void separate(Point q, Point& z);

struct Extremum {
    int x = 0;
    bool maximum = false;
};

// The marked extreme travel time, searched over x = 120 to 510: the first x where s rises
// into it and falls after it (a maximum) wins over the first where s falls into it and rises
// after it (a minimum). None on a curve with neither.
std::optional<Extremum> extremum(const PathLengths& s);

// The phasors of the mirror points x = 55 to 595, each of length L turned by s(x) radians,
// added head to tail from the start point; the chain that results is the Cornu spiral.
struct CornuSpiral {
    static constexpr Point start{80, 50};

    double length = 0;                 // L, millimetres
    std::vector<Point> chain;          // the drawn chain: the tip after x = 55, ..., after 595, then the end
    std::optional<Point> marked;       // the tip after the extremum's phasor
    Point end;                         // the tip of the chain: the resulting phasor runs from start to here
    double sumX = 0, sumY = 0;         // the sum up to x = 595
    // The intensity figure printed with the spiral: (Sx² + Sy²) / 10.
    double intensity() const { return (sumX * sumX + sumY * sumY) / 10; }
};

double phasorLength(Point q, Point z);
CornuSpiral cornuSpiral(const PathLengths& s, double length, std::optional<int> markedX);

}  // namespace fermat
