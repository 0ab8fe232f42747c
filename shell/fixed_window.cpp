#include "fixed_window.h"

#include "units.h"
#include "window_hints.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace shell {

FixedWindow::FixedWindow(const WindowSpec& design, QWidget* parent) : QWidget(parent), fontPoints_(design.fontPoints), chrome_(design.chrome)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    Qt::WindowFlags flags = Qt::Window;
    if (design.chrome == Chrome::TitleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else
        flags |= Qt::Tool | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setFixedSize(Units::px(design.clientTwips.width()), Units::px(design.clientTwips.height()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, design.background);
    setPalette(pal);
    setAutoFillBackground(true);
    build(design.controls);
}

void FixedWindow::showEvent(QShowEvent* event)
{
    // The window manager reads the hints when the window is mapped, which follows this event;
    // the native window may be new since the last time it was shown.
    if (chrome_ == Chrome::TitleBar)
        requestTitleBarOnly(this);
    // The toolkit clears WM_TRANSIENT_FOR of a normal window while mapping it, so that hint is
    // written once the window is up; the window manager follows the change.
    QTimer::singleShot(0, this, [this] {
        if (QWindow* handle = windowHandle(); handle && handle->transientParent() && isVisible())
            requestInFrontOf(this, handle->transientParent());
    });
    QWidget::showEvent(event);
}

namespace {
// The window manager's frame of a window with a title bar, as the last one shown had it: the
// frame is known only once a window is up, and all of the program's windows have the same.
QMargins knownTitleBarFrame;
}  // namespace

QMargins FixedWindow::frame() const
{
    if (chrome_ != Chrome::TitleBar)
        return {};
    if (const QWindow* handle = windowHandle(); handle && isVisible()) {
        if (const QMargins margins = handle->frameMargins(); !margins.isNull())
            knownTitleBarFrame = margins;
    }
    return knownTitleBarFrame;
}

void FixedWindow::centre(double horizontalShare, double verticalShare)
{
    centredShares_ = QPointF(horizontalShare, verticalShare);
    placeCentred();
}

void FixedWindow::placeCentred()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !centredShares_)
        return;
    const QRect area = screen->geometry();
    placedWithFrame_ = frame();
    const QSize outer = size().grownBy(placedWithFrame_);
    const QPoint target(area.left() + static_cast<int>(centredShares_->x() * (area.width() - outer.width())),
                        area.top() + static_cast<int>(centredShares_->y() * (area.height() - outer.height())));
    if (pos() != target)
        move(target);
}

void FixedWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The first window of a program is centred before its frame exists; once the window
    // manager has framed it, it is placed once more by its real outer size. Later windows
    // know the frame beforehand and are never moved again.
    if (centredShares_ && isVisible() && frame() != placedWithFrame_)
        placeCentred();
}

}  // namespace shell
