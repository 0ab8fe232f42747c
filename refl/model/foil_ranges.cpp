#include "foil_ranges.h"

namespace refl {

std::vector<KeptRange> keptRanges(const StripMarks& marks)
{
    std::vector<KeptRange> rows;
    // Down to strip 0, which is never marked: a run that reaches strip 1 ends at its left edge.
    for (int i = marks.count(); i >= 0; --i) {
        const int x = static_cast<int>(strips::rightEdge(i));
        const bool up = marks.up(i);
        const bool nextUp = marks.up(i + 1);
        if (up && !nextUp)
            rows.push_back({x, x});
        else if (!up && nextUp && !rows.empty())
            rows.back().left = x;
    }
    return rows;
}

}  // namespace refl
