/*
 * Builds the standing-wave demonstration from its pieces. topf4Setup describes the window, its
 * controls and the explanation window for the DemoWindow base, and the constructor rewires the
 * run, text and print buttons. Each run click asks stepper_ what to do: draw the intro, prepare
 * the waves, start or restart the animation, or leave. The script coroutine is the one animation
 * pass. Each frame reads the current step's content, advances waves_ and draws rows a to d with
 * checkpoints between them. The tip arrays remember what was drawn so that the next frame can wipe
 * it by redrawing it in the background colour.
 */
#include "frmTopf4.h"

#include "printing.h"
#include "standard_controls.h"

#include <QPointer>
#include <QShortcut>

namespace wavephasor {

using namespace shell;

namespace {

using L = CounterWaveLayout;

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 180, 0);
const QColor kBlack = rgb(0, 0, 0);

// The run button's caption, set again on every run click and whenever the explanation window
// closes.
const QString kWeiter = QStringLiteral("&Weiter");

// Stage numbers of the checks: after row a, after row c, and the pump inside row d.
constexpr int kAfterRowA = 1;
constexpr int kAfterRowC = 2;
constexpr int kInsideRowD = 3;

// Converts the model's Point to the QPointF that the Surface calls take.
QPointF at(Point p) { return {p.x, p.y}; }

// The captions of the sum's steps come after the green note and colour the row c label.
bool captionFollowsNodeNote(StepCaption c)
{
    // The script tests the same caption before and after the node note, so every caption prints
    // exactly once per frame. These two print last, and the others print before the note.
    return c == StepCaption::SecondWaveOnTop || c == StepCaption::SumAdded;
}

// The controls named here are the ones the constructor and the draw methods look up by name, such
// as "cmdtext" and "cmdDruck".
DemoSetup topf4Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmTopf4"),
        QStringLiteral("2b) Addition gegenläufiger Wellen zur stehenden"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(4020, 7080, 7200, 1215),
            button("cmdtext", 4200, 7200, 975, 495, "Text"),
            standard::printButton(4200, 7680, 975, 495, "cmdDruck"),
            standard::menuButton(5340, 7200, 1455, 975, "   &Untermenü         Hauptmenü             Ende"),
            standard::runButton(6960, 7200, 1815, 615, kWeiter),
            standard::againButton(6960, 7800, 1815, 375, "nochmal(+Weiter)"),
            textBox("lblSchnell", 9000, 7200, 2055, 495, " Kurzhalt:  Klick unten \nschnell        langsam")
                .pt(8.25).bold().centred(),
            standard::speedSlider(9000, 7680, 2055, 495, 10, 5000, 2000),
        }};
    s.scale = {17.76563, 21.4875};
    s.drawWidth = 2;
    s.fontPoints = 12;
    // The window keeps the run flag at 1 while it animates, so the toggle protocol's frame
    // checkpoints never pause: they pump, test the quit flag and wait the frame delay.
    s.protocol = Protocol::Toggle;
    s.delayConstant = 200;
    s.textKind = TextKind::Flag;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8475, 4785),
        {
            explanationText(0, 240, 120, 7185, 360, "Stehende Welle aus zwei gegenläufigen Wellen erzeugt"),
            explanationText(1, 180, 780, 7800, 825,
                            "a)  Eine nach rechts laufende Quer-Welle mit konstanter Zeigerlänge.          b)  Nach "
                            "links laufende Welle gleicher Wellenlänge und gleicher Amplitude.       Der mitlaufende "
                            "Punkt gibt die Geschwindigkeit der Wellenphase an."),
            explanationText(2, 180, 1680, 7680, 810,
                            "c)  Durch Superposition beider Wellen entsteht eine stehende Querwelle.    d)  Die Länge "
                            "ihrer rotierenden Zeiger hängt periodisch vom Ort ab,                bleibt aber zeitlich "
                            "konstant, während die Elongationen schwingen."),
            explanationText(4, 180, 2640, 6885, 345,
                            "Man findet stehende Querwellen bei allen Saiten-Instrumenten."),
            explanationText(3, 180, 3060, 8220, 1440,
                            "Beachten Sie, wie die Knoten der stehenden Welle entstehen, also die am Ort "
                            "verbleibenden Nullstellen der Elongation (obwohl ständig zwei Wellen darüber laufen). "
                            "Warum ist ihr Abstand gleich Lambda/2 ?                                             "
                            "Halten Sie dazu den Lauf durch Klick auf den 'Tempo-Balken' kurz an                und "
                            "betrachten die Zeiger an den gestrichelten Knotenlinien.  "),
            explanationOk(6960, 4260, 1215, 375),
        }};
    return s;
}

}  // namespace

