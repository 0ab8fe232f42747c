#pragma once

#include "demo_window.h"
#include "model/oblique_slit.h"

#include <array>
#include <optional>

namespace gitter {

// Demonstration 11c: a slit seen obliquely, six rays of rotating phasors leaving it at 30
// degrees, and the polygon their end phasors make at the target point Z. The run button has
// its own protocol: the first press draws the scene (after the wavelength), the second shows
// one frame and the explanation texts, and from the third on the phasors turn until a press
// stops them.
class frmHuygens : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmHuygens(shell::Program& program);

    enum Stage { NotStarted = 0, Scene = 1, FirstFrameShown = 5 };
    int stage() const { return stage_; }
    bool paused() const { return paused_; }
    std::optional<double> wavelength() const
    {
        return scene_ ? std::optional<double>(scene_->wavelength()) : std::nullopt;
    }
    long framesDrawn() const { return frames_; }
    double timePhase() const { return tau_; }

    void showExplanationText();
    void hideExplanationText();

protected:
    shell::Script script() override;
    void onRunButton() override;

private:
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    void setCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void startPass();
    void drawIntroduction();
    void drawScene();
    void drawSceneArrows();
    void drawBlueArrow();
    void drawLetters();
    void printWavelength();
    void drawFrame();
    void rayPhasor(QPointF at, double phi, const QColor& colour);
    void drawPolygon();

    int stage_ = NotStarted;
    bool paused_ = true;
    bool explained_ = false;   // the second press's single frame and texts are shown
    double tau_ = ObliqueSlit::startPhase;
    std::optional<ObliqueSlit> scene_;
    std::optional<std::array<Point, ObliqueSlit::rays + 1>> shownPolygon_;
    long frames_ = 0;
};

}  // namespace gitter
