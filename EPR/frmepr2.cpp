/*
 * Runs demonstration 18a: a polarized red wave travels to a polarizer and is drawn on the stage
 * surface, in one of two simulations chosen with option buttons. The coroutine script() is a state
 * machine on stage_. Stage 0 sets up the chosen simulation and asks for an angle; stages 3 and 4
 * read the scroll bar and animate the wave with frame(); stages 10 and 160 hold the result until
 * the next run repeats it or returns to the choice. Each frame records what it draws in moving_,
 * so wipeMoving() can paint over it in the background colour before the next frame. beta_, p_ and
 * simulation_ are shared by all drawing methods, and setupOne() or setupTwo() must set them first.
 */
#include "frmepr2.h"

#include "number_text.h"
#include "standard_controls.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace epr {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
// A lighter green is used when the polarizer is redrawn from the scroll bar; kGreen is used
// everywhere else.
const QColor kGreenRedrawn = rgb(0, 200, 0);
const QColor kPromptRed = rgb(255, 0, 0);
// kEndX is the x position of the end view, the cross-section of the wave seen along its direction
// of travel.
constexpr double kEndX = 575;
// Converts degrees to radians; beta_ is always kept in degrees.
constexpr double kDeg = std::numbers::pi / 180;

// Converts the local Pt type to QPointF for Surface calls.
QPointF q(Pt p) { return {p.x, p.y}; }

// textOne() is the explanation for simulation One; textWindow() chooses between it and textTwo().
ExplanationSpec textOne()
{
    return ExplanationSpec{
        QStringLiteral("frmepr2_dlg1"),
        QSize(8985, 3960),
        {
            explanationText(0, 240, 120, 8500, 330, "Zerlegung der unter  Winkel ß polarisierten Querwelle am y-Polarisator (blau)")
                .bold(),
            explanationText(1, 240, 540, 8500, 300, "Der Amplitudenzeiger  Eo (rot) der Feldstärke wird nach x und y zerlegt."),
            explanationText(2, 240, 900, 8500, 300, "Die y-Komponente Ey = Eo cos ß wird durchgelassen und registriert (blau)."),
            explanationText(3, 240, 1260, 8500, 300, "Die x-Komponente Ex = Eo sin ß wird absorbiert."),
            explanationText(4, 240, 1620, 8500, 600,
                            "Die nach dem Blau-Polarisator weiterlaufende blaue  y-Welle  hat  die Amplitude  E  =  Eo cos ß "
                            "(blau);                                                                      ihre Intensität ist "
                            "mit dem  Quadrat-Faktor   (cos ß)²    reduziert."),
            explanationText(5, 240, 2400, 8500, 300, "Führen Sie dazu Realexperimente aus, gemäß dem Arbeitsblatt auf der CD."),
            explanationOk(7320, 3360, 1215, 375),
        }};
}

ExplanationSpec textTwo()
{
    return ExplanationSpec{
        QStringLiteral("frmepr2_dlg2"),
        QSize(8445, 2850),
        {
            explanationText(0, 240, 120, 7960, 330, "Zerlegung der polarisierten roten Welle am Blau/Grün-Polarisator.").bold(),
            explanationText(1, 240, 480, 7960, 1200,
                            "Der Amplitudenzeiger  E (rot) der Feldstärke wird nach Blau und Grün zerlegt.    Die Komponenten "
                            "mit Amplitude  E(blau) =  E cos ß   sowie mit                E(grün) = E sin ß werden durchgelassen "
                            "und getrennt registriert,                     Sie sind  nach Blau bzw. Grün polarisiert;  Rot ist "
                            "'vergessen' ."),
            explanationText(2, 240, 1740, 6600, 600,
                            "Hier geht keine Lichtenergie durch Absorption verloren.                   Deshalb benutzen wir im "
                            "Folgenden nur noch solche Polarisatoren."),
            explanationOk(6960, 2340, 1215, 375),
        }};
}

