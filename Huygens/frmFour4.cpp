/*
 * Runs the two-source demonstration. The user chooses whether two sources swing in phase or
 * opposed, then clicks target points, and at each point the phasors from both sources and their
 * sum turn frame by frame. The first run press with the run flag at 0 asks the phase, whose answer
 * sets delta_. Clicks add points to targets_ and go on to runAfterPress, and the script coroutine
 * draws one frame per runner checkpoint until pastLastPoint ends it. stage_, againFlag_ and wt_
 * are shared between the click handlers and the coroutine.
 */
#include "frmFour4.h"

#include "input_box.h"
#include "standard_controls.h"

#include <numbers>
#include <utility>

namespace huygens {

using namespace shell;

namespace {

const QColor kBlue = rgb(0, 0, 255);
const QColor kRed = rgb(255, 0, 0);
const QColor kYellow = rgb(255, 255, 128);
// The same two factors scale the layout through g.x and g.y and are given as s.scale.
constexpr Grid kGrid{17.73134, 15.62727};

DemoSetup four4Setup()
{
    const Grid& g = kGrid;
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour4"),
        QStringLiteral("8a) Wo löschen sich zwei Schallquellen aus?"),
        QSize(11880, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        12,
        {
            pictureBox("pic1", g.x(258), g.y(468), g.x(409), g.y(80)).background(rgb(255, 255, 192)),
            textBox("txtHyp", g.x(264), g.y(476), g.x(58), g.y(20), "Hyperbeln:").pt(9.75).background(Qt::white).hidden(),
            optionButton("optEin", g.x(264), g.y(499), g.x(58), g.y(20), "Ein").pt(9.75).hidden(),
            optionButton("optaus", g.x(264), g.y(522), g.x(58), g.y(20), "Aus").pt(9.75).hidden(),
            button("cmdtext", g.x(328), g.y(476), g.x(50), g.y(34), "Text").pt(9.75),
            button("cmdPrint", g.x(328), g.y(514), g.x(50), g.y(32), "Drucker").pt(9.75),
            button("cmdExit", g.x(382), g.y(476), g.x(79), g.y(70), "&Unter- Haupt-  Menü    Ende").pt(9.75).background(kYellow),
            button("cmdStart", g.x(464), g.y(476), g.x(102), g.y(39), "&Weiter").pt(13.5).bold().background(kYellow),
            button("cmdNeu", g.x(464), g.y(514), g.x(102), g.y(32), "&nochmal (+Weiter)").pt(9.75),
            textBox("txtZusatz", g.x(572), g.y(476), g.x(92), g.y(34), QStringLiteral("Kurz- Halt- Klick \nschnell  langsam"))
                .pt(8.25).background(rgb(224, 224, 224)).centred(),
            standard::speedSlider(g.x(572), g.y(511), g.x(92), g.y(20), 50, 1000, 300),
        }};
    s.scale = {kGrid.a, kGrid.b};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Arming;
    s.delayConstant = 50;
    s.textKind = TextKind::Plain;
    s.againButton = QStringLiteral("cmdNeu");
    s.textButton = QStringLiteral("cmdtext");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8985, 4335),
        {
            explanationText(0, 240, 120, 8520, 600,
                            "Huygens-Prinzip für zwei Schallquellen Q1 und Q2                                        "
                            "Hört man überall gleich gut?"),
            explanationText(1, 240, 780, 8520, 600,
                            "Die Quellen Q1 und Q2 können in gleicher Phase oder gegeneinander schwingen.  Wie ist die "
                            "Lautstärke in der Ebene um diese Quellen verteilt?"),
            explanationText(2, 240, 1440, 8520, 600,
                            "Klicken Sie mehrere Zielpunkte Z an. Sie sehen die Zeiger von beiden Quellen,      von der "
                            "linken Q1 blau, von der rechten Q2 rot (also Amplitude und Phase)."),
            explanationText(3, 240, 2100, 8520, 330, "Der resultierende Zeiger (schwarz) gibt die Amplitude in Z an."),
            explanationText(4, 240, 2490, 8520, 600,
                            "Hier ist nur die Phase beider Wellen berücksichtigt, nicht aber der Abstand von Z zu beiden "
                            "Quellen. Dies wird in Teil b nachgeholt."),
            explanationText(5, 240, 3150, 8520, 600,
                            "Fordern Sie auch die Hyperbeläste an. Sie geben die Wegunterschiede beider Wellen im "
                            "gewählten Zielpunkt Z an. Dieser wird oben ausgedruckt."),
            explanationOk(3885, 3840, 1215, 375),
        }};
    return s;
}

InputBoxSpec phaseQuestion()
{
    // The default answer is "i"; onPhaseAnswer treats any answer other than "i", "g" or empty as
    // in phase and starts the animation.
    return {QStringLiteral("Quellen <i>n Phase oder gegenphasig?:\r  <i> oder g "), QStringLiteral("Phase der Quellen"),
            QStringLiteral("i"), QPoint(6200, 6200)};
}

}  // namespace

