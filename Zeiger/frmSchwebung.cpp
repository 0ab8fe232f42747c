/*
 * Builds the beats demonstration. A 50 Hz green phasor and a blue phasor offset by the scroll
 * bar's frequency difference are drawn with their red sum, and the sum's vertical part traces the
 * beat curve. The scroll bar's valueChanged signal keeps the difference text current, and script()
 * reads the difference afresh for every frame, so it can be changed mid-run. Each pass of the
 * outer loop clears the surface, redraws the intro and axes, and steps Beats::frame until
 * continuesAfter ends the run or again_ is set. It then waits at kStartAnewStage, where
 * onRunButton lets one click start the next pass.
 */
#include "frmSchwebung.h"

#include "number_text.h"
#include "standard_controls.h"

namespace zeiger {

using namespace shell;

namespace {

const QColor kGreen = rgb(0, 254, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kRed = rgb(254, 0, 0);

// The difference scroll bar runs from 0 to 50 and starts at 20; Beats::differenceFromScrollValue
// turns that value into hertz.
DemoSetup beatSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSchwebung"),
        QStringLiteral("1c) Schwebungen"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(4950, 7320, 6825, 1335),
            textBox("txt1", 5880, 5760, 3015, 615,
                    "        Frequenz-Differenz        \n -10        0      +10    +20    +30   +40").pt(9.75),
            hScrollBar("hsbDiff", 5880, 6360, 3015, 375, 0, 50, 20),
            textBox("txt2", 6120, 6840, 2535, 315, " ").pt(9.75).bold(),
            standard::runButton(7680, 7440, 1815, 495, "&Weiter "),
            standard::againButton(7680, 7920, 1815, 375, "nochmal (+Weiter)  ").pt(9.75),
            standard::menuButton(6030, 7440, 1575, 855, " &Untermenü   Hauptmenü    Ende").pt(9.75),
            standard::textButton(5085, 7440, 855, 450).pt(9.75),
            standard::printButton(5085, 7875, 855, 405).pt(9.75),
            standard::speedLabel(9600, 7440, 2055, 555, "Kurzhalt:   Klick  unten ", "schnell          langsam"),
            standard::speedSlider(9600, 7920, 2055, 375, 1, 100, 50),
            standard::pic2(),
            label("lblTime", 9840, 6360, 1215, 495, "Zeit in s").background(rgb(192, 255, 192)).hidden(),
        }};
    s.scale = {17.73134, 16.77};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Arming;
    s.delayConstant = 50;
    s.textKind = TextKind::Plain;
    // An empty set: nothing is listed as frozen while printing.
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8370, 3975),
        {
            explanationText(0, 2220, 120, 4125, 360, "Schwebung mit Zeigern erklärt"),
            explanationText(1, 120, 600, 8220, 885,
                            "Der Schwingung  mit Frequenz 50 Hz (grün) wird eine zweite Schwingung gleicher Amplitude "
                            "überlagert (blau).                                                                Deren "
                            "Frequenz ist zwischen 40 Hz (-10 Hz) und 90 Hz (+40 Hz) veränderbar. "),
            explanationText(2, 120, 1500, 8460, 930,
                            "Die Summe wird als Zeiger und im t;s-Diagramm dargestellt (rot).                   Warum "
                            "ändert er ständig seine Länge? Was bedeutet das für die Schwebung?  Wie viele Maxima zeigt "
                            "diese pro Sekunde?"),
            explanationText(4, 120, 2520, 8205, 1005,
                            "Bei zu großer Frequenz-Differenz geht das typische Schwebungsbild verloren.    Die "
                            "Zeigeraddition bleibt trotzdem gültig. Sie ist auch bei der Addtition von Schwingungen "
                            "verschiedener Frequenz anwendbar, falls sie sinusförmig sind."),
            explanationOk(6900, 3480, 1215, 375),
        }};
    return s;
}

}  // namespace

frmSchwebung::frmSchwebung(Program& program) : DemoWindow(program, beatSetup())
{
    // The difference label follows every scroll-bar change, including changes made during a run.
    connect(controls().scrollBar("hsbDiff"), &QScrollBar::valueChanged, this, &frmSchwebung::showDifference);
    drawIntro(QStringLiteral("1. Frequenz (Grün):  50 Hz; 2. Frequenz (Blau): änderbar "));
}

// Nothing is cached; every call reads the scroll bar's current value.
double frmSchwebung::frequencyDifference()
{
    return Beats::differenceFromScrollValue(controls().scrollBar("hsbDiff")->value());
}

void frmSchwebung::showDifference()
{
    controls().label("txt2")->setText(QStringLiteral("Frequenzdifferenz ") + NumberText::plain(frequencyDifference()) +
                                      QStringLiteral(" Hz"));
}

void frmSchwebung::onRunButton()
{
    // A finished run needs no arming: the click starts the next one at once.
    if (runner().stage() == kStartAnewStage && runner().state() == Runner::State::Paused)
        runner().setRunFlag(1);
    runner().runClick();
}

