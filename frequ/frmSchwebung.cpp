/*
 * Builds demonstration 3a from a declarative setup table and drives it from three sources: the run
 * button, whose action depends on state_; the two sliders, whose changes are bundled into one
 * scheduler turn; and the script coroutine, which draws one time-plot frame per checkpoint. All
 * drawing goes through the one Surface, whose pen colour, width and style persist between calls,
 * so each routine sets the ones it relies on before drawing. operating_ links the parts. The
 * slider handlers compute it from the damping and the frequency slider, the curve drawing marks it
 * on the resonance curve, and the time plot draws the response with its amplitude and phase. A
 * slider value maps to value / 10 Hz, so the 0 to 400 range covers the 0 to 40 Hz of the resonance
 * curve.
 */
#include "frmSchwebung.h"

#include "number_text.h"
#include "standard_controls.h"

#include <algorithm>
#include <QScrollBar>

namespace frequ {

using namespace shell;

namespace {

// Pen colours by role; each routine passes one to a drawing call or assigns it to foreColor before
// printing.
const QColor kInstruction = rgb(254, 0, 0);
const QColor kMarker = rgb(0, 0, 254);
const QColor kMarkerInPlot = rgb(0, 0, 255);
const QColor kCurve = rgb(0, 180, 0);
const QColor kOperating = rgb(0, 200, 0);
const QColor kPhase = rgb(255, 0, 0);
const QColor kResponse = rgb(0, 0, 255);

// HScroll2 runs from 0 to 400 and starts at 201, which is 0 to 40 Hz starting at 20.1 Hz. It
// starts hidden together with its scale txt1, and the second instruction reveals both.
DemoSetup schwebungSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSchwebung"),
        QStringLiteral("3a) Resonanzkurve, Amplitude und Phase"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(3585, 7380, 8235, 1275),
            vScrollBar("vsbD", 1935, 4050, 285, 2985, 15, 150, 20),
            textBox("txtD", 240, 5400, 1485, 330, "Dämpfung").borderless(),
            hScrollBar("HScroll2", 2205, 6750, 5895, 285, 0, 400, 201).hidden(),
            textBox("txt1", 2385, 7020, 5535, 345,
                    " 0                        10                          20                         30    Hz             40 ")
                .borderless().hidden(),
            textBox("txt2", 8280, 6435, 2775, 480, "     Erreger-Frequenz in Hz ").borderless(),
            textBox("Text2", 8685, 4320, 2850, 360, " ").borderless().foreground(rgb(0, 0, 192)),
            frame("Frame1", 3720, 7425, 1455, 870, "Phase ?"),
            optionButton("optPh", 3690, 7650, 1185, 285, "ja").pt(8.25),
            optionButton("optN", 3690, 8010, 1185, 255, "nein").pt(8.25),
            standard::textButton(5220, 7440, 855, 450),
            standard::printButton(5220, 7875, 855, 405),
            standard::menuButton(6120, 7425, 1575, 855, " &Untermenü   Hauptmenü    Ende"),
            standard::runButton(7740, 7440, 1815, 855, "&Weiter "),
            standard::speedLabel(9600, 7440, 2055, 555, "Kurzhalt:   Klick  unten ", "schnell          langsam"),
            standard::speedSlider(9600, 7920, 2055, 375, 3, 100, 10),
            standard::pic2(),
        }};
    s.scale = {17.73134, 16.77};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Arming;
    s.delayConstant = 300;
    s.textKind = TextKind::Flag;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8775, 4260),
        {
            explanationText(0, 3180, 120, 2565, 345, "Resonanz-Kurve"),
            explanationText(1, 120, 600, 8160, 600,
                            "1) Einstellen der Dämpfung links am Vertikal-Regler (sie nimmt nach unten zu).      "
                            "Dies erzeugt die grüne Resonanzkurve für 20 Hz Eigenfrequenz. "),
            explanationText(2, 120, 1320, 7920, 390,
                            "2) Einstellen der Erreger-(Zwangs-)Frequenz am unteren Horizontal-Regler."),
            explanationText(4, 120, 1860, 8565, 585,
                            "3) Klick auf 'Weiter' zeigt schwarz die Zwangs- und blau die Resonatorschwingung.     "
                            "Die Eigenfrequenz des Schwingers beträgt stets 20 Hz."),
            explanationText(5, 240, 2580, 7935, 1200,
                            "Die Zwangsfrequenz des Erregers und die Dämpfung des Schwingers können Sie während des "
                            "Laufs ändern.                                                        Zudem können Sie die "
                            "Phasenverschiebung anfordern;                                    sie zeigt, wie viel der "
                            "Schwinger hinter dem Erreger nachhinkt."),
            explanationOk(6420, 3780, 1215, 375),
        }};
    return s;
}

