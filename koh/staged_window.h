#pragma once

#include "demo_window.h"

// What 15a, 15b and 15d share: each press of the run button (by the user, or by a click on
// the surface) runs the stage the window has reached, as one pass of the script; a press
// while that pass still runs is ignored, so no stage ever starts inside another. The windows
// own their run button's caption.
namespace koh {

class StagedWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    StagedWindow(shell::Program& program, const shell::DemoSetup& setup);

    int stage() const { return stage_; }
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }

protected:
    void onRunButton() override;
    void setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }

    int stage_ = 0;
};

}  // namespace koh
