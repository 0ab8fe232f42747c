/*
 * Sets up and runs the wide-single-slit diffraction window, whose script coroutine branches on
 * stage_. From the initial stage it asks for four lengths, draws the scene and scans the screen
 * row by row into an amplitude bar graph from a WideSlit. In Waiting a press erases the last
 * phasor chain; after chainWanted has recorded a clicked row, the next pass draws that row's chain
 * and returns to Waiting. Every step yields to run.eventPump with the current stage, and
 * lastChain_ keeps the chain's screen points so it can be erased in the background colour.
 */
#include "frmFres.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace halb {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kPlates = rgb(11, 0, 0);
const QColor kScreen = rgb(14, 0, 0);
// Start point of every phasor chain; the partial sums are scaled by kChainScale from here.
constexpr QPointF kChainOrigin(140, 200);
constexpr double kChainScale = 3;
// x of the screen line; the amplitude bars extend leftwards from it.
constexpr double kScreenX = 640;
// y of the optical axis, which is z = 0 for the slit.
constexpr double kAxis = 175;
const QString kClickGivesChain = QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger");

DemoSetup fresSetup()
{
    // Window layout: title, size, the controls with their positions and fonts, and the modal
    // explanation text.
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFres"),
        QStringLiteral("12b)  Beugung am weiten Spalt"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(4575, 7320, 6615, 1155).pt(13.5).italic(),
            button("cmdStart", 7200, 7440, 2355, 975, "&W e i t e r ").pt(12).bold(),
            button("cmdText", 4680, 7440, 975, 495, "Text").pt(9.75),
            standard::printButton(4680, 7920, 975, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(5700, 7440, 1455, 975, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdLösch", 9600, 7440, 1455, 975, "  ").hidden(),
            textBox("Text2", 5700, 6660, 5175, 615, " ").pt(9.75).bold().borderless().background(Qt::white)
                .foreground(kRed),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8070, 3300),
        {
            explanationText(0, 240, 90, 7600, 330, "Beugungsbild hinter einem breiten Einzelspalt").bold(),
            explanationText(1, 240, 420, 7600, 600,
                            "Um das Zeigerdiagramm für einen Punkt des Beugungsbilds zu erhalten, klicken Sie ihn "
                            "einfach an."),
            explanationText(2, 240, 1020, 7600, 840,
                            "Die Richtung des resultierenden Zeigers ist ohne Belang. Sie können den letzten Zeiger "
                            "löschen oder weitere anfordern und mit früheren  vergleichen."),
            explanationText(3, 240, 1890, 7200, 840,
                            "Finden Sie Unterschiede zur Beugung an engen Spalten?                 Wo hat hier, am "
                            "weiten Spalt, das Beugungsbild sein Maximum?     Besteht ein Zusammenhang mit der "
                            "Beugung an der Kante in Teil a?"),
            explanationOk(3420, 2790, 1215, 375),
        }};
    return s;
}

InputBoxSpec question(const char* prompt, const char* title, const char* defaultText)
{
    // All four questions open at the same position.
    return {QString::fromUtf8(prompt), QString::fromUtf8(title), QString::fromUtf8(defaultText), QPoint(5020, 5800)};
}

const InputBoxSpec kSourceQuestion = question(
    "Abstand Quelle-Spalt in cm:  50 .. <300> .. 1000000 \rzwischen  50 und 1000000 cm, \rempfohlen 300 cm",
    "Abstand Quelle-Spalt ", "300");
const InputBoxSpec kScreenQuestion = question(
    "Abstand Spalt-Schirm in cm:  50 .. <250> .. 1000  \rzwischen  50 und 1000 cm, \rempfohlen 250 cm",
    "Abstand  Spalt-Schirm ", "250");
const InputBoxSpec kWidthQuestion = question(
    "Spaltweite b in cm: 1 .. <55> .. 100 \rzwischen  1 und 100  in cm,\rempfohlen 55 cm ", " Spalt-Weite ", "55");
const InputBoxSpec kWavelengthQuestion = question(
    "Wellenlänge WL in cm:  .2 .. <3.2> .. 10 \rWL zwischen  .2 und 10  in cm\rempfohlen 3.2 cm ",
    "Wellenlänge WL ", "3.2");

// Validator for askTextUntil: the answer is parsed with readNumber and accepted only if the range
// accepts that number.
std::function<bool(const QString&)> within(WideSlit::Range range)
{
    return [range](const QString& answer) { return range.accepts(readNumber(answer)); };
}

}  // namespace

frmFres::frmFres(Program& program) : PatternWindow(program, fresSetup())
{
    // The introductory texts are on screen as soon as the window is built, before any run.
    drawLoadTexts();
}

