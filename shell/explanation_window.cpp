/*
 * Builds the explanation window from its spec, with helpers for its Arial labels and OK button. A
 * close only sets a flag; the hide that follows emits closed() once, when the modal window no
 * longer blocks the rest.
 */
#include "explanation_window.h"

#include <QCloseEvent>

namespace shell {

ControlSpec explanationText(int index, int x, int y, int w, int h, const QString& text)
{
    // Index 0 is the title, so only text(0) is bold.
    return label(QStringLiteral("text(%1)").arg(index), x, y, w, h, text)
        .font(QStringLiteral("Arial"))
        .pt(12)
        .bold(index == 0)
        .transparent();
}

ControlSpec explanationOk(int x, int y, int w, int h)
{
    return button(QStringLiteral("OKButton"), x, y, w, h, QStringLiteral("OK")).pt(8.25);
}

ExplanationWindow::ExplanationWindow(const ExplanationSpec& design, QWidget* parent)
    : FixedWindow(WindowSpec{design.name, QStringLiteral("Erläuterungen"), design.clientTwips, windowColour(),
                             Chrome::TitleBar, 8.25, design.controls},
                  parent)
{
    setWindowFlag(Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    if (QPushButton* ok = button(QStringLiteral("OKButton"))) {
        ok->setDefault(true);
        ok->setAutoDefault(true);
        // Closing runs closeEvent and then hideEvent, so the OK button also leads to closed().
        connect(ok, &QPushButton::clicked, this, &QWidget::close);
    }
}

void ExplanationWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Marks the hide that follows as the end of the window, not an ordinary hide.
    closing_ = true;
}

void ExplanationWindow::hideEvent(QHideEvent* event)
{
    FixedWindow::hideEvent(event);
    // closedOnce_ keeps any later hide from emitting a second closed().
    if (closing_ && !closedOnce_) {
        closedOnce_ = true;
        emit closed();
    }
}

}  // namespace shell
