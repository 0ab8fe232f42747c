/*
 * Builds the standing-wave demo window: a rope driven at its left end with adjustable amplitude,
 * frequency and damping, whose right end is missing, fixed or loose. The constructor lays out the
 * controls from welle7Setup and wires the sliders to their value labels. script() is the run
 * button's coroutine: in the Introduction phase it asks for rope tension S and own frequency fo,
 * then loops forever, stepping the model, drawing it and fully redrawing every kRedrawEvery steps.
 * restart() sets phase_ and hasRun_ back so that the boxes come again, and bandAmplitude_ records
 * which dotted band redrawRope last drew.
 */
#include "frmWelle7.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace ropetheory {

using namespace shell;

namespace {

// Twips per logical unit, used by tx and ty below: tx(3) = lround(53.19) = 53 and ty(465) =
// lround(7266.68) = 7267.
constexpr double kTwipsPerUnitX = 17.73135;
constexpr double kTwipsPerUnitY = 15.62726;
// The window is laid out in its logical units; the control table takes twips.
int tx(double x) { return int(std::lround(x * kTwipsPerUnitX)); }
int ty(double y) { return int(std::lround(y * kTwipsPerUnitY)); }

const QColor kRed = rgb(255, 0, 0);
const QColor kYellow = rgb(255, 255, 128);
const QColor kGrey = rgb(224, 224, 224);
const QColor kPanel = rgb(255, 255, 192);
const QPoint kDialogPosition(4100, 6200);
// y of the rope's rest line, where redrawRope draws the red line; drawBand's 196 and 204 lie 4
// units either side of it.
constexpr double kRestLine = 200;
// Passed with the rest line and kVelocityScale into the RopeGeometry that drawRope receives.
constexpr double kVelocityBase = 325;
constexpr double kVelocityScale = 0.01;
// Stage number handed to frameCheckpoint after every step.
constexpr int kStepStage = 11;
// Steps between full redraws by redrawRope; the count runs in stepsSinceRedraw_.
constexpr int kRedrawEvery = 30;

DemoSetup welle7Setup()
{
    DemoSetup s;
    // Positions are in logical units and go through tx/ty. vsbRR and txt1 start hidden; only a
    // missing right end shows them. hsbOM runs 0..1000 and is read divided by 20, so it spans 0–50
    // Hz and its start value 400 gives 20 Hz.
    s.window = WindowSpec{
        QStringLiteral("frmWelle7"),
        QStringLiteral("6b) Geschwindigkeitsmessung an stehenden Wellen  auf Seil"),
        QSize(12525, 8745),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", tx(3), ty(465), tx(390), ty(87)).background(kPanel),
            pictureBox("Picture1", tx(403), ty(465), tx(269), ty(87)).background(rgb(192, 192, 255)),
            optionButton("Option2", tx(7), ty(468), tx(85), ty(22), "Dauerlauf").background(kPanel),
            optionButton("Option1", tx(7), ty(495), tx(85), ty(52), "Einzelschritt  Schnelle (+Weiter)")
                .bold().background(kPanel),
            textBox("txtSW", tx(95), ty(468), tx(86), ty(22), "Zwangsamplitude").pt(8.25),
            hScrollBar("hsbAmp", tx(95), ty(495), tx(86), ty(14), 1, 100, 50).steps(1, 10),
            textBox("txtAmp", tx(183), ty(472), tx(34), ty(18), " ").borderless().background(kPanel),
            textBox("txtOM", tx(95), ty(511), tx(93), ty(22), "Zwangsfrequenz f f Hz          ").pt(8.25).centred(),
            hScrollBar("hsbOM", tx(95), ty(534), tx(120), ty(14), 0, 1000, 400).steps(1, 20),
            textBox("txtZw", tx(189), ty(514), tx(30), ty(18), " ").borderless().centred().background(kPanel),
            textBox("txtD", tx(221), ty(468), tx(44), ty(38), "Dämpfung \nstärker-->\n ").pt(8.25).background(kGrey),
            hScrollBar("hsbD", tx(218), ty(507), tx(90), ty(14), 0, 100, 0).steps(1, 10),
            textBox("txtDam", tx(266), ty(472), tx(42), ty(18), " ").borderless().centred().background(kPanel),
            frame("frm3", tx(311), ty(468), tx(79), ty(80), "rechtes Ende").bold().background(kPanel),
            optionButton("optRN", tx(317), ty(485), tx(68), ty(18), "fehlt").bold().background(kPanel),
            optionButton("optrf", tx(317), ty(505), tx(68), ty(18), "fest").bold().background(kPanel),
            optionButton("optrl", tx(317), ty(525), tx(68), ty(18), "lose").bold().background(kPanel),
            standard::textButton(tx(406), ty(470), tx(46), ty(35), "Text").bold().background(buttonFaceColour()),
            button("cmdPrint", tx(406), ty(510), tx(46), ty(35), "Druck").bold(),
            standard::menuButton(tx(457), ty(470), tx(55), ty(78), "&Unter- Haupt-  Menü  Ende", "cmdExit")
                .bold().background(kYellow),
            standard::runButton(tx(515), ty(470), tx(63), ty(43), "&Start").background(kYellow),
            button("cmdNeu", tx(515), ty(515), tx(62), ty(34), "&Neustart").pt(8.25).bold(),
            textBox("txtZusatz", tx(582), ty(468), tx(86), ty(40), "Kurzhalt: Klick  unten \nschnell  langsam")
                .pt(8.25).centred().background(kGrey),
            standard::speedSlider(tx(583), ty(514), tx(85), ty(16), 0, 10000, 200),
            vScrollBar("vsbRR", tx(656), ty(307), tx(14), ty(128), 0, 1000, 0).steps(1, 50).hidden(),
            textBox("txt1", tx(653), ty(445), tx(40), ty(18), " ").borderless().hidden(),
        }};
    // The same factors as tx and ty, so the setup's scale agrees with the control table.
    s.scale = {kTwipsPerUnitX, kTwipsPerUnitY};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 20;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 5400),
        {
            explanationText(0, 120, 120, 8745, 375, "Messung der Geschwindigkeit c  bei stehenden Wellen"),
            explanationText(1, 120, 540, 8745, 1140,
                            "Amplitude und Zwangsfrequenz f  des  Erregers am linken Ende sind einstellbar. Da die "
                            "Seillänge 1 m beträgt, kann die Wellengeschwindigkeit c berechnet werden. Was fällt auf, "
                            "wenn die Teilchen an ihre Gleichgewichtslage, nicht nur an ihre Nachbarn gekoppelt sind, "
                            "also Eigenfrequenz fo > 0 haben?"),
            explanationText(2, 120, 1680, 8745, 860,
                            "Untersuchen Sie dabei Zwangsfrequenzen f des Erregers, die unter und solche, die über "
                            "dieser Eigenfrequenz fo liegen.    Wie würde sich Schall verhalten, wenn es in Luft "
                            "solche Eigenfrequenzen fo gäbe?"),
            label("Line1", 0, 2580, 8985, 15, "").background(Qt::black),
            explanationText(3, 120, 2640, 8745, 1700,
                            "Wenn  'Ende fehlt' eingestellt ist, erscheint rechts ein Vertikalregler. An ihm kann man "
                            "die Dämpfung des rechten Teilchens so regeln, dass trotz der Eigenfrequenz fo der Teilchen "
                            "die Welle nicht reflektiert wird.  Bei Zwangsfrequenz  f > fo  ist diese Dämpfung so zu "
                            "verkleinern, dass das letzte Teilchen genau so stark schwingt wie der Erreger (falls die "
                            "Dämpfung aller Null ist).."),
            explanationText(4, 120, 4340, 8745, 600,
                            "Vergrößern Sie bei jeder Änderung kurz die Dämpfung, um Störungen schnell zu beseitigen."),
            explanationOk(7620, 4950, 1215, 375),
        }};
    return s;
}

