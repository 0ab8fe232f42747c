#pragma once

#include "sub_menu_window.h"

namespace huygens {

class frmFour4;
class frmFour5;
class frmHuyg2;
class frmSpaltWelle;

// The sub-menu of the Huygens program. Its demonstration windows are made once per program run
// and shown again on every later opening, with the state they were left in.
class frmFour1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmFour1(shell::Program& program);

    frmFour4* openTwoSources();          // a) 8a, waits for the user's first click
    frmFour5* openDistanceCorrection();  // b) 8b, likewise
    frmHuyg2* openSlitPaths();           // c) 8c, then one press of its run button
    frmSpaltWelle* openSlitWaves();      // d) 8d, waits for the user's first click
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace huygens
