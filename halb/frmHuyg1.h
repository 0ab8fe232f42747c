#pragma once

#include "sub_menu_window.h"

namespace halb {

class frmHalb;
class frmFres;

// The sub-menu of the halb program. Each button makes its demonstration window afresh and
// leaves it waiting for the user's first press: nothing is asked before the user wants it.
class frmHuyg1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmHuyg1(shell::Program& program);

    frmHalb* openEdge();   // a) 12a
    frmFres* openSlit();   // b) 12b
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace halb
