#include "app.h"
#include "launcher.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const std::optional<int> exit = shell::answerHelp(argc, argv))
        return *exit;
    QApplication app(argc, argv);
    // The size named on the command line holds for this run; otherwise the one last chosen.
    const menu::SizeMemory memory;
    const shell::StartChoice start = shell::readCommandLine(memory.load());
    if (start.exitCode)
        return *start.exitCode;
    shell::applyZoom(start.zoom);
    shell::initApplication(app);
    // Topic programs are found in the launcher's own folder.
    menu::Launcher launcher(menu::ProgramStarter(QCoreApplication::applicationDirPath()), [] { QApplication::quit(); },
                            memory, start.zoom);
    launcher.start();
    return app.exec();
}
