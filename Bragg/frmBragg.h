#pragma once

#include "sub_menu_window.h"

namespace bragg {

class frmBragg2;

// The sub-menu of the Bragg program: one demonstration, opened afresh at every press.
class frmBragg : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmBragg(shell::Program& program);

    frmBragg2* openBragg();   // 16, then one press of its run button: the choice of proposals
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace bragg