// Counts the animation passes alive; it lives in the coroutine frame, so a pass counts from
// its start until its frame is destroyed. The counter outlives the window's own members,
// which the runner's coroutine frame may outlive by a moment when the window is destroyed.
struct frmTopf4::PassGuard {
    // Construction raises live and lifts most to it when live is higher. A second, nested pass
    // would make live 2 and so most 2, which is what mostLivePasses reports.
    explicit PassGuard(std::shared_ptr<PassCount> count) : count_(std::move(count))
    {
        count_->live += 1;
        count_->most = std::max(count_->most, count_->live);
    }
    // The count is shared through shared_ptr, so this decrement is still valid when the window has
    // been destroyed before the coroutine frame.
    ~PassGuard() { count_->live -= 1; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
    std::shared_ptr<PassCount> count_;
};

frmTopf4::frmTopf4(Program& program) : DemoWindow(program, topf4Setup())
{
    // As the default button, it is the one that the dialog-style Enter handling would press.
    QPushButton* run = button("cmdStart");
    run->setDefault(true);
    // The caption of this window's run button stays "Weiter"; the runner's captions are for
    // the shared protocols.
    disconnect(&runner(), &Runner::captionChanged, run, nullptr);
    // Qt::Key_Enter is the keypad key and Qt::Key_Return the main one. Both click the run button
    // through shortcuts owned by the window.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, run, &QPushButton::click);
    connect(button("cmdtext"), &QPushButton::clicked, this, &frmTopf4::showText);
    // Printing here leaves the picture as it is: the next run click clears it for good.
    disconnect(button("cmdDruck"), &QPushButton::clicked, this, nullptr);
    connect(button("cmdDruck"), &QPushButton::clicked, this, &frmTopf4::printWithoutFreeze);
    // Start on load: the first run click draws the intro.
    onRunButton();
}

void frmTopf4::onRunButton()
{
    // The caption is reset here because the runner's caption updates were disconnected in the
    // constructor.
    button("cmdStart")->setText(kWeiter);
    // The stepper alone decides what a click means, so the same button walks through intro,
    // preparation, animation and leaving.
    switch (stepper_.runClick()) {
    case CounterStepper::Action::ShowIntro:
        drawIntro();
        break;
    case CounterStepper::Action::Prepare:
        prepare();
        break;
    case CounterStepper::Action::StartAnimation:
        startAnimation();
        break;
    case CounterStepper::Action::Leave:
        leave();
        break;
    }
}

void frmTopf4::onAgainButton()
{
    // The request is only recorded here. The script takes it with takeAgain at the top of its next
    // frame.
    stepper_.againClick();
}

void frmTopf4::startAnimation()
{
    // A running animation starts anew at its next frame, with the raised step; the pass stays
    // the same, so clicks never pile up runs.
    if (runner().state() == Runner::State::Running) {
        restartRequested_ = true;
        return;
    }
    // The click reaches the runner only when no pass is running.
    runner().runClick();
}

void frmTopf4::showText()
{
    // The QPointer lets the close handler skip the caption reset if the run button is gone by
    // then.
    ExplanationWindow* text = showExplanation();
    QPointer<QPushButton> run = button("cmdStart");
    connect(text, &ExplanationWindow::closed, this, [run] {
        if (run)
            run->setText(kWeiter);
    });
}

void frmTopf4::printWithoutFreeze()
{
    // Holding the runner keeps the animation still while printing, and the completion callback
    // releases it. The callback ignores its bool result and does nothing if the window has been
    // destroyed.
    runner().hold();
    QPointer<frmTopf4> self(this);
    printWindow(this, [self](bool) {
        if (self)
            self->runner().release();
    });
}

void frmTopf4::drawIntro()
{
    Surface& s = surface();
    s.clear();
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(30, 20, "Überlagerung von zwei gegenläufigen Wellen  ");
    s.setFontBold(false);
    s.setFontSize(12);
    s.foreColor = kRed;
    s.printAt(240, 100, "Welle nach rechts");
    s.printAt(260, 113, "--------------->");
    s.foreColor = kBlue;
    s.printAt(240, 135, "  Welle nach links ");
    s.printAt(260, 148, "<---------------");
    s.foreColor = kBlack;
    // The run button is enabled again so that the next click can move the stepper on.
    button("cmdStart")->setEnabled(true);
}

void frmTopf4::prepare()
{
    // Clearing rowCWipePossible_ keeps the next row c from wiping figures stored before this
    // preparation.
    waves_.prepare();
    rowCWipePossible_ = false;
    button("cmdStart")->setEnabled(true);
}

void frmTopf4::setDelay(int delayConstant)
{
    // The lambda reads the slider again each time the runner asks for it, so moving the slider
    // takes effect without another setDelay call.
    QScrollBar* speed = controls().scrollBar("hsbSpeed");
    runner().setFrameDelay(delayConstant, [speed] { return speed->value(); });
}

// Axes b and c appear only in steps that show those rows. Width and style go back to 2 and Solid,
// which every other draw method assumes.
void frmTopf4::drawAxes(const StepContent& c)
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({L::firstX, L::rowAY}, {L::axisEndX, L::rowAY}, kGreen);
    if (c.axisB)
        s.line({L::firstX, L::rowBY}, {L::axisEndX, L::rowBY}, kGreen);
    if (c.axisC)
        s.line({L::firstX, L::rowCY}, {L::axisEndX, L::rowCY}, kGreen);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
}

