#pragma once

#include "model/double_slit_sources.h"
#include "staged_window.h"

#include <array>

namespace koh {

// Demonstration 15a: two light points before a double slit, A on the axis (red) and B at a
// height l above it (blue). Their patterns are drawn one after the other, then their sum
// (black); a closing screen states the coherence condition.
class frmSpalt : public StagedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, CurveDone = 10, SumDrawn = 80, ResultShown = 90 };

    explicit frmSpalt(shell::Program& program);

    double sourceSize() const { return l_; }
    QString wavelengthText() const { return wavelength_; }
    bool blueDrawn() const { return blueDrawn_; }
    const std::array<double, TwoPointPattern::rows>& sum() const { return sum_; }

protected:
    shell::Script script() override;

private:
    void drawLoadPicture();
    void drawQuestionPicture();
    void drawScreenAndSlit();
    void drawSum();
    void drawResult();

    QString wavelength_;
    double l_ = 0;
    bool blueDrawn_ = false;
    std::array<double, TwoPointPattern::rows> sum_{};
};

}  // namespace koh
