#include "fixed_window.h"

#include "units.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

FixedWindow::FixedWindow(const WindowSpec& spec, QWidget* parent) : QWidget(parent), fontPoints_(spec.fontPoints)
{
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    Qt::WindowFlags flags = Qt::Window;
    if (spec.chrome == Chrome::TitleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else
        flags |= Qt::Tool | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setFixedSize(Units::px(spec.clientTwips.width()), Units::px(spec.clientTwips.height()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, spec.background);
    setPalette(pal);
    setAutoFillBackground(true);
    build(spec.controls);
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
