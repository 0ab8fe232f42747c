#include "pattern_window.h"

#include "units.h"

namespace halb {

using namespace shell;

PatternWindow::PatternWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup)
{
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // The text button's window is made by the base's handler, connected before this one.
    if (QPushButton* text = button(setup.textButton))
        connect(text, &QPushButton::clicked, this, [this] {
            const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
            if (!windows.isEmpty())
                connect(windows.last(), &ExplanationWindow::closed, this, [this] { afterExplanation(); });
        });
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressSurface(at); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, [this] {
        // Hidden until the first chain, and bound only from then on.
        if (patternReady_)
            clearChains();
    });
}

void PatternWindow::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

void PatternWindow::pressSurface(QPointF at)
{
    if (!patternReady_ || passRunning())
        return;
    button("cmdStart")->show();
    QPushButton* erase = button("cmdLösch");
    erase->setText(QStringLiteral("Alle Zeiger löschen"));
    erase->show();
    if (at.x() > phasorSideRight) {
        if (at.y() >= lowestRow)
            return;
        lastRow_ = at.y();
    }
    // A click on the phasor side asks again for the row clicked last.
    chainWanted(lastRow_);
    pressRun();
}

void PatternWindow::setHint(const QString& text)
{
    if (WrapLabel* hint = controls().label(QStringLiteral("Text2")))
        hint->setText(text);
}

void PatternWindow::offerErase()
{
    setHint(QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
    QPushButton* run = button("cmdStart");
    QFont font = run->font();
    font.setPixelSize(Units::fontPixels(10));
    run->setFont(font);
    run->setEnabled(true);
    setRunCaption(QStringLiteral("Letzten Zeiger löschen"));
}

}  // namespace halb
