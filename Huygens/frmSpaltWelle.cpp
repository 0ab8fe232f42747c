/*
 * Runs demonstration 8d as a coroutine script in stages: an introduction, a plane front that runs
 * to the slit once angle and wavelength are asked, wavelets spreading from each slit centre, and
 * the phasor stage. In the phasor stage, each centre in turn gets an incoming sine wave while its
 * phasor turns, then an outgoing wave in direction beta. endOfWave then adds the phasor's end
 * phase as a link to a chain, whose start-to-tip line drawResultant shows as the resulting
 * amplitude. The run button and the stage ends share the runner's run flag: a zero flag makes a
 * click only arm the runner, and a stage end pauses only when the flag is zero. Closing the
 * explanation from the text button sets stage_ to Leave, after which the next armed run click
 * clears both pictures and leaves; the again flag sends the script back to the introduction.
 */
#include "frmSpaltWelle.h"

#include "explanation_window.h"
#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"
#include "grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huygens {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
const QColor kCentre = rgb(12, 0, 0);
constexpr Grid kGrid{17.73134, 17.25};
constexpr double kPi = std::numbers::pi;

DemoSetup spaltWelleSetup()
{
    const Grid& g = kGrid;
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSpaltWelle"),
        QStringLiteral("8d)  Spaltbeugung mit Wellen und mit Zeigern"),
        QSize(11880, 8625),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(g.x(267), g.y(435), g.x(396), g.y(60)),
            standard::textButton(g.x(274), g.y(438), g.x(54), g.y(26)),
            standard::printButton(g.x(274), g.y(466), g.x(54), g.y(26)),
            standard::menuButton(g.x(332), g.y(438), g.x(79), g.y(53)),
            standard::runButton(g.x(413), g.y(438), g.x(109), g.y(32)),
            standard::againButton(g.x(413), g.y(470), g.x(109), g.y(22)),
            standard::speedLabel(g.x(528), g.y(438), g.x(130), g.y(26), "  Kurzhalt:   Klick unten ",
                                 "schnell            langsam"),
            standard::speedSlider(g.x(528), g.y(466), g.x(130), g.y(20), 5, 200, 100),
            standard::pic2(),
        }};
    s.scale = {kGrid.a, kGrid.b};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Arming;
    s.delayConstant = 500;
    s.textKind = TextKind::Plain;
    s.textButton = QString();   // wired by the window: its closing also prepares the leave
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(7785, 2970),
        {
            explanationText(0, 240, 120, 7320, 330, "Vorteile der Zeiger-Darstellung bei der Spaltbeugung"),
            explanationText(1, 240, 510, 7320, 600,
                            "Die momentanen Elongationen sind rechts gezeigt  (grün).  Sie ändern sich periodisch, geben "
                            "also die konstante Helligkeit nicht direkt an."),
            explanationText(2, 240, 1170, 7320, 600,
                            "Die rotierenden Zeiger dagegen behalten ihre Länge bei. Ihr Quadrat ist ein unmittelbares "
                            "Maß für Intensität und Helligkeit am Bildschirm."),
            explanationText(3, 240, 1830, 7320, 600,
                            "Zudem ist der rote Zeiger einfacher zu erhalten als die Summe der grünen Elongationen, die "
                            "sich zeitlich ständig ändern."),
            explanationOk(3285, 2490, 1215, 375),
        }};
    return s;
}

// The default answer is 25; acceptance is decided by SlitWavelets::acceptsAngleDegrees in the
// script.
InputBoxSpec angleQuestion()
{
    return {QStringLiteral("Beugungswinkel ß: \rzwischen -10 ° und 60 °\rempfohlen 25 °, dann 30 ° "),
            QStringLiteral("Beugungswinkel"), QStringLiteral("25"), QPoint(6200, 6200)};
}