QString frequencyText(const QString& lead, double f)
{
    return lead + NumberText::signedBlank(f) + QStringLiteral(" Hz");
}

}  // namespace

// The run button starts disabled; onFrequencyChanged enables it once a frequency has been chosen.
frmSchwebung::frmSchwebung(Program& program) : DemoWindow(program, schwebungSetup())
{
    button("cmdStart")->setEnabled(false);
    connect(controls().scrollBar("vsbD"), &QScrollBar::valueChanged, this, &frmSchwebung::scheduleDamping);
    connect(controls().scrollBar("HScroll2"), &QScrollBar::valueChanged, this, &frmSchwebung::scheduleFrequency);
    // Only the button being switched on acts. The pair's mutual toggling therefore calls
    // onPhaseDisplay once per choice, not once for each button.
    connect(controls().option("optPh"), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            onPhaseDisplay(true);
    });
    connect(controls().option("optN"), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            onPhaseDisplay(false);
    });
    // On loading the window prepares itself with a press of its own run button.
    pressRunButton();
}

// The raw position is in tenths of a hertz, and callers divide by 10: 201 means 20.1 Hz.
int frmSchwebung::frequencySlider()
{
    return controls().scrollBar("HScroll2")->value();
}

// ----- The run button -----

void frmSchwebung::pressRunButton()
{
    // The strip is wiped on every click, whatever the state, including a click that only stops the
    // plot.
    wipeStripBelowDiagram(surface().backColor());
    // New leads to Initialised, and the next click draws the curves and reaches CurveDrawn. A
    // damping change sets DampingChanged and redraws at once. From CurveDrawn the click starts the
    // script, which sets Plotting on every frame.
    switch (state_) {
    case New:
        initialise();
        return;
    case Initialised:
    case DampingChanged:
        drawCurves();
        return;
    case CurveDrawn:
        // A click while the plot runs (the damping was just changed) asks it to stop; it never
        // starts a second plot inside the first.
        if (runner().state() == Runner::State::Running) {
            runner().runClick();
            return;
        }
        // This is set before the run click, so the script's next pass, whether fresh or resumed,
        // begins the plot again through beginTimePlot.
        restartPlot_ = true;
        runner().setRunFlag(1);
        runner().runClick();   // "&Stop", run flag 0: a new plot, or the stopped one begun afresh
        return;
    case Plotting:
        // The runner decides whether this click stops or continues the plot.
        runner().runClick();
        return;
    }
}

void frmSchwebung::initialise()
{
    // Stage 0 makes the next drawCurves skip the instructions; they appear from the following
    // drawing on.
    instructionStage_ = 0;
    controls().label("txt2")->setText(frequencyText(QStringLiteral("Erregerfrequenz f = "), f_));
    button("cmdStart")->show();
    // Setting the slider to the value it already has moves nothing: the damping keeps no value.
    controls().scrollBar("vsbD")->setValue(20);
    state_ = Initialised;
}

// ----- The curve drawing (states 2 and 3) -----

