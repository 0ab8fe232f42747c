#pragma once

#include "demo_window.h"
#include "model/beam_width.h"

#include <optional>
#include <vector>

namespace refl {

// Demonstration 9d: how thick is a light beam? An opening between a point source and the eye
// narrows press by press from 20 mm to nothing; each width's Cornu spiral gives the brightness
// at the eye, entered in a diagram, and the best width is named at the end.
class frmStrahl : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmStrahl(shell::Program& program);

    enum Stage { Introduction = 0, AskWavelength = 20, Result = 25, FirstWidth = 30, NextWidth = 40, Over = 50 };

    double lambdaNm() const { return beam_ ? beam_->lambdaNm() : 0; }
    double width() const { return width_; }
    int steps() const { return steps_; }
    double brightness() const { return lastStep_.brightness; }
    const BeamOptimum& optimum() const { return optimum_; }
    const Beam::Step& lastStep() const { return lastStep_; }

protected:
    shell::Script script() override;
    void onAgainButton() override { again_ = true; }
    void closeEvent(QCloseEvent* event) override;

private:
    // One press of the run button ends here: the next press goes on.
    shell::Runner::Check nextPress(int stage);
    void closeReflectionWindows();
    void drawIntroduction();
    void drawScene();
    void printLabels();
    void drawBundle(double below);
    void drawOpening(double d);
    void drawDiagramFrame();
    void drawCurve();
    void printStepTexts();
    void drawStep();
    void drawSpiral(const QColor& links, const QColor& resultant);
    // Wipes the spiral and redraws what lay under it: the diagram and the texts.
    void wipeStep();
    void drawResult();
    QPointF diagramPoint(double width, double brightness) const;
    QPointF spiralPoint(Phasor doubledSum) const;
    bool takeAgain() { return std::exchange(again_, false); }

    std::optional<Beam> beam_;
    double width_ = Beam::fullWidth;
    int steps_ = 0;
    bool again_ = false;
    Beam::Step lastStep_;
    BeamOptimum optimum_;
    std::vector<QPointF> curve_;   // the diagram's points so far, widest first
};

}  // namespace refl
