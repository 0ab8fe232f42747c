/*
 * Shows either a running or a standing wave in one window, with each phasor drawn with its
 * vertical and horizontal projections. open creates the window and checks the mode's option
 * button, whose toggled handler calls selectMode to store mode_ and start the run. The script
 * draws the mode's intro, creates the wave model in wave_, and then loops forever. Each loop
 * advances the model, shows the time, wipes the previous figures and draws the current ones, then
 * waits at the mode's frame checkpoint. The explanation window is fixed at construction from the
 * mode passed in.
 */
#include "frmWellen.h"

#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace wavephasor {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
// The running wave's row 2 uses this green, while the standing wave's row 2 and the green text
// labels use kTextGreen.
const QColor kRunningGreen = rgb(0, 180, 0);
const QColor kTextGreen = rgb(0, 170, 0);

// The running wave continues at stage 17, the standing wave at stage 3.
constexpr int kRunningFrameStage = 17;
constexpr int kStandingFrameStage = 3;

// Used when the window is built for the running mode.
ExplanationSpec runningExplanation()
{
    return ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(9210, 3870),
        {
            explanationText(0, 240, 120, 9045, 465,
                            "Fortschreitende Quer- und Längs-Wellen mit rotierenden Zeigern beschrieben"),
            explanationText(1, 240, 540, 8880, 945,
                            "Die roten Zeiger der 3. Zeile haben überall gleiche Länge und rotieren mit der "
                            "Frequenz  f der Welle. Ihre Phasen sind so gegeneinander verdreht, dass die räumliche "
                            "Periode die Wellenlänge Lambda ist. Die zeitliche Periode ist T = 1 / f ."),
            label("Label1", 180, 1500, 7695, 1095,
                  "Die 1. Zeile zeigt die blauen Vertikal-Projektionen der rotierenden Zeiger und damit eine "
                  "fortschreitende Querwelle.                                                     Die 2. Zeile "
                  "zeigt die grünen Horizontal-Projektionen der rotierenden Zeiger, also eine fortschreitende "
                  "Längswelle.")
                .font("Arial").pt(12).transparent(),
            explanationText(2, 240, 2700, 7590, 990,
                            "Laufende Querwellen gibt es auf Saiten und bei Erdbeben.  Der Schall in Luft ist eine "
                            "laufende Längswelle. Wasserwellen enthalten sowohl Quer- wie Längskomponenten; dort "
                            "rotieren die Teilchen."),
            explanationOk(7740, 3300, 1215, 375),
        }};
}

ExplanationSpec standingExplanation()
{
    return ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8430, 4155),
        {
            explanationText(0, 60, 180, 8325, 420,
                            "Stehende Quer- und Längs-Wellen  mit rotierenden Zeigern beschrieben"),
            explanationText(1, 120, 660, 8100, 885,
                            "Die Länge der roten Zeiger der 3. Zeile ist wie bei fortschreitenden Wellen  zeitlich "
                            "konstant,  im Gegensatz dazu aber räumlich  periodisch (Periode Lambda). Zwischen zwei "
                            "Nulldurchgängen haben die Zeiger gleiche Phase."),
            explanationText(2, 120, 1560, 7500, 870,
                            "Deshalb hängen die Amplituden der stehenden Wellen vom Ort ab, nicht aber die Frequenz. "
                            "Links und rechts von den Nulldurchgängen ist die Schwingung gegenphasig."),
            label("Label1", 180, 2460, 7935, 1215,
                  "Die blauen Vertikal-Projektionen der 1. Zeile geben stehende Querwellen, die grünen "
                  "Horizontal-Projektionen der 2. Zeile stehende Längswellen.            Die 4. Zeile zeigt das "
                  "Quadrat der Zeigerlänge. Es gibt bei allen Wellen deren Intensität an, ist also ein wichtiges "
                  "Maß für Energiefragen.")
                .font("Arial").pt(12).transparent(),
            explanationOk(6600, 3660, 1215, 375),
        }};
}

