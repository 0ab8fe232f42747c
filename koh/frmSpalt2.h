#pragma once

#include "model/double_slit_sources.h"
#include "staged_window.h"

#include <array>
#include <optional>

namespace koh {

// Demonstration 15b: an extended source from B down to A before the double slit. The first
// click draws the pattern of B, the second the nine others, alternately blue and red, and the
// sum of all ten in black. It runs once per opening of the window.
class frmSpalt2 : public StagedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, FirstPass = 10, Finished = 20 };

    explicit frmSpalt2(shell::Program& program);

    int passes() const { return passes_; }
    double sourceHeight() const { return ls_; }
    const std::vector<double>& sourcePointsDrawn() const { return pointsDrawn_; }
    const std::array<double, WideSourcePattern::lastRow + 1>& sum() const { return sum_; }

protected:
    shell::Script script() override;

private:
    void drawLoadPicture();
    void drawSetUp();
    void drawSourcePoint(double p, const QColor& colour);

    double lambda_ = 800;
    double l_ = 0;
    double ls_ = 0;
    double p_ = 0;
    int passes_ = 0;
    int steps_ = 0;
    QColor passColour_;
    std::optional<WideSourcePattern> pattern_;
    std::vector<double> pointsDrawn_;
    std::array<double, WideSourcePattern::lastRow + 1> sum_{};
};

}  // namespace koh
