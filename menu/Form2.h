#pragma once

#include "fixed_window.h"

namespace menu {

// The hints window: where the teaching material treats each program.
class Form2 : public shell::FixedWindow {
    Q_OBJECT
public:
    Form2();
};

}  // namespace menu
