/*
 * Draws the parts that the two-source demonstrations share on the window's surface: two blue
 * sources at fixed points, rotating source phasors, dotted hyperbolas of equal path difference
 * with number labels, a scale bar and a hint arrow. A press on the surface is converted to
 * relative coordinates and passed to the subclass's onPress, which decides what happens and may
 * call runAfterPress. The two option buttons switch the hyperbolas on and off. While they are on,
 * redrawHyperbolasEvery20Frames repaints them every twentieth counted call. Erasing paints the
 * same dots again in the background colour.
 */
#include "two_source_window.h"

#include "number_text.h"

#include <QAbstractButton>
#include <QShortcut>

#include <cmath>
#include <utility>

namespace huygens {

using namespace shell;

namespace {
const QColor kBlue = rgb(0, 0, 255);
const QColor kRed = rgb(255, 0, 0);
}  // namespace

TwoSourceWindow::TwoSourceWindow(Program& program, const DemoSetup& setup, int tableEntries, Vec fixedPoint,
                                 HyperbolaStyle hyperbolas)
    : DemoWindow(program, setup), targets_(tableEntries, fixedPoint), hyperbolaStyle_(hyperbolas)
{
    keepWhenLeft();
    // At the slider's start the frame delay is just under a refresh of the screen; frames
    // faster than the screen would only be lost.
    runner().setMinimumFrameDelay(std::chrono::milliseconds(16));
    // The run button is the window's default button: Enter presses it.
    QPushButton* run = button("cmdStart");
    // Both Return and Enter are bound because the main key and the keypad key send different key
    // codes. Each shortcut only clicks the button, so a key press follows the same path as a mouse
    // click.
    run->setDefault(true);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, run, &QPushButton::click);
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    // The options act on every click; their value is cleared again so that they can be
    // clicked anew.
    for (const auto& [name, on] : {std::pair{"optEin", true}, std::pair{"optaus", false}}) {
        QAbstractButton* option = controls().option(QString::fromLatin1(name));
        // Without auto-exclusion the two options do not uncheck each other, so each one acts
        // purely as a trigger.
        option->setAutoExclusive(false);
        connect(option, &QAbstractButton::clicked, this, [this, option, on = on] {
            option->setChecked(false);
            if (on)
                drawHyperbolas();
            else
                eraseHyperbolas();
        });
    }
}

void TwoSourceWindow::pressSurface(QPointF position)
{
    // The window is kept when left, so presses can reach it while it is hidden; those presses are
    // dropped before they reach onPress.
    if (!isVisible())
        return;
    onPress(SourcePair::toRelative({position.x(), position.y()}));
}

void TwoSourceWindow::runAfterPress()
{
    // A press during a running pass only lowers the run flag and relabels the button. Returning
    // here keeps pressRun from being called again inside that pass.
    if (runner().state() == Runner::State::Running) {
        runner().setRunFlag(0);
        button("cmdStart")->setText(QStringLiteral("&Stop"));
        return;
    }
    runner().setRunFlag(1);
    pressRun();
}

void TwoSourceWindow::showHyperbolaOptions()
{
    for (const auto* name : {"txtHyp", "optEin", "optaus"})
        controls().widget(QString::fromLatin1(name))->show();
}

void TwoSourceWindow::drawHyperbolaCircles(const QColor& colour, double vLimit)
{
    Surface& s = surface();
    for (double i : pair_.hyperbolaPathDifferences())
        for (double v = -vLimit; v <= vLimit; v += 10) {
            const double x = pair_.hyperbolaX(i, v);
            s.circle({SourcePair::originX + x, SourcePair::originY - v}, 1, colour);
            s.circle({SourcePair::originX - x, SourcePair::originY - v}, 1, colour);
        }
}

void TwoSourceWindow::drawHyperbolaLabels()
{
    // Curves -4 to 3 carry their number where they cross the height 200; +4 lies outside.
    Surface& s = surface();
    s.setFontSize(hyperbolaStyle_.labelPoints);
    s.setFontBold(true);
    const std::vector<double> differences = pair_.hyperbolaPathDifferences();
    // At most eight labels are printed, each at hyperbolaX for height 200 plus 338. The text comes
    // from the difference divided by lambda, so a difference of two wavelengths is labelled from
    // the value 2.
    for (int j = 0; j < 8 && j < static_cast<int>(differences.size()); ++j)
        s.printAt(pair_.hyperbolaX(differences[j], 200) + 338, hyperbolaStyle_.labelY,
                  NumberText::printItem(differences[j] / pair_.lambda));
}

