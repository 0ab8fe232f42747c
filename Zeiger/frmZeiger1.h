#pragma once

#include "sub_menu_window.h"

namespace zeiger {

class frmSinus;
class frmAddition;
class frmSchwebung;
class frmPendel;

// The sub-menu of the oscillations program.
class frmZeiger1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmZeiger1(shell::Program& program);

    frmSinus* openSinus();   // a) show 1a, then press its run button
    frmAddition* openAddition();     // b) press 1b's run button, which loads it, then show it
    frmSchwebung* openSchwebung();   // c) load 1c, press its run button, show it
    frmPendel* openPendel();         // d) show 1d; its first click is the user's

};

// How the program starts: the sub-menu above, calibrated by the sine of 0 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace zeiger