frmFour4::frmFour4(Program& program)
    : TwoSourceWindow(program, four4Setup(), 52, {20, 600}, HyperbolaStyle{300, 71, 10})
{
    // The constructor loads the start screen itself, so a new window from openKept needs no
    // separate load.
    load();
}

void frmFour4::load()
{
    Surface& s = surface();
    centre();
    s.clear();
    // A run flag of 0 sends the next run press through the phase question in onRunButton.
    runner().setRunFlag(0);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    printIntroduction();
}

void frmFour4::printIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(30, 30, QStringLiteral("Huygens-Prinzip bei zwei Schallquellen Q1 und Q2"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.circle(q1(), 4, kBlue);
    s.circle(q2(), 4, kRed);
    s.foreColor = kBlue;
    s.printAt(35, 305, QStringLiteral("Quelle Q1"));
    s.foreColor = kRed;
    s.printAt(565, 305, QStringLiteral("Quelle Q2"));
    s.foreColor = Qt::black;
}

// ----- Clicks -----

void frmFour4::onRunButton()
{
    // Once the demonstration has ended, run presses do nothing.
    if (stage_ == ended)
        return;
    if (runner().runFlag() == 0) {
        runner().runClick();   // a stop request, or the arming of a paused animation
        // std::exchange sets phaseAsked_ and returns its old value, so the question comes only on
        // the first such press; load does not reset it.
        if (!std::exchange(phaseAsked_, true))
            askPhase();
        return;
    }
    // With the run flag set, a press goes only to the runner.
    runner().runClick();
}

void frmFour4::askPhase()
{
    // The question may come while the animation still runs (started by a press before the
    // first click): it stops at its next frame, which waits until the box is answered.
    runner().hold();
    InputBox::ask(phaseQuestion(), this, [this](const QString& answer) {
        // The hold is released before the answer is handled, on every answer including cancel.
        runner().release();
        onPhaseAnswer(answer);
    });
}

void frmFour4::onPhaseAnswer(const QString& answer)
{
    // The box may be answered after the window was closed; the answer is then dropped.
    if (!isVisible())
        return;
    // Cancel leaves the sources in phase; the next click starts the animation.
    if (answer.isEmpty())
        return;
    if (answer == QStringLiteral("i") || answer == QStringLiteral("g")) {
        // "g" gives Q2 a phase of pi, passed as delta_ to phaseFromQ2 and drawSourcePhasors; "i"
        // sets it to 0.
        delta_ = answer == QStringLiteral("g") ? std::numbers::pi : 0;
        printInstructions();
        button("cmdStart")->setText(QStringLiteral("&Weiter"));
        return;
    }
    // Any other answer: in phase, straight to the animation screen, one frame, stopped.
    delta_ = 0;
    stage_ = 0;
    runner().reset();
    runner().setRunFlag(1);
    runner().runClick();
    runner().runClick();
}

void frmFour4::printInstructions()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(12);
    s.printAt(30, 60, QStringLiteral("Klicken Sie auf 'Weiter', dann auf einen beliebigen Punkt des Bildschirms."));
    s.printAt(30, 90, QStringLiteral("Dort rotieren die Zeiger der von den beiden Quellen Q1 und Q2 ausgehenden Wellen (blau, bzw. rot)."));
    s.printAt(30, 120, QStringLiteral("Die Pfeile haben hier gleiche Länge, unabhängig von den Abständen zu Q1 und Q2."));
    s.printAt(30, 150, QStringLiteral("In Teil (b) werden neben der Phase zusätzlich diese Abstände nach 1/r² berücksichtigt."));
    s.drawWidth = 3;
    s.setFontBold(false);
}

void frmFour4::onAgainButton()
{
    // The screen is cleared here, and the flag makes the running script clear it again and redo
    // setUpAnimation after its next checkpoint.
    stage_ = 0;
    surface().clear();
    againFlag_ = true;
    surface().setFontSize(10);
}

void frmFour4::onPress(Vec relative)
{
    Surface& s = surface();
    // Only the first press in this window recentres the drawing and thins the lines; later presses
    // keep the current drawing.
    if (!std::exchange(pressedOnce_, true)) {
        centre();
        s.drawWidth = 1;
    }
    // The relative position is kept, so every later frame redraws phasors at all the points
    // clicked so far.
    targets_.add(relative);
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(20, 10, QStringLiteral("Wo sind die Quellen nicht, wo sehr laut zu hören?"));
    s.foreColor = kRed;
    s.printAt(20, 30, QStringLiteral("Dies hängt ab vom Wegunterschied Z-Q1 und Z-Q2:"));
    s.foreColor = Qt::black;
    runAfterPress();
}

// ----- The animation -----

