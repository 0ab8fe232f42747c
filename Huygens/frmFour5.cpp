/*
 * Runs demonstration 8b. Clicked points collect in targets_, and a coroutine script redraws, frame
 * by frame, the black distance-weighted sum phasor of the two sources at each of them. The run
 * button arms or stops the shared runner, and onPress adds points and then calls runAfterPress.
 * The again button returns to the introduction by resetting the runner, the stage, the targets and
 * the set-up state. The script draws the animation screen once, then alternates drawFrame and a
 * frame checkpoint until pastLastPoint() is true. setUp_ records whether the animation screen has
 * replaced the introduction, which decides what a stop request restores.
 */
#include "frmFour5.h"

#include "standard_controls.h"

#include <utility>

namespace huygens {

using namespace shell;

namespace {

const QColor kBlue = rgb(0, 0, 255);
const QColor kRed = rgb(255, 0, 0);
const QColor kYellow = rgb(255, 255, 128);
constexpr Grid kGrid{17.73134, 15.62727};

// Builds the window, its controls and the explanation text. Control rectangles are given in kGrid
// coordinates and converted by g.x and g.y. The hyperbola option controls start hidden, and the
// again and text buttons are identified by their control names.
DemoSetup four5Setup()
{
    const Grid& g = kGrid;
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour5"),
        QStringLiteral("8b) Huygens-Prinzip für zwei Quellen - mit Abstandskorrektur"),
        QSize(11880, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        12,
        {
            pictureBox("pic1", g.x(271), g.y(468), g.x(395), g.y(80)).background(rgb(255, 255, 192)),
            textBox("txtHyp", g.x(274), g.y(472), g.x(72), g.y(20), "Hyperbeln:").pt(9.75).background(Qt::white).hidden(),
            optionButton("optEin", g.x(274), g.y(495), g.x(72), g.y(20), "Ein").pt(9.75).hidden(),
            optionButton("optaus", g.x(274), g.y(518), g.x(72), g.y(20), "Aus").pt(9.75).hidden(),
            button("cmdtxt", g.x(352), g.y(472), g.x(50), g.y(36), "Text").pt(9.75),
            button("cmdPrint", g.x(352), g.y(511), g.x(50), g.y(35), "Drucker").pt(9.75),
            button("cmdExit", g.x(406), g.y(472), g.x(55), g.y(74), "&Unter- Haupt-  Menü  Ende").pt(9.75).background(kYellow),
            button("cmdStart", g.x(464), g.y(472), g.x(102), g.y(47), "&Weiter").pt(13.5).bold().background(kYellow),
            button("cmdNeu", g.x(464), g.y(518), g.x(102), g.y(28), "&nochmal(+Weiter)").pt(9.75),
            textBox("txtZusatz", g.x(568), g.y(472), g.x(96), g.y(24), QStringLiteral("Kurz- Halt- Klick \nschnell  langsam"))
                .pt(8.25).background(rgb(224, 224, 224)).centred(),
            standard::speedSlider(g.x(568), g.y(499), g.x(96), g.y(20), 0, 1000, 300),
        }};
    // The drawing scale takes the same two factors as the control grid.
    s.scale = {kGrid.a, kGrid.b};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Arming;
    s.delayConstant = 50;
    s.textKind = TextKind::Plain;
    s.againButton = QStringLiteral("cmdNeu");
    s.textButton = QStringLiteral("cmdtxt");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8250, 3630),
        {
            explanationText(0, 240, 120, 7800, 600,
                            "Huygens-Prinzip zur Intensität von zwei Schallquellen in einer Ebene                                      "
                            "Hört man überall gleich gut?"),
            explanationText(1, 240, 780, 7800, 600,
                            "Über Teil a hinaus werden auch die Abstände nach Q1 und Q2 berücksichtigt. Deshalb gibt es "
                            "nirgends exakte Auslöschung."),
            explanationText(2, 240, 1440, 7800, 900,
                            "Hier erscheint nach Klick auf einen Punkt Z nur der von beiden Quellen Q1 und Q1 in Z "
                            "erzeugte resultierende Zeiger (schwarz;  die Längen der farbigen Zeiger wären zu "
                            "unterschiedlich)."),
            explanationText(3, 240, 2400, 7800, 600,
                            "Schalten Sie auch hier die Hyperbeläste ein. Es sind Kurven gleicher Wegunterschiede. Oben "
                            "wird der jeweilige Wegunterschied angegeben."),
            explanationOk(3520, 3120, 1215, 375),
        }};
    return s;
}

}  // namespace

