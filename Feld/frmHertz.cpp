/*
 * Runs the Hertz-dipole demonstration. A setup table gives the controls, scale and explanation
 * page, and the constructor prints an introduction. Each pass of the script's outer loop starts a
 * fresh HertzDipole and draws its first field. Each frame then clears the surface, draws the rods,
 * advances the model, draws the charge discs and notes, labels the extrema and draws the traced
 * field lines mirrored about the equator. The run and again buttons reach the script only through
 * the runner's run flag and the again_ and startOver_ members, which the script reads at fixed
 * points in each frame.
 */
#include "frmHertz.h"

#include "standard_controls.h"

#include <cmath>

namespace feld {

using namespace shell;

namespace {

// Design units to twips, shared by the control table and s.scale as in the sound-field window.
constexpr double kTwipsPerUnitX = 37.9;
constexpr double kTwipsPerUnitY = 34.38;
int tx(double x) { return int(std::lround(x * kTwipsPerUnitX)); }
int ty(double y) { return int(std::lround(y * kTwipsPerUnitY)); }

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);

// Model point (x, z) on the screen, and its mirror image below the equatorial line.
constexpr double kDipoleX = 30;
constexpr double kEquatorY = 120;
// Model z points up and screen y down, so the upper image subtracts z and the mirror image adds
// it. The dipole sits at screen x = 30 and the equator at y = 120.
QPointF aboveEquator(double x, double z) { return {kDipoleX + x, kEquatorY - z}; }
QPointF belowEquator(double x, double z) { return {kDipoleX + x, kEquatorY + z}; }

DemoSetup hertzSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmHertz"),
        QStringLiteral("7c) Hertz-Dipol strahlt E-Feld ab"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(tx(3), ty(219), tx(158), ty(30)),
            standard::textButton(tx(5), ty(222), tx(25), ty(13), "Text"),
            standard::printButton(tx(5), ty(236), tx(25), ty(12), "cmdDruck"),
            standard::menuButton(tx(32), ty(222), tx(38), ty(25), "&Untermenü        Hauptmenü   Ende"),
            standard::runButton(tx(71), ty(222), tx(45), ty(14), "&Weiter"),
            standard::againButton(tx(71), ty(236), tx(45), ty(10), "&nochmal+Weiter"),
            textBox("txtTemp", tx(117), ty(222), tx(42), ty(13), "schnell langsam"),
            standard::speedSlider(tx(117), ty(236), tx(42), ty(10), 0, 100, 0, QStringLiteral("HScroll1")),
        }};
    s.scale = {kTwipsPerUnitX, kTwipsPerUnitY};
    s.drawWidth = 1;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 2000;
    s.speedSlider = QStringLiteral("HScroll1");
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(7785, 4500),
        {
            explanationText(0, 120, 60, 7500, 345, "E-Feld eines schwingenden Hertz-Dipols"),
            explanationText(1, 120, 420, 6900, 840,
                            "Beim Start wird das bei Dauererregung erzeugte E-Feld gezeigt. Die massiven Kreise links "
                            "vom Dipol geben durch ihre Dicke      die Größe der momentanen Ladung +Q bzw. -Q auf dem "
                            "Dipol an."),
            explanationText(2, 120, 1290, 7500, 1380,
                            "Die Größe von Q bestimmt die Zahl der E-Feldlinien, die dort enden.              Beim "
                            "Abnehmen von Q müssen sich die E-Feldlinien abschnüren.               Sie bilden die "
                            "geschlossenen, nierenförmigen Feldlinien der Welle,               die nicht mehr auf den "
                            "Dipol und seine Ladung angewiesen ist."),
            explanationText(3, 120, 2700, 7300, 1110,
                            "Maxima und Minima von B wandern phasengleich mit E nach rechts. Die B-Feldlinien sind "
                            "konzentrische Kreise senkrecht zum Dipol       und stets geschlossen. Sie werden hier "
                            "nicht gezeigt."),
            explanationText(4, 120, 3840, 6000, 560, "Das E-Feld ist berechnet nach den von H. Hertz aufgestellten Formeln."),
            explanationOk(6360, 4020, 1215, 375),
        }};
    return s;
}

}  // namespace

