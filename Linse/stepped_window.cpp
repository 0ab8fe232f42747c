#include "stepped_window.h"

#include "model/thick_lens.h"

namespace linse {

using namespace shell;

SteppedWindow::SteppedWindow(Program& program, const DemoSetup& setup) : DemoWindow(program, setup)
{
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // The text button's window is made by the base's handler, connected before this one.
    if (QPushButton* text = button(setup.textButton))
        connect(text, &QPushButton::clicked, this, [this] {
            const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
            if (!windows.isEmpty())
                connect(windows.last(), &ExplanationWindow::closed, this, [this] { afterExplanation(); });
        });
}

void SteppedWindow::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

void SteppedWindow::drawLensSurfaces(double lensPlaneX, double axisY)
{
    const double r = ThickLens::radius, d = ThickLens::centreOffset;
    const QRgb colour = surface().foreColor.rgb();
    std::vector<ColouredPoint> dots;
    for (int k = 0; k <= 400; ++k) {
        const double x = -20 + 0.05 * k;   // the left surface, up to the lens plane
        const double h = std::sqrt(r * r - (d - x) * (d - x));
        dots.push_back({{lensPlaneX + x, axisY - h}, colour});
        dots.push_back({{lensPlaneX + x, axisY + h}, colour});
        const double xr = 0.05 * k;        // the right surface, from the lens plane on
        const double hr = std::sqrt(r * r - (xr + d) * (xr + d));
        dots.push_back({{lensPlaneX + xr, axisY - hr}, colour});
        dots.push_back({{lensPlaneX + xr, axisY + hr}, colour});
    }
    surface().points(dots);
}

}  // namespace linse
