/*
 * Runs the stepping and drawing helpers shared by the demonstration windows. nextClick parks the
 * script's continuation in pendingClick_, and onRunButton releases it; when nothing is parked, the
 * same button goes to the runner's own run toggle. drawStringFrame animates a string frame by
 * frame and counts the frames.
 */
#include "fourier_window.h"

#include <QPushButton>

namespace fourier {

using namespace shell;

FourierWindow::FourierWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup) {}

Runner::External<bool> FourierWindow::nextClick(int stage, const QString& caption)
{
    runner().setStage(stage);
    button(QStringLiteral("cmdStart"))->setText(caption);
    return runner().waitFor<bool>([this](std::function<void(bool)> deliver) { pendingClick_ = std::move(deliver); });
}

void FourierWindow::onRunButton()
{
    // std::exchange empties pendingClick_ before deliver runs, so if the resumed script at once
    // calls nextClick again, its new callback is stored and not wiped by this handler afterwards.
    if (auto deliver = std::exchange(pendingClick_, nullptr)) {
        runner().setRunFlag(0);
        deliver(true);
        return;
    }
    // Between frames of a vibration: the toggle of `Halt`.
    runner().runClick();
}

void FourierWindow::drawStringFrame(std::vector<double>& shown, const std::vector<double>& now,
                                    const std::function<QPointF(int, double)>& place, const QColor& colour)
{
    Surface& s = surface();
    // The old frame is erased by repainting its own points in the background colour, not by
    // clearing the surface, so the rest of the picture stays.
    for (std::size_t x = 0; x < shown.size(); ++x)
        s.point(place(int(x), shown[x]), s.backColor());
    for (std::size_t x = 0; x < now.size(); ++x)
        s.point(place(int(x), now[x]), colour);
    shown = now;
    ++frames_;
}

void FourierWindow::setCaptionAfterExplanation(const QString& caption)
{
    QPushButton* text = button(QStringLiteral("cmdText"));
    // Dropping this window's earlier connections to the text button keeps repeated calls from
    // stacking handlers, so one click opens one explanation window.
    text->disconnect(this);
    connect(text, &QPushButton::clicked, this, [this, caption] {
        ExplanationWindow* window = showExplanation();
        connect(window, &ExplanationWindow::closed, this, [this, caption] {
            button(QStringLiteral("cmdStart"))->setText(caption);
        });
    });
}

}  // namespace fourier
