#pragma once

#include "Form2.h"
#include "cover_window.h"
#include "frmMenu3.h"
#include "frmMenu4.h"
#include "program_starter.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace menu {

// The launcher's screens in turn: title over the cover, topic menu, hints window.
class Launcher : public QObject {
    Q_OBJECT
public:
    Launcher(ProgramStarter starter, std::function<void()> quit);
    ~Launcher() override;

    void start();                       // the title window over the cover
    void showMenu();                    // "Zum  Menü"
    void showHints();                   // "Hinweise zu den Arbeitsmaterialien"
    void backToMenu();                  // "Zurück zum Menü"
    void startTopic(const QString& program);
    void end();                         // "Ende": closes the launcher's windows, not the started programs

    frmMenu3* title() const { return title_; }
    frmMenu4* menu() const { return menu_; }
    Form2* hints() const { return hints_; }
    QMessageBox* message() const { return message_; }

private:
    ProgramStarter starter_;
    std::function<void()> quit_;
    std::unique_ptr<shell::CoverWindow> cover_;
    QPointer<frmMenu3> title_;
    QPointer<frmMenu4> menu_;
    QPointer<Form2> hints_;
    QPointer<QMessageBox> message_;
    bool ending_ = false;
};

}  // namespace menu
