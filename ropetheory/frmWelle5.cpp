/*
 * Runs the rope-wave speed window: a control table laid out in logical units converted to twips, a
 * coroutine script behind the run button, and drawing helpers for each screen. The script moves
 * phase_ from Introduction through TensionEntered to Running, asking for the tension, the own
 * frequency and the pulse height, with each box repeated until its check accepts. An empty answer
 * ends the click and leaves phase_ unchanged. Once running, each pass steps model_, draws the rope
 * and suspends at a frame checkpoint. restart returns everything to the introduction, and the
 * pulse buttons and left-end dragging act on model_ between steps.
 */
#include "frmWelle5.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace ropetheory {

using namespace shell;

namespace {

// Twips per logical unit. tx and ty round to the nearest twip, so tx(3) = lround(53.194) = 53 and
// ty(461) = lround(7204.17) = 7204.
constexpr double kTwipsPerUnitX = 17.73134;
constexpr double kTwipsPerUnitY = 15.62727;
// The window is laid out in its logical units; the control table takes twips.
int tx(double x) { return int(std::lround(x * kTwipsPerUnitX)); }
int ty(double y) { return int(std::lround(y * kTwipsPerUnitY)); }

const QColor kRed = rgb(255, 0, 0);
const QColor kYellow = rgb(255, 255, 128);
const QColor kGrey = rgb(224, 224, 224);
const QPoint kDialogPosition(8700, 8200);
// Screen y of the rope at rest. The rest line is drawn here, and hand-held displacements are
// measured from it.
constexpr double kRestLine = 200;
constexpr double kVelocityBase = 335;
constexpr double kVelocityScale = 0.01;
// Stage number handed to each frame checkpoint of the running loop.
constexpr int kStepStage = 12;
// Steps between full rope redraws, counted in stepsSinceRedraw_; each redraw and each restart
// clear the counter.
constexpr int kRedrawEvery = 20;

DemoSetup welle5Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmWelle5"),
        QStringLiteral("6a) Geschwindigkeitsmessung an laufenden Wellen"),
        QSize(11880, 8595),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", tx(3), ty(461), tx(349), ty(87)).background(rgb(192, 255, 192)),
            pictureBox("Picture1", tx(372), ty(461), tx(296), ty(87)).background(rgb(192, 192, 255)),
            optionButton("Option1", tx(10), ty(468), tx(98), ty(20), "Dauerlauf").background(rgb(192, 255, 192)),
            optionButton("Option2", tx(10), ty(491), tx(98), ty(52), "Einzelschritt    und Schnelle  (+ Weiter)")
                .background(rgb(192, 255, 192)),
            textBox("txtD", tx(112), ty(468), tx(100), ty(30), "           Dämpfung       \n schwach            stark")
                .pt(8.25).background(kGrey),
            hScrollBar("hsbD", tx(112), ty(499), tx(100), ty(18), 0, 100, 0).steps(1, 10),
            textBox("txtDam", tx(112), ty(522), tx(100), ty(20), "").pt(8.25).centred().background(kGrey),
            button("cmdImpuls", tx(217), ty(468), tx(42), ty(36), "Berg").bold(),
            button("cmdTal", tx(217), ty(507), tx(42), ty(36), "Tal").bold(),
            frame("frm3", tx(264), ty(468), tx(82), ty(74), "rechtes Ende").background(rgb(192, 255, 192)),
            optionButton("OptO", tx(270), ty(484), tx(70), ty(18), "fehlt").background(rgb(192, 255, 192)),
            optionButton("optrf", tx(270), ty(503), tx(70), ty(18), "fest").background(rgb(192, 255, 192)),
            optionButton("optrl", tx(270), ty(522), tx(70), ty(18), "lose").background(rgb(192, 255, 192)),
            standard::textButton(tx(379), ty(468), tx(52), ty(32), "Text").background(buttonFaceColour()),
            button("cmdDruck", tx(379), ty(503), tx(52), ty(32), "Druck"),
            standard::menuButton(tx(437), ty(468), tx(60), ty(74), "&Unter- Haupt-  Menü  Ende", "cmdExit")
                .background(kYellow),
            standard::runButton(tx(501), ty(468), tx(70), ty(36), "&Weiter").background(kYellow),
            button("cmdNeu", tx(501), ty(507), tx(70), ty(36), "&Null-Stellung   Neustart").pt(8.25),
            textBox("txtZusatz", tx(575), ty(468), tx(90), ty(38), "Kurzhalt: Klick unten\nschnell  langsam")
                .pt(8.25).centred().background(kGrey),
            standard::speedSlider(tx(575), ty(511), tx(90), ty(18), 0, 10000, 2),
            textBox("txtB", tx(596), ty(415), tx(69), ty(39), "Laufzeit von \nBerg /Tal"),
        }};
    // These are the same factors as tx and ty, so the setup and the control table agree on the
    // conversion.
    s.scale = {kTwipsPerUnitX, kTwipsPerUnitY};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 20;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    // The explanation window's positions are given directly, not through tx and ty.
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8880, 4725),
        {
            explanationText(0, 120, 120, 8640, 375, "Messung der Geschwindigkeit fortschreitender Wellen"),
            explanationText(1, 120, 560, 8200, 600,
                            "Die im Arbeitsheft entwickelte Gleichung für die Wellengeschwindigkeit c  wird hier an "
                            "fortschreitenden Wellen auf einem 1 m langen Seil gemessen ."),
            explanationText(2, 120, 1200, 8200, 600,
                            "Starten Sie dazu  'Berg' oder  'Tal' . Wenn sich deren Größtausschlag zeigt, misst rechts "
                            "eine Digitaluhr die Laufzeit auf dem 1 m langen Seil ."),
            explanationText(3, 120, 1860, 8200, 880,
                            "Hängt c von der Kraft S ab, mit der das Seil gespannt ist oder von der Wellenamplitude oder "
                            "der Dämpfung?                                                           Man kann die "
                            "Störung auch mehrmals reflektieren lassen."),
            explanationText(4, 120, 2780, 8200, 1160,
                            "Untersuchen Sie, wie sich ein Berg verhält, wenn die Teilchen nicht nur an ihre Nachbarn, "
                            "sondern auch an die Gleichgewichtslage gekoppelt sind!               Dazu wählen Sie einen "
                            "Wert für die Eigenfrequenz der Teilchen, z. B. fo = 20 Hz."),
            explanationOk(7440, 4200, 1215, 375),
        }};
    return s;
}

