#pragma once

#include "demo_window.h"
#include "input_box.h"
#include "model/mica_sheet.h"

#include <array>
#include <optional>

namespace michelson {

// Demonstration 14b: a wave train at a mica sheet. Five partial trains move along their rays as
// dotted wave curves; for thick sheets the train leaving through the top no longer meets the
// one reflected there. Each press of the run button is one pass of the script, dispatched by
// the stage the window has reached (4 animating or paused, 5 finished).
class frmkoh3 : public shell::DemoWindow {
    Q_OBJECT
public:
    static constexpr int animatingStage = 4;
    static constexpr int finishedStage = 5;

    explicit frmkoh3(shell::Program& program);

    int stage() const { return stage_; }
    bool againFlag() const { return again_; }
    int framesDrawn() const { return frames_; }
    double shift() const { return u_; }
    const MicaSheet* sheet() const { return sheet_ ? &*sheet_ : nullptr; }
    static shell::InputBoxSpec thicknessQuestion();

protected:
    shell::Script script() override;
    void onAgainButton() override { again_ = true; }

private:
    struct TrainPoints {
        std::array<Point, MicaSheet::pointsPerTrain> at{};
        std::array<bool, MicaSheet::pointsPerTrain> shown{};
    };
    void drawSurfaces(double left, double right);
    void moveTrain(MicaSheet::Train train);

    int stage_ = 0;
    bool again_ = false;
    int frames_ = 0;
    double u_ = 0;
    std::optional<MicaSheet> sheet_;
    std::array<TrainPoints, MicaSheet::trainCount> trains_{};
};

}  // namespace michelson
