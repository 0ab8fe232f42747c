/*
 * Runs the density-jump rope on top of MachineWindow, which receives the chain from density_jump
 * and the names of the options. The script's outer pass does the start-up: rest, ratio, right end
 * and start look. Its inner loop advances one frame per checkpoint and feeds the left end from the
 * pulse source. Ratio, time step and look are tied together. setRatio makes the part from
 * dj::firstHeavyPoint heavier and reapplies the wanted time step. applyRatioLook also changes the
 * drawn look and the matched end damper. mode_ and startUpNeeded_ are shared by the script, the
 * run button and restartFromRest.
 */
#include "frmWelle9.h"

#include "standard_controls.h"

namespace welle {

using namespace shell;
namespace dj = density_jump;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kBlack = rgb(0, 0, 0);
const QColor kGrey = rgb(224, 224, 224);

// The slider starts at 0.2 ms a frame; at this period a crest takes about two seconds along
// the rope of the start-up.
constexpr std::chrono::milliseconds kMinimumFramePeriod(6);

// Point i is drawn at x = 10 + 6.5 i; point 40, for example, sits at 270.
double pointX(int i) { return 10 + 6.5 * i; }

// Maps a density_jump tint to a drawing colour. Black, and any value outside the three cases,
// gives black.
QColor tintColour(dj::Tint tint)
{
    switch (tint) {
    case dj::Tint::Blue:
        return kBlue;
    case dj::Tint::Red:
        return kRed;
    case dj::Tint::Black:
        break;
    }
    return kBlack;
}

// Builds the window's controls, drawing settings and explanation text for MachineWindow.
DemoSetup welle9Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmWelle9"),
        QStringLiteral("4c) Dichtesprung im Seil bei fortschreitenden Wellen"),
        QSize(11880, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", 0, 7200, 6390, 1365).background(rgb(255, 255, 192)),
            pictureBox("Picture1", 6690, 7200, 5160, 1365).background(rgb(192, 192, 255)),
            frame("frRahmen", 120, 7260, 1695, 1275, "Dauer / Einzel"),
            optionButton("optDau", 180, 7620, 1575, 375, "Dauerlauf"),
            optionButton("optEin", 180, 7980, 1635, 495, "Einzelschritt + Weiter"),
            textBox("Text1", 1860, 7260, 1395, 375, "Massenverhältnis").pt(8.25),
            textBox("txtM", 3240, 7260, 735, 375, " ").bold(),
            hScrollBar("hsbMa", 1860, 7620, 2115, 315, 0, 110, 50).steps(1, 10),
            textBox("txtD", 1860, 7920, 2115, 315, " schwach  Dämpfung   stark      ").pt(8.25).background(kGrey),
            hScrollBar("hsbD", 1860, 8220, 2115, 315, 0, 20, 0).steps(1, 2),
            button("cmdImpuls", 4020, 7260, 795, 675, "Berg").bold(),
            button("cmdTal", 4020, 7920, 795, 675, "Tal").pt(12).bold(),
            frame("frm3", 4860, 7260, 1455, 1275, "rechtes Ende"),
            optionButton("optRN", 4920, 7500, 1335, 285, "fehlt"),
            optionButton("optrf", 4920, 7800, 1335, 285, "fest"),
            optionButton("optrl", 4920, 8100, 1335, 285, "lose"),
            button("cmdText", 6840, 7260, 915, 615, "&Text"),
            button("cmdPrint", 6840, 7860, 915, 615, "&Drucker"),
            button("cmdExit", 7800, 7260, 975, 1215, "&Unter- Haupt-  Menü  Ende").background(rgb(255, 255, 128)),
            standard::runButton(8880, 7260, 1335, 675, "&Weiter").background(rgb(255, 255, 128)),
            button("cmdNeu", 8880, 7920, 1335, 555, "&Null-Stellung   Neustart").pt(8.25),
            textBox("txtZusatz", 10260, 7260, 1515, 675, "Kurzhalt: Klick  unten\nschnell  langsam")
                .pt(8.25).background(kGrey).centred(),
            standard::speedSlider(10320, 7920, 1455, 555, 0, 100, 2),
        }};
    s.scale = {17.73134, 15.07895};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 100;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        // The last paragraph reaches below 2220, where the OK button stood: it stands below the text.
        QSize(8985, 3210),
        {
            explanationText(0, 240, 120, 7185, 360, "Wellenausbreitung auf einem Seil mit Dichtesprung"),
            explanationText(1, 120, 600, 8760, 585,
                            "Das Seil besteht aus zwei Teilen unterschiedlicher Masse je Meter,                       "
                            "     das  Massenverhältnis ist zwischen  1:9  (rechts dick)  und  4:1  (links dick) "
                            "wählbar."),
            explanationText(2, 120, 1260, 8400, 1170,
                            "Fordern Sie als Wellenform zunächst den Berg an.                                         "
                            "Betrachten Sie die Reflexion und den Phasensprung an der Sprungstelle sowie die Änderung "
                            "von Ausbreitungsgeschwindigkeit c und Schnelle v .                          Sie können "
                            "mit der Maus auch beliebige Wellenformen erzeugen."),
            explanationOk(7080, 2520, 1215, 375),
        }};
    return s;
}

}  // namespace

