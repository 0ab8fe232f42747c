/*
 * Builds the sound-field demonstration: one setup table for the controls and the explanation page,
 * then a script that runs in two stages. The first run asks for four numbers in turn, builds the
 * seven waves from them, sketches their directions and turns the phasors for 200 paced frames. The
 * second run clears the surface and draws the contour picture in slices. stage_ carries the state
 * between runs and between script and onRunButton: it stays Start until all phasor frames are
 * done, then it is Field, and it becomes Ended as soon as the picture begins.
 */
#include "frmFeld.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>
#include <vector>

namespace feld {

using namespace shell;

namespace {

// Design units to twips. The same factors go into s.scale, so control positions and drawing
// coordinates share one grid. Example: tx(279) = lround(279 × 16.72058) = lround(4665.04) = 4665.
constexpr double kTwipsPerUnitX = 16.72058;
constexpr double kTwipsPerUnitY = 18.89011;
int tx(double x) { return int(std::lround(x * kTwipsPerUnitX)); }
int ty(double y) { return int(std::lround(y * kTwipsPerUnitY)); }

const QColor kRed = rgb(254, 0, 0);
const QColor kGreen = rgb(0, 180, 0);
const QColor kBlue = rgb(0, 0, 255);
// One colour per phasor, indexed by j in drawPhasorFrame. The black sum phasor is drawn
// separately.
const std::array<QColor, PhasorWheel::count> kPhasorColours{
    kRed, kBlue, kGreen, rgb(100, 100, 100), rgb(0, 100, 100), rgb(100, 0, 100), rgb(100, 100, 0)};
// Centre of the phasor wheel in surface units. screenTip subtracts the imaginary part because
// screen y grows downward.
const QPointF kPhasorCentre(500, 200);
const QPoint kDialogPosition(3000, 6200);
constexpr int kPhasorFrames = 200;   // tau = 0.01 ... 2

// The field picture: X from -200 to 480 and Y from -100 to 250, drawn at (X + 200, Y + 100).
constexpr int kFirstX = -200, kLastX = 480, kFirstY = -100, kLastY = 250;

// Assembles the window, scale, drawing defaults and explanation page that the DemoWindow base is
// built from.
DemoSetup feldSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFeld"),
        QStringLiteral("7a) Schallfeld aus sieben Wellen"),
        QSize(11310, 8595),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(tx(279), ty(398), tx(388), ty(54)),
            standard::textButton(tx(287), ty(403), tx(60), ty(21), "Text"),
            standard::printButton(tx(287), ty(426), tx(60), ty(21), "cmdDruck"),
            standard::menuButton(tx(352), ty(403), tx(87), ty(48), "   &Untermenü         Hauptmenü             Ende"),
            standard::runButton(tx(445), ty(403), tx(94), ty(47), "&Weiter"),
            // Two lines of 9.75 pt need more than the 23 units of the design: the label starts
            // higher and the slider lower, both still on the panel.
            textBox("Text2", tx(545), ty(400), tx(118), ty(28), "Kurzstop: Klick unten\nschnell         langsam"),
            standard::speedSlider(tx(545), ty(429), tx(118), ty(20), 0, 100, 50),
        }};
    s.scale = {kTwipsPerUnitX, kTwipsPerUnitY};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 800;
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 4995),
        {
            explanationText(0, 120, 60, 8700, 345,
                            "Viele sprechen im gleichen Raum zugleich. Wie sieht das Wellenfeld aus?"),
            explanationText(1, 120, 450, 8700, 600,
                            "Gezeigt wird das Feld von sieben Wellen in einem bestimmten Moment.                 Sie "
                            "überlagern sich mit verschiedenen Richtungen und Wellenlängen."),
            explanationText(2, 120, 1110, 8700, 600,
                            "1. Teil: In nur einem Punkt wird die Resultierende durch Addition                        "
                            "      der sieben verschieden schnell rotierenden farbigen Zeiger demonstriert."),
            explanationText(3, 120, 1770, 7600, 900,
                            "2. Teil : Im Bildschirm werden die Längen aller resultierenden Zeiger          als "
                            "Höhenlinien markiert, für einen bestimmten Augenblick.                      Enge "
                            "Höhenlinien: Steile 'Berge' (rot), tiefe 'Täler' (blau).       "),
            explanationText(4, 120, 2730, 8700, 345,
                            "'Berge' und 'Täler' wandern aber weiter, was hier nicht gezeigt wird."),
            explanationText(5, 120, 3150, 8700, 900,
                            "Wenig geordnete  Wellenfelder heißen  i n k o h ä r e n t, geordnete  k o h ä r e n t. "
                            "Interferenzversuche mit inkohärenten Wellen sind schwierig; die Phasendifferenzen "
                            "zwischen entfernten Punkten wechseln zu schnell."),
            explanationOk(7560, 4470, 1215, 375),
        }};
    return s;
}

