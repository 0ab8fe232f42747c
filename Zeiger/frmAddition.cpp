/*
 * Builds and runs the window showing the addition of two oscillations of equal frequency by
 * phasors. additionSetup describes the controls, drawing scale and explanation window, and the
 * constructor ties the three sliders to their readouts. script() is a coroutine: its set-up draws
 * the axes and waits for a click. Each loop pass then erases the previous frame and draws green,
 * red, the parallelogram side and the blue sum with their projections onto the s(t) plot.
 * nextClick suspends it until onRunButton or onAgainButton resumes it through pendingClick_, and
 * restartIfAgain after every wait handles the again button.
 */
#include "frmAddition.h"

#include "model/addition.h"
#include "number_text.h"
#include "standard_controls.h"

namespace zeiger {

using namespace shell;

namespace {

const QColor kGreen = rgb(0, 254, 0);
const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kCentreDot = rgb(0, 120, 120);

// The automatic part runs at the angular speed of 1a's phasor with its slider at rest
// (2.5 s per turn): 50 ms per frame, one turn in 50 frames.
constexpr double kAutomaticPauseMicroseconds = 50'000;

// Legend boxes above the drawing: bold, centred, white 12 pt text on the given background colour.
ControlSpec legend(const QString& name, int x, int y, int w, int h, const QString& text, QColor back)
{
    return textBox(name, x, y, w, h, text).pt(12).bold().centred().foreground(Qt::white).background(back);
}

DemoSetup additionSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmAddition"),
        QStringLiteral("1b) Addition von Schwingungen gleicher Frequenz"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        8.25,
        {
            standard::controlPanel(480, 6840, 10695, 1575),
            legend("txtG", 4920, 240, 975, 495, " Grün", rgb(0, 255, 0)),
            legend("txtR", 5880, 240, 1095, 495, " +  Rot   ", rgb(255, 128, 128)),
            legend("txtB", 6960, 240, 1215, 495, " =  Blau   ", rgb(128, 128, 255)),
            standard::runButton(9630, 6975, 1500, 705, "&Weiter"),
            standard::againButton(9630, 7725, 1500, 525, "     nochmal             ( +Weiter )      ").pt(9.75),
            standard::menuButton(8055, 6975, 1455, 1275, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            standard::textButton(600, 6960, 1005, 600, "Text").pt(9.75),
            standard::printButton(600, 7620, 1005, 690, "cmdDruck").pt(9.75),
            hScrollBar("hsbWinkel", 1680, 7425, 2535, 420, 0, 100, 25),
            textBox("cxtWinkel", 2520, 6960, 1095, 375, "").centred().borderless(),
            textBox("txtW", 1665, 7920, 2535, 375, "0°  Winkel Rot gegen  Grün   360°").borderless(),
            hScrollBar("hsbAmpR", 4260, 7440, 1785, 435, 0, 100, 60),
            textBox("txtAmpR", 4800, 6960, 975, 375, "").borderless(),
            textBox("txtAR", 4380, 7920, 1710, 375, "0   Amplitude Rot 100").foreground(rgb(255, 0, 0)).borderless(),
            hScrollBar("hsbAmpB", 6120, 7380, 1875, 495, 0, 100, 50),
            textBox("txtAmpB", 6600, 6960, 855, 375, "").borderless(),
            textBox("txtAB", 6120, 7920, 1875, 375, "0   Amplitude Grün   100").foreground(rgb(0, 128, 0)).borderless(),
        }};
    s.scale = {15, 14.4};
    s.drawWidth = 1;
    s.fontPoints = 8.25;
    s.protocol = Protocol::Arming;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8340, 4275),
        {
            explanationText(0, 60, 180, 8085, 420, "Addition von Schwingungen gleicher Frequenz durch Zeigeraddition"),
            explanationText(1, 120, 600, 8100, 1665,
                            "Zwei Schwingungen (grün und rot) gleicher Frequenz sollen superponiert (überlagert) "
                            "werden. Dazu addiert man ihre rotierenden Zeiger wie Vektoren.  Im Gegensatz zu Vektoren "
                            "zeigen sie nicht eine Richtung durch einen Pfeil markiert, sondern wie ein Uhrzeiger auf "
                            "eine Zahl. Ihr Ende markiert ein Kreis.  Die Resultierende hängt vom Winkel zwischen beiden "
                            "Zeigern ab;          ändern Sie ihn, ebenfalls die grüne und die rote Amplitude."),
            explanationText(2, 120, 2520, 7800, 945,
                            "In der klassischen Physik braucht man die Projektionen auf die vertikale Gerade als "
                            "s-Auslenkungen. Sie gibt  im  s(t)-Diagramm die momentane Elongation  s(t)  an (s. Teil a)."),
            label("Label1", 120, 3540, 6555, 615,
                  "Wann hat die Resultierende ständig den Wert Null?                    Wann ist sie gleich der "
                  "Summe der beiden Einzelamplituden?")
                .font("Arial").pt(12).transparent(),
            explanationOk(6780, 3840, 1215, 375),
        }};
    return s;
}

}  // namespace

