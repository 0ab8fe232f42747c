#pragma once

#include "demo_window.h"
#include "model/mirror_paths.h"

#include <optional>

namespace fermat {

// Demonstration 13, a free experiment: the user draws a mirror profile in the blue field,
// places a source Q and a target Z in the green field, and then asks for the light paths with
// their travel times, an extreme one marked, and for the Cornu spiral of the paths' phasors.
// The run button is a row of requests: each press runs the stage the window has reached as one
// short pass, and a press while that pass runs is ignored.
class frmFour3 : public shell::DemoWindow {
    Q_OBJECT
public:
    // What the mouse does at the moment.
    enum Phase { Drawing = 0, SourceWanted = 1, TargetWanted = 2, PathsRequested = 4, SpiralRequested = 5 };
    // What the next press of the run button does, in the order they come.
    enum Stage { CloseProfile = 0, PrepareChoice = 10, Paths = 30, Spiral = 20, Done = 40 };

    explicit frmFour3(shell::Program& program);

    // The pointer over the window, in logical units, with the buttons held.
    void pointerMoved(Qt::MouseButtons buttons, QPointF at);
    void pointerPressed(Qt::MouseButton button, QPointF at);

    int phase() const { return phase_; }
    int stage() const { return stage_; }
    bool profileComplete() const { return complete_; }
    const MirrorProfile& profile() const { return profile_; }
    Point source() const { return q_; }
    Point target() const { return z_; }
    const PathLengths& pathLengths() const { return s_; }
    std::optional<Extremum> marked() const { return extremum_; }
    const std::optional<CornuSpiral>& spiral() const { return spiral_; }
    int beeps() const { return beeps_; }

protected:
    shell::Script script() override;
    void onRunButton() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    void setRunCaption(const QString& caption);
    void showRunButton();
    void drawInstructions();
    void drawGreenField();
    void drawPaths();
    void drawSpiral();

    Phase phase_ = Drawing;
    Stage stage_ = CloseProfile;
    bool complete_ = false;
    bool instructionsShown_ = false;
    int pointerColumn_ = 0;   // the column last under the pointer inside the blue field
    MirrorProfile profile_;
    Point q_, z_;
    PathLengths s_;
    std::optional<Extremum> extremum_;
    std::optional<CornuSpiral> spiral_;
    int beeps_ = 0;
};

}  // namespace fermat