// MachineWindow receives the chain, the names of the run-mode and right-end options, true so that
// the crest and trough buttons are wired, and the frame period.
frmWelle9::frmWelle9(Program& program)
    : MachineWindow(program, welle9Setup(), Chain(dj::lastPoint, dj::coupling, dj::startTimeStep),
                    {QStringLiteral("optDau"), QStringLiteral("optEin"), QStringLiteral("optRN"),
                     QStringLiteral("optrf"), QStringLiteral("optrl"), true},
                    kMinimumFramePeriod)
{
    usePulses({100, 0.02, 0.01, 0.04});
    // Applies the members' start ratio and look to the machine and the drawing before anything
    // runs.
    setRatio(ratio_);
    showLook(look_);
    addArrowToLeftEnd();
    // Moving the mass slider changes the ratio, its text and the look in one handler.
    connect(controls().scrollBar("hsbMa"), &QScrollBar::valueChanged, this, &frmWelle9::ratioMoved);
    disconnect(button("cmdText"), &QPushButton::clicked, this, nullptr);
    // cmdText opens the explanation, and the run button is named "&Weiter" once it closes.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] { showText(QStringLiteral("&Weiter")); });
    // MachineWindow has removed this window's handlers from cmdNeu, so this restart is the only
    // one.
    connect(button("cmdNeu"), &QPushButton::clicked, this, &frmWelle9::restartFromRest);
    connect(&surface(), &Surface::mouseMoved, this, [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) {
        onMouseMoved(buttons, at);
    });
    // The right end starts fixed. The script's first start-up switches it to missing.
    selectRightEnd(RightEnd::Fixed);
}

// In single-step mode an asked "&Weiter" becomes "Einzel Weiter"; other captions pass unchanged.
QString frmWelle9::runCaption(const QString& asked) const
{
    if (asked == QStringLiteral("&Weiter") && singleStep())
        return QStringLiteral("Einzel Weiter");
    return asked;
}

// Before the first run click, continuous mode is selected so that one run-mode option is checked.
void frmWelle9::beforeRunClick()
{
    centre();
    if (mode_ == 0)
        selectRunMode(false);
}

// Unlike the base reaction, which lowers the run flag, this raises it to 1. onRunButton then
// always takes its plain runClick branch.
void frmWelle9::runModeChosen(bool single)
{
    // Choosing a mode stops a running machine: the run flag is raised and a run click made.
    setSingleStep(single);
    button("cmdStart")->setText(single ? QStringLiteral("Einzel Weiter") : QStringLiteral("Weiter"));
    runner().setRunFlag(1);
    onRunButton();
}

// The time step is reapplied because dj::timeStepFor depends on the ratio.
void frmWelle9::setRatio(double r)
{
    ratio_ = r;
    machine().setHeavyPart(dj::firstHeavyPoint, r);
    askTimeStep(wantedTimeStep_);
}

// The machine gets timeStepFor(dt, ratio_), so every later ratio change recomputes it from the
// same wanted step.
void frmWelle9::askTimeStep(double dt)
{
    // The light right part's smaller step is not remembered: it goes with the ratio that needs it.
    wantedTimeStep_ = dt;
    machine().setTimeStep(dj::timeStepFor(dt, ratio_));
}

// Points left of firstHeavyPoint take the left radius and tint, and the rest take the right ones.
// The lambdas read look_ when points are drawn, so they follow the stored look.
void frmWelle9::showLook(const dj::Look& look)
{
    look_ = look;
    setLook({pointX,
             [this](int i) { return i < dj::firstHeavyPoint ? look_.left.radius : look_.right.radius; },
             [this](int i) { return tintColour(i < dj::firstHeavyPoint ? look_.left.tint : look_.right.tint); }, 335,
             0.01});
}

// Look, time step and end damper all follow the current ratio, and all three are refreshed
// together.
void frmWelle9::applyRatioLook()
{
    showLook(dj::lookForRatio(ratio_));
    askTimeStep(wantedTimeStep_);
    machine().setEndDamper(matchedEndDamper(dj::coupling, ratio_));
}

// The slider value is turned into a ratio and its text by density_jump; the label, the machine and
// the look follow.
void frmWelle9::ratioMoved(int value)
{
    const dj::Ratio ratio = dj::ratioFromSlider(value);
    controls().label("txtM")->setText(QString::fromStdString(ratio.text));
    setRatio(ratio.r);
    applyRatioLook();
}

