#pragma once

#include "demo_window.h"
#include "model/slit_wavelets.h"

#include <utility>

namespace huygens {

// Demonstration 8d: a plane front reaches a slit with eight elementary centres; wavelets grow
// from them; then each centre's wave leaves in the chosen direction while a phasor counts its
// wavelengths, and the phasors chain up to the amplitude in that direction.
class frmSpaltWelle : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmSpaltWelle(shell::Program& program);

    void load();

    enum Stage { Introduction = 0, Questions = 150, Wavelets = 50, Phasors = 7, End = 8, Leave = 81 };
    int stage() const { return stage_; }
    const SlitWavelets& model() const { return model_; }
    int linksDrawn() const { return links_; }
    QString amplitudeText() const { return amplitudeText_; }

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override { againFlag_ = true; }

private:
    void setCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void showTextThenLeaveOnNextClick();
    void clearToEmpty();
    void drawIntroduction();
    void drawSlitAndFront();
    void drawPhasorScreen(const QString& typedAngle);
    void drawCentrePhasor(double y, double phase, const QColor& colour, bool tip);
    void endOfWave(int k, double endPhase, QPointF elongation, QPointF ray);
    void printPhasorNotes();
    void drawResultant();
    bool takeAgain() { return std::exchange(againFlag_, false); }

    SlitWavelets model_;
    int stage_ = Introduction;
    bool againFlag_ = false;
    double phasorLength_ = 22;
    Vec chainStart_;
    Vec chainTip_;
    Vec chainSum_;   // the links at full length, whatever scale the chain is drawn at
    int links_ = 0;
    QString amplitudeText_;
};

}  // namespace huygens
