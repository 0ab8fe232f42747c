/*
 * Window for demonstration 15c: phasors on four rays from a slit to a screen point Z, with a phase
 * jump of the source that travels along the rays. The constructor builds the window from a
 * DemoSetup and takes over the run button's caption. script() is the coroutine pass. On its first
 * run it asks for a wavelength and a jump factor and draws the fixed set-up. It then draws frames
 * until halted_ is set. Each frame first wipes the previous one in the background colour, using
 * the positions kept in shown_, shownAtSource_ and shownChain_, and then draws the new pointers,
 * the resultant at Z and one point of its plot.
 */
#include "frmHuygens.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>
#include <numbers>

namespace koh {

using namespace shell;

namespace {

// Pointer colours: colourOf gives kGreen for JumpFront's Green and kRed for every other colour.
const QColor kGreen = rgb(0, 200, 0);
const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);

// Window description: controls with their positions and sizes, the surface scale, the drawing
// width, the toggle protocol and the explanation text. The window reads all of it at construction.
DemoSetup huygensSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmHuygens"),
        QStringLiteral("15c) Kohärenzlänge bei Spaltbeugung"),
        QSize(11880, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            pictureBox("PicR", 4560, 7515, 7290, 1050).background(rgb(255, 255, 192)),
            button("cmdStart", 8235, 7620, 1665, 555, "&Weiter").pt(13.5),
            button("cmdNeu", 8220, 8160, 1680, 375, "&nochmal(+Weiter)").pt(8.25),
            button("cmdSprung", 6960, 7605, 1215, 945, "Phasen- Sprung in Quelle Q").pt(9.75),
            button("cmdText", 4680, 7620, 840, 495, "&Text").pt(9.75),
            standard::printButton(4680, 8100, 840, 450).pt(9.75),
            standard::menuButton(5580, 7620, 1320, 930, "&Unter- und Haupt- Menü   Ende  ", QStringLiteral("cmdExit")).pt(9.75),
            standard::speedSlider(9960, 8145, 1875, 420, 0, 1000, 500),
            textBox("txtZusatz", 9945, 7605, 1860, 555, QStringLiteral("Kurzhalt: Klick unten \nschnell        langsam  "))
                .background(rgb(224, 224, 224))
                .pt(8.25)
                .centred(),
            label("lblZahl", 0, 1440, 1215, 615, "").pt(8.25).transparent().centred(),
        }};
    s.scale = {18.5625, 22.03846};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 200;
    s.againButton = QStringLiteral("cmdNeu");
    s.textButton = QString();   // wired by the window: closing it sets the run state
    s.textKind = TextKind::Caption;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 4470),
        {
            explanationText(0, 240, 120, 8505, 330, "Kohärenzlänge und Huygensprinzip bei der  Spaltbeugung").bold(),
            explanationText(1, 240, 480, 8505, 870,
                            "Was geschieht, wenn die ferne Quelle Q einen Phasensprung in der Spaltöffnung erzeugt (als "
                            "Resultat aller dort von Q eintreffenden Wellen)?  Ein Klick erzeugt ihn; er wird  "
                            "dargestellt als Farbänderung grün-rot der Zeiger.  "),
            explanationText(2, 240, 1380, 8505, 1410,
                            "Wird dieser Phasensprung gleichzeitig in Z registriert?                                       "
                            "Was zeigt unten das s(t)-Schaubild?  Kehrt dort die 'alte Ordnung' wieder ein, dargestellt "
                            "durch die Punktreihe?                                                                         "
                            "      Wie erzeugen Sie Wellenzüge mt kleiner bzw. großer Kohärenzlänge?"),
            explanationText(3, 240, 2820, 8505, 870,
                            "Da der größte Gangunterschied (oben-unten) 5 cm ist, wählen Sie auch die Wellenlängen WL = "
                            "5 cm, 15 cm, 20 cm und beachten die Formel zur Spaltbeugung."),
            explanationText(4, 240, 3720, 8505, 300,
                            "Das Programm tritt in ähnlicher Form auf zur Erklärung der Spaltbeugung."),
            explanationOk(7530, 4050, 1215, 375),
        }};
    return s;
}

