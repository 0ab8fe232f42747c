/*
 * Runs demonstration 5d. The constructor sends pointer moves to pointerMoved, which redraws the
 * dotted field, feeds the column under the pointer into the HandCurve, and enables the run button
 * once the curve is complete. The script coroutine waits for a first run click that only counts
 * once the curve is complete, and fills the gaps in green. A second click calls analyse, which
 * draws the mean, the 60 cosine and 60 sine bars and the red synthesis. Each screen x maps to
 * column floor(x / 5).
 */
#include "frmFour3.h"

#include "standard_controls.h"

#include <cmath>

namespace fourier {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 170, 0);
const QColor kYellow = rgb(255, 255, 128);
constexpr double kAxisY = 170;

DemoSetup four3Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour3"),
        QStringLiteral("5d) Fourier-Analyse und Synthese von Hand (Sinus und Kosinus)"),
        kWindowTwips,
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", twipsX(444), twipsY(459), twipsX(214), twipsY(84)).background(rgb(255, 255, 192)),
            standard::textButton(twipsX(450), twipsY(465), twipsX(58), twipsY(36), "&Text").pt(9.75).background(buttonFaceColour()),
            standard::printButton(twipsX(450), twipsY(503), twipsX(58), twipsY(36)).pt(9.75),
            standard::menuButton(twipsX(511), twipsY(465), twipsX(62), twipsY(72), "&Unter- Haupt-  Menü  Ende", "cmdExit")
                .pt(9.75)
                .background(kYellow),
            standard::runButton(twipsX(579), twipsY(465), twipsX(73), twipsY(72), "&Analyse (2-mal)").background(kYellow),
        }};
    s.scale = kSurfaceScale;
    s.drawWidth = 1;
    s.fontPoints = 9.75;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Flag;   // the explanation changes nothing of the run
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt3"),
        QSize(7890, 3990),
        {
            explanationText(0, 120, 100, 7650, 360, "Fourier-Analyse und Synthese mit Hand"),
            explanationText(1, 120, 460, 7650, 600,
                            "Fahren Sie mit der Maus über das Punktfeld von links nach rechts, langsam, mit ruhiger Hand."),
            explanationText(2, 120, 1080, 7650, 1000,
                            "Lücken, die entstehen,  werden beim Klick auf 'Analyse' geschlossen.       Dann erhalten "
                            "Sie unten 60 Sinuns- und Kosinus-Komponenten         sowie den Mittelwert (linker, "
                            "schwarzer Strich)."),
            explanationText(3, 120, 2100, 7650, 700,
                            "Rechts wird daraus die oben eingegebene Kurve wieder synthetisiert. Überlegen Sie die "
                            "Aufteilung in Kosinus- und Sinus-Komponenten."),
            explanationText(4, 120, 2820, 7650, 600,
                            "Erstaunlich, wie präzise Ihre Vorgabe zerlegt und zusammengesetzt wird."),
            explanationOk(6540, 3500, 1215, 375),
        }};
    return s;
}

}  // namespace

frmFour3::frmFour3(Program& program) : FourierWindow(program, four3Setup())
{
    // Stays disabled until pointerMoved finds the curve complete; analyse disables it again.
    button(QStringLiteral("cmdStart"))->setEnabled(false);
    connect(&surface(), &Surface::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) { pointerMoved(buttons, at); });
    // A click on the surface only calls centre; values are taken from mouse moves with the left
    // button held.
    connect(&surface(), &Surface::clicked, this, [this] { centre(); });
}

void frmFour3::drawField()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    s.printAt(10, 5, "Zeichnen Sie langsam mit gedrückter Maustaste und ruhiger Hand eine Kurve über das Punktfeld");
    s.printAt(10, 20, "von links nach rechts. Übersprungene Punkte können Sie vor Klick auf 'Analyse' reparieren.  ");
    s.printAt(10, 35, "Andernfalls füllt die Lücken das Programm von selbst mit grünen Punkten beim 1. Klick.");
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    for (int x = 40; x <= 600; x += 5)
        s.line({double(x), 70}, {double(x), 270});
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    s.line({40, kAxisY}, {620, kAxisY}, kBlue);
    s.line({40, 50}, {40, 270}, kBlue);
    s.printAt(590, 175, "2Pi  x");
    s.printAt(42, 50, "y");
    s.printAt(41, 175, "0;0");
}

