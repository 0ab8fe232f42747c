/*
 * Runs demonstration 3b, a row of tuned reeds driven by one forcing, on a drawing surface whose
 * layout and controls come from frequSetup. The constructor only prints the title. Each run of
 * script() clears the surface, draws two example wave packets and asks three questions in a fixed
 * order: envelope, then frequency, then duration. It then builds a Forcing and a ReedRow from the
 * answers and draws the forcing diagram and the reed axis. It then loops forever, one frame per
 * checkpoint. drawFrame reads row_ for the time and the last forcing value, so row_ must be built
 * before the first frame, and framesDrawn_ counts frames from zero in each run.
 */
#include "frmFrequ.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace frequ {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kGreen = rgb(0, 180, 0);
const QColor kBlue = rgb(0, 0, 255);
// All three dialogs use this position, so each question appears at the same place as the one
// before.
const QPoint kDialogPosition(6000, 6200);

DemoSetup frequSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFrequ"),
        QStringLiteral("3b)  Eine Frequenz wirkt auf eine Reihe abgestimmter Zungen"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(4425, 7320, 6750, 1215),
            standard::runButton(7110, 7410, 1815, 1035, "&Weiter").pt(12),
            standard::menuButton(5580, 7440, 1455, 1005, "   &Untermenü         Hauptmenü             Ende"),
            standard::textButton(4560, 7440, 975, 495, "Text").background(buttonFaceColour()),
            standard::printButton(4560, 7920, 975, 495, "cmdDruck"),
            textBox("Text2", 9000, 7440, 2055, 615, "Kurzstop   Klick unten\nschnell          langsam"),
            standard::speedSlider(9000, 8040, 2055, 375, 0, 2000, 50),
        }};
    s.scale = {16.72059, 18.89011};
    s.drawWidth = 1;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 100;
    s.textKind = TextKind::RunClick;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(7860, 3960),
        {
            explanationText(0, 1980, 180, 3705, 345, "Zungen-Frequenz-Messer"),
            explanationText(1, 120, 600, 6780, 660,
                            "Eine Zwangsfrequenz f wirkt während einer bestimmten Zeit TS   auf Zungen mit "
                            "Eigenfrequenzen zwischen 10 Hz und 30 Hz."),
            explanationText(2, 120, 1260, 7710, 630,
                            "Die Zwangsschwingung kann hart oder weich einsetzen und enden.        Die Schärfe der "
                            "Frequenzmessung hängt von dieser Einsatzform ab."),
            explanationText(4, 120, 1920, 7545, 705,
                            "Am Schluss werden die Amplituden der Zungen grün dargestellt.          Die Zungen sind "
                            "in Resonanznähe dichter, damit der Lauf schneller ist."),
            explanationText(5, 120, 2760, 7275, 540,
                            "Was muss man tun, damit die Frequenzmessung exakt ist?               Erfolgt sie dann "
                            "auch schnell? Welcher Zusammenhang besteht hier?"),
            explanationOk(6360, 3360, 1215, 375),
        }};
    return s;
}

// Only the prompt, title and default answer are fixed here. Which answers count as valid is
// decided in script() by ForcingInput::envelope.
InputBoxSpec envelopeDialog()
{
    return {QStringLiteral("Flanken der Störung, deren Einsatz\r<h>art / <w>eich, \rempfohlen:  h "),
            QStringLiteral("Beginn und Ende der Störung"), QStringLiteral("h"), kDialogPosition};
}

// The default of 20 lies inside the 14 to 27 Hz range the prompt states, but acceptance is up to
// ForcingInput::acceptsFrequency on the value readNumber parses.
InputBoxSpec frequencyDialog()
{
    return {QStringLiteral("Zwangsfrequenz in Hz \rzwischen 14 Hz und 27 Hz,\rempfohlen:  20 Hz "),
            QStringLiteral("Zwangsfrequenz f "), QStringLiteral("20"), kDialogPosition};
}

// The default ".5" has no leading zero, so it is read by readNumber, as the answer is in script(),
// and accepted or not by ForcingInput::acceptsDuration.
InputBoxSpec durationDialog()
{
    return {QStringLiteral("Dauer TS der Störung\rzwischen .2 s und 3 s, \rempfohlen: .5 s"),
            QStringLiteral("Störungsdauer TS"), QStringLiteral(".5"), kDialogPosition};
}

}  // namespace

// The title is printed only here, and s.clear() at the start of each script() run erases it.
frmFrequ::frmFrequ(Program& program) : DemoWindow(program, frequSetup())
{
    printTitle();
}

