/*
 * Describes and runs window 7b, which shows a square lattice of coupled particles set off from a
 * central focus. bebenSetup lays out the controls and the explanation text, converting layout
 * units to twips with tx and ty. The constructor sets the runner's minimum frame delay and prints
 * the introduction. Once started, script resets the lattice and then loops frame by frame. Each
 * frame draws the focus, steps lattice_, redraws the particles and bonds over their old positions,
 * and prints any wave arrival, then waits for a paced frame.
 */
#include "frmBeben.h"

#include "app.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace feld {

using namespace shell;

namespace {

constexpr double kTwipsPerUnitX = 16.72059;
constexpr double kTwipsPerUnitY = 18.89011;
// Rounds a layout unit to whole twips: tx(246) = 246 × 16.72059 ≈ 4113.27, which becomes 4113.
int tx(double x) { return int(std::lround(x * kTwipsPerUnitX)); }
int ty(double y) { return int(std::lround(y * kTwipsPerUnitY)); }

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);

// Lattice x maps straight to the screen; only y is stretched by the lattice's screen scale.
QPointF latticeOnScreen(double x, double y) { return {x, QuakeLattice::screenYScale * y}; }

DemoSetup bebenSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBeben"),
        QStringLiteral("7b) Erdbeben, Längs- und Querstörung"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(tx(246), ty(388), tx(423), ty(64)),
            standard::textButton(tx(251), ty(394), tx(60), ty(28), "Text"),
            standard::printButton(tx(251), ty(426), tx(60), ty(24), "cmdDruck"),
            standard::menuButton(tx(316), ty(394), tx(87), ty(60), "   &Untermenü         Hauptmenü             Ende"),
            standard::runButton(tx(409), ty(394), tx(109), ty(58), "&Weiter"),
            textBox("Text2", tx(524), ty(394), tx(140), ty(32), "    Kurzstop: Klick unten\n  schnell         langsam"),
            standard::speedSlider(tx(524), ty(426), tx(140), ty(18), 0, 5000, 0, QStringLiteral("hsbspeed")),
        }};
    // The same factors as tx and ty, so the drawing surface agrees with the control layout.
    s.scale = {kTwipsPerUnitX, kTwipsPerUnitY};
    s.drawWidth = 1;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 5;
    // This name must match the slider created above, so that its value paces the frames.
    s.speedSlider = QStringLiteral("hsbspeed");
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8250, 3960),
        {
            explanationText(0, 120, 120, 8000, 345, "Modell eines flächenhaften Wellenfelds mit Längs- und Querwellen"),
            explanationText(1, 120, 540, 7900, 600,
                            "Im Erdinnern sind viele Teilchen an ihre nächsten Nachbarn gebunden, und zwar durch "
                            "Federkräfte, die dem hookeschen Gesetz gehorchen."),
            explanationText(2, 120, 1200, 7900, 330, "Im Erdbebenherd wird ein Teilchen kurzzeitig ausgelenkt."),
            explanationText(3, 120, 1590, 7900, 600,
                            "Dies pflanzt sich in waagerechter Richtung als Längsstörung, vertikal als Querstörung "
                            "fort.   Dazwischen sind Mischzustände."),
            explanationText(4, 120, 2250, 7900, 600,
                            "Kommt die Längs- oder die Querwelle zuerst an den Rand?           Die Laufzeit der Störung "
                            "vom Herd zum Rand wird dort angegeben."),
            explanationOk(6840, 3420, 1215, 375),
        }};
    return s;
}

}  // namespace

frmBeben::frmBeben(Program& program) : DemoWindow(program, bebenSetup())
{
    runner().setMinimumFrameDelay(minimumFramePeriod);
    printIntroduction();
}

void frmBeben::printIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(160, 20, "Modell eines flächenhaften Erdbebens");
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(60, 60, "Im Gitternetz der Ebene sind Massenpunkte elastisch aneinander gekoppelt.");
    s.printAt(60, 90, "Das Teilchen im Bebenherd  wird horizontal kurzzeitig ausgelenkt");
    s.printAt(60, 120, "und dann losgelassen (den Kopplungskräften zu den Nachbarn überlassen).");
    s.printAt(60, 150, "Von dort gehen Längs- und Querwellen weg.");
    s.printAt(60, 180, "In welcher Richtung laufen sie? Welche sind schneller?");
    s.printAt(60, 210, "Ausgegeben werden die Ankunftszeiten an den beiden Rändern.");
}

