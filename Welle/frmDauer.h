#pragma once

#include "machine_window.h"

namespace welle {

// Demonstration 4b: the left end of a chain of 51 points driven sinusoidally; with a fixed or
// loose right end standing waves build up at the resonance frequencies.
class frmDauer : public MachineWindow {
    Q_OBJECT
public:
    explicit frmDauer(shell::Program& program);

    double ropeForce() const { return ropeForce_; }
    double amplitude() const { return amplitude_; }
    // 0 before the first run and after cmdNeu, 2 once the machine has run on.
    int stageValue() const { return stageValue_; }

protected:
    shell::Script script() override;

private:
    void printTopLine();
    void printExciter();
    void printSettings();
    void tidy();
    void zeroPosition();
    double angularFrequency();

    double ropeForce_ = 0;
    double amplitude_ = 50;
    int stageValue_ = 0;
    bool startUpNeeded_ = false;
};

}  // namespace welle
