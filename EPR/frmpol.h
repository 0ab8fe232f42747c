#pragma once

#include "model/polarization.h"
#include "model/wave_figure.h"
#include "stage_window.h"

namespace epr {

// Demonstration 18b: single photons at the Blau/Grün polarizer. One photon flies in and is
// shown decomposed like the wave of 18a; then 4000 photons each go whole into one channel,
// Blau with probability (cos β)². Three simulations: polarized light at an upright
// polarizer, a turned polarizer, and unpolarized light.
class frmpol : public StageWindow {
    Q_OBJECT
public:
    explicit frmpol(shell::Program& program);

    int mode() const { return mode_; }
    double beta() const { return beta_; }
    double alpha() const { return alpha_; }
    int photons() const { return n_; }
    int blue() const { return nB_; }
    int green() const { return nG_; }
    int both() const { return nBoth_; }
    int ticks() const { return ticks_; }
    int flightSteps() const { return flight_; }
    // The share lines of the result block, as printed.
    const QStringList& results() const { return results_; }

protected:
    shell::Script script() override;
    shell::ExplanationSpec textWindow() override;
    void afterTextOpened() override { setRunCaption(QStringLiteral("&Start")); }

private:
    void drawIntroduction();
    void optionChosen(const char* chosen);
    void photonAngleMoved(int value);
    void polarizerAngleMoved(int value);
    void photonAngleScene();
    void polarizerAngleScene();
    void setupOne();
    void setupTwo();
    void setupThree();
    void pictureOfStageFive();
    void afterFlight();
    void runHeadings(bool firstHundred);
    void resultBlock();
    void backToChoice(const char* deselected);
    void startOver();
    void showOnly(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden);

    // Geometry.
    Pt start() const;
    Pt ub() const;
    Pt ug() const;
    void computePolarization();
    void beam();
    void beamArrow(double divisor = 1.6);
    void polarizationLine(Pt at);
    void photonAt(Pt at);
    void legend();
    void uprightPolarizer();
    void turnedPolarizer(bool firstTwoGreen);
    void ribbon();
    void angleMark(bool withArrow);
    void lightSource();
    void channelSymbol(Pt centre, Pt direction, QColor colour);
    void tickBase();
    bool decide(double u);   // one photon; true when it went to Blau

    void line(Pt a, Pt b, QColor colour);
    void circle(Pt c, double r, QColor colour);
    void text(double x, double y, const QString& t, QColor colour);

    int mode_ = 0;
    Pt c_{290, 220};
    double p_ = -200;
    double beta_ = 30;
    double alpha_ = 0;
    double pass_ = 0.75;
    double h_ = 37.5, j_ = 64.95;
    int flight_ = 0;
    int n_ = 0, nB_ = 0, nG_ = 0, nBoth_ = 0, ticks_ = 0;
    QStringList results_;
};

}  // namespace epr
