/*
 * Runs demonstration 8c as a coroutine script. After the wavelength is asked, a red walker steps
 * along each path from Q through one slit centre to Z, while that path's phasor in the top row
 * turns with every step. finishPath then fixes the phasor at the path's end phase, prints its
 * wavelength count and end phase, draws its travel-time bar and appends its scaled end phasor to
 * the blue chain; drawResultant closes the chain in green. The run button and the script share
 * continuous_, continuousRun_ and stage_. The button either stops a continuous run, resumes at
 * BetweenPaths or restarts, and the script pauses between paths only when no continuous run is on.
 * An again click sets againFlag_, which the script takes at its checkpoints and answers by
 * starting over from the set-up.
 */
#include "frmHuyg2.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"
#include "grid.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huygens {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
constexpr Grid kGrid{16.97143, 16.125};
constexpr double kTurnPerStep = 0.3;
constexpr double kWalkerStep = 10;
// The rows under the phasors: the wavelengths of each path (red), its start phase (black) and,
// a row lower so that both stay readable, its end phase (blue); the legend below them.
constexpr double kCountRow = 65;
constexpr double kStartPhaseRow = 80;
constexpr double kEndPhaseRow = 92;
constexpr double kLegendRow = 104;

// The mode options and the run button start hidden. load shows the run button, and the script
// shows the options once a wavelength has been given.
DemoSetup huyg2Setup()
{
    const Grid& g = kGrid;
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmHuyg2"),
        QStringLiteral("8c) Huygensprinzip am Spalt mit Cornu-Spirale für einen Zielpunkt Z"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(g.x(203), g.y(454), g.x(491), g.y(83)),
            standard::textButton(g.x(209), g.y(458), g.x(50), g.y(30)),
            standard::printButton(g.x(209), g.y(491), g.x(50), g.y(27)),
            standard::menuButton(g.x(262), g.y(458), g.x(79), g.y(60), "  &Untermenü      Hauptmenü          Ende"),
            optionButton("opt4", g.x(343), g.y(458), g.x(68), g.y(30), "Dauer-Lauf").pt(8.25).hidden(),
            optionButton("opt5", g.x(343), g.y(491), g.x(68), g.y(27), "Einzel-Pfad").pt(8.25).hidden(),
            button("cmdStart", g.x(414), g.y(458), g.x(128), g.y(31), "&Weiter").pt(12).bold().hidden(),
            standard::againButton(g.x(414), g.y(491), g.x(128), g.y(27), "&nochmal(+Weiter)"),
            standard::speedLabel(g.x(548), g.y(458), g.x(140), g.y(28), "    Kurzhalt: Klick  unten ",
                                 "schnell                 langsam"),
            standard::speedSlider(g.x(548), g.y(487), g.x(140), g.y(20), 5, 1000, 200),
            standard::pic2(),
        }};
    s.scale = {kGrid.a, kGrid.b};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Arming;
    s.delayConstant = 100;
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 4605),
        {
            explanationText(0, 240, 120, 8520, 330, "Huygens-Prinzip am Einzel-Spalt bei Licht und anderen Wellen "),
            explanationText(1, 240, 480, 8520, 900,
                            "Vorgegeben sind der Spalt sowie  Quelle Q und Zielpunkt Z der Welle.   Die Wellenpfade gehen "
                            "von Q über die Elementarzentren im Spalt nach Z. Für jeden Pfad rotiert oben ein Zeiger als "
                            "Lambda-Zähler."),
            explanationText(2, 240, 1410, 8520, 900,
                            "Darunter sind Rotationszahl (rot) und Endstellung (blau) vermerkt.                      Die "
                            "Endstellungen aller Zeiger werden addiert und geben mit der Cornu-Spirale den resultierenden "
                            "Zeiger. Sein Quadrat liefert die Intensität in Z."),
            explanationText(3, 240, 2340, 8520, 600,
                            "Am Laufzeitminimum (Kurve links) haben benachbarte Zeiger etwa gleiche Richtung und erzeugen "
                            "so den geraden Teil der Cornu-Spirale, also die Helligkeit in Z."),
            explanationText(4, 240, 2970, 8520, 330, "Die andern Zeiger verwickeln sich, liefern also wenig Helligkeit in Z."),
            explanationText(5, 240, 3330, 8520, 600,
                            "Diese Simulation ist  Fundament der Wellenlehre und Wellenoptik.   Sie spielt auch in der "
                            "Quantenphysik eine tragende Rolle."),
            explanationOk(3885, 4080, 1215, 375),
        }};
    return s;
}