void frmFrequ::printTitle()
{
    Surface& s = surface();
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(60, 10, "Frequenzmesser mit Zungen-Resonanz");
    s.setFontBold(false);
    s.setFontSize(12);
    s.printAt(60, 60, "Eine Schwingung der Zwangsfrequenz fo = 20 Hz wirkt während der wählbaren Zeit TS ");
    s.printAt(60, 90, "auf eine Reihe schwingender Zungen mit nach rechts zunehmenden Eigenfrequenzen.");
    s.printAt(60, 120, "Start und Ende dieser Störung können 'weich' oder 'hart' erfolgen.");
    s.printAt(60, 150, "Der Verlauf dieser Störung wird oben angegeben.");
}

Script frmFrequ::script()
{
    Surface& s = surface();
    Runner& run = runner();
    button("cmdText")->setEnabled(true);

    s.clear();
    drawExamples();

    // An empty answer or Cancel ends the run: the button still reads "Stop", the next click
    // stops, the one after starts again.
    const QString envelopeAnswer = co_await askTextUntil(run, envelopeDialog(), [](const QString& a) {
        return ForcingInput::envelope(a.toStdString()).has_value();
    });
    if (envelopeAnswer.isEmpty())
        co_return;
    const QString frequencyAnswer = co_await askTextUntil(run, frequencyDialog(), [](const QString& a) {
        return ForcingInput::acceptsFrequency(readNumber(a));
    });
    if (frequencyAnswer.isEmpty())
        co_return;
    const QString durationAnswer = co_await askTextUntil(run, durationDialog(), [](const QString& a) {
        return ForcingInput::acceptsDuration(readNumber(a));
    });
    if (durationAnswer.isEmpty())
        co_return;

    // The envelope text is parsed a second time and dereferenced. Only a non-empty answer reaches
    // this line, and it is one returned by the askTextUntil call that checked it with the same
    // envelope parse.
    const Forcing forcing(*ForcingInput::envelope(envelopeAnswer.toStdString()), readNumber(frequencyAnswer),
                          readNumber(durationAnswer));
    s.clear();
    drawForcingDiagram(forcing);
    drawReedAxis();
    // The axis just drawn keeps the width of 1 set by drawExamples. From here on the reeds are
    // drawn at width 2, which drawFrame also sets.
    s.drawWidth = 2;
    // Replacing row_ discards any row from an earlier run. Resetting framesDrawn_ makes
    // framesDrawn() count only this run's frames.
    row_ = std::make_unique<ReedRow>(forcing);
    framesDrawn_ = 0;
    co_await run.passPoint(0);

    // The loop has no exit of its own, so the run ends only where the runner stops the script at a
    // checkpoint.
    for (;;) {
        drawFrame(row_->advance());
        ++framesDrawn_;
        s.foreColor = kBlue;
        // The legend at y 290 lies inside the reed band between the lines at y 230 and 330, so it
        // is printed again after every frame's circles.
        s.printAt(20, 290, "Blau: Schwingende Zungen");
        co_await run.frameCheckpoint(7);
        // Once steady, the note is printed on every later frame. foreColor stays green until the
        // next frame sets it back to blue.
        if (row_->steadyReached()) {
            s.foreColor = kGreen;
            s.printAt(400, 120, "Eingeschwungener Zustand,");
            s.printAt(400, 140, "fixiert als grüne Einhüllende");
            s.printAt(400, 160, "der Amplituden.");
        }
    }
}

// Hard packet: u runs 0 to 10 in steps of 0.002, so x goes from 50 to 150 and sin(10u) covers 100
// rad, about 16 cycles, after which the line at y 125 shows the signal switched off. Soft packet:
// u runs 0 to 5 (x 200 to 700) with sin(100u) under exp(-2(u-2)^2), which peaks at u = 2 (x 400).
// It falls to half at u = 2 ± 0.59, x ≈ 341 and 459, close to the TS markers at 350 and 450.
void frmFrequ::drawExamples()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(10, 200, "Flanken der Störung steil (hart)");
    s.printAt(310, 200, " Flanken der Störung flach (weich)  ");
    s.drawWidth = 1;
    // A hard packet: the sine switched on and off.
    for (int j = 0; j <= 5000; ++j) {
        const double u = j * 0.002;
        s.point({50 + 10 * u, 125 - 30 * std::sin(10 * u)}, kRed);
    }
    s.line({150, 125}, {180, 125}, kRed);
    s.printAt(175, 130, "t");
    // A soft packet: the sine under a Gaussian, TS its width at half height.
    for (int j = 0; j <= 2500; ++j) {
        const double u = j * 0.002;
        s.point({200 + 100 * u, 125 - 30 * std::sin(100 * u) * std::exp(-2 * (u - 2) * (u - 2))}, kRed);
    }
    s.line({350, 65}, {350, 105}, kRed);
    s.line({450, 65}, {450, 105}, kRed);
    s.printAt(610, 130, "t");
    s.printAt(390, 70, "TS");
    s.printAt(270, 35, "Paketbreite TS (auf halber Höhe gemessen)");
}