// hsbW runs from 0 to 90 and starts at 60. angleMoved and script turn its value v into beta_ = 90
// − v, so the start value gives ß = 30°, and lblW lists the angles in that reversed order.
DemoSetup waveSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmepr2"),
        QStringLiteral("18a) Polarisation von klassischen Querwellen an einfachen Polarisationsfolien"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            pictureBox(QStringLiteral("Picture1"), 2040, 7380, 9795, 1335).background(rgb(255, 255, 192)),
            optionButton("optein", 2160, 7440, 3075, 495, "1 Polarisationsrichtung").pt(12).background(rgb(255, 255, 192)),
            optionButton("optzwei", 2160, 7860, 3075, 495, "2 Polarisationsrichtungen").pt(12).background(rgb(255, 255, 192)),
            standard::textButton(5280, 7440, 975, 435).pt(9.75),
            standard::printButton(5280, 7860, 975, 495).pt(9.75),
            standard::menuButton(6300, 7440, 1455, 915, "  &Untermenü      Hauptmenü           Ende").pt(9.75),
            standard::runButton(7800, 7440, 1755, 555, "&Weiter"),
            standard::againButton(7800, 7980, 1755, 375, "&nochmal(+Weiter)").pt(9.75),
            standard::speedLabel(9600, 7440, 2175, 555, "  Kurzhalt: Klick unten ", "schnell                   langsam"),
            standard::speedSlider(9600, 7920, 2175, 435, 1, 2000, 1000),
            hScrollBar("hsbW", 2160, 6615, 2985, 285, 0, 90, 60).hidden(),
            label("lblW", 2400, 6360, 2490, 330, "90°           60°     45°    30°          0°   ").background(Qt::white).hidden(),
            label("lblWZ", 2280, 6960, 3105, 330, "Winkel  ß der roten Welle")
                .pt(12)
                .background(Qt::white)
                .foreground(rgb(255, 0, 0))
                .hidden(),
            standard::pic2(),
        }};
    s.scale = {16.97143, 16.125};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 10;
    // The text window depends on the simulation chosen: the window opens it itself.
    s.textButton = QStringLiteral("-");
    return s;
}

}  // namespace

frmepr2::frmepr2(Program& program) : StageWindow(program, waveSetup())
{
    // At the slider's start position a frame would last 10 ms and the wave cross in one second:
    // 40 ms lets a class follow it (98 frames in about four seconds).
    runner().setMinimumFrameDelay(std::chrono::milliseconds(40));
    surface().fillColor = rgb(0, 192, 0);
    // Both options go through chooseSimulation, which hides the option not chosen.
    connect(controls().option("optein"), &QAbstractButton::clicked, this, [this] { chooseSimulation(Simulation::One); });
    connect(controls().option("optzwei"), &QAbstractButton::clicked, this, [this] { chooseSimulation(Simulation::Two); });
    connect(controls().scrollBar("hsbW"), &QScrollBar::valueChanged, this, &frmepr2::angleMoved);
    // Start and Text stay disabled until an option is clicked and chooseSimulation enables them.
    button("cmdStart")->setEnabled(false);
    button("cmdText")->setEnabled(false);
    drawIntroduction();
}

// share is a fraction: for example, 0.75 becomes 100 · 0.75 = 75, which is then formatted with the
// "###" pattern.
QString frmepr2::percentText(double share) { return NumberText::format(100 * share, QStringLiteral("###")); }

