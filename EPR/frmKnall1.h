#pragma once

#include "sub_menu_window.h"

namespace epr {

class Form2;
class frmepr2;
class frmpol;
class frmpol3;
class frmpol2;

// The sub-menu of the EPR program. Every demonstration opens afresh with its introduction and
// waits for the user; none is started from here.
class frmKnall1 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmKnall1(shell::Program& program);

    frmepr2* openWave();     // a) 18a
    frmpol* openPhotons();   // b) 18b
    frmpol3* openSplitter(); // c) 18c, on the button named cmdd
    frmpol2* openPairs();    // d) 18d, on the button named cmdc
    Form2* openOverview();   // "Übersicht"
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace epr
