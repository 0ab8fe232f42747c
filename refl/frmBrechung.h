#pragma once

#include "sub_menu_window.h"

namespace refl {

class frmRefl1;
class frmReal;
class frmRefl2;
class frmStrahl;

// The sub-menu of the reflection program. Each button opens its demonstration afresh and
// presses its run button once.
class frmBrechung : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmBrechung(shell::Program& program);

    frmRefl1* openMirror();         // a) 9a
    frmReal* openFoil();            // b) 9b
    frmRefl2* openWholeScreen();    // c) 9c
    frmStrahl* openBeam();          // d) 9d
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace refl