// Prints the heading and legend, then draws the axes: a vertical axis at x 200 and a time axis at
// y 200. It leaves solid width-2 lines and a 12-point, non-bold font.
void frmSchwebung::drawIntro(const QString& secondLine)
{
    Surface& s = surface();
    s.setFontSize(14);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.setFontBold(true);
    s.printAt(10, 15, QStringLiteral("Schwebungen von Schwingungen"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(10, 60, secondLine);
    s.printAt(10, 325, QStringLiteral("Grün: 50 Hz"));
    s.printAt(10, 345, QStringLiteral("Blau: 50 Hz + Frequenz-Differenz"));
    s.printAt(10, 365, QStringLiteral("Rot : Summe; Schwebung"));
    // Refreshes the difference text so that each redraw matches the scroll bar.
    showDifference();
    s.line({200, 100}, {200, 300});
    s.line({200, 200}, {800, 200});
    // Short ticks every 20 units; every fifth tick is longer. The labels put 0,1 s at the long
    // tick k = 5 (x 300) and 0,4 s at k = 20 (x 600), so 100 units stand for 0.1 s.
    for (int k = 0; k <= 25; ++k)
        s.line({200.0 + 20 * k, 200}, {200.0 + 20 * k, 210});
    for (int k = 0; k <= 25; k += 5)
        s.line({200.0 + 20 * k, 200}, {200.0 + 20 * k, 220});
    s.printAt(290, 220, QStringLiteral("0,1 s"));
    s.printAt(390, 220, QStringLiteral("0,2 s"));
    s.printAt(590, 220, QStringLiteral("0,4 s"));
}

Script frmSchwebung::script()
{
    using B = Beats;
    Surface& s = surface();
    Runner& run = runner();
    // Drawing in the background colour erases the previous frame.
    const QColor erase = s.backColor();
    const QPointF centre(B::centreX, B::centreY);
    const auto tip = [](Phasor p) { return QPointF(B::tipX(p), B::tipY(p)); };
    // Kept across frames and across runs, so the marker drawn last can be erased at its old
    // height.
    double previousSum = 0;

    for (;;) {
        s.clear();
        // Cleared so that the new pass draws on the plain background.
        s.setBackgroundPicture({});
        drawIntro(QStringLiteral("1. Frequenz (Grün):  50 Hz; 2. Frequenz (Blau): auch während des Laufs änderbar "));
        frames_ = 0;
        // f refers to frame_, so lastFrame() always returns the frame now on screen.
        BeatFrame& f = frame_;
        do {
            // Frames are numbered from 1, and each one takes the difference current at that
            // moment.
            f = B::frame(++frames_, frequencyDifference());
            // Screen y grows downward, so the sum's vertical component is subtracted from the
            // centre's y.
            const double sumY = B::centreY - f.sum.v;
            s.drawWidth = 2;
            s.drawStyle = DrawStyle::Solid;
            s.line(centre, tip(f.green), kGreen);
            s.circle(tip(f.green), 2, kGreen);
            s.line(centre, tip(f.blue), kBlue);
            s.circle(tip(f.blue), 2, kBlue);
            s.line(centre, tip(f.sum), kRed);
            s.circle(tip(f.sum), 4, kRed);
            s.point({f.plotX, f.plotY}, kRed);
            // The marker at x 191, just left of the axis, moves from the last sum height to this
            // one.
            s.circle({191, B::centreY - previousSum}, 5, erase);
            s.circle({191, sumY}, 5);
            s.line({200, 100}, {200, 300});
            previousSum = f.sum.v;
            // Dotted parallelogram sides plus the projection line to the axis. The side from the
            // green tip runs parallel to the blue phasor, so it is drawn blue, and the other side
            // green. A given colour, the erase colour, overrides all three.
            const auto constructionLines = [&](std::optional<QColor> overrideColour) {
                s.drawWidth = 1;
                s.drawStyle = DrawStyle::Dot;
                s.line(tip(f.green), tip(f.sum), overrideColour.value_or(kBlue));
                s.line(tip(f.blue), tip(f.sum), overrideColour.value_or(kGreen));
                s.line(tip(f.sum), {B::axisX, sumY}, overrideColour.value_or(s.foreColor));
            };
            constructionLines({});
            // The erase follows this checkpoint, so a paused frame stays fully visible.
            co_await run.frameCheckpoint(3);

            // The last frame's phasors go before the next are drawn.
            s.drawWidth = 2;
            s.drawStyle = DrawStyle::Solid;
            s.line(centre, tip(f.green), erase);
            s.circle(tip(f.green), 2, erase);
            s.line(centre, tip(f.blue), erase);
            s.circle(tip(f.blue), 2, erase);
            s.line(centre, tip(f.sum), erase);
            s.circle(tip(f.sum), 4, erase);
            constructionLines(erase);
        } while (B::continuesAfter(f) && !again_);
        // Reset so that the next pass is not cut short as well.
        again_ = false;
        // Waits here for a click, then loops back to clear the surface and start anew.
        co_await run.pausePoint(kStartAnewStage);
    }
}

}  // namespace zeiger
