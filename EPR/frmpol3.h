#pragma once

#include "model/wave_figure.h"
#include "stage_window.h"

#include <array>

namespace epr {

// Demonstration 18c: unpolarized light after the realistic and after the quantum view (4000
// photons at an upright polarizer, each going Blau or Grün with even chance), and one photon
// as a wave packet at a beam splitter, localized by a click or by itself.
class frmpol3 : public StageWindow {
    Q_OBJECT
public:
    explicit frmpol3(shell::Program& program);

    int photons() const { return n_; }
    int blue() const { return nB_; }
    int green() const { return nG_; }
    int ticks() const { return ticks_; }
    int symbolChanges() const { return symbolChanges_; }
    int packetOffset() const { return o_; }
    int packetFrames() const { return packetFrames_; }
    bool split() const { return split_; }
    // Where the photon of simulation 3 was found: 0 not yet, 1 transmitted, 2 reflected.
    int localized() const { return localized_; }
    const QStringList& results() const { return results_; }
    // "ß = " and the angle in the "###" pattern: nothing for 0.
    static QString angleText(double degrees);

protected:
    shell::Script script() override;
    shell::ExplanationSpec textWindow() override;
    void afterTextOpened() override { setRunCaption(QStringLiteral("&Weiter")); }
    // Here the again button also sends the next press through the choice of simulation.
    void onAgainButton() override
    {
        StageWindow::onAgainButton();
        stage_ = 0;
    }

private:
    void drawIntroduction();
    void beamAndPolarizer();
    void channelSymbols();
    void tickHeadings(const QString& greenText);
    void photonSymbol(double phi);
    void countPhoton(int index);
    void shareLines(double x, double yBlue, double yGreen);
    void setupOne();
    void setupTwo();
    void plate();
    void axes(QColor colour);
    void packetFrame();
    void localize(int lastOffset);
    void startOver();
    void seedFromClock();

    void line(Pt a, Pt b, QColor colour);
    void text(double x, double y, const QString& t, QColor colour);

    int mode_ = 0;
    int n_ = 0, nB_ = 0, nG_ = 0, ticks_ = 0, symbolChanges_ = 0;
    double dx_ = 0, dy_ = 0;
    bool symbolDrawn_ = false;
    bool click_ = false;
    bool split_ = false;
    int o_ = 0;
    int packetFrames_ = 0;
    int localized_ = 0;
    std::array<double, 811> packet_{};
    std::array<double, 811> lastHeight_{};
    QStringList results_;
};

}  // namespace epr
