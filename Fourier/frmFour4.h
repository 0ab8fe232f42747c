#pragma once

#include "fourier_window.h"
#include "model/chosen_harmonics.h"

#include <vector>

namespace fourier {

// Demonstration 5b: the amplitudes of ten sine harmonics are set by dragging across ten
// stripes; the shape is analysed, built up again harmonic by harmonic, and the string then
// vibrates with each harmonic at its own multiple of the fundamental.
class frmFour4 : public FourierWindow {
    Q_OBJECT
public:
    explicit frmFour4(shell::Program& program);

    const ChosenHarmonics& harmonics() const { return chosen_; }
    bool amplitudesComplete() const { return amplitudesComplete_; }

    // Where the stripe of harmonic n (1..10) lies, and the height that gives amplitude a.
    static double stripeX(int n) { return 460.0 + 15 * n; }
    static double heightFor(double amplitude) { return 110 - 350 * amplitude; }

protected:
    shell::Script script() override;

private:
    void choose(Qt::MouseButtons buttons, QPointF at);
    void drawChoiceField();
    void drawShape(const std::vector<double>& f, const QColor& colour);
    void drawAnalysisScreen();
    void drawSynthesisDots(const std::vector<double>& sum, const QColor& colour);

    ChosenHarmonics chosen_;
    bool amplitudesComplete_ = false;
};

}  // namespace fourier
