#pragma once

#include "Form2.h"
#include "cover_window.h"
#include "frmMenu3.h"
#include "frmMenu4.h"
#include "program_starter.h"
#include "size_memory.h"
#include "zoom_setting.h"

#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace menu {

// The launcher's screens in turn: title over the cover, topic menu, hints window. Each of them
// offers the size of all windows in its context menu and with Ctrl+Plus / Ctrl+Minus; the
// choice is remembered and passed to the programs started.
class Launcher : public QObject {
    Q_OBJECT
public:
    Launcher(ProgramStarter starter, std::function<void()> quit, SizeMemory memory = {},
             shell::ZoomSetting zoom = {});
    ~Launcher() override;

    void start();                       // the title window over the cover
    void showMenu();                    // "Zum  Menü"
    void showHints();                   // "Hinweise zu den Arbeitsmaterialien"
    void backToMenu();                  // "Zurück zum Menü"
    void startTopic(const Topic& topic);
    void end();                         // "Ende": closes the launcher's windows, not the started programs

    shell::ZoomSetting zoom() const { return zoom_; }
    // Remembers the size and builds the open windows again at it, once the event that chose it
    // is over.
    void setZoom(shell::ZoomSetting zoom);
    void larger();
    void smaller();
    // The context menu of a window, opened at a point of the screen.
    QMenu* showSizeMenu(QWidget* window, QPoint globalPosition);

    frmMenu3* title() const { return title_; }
    frmMenu4* menu() const { return menu_; }
    Form2* hints() const { return hints_; }
    QMessageBox* message() const { return message_; }

private:
    void offerSizes(QWidget* window);
    void showTitle();
    void rebuild();

    ProgramStarter starter_;
    std::function<void()> quit_;
    std::unique_ptr<shell::CoverWindow> cover_;
    QPointer<frmMenu3> title_;
    QPointer<frmMenu4> menu_;
    QPointer<Form2> hints_;
    QPointer<QMessageBox> message_;
    SizeMemory memory_;
    shell::ZoomSetting zoom_;
    bool rebuildPosted_ = false;
    bool ending_ = false;
};

}  // namespace menu
