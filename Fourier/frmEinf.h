#pragma once

#include "fourier_window.h"

namespace fourier {

// Demonstration 5a: harmonics 1, 4, 12 and 24 of a string added up, then the trick of the
// analysis: the 3rd harmonic times test sines n = 1..5, whose product areas are 0 except for
// n = 3; a second pass with an amplitude the user enters. One picture per click.
class frmEinf : public FourierWindow {
    Q_OBJECT
public:
    explicit frmEinf(shell::Program& program);

    // The amplitude A of the test sines: 1 in the first pass, the user's value in the second.
    double testAmplitude() const { return amplitude_; }

protected:
    shell::Script script() override;

private:
    void drawHarmonicsStart();
    void addHarmonic4();
    void addHarmonic12();
    void addHarmonic24();
    void drawFourTermSum();
    void introduceTheTrick();
    void drawTestPicture(int n);
    void explainTheFirstPass();
    void introduceTheSecondPass();
    void concludeTheSecondPass();

    double amplitude_ = 1;
};

}  // namespace fourier