InputBoxSpec tensionBox()
{
    return {QStringLiteral("Seilspannungskraft S in N\rzwischen 0  und 400 N, \rempfohlen 100 N"),
            QStringLiteral("Seilspannung S in N"), QStringLiteral("100"), kDialogPosition};
}

InputBoxSpec ownFrequencyBox()
{
    return {QStringLiteral("Eigenfrequenz fo der Teilchen, nur durch Rückstellkraft\rzwischen 0 Hz und 50 Hz,\r"
                           "empfohlen  0 Hz, später 20 Hz "),
            QStringLiteral("Eigenfrequenz fo"), QStringLiteral(" 0"), kDialogPosition};
}

// The ranges the boxes accept; anything else, infinities and NaN included, is asked again.
bool acceptsTension(const QString& answer)
{
    const double s = readNumber(answer);
    return 0 <= s && s <= 400;
}

bool acceptsOwnFrequency(const QString& answer)
{
    // The bound is on ω², so it limits the size of f to about sqrt(1e5)/(2π) ≈ 50.3 Hz; 50 Hz
    // gives ω² ≈ 98696 and passes.
    const double omega = 2 * std::numbers::pi * readNumber(answer);
    return omega * omega <= 1e5;
}

}  // namespace

frmWelle7::frmWelle7(Program& program)
    : RopeWindow(program, welle7Setup(),
                 {QStringLiteral("Option2"), QStringLiteral("Option1"), QStringLiteral("optRN"), QStringLiteral("optrf"),
                  QStringLiteral("optrl")},
                 minimumStepPeriod)
{
    Controls& c = controls();
    // Each slider writes its value to its label as it moves.
    connect(c.scrollBar("hsbAmp"), &QScrollBar::valueChanged, this,
            [this](int value) { controls().label("txtAmp")->setText(NumberText::plain(value)); });
    connect(c.scrollBar("hsbOM"), &QScrollBar::valueChanged, this, [this] {
        // Shown in Hz with format 0.0###: slider value 401 gives 20.05.
        controls().label("txtZw")->setText(NumberText::format(frequency(), QStringLiteral("0.0###")));
    });
    connect(c.scrollBar("hsbD"), &QScrollBar::valueChanged, this,
            [this] { controls().label("txtDam")->setText(NumberText::plain(damping() / 1000)); });
    connect(c.scrollBar("vsbRR"), &QScrollBar::valueChanged, this, [this](int value) {
        // Every move sets the damper of a missing right end and shows its value in txt1.
        const double r = DrivenRope::damperFromSlider(value);
        rope().setMissingEndDamper(r, true);
        controls().label("txt1")->setText(NumberText::plain(r));
    });
    // valueChanged fires only on a change, so the damper for the slider's start value is set here
    // by hand.
    rope().setMissingEndDamper(DrivenRope::damperFromSlider(c.scrollBar("vsbRR")->value()), true);

    centre();
    selectContinuous();
    selectRightEnd(RightEnd::Fixed);
    drawTitle(QStringLiteral("Vorgaben:"));
}

