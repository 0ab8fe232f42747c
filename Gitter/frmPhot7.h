#pragma once

#include "demo_window.h"

namespace gitter {

// Stands in until the demonstration's own window lands.
class frmPhot7 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmPhot7(shell::Program& program);

protected:
    shell::Script script() override;
};

}  // namespace gitter