// Hands the setup and the further parameters to TwoSourceWindow, then calls load at once so the
// window opens on the introduction.
frmFour5::frmFour5(Program& program)
    : TwoSourceWindow(program, four5Setup(), 51, {0, 600}, HyperbolaStyle{200, 70, 12})
{
    load();
}

void frmFour5::load()
{
    centre();
    surface().clear();
    // The load clears Halt and presses the run button, which arms it before anything was set up.
    runner().setRunFlag(1);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    // No stage, no targets, hyperbolas off and no animation screen yet: a stop request before the
    // next set-up therefore reprints the introduction.
    stage_ = 0;
    targets_.clear();
    setUp_ = false;
    hyperbolasOn_ = false;
    printIntroduction();
}

void frmFour5::printIntroduction()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(150, 30, QStringLiteral("Huygens-Prinzip bei zwei Quellen Q1 und Q2"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(20, 60, QStringLiteral("Klicken Sie auf 'Weiter', dann auf einen beliebigen Punkt des Bildschirms."));
    s.printAt(20, 90, QStringLiteral("Dort rotieren die Zeiger der von den beiden Schallquellen Q1 und Q2 ausgehenden Wellen (blau, bzw. rot)."));
    s.printAt(20, 120, QStringLiteral("Im Gegensatz zu a) wird neben der Phase auch der Abstand zu Q1 und Q1 berücksichtigt,"));
    s.printAt(20, 150, QStringLiteral("aber nur der schwarze Zeiger für die Intensität ausgegeben."));
    labelSources();
}

// The script calls this after the hyperbolas are redrawn each frame, so the source labels and
// circles end up on top of the curves.
void frmFour5::labelSources()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.setFontBold(false);
    s.foreColor = kBlue;
    s.printAt(65, 315, QStringLiteral("Quelle Q1"));
    s.foreColor = kRed;
    s.printAt(565, 315, QStringLiteral("Quelle Q2"));
    s.foreColor = Qt::black;
    s.circle(q1(), 4, kBlue);
    s.circle(q2(), 4, kRed);
}

// ----- Clicks -----

void frmFour5::onRunButton()
{
    // Once the demonstration has ended, further run clicks do nothing.
    if (stage_ == ended)
        return;
    if (runner().runFlag() == 0) {
        runner().runClick();   // a stop request
        // A stop before the animation screen was drawn restores the introduction and drops any
        // points clicked so far; after set-up the screen is left as it stands.
        if (!setUp_) {
            printIntroduction();
            targets_.clear();
        }
        return;
    }
    // Otherwise the hyperbola options are shown before the runner receives the click.
    showHyperbolaOptions();
    runner().runClick();
}

// Back to the introduction at once: the pass that would have met the again flag at the end of
// its frame ends here, and the button waits for the click that sets the animation up anew.
void frmFour5::onAgainButton()
{
    Surface& s = surface();
    stage_ = 0;
    s.clear();
    // The phase clock restarts at zero and the runner is reset before the run flag is set again,
    // leaving the button armed as after load.
    wt_ = 0;
    setUp_ = false;
    s.setFontSize(10);
    hyperbolasOn_ = false;
    runner().reset();
    targets_.clear();
    printIntroduction();
    runner().setRunFlag(1);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
}