frmAddition::frmAddition(Program& program) : DemoWindow(program, additionSetup())
{
    Controls& c = controls();
    // The angle readout goes through Addition::angleFromScrollValue and gets a degree sign. The
    // amplitude readouts show the raw slider values.
    connect(c.scrollBar("hsbWinkel"), &QScrollBar::valueChanged, this, [this](int v) {
        controls().label("cxtWinkel")->setText(NumberText::signedBlank(Addition::angleFromScrollValue(v)) + u'°');
    });
    connect(c.scrollBar("hsbAmpR"), &QScrollBar::valueChanged, this,
            [this](int v) { controls().label("txtAmpR")->setText(NumberText::signedBlank(v)); });
    connect(c.scrollBar("hsbAmpB"), &QScrollBar::valueChanged, this,
            [this](int v) { controls().label("txtAmpB")->setText(NumberText::signedBlank(v)); });
    // Sets the fixed per-frame pause from kAutomaticPauseMicroseconds for the automatic part.
    runner().setFrameDelay(kAutomaticPauseMicroseconds, [] { return 1; });
    // The sub-menu's press is the first click: it runs the set-up.
    runner().setRunFlag(1);
}

// Records the stage, shows "&Weiter" and suspends the script until the stored callback is called:
// true from the run button, false from the again button.
Runner::External<bool> frmAddition::nextClick(int stage)
{
    runner().setStage(stage);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    return runner().waitFor<bool>([this](std::function<void(bool)> deliver) { pendingClick_ = std::move(deliver); });
}

void frmAddition::onRunButton()
{
    // The callback is taken out before it is called. Calling it resumes the script, which may call
    // nextClick and store a fresh callback that must not be cleared afterwards.
    if (auto deliver = std::exchange(pendingClick_, nullptr)) {
        // The click runs the next step; should that step start the animation, it runs until a
        // further click stops it.
        runner().setRunFlag(0);
        deliver(true);
        return;
    }
    // With no step waiting, the runner deals with the click itself, e.g. to stop or continue the
    // animation.
    runner().runClick();
}

void frmAddition::onAgainButton()
{
    // The again request is registered before the script resumes, so the restartIfAgain that
    // follows the wait sees it.
    runner().againClick();
    if (auto deliver = std::exchange(pendingClick_, nullptr))
        deliver(false);
}

void frmAddition::setSlidersEnabled(bool enabled)
{
    for (const char* name : {"hsbWinkel", "hsbAmpR", "hsbAmpB"})
        controls().scrollBar(QString::fromLatin1(name))->setEnabled(enabled);
}

// Time axis along centreY from axisX to axisEndX, plus a vertical axis from y 10 to 440.
void frmAddition::drawAxes()
{
    Surface& s = surface();
    s.line({Addition::axisX, Addition::centreY}, {Addition::axisEndX, Addition::centreY}, Qt::black);
    s.line({Addition::axisX, 10}, {Addition::axisX, 440}, Qt::black);
}