void frmWelle9::printInstructions()
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(20, 5, "Massenverhältnis zwischen 1:9 (rechts dick) und 4:1 (links dick) wählbar");
    s.printAt(20, 20, "a)'Berg' bzw. 'Tal' anfordern (Haupttaste auf 'Stop')");
    s.printAt(20, 35, "b) rotes Teilchen mit Maus auslenken (Haupttaste auf 'Stop')");
    s.printAt(20, 50, "Auch 'Einzelschritt + Teilchen-Schnelle' anfordern.");
    s.foreColor = kBlack;
}

// The rope is rested, the ratio reset and the right end set to missing only while mode_ is 0,
// which is before the first run and after cmdNeu. Every pass then sets mode_ to 1 and applies the
// damper, start step, rest, drawn heights, instructions and start look.
Script frmWelle9::script()
{
    Surface& s = surface();
    Runner& run = runner();
    for (;;) {
        startUpNeeded_ = false;
        if (mode_ == 0) {
            s.clear();
            machine().setTime(0);
            machine().rest();
            pulseSource().cancel();
            setRatio(dj::startRatio);
            // The slider stays where it was; the text names the ratio the rope now has.
            controls().label("txtM")->setText(QString::fromStdString(dj::ratioText(ratio_)));
            selectRightEnd(RightEnd::Missing);
        }
        mode_ = 1;
        machine().setEndDamper(matchedEndDamper(dj::coupling, ratio_));
        s.printAt(85, 460, "Einstellungen an Welle");
        askTimeStep(dj::startTimeStep);
        machine().rest();
        forgetDrawnChain();
        printInstructions();
        showLook(dj::startLook());

        for (;;) {
            // Each frame first tells the pulse source the frame's time and reads the damping from
            // hsbD again, so the slider acts while the rope runs.
            pulseSource().beginFrame(machine().time());
            machine().setDamping(controls().scrollBar("hsbD")->value());
            // The callback runs after movePoints with the frame's start time. wasRunning is read
            // before leftEnd(t), which may finish the pulse; the buttons are enabled again once a
            // running pulse is no longer busy.
            advanceFrame([this](double t) {
                const bool wasRunning = pulseSource().running();
                if (const auto y0 = pulseSource().leftEnd(t))
                    machine().placeLeftEnd(*y0);
                if (wasRunning && !pulseSource().busy())
                    enablePulseButtons(true);
            });
            if (singleStep()) {
                s.foreColor = kRed;
                s.printAt(5, 385, "Teilchen-Schnelle");
                s.foreColor = kBlack;
            }
            // startUpNeeded_, set by cmdNeu, leaves the frame loop for a new start-up.
            co_await run.frameCheckpoint(1);
            if (startUpNeeded_)
                break;
            mode_ = 2;
            // tidyDue is true on every 20th frame, when the strips that moving circles may have
            // soiled are redrawn.
            if (tidyDue())
                tidy();
        }
    }
}

// Wipes the left strip and, with a fixed end, the right strip. Outside single-step mode it also
// wipes the whole rope area, so the velocity bars are kept only in single step. It then redraws
// the red rest line at 200 and the texts.
void frmWelle9::tidy()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    s.filledBox({5, 0}, {15, 500}, erase);
    if (machine().rightEnd() == RightEnd::Fixed)
        s.filledBox({645, 50}, {665, 500}, erase);
    if (!singleStep())
        s.filledBox({1, 25}, {670, 475}, erase);
    s.line({5, 200}, {644, 200}, kRed);
    if (singleStep()) {
        s.foreColor = kRed;
        s.printAt(5, 385, "Teilchen-Schnelle");
        s.foreColor = kBlack;
    }
    s.printAt(85, 460, "Einstellungen an Welle");
    printInstructions();
}

// With the run flag at 1 the mouse time step and the ratio's look are applied. dragLeftEnd checks
// the flag and the strip itself.
void frmWelle9::onMouseMoved(Qt::MouseButtons buttons, QPointF at)
{
    printInstructions();
    if (runner().runFlag() == 1) {
        askTimeStep(dj::mouseTimeStep);
        applyRatioLook();
    }
    dragLeftEnd(buttons, at);
}

void frmWelle9::restartFromRest()
{
    // The next run click starts the whole start-up again, within the pass the window owns.
    mode_ = 0;
    // startUpNeeded_ breaks the script's frame loop, and mode_ 0 makes the following start-up
    // reset ratio and right end.
    startUpNeeded_ = true;
    runner().setRunFlag(0);
    Surface& s = surface();
    s.clear();
    machine().setTime(0);
    pulseSource().cancel();
    machine().rest();
    forgetDrawnChain();
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    enablePulseButtons(true);
    printInstructions();
    askTimeStep(dj::startTimeStep);
    pressRun();
}

}  // namespace welle