// All three boxes open at kDialogPosition.
InputBoxSpec tensionBox()
{
    return {QStringLiteral("Seilspannungskraft in N\rzwischen 0  und 500 N,\rempfohlen 100 N"),
            QStringLiteral("Seilkraft S in N"), QStringLiteral("100"), kDialogPosition};
}

InputBoxSpec ownFrequencyBox()
{
    return {QStringLiteral("Eigenfrequenz fo der Teilchen\rzwischen 0 Hz und 50 Hz,\rempfohlen  0 Hz, später 20 Hz "),
            QStringLiteral("Eigenfrequenz fo durch Kopplung an Startposition"), QStringLiteral(" 0"), kDialogPosition};
}

InputBoxSpec heightBox()
{
    return {QStringLiteral("Maximum von Berg/Tal \rzwischen 0  und 100,\rempfohlen 100 "),
            QStringLiteral("Maximum Berg/Tal"), QStringLiteral("100"), kDialogPosition};
}

// The ranges the boxes accept; anything else, infinities and NaN included, is asked again.
bool acceptsTension(const QString& answer)
{
    const double s = readNumber(answer);
    // The scaled comparison accepts 0 to 500 N inclusive: 500 gives 5e6 and passes, while 500.1
    // gives 5.001e6 and fails. A NaN fails both comparisons.
    return 0 <= 1e4 * s && 1e4 * s <= 5e6;
}

bool acceptsOwnFrequency(const QString& answer)
{
    const double omega = 2 * std::numbers::pi * readNumber(answer);
    // Squaring the angular frequency caps it near 50 Hz: 50 Hz gives about 98,700 and passes,
    // while 51 Hz gives about 102,700 and fails. NaN and infinity fail the comparison.
    return omega * omega <= 1e5;
}