Script frmAddition::script()
{
    using A = Addition;
    Surface& s = surface();
    Runner& run = runner();
    Controls& c = controls();
    const QColor erase = s.backColor();
    const QPointF centre(A::centreX, A::centreY);
    const auto tip = [](Phasor p) { return QPointF(A::tipX(p), A::tipY(p)); };
    // Leaves width 2 and the solid style behind, which the drawing after each call relies on.
    const auto dashDotAxis = [&] {
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::DashDot;
        s.line(centre, {A::axisX, A::centreY}, Qt::black);
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
    };

    // Set-up; the again button comes back here, to a clear surface and the sliders as they are.
    s.clear();
    // Only the first set-up writes the angle readout and sets the amplitudes to 100 and 80. Later
    // set-ups keep whatever the sliders show.
    if (firstRun_) {
        firstRun_ = false;
        c.label("cxtWinkel")->setText(NumberText::signedBlank(A::angleFromScrollValue(c.scrollBar("hsbWinkel")->value())) + u'°');
        c.scrollBar("hsbAmpR")->setValue(100);
        c.scrollBar("hsbAmpB")->setValue(80);
    }
    setSlidersEnabled(true);
    button("cmdStart")->setEnabled(true);
    // Resetting the count restarts the stepping rules of stepsWaitFor and runsByItselfAfter.
    framesComplete_ = 0;
    int t = 0;
    s.foreColor = Qt::black;
    s.printAt(200, 440, QStringLiteral("Bitte Winkel und Amplituden einstellen"));
    drawAxes();
    s.printAt(690, 240, QStringLiteral("Zeit t"));
    s.circle(centre, 3, Qt::black);
    dashDotAxis();
    co_await nextClick(1);
    co_await run.restartIfAgain();

    // Start of the animation: the sliders' values hold for the whole run.
    const Addition model(A::angleFromScrollValue(c.scrollBar("hsbWinkel")->value()),
                         c.scrollBar("hsbAmpR")->value(), c.scrollBar("hsbAmpB")->value());
    // Erases the prompt text printed at (200, 440).
    s.filledBox({200, 440}, {500, 460}, erase);
    AdditionFrame old, now;   // before the first frame every "old" tip sits at the centre
    for (;;) {
        // Step A: wipe the last frame's phasors, draw green.
        setSlidersEnabled(false);
        // The previous frame's tips become the ones to erase, and the frame for time t is computed
        // from the model.
        old = now;
        now = model.frame(t);
        dashDotAxis();
        for (Phasor p : {old.green, old.red, old.sum})
            s.circle(tip(p), 3, erase);
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::DashDot;
        for (Phasor p : {old.green, old.red, old.sum})
            s.line(tip(p), {A::axisX + A::plotStep * t, A::tipY(p)}, erase);
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        // At t = 0 the old frame is the default one, so the green side and its dotted partner are
        // only erased from the second frame on. Besides the line, 21 points spaced every 5 % go
        // over the dotted red side.
        if (t > 0) {
            s.line(centre, tip(old.green), erase);
            s.line(tip(old.green), tip(old.sum), erase);
            for (int k = 0; k <= 20; ++k) {
                const double f = 0.05 * k;
                s.point(tip(old.green) + f * (tip(old.sum) - tip(old.green)), erase);
            }
        }
        // These are erased even at t = 0, when all old tips sit at the centre and the lines have
        // no length.
        s.line(centre, tip(old.red), erase);
        s.line(centre, tip(old.sum), erase);
        s.line(tip(old.red), tip(old.sum), erase);
        s.line(centre, tip(now.green), kGreen);
        s.circle(tip(now.green), 3, kGreen);
        // stepsWaitFor decides from the completed-frame count whether this step waits for a click.
        // restartIfAgain is checked either way.
        if (A::stepsWaitFor(framesComplete_))
            co_await nextClick(2);
        co_await run.restartIfAgain();

        // Step B: red, from the centre.
        s.line(centre, tip(now.red), kRed);
        s.circle(tip(now.red), 3, kRed);
        s.circle(centre, 6, Qt::black);
        if (A::stepsWaitFor(framesComplete_))
            co_await nextClick(3);
        co_await run.restartIfAgain();

        // Step C: the parallelogram side, green, from the red tip.
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line(tip(now.red), tip(now.sum), kGreen);
        if (A::stepsWaitFor(framesComplete_))
            co_await nextClick(4);
        co_await run.restartIfAgain();

        // Step D: the sum, the other side, and the three s(t) points with their projections.
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        drawAxes();
        s.line(centre, tip(now.sum), kBlue);
        s.circle(tip(now.sum), 3, kBlue);
        // The frame counts as complete once the sum is drawn. The checks after step D therefore
        // see the new count.
        ++framesComplete_;
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line(tip(now.green), tip(now.sum), kRed);
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        const double x = now.plotX;
        // Three circles at the plot x mark the s(t) values of red, green and the sum, one per tip
        // height.
        s.circle({x, A::tipY(now.red)}, 2, kRed);
        s.circle({x, A::tipY(now.green)}, 2, kGreen);
        s.circle({x, A::tipY(now.sum)}, 2, kBlue);
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::DashDot;
        s.line(tip(now.red), {x, A::tipY(now.red)}, kRed);
        s.line(tip(now.green), {x, A::tipY(now.green)}, kGreen);
        s.line(tip(now.sum), {x, A::tipY(now.sum)}, kBlue);
        s.drawStyle = DrawStyle::Solid;
        s.drawWidth = 2;
        // The centre dot is drawn last because the lines of this frame pass over it.
        s.circle(centre, 4, kCentreDot);
        ++t;

        // Until the animation runs by itself, every frame ends with a wait at stage 8 before the
        // next pass.
        if (!A::runsByItselfAfter(framesComplete_)) {
            co_await nextClick(8);
            co_await run.restartIfAgain();
            continue;
        }
        // Addition::continuesAfter on the new frame ends the loop.
        if (!A::continuesAfter(now))
            break;
        // From here on a click stops the animation after a frame, and the next one goes on.
        co_await run.frameCheckpoint(8);
    }

    // The end: the run button is off, and a click made by the program changes nothing either.
    button("cmdStart")->setEnabled(false);
    // Every further click at kEndStage waits again, so only the again button leaves the end.
    while (!run.againRequested())
        co_await nextClick(kEndStage);
    co_await run.restartIfAgain();
}

}  // namespace zeiger
