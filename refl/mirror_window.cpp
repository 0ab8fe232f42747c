/*
 * Draws the mirror demonstrations' pictures onto the shared surface, placed by the scene given at
 * construction. The spiral carries state: startWalk sets its origin and zeroes sum_, each
 * extendSpiral adds one strip phasor and draws the link from the old end, and drawResultant joins
 * the origin to the current end. fitSpirals must run before fittedOrigin is of use, since only it
 * fills the chain extents and the scale that spiralPoint applies.
 */
#include "mirror_window.h"

#include "number_text.h"

namespace refl {

using namespace shell;

const QColor MirrorWindow::pathRed = rgb(254, 0, 0);
const QColor MirrorWindow::resultRed = rgb(255, 0, 0);
const QColor MirrorWindow::spiralBlue = rgb(0, 0, 254);
const QColor MirrorWindow::pointerBlue = rgb(0, 0, 255);
const QColor MirrorWindow::lawGreen = rgb(0, 180, 0);
const QColor MirrorWindow::textGreen = rgb(0, 160, 0);

MirrorWindow::MirrorWindow(Program& program, const DemoSetup& setup, const MirrorScene& scene)
    : DemoWindow(program, setup), scene_(scene)
{
    // The menu button wipes the whole surface before leaving.
    connect(button(QStringLiteral("cmdEnde")), &QPushButton::clicked, this, [this] {
        surface().clear();
        leave();
    });
}

void MirrorWindow::onRunButton()
{
    // Hiding the note and resetting the pen before the base class runs the script means each run
    // starts without the note and in black.
    hideNote();
    surface().foreColor = Qt::black;
    DemoWindow::onRunButton();
}

void MirrorWindow::drawStripBox(int strip)
{
    // The box is centred on the strip's right edge and reaches half a strip width to either side.
    // For example, strip 50 (right edge 0) spans model x -3 to 3. Its upper corner is offset from
    // the mirror line by stripTop - origin.y.
    const double centre = strips::rightEdge(strip);
    const double half = strips::width / 2;
    surface().filledBox(mirrorPoint(centre - half) + QPointF(0, scene_.stripTop - scene_.origin.y()),
                        mirrorPoint(centre + half), Qt::black);
}

std::vector<QPointF> MirrorWindow::dots(QPointF from, QPointF to) const
{
    std::vector<QPointF> at;
    // t runs 0, 2, ... 50, giving 26 dots that include both ends, one twenty-fifth of the way
    // apart.
    for (int t = 0; t <= 50; t += 2)
        at.push_back(from + (t / 50.0) * (to - from));
    return at;
}

void MirrorWindow::drawPaths(QPointF mirrorPoint, const QColor& colour)
{
    Surface& s = surface();
    for (QPointF d : dots(scene_.source, mirrorPoint))
        s.circle(d, 2, colour);
    for (QPointF d : dots(mirrorPoint, scene_.target))
        s.circle(d, 2, colour);
}

void MirrorWindow::drawRunTimeAxes()
{
    Surface& s = surface();
    s.line({4, 230}, {4, 100}, Qt::black);
    s.line({4, 230}, {130, 230}, Qt::black);
    s.foreColor = Qt::black;
    s.printAt(10, 230, QStringLiteral("Laufzeit"));
}

void MirrorWindow::drawRunTimeBar(int strip, double pathLength)
{
    // Each strip gets one unit of x, starting five units in from the axis at x 4. For example,
    // strip 10 stands at x 15, and its bar rises barScale * pathLength from the baseline at y 230.
    surface().line({strip + 5.0, 230}, {strip + 5.0, 230 - scene_.barScale * pathLength}, resultRed);
}

void MirrorWindow::markMinimumBar(int strip, double pathLength)
{
    const double x = strip + 5.0;
    surface().line({x, 160}, {x, 225 - scene_.barScale * pathLength}, lawGreen);
    surface().circle({x, 160}, 3, lawGreen);
}

void MirrorWindow::drawPointer(int strip, Phasor stripPhasor)
{
    // Pointers stand 12 units apart. With two rows, strips from 51 on move 620 units left and down
    // to y 45. For example, strip 51 lands at x 2 instead of 622, while strip 50 stays at x 610, y
    // 18.
    const bool secondRow = scene_.twoPointerRows && strip >= 51;
    const QPointF base(12.0 * strip + 10 - (secondRow ? 620 : 0), secondRow ? 45 : 18);
    const double a = pointerAngle(stripPhasor);
    const QPointF tip = base + QPointF(10 * std::cos(a), -10 * std::sin(a));
    Surface& s = surface();
    s.line(base, tip, pointerBlue);
    s.circle(tip, 2, pointerBlue);
    s.circle(base, 1, pointerBlue);
}

void MirrorWindow::extendSpiral(Phasor stripPhasor)
{
    const Phasor before = sum_;
    sum_ += stripPhasor;
    surface().line(spiralPoint(before), spiralPoint(sum_), spiralBlue);
}

void MirrorWindow::fitSpirals(const std::vector<std::vector<Phasor>>& chains, const Region& region)
{
    // Earlier extents are dropped, so each call refits every chain from scratch.
    chains_.clear();
    for (const std::vector<Phasor>& chain : chains)
        chains_.push_back(chainExtent(chain));
    spiralRegion_ = region;
    spiralScale_ = fittingScale(chains_, region, 1.5);
}

QPointF MirrorWindow::fittedOrigin(std::size_t chain, QPointF preferred) const
{
    // An index beyond the fitted chains, as before any fitSpirals call, leaves the preferred
    // origin unchanged.
    if (chain >= chains_.size())
        return preferred;
    const ChainPlace place = fittingPlace(chains_[chain], spiralRegion_, spiralScale_, {preferred.x(), preferred.y()});
    return {place.originX, place.originY};
}

void MirrorWindow::drawResultant()
{
    Surface& s = surface();
    s.line(spiralOrigin_, spiralPoint(sum_), resultRed);
    s.circle(spiralOrigin_, 4, resultRed);
    s.circle(spiralPoint(sum_), 4, resultRed);
}

void MirrorWindow::printResultantLength(const QString& lead, double length)
{
    Surface& s = surface();
    s.foreColor = resultRed;
    s.setFontBold(true);
    // The text is stored for resultantText(). Bold and the pen colour are reset afterwards, so
    // later prints come out plain black.
    resultantText_ = lead + NumberText::format(length, QStringLiteral("000"));
    s.printAt(120, 310, resultantText_);
    s.setFontBold(false);
    s.foreColor = Qt::black;
}

void MirrorWindow::printEarlierLength(double length)
{
    Surface& s = surface();
    s.foreColor = resultRed;
    s.setFontBold(true);
    s.printAt(400, 310, QStringLiteral("vorher: ") + NumberText::format(length, QStringLiteral("000")));
    s.setFontBold(false);
    s.foreColor = Qt::black;
}

void MirrorWindow::showNote(const QString& text)
{
    // Nothing happens when there is no label named txt1. showNote needs it to be a WrapLabel to
    // set its text, while hideNote accepts any widget.
    if (WrapLabel* note = controls().label(QStringLiteral("txt1"))) {
        note->setText(text);
        note->show();
    }
}

void MirrorWindow::hideNote()
{
    if (QWidget* note = controls().widget(QStringLiteral("txt1")))
        note->hide();
}

}  // namespace refl