// The default answer is 20; acceptance is decided by SlitWavelets::acceptsWavelength in the
// script.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge WL (beliebige Einheit): \rzwischen 10 und 25, \rempfohlen 20 "),
            QStringLiteral("Wellenlänge :"), QStringLiteral("20"), QPoint(6200, 6200)};
}

}  // namespace

frmSpaltWelle::frmSpaltWelle(Program& program) : DemoWindow(program, spaltWelleSetup())
{
    keepWhenLeft();
    // "&Stop-->" and "Stop -->" are this window's own captions.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    connect(button("cmdText"), &QPushButton::clicked, this, &frmSpaltWelle::showTextThenLeaveOnNextClick);
    load();
}

// load only prints a first screen and arms the button with run flag 1; the script's own
// drawIntroduction clears and replaces this screen when the script runs.
void frmSpaltWelle::load()
{
    Surface& s = surface();
    centre();
    s.clear();
    stage_ = Introduction;
    s.setFontSize(14);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(120, 30, QStringLiteral("Spaltbeugng mit Wellenfronten und Zeigern erklärt"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(20, 70, QStringLiteral("Geben Sie den zu betrachtenden Beugungswinkel und die Wellenlänge in beliebigen Einheiten ein."));
    runner().setRunFlag(1);
    button("cmdStart")->setEnabled(true);
    setCaption(QStringLiteral("   &Weiter  "));
}

// The text button: after the explanation the button is armed, and its next click leaves.
void frmSpaltWelle::showTextThenLeaveOnNextClick()
{
    // Pressed by Alt+T, the button clicks a moment later, perhaps after the window was left.
    if (!isVisible())
        return;
    // The leave is prepared only when the explanation window reports that it has closed.
    ExplanationWindow* text = showExplanation();
    connect(text, &ExplanationWindow::closed, this, [this] {
        if (!isVisible())
            return;
        // After closing: run flag 0 and stage Leave, then onRunButton sees the zero flag, calls
        // runClick and returns. The next click finds stage Leave and leaves.
        runner().setRunFlag(0);
        setCaption(QStringLiteral("&Weiter"));
        stage_ = Leave;
        onRunButton();
    });
}

void frmSpaltWelle::onRunButton()
{
    button("cmdStart")->show();
    button("cmdzuruck")->show();
    // With a zero run flag, this click only arms the runner and returns, so the stage does not
    // advance.
    if (runner().runFlag() == 0) {
        runner().runClick();   // sets the run flag: armed
        setCaption(QStringLiteral("&Weiter"));
        return;
    }
    // Only a click on an armed runner reaches the Leave check, so leaving takes the click after
    // the one that armed it.
    if (stage_ == Leave) {
        clearToEmpty();
        leave();
        return;
    }
    // Otherwise the click goes on to the runner, with the stop caption shown.
    setCaption(QStringLiteral("&Stop-->"));
    runner().runClick();
}

// Clears the main surface and its background picture, and Pic2's as well when that picture box
// exists.
void frmSpaltWelle::clearToEmpty()
{
    surface().clear();
    surface().setBackgroundPicture(QImage());
    if (Surface* pic2 = controls().pictureBox(QStringLiteral("Pic2"))) {
        pic2->setBackgroundPicture(QImage());
        pic2->clear();
    }
}

// ----- The script -----

// Every stage ends here: the script pauses, armed, unless a click came in during the stage.
#define HUYGENS_STAGE_END(next)                                  \
    stage_ = (next);                                             \
    button("cmdStart")->setEnabled(true);                        \
    co_await run.passPoint(next);                                \
    if (run.runFlag() == 0) {                                    \
        run.setRunFlag(1);                                       \
        setCaption(QStringLiteral("&Weiter"));                   \
        co_await run.pausePoint(next);                           \
    }

Script frmSpaltWelle::script()
{
    Runner& run = runner();
    Surface& s = surface();
    for (;;) {
        // Each pass clears the again flag and starts at the introduction; every continue below
        // lands here.
        againFlag_ = false;
        drawIntroduction();
        HUYGENS_STAGE_END(Questions)

        setCaption(QStringLiteral("Stop -->"));
        // During the questions, the button shows the stop caption and is disabled.
        button("cmdStart")->setEnabled(false);
        if (takeAgain())
            continue;
        const QString angle = co_await askTextUntil(run, angleQuestion(), [](const QString& a) {
            return SlitWavelets::acceptsAngleDegrees(readNumber(a));
        });
        // An empty reply to either question breaks out of the loop, which then clears the pictures
        // and leaves the window.
        if (angle.isEmpty())
            break;
        const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            return SlitWavelets::acceptsWavelength(readNumber(a));
        });
        if (wavelength.isEmpty())
            break;
        // beta is stored in radians: 25 ° gives 25 * pi / 180 ≈ 0.436.
        model_.beta = readNumber(angle) * kPi / 180;
        model_.lambda = readNumber(wavelength);

        drawSlitAndFront();
        s.foreColor = kBlue;
        // The front moves 10 units a frame from x 0 to the slit at x 200, in 21 frames. Each frame
        // wipes the line one step behind, which at n 0 lies at x -10.
        for (int n = 0; n <= 20; ++n) {
            s.line({10.0 * n, 70}, {10.0 * n, 410}, kBlue);
            s.line({10.0 * (n - 1), 70}, {10.0 * (n - 1), 410}, s.backColor());
            co_await run.frameCheckpoint(Questions);
        }
        if (takeAgain())
            continue;
        HUYGENS_STAGE_END(Wavelets)

        button("cmdStart")->setEnabled(false);
        s.foreColor = Qt::black;
        s.printAt(320, 10, QStringLiteral("Von jedem Elementarzentrum geht 1 Elementarwelle aus."));
        // The front that stopped at the slit is wiped before the wavelets start.
        s.line({200, 70}, {200, 410}, s.backColor());
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        // Eleven frames grow every centre's arc by 10 units up to radius 100, wiping each arc at
        // its previous radius first.
        for (int r = 0; r <= 10; ++r) {
            for (int k = 0; k < SlitWavelets::centres; ++k) {
                const QPointF c(200, SlitWavelets::centreY(k));
                if (r > 0)
                    s.arc(c, 10.0 * (r - 1), 1.5 * kPi, 0.5 * kPi, s.backColor());
                s.arc(c, 10.0 * r, 1.5 * kPi, 0.5 * kPi, kBlue);
            }
            co_await run.frameCheckpoint(Wavelets);
        }
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        s.printAt(320, 30, QStringLiteral("Wie addiert man diese acht Elementarwellen "));
        s.printAt(320, 50, QStringLiteral("für eine bestimmte Richtung?  "));
        // This pass point does not pause. The chain state is then reset from the model, so the
        // phasor stage starts with an empty chain at chainStart().
        co_await run.passPoint(Wavelets);
        phasorLength_ = model_.phasorLength();
        chainStart_ = model_.chainStart();
        chainTip_ = chainStart_;
        chainSum_ = {};
        links_ = 0;
        amplitudeText_.clear();
        button("cmdStart")->setEnabled(true);
        if (takeAgain())
            continue;
        HUYGENS_STAGE_END(Phasors)

        drawPhasorScreen(angle);
        // p converts phase to distance: one radian of phase moves the wave by p units.
        const double p = model_.unitsPerRadian();
        bool restart = false;
        for (int k = 0; k < SlitWavelets::centres && !restart; ++k) {
            const double y = SlitWavelets::centreY(k);
            const double length = model_.outgoingLength(k);
            // The arrival starts at phase pi/2, with the phasor pointing straight up.
            double phi = kPi / 2;
            double shownPhase = phi;   // the phasor on screen, wiped before the next is drawn
            bool shownWithTip = false;
            // Arrival: the incoming sine wave runs up to the centre while the phasor turns.
            for (int m = 0; m <= 23 && m <= (3 * kPi / 2) / 0.2; ++m) {
                const double x = 200 + p * (phi - 2 * kPi);
                s.point({x, y}, kRed);
                // The sine point lies phasorLength_ * sin(phi) above the axis point, which is the
                // vertical part of the phasor turning at x 40.
                s.point({x, y - phasorLength_ * std::sin(phi)}, kRed);
                if (m > 0)
                    drawCentrePhasor(y, shownPhase, s.backColor(), false);
                drawCentrePhasor(y, phi, kBlue, false);
                shownPhase = phi;
                co_await run.frameCheckpoint(Phasors);
                phi += SlitWavelets::phaseStep;
            }
            if (takeAgain()) {
                restart = true;
                break;
            }
            // The phasor base gets its circle back, and the departure restarts the phase at 0,
            // pointing left. The first departure wipe draws no tip circle, because the arrival
            // phasors had none.
            s.circle({40, y}, 2, kBlue);
            // Departure in the direction beta, until the wave has run its length.
            phi = 0;
            double d = 0;
            QPointF ray, elongation;
            do {
                d = p * phi;
                // ray walks d = p * phi along direction beta, with y negated for the screen.
                // elongation is shifted from it by phasorLength_ * sin(phi) along (sin beta, cos
                // beta), which is at right angles to the ray direction (cos beta, -sin beta).
                ray = QPointF(200 + d * std::cos(model_.beta), y - d * std::sin(model_.beta));
                elongation = ray - QPointF(phasorLength_ * std::sin(model_.beta) * std::sin(phi),
                                           phasorLength_ * std::cos(model_.beta) * std::sin(phi));
                s.point(ray, kRed);
                s.point(elongation, kRed);
                drawCentrePhasor(y, shownPhase, s.backColor(), shownWithTip);
                drawCentrePhasor(y, phi, kBlue, true);
                shownPhase = phi;
                shownWithTip = true;
                co_await run.frameCheckpoint(Phasors);
                if (takeAgain()) {
                    restart = true;
                    break;
                }
                phi += SlitWavelets::phaseStep;
            } while (d <= length);
            if (restart)
                break;
            endOfWave(k, phi - SlitWavelets::phaseStep, elongation, ray);
            if (takeAgain()) {
                restart = true;
                break;
            }
            // The notes are printed once, after the first centre.
            if (k == 0)
                printPhasorNotes();
        }
        if (restart)
            continue;
        drawResultant();

        // Unlike the other stage ends this pause leaves the button unarmed: one click arms it,
        // the next goes on.
        stage_ = End;
        button("cmdStart")->setEnabled(true);
        co_await run.passPoint(End);
        if (run.runFlag() == 0) {
            setCaption(QStringLiteral("&Weiter"));
            co_await run.pausePoint(End);
        }
        if (takeAgain())
            continue;
        // After the last click, the script shows the explanation and waits for its closed signal,
        // then leaves the loop to clear the pictures and leave the window.
        button("cmdStart")->setEnabled(true);
        co_await run.waitFor<bool>([this](std::function<void(bool)> closed) {
            ExplanationWindow* text = showExplanation();
            connect(text, &ExplanationWindow::closed, this, [closed] { closed(true); });
        });
        break;
    }
    clearToEmpty();
    co_await run.leaveWindow();
}