double frmWelle7::amplitude() { return controls().scrollBar("hsbAmp")->value(); }
double frmWelle7::frequency() { return controls().scrollBar("hsbOM")->value() / 20.0; }
double frmWelle7::damping() { return controls().scrollBar("hsbD")->value(); }

// ----- The script of the run button -----

Script frmWelle7::script()
{
    Runner& run = runner();
    Surface& s = surface();
    beginClick();

    // Taken only on the first click and after restart; later clicks go straight to the step loop.
    if (phase_ == Phase::Introduction) {
        drawTitle(QStringLiteral("Vorgaben (siehe Einführung zu Teil a):"));
        s.printAt(400, 440, "Bedienung");
        s.printAt(50, 440, "Einstellungen an Welle");
        co_await run.passPoint(1);
        selectContinuous();
        beginClick();
        selectRightEnd(RightEnd::Missing);
        controls().scrollBar("hsbAmp")->setValue(50);
        // An empty answer ends the click with phase_ still Introduction, so the next click starts
        // the introduction again.
        const QString tension = co_await askTextUntil(run, tensionBox(), acceptsTension);
        if (tension.isEmpty()) {
            endClickWithoutAnswer();
            co_return;
        }
        tension_ = readNumber(tension);
        rope().setTension(tension_);
        // Through the vsbRR handler this also sets the missing end's damper, but only if the new
        // value differs from the current one.
        controls().scrollBar("vsbRR")->setValue(DrivenRope::matchedDamperSlider(tension_));
        // The printed speed is sqrt(S): 100 N gives 10 m/s.
        s.printAt(60, 110,
                  QStringLiteral("S = ") + NumberText::plain(tension_) + QStringLiteral(" N")
                      + QStringLiteral(";        Wellengeschwindigkeit c = ") + NumberText::plain(std::sqrt(tension_))
                      + QStringLiteral(" m/s"));
        s.printAt(60, 140, "Eigenfrequenz fo, die Teilchen ohne Kopplung hätten; bei idealen Wellen 0 Hz.");
        const QString ownFrequency = co_await askTextUntil(run, ownFrequencyBox(), acceptsOwnFrequency);
        if (ownFrequency.isEmpty()) {
            endClickWithoutAnswer();
            co_return;
        }
        ownFrequency_ = readNumber(ownFrequency);
        rope().setOwnFrequency(ownFrequency_);
        if (!hasRun_)
            model_.start();
    }

    // Built once per click and reused by drawRope on every step.
    const RopeGeometry geometry{&DrivenRope::screenX, kRestLine, kVelocityBase, kVelocityScale};
    drawSimulationScreen();
    stepsSinceRedraw_ = 0;
    // The loop has no exit of its own; each pass ends at the two awaits on the runner.
    for (;;) {
        button("cmdStart")->setText(QStringLiteral("&Stop"));
        if (stepsSinceRedraw_ >= kRedrawEvery) {
            // Done before the step is drawn, so that the screen never shows the wiped rope.
            redrawRope();
            stepsSinceRedraw_ = 0;
        }
        // Frequency and damping are read again on every step, so slider moves during a run act on
        // the next step.
        controls().label("txtZw")->setText(NumberText::format(frequency(), QStringLiteral("0.0###")));
        rope().setDamping(damping());
        controls().label("txtDam")->setText(NumberText::plain(damping() / 1000));
        // Copied by value before step() changes the rope, so that drawRope gets the previous
        // positions and velocities.
        const std::vector<double> oldY = rope().displacements();
        const std::vector<double> oldV = rope().velocities();
        model_.step(amplitude(), frequency());
        drawRope(geometry, oldY, oldV);
        controls().label("txtAmp")->setText(NumberText::plain(amplitude()));
        ++stepsSinceRedraw_;
        // In single-step mode these labels are printed after every step, so the rope drawing
        // cannot leave them overwritten.
        if (singleStepMode()) {
            s.foreColor = kRed;
            s.printAt(5, 375, "Teilchen-Schnelle");
            s.foreColor = Qt::black;
            s.printAt(470, 50, "Teilchenabstand zeigt Spannkraft");
        }
        // Set after each step: a later click finds phase_ Running and skips the boxes.
        hasRun_ = true;
        phase_ = Phase::Running;
        afterStep();
        co_await run.frameCheckpoint(kStepStage);
        co_await run.restartIfAgain();   // the restart button: introduction and boxes anew
    }
}

