/*
 * Renders the slit window headless at its design size, drags the mouse across its pattern strip so
 * the angle and phasor pictures get drawn, and returns the grabbed client area beneath a painted
 * caption bar holding the window's icon and title. sendMouse feeds single synthetic events
 * straight to a widget, and withCaptionBar builds the final framed image.
 */
#include "slitpattern/snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "slitpattern/window/pictures.h"
#include "slitpattern/window/slit_window.h"

namespace {

// Every event lands on the strip's vertical middle at x, and sendEvent delivers it synchronously,
// so the strip has handled one event before the next is built.
void sendMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPointF local(x, target->height() / 2);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QImage withCaptionBar(const QImage& client, const QString& caption, const QIcon& icon)
{
    // In the client's pixels, whatever the density of the screen it was grabbed from.
    const int barHeight = 24;
    const qreal ratio = client.devicePixelRatio();
    const QSize clientSize = client.deviceIndependentSize().toSize();
    // The bar's height is scaled into device pixels. For example, at ratio 2 a grab of 400x300
    // device pixels becomes 400x348, since lround(24 * 2) = 48.
    QImage framed(QSize(client.width(), client.height() + int(std::lround(barHeight * ratio))), QImage::Format_RGB32);
    // With the ratio set, the painter works in logical pixels, so drawing the client at y =
    // barHeight puts it right under the bar.
    framed.setDevicePixelRatio(ratio);
    framed.fill(QColor(0, 0, 128));
    QPainter painter(&framed);
    painter.drawPixmap(4, 4, icon.pixmap(16, 16));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts at x = 26, right of the 16-pixel icon, and is clipped 4 pixels short of the
    // logical width.
    painter.drawText(QRect(26, 0, clientSize.width() - 30, barHeight), Qt::AlignVCenter, caption);
    painter.drawImage(0, barHeight, client);
    return framed;
}

}  // namespace

QImage slitpatternSnapshot()
{
    slitpattern::SlitWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // WA_DontShowOnScreen lets show() lay out and paint the window without it reaching the screen,
    // so grab() works headless.
    window.resize(window.designSize());
    window.show();
    // A drag from the centre line to about 38 degrees paints the first principal maxima.
    auto* strip = window.patternStrip();
    // The end point is in whole pixels. For example, 42 * 400 / 100 = 168 on a 400-pixel strip.
    const int end = strip->width() * 42 / 100;
    // A press at x = 0, then one move per pixel with the button held, then a release at the end
    // point, so the strip sees a continuous drag.
    sendMouse(strip, QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    for (int x = 1; x <= end; ++x)
        sendMouse(strip, QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    sendMouse(strip, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    return withCaptionBar(window.grab().toImage(), window.windowTitle(), window.windowIcon());
}
