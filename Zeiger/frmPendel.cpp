/*
 * Builds the thread-versus-spring pendulum demonstration. The setup table fixes the controls, the
 * scale, the timing and the explanation text, and the constructor prints the title and arms the
 * runner. When the script runs, it asks for the five values in the order of the question table and
 * repeats each until its check accepts it; an empty answer leaves the window. The accepted values
 * build a PendulumRun, held in run_, whose step() drives an endless frame loop that wipes and
 * redraws both bobs, both springs and the diagram points, and prints each period when the model
 * reports it. frames_, the period lines and settingsLines_ are reset at every script start and are
 * read back through the header's accessors.
 */
#include "frmPendel.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <array>

namespace zeiger {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QString kTitle = QStringLiteral("Vergleich Faden- mit Feder-Pendel");
const QString kIntro1 = QStringLiteral("Vergleichen Sie Periodendauer und Form der t;s-Diagramme,");
const QString kIntro2 = QStringLiteral("insbesondere bei verschiedenen Schwingungsweiten.");

// Describes the window, its controls and the explanation dialog in one value handed to DemoWindow.
// The script's drawing coordinates are separate from the control positions given here.
DemoSetup pendulumSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmPendel"),
        QStringLiteral("1d)  Vergleich von Faden- mit Federpendel (harmonisch schwingend)"),
        QSize(11880, 8625),
        windowColour(),
        Chrome::TitleBar,
        9.75,
        {
            standard::controlPanel(4635, 7470, 7155, 1155),
            standard::textButton(4815, 7560, 990, 525),
            standard::printButton(4815, 8100, 990, 390),
            standard::menuButton(5880, 7560, 1395, 975),
            standard::runButton(7320, 7560, 1935, 615),
            standard::againButton(7320, 8160, 1935, 375),
            standard::speedLabel(9360, 7560, 2295, 495, "  Kurzhalt:   Klick unten ", "schnell            langsam"),
            standard::speedSlider(9360, 8040, 2295, 495, 10, 5000, 2000),
            textBox("Text2", 10380, 5460, 1455, 375, "Zeit in s").borderless().hidden(),
            standard::pic2(),
        }};
    s.scale = {17.73134, 17.25};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Arming;
    s.delayConstant = 20;
    s.textKind = TextKind::RunClick;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(8100, 3630),
        {
            explanationText(0, 120, 120, 7845, 420, "Vergleich von Faden- und Federpendel  (anharmonisch-harmonisch)"),
            explanationText(1, 120, 600, 7920, 900,
                            "Das Fadenpendel gehorcht nicht dem hookeschen Gesetz.                           Die "
                            "Periodendauer  T  wächst vielmehr mit der Amplitude, insbesondere bei Annäherung an "
                            "Startwinkel von 180° (Faden durch dünne Stange ersetzt)."),
            explanationText(4, 120, 1500, 7635, 1320,
                            "Das Federpendel bekommt gleiche Auslenkung und gleiche Richtgröße    D  =  -F / s    wie "
                            "das Fadenpendel (bei kleiner Auslenkung).                   Die Periodendauer des "
                            "Federpendels hängt von der Amplitude nicht ab, wohl aber die Rechengenauigkeit von der "
                            "Schrittweite dt der Näherung."),
            explanationText(3, 60, 2760, 7800, 420, "Das Fadenpendel schwingt bei großen Ausschlägen anharmonisch ."),
            explanationOk(6360, 3120, 1215, 375),
        }};
    return s;
}

// One of the five input boxes. The prompt's lines are joined by carriage returns.
InputBoxSpec question(const char* line1, const char* line2, const char* line3, const char* title, const char* answer)
{
    // Every box shares one position. It is filled with the recommended value as its default
    // answer, so that accepting the default gives the suggested setting.
    const QString cr(u'\r');
    return InputBoxSpec{QString::fromUtf8(line1) + cr + QString::fromUtf8(line2) + cr + QString::fromUtf8(line3),
                        QString::fromUtf8(title), QString::fromUtf8(answer), QPoint(6200, 5800)};
}