void frmWelle7::restart()
{
    // The rope at rest; the script then starts afresh with the introduction and both boxes.
    model_.start();
    // The boxes come again, and the rope then starts as in a fresh window, from the new S.
    hasRun_ = false;
    phase_ = Phase::Introduction;
    // Run flag 0 and the &Weiter caption leave the window waiting for the next click.
    runner().setRunFlag(0);
    surface().clear();
    // The cleared surface holds no band any more, so forgetting it keeps redrawRope from erasing a
    // band that is no longer there.
    bandAmplitude_.reset();
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    restartScript();
}

void frmWelle7::rightEndChosen(RightEnd end)
{
    // Only shows the controls; redrawRope sets their visibility from the rope's right end.
    if (end == RightEnd::Missing) {
        controls().widget("vsbRR")->show();
        controls().widget("txt1")->show();
    }
}

// ----- Pictures -----

void frmWelle7::drawTitle(const QString& givens)
{
    // Leaves the font bold; drawSimulationScreen turns bold off.
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(60, 20, "Wellenausbreitung");
    s.setFontSize(10);
    s.printAt(60, 60, givens);
    s.printAt(60, 90, "Seilspannungskraft S in N; sie bestimmt die Wellengeschwindigkeit c.");
}

void frmWelle7::drawSimulationScreen()
{
    Surface& s = surface();
    s.setFontBold(false);
    // Wipes the title area, including the S, c and fo lines that script printed at y 110 and 140.
    s.filledBox({60, 20}, {600, 160}, s.backColor());
    controls().label("txtAmp")->setText(QStringLiteral("50"));
    printExciterHint();
    printValues();
    // Wipes the "Bedienung" and "Einstellungen an Welle" headings printed at y 440.
    s.filledBox({50, 440}, {600, 460}, s.backColor());
}

