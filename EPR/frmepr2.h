#pragma once

#include "stage_window.h"
#include "model/polarization.h"
#include "model/wave_figure.h"

#include <optional>
#include <vector>

namespace epr {

// Demonstration 18a: a red transverse wave, tilted by β, runs into a polarizer with one
// (Blau) or two (Blau and Grün) transmission directions. One stage per press of the run
// button; the button is disabled while the wave runs.
class frmepr2 : public StageWindow {
    Q_OBJECT
public:
    enum class Simulation { None, One, Two };

    explicit frmepr2(shell::Program& program);

    Simulation simulation() const { return simulation_; }
    double beta() const { return beta_; }
    int framesDrawn() const { return frames_; }
    // The intensity lines printed last under the picture.
    const QStringList& results() const { return results_; }
    // 100·(cos β)² or 100·(sin β)² as the result lines print it: "###", nothing for 0.
    static QString percentText(double share);

protected:
    shell::Script script() override;
    shell::ExplanationSpec textWindow() override;
    void afterTextOpened() override { setRunCaption(QStringLiteral("&Weiter")); }

private:
    void drawIntroduction();
    void chooseSimulation(Simulation s);
    void angleMoved(int value);
    void setupOne();
    void setupTwo();
    void promptForAngle(double x);
    void drawRedTexts(double x, const QString& second, const QString& third);
    void drawStillWave(int radius);
    void drawPolarizer(bool drawnByScrollBar);
    void drawEndView();
    void drawFieldVector();
    void drawAxis();
    void frame(int o);
    void wipeMoving();
    void finishOne();
    void finishTwo();
    void backToChoice();
    void line(epr::Pt a, epr::Pt b, QColor colour);
    void dot(epr::Pt a, double radius, QColor colour);

    struct Moving {
        epr::Pt a;
        epr::Pt b;
        double radius;   // 0: a line from a to b
        shell::DrawStyle style;
        int width;
    };

    Simulation simulation_ = Simulation::None;
    double beta_ = 30;
    int frames_ = 0;
    epr::Pt p_{315, 190};
    WaveSamples w_;
    std::vector<Moving> moving_;
    QStringList results_;
};

}  // namespace epr