// The input boxes in the order they are asked; each value may depend on those before it.
struct Question {
    // The prompt, title, default and position shown for this value.
    InputBoxSpec box;
    // Gets the settings accepted so far as well as the new value, so that one check can depend on
    // earlier answers.
    bool (*accepts)(double value, const PendulumSettings& before);
    // Pointer to the member that receives the accepted number; the script writes through it with
    // in.*q.value.
    double PendulumSettings::*value;
};

// Built once on the first call. The order is binding, because the time-step check reads the length
// and gravity that the first two entries have already stored.
const std::array<Question, 5>& questions()
{
    static const std::array<Question, 5> table{{
        {question("Länge des Pendels", "zwischen 0.1  m und 0.8  m,", " empfohlen  .80 m   ", "Länge des Pendels", ".80"),
         [](double v, const PendulumSettings&) { return PendulumInput::acceptsLength(v); }, &PendulumSettings::length},
        {question("Fallbeschleunigung  g", "zwischen 1 m/s² und 20 m/s²,", "empfohlen  9.81 m/s²   ",
                  "Fallbeschleunigung g", "9.81"),
         [](double v, const PendulumSettings&) { return PendulumInput::acceptsGravity(v); }, &PendulumSettings::gravity},
        {question("Startwinkel des Pendels", "zwischen 0° und 179.5°,", "empfohlen  178°   ", "Startwinkel des Pendels",
                  "178"),
         [](double v, const PendulumSettings&) { return PendulumInput::acceptsStartAngle(v); },
         &PendulumSettings::startAngle},
        {question("Amplitude Feder-/Fadenpendel in % ", "zwischen 10 % und 100 %,", "empfohlen  100 %",
                  "Amplitude des Federpendels in %", "100"),
         [](double v, const PendulumSettings&) { return PendulumInput::acceptsSpringPercent(v); },
         &PendulumSettings::springPercent},
        {question("Zeitschritt dt der Rechnung", "zwischen 0.001 und 2,", "empfohlen  .01   ", "Zeitschritt dt", "0.01"),
         [](double v, const PendulumSettings& before) {
             // The time step is checked against the length and gravity given before it; this is
             // possible only because those entries come first.
             return PendulumInput::acceptsTimeStep(v, before.length, before.gravity);
         },
         &PendulumSettings::timeStep},
    }};
    return table;
}

}  // namespace

// Sets solid blue fill, prints the title and sets stage 0 with run flag 1. Run flag 1 is the value
// script() tests at its top to clear the surface and the time box.
frmPendel::frmPendel(Program& program) : DemoWindow(program, pendulumSetup())
{
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    s.fillColor = rgb(0, 0, 255);
    // Start on click: the title stands until the first click starts the script.
    printIntro();
    s.setFontBold(false);
    runner().setStage(0);
    runner().setRunFlag(1);
}

// Fill goes back to solid before each run click, because a restart through script() leaves it
// transparent.
void frmPendel::onRunButton()
{
    surface().fillStyle = FillStyle::Solid;
    runner().runClick();
}

// Leaves the font bold at 12 points; the constructor and script() switch bold off afterwards.
void frmPendel::printIntro()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(70, 50, kTitle);
    s.setFontSize(12);
    s.printAt(70, 90, kIntro1);
    s.printAt(70, 120, kIntro2);
}

// Prints the six values of the run at x = 10. Shared values are black, thread-pendulum values red
// and spring-pendulum values blue. Each line is also recorded in settingsLines_.
void frmPendel::printSettings(const PendulumRun& run)
{
    Surface& s = surface();
    const PendulumSettings& in = run.settings();
    const auto say = [&](double y, QColor colour, const QString& text) {
        s.foreColor = colour;
        s.printAt(10, y, text);
        settingsLines_ << text;
    };
    const QString metres = QStringLiteral(" m");
    // Cleared first so that the list holds only this run's six lines and not those of an earlier
    // run.
    settingsLines_.clear();
    say(5, Qt::black, QStringLiteral("Zeitschritt dt = ") + NumberText::plain(in.timeStep) + QStringLiteral(" s"));
    say(20, Qt::black, QStringLiteral("Fallbeschleunigung g =  ") + NumberText::plain(in.gravity) + QStringLiteral(" m/s²"));
    say(35, kRed, QStringLiteral("Länge des Fadenpendels l  = ") + NumberText::plain(in.length) + metres);
    say(60, kRed, QStringLiteral("Auslenkung des Fadenpendels  ") + NumberText::plain(in.startAngle) + u'°');
    say(75, kRed, QStringLiteral("Amplitude des Fadenpendels  ") +
                      NumberText::format(run.threadAmplitudeMetres(), QStringLiteral("##.##")) + metres);
    say(90, kBlue, QStringLiteral("Amplitude des Federpendels  ") +
                       NumberText::format(run.springAmplitudeMetres(), QStringLiteral("##.##")) + metres);
}