void frmepr2::drawIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(30, 40, QStringLiteral("Polarisation von Lichtwellen (klassisch) "));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(70, 100, QStringLiteral("Erste Simulation: Eine polarisierte Lichtwelle trifft auf eine Polarisationsfolie anderer Richtung."));
    s.printAt(70, 120, QStringLiteral("-  Wird sie durchgelassen? Wird Lichtenergie absorbiert?"));
    s.printAt(70, 140, QStringLiteral("-  Ändert sich die Polarisationsrichtung?"));
    s.printAt(70, 160, QStringLiteral("-  Führen Sie dazu Experimente mit einfachen Polarisationsfolien aus."));
    s.printAt(70, 190, QStringLiteral("Zweite Simulation: Der Polarisator hat zwei orthogonale Durchlassrichtungen, Blau und Grün."));
    s.printAt(70, 210, QStringLiteral("-  Gibt es dahinter zwei getrennte, verschieden polarisierte Wellen?"));
    // The prompt is red, and the lines below draw a bent arrow with its head at (135, 455).
    // foreColor goes back to black because later text relies on it.
    s.foreColor = kPromptRed;
    s.setFontBold(true);
    s.printAt(360, 420, QStringLiteral("Bitte wählen, dann 'Weiter'"));
    s.setFontBold(false);
    s.line({355, 430}, {135, 430});
    s.lineTo({135, 455});
    s.lineTo({130, 445});
    s.line({135, 455}, {140, 445});
    s.foreColor = Qt::black;
}

void frmepr2::chooseSimulation(Simulation chosen)
{
    // Clicks are ignored while the window is not visible.
    if (!isVisible())
        return;
    // Hiding the other option fixes the choice for this run; backToChoice shows both options
    // again.
    controls().option(chosen == Simulation::One ? "optzwei" : "optein")->hide();
    button("cmdStart")->setEnabled(true);
    button("cmdText")->setEnabled(true);
}

ExplanationSpec frmepr2::textWindow()
{
    // Two is used only when optzwei is checked and optein is not; any other state, including
    // neither checked, gives the first text.
    const bool two = controls().option("optzwei")->isChecked() && !controls().option("optein")->isChecked();
    return two ? textTwo() : textOne();
}

void frmepr2::line(Pt a, Pt b, QColor colour) { surface().line(q(a), q(b), colour); }

void frmepr2::dot(Pt a, double radius, QColor colour) { surface().circle(q(a), radius, colour); }

// x only moves the three red lines of text; the downward arrow at x 300 stays in place whatever x
// is.
void frmepr2::drawRedTexts(double x, const QString& second, const QString& third)
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(x, 10, QStringLiteral("Die auf den Polarisator zulaufende rote Welle "));
    s.printAt(x, 30, second);
    s.printAt(x, 50, third);
    s.drawWidth = 1;
    s.line({300, 66}, {300, 121}, kRed);
    s.line({300, 121}, {295, 111}, kRed);
    s.line({300, 121}, {305, 111}, kRed);
    s.drawWidth = 2;
    s.foreColor = Qt::black;
}

// Draws every second sample from 0 up to the polarizer's sample as a red dot displaced by w_[k].
// Every tenth sample also gets a dotted line back to the axis.
void frmepr2::drawStillWave(int radius)
{
    Surface& s = surface();
    const WaveFigure f(p_, beta_);
    for (int k = 0; k <= WaveFigure::polarizerSample; k += 2) {
        const Pt r = f.red(k, w_[k]);
        dot(r, radius, kRed);
        if (k % 10 == 0) {
            // Width and style are restored to 2 and solid, the values the other drawing code
            // expects.
            s.drawWidth = 1;
            s.drawStyle = DrawStyle::Dot;
            line(r, f.axis(k), kRed);
            s.drawStyle = DrawStyle::Solid;
            s.drawWidth = 2;
        }
    }
}

void frmepr2::drawFieldVector()
{
    Surface& s = surface();
    // Eo is drawn as a 60-unit line tilted ß from the vertical; at ß = 30° its tip lies 30 left of
    // p_ and about 52 above it.
    const double sb = std::sin(beta_ * kDeg), cb = std::cos(beta_ * kDeg);
    s.line({p_.x, p_.y}, {p_.x - 60 * sb, p_.y - 60 * cb}, kRed);
    s.foreColor = kRed;
    s.printAt(p_.x - 20, p_.y - 62, QStringLiteral("ß"));
    s.foreColor = Qt::black;
}

