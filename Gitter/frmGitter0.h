#pragma once

#include "sub_menu_window.h"

namespace gitter {

class frmPhot7;
class frmSpalt;
class frmHuygens;
class frmGitter;
class frmGitter2;

// The sub-menu of the Gitter program. Every opening makes its demonstration window afresh;
// the double slit and the phasor explanation start at once, the other three wait for the user.
class frmGitter0 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmGitter0(shell::Program& program);

    frmPhot7* openDoubleSlit();     // a) 11a
    frmSpalt* openSingleSlit();     // b) 11b
    frmHuygens* openPhasors();      // c) 11c
    frmGitter* openGrating();       // d) 11d
    frmGitter2* openWideGrating();  // e) 11e
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace gitter