// Axes and dotted guide lines; the ticks and their numbers are drawn once per run only.
void frmPendel::drawDiagramFrame()
{
    // Vertical axis from y 160 to 380 and time axis at y 270 out to x 700. The dotted guides lie
    // 82 units above and below it, at 188 and 352.
    Surface& s = surface();
    s.line({20, 160}, {20, 380}, Qt::black);
    s.line({20, 270}, {700, 270}, Qt::black);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({20, 188}, {700, 188}, Qt::black);
    s.line({20, 352}, {700, 352}, Qt::black);
    // Width 2 and solid style are restored because every other drawing in the script relies on
    // them.
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
}

Script frmPendel::script()
{
    using P = PendulumRun;
    Surface& s = surface();
    Runner& run = runner();
    // The hidden time box; it is shown once the values are set and rewritten after each frame.
    WrapLabel* timeBox = controls().label("Text2");
    // Drawing in the background colour is how every old bob, string and spring is wiped.
    const QColor erase = s.backColor();

    // The again button restarts with the run flag at 1, a run click enters with 0: a restart
    // begins on a clear surface, and its first frame is drawn in outlines.
    if (run.runFlag() == 1) {
        s.clear();
        timeBox->setText(QString());
        s.fillStyle = FillStyle::Transparent;
    }
    // Reset before the questions, so that the accessors report no values from a previous run while
    // the boxes are open.
    run_.reset();
    frames_ = 0;
    springPeriodLine_.clear();
    threadPeriodLine_.clear();
    printIntro();
    s.setFontBold(false);
    s.setFontSize(14);

    // The five values, each asked until it is acceptable; an empty answer leaves the window.
    PendulumSettings in;
    for (const Question& q : questions()) {
        const QString answer = co_await askTextUntil(
            run, q.box, [accepts = q.accepts, in](const QString& text) { return accepts(readNumber(text), in); });
        if (answer.isEmpty()) {
            co_await run.leaveWindow();
            co_return;
        }
        // Only an accepted, non-empty answer reaches this line, and it is parsed again to store
        // the number.
        in.*q.value = readNumber(answer);
    }

    // The set-up: the values, the walls, the diagram with its time scale.
    s.clear();
    // The run is constructed from the settings now complete; model refers into run_ for the rest
    // of the script.
    run_.emplace(in);
    P& model = *run_;
    s.setFontSize(10);
    printSettings(model);
    timeBox->show();
    s.foreColor = Qt::black;
    // Walls are filled boxes 5 units wide from y 360 to 420. The left one lies left of leftWallX
    // and the right one right of rightWallX.
    s.filledBox({model.leftWallX() - 5, 360}, {model.leftWallX(), 420}, kBlue);
    s.filledBox({model.rightWallX() + 5, 360}, {model.rightWallX(), 420}, kBlue);
    s.line({20, 160}, {20, 380}, Qt::black);
    s.line({20, 270}, {700, 270}, Qt::black);
    // Thirteen ticks, 50 units apart from x 20 to 620, each labelled k/50. For example, the tick
    // at k = 150 stands at x 170 and reads 3.
    for (int k = 0; k <= 600; k += 50) {
        s.line({20.0 + k, 270}, {20.0 + k, 280});
        // Moves the print position to just below the tick so that the number sits under it.
        s.currentX = 20 + k;
        s.currentY = 280;
        s.print({k / 50.0});
    }
    drawDiagramFrame();
    const QPointF suspension(P::suspension.x, P::suspension.y);
    s.circle(suspension, 3, kRed);
    QPointF threadBob(-100, 0);   // off the surface: the first wipe touches nothing
    // The spring bob starts at the rest point shifted by the model's spring displacement.
    QPointF springBob = QPointF(P::springRest.x + model.springX(), P::springRest.y);
    // Both springs start at width 0, so the first erase draws a spring of no width.
    double leftTooth = 0, rightTooth = 0;
    // Joins the zigzag points pairwise into segments. With fewer than two points nothing is drawn,
    // and the j + 1 test cannot underflow on an empty list.
    const auto zigzag = [&s](double fromX, double width, QColor colour) {
        const auto points = P::zigzag(fromX, width);
        for (std::size_t j = 0; j + 1 < points.size(); ++j)
            s.line({points[j].x, points[j].y}, {points[j + 1].x, points[j + 1].y}, colour);
    };

    // The loop has no break or return; each frame ends at the runner's checkpoint and restart
    // check.
    for (;;) {
        const auto events = model.step();
        ++frames_;
        const QString periodFormat = QStringLiteral(" ##.####");
        // The line is rebuilt and printed again at y 130 each time the model flags a spring
        // period; the thread period goes at y 115.
        if (events.springPeriodFound) {
            springPeriodLine_ = QStringLiteral("Periodendauer des Federpendels T = ") +
                                NumberText::format(*model.springPeriod(), periodFormat) + QStringLiteral("  s");
            s.foreColor = kBlue;
            s.printAt(10, 130, springPeriodLine_);
        }
        if (events.threadPeriodFound) {
            threadPeriodLine_ = QStringLiteral("Periodendauer des Fadenpendels T = ") +
                                NumberText::format(*model.threadPeriod(), periodFormat) + QStringLiteral("  s");
            s.foreColor = kRed;
            s.printAt(10, 115, threadPeriodLine_);
        }

        // Thread pendulum. While the fill is solid the wipe circles are filled too, in the
        // fill colour of the moment, and leave their band along the path.
        const PlanePoint bob = model.threadBob();
        for (double r : {10, 7, 3})
            s.circle(threadBob, r, erase);
        // On the first frame no string has been drawn yet, so only later frames wipe the old one.
        if (frames_ > 1)
            s.line(suspension, threadBob, erase);
        threadBob = {bob.x, bob.y};
        // With solid fill, this colour fills the new bob circle red.
        s.fillColor = kRed;
        s.circle(threadBob, 10, kRed);
        s.line(suspension, threadBob, kRed);

        // Spring pendulum.
        if (frames_ > 1)
            s.circle(springBob, 10, erase);
        springBob = {model.springBob().x, model.springBob().y};
        for (double r : {10, 7, 3})
            s.circle(springBob, r, kBlue);
        // The filled blue bob is drawn only from the third frame on; earlier frames show the three
        // outlines alone.
        if (frames_ > 2) {
            s.fillColor = kBlue;
            s.circle(springBob, 10, kBlue);
        }
        // The suspension point is drawn last because the string wipe passes over it.
        s.circle(suspension, 3, kRed);

        // The wipe band 159 to 381 reaches one unit past the axis ends. The tick marks and numbers
        // inside it are not redrawn.
        if (events.diagramWrapped) {
            s.filledBox({0, 159}, {800, 381}, erase);
            drawDiagramFrame();
        }
        s.point({model.plotX(), model.threadCurveY()}, kRed);
        s.point({model.plotX(), model.springCurveY()}, kBlue);

        // Each spring is wiped at the width drawn last frame and then redrawn at its new width.
        // The right spring's width is passed negated.
        zigzag(model.leftWallX(), leftTooth, erase);
        leftTooth = model.leftToothWidth();
        zigzag(model.leftWallX(), leftTooth, kBlue);
        zigzag(model.rightWallX(), -rightTooth, erase);
        rightTooth = model.rightToothWidth();
        zigzag(model.rightWallX(), -rightTooth, kBlue);

        co_await run.frameCheckpoint(13);
        // The time text is updated only after the runner lets the frame go on.
        timeBox->setText(QStringLiteral("t = ") + NumberText::format(model.time(), QStringLiteral("###.#")) +
                         QStringLiteral("  s"));
        // An again click made while the animation stood still restarts here, after the delay.
        co_await run.restartIfAgain();
    }
}

}  // namespace zeiger