void frmFour5::onPress(Vec relative)
{
    Surface& s = surface();
    // Only the first press prints the question heading and sets thin lines; load and onAgainButton
    // here do not clear pressedOnce_.
    if (!std::exchange(pressedOnce_, true)) {
        centre();
        s.setFontSize(12);
        s.setFontBold(true);
        s.foreColor = Qt::black;
        s.printAt(20, 10, QStringLiteral("Wo hören Sie die Quellen nicht, wo sehr laut?"));
        s.foreColor = kRed;
        s.printAt(400, 440, QStringLiteral("Klicken Sie auf beliebige Schirmpunkte."));
        s.foreColor = Qt::black;
        s.drawWidth = 1;
    }
    // Points that acceptsWeighted rejects are not stored, yet runAfterPress is still called for
    // them.
    if (pair_.acceptsWeighted(relative))
        targets_.add(relative);
    runAfterPress();
}

// ----- The animation -----

Script frmFour5::script()
{
    Runner& run = runner();
    // The animation screen is drawn once per script start, before the frame loop begins.
    showAnimationScreen();
    for (;;) {
        drawFrame();
        stage_ = animating;
        co_await run.frameCheckpoint(animating);
        redrawHyperbolasEvery20Frames();
        labelSources();
        // The script ends only after the hyperbolas and labels of the last frame are drawn.
        if (pastLastPoint()) {
            endDemonstration();
            co_return;
        }
    }
}

void frmFour5::showAnimationScreen()
{
    Surface& s = surface();
    // Only the first call wipes the introduction area: its lines at y 30 to 150 all lie inside
    // this box from y 30 to 210. Later calls leave the screen as it is, and setUp_ stays true
    // until load or the again button.
    if (!std::exchange(setUp_, true))
        s.filledBox({1, 30}, {700, 210}, s.backColor());
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(20, 10, QStringLiteral("Wo hören Sie die Quellen nicht, wo sehr laut?"));
    s.foreColor = kRed;
    s.printAt(400, 440, QStringLiteral("Klicken Sie auf beliebige Schirmpunkte."));
    s.printAt(280, 440, QStringLiteral("Bitte wählen"));
    drawArrowToOptions(276);
    drawScaleBar();
    s.foreColor = Qt::black;
}

void frmFour5::drawFrame()
{
    Surface& s = surface();
    // Each frame advances the phase by 0.1, so ten frames turn it by 1 radian.
    wt_ += 0.1;
    const std::vector<Vec>& points = targets_.points();
    for (const Vec& p : points)
        s.circle(point(screen(p)), 2, Qt::black);
    // The path difference is shown only for the newest point, points.back(); the box from x 280 to
    // 390 wipes the old figure first.
    if (targets_.count() >= 1) {
        s.setFontSize(12);
        s.setFontBold(true);
        s.foreColor = kRed;
        s.printAt(20, 30, QStringLiteral("Wegunterschied von Z zu Q1 und Q2:"));
        s.filledBox({280, 30}, {390, 50}, s.backColor());
        printPathDifference(280, 30, pair_.pathDifference(points.back()));
    }
    s.drawWidth = 3;
    // Each phasor is erased by redrawing the previous frame's sum at wt_ - 0.1 in the background
    // colour, then drawn anew at wt_. The y component is negated because screen y grows downward.
    // Example: a sum of (10, 5) at base (300, 200) ends at (310, 195).
    for (const Vec& p : points) {
        const QPointF base = point(screen(p));
        const Vec before = pair_.weightedSum(p, wt_ - 0.1);
        const Vec now = pair_.weightedSum(p, wt_);
        s.line(base, base + QPointF(before.x, -before.y), s.backColor());
        s.line(base, base + QPointF(now.x, -now.y), Qt::black);
    }
    s.drawWidth = 1;
    // The sources' own phasors are drawn with sourcePhasorLength once the line width is back to 1.
    drawSourcePhasors(sourcePhasorLength, 0);
    ++framesDrawn_;
}

}  // namespace huygens
