#pragma once

#include "model/edge.h"
#include "pattern_window.h"

#include <optional>
#include <vector>

namespace halb {

// Demonstration 12a: parallel light passes a sharp edge. The open half of the wavefront is
// 400 Huygens sources; the screen shows the amplitude of their sum row by row as bars, and a
// click on a bar draws the phasor curve of that point (a Cornu spiral) with its resultant.
class frmHalb : public PatternWindow {
    Q_OBJECT
public:
    enum class Mode { NotRun, Computing, Clicked, Finished };

    explicit frmHalb(shell::Program& program);

    Mode mode() const { return mode_; }
    std::optional<double> wavelength() const;
    int barsDrawn() const { return barsDrawn_; }
    // Length of the bar at the top row, whose foot marks the undisturbed amplitude.
    double undisturbedAmplitude() const { return undisturbed_; }
    // The 401 points of the curve drawn last, in drawing units; empty once it was erased.
    const std::vector<QPointF>& lastCurve() const { return lastCurve_; }
    double curveHeight() const { return curveHeight_; }

    void clearChains() override;

protected:
    shell::Script script() override;
    void chainWanted(double row) override;
    void afterExplanation() override;

private:
    void drawLoadTexts();
    void drawScene();
    void printWavelength();
    void markSources();
    // One screen point at h_: its bar, and its phasor curve while one is recorded. Returns
    // the bar's row.
    double pointStep();
    void drawCurve(const std::vector<QPointF>& curve, QColor curveColour, QColor resultColour);

    Mode mode_ = Mode::NotRun;
    bool recording_ = false;
    std::optional<Edge> edge_;
    double h_ = 0;
    double curveHeight_ = 0;
    double undisturbed_ = 0;
    int barsDrawn_ = 0;
    std::vector<QPointF> lastCurve_;
};

}  // namespace halb
