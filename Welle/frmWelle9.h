#pragma once

#include "machine_window.h"
#include "model/density_jump.h"

namespace welle {

// Demonstration 4c: a rope whose right half is R times as heavy as its left half; a crest,
// trough or drawn shape is partly reflected at the jump and partly runs on at another speed.
class frmWelle9 : public MachineWindow {
    Q_OBJECT
public:
    explicit frmWelle9(shell::Program& program);

    double massRatio() const { return ratio_; }
    const density_jump::Look& look() const { return look_; }
    // 0 before the first run and after cmdNeu, 1 after the start-up, 2 once a frame has run on.
    int mode() const { return mode_; }

protected:
    shell::Script script() override;
    void beforeRunClick() override;
    void runModeChosen(bool single) override;
    QString runCaption(const QString& asked) const override;
    void afterPulseButton() override { applyRatioLook(); }

private:
    void printInstructions();
    void tidy();
    void ratioMoved(int value);
    void applyRatioLook();
    void setRatio(double r);
    void askTimeStep(double dt);
    void showLook(const density_jump::Look& look);
    void onMouseMoved(Qt::MouseButtons buttons, QPointF at);
    void restartFromRest();

    double ratio_ = density_jump::startRatio;
    double wantedTimeStep_ = density_jump::startTimeStep;
    density_jump::Look look_ = density_jump::startLook();
    int mode_ = 0;
    bool startUpNeeded_ = false;
};

}  // namespace welle
