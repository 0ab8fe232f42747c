#pragma once

#include "sub_menu_window.h"

namespace frequ {

class frmSchwebung;
class frmFrequ;
class frmFrequ2;

// The sub-menu of the frequency-measurement program.
class frmFrequ0 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmFrequ0(shell::Program& program);

    frmSchwebung* openResonance();   // a) 3a, which prepares itself on loading, then one press
    frmFrequ* openReeds();           // b) 3b, started by the user's first click
    frmFrequ2* openThreeFrequencies();   // c) 3c, likewise

};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace frequ
