#pragma once

#include "vec.h"

#include <vector>

// Two point sources Q1 and Q2 on a horizontal line, 2a apart, and what arrives from them at a
// target point. Target points are given relative to the midpoint O with y pointing up; the
// screen places relative (X, Y) at (335 + X, 275 - Y).
namespace huygens {

struct SourcePair {
    double a = 250;        // half the distance of the sources
    double lambda = 100;   // wavelength

    static constexpr double originX = 335;
    static constexpr double originY = 275;
    static Vec toScreen(Vec relative) { return {originX + relative.x, originY - relative.y}; }
    static Vec toRelative(Vec screen) { return {screen.x - originX, originY - screen.y}; }

    double k() const;
    double distanceToQ1(Vec p) const;   // the left source
    double distanceToQ2(Vec p) const;   // the right source
    // (d1 - d2) / lambda: the path difference in wavelengths.
    double pathDifference(Vec p) const;

    // The phases of the waves from Q1 and Q2 at p and time phase wt; delta is the source phase
    // of Q2 (0 in phase, pi in antiphase).
    double phaseFromQ1(Vec p, double wt) const;
    double phaseFromQ2(Vec p, double wt, double delta) const;

    // Two phasors of equal length at p: their sum, in components with y up.
    Vec equalSum(Vec p, double wt, double delta, double length) const;
    // Each wave weakened to 5000 / d: their sum, in components with y up.
    Vec weightedSum(Vec p, double wt) const;
    static constexpr double amplitudeFactor = 5000;
    // A target point must lie at a squared distance of at least 5000 from both sources.
    bool acceptsWeighted(Vec p) const;

    // The path differences (in drawing units, steps of one wavelength) whose hyperbola exists.
    std::vector<double> hyperbolaPathDifferences() const;
    // The hyperbola of path difference i: the x of the point at height v (x > 0 for i > 0).
    double hyperbolaX(double pathDifference, double v) const;
};

// The points the user clicked: entry 0 is a fixed point far above the surface, the user's
// points follow. Nothing is stored beyond the table.
class TargetTable {
public:
    TargetTable(int entries, Vec fixedPoint) : entries_(entries), fixed_(fixedPoint) { clear(); }

    bool add(Vec relative);
    void clear();
    int count() const { return static_cast<int>(points_.size()) - 1; }   // the user's points
    const std::vector<Vec>& points() const { return points_; }          // entry 0 first

private:
    int entries_;
    Vec fixed_;
    std::vector<Vec> points_;
};

}  // namespace huygens
