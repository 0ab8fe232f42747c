#pragma once

#include "machine_window.h"

namespace welle {

// Demonstration 4a: single crests and troughs, or the left end moved with the mouse, run
// along a chain of 101 points and leave it, or come back from a fixed or loose end.
class frmWelle3 : public MachineWindow {
    Q_OBJECT
public:
    explicit frmWelle3(shell::Program& program);

    // 0 before the first run, 1 after the start-up, 2 once a frame has run on.
    int mode() const { return mode_; }

protected:
    shell::Script script() override;
    void beforeRunClick() override;
    void afterPulseButton() override;

private:
    void printInstructions(const QColor& colour);
    void tidy();
    void onMouseMoved(Qt::MouseButtons buttons, QPointF at);
    void zeroPosition();

    int mode_ = 0;
};

}  // namespace welle
