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
    program_.closeSubMenu();
    return program_;
}

}  // namespace shell