void frmSchwebung::drawCurves()
{
    Surface& s = surface();
    ++curveDrawings_;
    s.clear();
    s.setFontBold(false);
    s.setFontSize(10);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.foreColor = Qt::black;
    printDampingNotes(210, 420, QStringLiteral("Resonanzkurve niedrig"));
    if (sweepFrame_ != 0) {
        // A plot has run since the last drawing: keep its operating point in view.
        drawOperatingCircle();
        s.line({ResonanceDiagram::x(operating_.f), ResonanceDiagram::amplitudeY(operating_.amplitude)},
               {ResonanceDiagram::x(operating_.f), ResonanceDiagram::originY}, kResponse);
    }
    // Zeroing this puts plotTime back at time 0, so the next plot starts at the left edge. It also
    // keeps the next drawing from redrawing this operating point unless a plot runs again.
    sweepFrame_ = 0;
    drawAxes();
    // Before any slider move damping_ has no value, so the label shows nothing after the colon.
    controls().label("txtD")->setText(QStringLiteral("Dämpfung: ")
                                      + (damping_ ? NumberText::plain(*damping_) : QString()));
    plotCurves();
    // drawMarker leaves the pen at width 1 and dotted, which is why width and style are reset
    // after it.
    drawMarker(200, kMarker);
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    if (phaseOn_)
        printPhaseNotes();
    s.foreColor = Qt::black;
    s.setFontSize(10);
    printDampingNotes(210, 420, QStringLiteral("Resonanzkurve niedrig"));
    s.printAt(465, 415, "Eigenfrequenz stets fo = 20 Hz");
    // This runs only when the stage was already 1: from the second drawing after initialise, and
    // not on the first drawing after a plot frame has set the stage to 2.
    if (instructionStage_ == 1)
        drawInstructions();
    instructionStage_ = 1;
    state_ = CurveDrawn;
}

void frmSchwebung::drawInstructions()
{
    Surface& s = surface();
    // The counter is post-incremented. The first call shows text 0. The second shows text 1 and
    // also reveals the frequency slider and its scale. Every later call only wipes the instruction
    // area.
    switch (instructionsShown_++) {
    case 0:
        s.setFontSize(10);
        s.foreColor = kInstruction;
        s.printAt(20, 5, "Stellen Sie zunächst am vertikalen Schieberegler");
        s.printAt(20, 25, "die Dämpfung des Schwingers und damit");
        s.printAt(20, 45, "die grüne Resonanzkurve ein.");
        s.printAt(20, 65, "Sie können diese auch später ändern.");
        drawArrow(115, 85, 145);
        return;
    case 1:
        // Wipes the first text, so the second is printed over a clean area.
        s.filledBox({20, 5}, {600, 65}, s.backColor());
        s.foreColor = kInstruction;
        s.printAt(90, 5, "Stellen Sie dann am horizontalen Schieberegler");
        s.printAt(90, 25, "die Zwangsfrequenz f des Erregers ein");
        s.printAt(90, 45, "und klicken auf 'Weiter'; f ist auch später änderbar.");
        button("cmdStart")->setText(QStringLiteral("&Weiter"));
        controls().widget("HScroll2")->show();
        controls().widget("txt1")->show();
        drawArrow(290, 65, 125);
        s.foreColor = Qt::black;
        return;
    default:
        s.filledBox({20, 5}, {600, 65}, s.backColor());
        return;
    }
}

// The shaft goes from top down to bottom. The head starts at the shaft's lower end and steps 5
// left and 10 up, back to the tip, then 5 right and 10 up. Example: x 115, bottom 145 draws the
// head from (110,135) to the tip (115,145) and on to (120,135).
void frmSchwebung::drawArrow(double x, double top, double bottom)
{
    Surface& s = surface();
    s.line({x, top}, {x, bottom}, kInstruction);
    for (const QPointF step : {QPointF(-5, -10), QPointF(5, 10), QPointF(5, -10)})
        s.lineTo({s.currentX + step.x(), s.currentY + step.y()}, kInstruction);
}

