// Menu in the soak: the launcher as main starts it. The topic programs are not started from
// the soak; their folder is an empty one, so every topic button answers with its message.
#include "soak_entry.h"

#include "app.h"
#include "launcher.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

class MenuRun final : public soak::Run {
public:
    // A size chosen in the soak is remembered in the soak's own folder, not the user's settings.
    MenuRun()
        : launcher_(menu::ProgramStarter(emptyFolder()), [this] { quit(); },
                    menu::SizeMemory(emptyFolder() + QStringLiteral("/groesse.ini")))
    {
        launcher_.start();
    }
    bool ended() const override { return ended_; }
    // The topic menu, where the cycles start from.
    QWidget* home() override
    {
        if (!launcher_.menu())
            launcher_.showMenu();
        return launcher_.menu();
    }

private:
    static QString emptyFolder()
    {
        static QTemporaryDir folder;
        return folder.path();
    }
    void quit()
    {
        ended_ = true;
        QApplication::quit();
    }

    menu::Launcher launcher_;
    bool ended_ = false;
};

const soak::Register entry({QStringLiteral("Menu"), [](QApplication& app) { shell::initApplication(app); },
                            [](std::uint64_t) -> std::unique_ptr<soak::Run> { return std::make_unique<MenuRun>(); }});

}  // namespace
