#pragma once

#include "sub_menu_window.h"

namespace fourier {

class frmEinf;
class frmFour4;
class frmFour2;
class frmFour3;

// The sub-menu of the Fourier program. Every demonstration window is made afresh, so each
// visit starts at stage 0 with empty arrays.
class frmFour1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmFour1(shell::Program& program);

    frmEinf* openReasons();          // a) 5a, pressed at once
    frmFour4* openChosenHarmonics(); // b) 5b, which presses its own run button on loading
    frmFour2* openString();          // c) 5c, pressed at once
    frmFour3* openByHand();          // d) 5d, pressed at once
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace fourier