Script frmFour4::script()
{
    Runner& run = runner();
    // A script that starts while already animating resumes drawing without clearing the screen or
    // the points.
    if (stage_ != animating)
        setUpAnimation();
    for (;;) {
        drawFrame();
        stage_ = animating;
        // Each frame is followed by a checkpoint where the runner can pause the animation, and
        // stage_ already reads animating there.
        co_await run.frameCheckpoint(animating);
        // The exchange consumes the flag, so one press of the again button redoes the setup once,
        // and continue draws the first frame on the fresh screen at once.
        if (std::exchange(againFlag_, false)) {
            surface().clear();
            setUpAnimation();
            continue;
        }
        redrawHyperbolasEvery20Frames();
        // The loop ends only through pastLastPoint, after which endDemonstration runs and the
        // coroutine finishes.
        if (pastLastPoint()) {
            endDemonstration();
            co_return;
        }
    }
}

void frmFour4::setUpAnimation()
{
    Surface& s = surface();
    // Clearing againFlag_ here keeps a press made before this setup from repeating it.
    againFlag_ = false;
    s.setFontSize(10);
    s.setFontBold(false);
    s.clear();
    targets_.clear();
    // Clearing the targets and wt_ restarts with no points and all phasors at a time offset of 0.
    wt_ = 0;
    showHyperbolaOptions();
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(20, 10, QStringLiteral("Wo sind die Quellen nicht, wo sehr laut zu hören?"));
    s.foreColor = kRed;
    s.printAt(400, 440, QStringLiteral("Klicken Sie auf beliebige Schirmpunkte."));
    s.printAt(270, 440, QStringLiteral("Bitte wählen"));
    drawArrowToOptions(266);
    s.foreColor = Qt::black;
    drawScaleBar();
    s.foreColor = kBlue;
    s.printAt(35, 315, QStringLiteral("Quelle Q1"));
    s.foreColor = kRed;
    s.printAt(565, 315, QStringLiteral("Quelle Q2"));
    s.foreColor = Qt::black;
}

void frmFour4::drawFrame()
{
    Surface& s = surface();
    // wt_ grows by 0.1 each frame, the same 0.1 that drawPointPhasors subtracts from each phase to
    // place the tips it erases.
    wt_ += 0.1;
    const std::vector<Vec>& points = targets_.points();
    for (const Vec& p : points)
        s.circle(point(screen(p)), 2, Qt::black);
    // The box from 360 to 480 across and 30 to 50 down is painted in the background colour so the
    // new path difference does not print over the old one; it shows only the newest point's
    // difference.
    s.filledBox({360, 30}, {480, 50}, s.backColor());
    if (targets_.count() >= 1)
        printPathDifference(370, 30, pair_.pathDifference(points.back()));
    for (const Vec& p : points)
        drawPointPhasors(point(screen(p)), p);
    // The source phasors are drawn last, after those of all the points.
    drawSourcePhasors(sourcePhasorLength, delta_);
    ++framesDrawn_;
}

void frmFour4::drawPointPhasors(QPointF base, Vec relative)
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    const auto tip = [&](double angle) {
        // The y term is negated because screen y grows downward: angle 0 points right and angle
        // pi/2 points up, so a length of 20 at pi/2 gives base + (0, -20).
        return base + QPointF(phasorLength * std::cos(angle), -phasorLength * std::sin(angle));
    };
    const double blue = pair_.phaseFromQ1(relative, wt_);
    const double red = pair_.phaseFromQ2(relative, wt_, delta_);
    const double step = 0.1;
    const QPointF oldBlue = tip(blue - step), oldRed = tip(red - step);
    const QPointF newBlue = tip(blue), newRed = tip(red);
    // Adding both tips and subtracting base once gives the end of the summed phasor: with base
    // (100,100), a blue tip at (120,100) and a red tip at (100,80), the sum ends at (120,80).
    const QPointF oldSum = oldBlue + oldRed - base, newSum = newBlue + newRed - base;

    s.drawWidth = 1;
    // Each old line is overdrawn in the background colour just before its new line, which moves
    // the phasors without clearing the surface.
    s.line(base, oldBlue, erase);
    s.line(base, newBlue, kBlue);
    s.line(base, oldRed, erase);
    s.line(base, newRed, kRed);
    // The sum is drawn thicker than the two source phasors.
    s.drawWidth = 2;
    s.line(base, oldSum, erase);
    s.line(base, newSum, Qt::black);
    s.drawWidth = 1;
    // Dotted lines from each tip to the sum close the parallelogram of the addition.
    s.drawStyle = DrawStyle::Dot;
    s.line(oldBlue, oldSum, erase);
    s.line(newBlue, newSum, kBlue);
    s.line(oldRed, oldSum, erase);
    s.line(newRed, newSum, kRed);
    // Solid style is restored for any later drawing on the surface.
    s.drawStyle = DrawStyle::Solid;
}

}  // namespace huygens