// Question, range and advice are joined with carriage returns into one prompt. Every box of this
// window opens at kDialogPosition.
InputBoxSpec dialog(const QString& question, const QString& range, const QString& advice, const QString& title,
                    const QString& defaultText)
{
    return {question + u'\r' + range + u'\r' + advice, title, defaultText, kDialogPosition};
}

// A typed answer the rule accepts; hostile text reads as 0 or as a number out of range.
std::function<bool(const QString&)> accepting(bool (*rule)(double))
{
    // Turns a numeric rule into the text check askTextUntil needs, parsing with the same
    // readNumber that later stores the value.
    return [rule](const QString& answer) { return rule(readNumber(answer)); };
}

}  // namespace

// The window only prints its introduction here. stage_ is Start, so the first click leads to the
// questions.
frmFeld::frmFeld(Program& program) : DemoWindow(program, feldSetup())
{
    printIntroduction();
}

void frmFeld::printIntroduction()
{
    Surface& s = surface();
    button(QStringLiteral("cmdText"))->setEnabled(true);
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(60, 10, "Sieben Quellen emittieren Schall oder Licht.");
    s.printAt(60, 30, "Wann geben sie ein kohärentes, wann ein inkohärentes Wellenfeld?");
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(60, 60, "Diese sieben Wellen können sich unterscheiden:");
    s.printAt(60, 80, "  -  in den Wellenlängen ");
    s.printAt(60, 100, "  -  in den Richtungen.");
    s.printAt(60, 120, "Diese Wellen überlagern sich in einer Ebene.");
    s.printAt(60, 150, "Gezeigt werden Linien gleicher Amplitude - wie Höhenlinien einer Landkarte.");
    s.printAt(60, 170, "Grün: Stellen mit Amplitude null.");
    s.printAt(60, 190, "'Berge' rot, 'Täler' blau");
    s.printAt(60, 220, "Bei großer Streuung in Wellenlänge und Richtung wird das Feld inkohärent, ungeordnet;");
    s.printAt(60, 240, "bei kleiner Streuung bleibt es kohärent, geordnet.");
}

// The first click (and one after an unanswered box) toggles the run flag as a toggle window
// does; the second click, once the phasors have turned, draws the field.
void frmFeld::onRunButton()
{
    button(QStringLiteral("cmdText"))->setEnabled(true);
    switch (stage_) {
    // After the field picture has started, clicks do nothing, and the caption is left as it is.
    case Stage::Ended:
        return;
    case Stage::Field:
        // The flag is cleared before runClick, so the click that follows the phasor run acts from
        // a cleared flag whatever that run left behind.
        runner().setRunFlag(0);
        runner().runClick();
        break;
    case Stage::Start:
        runner().runClick();
        break;
    }
    // Reached only on the Start and Field paths.
    button(QStringLiteral("cmdStart"))->setText(QStringLiteral("&Weiter"));
}

