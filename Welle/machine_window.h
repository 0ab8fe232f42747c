#pragma once

#include "demo_window.h"
#include "model/chain.h"
#include "model/pulse.h"

#include <QButtonGroup>

#include <functional>
#include <optional>

// What the wave-machine windows 4a, 4b and 4c share: the chain drawn point by point, the
// choice between continuous run and single steps with velocity bars, the right-end options,
// the pulse buttons and the left end dragged with the mouse. Their run button follows the
// toggle protocol, in which a single step computes one frame per click with the run flag
// left at rest.
namespace welle {

// Enter and the keypad's Enter press the window's run button, its default button.
void makeRunButtonDefault(shell::DemoWindow& window);
// The text button's window; once it is closed the run flag rests (the window's text kind)
// and the run button reads `caption`.
void showTextThenCaption(shell::DemoWindow& window, const QString& caption);

// Names of the controls a machine window gives its shared roles.
struct MachineControls {
    QString continuous;     // Dauerlauf
    QString singleStep;     // Einzelschritt
    QString endMissing;
    QString endFixed;
    QString endLoose;
    bool pulseButtons = false;   // cmdImpuls and cmdTal
};

// How the chain is drawn.
struct ChainLook {
    std::function<double(int)> x;                       // of point i
    std::function<double(int)> radius;
    std::function<QColor(int)> colour;
    double barBaseY;                                    // velocity bars hang from here
    double barScale;                                    // units of height per unit of velocity
};

class MachineWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    MachineWindow(shell::Program& program, const shell::DemoSetup& setup, Chain chain, MachineControls names,
                  std::chrono::microseconds minimumFramePeriod);

    const Chain& chain() const { return chain_; }
    bool singleStep() const { return singleStep_; }
    int framesComputed() const { return frames_; }
    const PulseSource* pulse() const { return pulse_ ? &*pulse_ : nullptr; }
    void setPulseCaptionsBold();

protected:
    void onRunButton() override;
    // Before each run click's own steps.
    virtual void beforeRunClick() {}
    // A click on Dauerlauf or Einzelschritt.
    virtual void runModeChosen(bool single);
    // The caption the runner asks for, as this window shows it.
    virtual QString runCaption(const QString& asked) const { return asked; }
    // After a pulse request was accepted or refused.
    virtual void afterPulseButton() {}
    void showRunCaption(const QString& caption) { button("cmdStart")->setText(runCaption(caption)); }

    Chain& machine() { return chain_; }
    void setSingleStep(bool single) { singleStep_ = single; }
    void selectRunMode(bool single);
    void selectRightEnd(RightEnd end);
    void usePulses(PulseShape shape) { pulse_.emplace(shape); }
    PulseSource& pulseSource() { return *pulse_; }
    void enablePulseButtons(bool on);
    void setLook(ChainLook look) { look_ = std::move(look); }
    // The explanation window; afterwards the run flag rests and the run button reads `caption`.
    void showText(const QString& caption);
    // The left end follows the pointer with the left button held, while the machine runs and
    // the pointer is within 30 units of the left edge; true when it was there.
    bool dragLeftEnd(Qt::MouseButtons buttons, QPointF at);

    // One frame: the points move and are drawn again, point 0 as `leftEnd` has it, then they
    // are accelerated; in single-step mode the velocity bars follow.
    void advanceFrame(const std::function<void(double t)>& leftEnd);
    // The chain as it is now counts as drawn (after a clear).
    void forgetDrawnChain();
    // Counts frames; true every twentieth, when the window tidies its picture.
    bool tidyDue();
    // The downward arrow over the left end point, four line shapes of the window's design.
    void addArrowToLeftEnd();

private:
    void wireOptions(const MachineControls& names);
    void wirePulseButtons();
    void wrapOptionCaptions();
    void requestPulse(PulseSource::Kind kind);

    Chain chain_;
    MachineControls names_;
    ChainLook look_;
    std::optional<PulseSource> pulse_;
    bool singleStep_ = false;
    int tidyCounter_ = 0;
    int frames_ = 0;
    std::vector<double> drawnY_;
    QButtonGroup* runModes_;
    QButtonGroup* ends_;
};

}  // namespace welle
