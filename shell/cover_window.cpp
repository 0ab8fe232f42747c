#include "cover_window.h"

#include "window_hints.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace shell {
namespace {

// The picture is a vertical gradient: every row is one colour. The colours of the rows are
// taken from the picture stretched to a narrow strip of that many rows, the same
// interpolation as stretching it over the whole screen, without a screen-sized image.
std::vector<QRgb> coverRows(int rows)
{
    const QImage picture(QStringLiteral(":/assets/cover.png"));
    QImage strip(64, std::max(1, rows), QImage::Format_RGB32);
    QPainter stretch(&strip);
    stretch.setRenderHint(QPainter::SmoothPixmapTransform);
    stretch.drawImage(strip.rect(), picture);
    stretch.end();
    std::vector<QRgb> colours(static_cast<std::size_t>(std::max(0, rows)));
    for (int y = 0; y < rows; ++y)
        colours[static_cast<std::size_t>(y)] = strip.pixel(strip.width() / 2, y);
    return colours;
}

}  // namespace

CoverWindow::CoverWindow(QWidget* parent)
    // A tool window stays out of the task bar. It reacts to no input; it must still catch
    // the clicks on it, or they would reach the launcher's windows behind it.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Every pixel is painted by paintEvent; a background fill first would touch a screen-sized
    // buffer twice.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverWindow::showOverScreen(QWidget* front)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    winId();
    // Until the server has the rows, the cover has no background of its own on X11: mapping
    // it costs the server nothing, and front's first paint is not queued behind a screen fill.
    if (serverRows_ != screenRows() && front && QGuiApplication::platformName() == QLatin1String("xcb")) {
        setUpdatesEnabled(false);
        if (awaited_ != front) {
            if (awaited_)
                awaited_->removeEventFilter(this);
            awaited_ = front;
            front->installEventFilter(this);
            connect(front, &QObject::destroyed, this, [this](QObject* gone) {
                if (gone == awaited_) {
                    awaited_ = nullptr;
                    fillByServer();
                }
            });
        }
        show();
        return;
    }
    fillByServer();
    show();
}

// On X11 the server paints the rows itself, one per screen pixel row. The toolkit then never
// paints the window, and so keeps no screen-sized image for it (33 MB on a 4K screen) and
// sends none at the start.
void CoverWindow::fillByServer()
{
    if (awaited_) {
        awaited_->removeEventFilter(this);
        awaited_ = nullptr;
    }
    const int rows = screenRows();
    if (serverRows_ == rows)
        return;
    const bool byServer = paintRowsByServer(this, coverRows(rows));
    serverRows_ = byServer ? rows : 0;
    setUpdatesEnabled(!byServer);
    if (!byServer)
        update();
}

int CoverWindow::screenRows() const
{
    return qRound(height() * devicePixelRatioF());
}

bool CoverWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The paint is flushed to the server when the event has been handled: the fill follows.
    if (watched == awaited_ && event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, [this] { fillByServer(); });
    return QWidget::eventFilter(watched, event);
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

// Where the server cannot paint the rows, one colour per row of the window, taken once.
void CoverWindow::paintEvent(QPaintEvent* event)
{
    if (rowColours_.size() != static_cast<std::size_t>(height()))
        rowColours_ = coverRows(height());
    QPainter p(this);
    const QRect area = event->rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        p.fillRect(area.left(), y, area.width(), 1, QColor::fromRgb(rowColours_[static_cast<std::size_t>(y)]));
}

}  // namespace shell
