#pragma once

#include "mirror_strips.h"

#include <vector>

// The strips of the foil to keep for the experiment, as runs of neighbouring strips marked
// "up", listed from the foil's right end (x = 0) to the left as the experimenter cuts them.
namespace refl {

struct KeptRange {
    int right = 0;   // x of the run's right end, mm
    int left = 0;    // x of its left end; -300 for a run that reaches the foil's left end
};

std::vector<KeptRange> keptRanges(const StripMarks& marks);

}  // namespace refl