void frmepr2::drawPolarizer(bool drawnByScrollBar)
{
    Surface& s = surface();
    const double x = p_.x, y = p_.y;
    s.fillStyle = FillStyle::Solid;
    s.filledBox({x - 5, y - 65}, {x + 5, y + 65}, kBlue);
    // In Two, a horizontal green bar is added, and the square where it crosses the blue bar is
    // outlined in the background colour so the two bars stay distinct.
    if (simulation_ == Simulation::Two) {
        s.filledBox({x - 65, y - 5}, {x + 65, y + 5}, drawnByScrollBar ? kGreenRedrawn : kGreen);
        s.box({x - 5, y - 5}, {x + 5, y + 5}, s.backColor());
    }
    s.fillStyle = FillStyle::Transparent;
    s.drawWidth = 3;
    s.box({x - 70, y - 70}, {x + 70, y + 70}, kBlue);
    s.drawWidth = 2;
}

void frmepr2::drawAxis()
{
    const WaveFigure f(p_, beta_);
    // The axis runs from ahead of the polarizer through p_ and beyond it; Two adds the second axis
    // behind the polarizer.
    line(f.axis(WaveFigure::polarizerSample + 300), p_, Qt::black);
    line(p_, f.axis(WaveFigure::polarizerSample - 400), Qt::black);
    if (simulation_ == Simulation::Two)
        line(p_, f.secondAxis(WaveFigure::polarizerSample + 300), Qt::black);
}

void frmepr2::drawEndView()
{
    Surface& s = surface();
    const double sb = std::sin(beta_ * kDeg), cb = std::cos(beta_ * kDeg);
    const double y = p_.y;
    // At ß = 0 the red line lies on the blue vertical; at ß = 90 it is horizontal, along the
    // green.
    s.line({kEndX, y - 60}, {kEndX, y + 60}, kBlue);
    if (simulation_ == Simulation::Two)
        s.line({kEndX - 60, y}, {kEndX + 60, y}, kGreen);
    s.line({kEndX + 60 * sb, y + 60 * cb}, {kEndX - 60 * sb, y - 60 * cb}, kRed);
    s.foreColor = kBlue;
    s.printAt(585, 120, QStringLiteral("y"));
    s.foreColor = kRed;
    s.printAt(557, 132, QStringLiteral("ß"));
    s.foreColor = Qt::black;
}

void frmepr2::angleMoved(int value)
{
    // The scroll bar is shown only while a simulation waits for its angle.
    if (stage_ != 3 && stage_ != 4)
        return;
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    // Only the area (0,0)–(700,410) is cleared, so the prompt that promptForAngle printed at y 424
    // survives the redraw.
    s.filledBox({0, 0}, {700, 410}, s.backColor());
    s.fillStyle = FillStyle::Transparent;
    // A slider value of 60 gives ß = 30, and a value of 0 gives ß = 90.
    beta_ = 90 - value;
    controls().label("lblWZ")->setText(QStringLiteral("Winkel ß der roten Welle: ") + QString::number(beta_) + QStringLiteral(" °"));
    drawRedTexts(200, QStringLiteral("ist gegen dessen blaue Durchlassrichtung "),
                 QStringLiteral("um den Winkel ß geneigt, änderbar am Schieber unten."));
    drawStillWave(3);
    drawAxis();
    drawFieldVector();
    drawPolarizer(true);
    drawEndView();
    // Any movement of the slider enables Weiter again after promptForAngle disabled it.
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("&Weiter"));
}

