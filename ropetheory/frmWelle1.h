#pragma once

#include "sub_menu_window.h"

namespace ropetheory {

class frmWelle5;
class frmWelle7;

// The sub-menu of the rope-wave measurement program.
class frmWelle1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmWelle1(shell::Program& program);

    frmWelle5* openRunningPulses();    // a) 6a, which shows its introduction on loading
    frmWelle7* openStandingWaves();    // b) 6b, started by a press of its run button
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace ropetheory
