#pragma once

#include "fixed_window.h"

namespace menu {

// The title window, the first window of the launcher.
class frmMenu3 : public shell::FixedWindow {
    Q_OBJECT
public:
    frmMenu3();
};

}  // namespace menu