// x only moves the prompt text; the arrow between x 310 and 360 is fixed.
void frmepr2::promptForAngle(double x)
{
    Surface& s = surface();
    // The slider and its two labels are hidden in the window spec and are shown only from here on.
    for (const char* name : {"lblW", "hsbW", "lblWZ"})
        controls().widget(QString::fromLatin1(name))->show();
    s.setFontBold(true);
    s.line({360, 424}, {310, 424}, kPromptRed);
    s.line({310, 424}, {320, 419}, kPromptRed);
    s.line({310, 424}, {320, 429}, kPromptRed);
    s.foreColor = kPromptRed;
    s.printAt(x, 424, QStringLiteral("Winkel ß der roten Welle drehen, dann 'Weiter'"));
    s.foreColor = Qt::black;
    s.setFontBold(false);
    setRunCaption(QStringLiteral("&Welle drehen"));
    // Start stays disabled until angleMoved runs, so the user has to move the slider before
    // continuing.
    button("cmdStart")->setEnabled(false);
}

// Resets the figure for simulation One with the polarizer at (315, 190) and ß = 30, then draws the
// still wave and the red texts.
void frmepr2::setupOne()
{
    Surface& s = surface();
    simulation_ = Simulation::One;
    s.clear();
    s.setFontSize(12);
    controls().option("optzwei")->hide();
    p_ = {315, 190};
    beta_ = 30;
    // moving_ is emptied after clear(); otherwise the next frame would wipe stale entries over a
    // fresh surface.
    moving_.clear();
    s.line({206.75, 252.5}, {191.75, 255.5}, Qt::black);
    s.line({206.75, 252.5}, {194.75, 266.5}, Qt::black);
    drawStillWave(2);
    drawRedTexts(150, QStringLiteral("ist gegen dessen blaue Durchlassrichtung y"),
                 QStringLiteral("um den Winkel ß geneigt, einstellbar am Schieber unten."));
}

void frmepr2::setupTwo()
{
    Surface& s = surface();
    simulation_ = Simulation::Two;
    controls().option("optein")->hide();
    // optzwei is shown and checked here, so textWindow() returns the second text for this
    // simulation.
    controls().option("optzwei")->show();
    controls().option("optzwei")->setChecked(true);
    s.clear();
    s.setFontSize(12);
    p_ = {315, 200};
    beta_ = 40;
    moving_.clear();
    drawStillWave(3);
    s.foreColor = kRed;
    s.printAt(395, p_.y - 62, QStringLiteral("ß"));
    s.foreColor = Qt::black;
    drawRedTexts(200, QStringLiteral("ist gegen dessen blaue Durchlassrichtung   "),
                 QStringLiteral("um den Winkel ß geneigt, änderbar am Schieber unten."));
}

// Repaints each recorded dot or line in the background colour with the width and style it was
// drawn with. This removes the previous frame without clearing the parts that do not move.
void frmepr2::wipeMoving()
{
    Surface& s = surface();
    for (const Moving& m : moving_) {
        s.drawWidth = m.width;
        s.drawStyle = m.style;
        // A radius above 0 marks a dot; lines are recorded with radius 0.
        if (m.radius > 0)
            dot(m.a, m.radius, s.backColor());
        else
            line(m.a, m.b, s.backColor());
    }
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    moving_.clear();
}