Script frmFeld::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* start = button(QStringLiteral("cmdStart"));

    // Second stage. Disabling start and setting Ended first means a click during the drawing
    // returns at once in onRunButton.
    if (stage_ == Stage::Field) {
        start->setEnabled(false);
        stage_ = Stage::Ended;
        s.clear();
        printInputs();
        s.drawWidth = 2;
        // The picture has 480 − (−200) + 1 = 681 columns. In slices of 16 that makes 43 slices,
        // the last covering x = 472…480, clipped by std::min.
        fieldColumns_ = 0;
        for (int x = kFirstX; x <= kLastX; x += columnsPerSlice) {
            drawFieldColumns(x, std::min(x + columnsPerSlice - 1, kLastX));
            co_await run.eventPump(2);
        }
        co_return;
    }

    // First stage. Any empty answer below returns with stage_ still Start, so the next click
    // begins the questions again.
    s.clear();
    printHints();
    // An empty answer (or Cancel) ends the click with the run flag still set.
    const QString wl = co_await askTextUntil(
        run,
        dialog("Wellenlänge WL:", "zwischen 10 und 150 willkürlichen Einheiten,", "empfohlen: 100 ",
               "Wellenlänge WL", "100"),
        accepting(&SoundFieldInput::acceptsWavelength));
    if (wl.isEmpty())
        co_return;
    // Each accepted value is stored so printInputs can show it again on the field picture.
    wavelength_ = readNumber(wl);
    // The echo rows are 100, 120, 140 and 160, one per answer. currentX and currentY are set
    // before each print.
    s.currentX = 10;
    s.currentY = 100;
    s.print({QStringLiteral("Wellenlänge WL: "), wavelength_});

    const QString dwl = co_await askTextUntil(
        run,
        dialog("Wellenlängen-Streuung dWL:", "zwischen 0 % und  33 %,", "empfohlen: 10 %",
               "Wellenlängen-Streuung in %", "10"),
        accepting(&SoundFieldInput::acceptsSpreadPercent));
    if (dwl.isEmpty())
        co_return;
    spreadPercent_ = readNumber(dwl);
    s.currentX = 10;
    s.currentY = 120;
    s.print({QStringLiteral("Wellenlängenstreuung dWL in % : "), spreadPercent_});

    const QString dphi = co_await askTextUntil(
        run,
        dialog("Winkel-Spreizung dPhi in Grad:", "zwischen 0° und  20°,", "empfohlen: 10 ° ", "Winkel-Streuung in %",
               "10"),
        accepting(&SoundFieldInput::acceptsAngleDegrees));
    if (dphi.isEmpty())
        co_return;
    angleDegrees_ = readNumber(dphi);
    s.currentX = 10;
    s.currentY = 140;
    s.print({QStringLiteral("Winkel-Spreizung dPhi in Grad : "), angleDegrees_, QStringLiteral(" °")});

    const QString a = co_await askTextUntil(
        run, dialog("Amplitude A einer Welle:", "zwischen .05 und  1,", "empfohlen: .5 ", "Amplitude", ".5"),
        accepting(&SoundFieldInput::acceptsAmplitude));
    if (a.isEmpty())
        co_return;
    amplitude_ = readNumber(a);
    s.currentX = 10;
    s.currentY = 160;
    s.print({QStringLiteral("Amplitude A: "), amplitude_});

    // Disabled while the phasors turn and re-enabled after the last frame, so no click can reach
    // onRunButton in between.
    start->setEnabled(false);
    // Replaces any earlier waves. drawDirections, drawPhasorFrame and drawFieldColumns all
    // dereference waves_, so it must be engaged before them.
    waves_.emplace(wavelength_, spreadPercent_, angleDegrees_, amplitude_);
    drawDirections();
    // Wipes the right part of the surface, where the wheel turns, including the tails of the hint
    // lines. That is why the hints are printed again.
    s.filledBox({350, 10}, {600, 400}, s.backColor());
    printHints();
    co_await run.eventPump(1);

    // All slots are empty, so the first frame draws without erasing a previous tip.
    previousTips_ = {};
    for (phasorFrames_ = 1; phasorFrames_ <= kPhasorFrames; ++phasorFrames_) {
        drawPhasorFrame(phasorFrames_ * 0.01);
        // Every 30th frame the text is printed again, restoring letters the background-coloured
        // erasing in drawPhasorFrame may have painted over.
        if (phasorFrames_ % 30 == 0) {
            printHints();
            printPhasorNotes();
        }
        co_await run.pacedFrame(1);
    }
    // The loop leaves the counter at 201. It is set back so phasorFrames() reports the 200 frames
    // drawn.
    phasorFrames_ = kPhasorFrames;
    start->setEnabled(true);
    // Field is set only after the last frame, so the next click takes the Field path of
    // onRunButton.
    stage_ = Stage::Field;
}

void frmFeld::printHints()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(10, 10, "Guter  Bildkontrast:  Inkohärentes Feld: WL = 100:  dWL = 10; dPhi = 10; A  = 0.5");
    s.printAt(10, 30,
              "                                     Fast Kohärent       : WL = 100;  dWL = 2; dPhi = 2; A  = 0.25");
    s.printAt(10, 50,
              "                                     Kohärent                : WL = 100;  dWL = 0; dPhi = 0; A  = 0.25");
}

void frmFeld::printPhasorNotes()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(360, 310, "In jedem Schirmpunkt rotiert ");
    s.printAt(360, 325, "für jede der sieben Wellen ein Zeiger (farbig).");
    s.printAt(360, 340, "Die Länge der schwarzen Zeigersumme wird");
    s.printAt(360, 355, "im folgenden Bild als Höhenlinie aufgetragen,");
    s.printAt(360, 370, "und zwar nur für einen bestimmten Zeitpunkt.");
}

