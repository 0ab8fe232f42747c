// The yardstick of the start benchmark: a bare Qt window with six buttons, started and probed
// like a topic program.
#include "start_probe.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 260);
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QStringLiteral("Knopf %1").arg(i + 1), &window))->setGeometry(20, 20 + 38 * i, 260, 30);
    window.show();
    shell::probeFirstPaint(&window);
    return app.exec();
}