// Solid fill is set once here for the filled charge circles in drawChargeAndNotes.
frmHertz::frmHertz(Program& program) : DemoWindow(program, hertzSetup())
{
    runner().setMinimumFrameDelay(minimumFramePeriod);
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    printIntroduction();
}

void frmHertz::printIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(90, 20, " Hertz-Dipol strahlt Welle ab");
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(30, 40, "Gezeigt wird, wie sich das E-Feld vom Dipol löst und weiterwandert.");
    s.printAt(30, 60, "Die Größe der Dipolladung Q ist durch massive Kreise dargestellt.");
    s.printAt(30, 80, "Das B-Feld umgibt den Dipol als konzentrische Kreise und ist nicht gezeigt.");
    s.printAt(30, 100, "Nach einiger Zeit sendet der Dipol nicht mehr; die Welle wandert trotzdem weiter.");
    s.printAt(30, 120, "Minima und Maxima von E und B sind je in Phase und markiert.");
}

// ----- Clicks -----

void frmHertz::onRunButton()
{
    // A click that leaves the run flag at 1 resets the caption. Otherwise the script sets it.
    runner().runClick();
    // A click that starts or continues the frames leaves "Weiter"; the frames set "Stop".
    if (runner().runFlag() == 1)
        setRunCaption(QStringLiteral("&Weiter"));
}

// again_ is read by the script at every frame. startOver_ is read only after a pause point, so a
// click during a pause restarts the outer loop without ending the script.
void frmHertz::onAgainButton()
{
    again_ = true;
    startOver_ = true;
    runner().setRunFlag(0);
}

void frmHertz::setRunCaption(const QString& caption) { button(QStringLiteral("cmdStart"))->setText(caption); }

// ----- The frames -----

Script frmHertz::script()
{
    Runner& run = runner();
    Surface& s = surface();
    // framesDrawn_ starts each run at 0, and drawAnnotations raises it once for the start picture
    // and once per frame.
    for (;;) {   // one run of 121 frames from the start phase
        startOver_ = false;
        dipole_ = HertzDipole();
        framesDrawn_ = 0;
        s.clear();
        s.drawWidth = 2;
        s.setFontSize(10);
        drawDipole();
        // The field is traced before the first frame, so the start picture already shows full
        // field lines.
        FieldLines lines = dipole_.traceLines();
        drawAnnotations(lines.firstStart);
        drawFieldLines(lines);
        for (;;) {
            co_await run.eventPump(run.stage());
            setRunCaption(QStringLiteral("&Stop"));
            // End of a run. Without a pending again click, the stage becomes 10 and the caption
            // offers a repeat. With one, the caption goes back to Weiter and again_ is cleared.
            if (framesDrawn_ > lastFrame) {
                run.setRunFlag(0);
                if (std::exchange(again_, false)) {
                    setRunCaption(QStringLiteral("&Weiter"));
                    co_return;
                }
                run.setStage(10);
                setRunCaption(QStringLiteral("&Nochmal"));
                co_return;
            }
            if (std::exchange(again_, false)) {
                // The next click starts afresh, at once: the run flag is clear.
                run.setRunFlag(0);
                setRunCaption(QStringLiteral("&Weiter"));
                co_return;
            }
            run.setStage(5);
            // A cleared flag means the frames stand still. The script waits here until the flag
            // changes.
            if (run.runFlag() == 0) {
                co_await run.pausePoint(5);
                if (startOver_)
                    break;   // the again button was clicked while the frames stood still
            }
            co_await run.pacedFrame(5);

            // The labels are placed from the previous frame's firstStart, taken before the lines
            // are traced again. For example, firstStart = 50 puts them at x = 30 + 50 + 100…230,
            // so at 180, 215, 245, 280 and 310.
            s.clear();
            drawDipole();
            dipole_.advance();
            drawChargeAndNotes();
            drawAnnotations(lines.firstStart);
            lines = dipole_.traceLines();
            drawFieldLines(lines);
        }
    }
}

