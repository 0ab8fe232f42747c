/*
 * Draws phasor pictures as straight lines on the surface: a bar ending at a screen line, a chain's
 * links between successive joints, and the resultant with a circle at its tip.
 */
#include "chain_picture.h"

namespace gitter::picture {

void bar(shell::Surface& s, double row, double length, double screenX, const QColor& colour)
{
    s.line({screenX - length, row}, {screenX, row}, colour);
}

void links(shell::Surface& s, const PhasorChain& chain, const ChainPlace& place, const QColor& colour)
{
    const auto& joints = chain.joints();
    // Starting at 1 joins each joint to the one before; a chain with fewer than two joints draws
    // nothing.
    for (std::size_t k = 1; k < joints.size(); ++k)
        s.line(place.at(joints[k - 1]), place.at(joints[k]), colour);
}

void resultant(shell::Surface& s, const PhasorChain& chain, const ChainPlace& place, const QColor& colour,
               double tipRadius)
{
    const QPointF tip = place.at(chain.resultant());
    s.line(place.origin, tip, colour);
    s.circle(tip, tipRadius, colour);
}

}  // namespace gitter::picture