bool acceptsHeight(const QString& answer)
{
    const double a = readNumber(answer);
    // Both bounds are inclusive, so 0 and 100 are accepted.
    return 0 <= a && a <= 100;
}

}  // namespace

// The five option names given to RopeWindow are the two run-mode options followed by the three
// right-end options.
frmWelle5::frmWelle5(Program& program)
    : RopeWindow(program, welle5Setup(),
                 {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("OptO"), QStringLiteral("optrf"),
                  QStringLiteral("optrl")},
                 minimumStepPeriod)
{
    // The damping readout follows the slider at once, even while the rope is not running.
    connect(controls().scrollBar("hsbD"), &QScrollBar::valueChanged, this,
            [this](int value) { controls().label("txtDam")->setText(NumberText::plain(value)); });
    connect(button("cmdImpuls"), &QPushButton::clicked, this, [this] { requestPulse(PulseKind::Crest); });
    connect(button("cmdTal"), &QPushButton::clicked, this, [this] { requestPulse(PulseKind::Trough); });
    // Every mouse move is passed on, and moveLeftEndByHand decides whether it moves the rope.
    connect(&surface(), &Surface::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) { moveLeftEndByHand(buttons, at); });
    // The model gets the current tension_ before any answer, so it holds a tension from
    // construction on.
    model_.setTension(tension_);
    // Opening the window shows the introduction without a click.
    drawIntroduction();
}

// ----- The script of the run button -----

Script frmWelle5::script()
{
    Runner& run = runner();
    Surface& s = surface();
    // Only a start from the introduction forces continuous mode; later clicks keep the mode the
    // user chose.
    if (phase_ == Phase::Introduction)
        selectContinuous();
    beginClick();

    if (phase_ == Phase::Introduction) {
        drawIntroduction();
        co_await run.passPoint(4);
        // askTextUntil reopens the box until acceptsTension passes. An empty result means no
        // answer, and because phase_ stays at Introduction, the next click begins with the
        // introduction again.
        const QString tension = co_await askTextUntil(run, tensionBox(), acceptsTension);
        if (tension.isEmpty()) {
            endClickWithoutAnswer();
            co_return;
        }
        tension_ = readNumber(tension);
        model_.setTension(tension_);
        drawMachineWithPendulums();
        // From here on, a cancelled later box makes the next click start at the settings sketch,
        // skipping the introduction and the tension.
        phase_ = Phase::TensionEntered;
    }

    s.printAt(20, 435, "Einstellungen an Welle");
    drawSettingsSketch();
    co_await run.passPoint(6);
    const QString ownFrequency = co_await askTextUntil(run, ownFrequencyBox(), acceptsOwnFrequency);
    if (ownFrequency.isEmpty()) {
        endClickWithoutAnswer();
        co_return;
    }
    // ownFrequency_ is set before showOwnFrequency, which picks its picture by this value.
    ownFrequency_ = readNumber(ownFrequency);
    rope().setOwnFrequency(ownFrequency_);
    showOwnFrequency();
    co_await run.passPoint(6);
    const QString height = co_await askTextUntil(run, heightBox(), acceptsHeight);
    if (height.isEmpty()) {
        endClickWithoutAnswer();
        co_return;
    }
    // The height goes straight to the model and is not kept in the window.
    model_.setPulseHeight(readNumber(height));
    co_await run.passPoint(6);

    // The rope is put at rest before the simulation screen, so the first drawn step starts from
    // rest.
    rope().toRest();
    drawSimulationScreen();
    co_await run.passPoint(7);
    s.printAt(20, 435, "Einstellungen an Welle");
    printValues();
    // From here on a click continues the rope, in either mode.
    phase_ = Phase::Running;

    // Built once per run of the script and handed to every drawRope call.
    const RopeGeometry geometry{&PulseRope::screenX, kRestLine, kVelocityBase, kVelocityScale};
    // The loop has no exit of its own; each pass suspends at the frame checkpoint and at
    // restartIfAgain.
    for (;;) {
        button("cmdStart")->setText(QStringLiteral("&Stop"));
        // With kRedrawEvery = 20, the counter reaches 20 after twenty steps, so the wipe and
        // redraw come before steps 21, 41 and so on.
        if (stepsSinceRedraw_ >= kRedrawEvery) {
            // Done before the step is drawn, so that the screen never shows the wiped rope.
            redrawRope();
            stepsSinceRedraw_ = 0;
        }
        // Damping is read from the slider on every pass, so a change acts on the next step.
        const int d = controls().scrollBar("hsbD")->value();
        rope().setDamping(d);
        controls().label("txtDam")->setText(NumberText::plain(d));
        // These are copies of the state before the step, so drawRope gets both the old and the new
        // rope.
        const std::vector<double> oldY = rope().displacements();
        const std::vector<double> oldV = rope().velocities();
        model_.step();
        drawRope(geometry, oldY, oldV);
        // The pulse buttons stay disabled while the model reports a pulse busy and come back once
        // it is done.
        setPulseButtonsEnabled(!model_.pulseBusy());
        ++stepsSinceRedraw_;
        // In single-step mode the velocity caption is printed in red; in continuous mode the clock
        // updates only while the run flag is 1.
        if (singleStepMode()) {
            s.foreColor = kRed;
            s.printAt(5, 385, "Teilchen-Schnelle");
            s.foreColor = Qt::black;
        } else if (run.runFlag() == 1) {
            showClock();
        }
        afterStep();
        co_await run.frameCheckpoint(kStepStage);
        co_await run.restartIfAgain();   // the zero setting
    }
}