// The explanation depends on the mode given here, not on a later selectMode call.
DemoSetup wellenSetup(WaveMode explained)
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmWellen"),
        QStringLiteral(" 2a ) und 2c)  Laufende und stehende Wellen mit rotierenden Zeigern dargestellt"),
        QSize(11880, 8625),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(4680, 7440, 7140, 1215),
            standard::runButton(7320, 7560, 1935, 975),
            standard::menuButton(5880, 7560, 1335, 975),
            standard::textButton(4785, 7560, 975, 495),
            standard::printButton(4800, 8100, 975, 435),
            standard::speedLabel(9360, 7560, 2295, 495, "  Kurzhalt:   Klick unten ", "schnell            langsam"),
            standard::speedSlider(9360, 8040, 2295, 495, 5, 200, 100),
            textBox("Text1", 2100, 7980, 2460, 480, "").background(Qt::white).borderless().centred(),
            label("lblTime", 405, 180, 1575, 495, "Zeit in s").background(Qt::white).pt(12).bold(),
            optionButton("Option3", 180, 8040, 1215, 255, "Option3").hidden(),
            optionButton("Option2", 360, 7680, 1815, 255, "b) stehende Welle").hidden(),
            optionButton("Option1", 360, 7440, 1815, 255, "a) Schwingung s(t)").hidden(),
            standard::pic2(),
        }};
    s.scale = {17.73134, 17.25};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Arming;
    s.delayConstant = 2000;
    s.textKind = TextKind::RunClick;
    s.explanation = explained == WaveMode::Running ? runningExplanation() : standingExplanation();
    s.frozenWhenPrinting = {QStringLiteral("Pic2"), QStringLiteral("Picture1")};
    return s;
}

}  // namespace

frmWellen* frmWellen::open(Program& program, WaveMode mode)
{
    // Checking the option emits its toggled signal if its state changes, and the constructor's
    // connection turns that into selectMode for this mode.
    auto* window = new frmWellen(program, mode);
    window->controls().option(mode == WaveMode::Running ? "Option3" : "Option2")->setChecked(true);
    return window;
}

frmWellen::frmWellen(Program& program, WaveMode explained) : DemoWindow(program, wellenSetup(explained))
{
    // The time label stands on the picture and fills its whole box with its background, so
    // the picture under it need not be painted first each time the time changes: the surface
    // paints once per frame, not once more for the label.
    controls().widget("lblTime")->setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the button that becomes checked reacts. The one that is unchecked at the same moment
    // gets on == false and is ignored.
    connect(controls().option("Option3"), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            selectMode(WaveMode::Running);
    });
    connect(controls().option("Option2"), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            selectMode(WaveMode::Standing);
    });
}

void frmWellen::selectMode(WaveMode mode)
{
    // Before starting, the window is centred and the run button is enabled and shown.
    centre();
    QPushButton* run = button("cmdStart");
    run->setEnabled(true);
    run->show();
    mode_ = mode;
    startOnLoad();
}

void frmWellen::showTime(double seconds)
{
    // The pattern gives one decimal place, so 12.5 seconds reads "t = 12.5 s".
    controls().label("lblTime")->setText("t = " + NumberText::format(seconds, "##0.0") + " s");
}

