#pragma once

#include "sub_menu_window.h"

namespace fermat {

class frmFour3;

// The sub-menu of the Fermat program: one free experiment, always opened afresh.
class frmFour1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmFour1(shell::Program& program);

    frmFour3* openMirror();   // 13
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace fermat
