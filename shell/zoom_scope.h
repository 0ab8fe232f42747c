#pragma once

#include "units.h"

namespace shell {

// The windows' zoom for the life of a test or benchmark case, then 100 % again, whatever way the
// case ends.
class ZoomScope {
public:
    explicit ZoomScope(double factor) { Units::setZoom(factor); }
    ~ZoomScope() { Units::setZoom(1.0); }
    ZoomScope(const ZoomScope&) = delete;
    ZoomScope& operator=(const ZoomScope&) = delete;
};

}  // namespace shell
