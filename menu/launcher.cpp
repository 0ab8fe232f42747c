#include "launcher.h"

#include "Form2.h"
#include "frmMenu3.h"
#include "frmMenu4.h"

namespace menu {

Launcher::Launcher(ProgramStarter starter, std::function<void()> quit)
    : starter_(std::move(starter)), quit_(std::move(quit)), cover_(std::make_unique<shell::CoverWindow>())
{
}

Launcher::~Launcher()
{
    ending_ = true;
    delete hints_.data();
    delete menu_.data();
    delete title_.data();
}

void Launcher::start()
{
    title_ = new frmMenu3();
    title_->setAttribute(Qt::WA_DeleteOnClose);
    title_->centre();
    connect(title_->button("cmdBeginn"), &QPushButton::clicked, this, &Launcher::showMenu);
    connect(title_->button("CommandEnde"), &QPushButton::clicked, this, &Launcher::end);
    cover_->showOverScreen();
    cover_->keepInFront(title_);
    title_->show();
    title_->raise();
    title_->activateWindow();
}

void Launcher::showMenu()
{
    if (title_)
        title_->close();
    if (!menu_) {
        menu_ = new frmMenu4();
        menu_->setAttribute(Qt::WA_DeleteOnClose);
        for (const Topic& topic : topics()) {
            const QString program = QString::fromLatin1(topic.program);
            connect(menu_->button(QString::fromLatin1(topic.button)), &QPushButton::clicked, this,
                    [this, program] { startTopic(program); });
        }
        connect(menu_->button("cmdH"), &QPushButton::clicked, this, &Launcher::showHints);
        connect(menu_->button("cmdEnd"), &QPushButton::clicked, this, &Launcher::end);
        connect(menu_, &frmMenu4::closedOtherwise, this, &Launcher::end);
    }
    menu_->centre();
    cover_->keepInFront(menu_);
    menu_->show();
    menu_->raise();
    menu_->activateWindow();
}

void Launcher::showHints()
{
    if (!hints_) {
        hints_ = new Form2();
        hints_->setAttribute(Qt::WA_DeleteOnClose);
        connect(hints_->button("cmdW"), &QPushButton::clicked, this, &Launcher::backToMenu);
    }
    hints_->centre(0.5, 0.4);   // a little above the centre
    cover_->keepInFront(hints_);
    hints_->show();
    hints_->raise();
    hints_->activateWindow();
}

void Launcher::backToMenu()
{
    if (hints_)
        hints_->close();
    if (menu_) {
        menu_->raise();
        menu_->activateWindow();
    }
}

void Launcher::startTopic(const QString& program)
{
    if (starter_.start(program))
        return;
    // A failure must not look like success: say which program is missing.
    if (message_)
        message_->close();
    message_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Menü"),
                               QStringLiteral("Das Programm „%1“ ist nicht verfügbar.").arg(program),
                               QMessageBox::Ok, menu_);
    message_->setAttribute(Qt::WA_DeleteOnClose);
    message_->open();
}

void Launcher::end()
{
    if (ending_)
        return;
    ending_ = true;
    cover_->close();
    if (hints_)
        hints_->close();
    if (title_)
        title_->close();
    if (menu_)
        menu_->close();
    if (quit_)
        quit_();
}

}  // namespace menu