// Wavelength prompt, its title, the default answer "10" and the position of the box.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge 3 cm.. <10>..15 cm, \rempfohlen 10 cm,\rauch 5 cm, da größter Gangunterschied 5 cm"),
            QStringLiteral("Wellenlänge"), QStringLiteral("10"), QPoint(4500, 6500)};
}

// Jump-factor prompt, with "0.81" as the default answer.
InputBoxSpec jumpQuestion()
{
    return {QStringLiteral("Wenn Sie ´Phasensprung´ klicken, so springt die Phase\rder Quelle um n*180°, wenn Sie hier n eingeben:"),
            QStringLiteral("Phasensprung"), QStringLiteral("0.81"), QPoint(4500, 6500)};
}

// Converts a model Point into the QPointF that the Surface calls take.
QPointF at(Point p) { return {p.x, p.y}; }

}  // namespace

frmHuygens::frmHuygens(Program& program) : DemoWindow(program, huygensSetup())
{
    // The runner would otherwise write its own captions onto the run button; this window sets them
    // itself through setCaption in onRunButton and showText.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // The run button is the dialog default, so pressing Enter clicks it.
    button("cmdStart")->setDefault(true);
    connect(button("cmdSprung"), &QPushButton::clicked, this, &frmHuygens::pressJump);
    connect(button("cmdText"), &QPushButton::clicked, this, &frmHuygens::showText);
    Surface& s = surface();
    centre();
    s.clear();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(90, 5, QStringLiteral("Huygens-Prinzip bei der Beugung am Einzelspalt"));
    s.printAt(90, 35, QStringLiteral("mit Phasensprung in der Lichtquelle (Glühlampe) "));
    s.setFontSize(12);
}

QColor frmHuygens::colourOf(JumpFront::Colour c) const { return c == JumpFront::Colour::Green ? kGreen : kRed; }

// Toggles between running and halted. The caption names what the next click does: "&Halt" while
// frames run, "&Weiter" while halted. The "again" button stays disabled until a pass ends, when
// script() enables it again.
void frmHuygens::onRunButton()
{
    button("cmdNeu")->setEnabled(false);
    halted_ = !halted_;
    setCaption(halted_ ? QStringLiteral("&Weiter") : QStringLiteral("&Halt"));
    // While frames run, the click only asks them to stop (or to go on); the running pass
    // sees the flag at its next frame.
    if (passRunning())
        return;
    // No pass is running, so the click starts a new one. halted_ was already toggled, so that pass
    // sees its new value.
    runner().setRunFlag(0);
    runner().runClick();
}

// Clearing setUp_ makes the next pass ask both questions again and redraw the set-up; resetPhase
// gives the model its starting phase.
void frmHuygens::onAgainButton()
{
    setUp_ = false;
    halted_ = false;
    model_.resetPhase();
    setCaption(QStringLiteral("&Weiter"));
}

// The model starts the jump, and the button stays disabled until script() sees that the model has
// stopped jumping.
void frmHuygens::pressJump()
{
    model_.jump();
    button("cmdSprung")->setEnabled(false);
}

void frmHuygens::showText()
{
    // Pressed by Alt+T, the button clicks a moment later, perhaps after the window was left.
    if (!isVisible())
        return;
    // Closing the explanation clears halted_ and sets the caption to "&Halt". It starts no pass
    // itself; a pass that is already in its loop simply keeps running.
    ExplanationWindow* text = showExplanation();
    connect(text, &ExplanationWindow::closed, this, [this] {
        halted_ = false;
        setCaption(QStringLiteral("&Halt"));
    });
}

// Rewrites the two header lines on every frame, with the wavelength formatted by
// NumberText::plain.
void frmHuygens::printHeader()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(10, 20, QStringLiteral("Phasensprung:"));
    s.printAt(10, 35, QStringLiteral("Wellenlänge : ") + NumberText::plain(model_.lambda()) + QStringLiteral(" cm"));
}

