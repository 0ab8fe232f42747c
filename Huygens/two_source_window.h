#pragma once

#include "demo_window.h"
#include "grid.h"
#include "model/two_sources.h"

// What demonstrations 8a and 8b share: the two sources on a white surface, the target points
// the user clicks, the hyperbolas of equal path difference, the rotating source phasors, and a
// press on the surface that adds a point and sets the animation running without nesting it.
// The window keeps its state between visits.
namespace huygens {

struct HyperbolaStyle {
    double vLimit;        // heights drawn: -vLimit..vLimit in steps of 10
    double labelY;
    double labelPoints;
};

class TwoSourceWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    TwoSourceWindow(shell::Program& program, const shell::DemoSetup& setup, int tableEntries, Vec fixedPoint,
                    HyperbolaStyle hyperbolas);

    // The window as its load leaves it, on opening and on every reopening.
    virtual void load() = 0;
    void pressSurface(QPointF position);

    int stage() const { return stage_; }
    double timePhase() const { return wt_; }
    const TargetTable& targets() const { return targets_; }
    bool hyperbolasOn() const { return hyperbolasOn_; }
    int framesDrawn() const { return framesDrawn_; }

    static constexpr int animating = 50;
    static constexpr int ended = 60;

protected:
    virtual void onPress(Vec relative) = 0;
    // Halt := 1 and a run click: the animation runs (again). A running pass goes on; a press
    // never starts a second one inside it.
    void runAfterPress();

    void drawHyperbolas();
    void eraseHyperbolas();
    void redrawHyperbolasEvery20Frames();
    void drawSourcePhasors(double length, double deltaAtQ2);
    void circleSources(double radius);
    void printPathDifference(double x, double y, double value);
    void drawScaleBar();
    void drawArrowToOptions(double x);
    void showHyperbolaOptions();
    bool pastLastPoint() const { return targets_.count() > 44; }
    void endDemonstration();

    static Vec screen(Vec relative) { return SourcePair::toScreen(relative); }
    static QPointF point(Vec v) { return {v.x, v.y}; }
    static QPointF q1() { return {85, 275}; }
    static QPointF q2() { return {585, 275}; }

    SourcePair pair_;
    TargetTable targets_;
    double wt_ = 0;
    int stage_ = 0;
    bool hyperbolasOn_ = false;
    int hyperbolaFrames_ = 0;
    int framesDrawn_ = 0;
    bool pressedOnce_ = false;

private:
    void drawHyperbolaCircles(const QColor& colour, double vLimit);
    void drawHyperbolaLabels();

    HyperbolaStyle hyperbolaStyle_;
};

}  // namespace huygens
