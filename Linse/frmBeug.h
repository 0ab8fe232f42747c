#pragma once

#include "model/screen_profile.h"
#include "stepped_window.h"

#include <optional>

namespace linse {

// Demonstration 10c: a fixed object point shines through the thick lens and a stop onto a
// screen placed by a click. For each of the 325 screen rows the phasors of the paths through
// the lens are added and the intensity is drawn beside the screen; a click on this profile
// shows the pointer chain of that row in PicZ (pixels), where successive chains stay.
class frmBeug : public SteppedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, ScreenWanted = 5, Scanning = 7, ScreenChosen = 8, ChainShown = 12, Scanned = 20 };
    static constexpr double lensX = 320;

    explicit frmBeug(shell::Program& program);

    void pressSurface(QPointF at);
    void clearChains();

    int screenDistance() const { return screenDistance_; }
    double wavelength() const { return lambda_; }
    double opening() const { return opening_; }
    const std::optional<ScreenProfile>& profile() const { return profile_; }
    int rowsScanned() const { return rowsScanned_; }
    int chainsDrawn() const { return chainsDrawn_; }
    std::optional<int> clickedRow() const { return clickedRow_; }

protected:
    shell::Script script() override;

private:
    void drawLens(double axis);
    void drawOpeningPicture();
    void drawSetUp();
    void drawRow(int row);
    void drawChain(int row);

    int screenDistance_ = 0;
    double lambda_ = 2;
    double opening_ = 100;
    std::optional<ScreenProfile> profile_;
    std::optional<int> clickedRow_;
    int rowsScanned_ = 0;
    int chainsDrawn_ = 0;
};

}  // namespace linse
