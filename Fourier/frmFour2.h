#pragma once

#include "fourier_window.h"
#include "input_box.h"
#include "model/plucked_string.h"

#include <optional>
#include <vector>

namespace fourier {

// Demonstration 5c: a plucked string or y = 0.5 sin(K x^2) analysed into Z harmonics and put
// together again from a pass band ZU..ZO, step by step or at once; the plucked string then
// vibrates.
class frmFour2 : public FourierWindow {
    Q_OBJECT
public:
    explicit frmFour2(shell::Program& program);

    // The analysis of the last complete set of answers, if any.
    const PluckedString* analysis() const { return analysis_ ? &*analysis_ : nullptr; }
    int lowerBound() const { return lower_; }
    int upperBound() const { return upper_; }
    bool stepwise() const { return stepwise_; }

    static shell::InputBoxSpec question(int box, int harmonics = 20);

protected:
    shell::Script script() override;

private:
    void drawFirstScreen();
    void drawPreviewChirp(double kappa, const QColor& colour);
    void drawAnalysisScreen();
    void cosineBar(int n);
    void sineBar(int n);
    void amplitudeBar(int n);
    void drawPoints(const std::vector<double>& values, double baseline, double scale, const QColor& colour);
    void showComponentName(const QString& text, const QColor& colour);

    std::optional<PluckedString> analysis_;
    int lower_ = 0;
    int upper_ = 0;
    bool stepwise_ = true;
    bool meanLabelShown_ = false;
};

}  // namespace fourier