void frmHertz::drawDipole()
{
    Surface& s = surface();
    const double a = HertzDipole::halfLength;
    // Red rod from y = 118 up to 120 − a and blue rod from 122 down to 120 + a, both between x =
    // 29 and 31. A gap of 4 units is left at the equator.
    s.filledBox({31, 118}, {29, kEquatorY - a}, kRed);
    s.filledBox({31, 122}, {29, kEquatorY + a}, kBlue);
    s.line({30, kEquatorY}, {600, kEquatorY}, Qt::black);
}

void frmHertz::drawChargeAndNotes()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(10);
    // Once switched off, the rods are painted over in the background colour and the charge discs
    // are skipped. drawAnnotations also drops its dipole labels in this state.
    if (dipole_.switchedOff()) {
        s.printAt(10, 200, "Dipol abgeschaltet,");
        s.printAt(10, 207, "Welle wandert trotzdem weiter.");
        const double a = HertzDipole::halfLength;
        s.filledBox({31, 118}, {29, kEquatorY - a}, s.backColor());
        s.filledBox({31, 122}, {29, kEquatorY + a}, s.backColor());
        return;
    }
    s.printAt(10, 205, "Dipol schwingt schon lange");
    const double q = dipole_.charge();
    s.fillColor = kRed;
    // The disc's radius is q, and its centre moves 5q away from the equator, so larger charges sit
    // further out.
    s.circle({20, 118 - 5 * q}, q, kRed);
    s.fillColor = kBlue;
    s.circle({20, 122 + 5 * q}, q, kBlue);
}

void frmHertz::drawAnnotations(double previousFirstStart)
{
    Surface& s = surface();
    if (!dipole_.switchedOff()) {
        s.foreColor = Qt::black;
        s.setFontSize(10);
        s.printAt(3, 3, "Die Kreisdicke gibt die Ladung auf dem Dipol an");
        s.printAt(3, 10, "und bestimmt so die Zahl der Feldlinienenden.");
        s.drawWidth = 1;
        s.line({20, 20}, {20, 65}, Qt::black);
        s.line({20, 65}, {18, 60}, Qt::black);
        s.line({20, 65}, {22, 60}, Qt::black);
        s.drawWidth = 2;
        s.setFontSize(12);
        s.foreColor = kRed;
        s.printAt(5, kEquatorY - HertzDipole::halfLength - 6, "+Q");
        s.foreColor = kBlue;
        s.printAt(5, kEquatorY + HertzDipole::halfLength - 6, "-Q");
    }
    ++framesDrawn_;
    // totalFrames_ keeps counting across runs. framesDrawn_ is reset at each start.
    ++totalFrames_;
    s.foreColor = Qt::black;
    s.setFontSize(10);
    const double x = kDipoleX + previousFirstStart;
    // Five labels alternate Min and Max, 100 to 230 units right of the first line start, all on
    // row 121 just below the equator.
    const char* const labels[] = {"E;B Min", "E;B Max", "E;B Min", "E;B Max", "E;B Min"};
    const double offsets[] = {100, 135, 165, 200, 230};
    for (int k = 0; k < 5; ++k)
        s.printAt(x + offsets[k], 121, QString::fromLatin1(labels[k]));
}

void frmHertz::drawFieldLines(const FieldLines& lines)
{
    Surface& s = surface();
    for (const LineSegment& g : lines.segments) {
        s.line(aboveEquator(g.x0, g.z0), aboveEquator(g.x1, g.z1), kRed);
        s.line(belowEquator(g.x0, g.z0), belowEquator(g.x1, g.z1), kRed);
    }
    // Two drawn lines per segment, the upper one and its mirror image.
    segmentsDrawn_ = static_cast<long>(2 * lines.segments.size());
}

}  // namespace feld
