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
    if (chrome_ == Chrome::TitleBar)
        placeOnceFramed(0);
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
    const QPoint outerAt(area.left() + static_cast<int>(centredShares_->x() * (area.width() - outer.width())),
                         area.top() + static_cast<int>(centredShares_->y() * (area.height() - outer.height())));
    // Placed by its client area: a position that includes the frame is honoured only once
    // the frame exists, so a window about to be shown would first appear a frame's height off.
    const QPoint clientAt = outerAt + QPoint(placedWithFrame_.left(), placedWithFrame_.top());
    if (geometry().topLeft() != clientAt)
        setGeometry(QRect(clientAt, size()));
}

void FixedWindow::placeOnceFramed(int attempt)
{
    // The first window of a program is centred before any frame exists. The window manager
    // frames it around the client area without moving that, so the window is placed once
    // more by its real outer size as soon as the frame is known; later windows know it
    // beforehand and are never moved again.
    if (!centredShares_ || !isVisible() || !placedWithFrame_.isNull())
        return;
    if (frame() != placedWithFrame_) {
        placeCentred();
        return;
    }
    constexpr int kAttempts = 10;   // the frame comes within a few event-loop turns; give up after ~10 s
    if (attempt < kAttempts)
        QTimer::singleShot(10 << attempt, this, [this, attempt] { placeOnceFramed(attempt + 1); });
}

}  // namespace shell
