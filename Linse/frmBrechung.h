#pragma once

#include "sub_menu_window.h"

namespace linse {

class frmBrech2;
class frmBildpunkt;
class frmBeug;
class frmBeug2;

// The sub-menu of the Linse program. Every opening makes its demonstration window afresh and
// presses its run button once.
class frmBrechung : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmBrechung(shell::Program& program);

    frmBrech2* openRefraction();     // a) 10a
    frmBildpunkt* openImagePoint();  // b) 10b
    frmBeug* openScreenImage();      // c) 10c
    frmBeug2* openTwoPoints();       // d) 10d
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace linse
