#pragma once

#include "demo_window.h"
#include "model/double_slit.h"

#include <array>
#include <optional>

namespace gitter {

// Demonstration 11a: a film scanned point by point behind two slits of ten centres, with both
// slits open together (z) or one after the other (n). The phasor picture shows the slit sums
// of the current film point; after the scan a click on the film shows those of any point.
// The run button toggles the scan; in single-step mode each press computes one film point.
class frmPhot7 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmPhot7(shell::Program& program);

    enum Stage { NotStarted, Scanning, ScanFinished, Done };
    int stage() const { return stage_; }
    bool together() const { return together_; }
    int pass() const { return pass_; }
    bool continuous() const { return continuous_; }
    bool running() const { return running_; }
    bool scanComplete() const { return scanComplete_; }
    double filmHeight() const { return y_; }
    long pointsDrawn() const { return points_; }
    const std::optional<DoubleSlit>& slit() const { return slit_; }

    void pressSurface(QPointF at);
    void selectContinuous();
    void selectSingleStep();

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override { again_ = true; }

private:
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    void setCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void setRunFont(double points);
    void drawSetUpTexts();
    void drawScene();
    void filmPoint(double y, bool clicked);
    void showHint(bool shown);
    void startSecondPass();

    int stage_ = NotStarted;
    bool together_ = true;
    int pass_ = 1;
    bool continuous_ = true;
    bool running_ = false;
    bool stepOnce_ = false;
    bool again_ = false;
    bool scanComplete_ = false;
    double y_ = DoubleSlit::firstY;
    long points_ = 0;
    QColor resultantColour_;
    double intensityScale_ = 0.02;
    std::optional<DoubleSlit> slit_;
    std::array<std::optional<double>, DoubleSlit::rows> upperStored_{};
};

}  // namespace gitter
