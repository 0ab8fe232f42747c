/*
 * Builds the sine demonstration: one red phasor turns about a centre while the vertical projection
 * of its tip is plotted against time beside it. The constructor starts the script on load.
 * script() then runs through stages: the intro and a resume point; a frame loop driven by
 * SinePhasor::frame until continuesAfter ends it; the printed questions between restart checks and
 * runner waits; and finally clearing and leaving the window. frames_ is reset at each script start
 * and counts the frames drawn.
 */
#include "frmSinus.h"

#include "model/sine_phasor.h"
#include "standard_controls.h"

namespace zeiger {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);

// The speed slider runs from 5 to 200 and starts at 100.
DemoSetup sinusSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSinus"),
        QStringLiteral(" 1a) Sinusschwingung; s(t)-Diagramm"),
        QSize(11880, 8625),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(4575, 7440, 7245, 1215),
            standard::runButton(7320, 7560, 1935, 615),
            standard::againButton(7320, 8160, 1935, 375),
            standard::menuButton(5880, 7560, 1335, 975),
            standard::textButton(4770, 7560, 990, 480),
            standard::printButton(4770, 8055, 975, 480),
            standard::speedLabel(9360, 7560, 2295, 495, "  Kurzhalt:   Klick unten ", "schnell            langsam"),
            standard::speedSlider(9360, 8040, 2295, 495, 5, 200, 100),
            standard::pic2(),
            label("lblTime", 405, 180, 1575, 495, "Zeit in s").background(Qt::white).pt(12).bold().hidden(),
        }};
    s.scale = {17.73134, 17.25};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Arming;
    s.delayConstant = 200;
    s.textKind = TextKind::RunClick;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(7515, 2640),
        {
            explanationText(0, 1500, 120, 4845, 345, "Rotierende Zeiger bei Schwingungen"),
            explanationText(1, 120, 540, 7200, 1140,
                            "Schwingung s(t) als Vertikal-Projektion  e i n e s  rotierenden Zeigers.  Er gibt durch "
                            "seine Länge sofort die wichtige maximale Auslenkung.  Dabei steckt in ihm die ganze "
                            "Information der Sinuslinie, auch die momentane Phasenlage (im Winkel)."),
            explanationText(2, 120, 1680, 7170, 450,
                            "Wie man  komplizierte Sinuslinien mit Zeigern addiert, zeigt Teil b."),
            explanationOk(6060, 2100, 1215, 375),
        }};
    return s;
}

}  // namespace

frmSinus::frmSinus(Program& program) : DemoWindow(program, sinusSetup())
{
    startOnLoad();
}

// Clears the surface and hides the time label, so each pass through stage A starts on a clean
// window. The time axis runs at y 155 from x 218 to 640, with short ticks every 10 units, medium
// ticks every 50 and long ticks every 100.
void frmSinus::drawIntro()
{
    Surface& s = surface();
    s.clear();
    s.setFontSize(14);
    s.printAt(100, 15, "Das Zeit-Elongation-Diagramm t;s ist noch keine Welle!");
    s.setFontSize(12);
    controls().widget("lblTime")->hide();
    s.printAt(100, 80, "Zeiger                                   t ; s  - Diagramm ");
    s.printAt(205, 55, "s");
    s.line({218, 155}, {640, 155}, Qt::black);
    s.line({218, 55}, {218, 195});
    for (int x = 218; x <= 640; x += 10)
        s.line({double(x), 155}, {double(x), 160});
    for (int x = 218; x <= 640; x += 50)
        s.line({double(x), 155}, {double(x), 165});
    for (int x = 218; x <= 640; x += 100)
        s.line({double(x), 155}, {double(x), 170});
    s.printAt(195, 165, "0");
    s.printAt(600, 165, "t    40 s");
    s.printAt(100, 230, " s = so  sin (w t) = so . sin ( 2pi t / T );  w: Kreisfrequenz");
    s.printAt(100, 260, "Alle Information in der Sinuslinie steckt im rotierenden Zeiger.");
    s.printAt(100, 280, "Mit ihm lässt sich einfacher arbeiten.");
}

Script frmSinus::script()
{
    using P = SinePhasor;
    Surface& s = surface();
    Runner& run = runner();
    // Drawing in the background colour erases what the last frame drew.
    const QColor erase = s.backColor();

    // Stage A: the intro, also where the again button starts over.
    frames_ = 0;
    drawIntro();
    co_await run.resumePoint(1);

    // Stage B: the phasor turns and the curve grows.
    SinePhasorFrame previous, now;
    // On the first pass previous is a default-constructed frame, and the first wipes use its tip.
    int n = 0;
    do {
        previous = now;
        // Frames are numbered from 1.
        now = P::frame(++n);
        const QPointF centre(P::centreX, P::baselineY);
        s.line(centre, {P::tipX(previous), P::tipY(previous)}, erase);
        s.circle({P::tipX(previous), P::tipY(previous)}, 3, erase);
        s.line(centre, {P::tipX(now), P::tipY(now)}, kRed);
        s.circle({P::tipX(now), P::tipY(now)}, 3, kRed);
        // The old axis marker is wiped at the previous height. Because this circle is centred on
        // the axis, the axis line is drawn again right after it.
        s.circle({P::axisX, P::baselineY - previous.s}, 5, erase);
        s.line({P::axisX, 55}, {P::axisX, 215});
        // The centre dot is redrawn because the phasor wipe passes through it.
        s.circle(centre, 2, kRed);
        s.point({now.plotX, P::baselineY - now.s}, kRed);
        // The old dotted projection is wiped before the new one is drawn from the current tip to
        // projectionEndX.
        s.line({P::tipX(previous), P::tipY(previous)}, {P::projectionEndX, P::tipY(previous)}, erase);
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line({P::tipX(now), P::tipY(now)}, {P::projectionEndX, P::tipY(now)});
        s.drawStyle = DrawStyle::Solid;
        s.drawWidth = 2;
        // Only this axis marker is filled. The fill is set back to transparent so that every other
        // circle stays an outline.
        s.fillStyle = FillStyle::Solid;
        s.fillColor = kRed;
        s.circle({P::axisX, P::tipY(now)}, 5, kRed);
        s.fillStyle = FillStyle::Transparent;
        s.printAt(195, 165, "0");
        // Updated after the frame is drawn, so framesDrawn() counts complete frames.
        frames_ = n;
        co_await run.frameCheckpoint(13);
    } while (P::continuesAfter(now));

    // Stage C: the questions.
    s.printAt(100, 310, "Wie groß ist hier die Periodendauer T? Wie groß die Kreisfrequenz w?");
    // An again click is checked both before and after the pass point.
    co_await run.restartIfAgain();
    co_await run.passPoint(12);
    co_await run.restartIfAgain();
    s.printAt(100, 330, "Zeiger geben keine Richtung an; sind keine Vektoren;");
    s.printAt(100, 350, "wie Uhrzeiger weisen sie auf eine Ziffer, auf eine Phase,");
    s.printAt(100, 370, "die auf einem Kreis umläuft, proportional zur Zeit t.");
    co_await run.resumePoint(2);

    // Stage D: leaving.
    co_await run.restartIfAgain();
    // The surface, the Pic2 box and the background picture are all cleared before the window is
    // left.
    s.clear();
    controls().pictureBox("Pic2")->clear();
    s.setBackgroundPicture({});
    co_await run.leaveWindow();
}

}  // namespace zeiger
