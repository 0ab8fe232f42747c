#include <QApplication>

#include "slitpattern/window/slit_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    slitpattern::installFontSubstitutions();
    slitpattern::SlitWindow window;
    window.show();
    return app.exec();
}
