#include "cover_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace shell {

CoverWindow::CoverWindow(QWidget* parent)
    // A tool window stays out of the task bar. It reacts to no input; it must still catch
    // the clicks on it, or they would reach the launcher's windows behind it.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      picture_(QStringLiteral(":/assets/cover.png"))
{
    setObjectName(QStringLiteral("Form1"));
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

void CoverWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

void CoverWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

}  // namespace shell