void frmFour3::pointerMoved(Qt::MouseButtons buttons, QPointF at)
{
    // The field is redrawn on every move before the range test, so it appears even while the
    // pointer is outside it.
    centre();
    drawField();
    // The accepted x range 40..605 gives columns 8..121, exactly HandCurve's drawable range; y
    // 70..270 gives values -100..100 relative to the axis at 170.
    if (at.x() < 40 || at.x() > 605 || at.y() < 70 || at.y() > 270)
        return;
    Surface& s = surface();
    s.drawWidth = 2;
    // Example: a press at (123, 150) gives column 24 and value -20, since values above the axis
    // are negative. The dot goes at (120, 150), the left edge of the column. draw refuses a column
    // already drawn, so each column keeps its first value and gets no second dot.
    const int column = int(std::floor(at.x() / 5));
    if ((buttons & Qt::LeftButton) && curve_.draw(column, at.y() - kAxisY))
        s.circle({columnX(column), at.y()}, 2, Qt::black);
    // Reached columns count even without the button held, so passing column 110 (x of 555 or more)
    // completes the curve even with gaps; the script fills those gaps.
    curve_.reach(column);
    if (curve_.complete() && !curve_.analysed())
        button(QStringLiteral("cmdStart"))->setEnabled(true);
}

void frmFour3::analyse()
{
    Surface& s = surface();
    // Repaints columns 8..120 in red at their stored values, gap-filled ones included; column 121
    // is analysed but not repainted.
    for (int i = HandCurve::firstDrawable; i <= HandCurve::lastFilled; ++i)
        s.circle({columnX(i), kAxisY + curve_.value(i)}, 2, kRed);
    button(QStringLiteral("cmdStart"))->setEnabled(false);
    s.drawStyle = DrawStyle::Solid;
    s.circle({5, 5}, 3, Qt::black);

    s.foreColor = kRed;
    s.printAt(380, 420, "Ergebnis: Obige Kurve aus Sinus ");
    s.printAt(380, 438, "und Kosinus zusammengesetzt");
    s.foreColor = Qt::black;

    // Must run before the bars below, which read the mean and coefficients it sets.
    curve_.analyse();
    s.drawWidth = 2;
    // All bars start from y 350 at 50 units per unit of value. The mean bar at x 8 and the sine
    // bars at x 202..320 grow downward for positive values; the cosine bars at x 12..130 grow
    // upward.
    s.line({8, 350}, {8, 350 + 50 * curve_.mean()}, Qt::black);
    s.drawWidth = 1;
    s.printAt(20, 438, "schwarz: Mittelwert");

    for (int n = 1; n <= HandCurve::harmonics; ++n)
        s.line({10.0 + 2 * n, 350}, {10.0 + 2 * n, 350 - 50 * curve_.cosineCoefficient(n)}, kGreen);
    s.foreColor = kGreen;
    s.printAt(20, 420, "60 Cos-Komponenten ");
    s.foreColor = kBlue;
    s.printAt(210, 420, "60 Sin-Komponenten");
    for (int n = 1; n <= HandCurve::harmonics; ++n)
        s.line({200.0 + 2 * n, 350}, {200.0 + 2 * n, 350 + 50 * curve_.sineCoefficient(n)}, kBlue);
    s.foreColor = Qt::black;

    // Column x is plotted at 360 + 2x (376..600 for columns 8..120), half the spacing of the
    // drawing field, at 5 units per unit of synthesis around y 350.
    for (int x = HandCurve::firstDrawable; x <= HandCurve::lastFilled; ++x)
        s.circle({360.0 + 2 * x, 350 + 5 * curve_.synthesis(x)}, 1, kRed);
    s.line({367, 350}, {609, 350}, kBlue);
    s.line({374, 300}, {374, 400}, kBlue);
}

Script frmFour3::script()
{
    // First click: only with the curve complete; it closes the gaps.
    do
        co_await nextClick(1, QStringLiteral("&Analyse (2-mal)"));
    while (!curve_.complete());
    // Runs once, between the two clicks. It returns only the columns it changed, left to right,
    // and each is marked green at the value copied from its left neighbour.
    for (int i : curve_.fillGaps())
        surface().circle({columnX(i), kAxisY + curve_.value(i)}, 2, kGreen);
    // After fillGaps, columns 8..120 are all marked drawn, so presses between the clicks can only
    // still set column 121.
    co_await nextClick(2, QStringLiteral("&Analyse (2. Klick)"));
    analyse();
}

}  // namespace fourier
