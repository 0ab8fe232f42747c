#pragma once

#include "model/screen_profile.h"
#include "stepped_window.h"

#include <optional>

namespace linse {

// Demonstration 10d: two clicked object points G1 (above the axis) and G2 (below) shine
// through the thick lens and a stop onto a screen in the image plane. Each screen row gets
// G1's intensity as a red bar and G2's as a blue bar stacked beside it; a click on the
// profile shows both pointer chains of that row in picZ (pixels).
class frmBeug2 : public SteppedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, FirstWanted = 5, SecondWanted = 6, SecondChosen = 7, ChainsShown = 12, Scanned = 20 };
    static constexpr double lensX = 320;
    static constexpr double axisY = 215;
    static constexpr double screenX = 620;

    explicit frmBeug2(shell::Program& program);

    void pressSurface(QPointF at);
    void clearChains();

    double heightOfFirst() const { return g1_; }
    double heightOfSecond() const { return g2_; }
    Vec firstSource() const { return {-ScreenProfile::objectDistance, g1_}; }
    Vec secondSource() const { return {-ScreenProfile::objectDistance, -g2_}; }
    const std::optional<ScreenProfile>& profile() const { return profile_; }
    int rowsScanned() const { return rowsScanned_; }
    int chainsDrawn() const { return chainsDrawn_; }

    // The stacked bars of one row: G1's from the screen, G2's beyond it when G1's reaches 1.
    struct Bars {
        double first = 0;
        double secondOffset = 0;
        double second = 0;
    };
    Bars barsAt(int row) const;

protected:
    shell::Script script() override;
    void afterExplanation() override { setRunCaption(QStringLiteral("&Weiter")); }

private:
    void printIntroduction();
    void drawLens();
    void drawStart();
    void promptForSecond();
    void drawSetUp();
    void drawChains(int row);

    double g1_ = 0;
    double g2_ = 0;
    double lambda_ = 10;
    double opening_ = 100;
    std::optional<ScreenProfile> profile_;
    std::optional<int> clickedRow_;
    int rowsScanned_ = 0;
    int chainsDrawn_ = 0;
};

}  // namespace linse
