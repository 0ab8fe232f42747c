#pragma once

#include "demo_window.h"
#include "model/rope.h"

#include <chrono>
#include <vector>

namespace ropetheory {

struct RopeWindowNames {
    QString continuousOption;     // "Dauerlauf"
    QString singleStepOption;     // single steps with the particles' velocities
    QString missingEndOption;     // the three right-end options
    QString fixedEndOption;
    QString looseEndOption;
};

// What the two rope windows share: the run rule (a continuous run holds the run flag while it
// runs, a click stops it after its step; in single-step mode every click runs one step), the
// mode and right-end options, the text button that leaves the run button reading "Start",
// the restart button, and the drawing of the rope's points and velocity lines.
class RopeWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    bool singleStepMode() const { return singleStep_; }
    long stepsDrawn() const { return stepsDrawn_; }

protected:
    RopeWindow(shell::Program& program, const shell::DemoSetup& setup, const RopeWindowNames& names,
               std::chrono::microseconds minimumStepPeriod);

    virtual Rope& rope() = 0;
    // The button "cmdNeu" of these windows restarts the demonstration instead of leaving it.
    virtual void restart() = 0;
    virtual void rightEndChosen(RightEnd) {}

    // The head of a click that starts the script: the run flag as the mode wants it.
    void beginClick();
    // An empty answer ends the click; the next one asks again where this one stopped.
    void endClickWithoutAnswer();
    // After a step: single-step mode stops after every step.
    void afterStep();
    // The restart button's way back into the script: a script that runs or stands between two
    // steps starts afresh at its next step; then, as every other click, the run click.
    void restartScript();

    void selectContinuous();
    void selectRightEnd(RightEnd end);

    struct RopeGeometry {
        double (*screenX)(int);
        double restLine;
        double velocityBase;
        double velocityScale;
    };
    // Each point wiped at its old place and drawn at its new one (point 0 red); in single-step
    // mode also the velocity lines.
    void drawRope(const RopeGeometry& geometry, const std::vector<double>& oldY, const std::vector<double>& oldV);
    void drawArrow(QPointF from, QPointF to, const QColor& colour);

private:
    void continuousChosen();
    void singleStepChosen();
    void showExplanationLeavingStart();

    RopeWindowNames names_;
    bool singleStep_ = false;
    long stepsDrawn_ = 0;
};

}  // namespace ropetheory
