#pragma once

#include "demo_window.h"
#include "model/chain.h"
#include "model/string_start.h"

#include <optional>

namespace welle {

// Demonstration 4d: a string plucked into one of four shapes, or struck with a hammer of
// chosen place and width, vibrates between its two supports: each point is accelerated only
// by the curvature of the string at its place.
class frmWelle4 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmWelle4(shell::Program& program);

    const Chain& chain() const { return chain_; }
    // 0 before the set-up (or after a cancelled one or a click on the surface), 4 with the
    // start picture shown, 2 once a frame has been computed.
    int stateValue() const { return state_; }
    std::optional<string_start::Shape> shape() const { return shape_; }
    int framesComputed() const { return frames_; }
    // The string hangs between its supports: point 0 at the left one's inner end (X0), point
    // 100 where the right one begins (600 + X0).
    double supportX() const { return supportX_; }
    double stringX(int i) const { return supportX_ + 6 * i; }

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override { againRequested_ = true; }

private:
    void printQuestion();
    void drawHammerPreview(const QString& caption);
    void drawShapeRow(string_start::Shape shape);
    void drawReference();
    void drawSupportsAndQuestions();
    void drawFrame();
    void surfaceClicked();

    Chain chain_;
    std::vector<double> drawnY_;
    std::optional<string_start::Shape> shape_;
    double scale_ = 14;       // S: units drawn per unit of displacement
    double baseline_ = 280;   // Y_A
    double supportX_ = 30;    // X0
    int state_ = 0;
    int frames_ = 0;
    bool againRequested_ = false;
    bool surfaceMarked_ = false;   // the surface was clicked: the next run click starts over
    bool startOver_ = false;
};

}  // namespace welle
