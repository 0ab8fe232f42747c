/*
 * Shared behaviour of the grating windows: presses during a running pass are ignored, the runner's
 * captions are cut off from the run button, PicZ takes no input, and a click on the surface is
 * mapped to a screen row.
 */
#include "grating_window.h"

#include "units.h"

namespace gitter {

using namespace shell;

GratingWindow::GratingWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup)
{
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // Only if the window has a PicZ; otherwise nothing is changed.
    if (Surface* picture = controls().pictureBox(QStringLiteral("PicZ")))
        picture->setEnabled(false);
}

void GratingWindow::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

void GratingWindow::setRunCaptionSmall(const QString& caption)
{
    QPushButton* run = button("cmdStart");
    run->setFont(Units::font(QStringLiteral("MS Sans Serif"), 10, true));
    run->setText(caption);
}

std::optional<double> GratingWindow::rowOfClick(QPointF at, double patternLeft, double lowestRow)
{
    // A click at or left of patternLeft returns lastRow_ unchanged, which is 0 before the first
    // click on the pattern.
    if (at.x() > patternLeft) {
        if (at.y() >= lowestRow)
            return std::nullopt;
        lastRow_ = at.y();
    }
    return lastRow_;
}

}  // namespace gitter
