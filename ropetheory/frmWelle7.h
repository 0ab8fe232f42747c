#pragma once

#include "model/driven_rope.h"
#include "rope_window.h"

#include <optional>

namespace ropetheory {

// Demonstration 6b: an exciter moves the left end of a 1 m rope of 51 points sinusoidally;
// with a fixed, loose or missing right end standing waves form, from which the user reads
// the wavelength and computes c = lambda f. For the missing end a vertical slider sets the
// damper of the last point.
class frmWelle7 : public RopeWindow {
    Q_OBJECT
public:
    enum class Phase { Introduction = 0, Running = 2 };
    // At the start position of the speed slider a frame would last 4 ms, too short for a class
    // to follow the wave front; no frame takes less than this (the counted delay holds from
    // slider value 500 on).
    static constexpr std::chrono::milliseconds minimumStepPeriod{10};

    explicit frmWelle7(shell::Program& program);

    const DrivenRope& model() const { return model_; }
    Phase phase() const { return phase_; }

protected:
    shell::Script script() override;
    Rope& rope() override { return model_.rope(); }
    void restart() override;
    void rightEndChosen(RightEnd end) override;

private:
    void drawTitle(const QString& givens);
    void drawSimulationScreen();
    void printExciterHint();
    void printValues();
    void redrawRope();
    void drawBand(double amplitude, const QColor& colour, shell::DrawStyle style);
    double amplitude();
    double frequency();
    double damping();

    DrivenRope model_;
    Phase phase_ = Phase::Introduction;
    bool hasRun_ = false;
    double tension_ = 100;
    double ownFrequency_ = 0;
    int stepsSinceRedraw_ = 0;
    std::optional<double> bandAmplitude_;   // of the dotted band on the surface, if one is there
};

}  // namespace ropetheory