void frmWellen::drawRunningIntro()
{
    Surface& s = surface();
    s.clear();
    // The title uses 14 points, and the rest of the intro goes back to 12.
    s.setFontSize(14);
    runner().setRunFlag(1);   // the first frame stops with "Weiter"
    s.printAt(230, 10, "Laufende Welle");
    s.setFontSize(12);
    controls().widget("lblTime")->show();
    controls().label("Text1")->setText("a) Laufende Welle");
    s.foreColor = Qt::black;
    s.printAt(560, 205, "x ------>");
    s.foreColor = kBlue;
    s.printAt(570, 45, "mechanische");
    s.printAt(570, 60, "Querwelle");
    s.foreColor = kTextGreen;
    s.printAt(570, 145, "mechanische");
    s.printAt(570, 160, "Längswelle");
    s.foreColor = kRed;
    s.printAt(530, 300, "Zeigerdarstellung");
    s.line({34, 355}, {34, 315}, kRed);
    s.printAt(3, 305, "Zeigerlänge konstant");
    s.foreColor = Qt::black;
    // The wavelength bracket over the transverse row.
    s.line({160, 50}, {458, 50}, Qt::black);
    s.line({160, 46}, {160, 54}, Qt::black);
    s.line({458, 54}, {458, 46}, Qt::black);
    s.printAt(270, 53, "Wellenlänge  ");
    // Row 4: the phasor length, the same everywhere, as a red band.
    s.line({10, 355}, {640, 355}, kRed);
    s.drawWidth = 1;
    // Each point of row 4 gets a dot at its top and a vertical line up from the mode's baseline.
    for (int j = 0; j < lengthCurvePointCount; ++j) {
        const Point top = lengthCurveTop(WaveMode::Running, j);
        s.point({top.x, top.y}, kRed);
        s.line({top.x, layoutOf(WaveMode::Running).baselineY}, {top.x, top.y}, kRed);
    }
    s.drawWidth = 2;
}

// Unlike the running intro, this one sets the run flag before clearing the surface.
void frmWellen::drawStandingIntro()
{
    Surface& s = surface();
    runner().setRunFlag(1);   // the first frame stops with "Weiter"
    s.clear();
    s.setFontSize(14);
    s.printAt(210, 10, "Stehende Wellen");
    s.setFontSize(12);
    controls().widget("lblTime")->show();
    controls().label("Text1")->setText("c) Stehende Welle");
    s.foreColor = Qt::black;
    s.printAt(560, 190, "x ------>");
    s.foreColor = kBlue;
    s.printAt(570, 5, "mechanische");
    s.printAt(570, 20, "Querwelle");
    s.foreColor = kTextGreen;
    s.printAt(570, 120, "mechanische");
    s.printAt(570, 135, "Längswelle");
    s.foreColor = kRed;
    s.printAt(590, 290, " Zeiger");
    s.printAt(20, 350,
              "Die (Zeigerlänge)², das  Amplitudenquadrat ist Maß für die Intensität an der jeweiligen Stelle.");
    s.line({18, 345}, {18, 305}, kRed);
    s.printAt(3, 295, "Quadrat der Zeigerlänge");
    s.foreColor = Qt::black;
    s.printAt(20, 390, "Die Herstellung aus laufenden Wellen zeigt Teil b.");
    // Row 4: the squared phasor length, zero at the nodes.
    s.drawWidth = 1;
    // Row 4 is drawn the same way as in the running intro, from the standing mode's curve tops.
    for (int j = 0; j < lengthCurvePointCount; ++j) {
        const Point top = lengthCurveTop(WaveMode::Standing, j);
        s.point({top.x, top.y}, kRed);
        s.line({top.x, layoutOf(WaveMode::Standing).baselineY}, {top.x, top.y}, kRed);
    }
    s.drawWidth = 2;
}

// Each row wipes the old figure in the background colour before drawing the new one, so pixels
// shared by both end up drawn. Tips use radius 4 and root dots radius 2.
void frmWellen::drawPhasorColumn(WaveMode mode, int k, Components old, Components now, const QColor& green)
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    const PhasorFigure o = phasorFigure(mode, k, old);
    const PhasorFigure n = phasorFigure(mode, k, now);
    const auto at = [](Point p) { return QPointF(p.x, p.y); };
    // Row 3, the phasor.
    s.line(at(o.centre), at(o.tip), erase);
    s.line(at(n.centre), at(n.tip), kRed);
    s.circle(at(o.tip), 4, erase);
    s.circle(at(n.tip), 4, kRed);
    s.circle(at(n.centre), 2, kRed);
    // Row 1, the vertical projection.
    s.circle(at(o.transverseTip), 4, erase);
    s.circle(at(n.transverseTip), 4, kBlue);
    s.circle(at(n.transverseRest), 2, kBlue);
    // The old projection line is wiped from the current rest point to the old tip.
    s.line(at(n.transverseRest), at(o.transverseTip), erase);
    s.line(at(n.transverseRest), at(n.transverseTip), kBlue);
    // Row 2, the horizontal projection. The standing wave wipes the bar's root dot instead
    // of drawing it, after the bar.
    s.circle(at(o.longitudinalDot), 4, erase);
    s.circle(at(n.longitudinalDot), 4, green);
    if (mode == WaveMode::Running)
        s.circle(at(n.barStart), 2, green);
    s.line(at(n.barStart), at(o.barEnd), erase);
    s.line(at(n.barStart), at(n.barEnd), green);
    if (mode == WaveMode::Standing)
        s.circle(at(n.barStart), 2, erase);
}