// Each call recomputes the whole 401-point curve for the current damping and plots one point per
// 0.1 Hz. The red phase points are added only while phase display is on.
void frmSchwebung::plotCurves()
{
    Surface& s = surface();
    for (const CurvePoint& p : resonanceCurve(resonance())) {
        const double x = ResonanceDiagram::x(p.f);
        s.point({x, ResonanceDiagram::amplitudeY(p.amplitude)}, kCurve);
        if (phaseOn_)
            s.point({x, ResonanceDiagram::phaseY(p.phase)}, kPhase);
    }
}

void frmSchwebung::drawMarker(double top, const QColor& colour)
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({ResonanceDiagram::markerX, ResonanceDiagram::originY}, {ResonanceDiagram::markerX, top}, colour);
}

void frmSchwebung::drawAxes()
{
    Surface& s = surface();
    s.line({140, 400}, {490, 400});
    s.line({140, 400}, {140, 320});
}

void frmSchwebung::drawBaselines()
{
    Surface& s = surface();
    s.line({20, TimePlot::driveBaseY}, {670, TimePlot::driveBaseY});
    s.line({20, TimePlot::responseBaseY}, {670, TimePlot::responseBaseY});
}

void frmSchwebung::drawOperatingCircle()
{
    surface().circle({ResonanceDiagram::x(operating_.f), ResonanceDiagram::amplitudeY(operating_.amplitude)}, 3,
                     kOperating);
}

// Only the second low line is measured. wipeStripBelowDiagram begins its wipe just past that
// width.
void frmSchwebung::printDampingNotes(double highTop, double lowTop, const QString& low)
{
    Surface& s = surface();
    s.printAt(5, highTop, "Dämpfung klein");
    s.printAt(5, highTop + 15, "Resonanzkurve hoch");
    s.printAt(5, lowTop, "Dämpfung groß");
    s.printAt(5, lowTop + 15, low);
    lowNoteEnd_ = 5 + s.textWidth(low);
}

// The strip under the diagram is wiped at every run click. The stand-in font prints the
// "Resonanzkurve niedrig" note a little past its left end, so the wipe starts behind the note
// instead of cutting it.
void frmSchwebung::wipeStripBelowDiagram(const QColor& colour)
{
    // Example: a note 130 units wide gives lowNoteEnd_ 135, so the wipe runs from x 136 to 300. A
    // note at most 94 units wide, or no note yet, leaves the start at 100.
    surface().filledBox({std::max(100.0, lowNoteEnd_ + 1), 440}, {300, 460}, colour);
}

void frmSchwebung::printPhaseNotes()
{
    Surface& s = surface();
    s.foreColor = kPhase;
    s.printAt(240, 345, "Phase 90°");
    s.printAt(400, 295, "Phase 180°; Schwinger hängt nach.");
}

void frmSchwebung::showFrequencyTexts()
{
    controls().label("txt2")->setText(frequencyText(QStringLiteral("Erregerfrequenz f = "), f_));
    controls().label("Text2")->setText(frequencyText(QStringLiteral("mit Erregerfrequenz f = "), f_));
}

// ----- Sliders -----

// A dragged slider sends many changes between two turns of the event loop; each handler runs
// once per turn with the slider's latest value, so dragging stays fluid.
void frmSchwebung::scheduleDamping()
{
    // exchange returns the old flag. If a turn is already posted, this change is left to it,
    // because the handler reads the slider's value only when it runs.
    if (std::exchange(dampingPending_, true))
        return;
    program().scheduler().post(std::chrono::microseconds(0), this, [this] {
        // The flag is cleared before the handler runs, so a change made during the handler posts a
        // new turn.
        dampingPending_ = false;
        onDampingChanged();
    });
}

void frmSchwebung::scheduleFrequency()
{
    if (std::exchange(frequencyPending_, true))
        return;
    program().scheduler().post(std::chrono::microseconds(0), this, [this] {
        frequencyPending_ = false;
        onFrequencyChanged();
    });
}

