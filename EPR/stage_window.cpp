/*
 * Implements the shared buttons of StageWindow: the run press starts a pass only if none is
 * running, the again press raises the flag and re-enables the run button, and the text press opens
 * an explanation while holding the runner. deselect clears option buttons; startAfresh posts the
 * swap to a fresh window so it runs outside the current pass.
 */
#include "stage_window.h"

#include <QPointer>

namespace epr {

using namespace shell;

StageWindow::StageWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup)
{
    // The runner's caption no longer reaches cmdStart; captions are set through setRunCaption.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    if (QPushButton* text = button(QStringLiteral("cmdText")))
        connect(text, &QPushButton::clicked, this, &StageWindow::showText);
}

void StageWindow::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

void StageWindow::onAgainButton()
{
    again_ = true;
    button("cmdStart")->setEnabled(true);
}

ExplanationWindow* StageWindow::showText()
{
    auto* window = new ExplanationWindow(textWindow(), this);
    if (!isVisible()) {
        window->deleteLater();   // a click landing after the leave: nothing opens
        return window;
    }
    // The runner is held while the text is open; the QPointer keeps the release from touching a
    // window already destroyed.
    runner().hold();
    QPointer<StageWindow> self(this);
    connect(window, &ExplanationWindow::closed, this, [self] {
        if (self)
            self->runner().release();
    });
    window->centre();
    window->show();
    afterTextOpened();
    return window;
}

void StageWindow::deselect(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QAbstractButton* b = option(name);
        // Auto-exclusivity is switched off around the uncheck, since Qt ignores setChecked(false)
        // on a checked auto-exclusive button.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void StageWindow::startAfresh(std::function<QWidget*(Program&)> make)
{
    Program& p = program();
    QPointer<StageWindow> self(this);
    // Never under the running script: the pass that asked for it ends first.
    p.scheduler().post(std::chrono::microseconds(0), this, [self, &p, make] {
        // The window may have been destroyed or left before the posted task runs; then nothing is
        // done.
        if (!self || !self->isVisible())
            return;
        // The old window is left before the new one is shown.
        self->leave();
        make(p)->show();
    });
}

}  // namespace epr
