#include "sub_menu_window.h"

namespace shell {

SubMenuWindow::SubMenuWindow(Program& program, const WindowSpec& design, const QString& endButton)
    : FixedWindow(design), program_(program)
{
    if (QPushButton* end = button(endButton))
        connect(end, &QPushButton::clicked, this, [this] { program_.end(); });
}

Program& SubMenuWindow::closeForDemonstration()
{
    // The second click of a double click may already be queued for this window: a closed
    // sub-menu opens nothing more.
    setEnabled(false);
    program_.closeSubMenu();
    return program_;
}

}  // namespace shell