#undef HUYGENS_STAGE_END

// The sketch uses the centreY overload with 300 and 0.8. Its dotted fronts lie 16 units above each
// centre, with one more in blue 16 below centre 7, and the label ß sits between the two black
// lines drawn from (200, 156).
void frmSpaltWelle::drawIntroduction()
{
    Surface& s = surface();
    s.clear();
    s.setFontSize(12);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    s.printAt(50, 15, QStringLiteral("Spaltbreite l ist 40 Einheiten (willkürlich gewählt). "));
    s.printAt(50, 35, QStringLiteral("Beim Beugungswinkel ß = 30 ° erhielte man mit Wellenlänge 20 Einheiten das 1. Minimum,"));
    s.printAt(50, 55, QStringLiteral("beim Beugungswinkel ß = 25 ° dagegen eine Amplitude größer Null."));
    s.filledBox({198, 156}, {202, 84}, Qt::black);
    s.filledBox({198, 412}, {202, 448}, Qt::black);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    for (int k = 0; k < SlitWavelets::centres; ++k) {
        const double y = SlitWavelets::centreY(k, 300, 0.8) - 16;
        s.line({2, y}, {200, y}, Qt::black);
    }
    const double last = SlitWavelets::centreY(7, 300, 0.8) + 16;
    s.line({2, last}, {200, last}, kBlue);
    s.line({200, 156}, {340, 156}, Qt::black);
    s.line({200, 156}, {340, 80}, Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    for (int k = 0; k < SlitWavelets::centres; ++k)
        s.circle({200, SlitWavelets::centreY(k, 300, 0.8)}, 2, kBlue);
    s.printAt(250, 130, QStringLiteral("ß"));
}

// Dotted front lines lie 20 units above each centre, and the blue line at y 390 closes the front
// below. The black blocks at x 197 to 203, from y 44 to 70 and from 390 to 448, bound the slit.
void frmSpaltWelle::drawSlitAndFront()
{
    Surface& s = surface();
    clearToEmpty();
    s.setFontSize(12);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    s.printAt(20, 10, QStringLiteral("Eine ebene Wellenfront läuft auf den Spalt zu."));
    s.printAt(20, 25, QStringLiteral("In der Spaltöffnung seien acht Elementarzentren."));
    s.filledBox({197, 70}, {203, 44}, Qt::black);
    s.filledBox({197, 390}, {203, 448}, Qt::black);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    for (int k = 0; k < SlitWavelets::centres; ++k) {
        const double y = SlitWavelets::centreY(k);
        s.line({2, y - 20}, {200, y - 20}, Qt::black);
        s.circle({200, y}, 2, kBlue);
    }
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    for (int k = 0; k < SlitWavelets::centres; ++k)
        s.circle({200, SlitWavelets::centreY(k)}, 2, kBlue);
    s.line({2, 390}, {200, 390}, kBlue);
}

// The angle is printed as typed, not from model_.beta. Each centre gets a blue circle at x 40,
// where its phasor turns, and one in kCentre colour at the slit.
void frmSpaltWelle::drawPhasorScreen(const QString& typedAngle)
{
    Surface& s = surface();
    clearToEmpty();
    s.foreColor = Qt::black;
    s.printAt(400, 5, QStringLiteral("Beugungsrichtung: ") + typedAngle + QStringLiteral("°"));
    s.printAt(400, 25, QStringLiteral("Wellenlänge: ") + NumberText::printItem(model_.lambda));
    s.filledBox({197, 70}, {203, 40}, kBlue);
    s.filledBox({197, 390}, {203, 448}, kBlue);
    for (int k = 0; k < SlitWavelets::centres; ++k) {
        s.circle({40, SlitWavelets::centreY(k)}, 2, kBlue);
        s.circle({200, SlitWavelets::centreY(k)}, 2, kCentre);
    }
    setCaption(QStringLiteral("&Stop -->"));
    button("cmdStart")->setEnabled(false);
}

// Phase 0 points left of the base at x 40, and pi/2 points straight up. Drawing in the background
// colour erases a phasor drawn earlier with the same phase and tip setting.
void frmSpaltWelle::drawCentrePhasor(double y, double phase, const QColor& colour, bool tip)
{
    Surface& s = surface();
    const QPointF base(40, y);
    const QPointF end(40 - phasorLength_ * std::cos(phase), y - phasorLength_ * std::sin(phase));
    s.line(base, end, colour);
    if (tip)
        s.circle(end, 3, colour);
}

void frmSpaltWelle::endOfWave(int k, double endPhase, QPointF elongation, QPointF ray)
{
    Surface& s = surface();
    s.circle({40, SlitWavelets::centreY(k)}, 2, kBlue);
    // next is the tip minus drawnLinkLength times (cos, sin), the same mapping drawCentrePhasor
    // uses, so each link is parallel to its centre's final phasor.
    const Vec link{std::cos(endPhase), std::sin(endPhase)};
    const Vec next = chainTip_ - model_.drawnLinkLength() * link;
    // chainSum_ adds the link at SlitWavelets::linkLength rather than at the drawn length, so the
    // amplitude is measured in linkLength units.
    chainSum_ = chainSum_ - SlitWavelets::linkLength * link;
    s.line({chainTip_.x, chainTip_.y}, {next.x, next.y}, kBlue);
    s.circle({next.x, next.y}, 3, kBlue);
    // The green line joins the wave's last elongation point to its ray point.
    s.line(elongation, ray, kGreen);
    ++links_;
    // Each link's vertical projection is drawn one unit further right of chainStart_, so
    // successive projections stand side by side, each spanning from the old tip's y to the new
    // one.
    const double x = chainStart_.x + links_;
    s.line({x, chainTip_.y}, {x, next.y}, kGreen);
    s.circle({x, next.y}, 3, kGreen);
    chainTip_ = next;
}

void frmSpaltWelle::printPhasorNotes()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    const char* lines[] = {"Blaue Zeiger rotieren einmal, wenn Licht", "um eine Wellenlänge Lambda weiterläuft:",
                           "Rotierende Zeiger sind Lambda-Zähler,",    "grüne Elongationen am Wellen-Ende",
                           "sind Projektionen der blauen Zeiger",      "auf die schwarze vertikale Gerade",
                           "und werden dort addiert."};
    double y = 315;
    for (const char* line : lines) {
        s.printAt(370, y, QString::fromUtf8(line));
        y += 15;
    }
    // The line begins below the row of the amplitude, which it would otherwise cross.
    s.line({chainStart_.x + 23, 85}, {chainStart_.x + 23, 280}, Qt::black);
    s.drawWidth = 2;
}