// One pass covers indices 0 to highestIndex inclusive, so highestIndex 3 draws four phasors. The
// stored tips must fit kMaxPhasors.
void frmTopf4::drawRowA()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    for (int i = 0; i <= waves_.highestIndex(); ++i) {
        const QPointF centre(counterPhasorX(i), L::rowAY);
        auto& previous = rowATips_[static_cast<std::size_t>(i)];
        if (rowADrawn_) {
            // Until the first draw after a clear there is no stored tip, so the wipe is skipped.
            s.line(centre, at(previous), erase);
            s.circle(at(previous), L::tipRadius, erase);
        }
        previous = waves_.redTip(i);
        s.line(centre, at(previous), kRed);
        s.circle(at(previous), L::tipRadius, kRed);
    }
    rowADrawn_ = true;
    // The label is printed after the phasors, so wipes made this frame cannot erase it.
    s.printAt(5, 30, "a)");
}

void frmTopf4::drawRedPoint(bool headline)
{
    Surface& s = surface();
    if (headline) {
        s.foreColor = kRed;
        s.printAt(50, 5, " Welle nach rechts; laufender Punkt zeigt Fortschreiten der Phase.");
        s.foreColor = kBlack;
    }
    // The model decides whether the old dot is wiped and whether a new one is drawn, so the point
    // can leave or enter the row.
    const RunningPointMove m = waves_.moveRedPoint();
    if (m.wipeOld)
        s.circle({m.oldX, L::redPointY}, L::runningPointRadius, s.backColor());
    if (m.drawNew)
        s.circle({m.newX, L::redPointY}, L::runningPointRadius, kRed);
}

// Works like drawRowA, with the blue tips and rowBDrawn_.
void frmTopf4::drawRowB()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    for (int i = 0; i <= waves_.highestIndex(); ++i) {
        const QPointF centre(counterPhasorX(i), L::rowBY);
        auto& previous = rowBTips_[static_cast<std::size_t>(i)];
        if (rowBDrawn_) {
            s.line(centre, at(previous), erase);
            s.circle(at(previous), L::tipRadius, erase);
        }
        previous = waves_.blueTip(i);
        s.line(centre, at(previous), kBlue);
        s.circle(at(previous), L::tipRadius, kBlue);
    }
    rowBDrawn_ = true;
    s.printAt(5, 100, "b)");
}

