/*
 * Runs demonstration 12a as a coroutine script. The first run press asks for the wavelength,
 * builds the Edge model and draws one blue bar per screen row from the bottom up. Later presses
 * come after a click on the pattern and either draw one point's Cornu curve or erase the last one.
 * mode_ picks the branch on each press, and patternReady_ from PatternWindow gates clicks and
 * captions. pointStep is the shared drawing path: it reads h_, draws the bar and, while recording_
 * is set, replaces lastCurve_ and draws it.
 */
#include "frmHalb.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace halb {

using namespace shell;

namespace {

const QColor kCurveRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kScreen = rgb(11, 0, 0);
constexpr QPointF kCurveOrigin(140, 200);
constexpr double kCurveScale = 2.5;
constexpr double kScreenX = 610;
const QString kClickDiagram = QStringLiteral("   Diagramm    anklicken ");
const QString kClickGivesChain = QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger");

// Window, control panel and explanation page for 12a; cmdLösch starts hidden, and Text2 is the
// hint line that setHint writes.
DemoSetup halbSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmHalb"),
        QStringLiteral("12a) Beugung an einer scharfen Kante, Schattenbildung"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(4305, 7320, 6870, 1215),
            button("cmdStart", 7080, 7405, 2415, 997, "&Weiter").pt(12).bold(),
            button("cmdText", 4500, 7418, 979, 491, "Text"),
            standard::printButton(4500, 7927, 975, 491, QStringLiteral("cmdDruck")),
            standard::menuButton(5520, 7421, 1515, 986, "   &Untermenü         Hauptmenü             Ende"),
            button("cmdLösch", 9600, 7405, 1455, 975, "  ").hidden(),
            textBox("Text2", 4920, 6900, 5775, 315, " ").pt(9.75).bold().borderless().background(Qt::white)
                .foreground(rgb(255, 0, 0)),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8565, 4275),
        {
            explanationText(0, 240, 90, 8100, 330, "Beugungsbild an einer scharfen Kante (Rasierklinge)").bold(),
            explanationText(1, 240, 420, 8100, 840,
                            "Der Bildschirm zeigt das Beugungsbild der scharfen Kante, von Parallel-Licht erzeugt. "
                            "Sehen Sie die Andeutung eines scharfen Schattens, wie ihn die Strahlenoptik fordert?"),
            explanationText(2, 240, 1290, 8100, 840,
                            "Betrachten wir also das nach der Wellenoptik zu erwartende Zeigerdiagramm.  Um es für "
                            "einen beliebigen Punkt des Beugungsbilds zu erhalten, klicken Sie diesen einfach an."),
            explanationText(3, 240, 2130, 8100, 840,
                            "Die Richtung des resultierenden Zeigers ist ohne Belang. Sie können den      letzten "
                            "Zeiger löschen oder weitere anfordern, um sie mit früheren zu vergleichen."),
            explanationText(4, 240, 2970, 8100, 300, "Wo hat die Cornu-Spirale nur 1 Wickel; wann bildet sich der zweite?"),
            explanationText(5, 240, 3270, 8100, 570,
                            "(Die schwache Kräuselung des Beugungsbilds rührt von der Begrenzung des Lichtbündels. "
                            "Hier zeigt sich ein wenig von der Spaltbeugung.)"),
            explanationOk(3675, 3870, 1215, 375),
        }};
    return s;
}

InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge WL in nm:  400 .. <633> .. 800  \rWL zwischen 400 nm und 800 nm,\rempfohlen 633 nm, "),
            QStringLiteral("Wellenlänge WL "), QStringLiteral("633"), QPoint(5020, 6800)};
}

}  // namespace

frmHalb::frmHalb(Program& program) : PatternWindow(program, halbSetup())
{
    drawLoadTexts();
}

std::optional<double> frmHalb::wavelength() const
{
    if (!edge_)
        return std::nullopt;
    return edge_->wavelengthNm();
}

