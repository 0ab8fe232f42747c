/*
 * Keeps a hand-drawn mirror as one height offset per column, fills the columns left undrawn, then
 * turns the mirror with points Q and Z into a path length per mirror point. Those lengths feed
 * both the search for a marked extreme and the phasor chain of the Cornu spiral. The phasor length
 * divides by the horizontal distance of Q and Z, so Z is moved apart from Q by separate before
 * that length is taken.
 */
#include "model/mirror_paths.h"

#include <algorithm>
#include <cmath>

namespace fermat {

// floor keeps x left of zero in negative columns: x = 42 gives 8, x = 39 gives 7.
int MirrorProfile::column(double x) { return static_cast<int>(std::floor(x / columnWidth)); }

double MirrorProfile::offset(int column) const
{
    // Column 7 stays readable so closeGaps can copy the first column's left neighbour, which
    // setOffset never writes and so stays 0.
    if (column < firstColumn - 1 || column > lastColumn)
        return 0;
    return offsets_[static_cast<std::size_t>(column)];
}

void MirrorProfile::setOffset(int column, double offset)
{
    if (column >= firstColumn && column <= lastColumn)
        offsets_[static_cast<std::size_t>(column)] = offset;
}

std::optional<int> MirrorProfile::draw(Point p)
{
    if (!inField(p))
        return std::nullopt;
    const int i = column(p.x);
    // A column with a nonzero offset keeps its first height.
    if (drawn(i))
        return std::nullopt;
    setOffset(i, p.y - baseY);
    return i;
}

std::vector<int> MirrorProfile::closeGaps()
{
    std::vector<int> filled;
    for (int i = firstColumn; i <= lastColumn; ++i)
        if (!drawn(i)) {
            // Going left to right lets a filled column pass its height on, so a whole gap copies
            // the last drawn height.
            setOffset(i, offset(i - 1));
            filled.push_back(i);
        }
    return filled;
}

PathLengths::PathLengths(const MirrorProfile& mirror, Point q, Point z)
{
    for (int x = first; x <= last; x += step) {
        const Point p = mirror.at(x);
        set(x, (std::hypot(q.x - p.x, q.y - p.y) + std::hypot(z.x - p.x, z.y - p.y)) / 8);
    }
}

void separate(Point q, Point& z)
{
    if (std::fabs(z.x - q.x) < 1)
        z.x = q.x + 1;
    if (std::fabs(z.y - q.y) < 1)
        z.y = q.y + 1;
}

std::optional<Extremum> extremum(const PathLengths& s)
{
    constexpr int from = 120, to = 510;
    // Both loops read s from x - 10 to x + 15, which 120 to 510 keeps inside 40 to 605.
    for (int x = from; x <= to; x += PathLengths::step)
        if (s.at(x - 10) < s.at(x - 5) && s.at(x - 5) < s.at(x) && s.at(x) > s.at(x + 5) && s.at(x + 10) > s.at(x + 15))
            return Extremum{x, true};
    for (int x = from; x <= to; x += PathLengths::step)
        if (s.at(x - 10) > s.at(x - 5) && s.at(x - 5) > s.at(x) && s.at(x) < s.at(x + 5) && s.at(x + 10) < s.at(x + 15))
            return Extremum{x, false};
    return std::nullopt;
}

// Capped at 1.5: |Qx - Zx| = 260 gives 600 / 260 ≈ 2.31, so 1.5.
double phasorLength(Point q, Point z) { return std::min(1.5, 600 / std::fabs(q.x - z.x)); }

CornuSpiral cornuSpiral(const PathLengths& s, double length, std::optional<int> markedX)
{
    CornuSpiral spiral;
    spiral.length = length;
    const Point o = CornuSpiral::start;
    constexpr int from = 55, to = 595;
    spiral.chain.reserve((to - from) / PathLengths::step + 2);
    for (int x = from; x <= to; x += PathLengths::step) {
        spiral.sumX += length * std::sin(s.at(x));
        spiral.sumY += length * std::cos(s.at(x));
        const Point tip{o.x + spiral.sumX, o.y + spiral.sumY};
        if (markedX && *markedX == x)
            spiral.marked = tip;
        spiral.chain.push_back(tip);
    }
    // The last phasor, over x = 600, closes the chain but is not in the intensity's sum.
    const Point last = spiral.chain.back();
    spiral.end = {last.x + length * std::sin(s.at(to + PathLengths::step)),
                  last.y + length * std::cos(s.at(to + PathLengths::step))};
    spiral.chain.push_back(spiral.end);
    return spiral;
}

}  // namespace fermat
