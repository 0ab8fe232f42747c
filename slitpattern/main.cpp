#include <QApplication>
#include <QLocale>

#include "slitpattern/window/slit_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    slitpattern::installFontSubstitutions();
    // Numbers follow the user's locale; a machine with none configured gets the German one,
    // the language of every text here.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    slitpattern::SlitWindow window;
    window.show();
    return app.exec();
}
