#pragma once

#include "sub_menu_window.h"

namespace wavephasor {

class frmTopf4;
class frmWellen;

// The sub-menu of the waves program. Unlike the other sub-menus its border can be dragged to
// resize it; the controls keep their places.
class frmZeiger1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmZeiger1(shell::Program& program);

    frmWellen* openRunningWave();    // a) 2a in frmWellen
    frmTopf4* openCounterWaves();    // b) 2b, start on load, pressed once more
    frmWellen* openStandingWave();   // c) 2c in frmWellen

};

// How the program starts: the sub-menu above, calibrated by the sine of 0 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace wavephasor