void frmWelle5::restart()
{
    // The zero setting: everything back to the introduction, then a run click.
    phase_ = Phase::Introduction;
    // With phase_ at Introduction and the run flag at 0, left-end dragging stays off until the
    // rope runs again.
    runner().setRunFlag(0);
    surface().clear();
    model_.reset();
    // A cleared counter means the next run draws twenty steps before its first full redraw.
    stepsSinceRedraw_ = 0;
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    setPulseButtonsEnabled(true);
    surface().foreColor = Qt::black;
    controls().label("txtB")->setText(QStringLiteral("Laufzeit von Berg/Tal"));
    // restartScript comes last, so the new script sees the reset state and begins at the
    // introduction.
    restartScript();
}

// ----- Pictures -----

void frmWelle5::drawIntroduction()
{
    Surface& s = surface();
    selectRightEnd(RightEnd::Fixed);
    selectRightEnd(RightEnd::Missing);
    // The bold font is built from cmdImpuls's own font and given to both pulse buttons, so they
    // share one size and face.
    QFont bold = button("cmdImpuls")->font();
    bold.setBold(true);
    button("cmdImpuls")->setFont(bold);
    button("cmdTal")->setFont(bold);

    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(20, 20, "Messungen zur Wellenausbreitung");
    s.setFontSize(12);
    s.setFontBold(false);
    // Each pair is a logical y and the line printed there at x = 20.
    const std::pair<double, const char*> lines[] = {
        {50, "Arbeitsblatt auf der CD entwickelt die Formel für die"},
        {70, " Wellengeschwindigkeit c = Wurzel(S/m1)."},
        {100, "Vorgaben:"},
        {120, "S: Seilspannkraft in N, kann gewählt werden;"},
        {140, "m1 = 1 kg/m ist die Masse des Seils je Meter."},
        {160, "Dies genügt beim nebenstehenden Seil (Saite)."},
        {180, "Seine Teilchen sind nur an die Nachbarn gebunden,"},
        {200, "haben keine Rückstellkraft zu einer festen"},
        {220, "Gleichgewichtslage, keine Eigenfrequenz fo."},
    };
    for (const auto& [y, text] : lines)
        s.printAt(20, y, QString::fromUtf8(text));

    // The rope with a step running along it, pulled by S at both ends.
    s.foreColor = kRed;
    s.printAt(300, 100, "S");
    s.printAt(640, 110, "S");
    drawArrow({356, 110}, {316, 110}, kRed);
    drawArrow({614, 130}, {654, 130}, kRed);
    drawArrow({481, 118}, {559, 118}, kRed);
    s.printAt(490, 95, "Störung c");
    s.foreColor = Qt::black;
    // Beads 0 to 4 sit at y 110 and beads 5 to 10 at y 130, which draws a step in the rope.
    const auto beadY = [](int i) { return i <= 4 ? 110.0 : 130.0; };
    for (int i = 0; i <= 10; ++i) {
        s.circle({360.0 + 25 * i, beadY(i)}, 4, Qt::black);
        // Straight links join only neighbours at the same height, running from bead i's right edge
        // at 364 + 25i to bead i+1's left edge at 381 + 25i.
        if (i < 10 && beadY(i) == beadY(i + 1))
            s.line({364.0 + 25 * i, beadY(i)}, {381.0 + 25 * i, beadY(i)}, Qt::black);
    }
    // This is the link across the step, from bead 4's right edge (464, 114) to bead 5's left edge
    // (481, 126).
    s.line({464, 114}, {481, 126}, Qt::black);
}