void frmSchwebung::onDampingChanged()
{
    // While the runner reports quitting, slider changes draw nothing.
    if (runner().quitting())
        return;
    // damping_ gets its first value here; until then resonance() is built with 0.
    damping_ = controls().scrollBar("vsbD")->value();
    state_ = DampingChanged;
    // The new curve hands its operating point to the plot, which goes on from the left edge.
    operating_ = frequ::operatingPoint(resonance(), frequencySlider());
    // The change goes through the run-button logic. Its DampingChanged case redraws the curves at
    // once and leaves state_ at CurveDrawn.
    pressRunButton();
}

void frmSchwebung::onFrequencyChanged()
{
    if (runner().quitting())
        return;
    Surface& s = surface();
    const QColor erase = s.backColor();
    ++frequencyRedraws_;
    damping_ = controls().scrollBar("vsbD")->value();
    operating_ = frequ::operatingPoint(resonance(), frequencySlider());
    // f_ follows the slider here, so the frequency texts show the new value.
    f_ = operating_.f;

    const auto amplitudeAt = [](const OperatingPoint& p) {
        return QPointF(ResonanceDiagram::x(p.f), ResonanceDiagram::amplitudeY(p.amplitude));
    };
    const auto phaseAt = [](const OperatingPoint& p) {
        return QPointF(ResonanceDiagram::x(p.f), ResonanceDiagram::phaseY(p.phase));
    };
    // The last circle and stem are erased by redrawing them in the background colour. On the first
    // call there are none to erase.
    if (previous_) {
        s.circle(amplitudeAt(*previous_), 3, erase);
        s.line(amplitudeAt(*previous_), {ResonanceDiagram::x(previous_->f), ResonanceDiagram::originY}, erase);
    }
    s.circle(amplitudeAt(operating_), 3, kOperating);
    s.line(amplitudeAt(operating_), {ResonanceDiagram::x(operating_.f), ResonanceDiagram::originY});
    if (phaseOn_) {
        if (previous_)
            s.circle(phaseAt(*previous_), 3, erase);
        s.circle(phaseAt(operating_), 3, kPhase);
    }
    previous_ = operating_;
    // Redraws the curve points that the erasing may have painted over.
    plotCurves();

    controls().label("txt2")->setText(frequencyText(QStringLiteral("Erregerfrequenz f = "), f_));
    wipeStripBelowDiagram(erase);
    s.filledBox({95, 65}, {105, 210}, erase);
    s.foreColor = kResponse;
    s.setFontSize(10);
    controls().label("Text2")->setText(frequencyText(QStringLiteral("mit Erregerfrequenz f = "), f_));
    // From the first frequency choice on, the run button can start the plot.
    button("cmdStart")->setEnabled(true);
}

void frmSchwebung::onPhaseDisplay(bool on)
{
    phaseOn_ = on;
    if (!on)
        return;   // the phase curve stays until the next clearing
    // The phase curve appears at once here. plotCurves and the curve drawing repeat it only while
    // phaseOn_ stays true.
    Surface& s = surface();
    s.setFontSize(10);
    s.printAt(240, 345, "Phase 90°");
    s.printAt(400, 295, "Phase 180°; Schwinger hängt nach.");
    for (const CurvePoint& p : resonanceCurve(resonance()))
        s.point({ResonanceDiagram::x(p.f), ResonanceDiagram::phaseY(p.phase)}, kPhase);
}

// ----- The time plot -----

Script frmSchwebung::script()
{
    Runner& run = runner();
    // Set on entry so that the first pass begins the plot. Later passes begin it again only after
    // pressRunButton sets the flag.
    restartPlot_ = true;
    for (;;) {
        if (std::exchange(restartPlot_, false))
            beginTimePlot();
        drawPlotFrame();
        // Set on every frame, because drawCurves can set CurveDrawn between two frames.
        state_ = Plotting;
        co_await run.frameCheckpoint(Plotting);
        // Once plotTime passes the end of the plot's width, restartSweep clears the surface and
        // sets t back to 0.
        if (!TimePlot::continuesAt(plotTime()))
            restartSweep();
    }
}

