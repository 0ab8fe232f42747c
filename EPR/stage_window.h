#pragma once

#include "demo_window.h"

#include <QAbstractButton>

// What the demonstrations of the program share: each press of the run button runs the stage
// the window has reached, as one short pass of the script, and stores the next; a press while
// that pass still runs is ignored, so no pass starts inside another. The again button raises
// a flag the stages read. The text button opens one of several explanation windows, chosen by
// the window's state at the click.
namespace epr {

class StageWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    StageWindow(shell::Program& program, const shell::DemoSetup& setup);

    int stage() const { return stage_; }
    bool againFlag() const { return again_; }
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    shell::ExplanationWindow* showText();
    QAbstractButton* option(const char* name) { return controls().option(QString::fromLatin1(name)); }

protected:
    void onRunButton() override;
    void onAgainButton() override;
    virtual shell::ExplanationSpec textWindow() = 0;
    // Runs once the text window was opened.
    virtual void afterTextOpened() {}
    void setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    // The again flag, cleared where it is read.
    bool takeAgain()
    {
        const bool was = again_;
        again_ = false;
        return was;
    }
    // Deselects every option button of the list.
    void deselect(std::initializer_list<const char*> names);
    // The window starts afresh: once the press that asked for it has returned, it is left as
    // by its menu button (the sub-menu comes back behind it) and a fresh window of the same
    // kind opens with its introduction. `make` builds that window.
    void startAfresh(std::function<QWidget*(shell::Program&)> make);

    int stage_ = 0;
    bool again_ = false;
};

}  // namespace epr
