#include "foil_ranges.h"

namespace refl {

std::vector<KeptRange> keptRanges(const StripMarks& marks)
{
    std::vector<KeptRange> rows;
    for (int i = marks.count(); i >= 1; --i) {
        const int x = static_cast<int>(strips::rightEdge(i));
        const bool up = marks.up(i);
        const bool nextUp = marks.up(i + 1);
        if (up && !nextUp)
            rows.push_back({x, std::nullopt});
        else if (!up && nextUp && !rows.empty())
            rows.back().left = x;
    }
    return rows;
}

}  // namespace refl
