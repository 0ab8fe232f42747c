#pragma once

#include "demo_window.h"
#include "model/beats.h"

namespace zeiger {

// Demonstration 1c: beats of 50 Hz and 50 Hz + Δf, added with phasors; Δf can be changed
// while the red sum curve grows over half a second.
class frmSchwebung : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmSchwebung(shell::Program& program);

    int framesDrawn() const { return frames_; }
    const BeatFrame& lastFrame() const { return frame_; }
    double frequencyDifference();

    // After a run, or after the again button: one click clears the surface and starts anew.
    static constexpr int kStartAnewStage = 20;

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override { again_ = true; }

private:
    void drawIntro(const QString& secondLine);
    void showDifference();

    bool again_ = false;
    int frames_ = 0;
    BeatFrame frame_;
};

}  // namespace zeiger