void frmWelle5::drawMachineWithPendulums()
{
    Surface& s = surface();
    s.currentX = 410;
    s.currentY = 160;
    // print continues at currentX and currentY, so both are set first.
    s.print({QStringLiteral("Seilspannung S = "), tension_, QStringLiteral(" N")});
    // A bar separating the introduction above from the pendulum machine below.
    s.filledBox({0, 245}, {660, 247}, Qt::black);
    const std::pair<double, const char*> lines[] = {
        {260, "In machschen Wellenmaschinen haben Pendelchen"},
        {280, "eine Eigenfrequenz fo, die Sie hier eingeben."},
        {300, "Wollen Sie obiges Seil, geben Sie fo = 0."},
        {320, "Die schon eingegebene Seilkraft S wirkt"},
        {340, "hier längs der Kopplungskörper."},
        {360, "Bei fo > 0 gilt obige Formel für c nicht mehr."},
        {380, "Auch ändert sich die Wellenform"},
        {400, "im Laufe der Zeit erheblich."},
    };
    for (const auto& [y, text] : lines)
        s.printAt(20, y, QString::fromUtf8(text));
    s.filledBox({395, 275}, {605, 280}, Qt::black);
    // Eleven rods at x 400 to 600, 20 apart, hang from the bar at y 275 to 280, each with a bob at
    // y 385.
    for (int i = 0; i <= 10; ++i) {
        const double x = 400 + 20 * i;
        s.line({x, 280}, {x, 380}, Qt::black);
        s.circle({x, 385}, 5, Qt::black);
        // Ten coupling bodies, each between rod i and rod i + 1, centred at x + 10.
        if (i < 10) {
            // The coupling body between two rods.
            s.line({x, 350}, {x + 10, 355}, Qt::black);
            s.line({x + 20, 350}, {x + 10, 355}, Qt::black);
            s.circle({x + 10, 358}, 3, Qt::black);
        }
    }
    s.setFontSize(10);
    // Continuous mode is selected again and the damping readout filled before the settings are
    // asked.
    selectContinuous();
    controls().label("txtDam")->setText(NumberText::plain(controls().scrollBar("hsbD")->value()));
}

void frmWelle5::drawSettingsSketch()
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(350, 330, "S");
    s.printAt(640, 330, "S");
    drawArrow({400, 350}, {355, 350}, kRed);
    drawArrow({604, 350}, {644, 350}, kRed);
    s.foreColor = Qt::black;
}

void frmWelle5::showOwnFrequency()
{
    Surface& s = surface();
    // With fo > 0, the introduction picture above y 250 is wiped, fo is printed, and the tension
    // is reprinted inside the cleared box at (415, 329) to (560, 348). With fo = 0, the pendulum
    // text from y 250 to 500 is wiped instead.
    if (ownFrequency_ > 0) {
        s.filledBox({0, 0}, {700, 250}, s.backColor());
        s.currentX = 380;
        s.currentY = 395;
        s.print({QStringLiteral("Eigenfrequenz ohne Kopplung: fo = "), ownFrequency_, QStringLiteral(" Hz")});
        s.filledBox({415, 329}, {560, 348}, s.backColor());
        s.currentX = 420;
        s.currentY = 332;
        s.print({QStringLiteral("Seilspannung S = "), tension_, QStringLiteral(" N")});
    } else if (ownFrequency_ == 0) {
        s.printAt(410, 180, "Keine Eigenfrequenz der Teilchen");
        s.filledBox({0, 250}, {700, 500}, s.backColor());
    }
}