void frmHalb::drawLoadTexts()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(60, 20, QStringLiteral("Beugung an einer scharfen Kante; Schattenbildung"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(60, 60, QStringLiteral("Parallellicht fällt auf eine scharfe Kante."));
    s.printAt(60, 90, QStringLiteral("Wie entsteht der Schatten; ist er scharf ?"));
    s.printAt(60, 120, QStringLiteral("Klicken Sie auf 'Weiter' und geben die Wellenlänge ein."));
}

// Turns the clicked drawing row back into a screen height (row 100 gives h = 2 * (175 - 100) =
// 150) and marks the next run press as a single-point request.
void frmHalb::chainWanted(double row)
{
    h_ = Edge::heightOf(row);
    mode_ = Mode::Clicked;
}

// Once the pattern exists, input comes from clicks on the pattern, so the run button only shows a
// caption and stays disabled.
void frmHalb::afterExplanation()
{
    QPushButton* run = button("cmdStart");
    run->show();
    if (patternReady_) {
        setRunCaption(kClickDiagram);
        run->setEnabled(false);
    } else {
        setRunCaption(QStringLiteral("&Weiter"));
    }
}

// Wipes the whole phasor side left of the edge (x up to 315), which also removes the wavelength
// text at (20, 20), so that text is printed again.
void frmHalb::clearChains()
{
    surface().filledBox({5, 5}, {315, 380}, surface().backColor());
    printWavelength();
    setHint(kClickGivesChain);
}

// Every run press re-enters here; only NotRun falls through to the full pass below, so a press
// while Computing does nothing.
Script frmHalb::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    setRunCaption(patternReady_ ? kClickDiagram : QStringLiteral("&Weiter"));
    setHint(kClickGivesChain);

    switch (mode_) {
    // h_ was set by chainWanted, so this point's bar is redrawn and, with recording_ on, its curve
    // is drawn and kept in lastCurve_.
    case Mode::Clicked:
        markSources();
        recording_ = true;
        pointStep();
        mode_ = Mode::Finished;
        offerErase();
        co_return;
    case Mode::Finished:
        // "Letzten Zeiger löschen": the last curve goes, earlier ones stay.
        if (!lastCurve_.empty())
            drawCurve(lastCurve_, s.backColor(), s.backColor());
        // Emptying lastCurve_ makes a second erase press do nothing, because drawCurve needs at
        // least one point.
        lastCurve_.clear();
        printWavelength();
        recording_ = false;
        co_await run.eventPump(3);
        setRunCaption(kClickDiagram);
        runButton->setEnabled(false);
        co_return;
    case Mode::Computing:
        co_return;
    case Mode::NotRun:
        break;
    }

    // Computing blocks re-entry until the pass ends or the question is answered empty.
    mode_ = Mode::Computing;
    button("cmdText")->setEnabled(true);
    s.clear();
    s.setFontSize(10);
    s.setFontBold(false);
    drawScene();

    runButton->hide();
    // Each answer's number is checked against Edge's 400 to 800 nm range; an empty answer, tested
    // below, ends the pass.
    const QString answer = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        return Edge::acceptsWavelength(readNumber(a));
    });
    if (answer.isEmpty()) {
        // The scene stays and the run button hidden; the text button brings it back.
        mode_ = Mode::NotRun;
        co_return;
    }
    edge_.emplace(readNumber(answer));
    printWavelength();
    s.printAt(325, 20, QStringLiteral("<-- 400 Beugungspunkte"));

    co_await run.eventPump(1);
    markSources();
    // Starting at h = -380 puts the first bar at row 175 + 190 = 365. Each step adds 2 to h and
    // moves up one row, so the loop stops after the bar at row 0 (h = 350). That gives 366 bars
    // and leaves h_ at 352.
    h_ = -380;
    barsDrawn_ = 0;
    double row = 0;
    do {
        row = pointStep();
        ++barsDrawn_;
        co_await run.eventPump(2);
    } while (row > 0);

    patternReady_ = true;
    runButton->show();
    runButton->setEnabled(false);
    setRunCaption(kClickDiagram);
    // heightOf(0) = 350 is the top row, deep in the lit part. The dotted column at x = 610 minus
    // that amplitude runs from y 0 down to the axis at y 175.
    undisturbed_ = edge_->amplitude(Edge::heightOf(0));
    std::vector<ColouredPoint> mark;
    for (int y = 0; y <= 175; ++y)
        mark.push_back({{kScreenX - undisturbed_, double(y)}, QColor(Qt::black).rgb()});
    s.points(mark);
    // Blanks the earlier 'geometrische Schattengrenze' lines before the new captions are printed
    // over that area.
    s.filledBox({330, 185}, {470, 215}, s.backColor());
    s.printAt(330, 180, QStringLiteral("An Schattengrenze"));
    s.printAt(330, 195, QStringLiteral("(punktiert) 50 % der"));
    s.printAt(330, 210, QStringLiteral("ungestörten Amplitude"));
    s.printAt(330, 245, QStringLiteral(" Klare Beugungsstreifen"));
    s.printAt(330, 260, QStringLiteral(" nur im hellen Teil oben"));
    recording_ = true;
    // The next point lies just above the surface: its bar is cut off, its curve is shown.
    pointStep();
    setRunCaption(kClickDiagram);
    runButton->setEnabled(false);
    mode_ = Mode::Finished;
}

