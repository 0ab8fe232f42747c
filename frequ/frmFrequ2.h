#pragma once

#include "demo_window.h"
#include "model/resonator_row.h"

#include <memory>

namespace frequ {

// Demonstration 3c: three driving frequencies, set on three sliders, act on a row of 96
// damped resonators; those near the three frequencies swing up under the red markers.
class frmFrequ2 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmFrequ2(shell::Program& program);

    const ResonatorRow* resonators() const { return row_.get(); }
    long framesDrawn() const { return row_ ? row_->frames() : 0; }

protected:
    shell::Script script() override;

private:
    DrivingFrequencies sliderFrequencies();
    double sliderDamping();
    void showSliderValues();
    void drawScale();
    void printNotes();

    std::unique_ptr<ResonatorRow> row_;
};

}  // namespace frequ