// Plot axes at the bottom, with a row of dots at y 335 spaced 4π (about 12.57) apart. From 200 to
// 460 that makes 21 dots.
void frmHuygens::drawAxes()
{
    Surface& s = surface();
    s.line({200, 300}, {460, 300}, Qt::black);
    s.line({200, 250}, {200, 330}, Qt::black);
    const QColor base = paletteColour(4);
    for (double x = 200; x <= 460; x += 4 * std::numbers::pi)
        s.circle({x, 335}, 1, base);
}

// Clears the surface and draws the fixed parts: the slit, the source, the labels, the arrow for
// the resultant at Z and the plot axes. It then writes the chosen jump factor, as n*180°, after
// "Phasensprung:".
void frmHuygens::drawSetUp(double jumpFactor)
{
    Surface& s = surface();
    s.clear();
    s.setFontBold(false);
    s.foreColor = Qt::black;
    s.filledBox({77, 60}, {83, 127}, Qt::black);
    s.filledBox({77, 298}, {83, 340}, Qt::black);
    s.line({420, 15}, {505, 140}, Qt::black);
    s.line({400, 15}, {420, 15}, Qt::black);
    s.line({505, 140}, {495, 155}, Qt::black);
    s.line({462, 77}, {480, 70}, Qt::black);
    s.printAt(2, 180, QStringLiteral("ferne"));
    s.printAt(2, 230, QStringLiteral("Quelle Q"));
    s.printAt(10, 20, QStringLiteral("Phasensprung: "));
    s.printAt(10, 35, QStringLiteral("Wellenlänge : ") + NumberText::plain(model_.lambda()) + QStringLiteral(" cm"));
    s.printAt(500, 60, QStringLiteral("zum Schirmpunkt Z "));
    s.printAt(2, 110, QStringLiteral("Beugungs-"));
    s.printAt(2, 125, QStringLiteral("Spalt"));

    s.circle(at(JumpFront::source), 22, current_);
    drawAxes();

    s.foreColor = kBlue;
    s.printAt(500, 80, QStringLiteral("Resultierende in Z"));
    s.line({550, 100}, {550, 150}, kBlue);
    s.lineBy({550, 150}, {-5, -10}, kBlue);
    s.lineBy({545, 140}, {5, 10}, kBlue);
    s.lineBy({550, 150}, {5, -10}, kBlue);

    // A new set-up allows the jump again and starts the pointers in green.
    button("cmdSprung")->setEnabled(true);
    current_ = kGreen;
    s.foreColor = Qt::black;
    s.printAt(105, 20, NumberText::plain(jumpFactor) + QStringLiteral("*180°"));

    // The surface was just cleared, so nothing kept from the last frame may be wiped again; all
    // records of shown pointers and the chain are emptied.
    for (auto& ray : shown_)
        ray.fill(std::nullopt);
    shownAtSource_.reset();
    shownChain_.reset();
}

// Draws one pointer from the model's table entry `index`, starting at centre. The y part is
// negated because the surface's y grows downward. The end is marked with a circle of radius
// endRadius.
void frmHuygens::drawPointer(QPointF centre, int index, const QColor& colour, double endRadius)
{
    const Point p = model_.pointerAtIndex(index);
    const QPointF end = centre + QPointF(p.x, -p.y);
    surface().line(centre, end, colour);
    surface().circle(end, endRadius, colour);
}

