#pragma once

#include <QRgb>

#include <vector>

class QWidget;
class QWindow;

// What the toolkit does not do for a plain top-level window on X11. Two hints for the window
// manager: that it has a title bar but no minimise, maximise or close box, and that it belongs
// to another window and so always stands in front of it (however the user clicks); both are
// written before the window is first shown. And a background the X server paints itself.
// Elsewhere than on X11 they do nothing.
namespace shell {

void requestTitleBarOnly(QWidget* window);
void requestInFrontOf(QWidget* window, QWindow* owner);

// A window whose every row is one colour, painted by the X server from a one-pixel-wide
// background that it repeats: no window-sized image in the program, none sent on an expose.
// False where this cannot be done (not X11, a screen format other than 32-bit true colour);
// the window then paints itself.
bool paintRowsByServer(QWidget* window, const std::vector<QRgb>& rowColours);

}  // namespace shell
