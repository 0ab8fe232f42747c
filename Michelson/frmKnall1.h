#pragma once

#include "sub_menu_window.h"

namespace michelson {

class frmKnall2;
class frmkoh3;

// The sub-menu of the Michelson program. Neither button presses the demonstration's run
// button: both windows wait for the user's first click.
class frmKnall1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmKnall1(shell::Program& program);

    frmKnall2* openInterferometer();   // a)
    frmkoh3* openMicaSheet();          // b)
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace michelson
