#pragma once

#include "model/phasor_chain.h"
#include "surface.h"

// The pictures a slit or grating demonstration draws of its phasors: a pattern's bar at one
// screen row, and a chain with its resultant, drawn in a colour or wiped in the background.
namespace gitter::picture {

// A horizontal bar of the given length ending at the screen line x = screenX.
void bar(shell::Surface& s, double row, double length, double screenX, const QColor& colour);

// Where a chain stands on a picture: its origin and the units per phasor length. The picture's
// y runs down, so the cosines (up) are subtracted.
struct ChainPlace {
    QPointF origin;
    double scale = 1;
    QPointF at(const Joint& j) const { return {origin.x() + scale * j.s, origin.y() - scale * j.c}; }
};

// The links of the chain, each a line from one joint to the next.
void links(shell::Surface& s, const PhasorChain& chain, const ChainPlace& place, const QColor& colour);
// The resultant from the origin to the chain's end, with a circle of the given radius there.
void resultant(shell::Surface& s, const PhasorChain& chain, const ChainPlace& place, const QColor& colour,
               double tipRadius);

}  // namespace gitter::picture