void frmWelle7::printExciterHint()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.foreColor = kRed;
    s.printAt(50, 5, "Auch 'Einzelschritt + Teilchen-Schnelle' anklicken; dann 'Weiter'.");
    // A vertical arrow at x 12 down to y 87, with two head strokes.
    s.line({12, 37}, {12, 87}, kRed);
    s.line({12, 87}, {7, 77}, kRed);
    s.line({12, 87}, {17, 77}, kRed);
    s.printAt(5, 20, "Erreger");
    s.foreColor = Qt::black;
}

void frmWelle7::printValues()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.foreColor = Qt::black;
    // print continues from currentX/currentY, so both are placed before each call.
    s.currentX = 470;
    s.currentY = 5;
    s.print({QStringLiteral("Seilspannung S in N : "), tension_});
    s.printAt(470, 20, "Seillänge 1 m");
    s.currentX = 470;
    s.currentY = 35;
    s.print({QStringLiteral("Eigenfrequenz ohne Kopplung fo in Hz : "), ownFrequency_});
}

// Called before a step is drawn, once every kRedrawEvery steps.
void frmWelle7::redrawRope()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    const bool missingEnd = rope().rightEnd() == RightEnd::Missing;
    // The left strip is always wiped and the right strip only for a fixed end. Outside single-step
    // mode nearly the whole picture is wiped, whereas single-step mode keeps its trace.
    s.filledBox({5, 50}, {15, 480}, erase);
    if (rope().rightEnd() == RightEnd::Fixed)
        s.filledBox({645, 50}, {665, 480}, erase);
    if (!singleStepMode())
        s.filledBox({6, 1}, {670, 480}, erase);
    s.line({5, kRestLine}, {644, kRestLine}, kRed);
    if (singleStepMode()) {
        s.foreColor = kRed;
        s.printAt(5, 375, "Teilchen-Schnelle");
    }
    s.setFontSize(10);
    s.foreColor = Qt::black;
    if (damping() == 0)
        s.printAt(50, 440, "Störungen durch kurzes Einstellen der Dämpfung beseitigen:");
    printExciterHint();
    printValues();
    // The slider for the missing end's damper and its value show only while that end is chosen, so
    // switching away from a missing end hides them again here.
    controls().widget("vsbRR")->setVisible(missingEnd);
    controls().widget("txt1")->setVisible(missingEnd);
    // The band reaches left of every wiped box: a band no longer wanted where it stands is
    // wiped along its whole length.
    if (bandAmplitude_ && (!missingEnd || *bandAmplitude_ != amplitude())) {
        drawBand(*bandAmplitude_, erase, DrawStyle::Solid);
        bandAmplitude_.reset();
    }
    // Drawn again on every redraw, because the wipes above may have cut through it.
    if (missingEnd) {
        // The band the exciter's amplitude spans, which a wave leaving the rope keeps.
        drawBand(amplitude(), Qt::black, DrawStyle::Dot);
        bandAmplitude_ = amplitude();
        s.printAt(545, 432, "Dämpfung rechts");
        s.printAt(545, 445, "wenn Ende fehlt -->");
    } else {
        s.filledBox({545, 430}, {670, 460}, erase);
    }
}

// Draws two lines a units beyond the 4-unit margin on either side of the rest line: a = 50 puts
// them at y 146 and 254, from x 1 to 660.
void frmWelle7::drawBand(double a, const QColor& colour, DrawStyle style)
{
    Surface& s = surface();
    const int width = s.drawWidth;
    // Width and style are set back at the end, so later lines come out at the caller's width and
    // solid.
    s.drawWidth = 1;
    s.drawStyle = style;
    s.line({1, 196 - a}, {660, 196 - a}, colour);
    s.line({1, 204 + a}, {660, 204 + a}, colour);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = width;
}

}  // namespace ropetheory