// Draws one animation frame at offset o. The red sample ahead of the polarizer and the blue (and,
// in Two, green) samples behind it at each step use the same w_ value, so the components stay in
// phase.
void frmepr2::frame(int o)
{
    Surface& s = surface();
    const WaveFigure f(p_, beta_);
    const bool two = simulation_ == Simulation::Two;
    wipeMoving();
    auto addDot = [&](Pt a, double r, QColor c) {
        dot(a, r, c);
        moving_.push_back({a, a, r, DrawStyle::Solid, 2});
    };
    auto addLine = [&](Pt a, Pt b, QColor c, DrawStyle style, int width) {
        s.drawWidth = width;
        s.drawStyle = style;
        line(a, b, c);
        moving_.push_back({a, b, 0, style, width});
        s.drawStyle = DrawStyle::Solid;
        s.drawWidth = 2;
    };
    // Axis lines are drawn on every 10th step in Two and every 5th in One, which keeps Two's
    // denser picture readable.
    const int lineEvery = two ? 10 : 5;
    // i from 157 to 314 gives 158 steps. behind = 2i runs from 314 to 628, and before = 2i −
    // polarizerSample places the matching red sample ahead of the polarizer.
    for (int i = 157; i <= 314; ++i) {
        const int before = 2 * i - WaveFigure::polarizerSample;
        const int behind = 2 * i;
        const double w = w_[WaveFigure::sampleBehind(behind, o)];
        const Pt r = f.red(before, w);
        const Pt b = f.blue(behind, w);
        addDot(r, 2, kRed);
        addDot(b, 2, kBlue);
        std::optional<Pt> g;
        if (two) {
            g = f.green(behind, w);
            addDot(*g, 2, kGreen);
        }
        if (i % lineEvery == 0) {
            addLine(r, f.axis(before), kRed, DrawStyle::Dot, 1);
            addLine(b, f.axis(behind), kBlue, DrawStyle::Solid, 1);
            if (g)
                addLine(*g, f.secondAxis(behind), kGreen, DrawStyle::Solid, 1);
        }
    }
    // The wave at the polarizer and its parts there.
    const double wp = w_[WaveFigure::sampleBefore(WaveFigure::polarizerSample, o)];
    addDot(f.red(WaveFigure::polarizerSample, wp), 4, kRed);
    addDot(f.blue(WaveFigure::polarizerSample, wp), 4, kBlue);
    if (two)
        addDot(f.green(WaveFigure::polarizerSample, wp), 4, kGreen);
    // The field line, polarizer and axis are redrawn each frame without being recorded, so wiping
    // moved dots over them cannot leave gaps.
    const double sb = std::sin(beta_ * kDeg), cb = std::cos(beta_ * kDeg);
    s.line({p_.x + 60 * sb, p_.y + 60 * cb}, {p_.x - 60 * sb, p_.y - 60 * cb}, kRed);
    drawPolarizer(false);
    s.line(q(f.axis(WaveFigure::polarizerSample - 400)), q(p_), Qt::black);
    // The end view.
    const double we = w_[WaveSamples::last - o];
    // The red dot moves along the red line by we, and the blue and green dots are its projections
    // on the vertical and horizontal axes. For example, at ß = 30° and we = 40 the blue dot sits
    // about 34.6 above p_.y.
    const Pt end{kEndX - we * sb, p_.y - we * cb};
    addDot(end, 5, kRed);
    addDot({kEndX, end.y}, 5, kBlue);
    if (two)
        addDot({end.x, p_.y}, 5, kGreen);
    s.line({kEndX, p_.y - 60}, {kEndX, p_.y + 60}, kBlue);
    if (two)
        s.line({kEndX - 60, p_.y}, {kEndX + 60, p_.y}, kGreen);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    line(p_, f.axis(WaveFigure::polarizerSample + 300), Qt::black);
    if (two)
        line(p_, f.secondAxis(WaveFigure::polarizerSample + 300), Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.foreColor = kBlue;
    if (!two) {
        s.printAt(260, 10, QStringLiteral("Die blaue Welle nach dem"));
        s.printAt(260, 25, QStringLiteral("Blau-Polarisator schwingt vertikal,"));
        s.printAt(260, 40, QStringLiteral("nach Blau (y) polarisiert."));
    }
    s.foreColor = Qt::black;
    // frames_ counts the frames drawn.
    ++frames_;
}

void frmepr2::finishOne()
{
    Surface& s = surface();
    const double sb = std::sin(beta_ * kDeg), cb = std::cos(beta_ * kDeg);
    const double y = p_.y;
    // The blue segment at the end view reaches height 60·cos ß, the y component of the 60-unit red
    // vector.
    s.line({kEndX, y}, {kEndX, y - 60 * cb}, kBlue);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    line(p_, WaveFigure(p_, beta_).axis(WaveFigure::polarizerSample + 300), Qt::black);
    s.foreColor = kBlue;
    s.printAt(580, y - 30, QStringLiteral("Ey = Eo·cos ß"));
    s.line({p_.x - 60 * sb, y - 60 * cb}, {p_.x, y - 60 * cb}, Qt::black);
    s.lineTo({p_.x, y}, Qt::black);
    s.line({kEndX, y - 60 * cb}, {p_.x - 60 * sb, y - 60 * cb}, kBlue);
    s.line({kEndX, y}, {p_.x, y}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.setFontBold(true);
    // The result texts are kept in results_ as well as being printed; the percentage comes from
    // blueShare(beta_).
    results_ = {QStringLiteral("Die weiterlaufende y-Intensität ist mit (cos ß)^2 verkleinert, auf  ") +
                    percentText(blueShare(beta_)) + QStringLiteral(" %."),
                QStringLiteral("Die senkrecht stehende x-Komponente wird absorbiert.")};
    s.printAt(175, 370, results_[0]);
    s.printAt(175, 390, results_[1]);
    s.foreColor = Qt::black;
    s.setFontBold(false);
    s.box({170, 365}, {680, 410}, kRed);
}

void frmepr2::finishTwo()
{
    Surface& s = surface();
    const double y = p_.y;
    s.foreColor = kBlue;
    s.printAt(590, y - 40, QStringLiteral("Ey = Eo·cos ß"));
    s.foreColor = kGreen;
    s.printAt(590, y + 20, QStringLiteral("Ex = Eo·sin ß"));
    s.foreColor = Qt::black;
    s.setFontBold(true);
    // Two reports the blue and green shares, each from its own function, followed by the energy
    // statement.
    results_ = {QStringLiteral("Intensität 'blau' mit (cos ß)^2 verkleinert, auf  ") + percentText(blueShare(beta_)) +
                    QStringLiteral(" %"),
                QStringLiteral("Intensität 'grün' mit (sin ß)^2 verkleinert, auf  ") + percentText(greenShare(beta_)) +
                    QStringLiteral(" %"),
                QStringLiteral("Energie geht nicht verloren; Summe 100 %.")};
    // The three lines are printed 20 units apart, starting at y 360.
    for (int k = 0; k < 3; ++k)
        s.printAt(245, 360 + 20 * k, results_[k]);
    s.setFontBold(false);
}

// Goes back to stage 0 with both options shown and neither checked; until the user chooses again,
// script() ends at once.
void frmepr2::backToChoice()
{
    auto* one = controls().option("optein");
    auto* two = controls().option("optzwei");
    one->show();
    two->show();
    // Neither stays chosen: the user picks again.
    deselect({"optein", "optzwei"});
    simulation_ = Simulation::None;
    stage_ = 0;
    button("cmdStart")->setEnabled(false);
}

// Each co_return ends the current call, and stage_ records where the next call of script() begins.
Script frmepr2::script()
{
    Runner& run = runner();
    QPushButton* runButton = button("cmdStart");
    runButton->show();
    button("cmdzuruck")->show();

    // The loop lets one stage hand over to another within the same call through continue, as the
    // restart and "nochmal" paths do.
    for (;;) {
        switch (stage_) {
        case 0: {
            const bool two = controls().option("optzwei")->isChecked();
            const bool one = controls().option("optein")->isChecked();
            // With no option checked there is nothing to run.
            if (!one && !two)
                co_return;
            // again_ is reset, so a "nochmal" press left over from earlier does not break the new
            // animation.
            again_ = false;
            if (one) {
                setupOne();
                co_await run.eventPump(1);
                drawFieldVector();
                drawEndView();
                drawAxis();
                drawPolarizer(false);
                Surface& s = surface();
                s.foreColor = kBlue;
                s.setFontBold(true);
                s.printAt(p_.x - 40, p_.y + 90, QStringLiteral("Blau-(y)Polarisator"));
                s.printAt(p_.x + 10, p_.y - 65, QStringLiteral("y"));
                s.setFontBold(false);
                s.foreColor = Qt::black;
                s.printAt(475, 260, QStringLiteral("Zerlegung der roten Welle"));
                s.printAt(475, 280, QStringLiteral("am blauen y-Polarisator:"));
                s.printAt(475, 300, QStringLiteral("(Blick in Ausbreitungsrichtung)"));
                // The longer pause in One lets the labelled figure stand before the angle prompt
                // appears.
                co_await run.eventPump(2);
                promptForAngle(355);
                // Stage 3 marks One and stage 4 marks Two for the next call.
                stage_ = 3;
            } else {
                setupTwo();
                co_await run.eventPump(1);
                drawFieldVector();
                drawEndView();
                drawAxis();
                drawPolarizer(false);
                Surface& s = surface();
                s.foreColor = kBlue;
                s.printAt(p_.x - 40, p_.y + 90, QStringLiteral("Blau-Grün-Polarisator"));
                s.foreColor = Qt::black;
                s.printAt(475, 270, QStringLiteral("Zerlegung der roten Welle"));
                s.printAt(475, 285, QStringLiteral("am Blau-Grün-Polarisator"));
                s.printAt(475, 300, QStringLiteral("(in Ausbreitungsrichtung gesehen)"));
                promptForAngle(350);
                stage_ = 4;
            }
            co_return;
        }
        case 3:
        case 4: {
            const bool two = stage_ == 4;
            // This reads the slider value that angleMoved last turned into beta_.
            beta_ = 90 - controls().scrollBar("hsbW")->value();
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("&Warten"));
            controls().widget("lblW")->hide();
            controls().widget("hsbW")->hide();
            Surface& s = surface();
            s.clear();
            moving_.clear();
            if (two) {
                s.foreColor = kGreen;
                s.printAt(30, 10, QStringLiteral("Weiterlaufende grüne Welle horizontal, nach x polarisiert,"));
                s.printAt(30, 30, QStringLiteral("von der Blauen getrennt, damit beide messbar."));
                s.foreColor = kBlue;
                s.printAt(30, 50, QStringLiteral("Weiterlaufende blaue Welle vertikal, nach y polarisiert."));
                s.foreColor = Qt::black;
            }
            bool restarted = false;
            // o steps by 2 from 0 to lastFrameOffset, drawing one frame and then awaiting
            // pacedFrame at each step.
            for (int o = 0; o <= WaveFigure::lastFrameOffset; o += 2) {
                frame(o);
                co_await run.pacedFrame(5);
                // A "nochmal" press during the animation stops it after the current frame, checks
                // the running simulation's option again and restarts from stage 0 in the same
                // call.
                if (again_) {
                    again_ = false;
                    runButton->setEnabled(true);
                    restarted = true;
                    break;
                }
            }
            if (restarted) {
                controls().option(two ? "optzwei" : "optein")->setChecked(true);
                stage_ = 0;
                continue;
            }
            if (two) {
                finishTwo();
                // 10 marks a finished One and 160 a finished Two; the case below treats both
                // alike.
                stage_ = 160;
            } else {
                finishOne();
                stage_ = 10;
            }
            runButton->setEnabled(true);
            button("cmdzuruck")->setEnabled(true);
            setRunCaption(QStringLiteral("&Weiter"));
            co_return;
        }
        case 10:
        case 160:
            if (again_) {
                // "nochmal": the same simulation once more from its setup.
                again_ = false;
                stage_ = 0;
                continue;
            }
            // Without "nochmal", the window goes back to the choice of simulation.
            backToChoice();
            co_return;
        // Any other stage ends the call without doing anything.
        default:
            co_return;
        }
    }
}

}  // namespace epr
