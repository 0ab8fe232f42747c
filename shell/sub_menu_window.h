#pragma once

#include "fixed_window.h"
#include "program.h"

// A topic's sub-menu: its demonstration buttons and the end button that ends the program.
namespace shell {

class SubMenuWindow : public FixedWindow {
    Q_OBJECT
public:
    SubMenuWindow(Program& program, const WindowSpec& design, const QString& endButton = QStringLiteral("CommandEnd"));

protected:
    // Closes the sub-menu for a demonstration window; the program, with its calibration,
    // lives on and shows the sub-menu anew when the demonstration is left.
    Program& closeForDemonstration();
    Program& program() { return program_; }

private:
    Program& program_;
};

}  // namespace shell
