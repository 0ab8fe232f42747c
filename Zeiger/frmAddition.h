#pragma once

#include "demo_window.h"

#include <functional>

namespace zeiger {

// Demonstration 1b: two oscillations of equal frequency added by adding their phasors. The
// construction is built click by click, then frame by frame, then runs as an animation.
class frmAddition : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmAddition(shell::Program& program);

    int framesComplete() const { return framesComplete_; }
    // True while the script waits for a click on "Weiter" (or the again button).
    bool waitingForClick() const { return static_cast<bool>(pendingClick_); }

    // Stage of the wait at the end: only the again and the menu button lead on.
    static constexpr int kEndStage = 20;

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;

private:
    shell::Runner::External<bool> nextClick(int stage);
    void setSlidersEnabled(bool enabled);
    void drawAxes();

    std::function<void(bool)> pendingClick_;
    bool firstRun_ = true;
    int framesComplete_ = 0;
};

}  // namespace zeiger
