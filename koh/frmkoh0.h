#pragma once

#include "sub_menu_window.h"

namespace koh {

class frmSpalt;
class frmSpalt2;
class frmHuygens;
class frmWeg2;

// The sub-menu of the coherence program. Every opening makes its demonstration window afresh
// and waits for the user's first run click.
class frmkoh0 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmkoh0(shell::Program& program);

    frmSpalt* openTwoPoints();     // a) 15a
    frmSpalt2* openWideSource();   // b) 15b
    frmHuygens* openJumpFront();   // c) 15c
    frmWeg2* openWhichWay();       // d) 15d
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace koh