void frmTopf4::drawBluePoint()
{
    Surface& s = surface();
    const RunningPointMove m = waves_.moveBluePoint();
    if (m.wipeOld)
        s.circle({m.oldX, L::bluePointY}, L::runningPointRadius, s.backColor());
    if (m.drawNew)
        s.circle({m.newX, L::bluePointY}, L::runningPointRadius, kBlue);
}

// The dotted node lines use width 1, then the Solid width-2 defaults are restored for the callers.
void frmTopf4::drawNodeLines()
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    for (int k = 0; k < nodeLineCount; ++k)
        s.line({nodeLineX(k), nodeLineTopY}, {nodeLineX(k), nodeLineBottomY}, kGreen);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
}

void frmTopf4::printStepCaption(StepCaption caption)
{
    // Each caption leaves its colour as ForeColor, so the row labels that follow in the same
    // frame print in it.
    Surface& s = surface();
    // LengthCurve and None print nothing here. The script prints the LengthCurve text itself in
    // row d.
    switch (caption) {
    case StepCaption::LeftWave:
        s.foreColor = kBlue;
        s.printAt(210, 300, "Gegenläufige Welle nach links");
        break;
    case StepCaption::FirstWaveAgain:
        s.foreColor = kRed;
        s.printAt(210, 300, "Nochmals die Zeiger der 1. Welle (rot)");
        break;
    case StepCaption::SecondWaveOnTop:
        s.foreColor = kBlue;
        s.printAt(210, 300, "Dazu die Zeiger der 2. Welle (blau)");
        break;
    case StepCaption::SumAdded:
        s.foreColor = kBlack;
        s.printAt(110, 300, " Nun die beiden übereinander stehenden Zeiger addiert (schwarz)");
        break;
    case StepCaption::LengthCurve:
    case StepCaption::None:
        break;
    }
}

// All three parts of each stored figure are wiped whatever this step shows, because the previous
// frame may have shown other parts. The new sum is then stored and only the flagged parts are
// drawn.
void frmTopf4::drawRowC(const StepContent& c)
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    for (int i = 0; i <= waves_.highestIndex(); ++i) {
        auto& previous = rowCFigures_[static_cast<std::size_t>(i)];
        if (rowCWipePossible_) {
            s.line(at(previous.centre), at(previous.redTip), erase);
            s.circle(at(previous.redTip), L::tipRadius, erase);
            s.line(at(previous.redTip), at(previous.blueTip), erase);
            s.circle(at(previous.blueTip), L::tipRadius, erase);
            // The black sum ends on the blue tip, whose circle is wiped already.
            s.line(at(previous.centre), at(previous.blueTip), erase);
        }
        previous = waves_.sum(i);
        // The red leg runs from the centre to the red tip, the blue leg continues from the red
        // tip, and the black sum joins the centre to the blue tip.
        if (c.rowCRed) {
            s.line(at(previous.centre), at(previous.redTip), kRed);
            s.circle(at(previous.redTip), L::tipRadius, kRed);
        }
        if (c.rowCBlue) {
            s.line(at(previous.redTip), at(previous.blueTip), kBlue);
            s.circle(at(previous.blueTip), L::tipRadius, kBlue);
        }
        if (c.rowCSum) {
            s.line(at(previous.centre), at(previous.blueTip), kBlack);
            s.circle(at(previous.blueTip), L::tipRadius, kBlack);
        }
    }
    // The label once after the row: the wipes of the first phasors may cross it.
    if (c.rowCRed)
        s.printAt(5, 160, "c)");
}