void frmFres::drawLoadTexts()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(60, 20, QStringLiteral("Beugung an einem weiten Einzelspalt"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(60, 60, QStringLiteral("Die Öffnung ist nicht mehr klein gegenüber den Abständen zu Quelle und Schirm."));
    s.printAt(60, 90, QStringLiteral("Es gelten nicht mehr die einfachen Formeln für die Fraunhofer-Beugung."));
    s.printAt(60, 120, QStringLiteral("Auf der optischen Achse muss nicht mehr ein Maximum sein."));
    s.printAt(60, 150, QStringLiteral("Es braucht keine Nullstellen mehr zu geben."));
}

void frmFres::chainWanted(double row)
{
    // Converts a surface row to a position relative to the axis: row 175 gives z = 0 and row 100
    // gives z = −75.
    z_ = row - kAxis;
    phasorMode_ = true;
    // The next pass of script draws the chain for z_.
    stage_ = ChainWanted;
}

void frmFres::clearChains()
{
    Surface& s = surface();
    // Wipes the chain area left of the slit, then prints the source label again.
    s.filledBox({30, 50}, {315, 380}, s.backColor());
    setHint(kClickGivesChain);
    s.foreColor = Qt::black;
    s.printAt(0, 180, QStringLiteral("Quelle"));
}

Script frmFres::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");

    // A press is handled according to stage_, and only the initial stage falls through to the
    // questions.
    switch (stage_) {
    case ChainWanted:
        // drawChain dereferences slit_, so this stage needs a finished scan.
        drawChain(z_);
        offerErase();
        // Waits with the chain on screen; when the pump returns, the window goes back to Waiting.
        co_await run.eventPump(ChainWanted);
        phasorMode_ = false;
        stage_ = Waiting;
        co_return;
    case Waiting:
        // "Letzten Zeiger löschen": the last chain goes; the next one is drawn as wide.
        s.drawWidth = 2;
        // drawLastChain reads back(), so an empty chain must not reach it.
        if (!lastChain_.empty())
            drawLastChain(s.backColor(), s.backColor());
        lastChain_.clear();
        // The next chain is drawn at width 2, and drawChain drops back to 1 after it.
        chainWidth_ = 2;
        phasorMode_ = false;
        co_await run.eventPump(Waiting);
        co_return;
    case Computing:
        // While the scan is running, a press does nothing.
        co_return;
    default:
        break;
    }

    button("cmdText")->setEnabled(true);
    s.setFontBold(false);
    s.setFontSize(10);
    // The run button stays hidden during the questions.
    runButton->hide();
    // An empty answer (or Cancel) ends the press with the run button hidden.
    const QString a = co_await askTextUntil(run, kSourceQuestion, within(WideSlit::sourceDistanceRange));
    if (a.isEmpty())
        co_return;
    // The answer has already passed the range check, so readNumber yields an accepted value.
    const double sourceDistance = readNumber(a);
    // The first answer starts a fresh screen; each value is echoed 15 units below the previous
    // one, at y = 10, 25, 40 and 55.
    s.clear();
    s.currentX = 20;
    s.currentY = 10;
    s.print({QStringLiteral("Abstand Quelle-Spalt in cm: "), sourceDistance});
    const QString b = co_await askTextUntil(run, kScreenQuestion, within(WideSlit::screenDistanceRange));
    if (b.isEmpty())
        co_return;
    const double screenDistance = readNumber(b);
    s.currentX = 20;
    s.currentY = 25;
    s.print({QStringLiteral("Abstand Spalt-Schirm in cm: "), screenDistance});
    const QString w = co_await askTextUntil(run, kWidthQuestion, within(WideSlit::widthRange));
    if (w.isEmpty())
        co_return;
    const double width = readNumber(w);
    s.currentX = 20;
    s.currentY = 40;
    s.print({QStringLiteral("Spaltweite in cm: "), width});
    const QString l = co_await askTextUntil(run, kWavelengthQuestion, within(WideSlit::wavelengthRange));
    if (l.isEmpty())
        co_return;
    const double lambda = readNumber(l);
    s.currentX = 20;
    s.currentY = 55;
    s.print({QStringLiteral("Wellenlänge WL in cm = "), lambda});
    // From here on, a press returns at once through the Computing case.
    stage_ = Computing;
    co_await run.eventPump(Computing);

    phasorMode_ = false;
    // The echoed answers are wiped and replaced by drawHeader's two-column header.
    s.clear();
    runButton->setEnabled(false);
    setRunCaption(QStringLiteral("&Diagramm anklicken"));
    setHint(kClickGivesChain);
    drawHeader(sourceDistance, screenDistance, width, lambda);
    drawScene(width);
    co_await run.eventPump(Computing);

    // slit_ is rebuilt from the four answers on every run.
    slit_.emplace(sourceDistance, screenDistance, width, lambda);
    rowsScanned_ = 0;
    // z runs from 175 down to −174, 350 rows in all, and each bar is drawn at row 175 + z, from
    // 350 up to 1, extending left of the screen by the amplitude.
    for (int z = 175; z >= -174; --z) {
        const double amplitude = slit_->amplitude(z);
        s.line({kScreenX, kAxis + z}, {kScreenX - amplitude, kAxis + z}, kBlue);
        ++rowsScanned_;
        // Yielding after each row lets the pattern appear row by row.
        co_await run.eventPump(Computing);
    }
    // The run button stays hidden until the first click on the pattern.
    stage_ = Waiting;
    patternReady_ = true;
}

