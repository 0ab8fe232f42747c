#pragma once

#include "demo_window.h"

namespace zeiger {

// Demonstration 1a: a sine oscillation as the vertical projection of one rotating phasor,
// plotted against time.
class frmSinus : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmSinus(shell::Program& program);

    int framesDrawn() const { return frames_; }

protected:
    shell::Script script() override;

private:
    void drawIntro();
    int frames_ = 0;
};

}  // namespace zeiger