// The run button starts the lattice once and is hidden; nothing stops the frames but leaving.
Script frmBeben::script()
{
    Surface& s = surface();
    // The wider pen is set before clearing, and it holds for everything the loop draws.
    s.drawWidth = 2;
    s.clear();
    button(QStringLiteral("cmdStart"))->hide();
    // Resetting lattice_ and the counter lets a second start begin from rest.
    lattice_ = QuakeLattice();
    arrivalsPrinted_ = 0;
    for (;;) {
        drawFocus();
        lattice_.step();
        drawParticles();
        drawBonds();
        printArrivals();
        // Suspends the coroutine until the runner grants the next paced frame; leaving the window
        // ends it there.
        co_await runner().pacedFrame(1);
    }
}

void frmBeben::drawFocus()
{
    Surface& s = surface();
    s.circle({280, 200}, 10, kBlue);
    s.foreColor = kBlue;
    s.printAt(260, 180, "Herd");
    // The pen is left red on purpose, because drawBonds draws in foreColor. drawFocus must
    // therefore run before drawBonds in each frame.
    s.foreColor = kRed;
}

void frmBeben::drawParticles()
{
    Surface& s = surface();
    const int m = QuakeLattice::moving;
    // Covers all (2m+1)² moving particles, from −m to m on both axes.
    for (int i = -m; i <= m; ++i)
        for (int j = -m; j <= m; ++j) {
            const LatticePoint& p = lattice_.at(i, j);
            // Each particle is wiped at its previous position in the background colour before
            // being drawn at its new one. The focus particle at (0, 0) is drawn red, all others
            // blue.
            s.circle(latticeOnScreen(p.oldX, p.oldY), 4, s.backColor());
            s.circle(latticeOnScreen(p.x, p.y), 4, i == 0 && j == 0 ? kRed : kBlue);
        }
}

void frmBeben::drawBonds()
{
    Surface& s = surface();
    const int m = QuakeLattice::moving;
    for (int i = -m; i <= m; ++i)
        for (int j = -m; j <= m; ++j) {
            const LatticePoint& p = lattice_.at(i, j);
            // Bonds to the resting outer ring are neither drawn nor wiped.
            if (i < m) {
                const LatticePoint& right = lattice_.at(i + 1, j);
                s.line(latticeOnScreen(p.oldX, p.oldY), latticeOnScreen(right.oldX, right.oldY), s.backColor());
                s.line(latticeOnScreen(p.x, p.y), latticeOnScreen(right.x, right.y), s.foreColor);
            }
            if (j < m) {
                const LatticePoint& below = lattice_.at(i, j + 1);
                s.line(latticeOnScreen(p.oldX, p.oldY), latticeOnScreen(below.oldX, below.oldY), s.backColor());
                s.line(latticeOnScreen(p.x, p.y), latticeOnScreen(below.x, below.y), s.foreColor);
            }
        }
}

void frmBeben::printArrivals()
{
    Surface& s = surface();
    const auto time = [](double t) { return NumberText::format(t, QStringLiteral("#0.##")); };
    // Each query yields a time only when an arrival is reported for this frame. The arrival is
    // then announced with a beep and a red-framed label. The transverse label goes at the top and
    // the longitudinal one on the right.
    if (const auto t = lattice_.transverseArrivalNow()) {
        beep();
        s.foreColor = kRed;
        s.printAt(220, 5, QStringLiteral("Ankunft Querwelle T = ") + time(*t));
        s.box({215, 2}, {400, 25}, kRed);
        ++arrivalsPrinted_;
    }
    if (const auto t = lattice_.longitudinalArrivalNow()) {
        beep();
        s.foreColor = kRed;
        s.printAt(500, 152, QStringLiteral("Ankunft"));
        s.printAt(500, 170, QStringLiteral("Längswelle") + QStringLiteral("T = ") + time(*t));
        s.box({495, 146}, {640, 195}, kRed);
        ++arrivalsPrinted_;
    }
}

}  // namespace feld