// The default answer is 20. Whether a reply is taken is decided by SlitPaths::acceptsWavelength in
// the script, not by the range in the prompt text.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Geben Sie die Wellenlänge in willkürlichen Einheiten ein:\rzwischen 10 und 60 Einheiten"),
            QStringLiteral("Wellenlängen-Eingabe"), QStringLiteral("20"), QPoint(6200, 6200)};
}

// Angles are measured clockwise from straight up: angle 0 puts the tip length units above the
// base, and pi/2 puts it to the right. Example: base (100, 40), length 20 and angle pi/2 give
// (120, 40).
QPointF tipOf(QPointF base, double angle, double length)
{
    return base + QPointF(length * std::sin(angle), -length * std::cos(angle));
}

}  // namespace

frmHuyg2::frmHuyg2(Program& program) : DemoWindow(program, huyg2Setup())
{
    keepWhenLeft();
    // The captions of this window tell the mode; the script sets them itself.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // The mode options call the two mode setters directly.
    connect(controls().option("opt4"), &QAbstractButton::clicked, this, &frmHuyg2::selectContinuous);
    connect(controls().option("opt5"), &QAbstractButton::clicked, this, &frmHuyg2::selectSinglePath);
    // After the explanation a continuous run stops at the end of its path.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        continuousRun_ = false;
        setCaption(QStringLiteral("&Weiter"));
    });
    load();
}

void frmHuyg2::load()
{
    centre();
    button("cmdStart")->show();
    button("cmdzuruck")->show();
    stage_ = Start;
    controls().option("opt5")->setChecked(true);
    // The caption set on the next line overrides the one selectSinglePath has just set.
    selectSinglePath();
    button("cmdStart")->setEnabled(true);
    setCaption(QStringLiteral(" Weiter"));
}

void frmHuyg2::setCaption(const QString& caption) { button("cmdStart")->setText(caption); }

// Both modes clear continuousRun_, so changing the mode during a continuous run makes the script
// pause before the next path.
void frmHuyg2::selectContinuous()
{
    continuous_ = true;
    button("cmdStart")->setFont(Units::font(QStringLiteral("MS Sans Serif"), 10, true));
    setCaption(QStringLiteral("Dauerlauf-Weiter"));
    continuousRun_ = false;
}

void frmHuyg2::selectSinglePath()
{
    continuous_ = false;
    button("cmdStart")->setFont(Units::font(QStringLiteral("MS Sans Serif"), 10, true));
    setCaption(QStringLiteral("Einzelpfad Weiter"));
    continuousRun_ = false;
}

// ----- The run button -----

void frmHuyg2::onRunButton()
{
    QPushButton* run = button("cmdStart");
    run->show();
    button("cmdzuruck")->show();
    run->setEnabled(true);
    if (continuousRun_) {
        // The running sequence stops after its current path.
        continuousRun_ = false;
        setCaption(QStringLiteral("&Weiter"));
        return;
    }
    // In continuous mode a click starts a run that passes BetweenPaths without pausing. In
    // single-path mode the button is disabled until the script enables it again at the next
    // BetweenPaths.
    if (continuous_) {
        setCaption(QStringLiteral("Dauerlauf-Stop"));
        continuousRun_ = true;
    } else {
        setCaption(QStringLiteral(" "));
        run->setEnabled(false);
    }
    // Between paths the click only resumes a paused runner. If a path is still being walked, the
    // flags just set take effect at the next BetweenPaths.
    if (stage_ == BetweenPaths) {
        if (runner().state() == Runner::State::Paused) {
            runner().setRunFlag(1);
            runner().runClick();
        }
        return;
    }
    // At Start or Done a click forces single-path mode and restarts the runner armed, so the first
    // path waits for a click.
    controls().option("opt5")->setChecked(true);
    selectSinglePath();
    runner().reset();
    runner().setRunFlag(1);
    runner().runClick();
}

// ----- The script -----

