#pragma once

#include "demo_window.h"

// What the four demonstrations of the program share: a press of the run button (by the user,
// by the sub-menu, or by a click on the surface) runs the stage the window has reached, as
// one pass of the script; a press while that pass still runs (a scan, an open input box) is
// ignored, so no pass ever starts inside another. The windows set their run button's caption
// themselves.
namespace linse {

class SteppedWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    SteppedWindow(shell::Program& program, const shell::DemoSetup& setup);

    int stage() const { return stage_; }
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    // The lens of demonstrations 10b to 10d in outline, centred on (lens plane, axis), as
    // dots in the foreground colour and draw width.
    void drawLensSurfaces(double lensPlaneX, double axisY);

protected:
    void onRunButton() override;
    // Called when the explanation window that the text button opened is closed.
    virtual void afterExplanation() {}
    void setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }

    int stage_ = 0;
};

}  // namespace linse
