#include "cover_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace shell {

CoverWindow::CoverWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      picture_(QStringLiteral(":/assets/cover.png"))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void CoverWindow::showOverScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    show();
}

void CoverWindow::keepInFront(QWidget* window)
{
    winId();
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(windowHandle());
}

void CoverWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

}  // namespace shell
