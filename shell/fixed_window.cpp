#include "fixed_window.h"

#include "units.h"
#include "window_hints.h"

#include <QGuiApplication>
#include <QScreen>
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
    if (const QWindow* handle = windowHandle(); handle && handle->transientParent() && !isModal())
        requestInFrontOf(this, handle->transientParent());
    QWidget::showEvent(event);
}

void FixedWindow::centre(double horizontalShare, double verticalShare)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(area.left() + static_cast<int>(horizontalShare * (area.width() - outer.width())),
         area.top() + static_cast<int>(verticalShare * (area.height() - outer.height())));
}

}  // namespace shell
