#pragma once

#include "demo_window.h"
#include "model/jump_front.h"

#include <array>
#include <optional>

namespace koh {

// Demonstration 15c: phasors along four rays from a slit to the screen point Z; a phase jump
// of the distant source travels outward along the rays and reaches Z at different times over
// rays of different length. The resultant at Z is drawn at the right, its vertical component
// over time at the bottom. The run button toggles between running ("&Halt") and halted.
class frmHuygens : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmHuygens(shell::Program& program);

    const JumpFront& model() const { return model_; }
    bool setUp() const { return setUp_; }
    bool halted() const { return halted_; }
    long frames() const { return frames_; }
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }

    void pressJump();

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;

private:
    struct Shown {
        int index = 0;
        QPointF at;
    };
    void setCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void showText();
    void drawSetUp(double jumpFactor);
    void drawAxes();
    void printHeader();
    void drawFrame();
    void drawPointer(QPointF at, int index, const QColor& colour, double endRadius);
    QColor colourOf(JumpFront::Colour c) const;

    JumpFront model_;
    bool setUp_ = false;
    bool halted_ = false;    // the run flag at 1: no frames
    long frames_ = 0;
    QColor current_ = Qt::black;
    std::array<std::array<std::optional<Shown>, 16>, JumpFront::rays> shown_{};
    std::optional<Shown> shownAtSource_;
    std::optional<std::array<Point, JumpFront::rays>> shownChain_;
};

}  // namespace koh