void TwoSourceWindow::drawHyperbolas()
{
    Surface& s = surface();
    hyperbolasOn_ = true;
    drawHyperbolaCircles(kRed, hyperbolaStyle_.vLimit);
    s.foreColor = Qt::black;
    drawHyperbolaLabels();
    // The red dots can cover the sources, so the sources are outlined again. The font then goes
    // back to 10-point regular, the same state printPathDifference and drawScaleBar leave behind.
    circleSources(2);
    s.setFontSize(10);
    s.setFontBold(false);
}

void TwoSourceWindow::eraseHyperbolas()
{
    Surface& s = surface();
    hyperbolasOn_ = false;
    // Erasing always covers heights -300..300, whatever the style's vLimit is. Afterwards the
    // sources are outlined again and the band from y 75 to 100 is blanked.
    drawHyperbolaCircles(s.backColor(), 300);
    circleSources(2);
    s.filledBox({0, 75}, {650, 100}, s.backColor());
    s.setFontBold(false);
}

void TwoSourceWindow::redrawHyperbolasEvery20Frames()
{
    // Because && skips the increment when hyperbolas are off, the counter only advances while they
    // are on. A redraw happens each time the count reaches a multiple of 20.
    if (hyperbolasOn_ && ++hyperbolaFrames_ % 20 == 0)
        drawHyperbolas();
}

void TwoSourceWindow::circleSources(double radius)
{
    surface().circle(q1(), radius, kBlue);
    surface().circle(q2(), radius, kBlue);
}

void TwoSourceWindow::drawSourcePhasors(double length, double deltaAtQ2)
{
    Surface& s = surface();
    const auto phasor = [&](QPointF base, double angle, const QColor& colour) {
        s.line(base, base + QPointF(length * std::cos(angle), -length * std::sin(angle)), colour);
    };
    s.drawWidth = 3;
    // Each phasor is first overdrawn in the background colour at wt_ - 0.1, which removes the one
    // drawn when wt_ was 0.1 smaller, and is then drawn at wt_. The y part is negated because
    // screen y grows downward, and the phasor at q2 leads by deltaAtQ2.
    phasor(q2(), wt_ - 0.1 + deltaAtQ2, s.backColor());
    phasor(q2(), wt_ + deltaAtQ2, kRed);
    phasor(q1(), wt_ - 0.1, s.backColor());
    phasor(q1(), wt_, kBlue);
    s.circle(q1(), 4, kBlue);
    s.circle(q2(), 4, kRed);
    s.drawWidth = 1;
}

void TwoSourceWindow::printPathDifference(double x, double y, double value)
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = kRed;
    // After printing, the colour and font are restored to black 10-point regular so that later
    // printing is unaffected.
    s.printAt(x, y, NumberText::format(value, QStringLiteral(" #0.0")) + QStringLiteral(" Lambda"));
    s.foreColor = Qt::black;
    s.setFontSize(10);
    s.setFontBold(false);
}

void TwoSourceWindow::drawScaleBar()
{
    Surface& s = surface();
    // The bar is 100 units long, from x 420 to 520, with end ticks from y 15 to 25; its label
    // calls that length one wavelength.
    s.line({420, 20}, {520, 20});
    s.line({420, 15}, {420, 25});
    s.line({520, 15}, {520, 25});
    s.setFontSize(10);
    s.setFontBold(false);
    s.printAt(430, 5, QStringLiteral("1 Wellenlänge"));
}

void TwoSourceWindow::drawArrowToOptions(double x)
{
    Surface& s = surface();
    // Draws a downward arrow: a shaft from y 445 to 465 and two head strokes going back 4 to each
    // side up to y 459.
    s.line({x, 445}, {x, 465}, kRed);
    s.line({x, 465}, {x - 4, 459}, kRed);
    s.line({x, 465}, {x + 4, 459}, kRed);
}

void TwoSourceWindow::endDemonstration()
{
    stage_ = ended;
    button("cmdStart")->hide();
}

}  // namespace huygens
