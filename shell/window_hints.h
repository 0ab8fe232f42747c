#pragma once

class QWidget;
class QWindow;

// What the toolkit cannot say to an X window manager for a plain top-level window: that it has
// a title bar but no minimise, maximise or close box, and that it belongs to another window
// and so always stands in front of it (however the user clicks). Both are written before the
// window is first shown; elsewhere than on X11 they do nothing.
namespace shell {

void requestTitleBarOnly(QWidget* window);
void requestInFrontOf(QWidget* window, QWindow* owner);

}  // namespace shell