Script frmHuyg2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    for (;;) {
        stage_ = Start;
        againFlag_ = false;
        pathsDone_ = 0;
        // Each pass of the outer loop starts from a fresh set-up; an again click taken at any
        // checkpoint continues here and asks for the wavelength anew.
        drawSetUp();
        co_await run.passPoint(Start);
        button("cmdStart")->setEnabled(false);

        // The question repeats until SlitPaths::acceptsWavelength takes the number read from the
        // reply; an empty reply leaves the window and ends the script.
        const QString answer = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            return SlitPaths::acceptsWavelength(readNumber(a));
        });
        if (answer.isEmpty()) {
            co_await run.leaveWindow();
            co_return;
        }
        paths_.lambda = readNumber(answer);
        controls().widget("opt4")->show();
        controls().widget("opt5")->show();
        s.foreColor = Qt::black;
        s.printAt(210, 400, QStringLiteral("Wellenlänge ") + NumberText::printItem(paths_.lambda));

        bool restart = false;
        for (int j = 0; j < SlitPaths::centres && !restart; ++j) {
            // Between paths: one click per path, unless the paths run on by themselves.
            stage_ = BetweenPaths;
            button("cmdStart")->setEnabled(true);
            co_await run.passPoint(BetweenPaths);
            // Without a continuous run, the caption names the current mode and the script waits at
            // this pause point for the next click.
            if (!continuousRun_) {
                setCaption(continuous_ ? QStringLiteral("Dauerlauf-Weiter") : QStringLiteral("Einzelpfad-Weiter"));
                co_await run.pausePoint(BetweenPaths);
            }

            // The walk: from Q to the centre, then from the centre to Z, 10 units a step.
            const QPointF base(SlitPaths::phasorRowX(j), 40);
            const Vec c = SlitPaths::centre(j);
            s.drawWidth = 1;
            int n = 0;
            double shown = 0;
            bool drawn = false;
            // legs holds the start and end of each leg. legEnds gives the x at which each leg
            // stops: the slit for the first leg and Z for the second.
            const Vec legs[2][2] = {{SlitPaths::source, c}, {c, SlitPaths::target}};
            const double legEnds[2] = {SlitPaths::slitX, SlitPaths::target.x};
            // x1 receives the x of the walker's last point on the first leg, and the second leg
            // starts there at the centre's height, so its steps go on from where the walker
            // crossed the slit.
            double x1 = SlitPaths::source.x;
            for (int leg = 0; leg < 2 && !restart; ++leg) {
                const Vec from = leg == 0 ? legs[0][0] : Vec{x1, c.y};
                const Vec direction = legs[leg][1] - legs[leg][0];
                const Vec unit = (1 / direction.length()) * direction;
                // i counts steps within a leg, while n counts steps over the whole path and sets
                // the phasor angle.
                for (int i = 0;; ++i) {
                    const Vec p = from + (kWalkerStep * i) * unit;
                    // Red dots mark the walker only before it reaches the leg's end x.
                    if (p.x < legEnds[leg])
                        s.circle({p.x, p.y}, 1, kRed);
                    const double angle = kTurnPerStep * n;
                    // The previous phasor is wiped before the new one is drawn, except at a leg's
                    // first step. At i 0 of the second leg, n has not moved, so the new phasor
                    // covers the old one exactly.
                    if (drawn && i > 0)
                        drawPhasor(j, shown, s.backColor());
                    // On the first leg, the small phase-0 marker above this column's start phasor
                    // is wiped at every step.
                    if (leg == 0)
                        s.circle({base.x(), 18}, 2, s.backColor());
                    drawPhasor(j, angle, kBlue);
                    shown = angle;
                    drawn = true;
                    co_await run.frameCheckpoint(BetweenPaths);
                    if (takeAgain()) {
                        restart = true;
                        break;
                    }
                    // A leg ends on its first step at or past the end x. n is not increased then,
                    // so the first step of the next leg shows the same angle.
                    if (p.x >= legEnds[leg]) {
                        x1 = p.x;
                        break;
                    }
                    ++n;
                }
            }
            if (restart)
                break;
            // After the walk, the turning phasor is wiped and finishPath draws the path's end
            // state.
            drawPhasor(j, shown, s.backColor());
            finishPath(j);
        }
        if (restart)
            continue;

        button("cmdStart")->setEnabled(true);
        // The resultant is drawn once every path is finished; an again click taken here starts
        // over before the closing notes are printed.
        drawResultant();
        if (takeAgain())
            continue;
        s.printAt(470, 400, QStringLiteral("Grün: Resultierende im Zielpunkt Z  "));
        s.foreColor = kBlue;
        s.printAt(200, 4, QStringLiteral("Zeiger geordnet um Laufzeitminimum"));
        s.printAt(550, 4, QStringLiteral("ungeordnet"));
        s.foreColor = Qt::black;
        // After Done the script ends, and a later run click restarts it through onRunButton, since
        // the stage is then no longer BetweenPaths.
        co_await run.passPoint(Done);
        if (takeAgain())
            continue;
        stage_ = Done;
        continuousRun_ = false;
        setCaption(QStringLiteral("&Weiter"));
        co_return;
    }
}

