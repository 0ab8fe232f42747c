#pragma once

#include "demo_window.h"
#include "model/quake_lattice.h"

#include <chrono>

namespace feld {

// Demonstration 7b: an earthquake in an elastic lattice. The first click starts the lattice,
// hides the run button, and the frames run until the window is left; the arrival at the
// right and at the lower edge is printed once each, with a beep.
class frmBeben : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmBeben(shell::Program& program);

    // With the slider at its fast end a frame would take a few microseconds: the longitudinal
    // disturbance then needs about one and a half seconds to reach the edge.
    static constexpr std::chrono::milliseconds minimumFramePeriod{20};

    const QuakeLattice& lattice() const { return lattice_; }
    int arrivalsPrinted() const { return arrivalsPrinted_; }

protected:
    shell::Script script() override;

private:
    void printIntroduction();
    void drawFocus();
    void drawParticles();
    void drawBonds();
    void printArrivals();

    QuakeLattice lattice_;
    int arrivalsPrinted_ = 0;
};

}  // namespace feld