void frmSchwebung::beginTimePlot()
{
    Surface& s = surface();
    s.filledBox({285, 65}, {295, 210}, s.backColor());
    drawBaselines();
    showFrequencyTexts();
    s.filledBox({20, 5}, {600, 65}, s.backColor());
    // The amplitude is recomputed from the current slider and damping. The frequency and phase of
    // operating_ keep the values from the last slider handler.
    operating_.amplitude = resonance().amplitude(frequencySlider() / 10.0);
    drawOperatingCircle();
    drawBaselines();
    drawMarker(250, kMarkerInPlot);
}

void frmSchwebung::drawPlotFrame()
{
    Surface& s = surface();
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    s.foreColor = Qt::black;
    s.setFontSize(10);
    s.setFontBold(false);
    s.printAt(480, 10, "Schwarz: Schwingung des Erregers");
    s.foreColor = kResponse;
    s.printAt(490, 240, "Blau: Erzwungene Schwingung ");
    controls().label("Text2")->setText(frequencyText(QStringLiteral("mit Erregerfrequenz f = "), f_));
    s.foreColor = Qt::black;
    s.printAt(500, 395, "ständig änderbar");
    instructionStage_ = 2;

    // The frequency is read afresh, so the slider acts on the running plot.
    const double f = frequencySlider() / 10.0;
    drawBaselines();
    const double t = plotTime();
    // Drive and response share t, so their horizontal offset shows the phase lag. The response
    // takes the amplitude and phase of operating_, which only the slider handlers and
    // beginTimePlot change, while f is read live.
    s.point({TimePlot::x(t), TimePlot::driveY(f, t)}, Qt::black);
    s.point({TimePlot::x(t), TimePlot::responseY(f, operating_.amplitude, operating_.phase, t)}, kResponse);

    // sweepFrame_ sets the plot time and frameCounter_ times the lag lines; restartSweep zeroes
    // both. framesDrawn_ only counts up.
    ++sweepFrame_;
    ++frameCounter_;
    ++framesDrawn_;
    // Example: with phase display on, frames 150, 300 and so on after a sweep restart get a dotted
    // line between the two baselines.
    if (phaseOn_ && frameCounter_ % 150 == 0) {
        // Joins the two curves at one instant, to show the lag.
        const double x = TimePlot::x(plotTime());
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line({x, TimePlot::driveBaseY}, {x, TimePlot::responseBaseY});
        s.drawStyle = DrawStyle::Solid;
        s.drawWidth = 2;
    }
}

// Rebuilds the whole static picture after the clear, in the plotting layout: the damping notes sit
// at 240 and 405 instead of 210 and 420.
void frmSchwebung::restartSweep()
{
    Surface& s = surface();
    s.clear();
    frameCounter_ = 0;
    s.foreColor = Qt::black;
    s.printAt(480, 10, "Schwarz: Schwingung des Erregers");
    s.foreColor = kResponse;
    s.printAt(490, 240, "Blau: Erzwungene Schwingung");
    controls().label("Text2")->setText(frequencyText(QStringLiteral("mit Erregerfrequenz f = "), f_));
    sweepFrame_ = 0;
    s.line({ResonanceDiagram::x(operating_.f), ResonanceDiagram::amplitudeY(operating_.amplitude)},
           {ResonanceDiagram::x(operating_.f), ResonanceDiagram::originY}, kResponse);
    plotCurves();
    drawMarker(250, kMarkerInPlot);
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    drawAxes();
    drawBaselines();
    drawOperatingCircle();
    s.setFontSize(10);
    printDampingNotes(240, 405, QStringLiteral("Resonanzkurve nieder"));
    s.printAt(465, 415, "Eigenfrequenz stets fo = 20 Hz");
    if (phaseOn_) {
        s.setFontSize(12);
        printPhaseNotes();
    }
    s.foreColor = Qt::black;
    instructionStage_ = 2;
}

}  // namespace frequ
