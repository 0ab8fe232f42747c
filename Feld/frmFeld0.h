#pragma once

#include "sub_menu_window.h"

namespace feld {

class frmFeld;
class frmBeben;
class frmHertz;

// The sub-menu of the wave-field program. No button presses the demonstration's run button:
// each window prints its introduction and waits for the user's first click.
class frmFeld0 : public shell::SubMenuWindow {
    Q_OBJECT
public:
    explicit frmFeld0(shell::Program& program);

    frmFeld* openSoundField();    // a) 7a
    frmBeben* openEarthquake();   // b) 7b
    frmHertz* openDipole();       // c) 7c
};

// How the program starts: the sub-menu above, calibrated by the sine of 1 to 1,000,000.
shell::ProgramSetup programSetup();

}  // namespace feld