void frmFres::drawHeader(double a, double b, double w, double lambda)
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    // Sets the print position for the next print call.
    const auto at = [&s](double x, double y) {
        s.currentX = x;
        s.currentY = y;
    };
    at(20, 10);
    s.print({QStringLiteral("Abstand Quelle-Spalt in cm: "), a});
    at(20, 25);
    s.print({QStringLiteral("Abstand Spalt-Schirm in cm: "), b});
    at(340, 10);
    s.print({QStringLiteral("Spaltweite in cm "), w});
    at(340, 25);
    s.print({QStringLiteral("Wellenlänge WL  in cm "), lambda});
    s.printAt(340, 40, QStringLiteral("400 Beugungs-Punkte in Spaltöffnung"));
}

void frmFres::drawScene(double w)
{
    Surface& s = surface();
    // The two plates leave an opening of width w centred on the axis; for example w = 55 leaves
    // 147.5 to 202.5 open.
    s.filledBox({318, kAxis - w / 2}, {322, 10}, kPlates);
    s.filledBox({318, kAxis + w / 2}, {322, 340}, kPlates);
    std::vector<ColouredPoint> axis;
    // Dotted axis: one point every 4 units from 0 to 636.
    for (int x = 0; x <= 636; x += 4)
        axis.push_back({{double(x), kAxis}, s.foreColor.rgb()});
    s.points(axis);
    // Ticks every 10 units up to 170 on both sides of the axis; multiples of 50 reach to 655 and
    // the others to 645.
    for (int k = 0; k <= 170; k += 10) {
        const double tick = k % 50 == 0 ? 655 : 645;
        s.line({kScreenX, kAxis - k}, {tick, kAxis - k}, kScreen);
        s.line({kScreenX, kAxis + k}, {tick, kAxis + k}, kScreen);
    }
    s.line({kScreenX, 75}, {660, 75}, kScreen);
    s.line({kScreenX, 275}, {660, 275}, kScreen);
    s.printAt(650, 275, QStringLiteral("+100"));
    s.printAt(650, 75, QStringLiteral("-100"));
    s.printAt(650, 175, QStringLiteral(" 0"));
    s.printAt(650, 286, QStringLiteral("cm"));
    s.circle({20, kAxis}, 4, kBlue);
    s.printAt(0, 180, QStringLiteral("Quelle"));
    s.circle({kScreenX, kAxis}, 4, kScreen);
    s.line({kScreenX, 1}, {kScreenX, 340}, kScreen);
}

void frmFres::drawChain(double z)
{
    Surface& s = surface();
    // The chain of partial sums that slit_ gives for screen position z.
    const PhasorSum sum = slit_->sum(z, true);
    lastChain_.clear();
    lastChain_.reserve(sum.chain.size());
    for (const Partial& p : sum.chain)
        lastChain_.push_back(kChainOrigin + QPointF(kChainScale * p.s, -kChainScale * p.c));
    s.circle(kChainOrigin, 3, s.foreColor);
    // Only the first chain after an erase is drawn at width 2, and later ones at width 1.
    s.drawWidth = chainWidth_;
    drawLastChain(kRed, kBlue);
    s.drawWidth = 1;
    chainWidth_ = 1;
    // Wipes the strip from (20, 50) to (120, 70) after drawing.
    s.filledBox({20, 50}, {120, 70}, s.backColor());
    ++chainsDrawn_;
}

// Requires a non-empty lastChain_, since the resultant is read from its back. Draws each segment
// in chainColour, then the resultant from the origin at width 2 with a circle of radius 5 at its
// tip, and leaves drawWidth at 2.
void frmFres::drawLastChain(QColor chainColour, QColor resultColour)
{
    Surface& s = surface();
    for (std::size_t i = 1; i < lastChain_.size(); ++i)
        s.line(lastChain_[i - 1], lastChain_[i], chainColour);
    s.drawWidth = 2;
    s.line(kChainOrigin, lastChain_.back(), resultColour);
    s.circle(lastChain_.back(), 5, resultColour);
}

}  // namespace halb
