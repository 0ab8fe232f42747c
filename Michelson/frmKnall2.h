#pragma once

#include "demo_window.h"
#include "input_box.h"
#include "model/interferometer.h"

#include <optional>

namespace michelson {

// Demonstration 14a: light through a Michelson interferometer. The waves are drawn point by
// point along both arms; once both have come back, phasors show their phases at the screen
// and at the source. The run button dispatches on how far the demonstration has come, so
// every press is one pass of the script and the animation's state lives in the window.
class frmKnall2 : public shell::DemoWindow {
    Q_OBJECT
public:
    enum class Stage { NotStarted, Animating, Finished };

    explicit frmKnall2(shell::Program& program);

    Stage stage() const { return stage_; }
    bool againFlag() const { return again_; }
    // The run being shown, once a shift has been accepted.
    const Interferometer* interferometer() const { return model_ ? &*model_ : nullptr; }
    static shell::InputBoxSpec shiftQuestion();

protected:
    shell::Script script() override;
    void onAgainButton() override;

private:
    void printIntro();
    void drawApparatus(double shift);
    void drawFrame(const Interferometer::Frame& frame);
    void drawPhasors(int t);
    void setRunButton(bool enabled, const QString& caption);

    Stage stage_ = Stage::NotStarted;
    bool again_ = false;
    std::optional<Interferometer> model_;
    // The phasors' phases as last drawn, so that the next frame wipes them.
    std::optional<int> phasorFrame_;
};

}  // namespace michelson
