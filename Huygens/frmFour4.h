#pragma once

#include "two_source_window.h"

namespace huygens {

// Demonstration 8a: where two sound sources, in phase or in antiphase, reinforce or cancel
// each other. At every clicked point a blue and a red phasor of equal length rotate with their
// black sum; the sources' own phasors turn at the sources.
class frmFour4 : public TwoSourceWindow {
    Q_OBJECT
public:
    explicit frmFour4(shell::Program& program);

    void load() override;
    double sourcePhase() const { return delta_; }
    bool phaseAsked() const { return phaseAsked_; }

    static constexpr double phasorLength = 25;
    static constexpr double sourcePhasorLength = 40;

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;
    void onPress(Vec relative) override;

private:
    void askPhase();
    void onPhaseAnswer(const QString& answer);
    void printIntroduction();
    void printInstructions();
    void setUpAnimation();
    void drawFrame();
    void drawPointPhasors(QPointF at, Vec relative);

    double delta_ = 0;
    bool phaseAsked_ = false;
    bool againFlag_ = false;
};

}  // namespace huygens