void frmWelle5::drawSimulationScreen()
{
    Surface& s = surface();
    s.setFontBold(false);
    // The clear comes before the instructions; the other order would wipe them with the rest.
    s.clear();
    printInstructions();
}

void frmWelle5::printInstructions()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.foreColor = kRed;
    s.printAt(20, 5, "Sie können (wenn die Haupttaste 'Stop' zeigt):");
    s.printAt(20, 20, "a) das rote Teilchen links mit gedrückter Maustaste auslenken, mit 'Stop' anhalten,");
    s.printAt(20, 35, "b) 'Berg' bzw. 'Tal' anfordern, mit 'Stop' anhalten.");
    s.printAt(20, 50, "Wählen Sie auch 'Einzelschritt + Teilchen-Schnelle', dann 'Weiter'.");
    // An arrow from the first instruction line down along x = 5 to y 78, its head made of the two
    // short lines, pointing at the rope's left end.
    s.line({10, 28}, {5, 28}, kRed);
    s.lineTo({5, 78}, kRed);
    s.line({5, 78}, {0, 68}, kRed);
    s.line({5, 78}, {10, 68}, kRed);
    s.foreColor = Qt::black;
}

void frmWelle5::printValues()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.foreColor = Qt::black;
    s.currentX = 450;
    s.currentY = 5;
    s.print({QStringLiteral("Seilspannung S = "), tension_, QStringLiteral(" N")});
    s.printAt(450, 20, "Seillänge 1 m ");
    s.currentX = 450;
    s.currentY = 35;
    s.print({QStringLiteral("Eigenfrequenz ohne Kopplung: fo = "), ownFrequency_, QStringLiteral(" Hz")});
}

void frmWelle5::redrawRope()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    // The left-end strip is always wiped, the right-end strip only for a fixed end, and the whole
    // rope area only in continuous mode; single-step mode keeps the old drawing.
    s.filledBox({5, 0}, {15, 500}, erase);
    if (model_.rope().rightEnd() == RightEnd::Fixed)
        s.filledBox({645, 50}, {665, 500}, erase);
    if (!singleStepMode())
        s.filledBox({1, 25}, {670, 475}, erase);
    // The rest line and all texts are redrawn because the wiped areas can cover them.
    s.line({5, kRestLine}, {644, kRestLine}, kRed);
    if (singleStepMode()) {
        s.foreColor = kRed;
        s.printAt(5, 385, "Teilchen-Schnelle");
    }
    printInstructions();
    s.printAt(20, 435, "Einstellungen an Welle");
    printValues();
}

void frmWelle5::showClock()
{
    // Nothing changes while the model has no reading, so the label keeps its last time or the
    // caption set by restart.
    if (const auto reading = model_.clockReading())
        controls().label("txtB")->setText(NumberText::format(*reading, QStringLiteral("0.0##")) + QStringLiteral(" s"));
}


// ----- Controls -----

void frmWelle5::requestPulse(PulseKind kind)
{
    // The buttons are disabled only when the model accepts the request; a refused request leaves
    // them as they were.
    if (model_.request(kind))
        setPulseButtonsEnabled(false);
}

void frmWelle5::setPulseButtonsEnabled(bool enabled)
{
    button("cmdImpuls")->setEnabled(enabled);
    button("cmdTal")->setEnabled(enabled);
}

void frmWelle5::moveLeftEndByHand(Qt::MouseButtons buttons, QPointF at)
{
    // Dragging acts only while the rope runs (phase Running and run flag 1), with the left button
    // held and the pointer within x 0 to 30.
    const bool running = phase_ == Phase::Running && runner().runFlag() == 1;
    if (running && (buttons & Qt::LeftButton) && at.x() >= 0 && at.x() <= 30)
        model_.rope().holdLeftEnd(kRestLine - at.y());
}

}  // namespace ropetheory