// Each column's phasor has its base on the dotted line at y 40; drawing it in the background
// colour erases it.
void frmHuyg2::drawPhasor(int j, double angle, const QColor& colour)
{
    const QPointF base(SlitPaths::phasorRowX(j), 40);
    surface().line(base, tipOf(base, angle, SlitPaths::phasorLength), colour);
}

void frmHuyg2::drawSetUp()
{
    Surface& s = surface();
    s.clear();
    s.drawWidth = 2;
    s.foreColor = Qt::black;
    const QPointF q(SlitPaths::source.x, SlitPaths::source.y);
    const QPointF z(SlitPaths::target.x, SlitPaths::target.y);
    s.line({1, 250}, {639, 250});
    s.circle(z, 3);
    s.circle(q, 3);
    s.line(q, {q.x(), 250});
    s.line(z, {z.x(), 250});
    s.printAt(5, 300, QStringLiteral("Quelle Q"));
    s.printAt(650, 150, QStringLiteral("Ziel Z"));

    s.box({3, 3}, {695, 120}, kRed);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({20, 40}, {720, 40}, kBlue);
    s.drawStyle = DrawStyle::Solid;

    s.line({20, 430}, {130, 430});
    s.printAt(20, 440, QStringLiteral("Laufzeit Q --> Z"));
    s.printAt(210, 350, QStringLiteral("Spalt mit grünen"));
    s.printAt(210, 370, QStringLiteral("Beugungszentren"));
    s.foreColor = kBlue;
    s.printAt(560, 300, QStringLiteral("Hier werden die oberen"));
    s.printAt(560, 320, QStringLiteral("blauen Zeiger addiert"));
    s.foreColor = Qt::black;
    s.circle(q, 4);
    s.circle(z, 4);
    s.printAt(650, 150, QStringLiteral("Ziel Z"));

    // Zeroing sum_ and previousFinal_ here makes each new run start an empty chain.
    sum_ = {};
    previousFinal_ = {};
    s.filledBox({317, 120}, {323, 150}, Qt::black);
    s.filledBox({317, 350}, {323, 400}, Qt::black);
    // Each column starts with an upright phasor at phase 0, its tip marker, and a 0° figure in the
    // start-phase row.
    for (int j = 0; j < SlitPaths::centres; ++j) {
        const Vec c = SlitPaths::centre(j);
        const double x = SlitPaths::phasorRowX(j);
        s.circle({c.x, c.y}, 1, kGreen);
        s.line({x, 40}, {x, 20}, kBlue);
        s.circle({x, 18}, 2, kBlue);
        s.printAt(x - 15, kStartPhaseRow, NumberText::printItem(0) + QStringLiteral("°"));
    }
    s.printAt(250, kLegendRow, QStringLiteral("Im Quellpunkt Q haben alle Zeiger Phase 0°; Zeiger nach oben"));
}

