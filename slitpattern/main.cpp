#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "zoom_setting.h"

#include "slitpattern/window/slit_window.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> exit = shell::answerHelp(argc, argv))
        return *exit;
    QApplication app(argc, argv);
    const shell::StartChoice start = shell::readCommandLine();
    if (start.exitCode)
        return *start.exitCode;
    slitpattern::installFontSubstitutions();
    // Numbers follow the user's locale; a machine with none configured gets the German one,
    // the language of every text here.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    slitpattern::SlitWindow window;
    // The window scales as a whole: the size setting is its first size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double zoom = shell::zoomFactor(start.zoom, screen ? screen->availableGeometry().size() : QSize(1920, 1080));
    window.resize(window.designSize() * zoom);
    window.show();
    return app.exec();
}