// Static scene: the dotted axis at y = 175 (80 dots from x 320 to 636), the screen strip at x 610
// with nine ticks 45 rows apart from y 355 to -5, and the black edge below the axis from x 316 to
// 324.
void frmHalb::drawScene()
{
    Surface& s = surface();
    std::vector<ColouredPoint> boundary;
    for (int x = 320; x <= 636; x += 4)
        boundary.push_back({{double(x), 175}, s.foreColor.rgb()});
    s.points(boundary);
    s.printAt(10, 145, QStringLiteral("Licht von links ---->"));
    s.printAt(380, 335, QStringLiteral("Schirmabstand 3 m"));
    s.filledBox({kScreenX, -5}, {612, 370}, kScreen);
    for (int k = -4; k <= 4; ++k)
        s.line({kScreenX, 175.0 - 45 * k}, {625, 175.0 - 45 * k}, kScreen);
    s.printAt(630, 320, QStringLiteral("mm"));
    s.printAt(630, 305, QStringLiteral("+3"));
    s.printAt(630, 35, QStringLiteral("-3"));
    s.printAt(630, 170, QStringLiteral("0"));
    s.filledBox({316, 175}, {324, 349}, Qt::black);
    s.printAt(330, 185, QStringLiteral("geometrische"));
    s.printAt(330, 200, QStringLiteral("Schattengrenze"));
}

// Does nothing before a wavelength has been accepted, so clearChains can call it at any time.
void frmHalb::printWavelength()
{
    if (!edge_)
        return;
    Surface& s = surface();
    s.currentX = 20;
    s.currentY = 20;
    s.print({QStringLiteral("Wellenlänge WL/nm = "), edge_->wavelengthNm()});
}

// Source i lies at model height 2i, which rowOf maps to drawing row 175 - i, so the 400 dots climb
// from row 174.
void frmHalb::markSources()
{
    std::vector<ColouredPoint> dots;
    dots.reserve(Edge::sources);
    for (int i = 1; i <= Edge::sources; ++i)
        dots.push_back({{320, 175.0 - i}, QColor(Qt::black).rgb()});
    surface().points(dots);
}

double frmHalb::pointStep()
{
    Surface& s = surface();
    const PhasorSum sum = edge_->sum(h_, recording_);
    const double a = edge_->amplitudeOf(sum);
    const double row = Edge::rowOf(h_);
    // The bar runs left from the screen at x 610 by the amplitude; 400 phasors in phase at 633 nm
    // would give 10 * 400 / 5 = 800.
    s.line({kScreenX - a, row}, {kScreenX, row}, kBlue);
    curveHeight_ = h_;
    h_ += 2;
    if (recording_) {
        lastCurve_.clear();
        lastCurve_.reserve(sum.chain.size());
        for (const Partial& p : sum.chain)
            lastCurve_.push_back(kCurveOrigin + QPointF(kCurveScale * p.s, -kCurveScale * p.c));
        s.circle(kCurveOrigin, 3, s.foreColor);
        drawCurve(lastCurve_, kCurveRed, kBlue);
        s.filledBox({10, 50}, {120, 70}, s.backColor());
        ++chainsDrawn_;
    }
    return row;
}

// Needs at least one point, since back() gives the resultant's tip. The resultant is drawn 2 wide
// from the origin with a ring of radius 5, and the width is reset to 1 afterwards.
void frmHalb::drawCurve(const std::vector<QPointF>& curve, QColor curveColour, QColor resultColour)
{
    Surface& s = surface();
    s.drawWidth = 1;
    for (std::size_t k = 1; k < curve.size(); ++k)
        s.line(curve[k - 1], curve[k], curveColour);
    s.drawWidth = 2;
    s.line(kCurveOrigin, curve.back(), resultColour);
    s.circle(curve.back(), 5, resultColour);
    s.drawWidth = 1;
}

}  // namespace halb