void frmHuyg2::finishPath(int j)
{
    Surface& s = surface();
    const QPointF base(SlitPaths::phasorRowX(j), 40);
    const double w = paths_.wavelengths(j);
    // The angle keeps the full turns, and tipOf shows only the remainder. Example: w = 12.25 gives
    // angle 24.5 pi, drawn as a quarter turn to the right, and the end phase printed below is
    // (12.25 - 12) * 360 = 90 °.
    const double angle = 2 * std::numbers::pi * w;
    const Vec endPhasor = paths_.finalPhasor(j);

    // The dotted baseline is redrawn because wiping the turning phasors in the background colour
    // also cuts through it.
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({20, 40}, {720, 40}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    // From the second path on, the previous column's end is marked with a circle at its base,
    // offset by previousFinal_ with y flipped for the screen.
    if (j > 0) {
        const QPointF previousBase(SlitPaths::phasorRowX(j - 1), 40);
        s.circle(previousBase + QPointF(previousFinal_.x, -previousFinal_.y), 3, kBlue);
    }
    const QPointF tip = tipOf(base, angle, SlitPaths::phasorLength);
    s.line(base, tip, kBlue);
    s.circle(tip, 3, kBlue);
    s.drawWidth = 1;

    s.foreColor = kRed;
    const QString count = NumberText::format(w, QStringLiteral("##.#"));
    s.printAt(insideFrame(base.x() - 15, count), kCountRow, count);
    // The note of the set-up goes as a whole, and the red legend stays whole beside the blue.
    s.filledBox({250, kLegendRow}, {694, kLegendRow + 14}, s.backColor());
    s.printAt(25, kLegendRow, QStringLiteral("rot: Zahl der Wellenlängen von Q nach Z "));
    s.foreColor = kBlue;
    s.printAt(310, kLegendRow, QStringLiteral("blau: Endphase in Z   "));
    const QString endPhase = NumberText::format((w - std::floor(w)) * 360, QStringLiteral("00")) + QStringLiteral(" °");
    s.printAt(insideFrame(base.x() - 15, endPhase), kEndPhaseRow, endPhase);
    s.foreColor = Qt::black;
    s.box({3, 3}, {695, 120}, kRed);

    // Travel-time bars stand 4 units apart from x 20, so path 5 stands at x 40; each bar rises
    // from y 430 to travelTimeBarTop(j).
    const double x = 20 + 4.0 * j;
    s.line({x, 430}, {x, SlitPaths::travelTimeBarTop(j)}, Qt::black);
    s.circle(base, 2, s.foreColor);

    const Vec before = sum_;
    // The chain grows by the end phasor scaled by linkScale(). It is drawn from chainAnchor with y
    // negated, so a sum of (30, 10) ends 30 units right of the anchor and 10 above it.
    sum_ = sum_ + paths_.linkScale() * endPhasor;
    const Vec anchor = SlitPaths::chainAnchor;
    s.drawWidth = 2;
    s.circle({anchor.x, anchor.y}, 5, kBlue);
    s.line({anchor.x + before.x, anchor.y - before.y}, {anchor.x + sum_.x, anchor.y - sum_.y}, kBlue);
    s.circle({anchor.x + sum_.x, anchor.y - sum_.y}, 2, kBlue);
    // previousFinal_ keeps this end phasor for the next path's marker, and pathsDone_ counts the
    // finished paths.
    previousFinal_ = endPhasor;
    pathsDone_ = j + 1;
}

// The last column's figures keep inside the red frame of the phasors.
double frmHuyg2::insideFrame(double x, const QString& text)
{
    // Example: at x 680, a text 30 units wide moves to x 663, so it ends at 693.
    return std::min(x, 693 - surface().textWidth(text));
}

void frmHuyg2::drawResultant()
{
    Surface& s = surface();
    const Vec anchor = SlitPaths::chainAnchor;
    // The resultant runs from chainAnchor to the chain's end, and the printed figure is
    // sum_.length() in format ###.
    const QPointF end(anchor.x + sum_.x, anchor.y - sum_.y);
    s.drawWidth = 3;
    s.foreColor = kGreen;
    s.line({anchor.x, anchor.y}, end);
    s.circle(end, 6);
    s.printAt(510, 275, QStringLiteral("Anfang"));
    // The Ende label is offset from the Anfang position (510, 275) by the chain sum, with y
    // negated.
    s.printAt(510 + sum_.x, 275 - sum_.y, QStringLiteral("Ende"));
    s.printAt(470, 420, QStringLiteral("Ihre Länge (Intensität in Z): ") + NumberText::format(sum_.length(), QStringLiteral("###")));
}

}  // namespace huygens