// Redraws one frame in place. Every item is drawn twice: first in the background colour at its
// recorded old position, then in colour at its new one, and each new position is then recorded for
// the next frame.
void frmHuygens::drawFrame()
{
    Surface& s = surface();
    const QColor back = s.backColor();
    // The last frame's pointers go first, all of them, so that wiping one never cuts into a
    // neighbour's new pointer.
    for (int r = 1; r <= JumpFront::rays; ++r)
        for (int k = 0; k <= model_.lastCentre(r); ++k)
            if (const auto& old = shown_[std::size_t(r - 1)][std::size_t(k)])
                drawPointer(old->at, old->index, back, 3);
    if (shownAtSource_) {
        drawPointer(shownAtSource_->at, shownAtSource_->index, back, 3);
        s.circle(at(JumpFront::source), 4, back);
    }
    for (int r = 1; r <= JumpFront::rays; ++r) {
        for (int k = 0; k <= model_.lastCentre(r); ++k) {
            const QPointF c = at(JumpFront::centre(r, k));
            // The phase and colour depend only on k, so the k-th centre has the same phase on
            // every ray.
            const int index = JumpFront::tableIndex(model_.phase(k));
            // current_ ends as the colour of the last centre drawn, and the chain and the plot
            // point below use that colour.
            current_ = colourOf(model_.colour(k));
            drawPointer(c, index, current_, 3);
            s.circle(c, 1, Qt::black);
            shown_[std::size_t(r - 1)][std::size_t(k)] = Shown{index, c};
            // The first centre of ray 1 is also shown at the source, with a larger ring, as the
            // source's own phase.
            if (r == 1 && k == 0) {
                drawPointer(at(JumpFront::source), index, current_, 3);
                s.circle(at(JumpFront::source), 4, current_);
                shownAtSource_ = Shown{index, at(JumpFront::source)};
            }
        }
    }

    // The resultant at Z.
    const QPointF origin = at(JumpFront::origin);
    // Wipes the last chain segment by segment, and its closing resultant, before the new chain is
    // drawn.
    if (shownChain_) {
        QPointF from = origin;
        for (const Point& p : *shownChain_) {
            s.line(from, at(p), back);
            s.circle(at(p), 2, back);
            from = at(p);
        }
        s.line(origin, from, back);
        s.circle(from, 4, back);
    }
    // The chain runs from the origin through one point per ray; the line from the origin to its
    // last point is the resultant, drawn in blue.
    const std::array<Point, JumpFront::rays> chain = model_.chain();
    QPointF from = origin;
    for (const Point& p : chain) {
        s.line(from, at(p), current_);
        s.circle(at(p), 2, current_);
        from = at(p);
    }
    s.line(origin, from, kBlue);
    s.circle(from, 4, kBlue);
    s.circle(origin, 4, Qt::black);
    shownChain_ = chain;

    // The plot of the resultant's vertical component.
    const Point plot = model_.plotPoint();
    s.circle(at(plot), 1, current_);
    // Past the right end of the plot the model starts a new plot, and the plot area is cleared and
    // its axes redrawn. The drawing width goes back to 2, the width the set-up uses.
    if (plot.x > JumpFront::plotRight) {
        model_.restartPlot();
        s.filledBox({199, 220}, {470, 380}, back);
        drawAxes();
        s.drawWidth = 2;
    }
}

// Coroutine run by the runner on each start. The questions are asked only while setUp_ is false.
// After that, one frame is drawn per paced step until halted_ is set, and then the "again" button
// is enabled.
Script frmHuygens::script()
{
    Runner& run = runner();
    Surface& s = surface();
    if (!setUp_) {
        s.setFontBold(true);
        s.setFontSize(12);
        // askTextUntil keeps asking until the check accepts the number. An empty result means the
        // box was cancelled, and the pass then ends without a set-up.
        const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            return JumpFront::acceptsWavelength(readNumber(a));
        });
        if (wavelength.isEmpty())
            co_return;
        const QString factor = co_await askTextUntil(run, jumpQuestion(), [](const QString& a) {
            return JumpFront::acceptsJumpFactor(readNumber(a));
        });
        const double n = readNumber(factor);
        model_.setUp(readNumber(wavelength), n);
        drawSetUp(n);
        setUp_ = true;
    }
    // The flag is checked again after each wait, because a click during the wait may have halted
    // the run; the frame is then not drawn.
    while (!halted_) {
        co_await run.pacedFrame(1);
        if (halted_)
            break;
        model_.advance();
        // When the jump has run its course, it may be pressed again.
        if (!model_.jumping())
            button("cmdSprung")->setEnabled(true);
        printHeader();
        drawFrame();
        ++frames_;
    }
    button("cmdNeu")->setEnabled(true);
}

}  // namespace koh
