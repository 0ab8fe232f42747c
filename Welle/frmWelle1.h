#pragma once

#include "sub_menu_window.h"

namespace welle {

class frmWelle3;
class frmDauer;
class frmWelle9;
class frmWelle4;

// The sub-menu of the wave-machine program.
class frmWelle1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmWelle1(shell::Program& program);

    frmWelle3* openPulses();           // a) 4a, started by one press
    frmDauer* openContinuous();        // b) 4b, likewise
    frmWelle9* openDensityJump();      // c) 4c, likewise
    frmWelle4* openString();           // d) 4d, likewise
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace welle