// For each wave, a small circle at (160, 200 + 10k) and 801 points with u = 0…400 in steps of 0.5.
// Each point lies along (kx, −ky), 10 units per u. The sine offset is along (−ky, −kx),
// perpendicular to that direction, so the line wiggles sideways as it runs.
void frmFeld::drawDirections()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(20, 350, "Das sind die Ausbreitungsrichtungen");
    s.printAt(20, 370, "der sieben Wellen im Wellenfeld.");
    std::vector<ColouredPoint> wavyLines;
    for (int k = 0; k < SevenWaves::count; ++k) {
        const double y0 = 200 + 10 * k;
        s.circle({160, y0}, 3, Qt::black);
        const double kx = waves_->kx(k), ky = waves_->ky(k);
        for (int step = 0; step <= 800; ++step) {
            const double u = step * 0.5;
            wavyLines.push_back({{160 + 10 * u * kx - 40 * ky * std::sin(u / 5),
                                  y0 - 10 * u * ky - 40 * kx * std::sin(u / 5)},
                                 QColor(Qt::black).rgb()});
        }
    }
    // All seven lines go to the surface in one call.
    s.points(wavyLines);
}

// Draws one frame of the wheel at time tau. Each phasor's previous line and tip circle are painted
// over in the background colour before the new ones are drawn. Slot count of previousTips_ is the
// black sum, drawn three wide; the width then goes back to 2, which the rest of the script draws
// with.
void frmFeld::drawPhasorFrame(double tau)
{
    Surface& s = surface();
    const PhasorWheel wheel(waves_->angularSpread());
    const auto screenTip = [](std::complex<double> tip) {
        return QPointF(kPhasorCentre.x() + tip.real(), kPhasorCentre.y() - tip.imag());
    };
    const auto move = [&](std::optional<std::complex<double>>& previous, std::complex<double> tip, double radius,
                          const QColor& colour) {
        if (previous) {
            s.line(kPhasorCentre, screenTip(*previous), s.backColor());
            s.circle(screenTip(*previous), radius, s.backColor());
        }
        s.line(kPhasorCentre, screenTip(tip), colour);
        s.circle(screenTip(tip), radius, colour);
        previous = tip;
    };
    for (int j = 0; j < PhasorWheel::count; ++j)
        move(previousTips_[j], wheel.tip(j, tau), 2, kPhasorColours[j]);
    s.drawWidth = 3;
    move(previousTips_[PhasorWheel::count], wheel.sum(tau), 3, Qt::black);
    s.drawWidth = 2;
}

// Prints the four inputs in rows 365, 380, 395 and 410 at 10 pt, with the colour key beside them.
void frmFeld::printInputs()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.foreColor = Qt::black;
    s.printAt(5, 350, "Eingaben:");
    const auto printValue = [&s](double y, const QString& text, double value, const QString& unit = {}) {
        s.currentX = 5;
        s.currentY = y;
        // Only the angle carries a unit string. The others are printed as text plus number.
        if (unit.isEmpty())
            s.print({text, value});
        else
            s.print({text, value, unit});
    };
    printValue(365, QStringLiteral("Wellenlänge: "), wavelength_);
    printValue(380, QStringLiteral("Wellenlängenstreuung in %: "), spreadPercent_);
    printValue(395, QStringLiteral("Winkel-Spreizung dPhi in °: "), angleDegrees_, QStringLiteral(" °"));
    printValue(410, QStringLiteral("Amplitude A: "), amplitude_);
    s.printAt(250, 350, "Ergebnisse:");
    s.printAt(250, 365, " Grün: result. Ampl. Ar  = 0; praktisch keine Erregung");
    s.printAt(250, 380, " Höhenlinien blau sind 'Täler', rot 'Berge' , von Grün getrennt.");
}

// Each column's field straight from the waves' turning phasors, and its marked points written
// into the image in one batch.
void frmFeld::drawFieldColumns(int firstX, int lastX)
{
    // Indexed by the ContourMark's numeric value. Entry 0 is never used, because None marks are
    // skipped.
    static const std::array<QRgb, 4> colours{0, kGreen.rgb(), kRed.rgb(), kBlue.rgb()};
    // One slot per row: 250 − (−100) + 1 = 351.
    std::array<double, kLastY - kFirstY + 1> column{};
    std::vector<ColouredPoint> dots;
    // Upper bound, reached only if every row of every column in the slice is marked.
    dots.reserve(column.size() * (lastX - firstX + 1));
    for (int x = firstX; x <= lastX; ++x) {
        waves_->fieldColumn(x, kFirstY, column);
        for (int i = 0; i < int(column.size()); ++i) {
            const ContourMark m = waves_->mark(column[i]);
            if (m != ContourMark::None)
                dots.push_back({{double(x - kFirstX), double(i)}, colours[std::size_t(m)]});
        }
        // Counts every column computed, marked or not, so after the last slice it is 681.
        ++fieldColumns_;
    }
    // One points call per slice keeps drawing to one batch between event pumps.
    surface().points(dots);
}

}  // namespace feld