// The time axis puts 200 px on one second. Labelled ticks every 100 px read u/200, so 0, 0.5 … 3 s
// at x 10 to 610, and short ticks every 50 px mark 0.25 s. The box between y 15 and 71 is where
// drawFrame plots the forcing.
void frmFrequ::drawForcingDiagram(const Forcing& forcing)
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(10, 120, forcing.envelope() == Envelope::Hard ? QStringLiteral("Flanken der Störung hart")
                                                            : QStringLiteral("Flanken der Störung weich"));
    s.printAt(10, 100, QStringLiteral("Zwangsschwingung mit Frequenz ") + NumberText::plain(forcing.frequency())
                           + QStringLiteral(" Hz"));
    s.line({10, 15}, {620, 15}, kRed);
    s.line({10, 71}, {620, 71}, kRed);
    s.line({10, 15}, {10, 70}, kRed);
    s.currentX = 300;
    s.currentY = 100;
    s.print({QStringLiteral("Dauer TS der Störung:"), forcing.duration(), QStringLiteral(" s")});
    for (int u = 0; u <= 600; u += 100) {
        s.line({10.0 + u, 15}, {10.0 + u, 5}, kRed);
        s.currentX = u;
        s.currentY = 25;
        s.print({u / 200.0});
    }
    s.printAt(550, 25, "t");
    for (int u = 0; u <= 600; u += 50)
        s.line({10.0 + u, 15}, {10.0 + u, 10}, kRed);
}

// The reed axis maps 10 to 30 Hz onto x 10 to 610, 30 px per Hz. Short ticks every 30 px mark 1 Hz
// and long ticks at x 10, 310 and 610 mark 10, 20 and 30 Hz. Labels go every 5 Hz at
// 30(value-10)+5, for example 20 Hz at x 305.
void frmFrequ::drawReedAxis()
{
    Surface& s = surface();
    const QColor blue = kBlue;
    s.line({10, 230}, {620, 230}, rgb(12, 0, 0));
    s.line({10, 330}, {620, 330}, blue);
    s.line({10, 230}, {10, 330}, blue);
    s.foreColor = blue;
    for (int x = 10; x <= 610; x += 30)
        s.line({double(x), 330}, {double(x), 340});
    for (int x = 10; x <= 610; x += 300)
        s.line({double(x), 330}, {double(x), 350});
    for (int value = 10; value <= 30; value += 5) {
        s.currentX = 30 * (value - 10) + 5;
        s.currentY = 350;
        s.print({double(value)});
    }
    s.printAt(400, 369, "Zungenfrequenz in Hz");
    s.printAt(20, 290, "Blau: Schwingende Zungen");
}

// Each frame adds one red point of the forcing curve at the row's current time. It then moves only
// the reeds listed in changes.
void frmFrequ::drawFrame(const std::vector<ReedChange>& changes)
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    s.drawWidth = 2;
    s.point({ReedGeometry::forcingX(row_->time()), ReedGeometry::forcingY(row_->lastForcing())}, kRed);
    for (const ReedChange& c : changes) {
        const double x = ReedGeometry::reedX(c.index);
        // The old circle is erased before the new one is drawn. If a reed has not moved, the blue
        // circle ends up on top, while the reverse order would leave a gap.
        s.circle({x, ReedGeometry::reedY(c.oldX)}, 1, erase);
        s.circle({x, ReedGeometry::reedY(c.newX)}, 1, kBlue);
        // The maxima marks are drawn at plus and minus the amplitude. The previous pair is erased
        // before the larger pair is drawn in green, so only the largest swing stays marked.
        if (c.maxima) {
            s.circle({x, ReedGeometry::reedY(c.previousMax)}, 3, erase);
            s.circle({x, ReedGeometry::reedY(-c.previousMax)}, 3, erase);
            s.circle({x, ReedGeometry::reedY(c.largestMax)}, 3, kGreen);
            s.circle({x, ReedGeometry::reedY(-c.largestMax)}, 3, kGreen);
        }
    }
}

}  // namespace frequ
