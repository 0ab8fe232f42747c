#pragma once

#include "demo_window.h"

namespace gitter {

// Stands in until the demonstration's own window lands.
class frmGitter2 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmGitter2(shell::Program& program);

protected:
    shell::Script script() override;
};

}  // namespace gitter