// Row d draws no wipes: the baseline, the vertical lines, the node lines and the note are redrawn
// over themselves every frame that shows row d.
void frmTopf4::drawLengthCurve()
{
    using C = LengthCurve;
    Surface& s = surface();
    s.line({C::baselineStartX, C::baselineY}, {C::baselineEndX, C::baselineY});
    // The vertical lines are drawn every lineStep values of u from firstU through lastU inclusive.
    for (int u = C::firstU; u <= C::lastU; u += C::lineStep)
        s.line({C::x(u), C::footY}, at(C::top(u)), kBlack);
    s.printAt(5, 230, "d)");
    drawNodeLines();
    printNodeNote();
}

void frmTopf4::printNodeNote()
{
    Surface& s = surface();
    s.foreColor = kGreen;
    s.printAt(95, 5, QStringLiteral("Grüne Linien: Rote und blaue Zeiger gegenphasig; Knoten  "));
    s.foreColor = kBlack;
}

// Circles mark every circleStep values of u, and are drawn after the pass point inside row d.
void frmTopf4::drawLengthCircles()
{
    using C = LengthCurve;
    Surface& s = surface();
    for (int u = C::firstU; u <= C::lastU; u += C::circleStep)
        s.circle(at(C::top(u)), C::circleRadius);
}

// The outer loop starts the animation afresh, and the inner loop draws one frame per iteration.
// The guard counts this pass until the coroutine frame is destroyed.
Script frmTopf4::script()
{
    PassGuard pass(passes_);
    Surface& s = surface();
    for (;;) {
        // Start: a clean surface and the slow first frame; phase and running points go on.
        s.clear();
        // After a clear, nothing on the surface is left to wipe, so all three rows start without
        // wipes.
        rowADrawn_ = rowBDrawn_ = rowCWipePossible_ = false;
        restartRequested_ = false;
        bool firstFrame = true;
        for (;;) {
            // Both restart checks come before anything is drawn, so the new start always begins on
            // a cleared surface.
            if (restartRequested_)
                break;
            // takeAgain consumes the request, so one click on the again button restarts the waves
            // only once.
            if (stepper_.takeAgain()) {
                waves_.restartFromAgain();
                break;
            }
            const StepContent c = stepContent(stepper_.step());
            // firstFrame is true only on the first frame after each clear.
            const FrameDelays delays = frameDelays(stepper_.step(), firstFrame);
            firstFrame = false;
            ++frames_;

            drawAxes(c);
            // The waves advance before row a, so rows a, b and c in one frame all show the same
            // phase.
            waves_.advance();
            drawRowA();
            if (c.redPoint)
                drawRedPoint(c.headline);
            setDelay(delays.first);
            co_await runner().frameCheckpoint(kAfterRowA);
            // Steps without a second half draw only row a and its point, then go straight to the
            // next frame.
            if (!c.secondHalf)
                continue;

            drawRowB();
            if (!captionFollowsNodeNote(c.caption))
                printStepCaption(c.caption);
            if (c.bluePoint)
                drawBluePoint();
            printNodeNote();
            drawNodeLines();
            if (captionFollowsNodeNote(c.caption))
                printStepCaption(c.caption);
            drawRowC(c);
            setDelay(delays.second);
            co_await runner().frameCheckpoint(kAfterRowC);
            // The flag is set only once a row c has been drawn, so the next frame's row c wipes
            // it.
            rowCWipePossible_ = true;

            if (c.rowD) {
                drawLengthCurve();
                // The pump inside row d sits between the curve and the circles.
                co_await runner().passPoint(kInsideRowD);
                drawLengthCircles();
                if (c.caption == StepCaption::LengthCurve) {
                    s.printAt(530, 250, "Zeigerlänge");
                    s.printAt(50, 300,
                              "Zeigerlänge der schwarzen Zeigerlängen ist räumlich gewellt, aber zeitlich konstant.");
                }
                s.printAt(50, 315,
                          "Auf den 4 gestrichelten Linien ist die Amplitude = 0, da rote und blaue Zeiger "
                          "gegenphasig.");
                // The last step draws its circles a second time, tells the stepper it has
                // finished, and ends the coroutine, which also destroys the pass guard.
                if (c.last) {
                    drawLengthCircles();
                    stepper_.finish();
                    co_return;
                }
            }
        }
    }
}

}  // namespace wavephasor
