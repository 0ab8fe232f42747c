#pragma once

#include "model/pulse_rope.h"
#include "rope_window.h"

namespace ropetheory {

// Demonstration 6a: a crest or a trough, or the left end moved by hand, runs along a 1 m
// rope of 101 points; a clock started by the pulse's maximum lets the user measure the wave
// speed. The right end is missing, fixed or loose.
//
// A click on the run button asks for what is still missing (rope force, then own frequency
// and pulse height) and runs the step loop; "Null-Stellung" puts everything back to the
// introduction.
class frmWelle5 : public RopeWindow {
    Q_OBJECT
public:
    enum class Phase { Introduction = 0, TensionEntered = 1, Running = 2 };
    // At the start position of the speed slider a step would last 40 us: the pulse would cross
    // faster than a class can follow, let alone time by hand. At the recommended 100 N it runs
    // 10 m/s, 250 steps of 0.4 ms along the 1 m rope; at this period that takes 3 s. No step
    // takes less (the counted delay holds from slider value 600 on).
    static constexpr std::chrono::milliseconds minimumStepPeriod{12};

    explicit frmWelle5(shell::Program& program);

    const PulseRope& model() const { return model_; }
    Phase phase() const { return phase_; }

protected:
    shell::Script script() override;
    Rope& rope() override { return model_.rope(); }
    void restart() override;

private:
    void drawIntroduction();
    void drawMachineWithPendulums();
    void drawSettingsSketch();
    void showOwnFrequency();
    void drawSimulationScreen();
    void printInstructions();
    void printValues();
    void redrawRope();
    void showClock();
    void requestPulse(PulseKind kind);
    void setPulseButtonsEnabled(bool enabled);
    void moveLeftEndByHand(Qt::MouseButtons buttons, QPointF at);

    PulseRope model_;
    Phase phase_ = Phase::Introduction;
    double tension_ = 100;
    double ownFrequency_ = 0;
    int stepsSinceRedraw_ = 0;
};

}  // namespace ropetheory