void frmSpaltWelle::drawResultant()
{
    Surface& s = surface();
    const QPointF start(chainStart_.x, chainStart_.y);
    const QPointF tip(chainTip_.x, chainTip_.y);
    button("cmdStart")->setEnabled(true);
    s.drawWidth = 3;
    s.line(start, tip, kRed);
    s.circle(tip, 4, kRed);
    s.circle({start.x() + 8, tip.y()}, 3, kGreen);
    // Example: a chain sum of length 12.9 gives 11.4 and prints 11, while one of length 1.2 prints
    // 0.
    const double a = chainSum_.length() - 1.5;
    // A chain that closes within 1.5 units shows 0, not a negative amplitude.
    amplitudeText_ = NumberText::printItem(std::floor(std::max(a, 0.0)));
    s.foreColor = kRed;
    s.printAt(400, 70, QStringLiteral("result. Amplitude A (rot):") + amplitudeText_);
    s.foreColor = Qt::black;
    s.circle(start, 4, kBlue);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    // The dotted lines carry the tip's and the start's heights out to the right of the start. The
    // thick green bar at start.x + 24 between them shows the chain's vertical extent, the sum of
    // the projections.
    s.line(tip, {start.x() + 8 + 18, tip.y()}, Qt::black);
    s.line(start, {start.x() + 18 + 8, start.y()}, kGreen);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 4;
    s.line({start.x() + 24, tip.y()}, {start.x() + 24, start.y()}, kGreen);
    s.circle({start.x() + 24, tip.y()}, 4, kGreen);
}

}  // namespace huygens
