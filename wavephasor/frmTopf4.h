#pragma once

#include "demo_window.h"
#include "model/counter_steps.h"
#include "model/counter_waves.h"

#include <array>
#include <memory>

namespace wavephasor {

// Demonstration 2b: a wave running to the right and one running to the left add up, phasor by
// phasor, to a standing wave. Each run click adds one element while the phasors keep turning.
// A run click during the animation raises the step and starts the animation anew inside the
// one pass the runner owns; it never nests a second animation in the first.
class frmTopf4 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmTopf4(shell::Program& program);

    const CounterStepper& stepper() const { return stepper_; }
    const CounterWaves& waves() const { return waves_; }
    int framesDrawn() const { return frames_; }
    // How many animation passes (script coroutines) exist now and at most so far: a nested
    // run would raise the second above one.
    int livePasses() const { return passes_->live; }
    int mostLivePasses() const { return passes_->most; }

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;

private:
    struct PassCount {
        int live = 0;
        int most = 0;
    };
    struct PassGuard;
    void drawIntro();
    void prepare();
    void startAnimation();
    void setDelay(int delayConstant);
    void drawAxes(const StepContent& c);
    void drawRowA();
    void drawRedPoint(bool headline);
    void drawRowB();
    void drawBluePoint();
    void drawNodeLines();
    void printStepCaption(StepCaption caption);
    void printNodeNote();
    void drawRowC(const StepContent& c);
    void drawLengthCurve();
    void drawLengthCircles();
    void printWithoutFreeze();
    void showText();

    CounterStepper stepper_;
    CounterWaves waves_;
    bool restartRequested_ = false;
    int frames_ = 0;
    std::shared_ptr<PassCount> passes_ = std::make_shared<PassCount>();

    // What the previous frame drew, to be wiped; rows not yet drawn since the last clear
    // have nothing to wipe.
    static constexpr std::size_t kMaxPhasors = CounterWaveLayout::fullHighestIndex + 1;
    std::array<Point, kMaxPhasors> rowATips_{};
    std::array<Point, kMaxPhasors> rowBTips_{};
    std::array<SumFigure, kMaxPhasors> rowCFigures_{};
    bool rowADrawn_ = false;
    bool rowBDrawn_ = false;
    bool rowCWipePossible_ = false;
};

}  // namespace wavephasor