void frmWellen::drawRunningFrame(const WaveFrame& f)
{
    Surface& s = surface();
    const WaveLayout& l = layoutOf(WaveMode::Running);
    // The rest lines end at the last phasor's x position.
    const double restEnd = wavePhasorX(WaveMode::Running, wavePhasorCount - 1);
    for (int k = 0; k < wavePhasorCount; ++k) {
        // The rest lines come back over the wipes of the phasors before, and under the last
        // phasor, whose wipes leave gaps in them until the next frame. Being the same pixels
        // in one colour each time, drawn once before the last phasor they cover what all the
        // phasors before left on them, as drawing them before each phasor would.
        if (k == wavePhasorCount - 1) {
            s.drawWidth = 1;
            s.drawStyle = DrawStyle::Dot;
            for (double y : {l.transverseY, l.phasorY, l.longitudinalY})
                s.line({l.firstX, y}, {restEnd, y});
            s.drawWidth = 2;
            s.drawStyle = DrawStyle::Solid;
        }
        // Each column is drawn from its own previous and current components in the frame.
        drawPhasorColumn(WaveMode::Running, k, f.previous[k], f.current[k], kRunningGreen);
    }
    using M = PhaseMarker;
    // The phase marker sits at originX plus an offset. The old marker is wiped before the new one
    // is drawn, at the same y.
    s.circle({M::originX + f.previousMarker, M::y}, M::radius, s.backColor());
    s.circle({M::originX + f.marker, M::y}, M::radius, kRed);
}

void frmWellen::drawStandingFrame(const WaveFrame& f)
{
    Surface& s = surface();
    const WaveLayout& l = layoutOf(WaveMode::Standing);
    const double restEnd = wavePhasorX(WaveMode::Standing, wavePhasorCount - 1);
    // In the standing wave, the rest lines and the red baseline are redrawn before all the columns
    // on every frame.
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    for (double y : {l.transverseY, l.phasorY, l.longitudinalY})
        s.line({l.firstX, y}, {restEnd, y});
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    s.line({1, l.baselineY}, {630, l.baselineY}, kRed);
    for (int k = 0; k < wavePhasorCount; ++k)
        drawPhasorColumn(WaveMode::Standing, k, f.previous[k], f.current[k], kTextGreen);
}

// Each run of this coroutine starts from the intro, so a new pass repaints the whole picture.
Script frmWellen::script()
{
    // Without a mode the window shows the standing wave.
    const WaveMode mode = mode_.value_or(WaveMode::Standing);
    // frames_ counts only the frames of this pass.
    frames_ = 0;
    if (mode == WaveMode::Running)
        drawRunningIntro();
    else
        drawStandingIntro();
    // emplace replaces any previous model, so the wave starts from its initial state on every
    // pass.
    wave_.emplace(mode);
    for (;;) {
        // One advance yields the shown time and both the previous and current components that the
        // drawing uses to wipe and redraw.
        const WaveFrame f = wave_->advance();
        showTime(f.shownTime);
        if (mode == WaveMode::Running)
            drawRunningFrame(f);
        else
            drawStandingFrame(f);
        ++frames_;
        // The loop has no exit of its own, so the pass ends only when the runner stops the
        // coroutine at a checkpoint.
        co_await runner().frameCheckpoint(mode == WaveMode::Running ? kRunningFrameStage : kStandingFrameStage);
    }
}

}  // namespace wavephasor
