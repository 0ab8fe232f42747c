#include "app.h"
#include "launcher.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shell::initApplication(app);
    // Topic programs are found in the launcher's own folder.
    menu::Launcher launcher(menu::ProgramStarter(QCoreApplication::applicationDirPath()), [] { QApplication::quit(); });
    launcher.start();
    return app.exec();
}
