/*
 * Runs the string demonstration as a coroutine script. Each pass prints the question and asks
 * whether the string is plucked or struck. It then sets the chain's displacements or velocities
 * from string_start, draws a preview and animates the string frame by frame until the again button
 * or a surface click ends the pass. Between stages the script waits at the runner's numbered pass
 * points. The flags state_, surfaceMarked_, startOver_ and againRequested_ are shared between the
 * button and surface handlers and the script. drawnY_ holds the heights last drawn and is used to
 * erase them, so it must be reset from the chain whenever the chain is set anew before frames are
 * drawn.
 */
#include "frmWelle4.h"

#include "input_box.h"
#include "machine_window.h"
#include "number_text.h"
#include "standard_controls.h"

namespace welle {

using namespace shell;
using string_start::Shape;

namespace {

// Colours for the shape rows, the hammer preview and the moving string.
const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 200, 0);
const QColor kBlack = rgb(0, 0, 0);

// The slider starts at 10 ms a frame; at this period the kink of a string plucked in the
// middle runs out and back in about two and a half seconds.
constexpr std::chrono::milliseconds kMinimumFramePeriod(12);
// Place of every question box of this window; box() adds it to each spec.
const QPoint kBoxPosition(2000, 7800);

// Builds the window's controls, drawing settings and explanation text; the constructor hands the
// result to DemoWindow.
DemoSetup welle4Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmWelle4"),
        QStringLiteral("4d) Saite, gezupft oder angeschlagen"),
        QSize(11880, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", 5910, 7200, 5745, 1365).background(rgb(255, 255, 192)),
            button("cmdText", 6000, 7320, 1215, 555, "&Text"),
            button("cmdPrint", 6000, 7875, 1215, 555, "&Drucker"),
            button("cmdExit", 7260, 7320, 1095, 1125, "&Unter- Haupt-  Menü  Ende").background(rgb(255, 255, 128)),
            standard::runButton(8400, 7320, 1335, 615, "&Weiter").background(rgb(255, 255, 128)),
            button("cmdNeu", 8400, 7920, 1335, 495, "&Nochmal+Weiter ").pt(8.25),
            textBox("txtZusatz", 9780, 7320, 1755, 555, "Kurzhalt: Klick unten\nschnell  langsam\n")
                .pt(8.25).background(rgb(224, 224, 224)).centred(),
            standard::speedSlider(9780, 7830, 1755, 615, 0, 1000, 100),
        }};
    s.scale = {17.73134, 15.62727};
    s.drawWidth = 3;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 100;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(7950, 2985),
        {
            explanationText(0, 120, 120, 7845, 420, "Wie schwingen gezupfte bzw. angeschlagene Saiten ?"),
            explanationText(1, 120, 600, 7680, 1380,
                            "Da jedes Saitenteilchen nur an seine Nachbarn gekoppelt ist,                 wird seine "
                            "Beschleunigung nur von der Krümmung der Saite in diesem Punkt erzeugt, nicht von "
                            "Rückstellfedern zur Ruhestellung hin (anders als bei Pendeln). Saiten schwingen anders "
                            "als zunächst erwartet."),
            explanationText(4, 120, 1800, 7185, 600,
                            "Eine Ausnahme macht die meist behandelte Sinusform. Denn dort ist die Krümmung "
                            "proportional zur jeweiligen Auslenkung."),
            explanationOk(6180, 2280, 1215, 375),
        }};
    return s;
}

// Joins question and range with carriage returns into one prompt; title and default answer pass
// unchanged. For example, box("Breite des Anschlags?", "4 .. <10> .. 30", ...) gives the prompt
// "Breite des Anschlags?\r4 .. <10> .. 30\r".
InputBoxSpec box(const char* question, const char* range, const char* title, const char* answer)
{
    return {QString::fromUtf8(question) + u'\r' + QString::fromUtf8(range) + u'\r', QString::fromUtf8(title),
            QString::fromUtf8(answer), kBoxPosition};
}

// True only for an exact match with one accepted string, so "G" or " g" is rejected for {"g",
// "a"}.
bool isOneOf(const QString& answer, std::initializer_list<const char*> accepted)
{
    return std::any_of(accepted.begin(), accepted.end(), [&](const char* a) { return answer == QLatin1String(a); });
}

}  // namespace

// drawnY_ is built from chain_ in the initialiser list, and chain_ comes first in the member
// order, so it is already constructed here.
frmWelle4::frmWelle4(Program& program)
    : DemoWindow(program, welle4Setup()),
      chain_(string_start::lastPoint, string_start::coupling, string_start::timeStep),
      drawnY_(chain_.displacements())
{
    // The right end is held fixed. The left end is only ever set through placeLeftEnd.
    chain_.setRightEnd(RightEnd::Fixed);
    runner().setMinimumFrameDelay(kMinimumFramePeriod);
    makeRunButtonDefault(*this);
    // cmdNeu is this window's again button.
    disconnect(button("cmdNeu"), &QPushButton::clicked, this, nullptr);
    connect(button("cmdNeu"), &QPushButton::clicked, this, [this] { onAgainButton(); });
    // The same is done for cmdText: it opens the explanation, and the run button's caption becomes
    // "&Start" once the explanation closes.
    disconnect(button("cmdText"), &QPushButton::clicked, this, nullptr);
    connect(button("cmdText"), &QPushButton::clicked, this,
            [this] { showTextThenCaption(*this, QStringLiteral("&Start")); });
    // A click on the drawing surface marks it for a start-over through surfaceClicked.
    connect(&surface(), &Surface::clicked, this, [this] { surfaceClicked(); });
}

// When the surface was clicked, a run click made while the flag is not 1 sets startOver_. The
// script then leaves its current pass when it resumes and begins again with the question.
void frmWelle4::onRunButton()
{
    centre();
    Runner& run = runner();
    // The flag is read before runClick can change it. Only a click made while it is 1 relabels the
    // button "&Stop" afterwards.
    const bool stopping = run.runFlag() == 1;
    if (!stopping && surfaceMarked_) {
        surfaceMarked_ = false;
        startOver_ = true;
    }
    run.runClick();
    if (stopping)
        button("cmdStart")->setText(QStringLiteral("&Stop"));
}

// Prints the heading in bold 14 point and sets state_ back to 0. surfaceMarked_ is consumed by the
// next suitable run click.
void frmWelle4::surfaceClicked()
{
    centre();
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(50, 50, "Wie schwingen Saiten, wenn man sie ausgelenkt hat ?");
    s.setFontBold(false);
    state_ = 0;
    surfaceMarked_ = true;
}

// The opening question, printed again at the start of every pass.
void frmWelle4::printQuestion()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.printAt(50, 50, "Wie schwingen Saiten, wenn man sie ");
    s.printAt(50, 80, "gezupft hat und dann aus der Ruhe loslässt   ");
    s.printAt(50, 110, "oder sie anschlägt?");
}

// The outer loop sets up one start form per pass, and the inner loop draws, steps and counts one
// frame per checkpoint. An empty answer to any question box ends the script through co_return.
Script frmWelle4::script()
{
    Surface& s = surface();
    Runner& run = runner();
    for (;;) {
        startOver_ = false;
        state_ = 0;
        printQuestion();
        co_await run.passPoint(1);
        s.setFontSize(10);
        s.setFontBold(false);
        // Scale, baseline and support position are reset each pass because the struck and plucked
        // branches both change them.
        scale_ = 14;
        baseline_ = 280;
        supportX_ = 30;
        // Each pass starts from a string at rest at time zero, whatever the previous pass left
        // behind.
        chain_.rest();
        chain_.setTime(0);
        const QString form = co_await askTextUntil(
            run, box("Saite gezupft (g) oder angeschlagen (a)? ", " <g> / a ", "Saite gezupft oder angeschlagen", "g"),
            [](const QString& a) { return isOneOf(a, {"g", "a"}); });
        if (form.isEmpty())
            co_return;

        // Struck string: velocities are set instead of displacements. shape_ is cleared, so
        // drawSupportsAndQuestions prints no question for it.
        if (form == QLatin1String("a")) {
            s.clear();
            shape_.reset();
            baseline_ = 320;
            // The first preview uses place 18 and width 10, the same values as the two boxes'
            // default answers.
            for (int i = 0; i <= chain_.lastPoint(); ++i)
                chain_.setVelocity(i, string_start::hammerVelocity(18, 10, i));
            drawHammerPreview(QStringLiteral(
                "Blau: Geschwindigkeit (Schnelle), welche die Saitenteilchen beim Start vom Hammer erhielten."));
            co_await run.passPoint(2);
            // Both answers are read as numbers and checked by string_start. The box texts offer 5
            // to 72 for the place (default 18) and 4 to 30 for the width (default 10).
            const QString place = co_await askTextUntil(
                run,
                box("Bei welchem Teilchen erfolgt der Anschlag? (Mitte bei 50)", "5 .. <18> .. 72", " 5 ...<18> ...72 ",
                    "18"),
                [](const QString& a) { return string_start::acceptsHammerPoint(readNumber(a)); });
            if (place.isEmpty())
                co_return;
            const QString width = co_await askTextUntil(
                run, box("Breite des Anschlags?", "4 .. <10> .. 30", " 4 ...<10> ...30 ", "10"),
                [](const QString& a) { return string_start::acceptsHammerWidth(readNumber(a)); });
            if (width.isEmpty())
                co_return;
            // The preview is redrawn with the chosen hammer, and place and width are parsed again
            // for each point.
            s.clear();
            for (int i = 0; i <= chain_.lastPoint(); ++i)
                chain_.setVelocity(i, string_start::hammerVelocity(readNumber(place), readNumber(width), i));
            // The supports hold both ends: the hammer's bell gives point 0 no speed of its own.
            chain_.placeLeftEnd(0);
            drawHammerPreview(
                QStringLiteral("Blau: Geschwindigkeit (Schnelle), welche die Saitenteilchen vom Hammer erhielten."));
            co_await run.passPoint(3);
            // struckScale is set only after the previews, because drawHammerPreview uses its own
            // fixed factor.
            scale_ = string_start::struckScale;
        } else {
            // Plucked string: the four candidate shapes are drawn one row at a time, with a pass
            // point after each row.
            s.drawWidth = 1;
            s.clear();
            for (const Shape row : {Shape::Middle, Shape::Side, Shape::Sine, Shape::RaisedEnd}) {
                drawShapeRow(row);
                co_await run.passPoint(4);
            }
            chain_.rest();
            s.foreColor = kBlack;
            s.drawWidth = 2;
            const QString choice = co_await askTextUntil(
                run, box("Welche Zahl gewählt ? ", " <1> ,  2,  3 oder  4", "Auswahl der Startform", "1"),
                [](const QString& a) { return isOneOf(a, {"1", "2", "3", "4"}); });
            if (choice.isEmpty())
                co_return;
            // The answer "1" to "4" is turned straight into a Shape. Shape's values must therefore
            // run 1 to 4 in row order, which drawShapeRow also relies on through rows[int(shape) -
            // 1].
            shape_ = Shape(choice.toInt());
            for (int i = 0; i <= chain_.lastPoint(); ++i)
                chain_.setDisplacement(i, string_start::displacement(*shape_, i));
            // The scale depends on the shape and is used by drawReference, so it is set before
            // drawing.
            scale_ = string_start::animationScale(*shape_);
            s.clear();
            // The plucked string hangs between supports at 40 and 640 on baseline 310. The struck
            // string keeps 30 and 320.
            supportX_ = 40;
            baseline_ = 310;
            drawReference();
            co_await run.passPoint(5);
        }
        drawSupportsAndQuestions();
        // drawnY_ is taken after the half step, so the first erase pass in drawFrame removes
        // nothing but what is about to be drawn, not the rest state of construction.
        chain_.startHalfStep();
        drawnY_ = chain_.displacements();
        frames_ = 0;
        co_await run.passPoint(6);
        state_ = 4;
        // With the run flag at 1 the script also waits at pause point 7 before the first frame. A
        // surface click during that wait leads to startOver_, and the pass is begun again.
        if (run.runFlag() == 1)
            co_await run.pausePoint(7);   // the start picture; a click starts the string
        if (startOver_)
            continue;

        // Each frame draws the current displacements and then steps the chain, so every picture
        // shows the string as it was before that frame's step.
        for (;;) {
            drawFrame();
            chain_.step();
            ++frames_;
            co_await run.frameCheckpoint(8);
            state_ = 2;
            // An again request clears the surface before the new pass. startOver_ leaves the loop
            // without clearing.
            if (againRequested_) {
                againRequested_ = false;
                s.clear();
                break;
            }
            if (startOver_)
                break;
        }
    }
}

// Draws each point's hammer velocity as a blue circle around a rest line at y 50. Points are
// spaced 6 apart from x 20, and a velocity of 1 is drawn 35 units up. For example, v(10) = 1 puts
// a circle at (80, 15).
void frmWelle4::drawHammerPreview(const QString& caption)
{
    Surface& s = surface();
    s.line({20, 50}, {620, 50});
    s.line({20, 30}, {20, 70});
    s.printAt(50, 5, caption);
    for (int i = 0; i <= chain_.lastPoint(); ++i)
        s.circle({20.0 + 6 * i, 50 - 1.4 * 25 * chain_.v(i)}, 2, kBlue);
}

// Draws one candidate shape from rows[shape - 1]. The circles run from x 30, 6 apart, raised above
// row.y by previewDisplacement, with the label and number beside them. RaisedEnd gets no rest
// line.
void frmWelle4::drawShapeRow(Shape shape)
{
    struct Row {
        double y;
        QColor colour;
        const char* label;
        const char* number;
    };
    static const Row rows[] = {
        {90, kRed, "1: In der Mitte gezupfte Saite aus Ruhe losgelassen", "1"},
        {180, kBlue, "2: Seitlich gezupfte Saite aus Ruhe losgelassen", "2"},
        {270, kGreen, "3: Sinuslinie aus Ruhe losgelassen", "3"},
        {350, kRed, "4: Seil am Ende hochgezogen, dann aus Ruhe losgelassen", "4"},
    };
    const Row& row = rows[int(shape) - 1];
    Surface& s = surface();
    s.foreColor = row.colour;
    for (int i = 0; i <= chain_.lastPoint(); ++i)
        s.circle({30.0 + 6 * i, row.y - string_start::previewDisplacement(shape, i)}, 2, row.colour);
    // The Sine label sits 30 below its row's line, and the others sit 10 below theirs.
    s.printAt(110, shape == Shape::Sine ? row.y + 30 : row.y + 10, QString::fromUtf8(row.label));
    s.printAt(10, row.y - 30, QString::fromLatin1(row.number));
    if (shape != Shape::RaisedEnd)
        s.line({30, row.y}, {630, row.y}, row.colour);
}

// Draws the chosen shape at scale_ from x 40, with the rest line at 120 for Sine and 160
// otherwise. shape_ is dereferenced, so this must run only in the plucked branch, which sets it.
void frmWelle4::drawReference()
{
    Surface& s = surface();
    const double restY = *shape_ == Shape::Sine ? 120 : 160;
    if (*shape_ != Shape::RaisedEnd)
        s.filledBox({40, restY}, {640, restY + 1});
    for (int i = 0; i <= chain_.lastPoint(); ++i)
        s.circle({40.0 + 6 * i, restY - scale_ * chain_.y(i)}, 2, kBlack);
}

// Each support is a one-unit-high box at baseline_: one from 0 to supportX_, the other from 600 +
// supportX_ to 660. For example, supportX_ 40 gives supports ending at 40 and starting at 640.
void frmWelle4::drawSupportsAndQuestions()
{
    Surface& s = surface();
    s.filledBox({0, baseline_}, {supportX_, baseline_ + 1});
    s.filledBox({600 + supportX_, baseline_}, {660, baseline_ + 1});
    // With no shape, which means the struck string, only the supports are drawn.
    if (!shape_)
        return;
    switch (*shape_) {
    case Shape::Middle:
    case Shape::Side:
        s.printAt(120, 135, "Wie schwingt diese gezupfte Saite nach unten? Als Ganzes - oder in Teilen?");
        s.printAt(120, 165, "Welche Kräfte beschleunigen die Saitenteilchen?");
        break;
    case Shape::Sine:
        s.printAt(90, 20, "Wie schwingt diese sinusförmig ausgelenkte Saite ? Als Ganzes - oder in Teilen?");
        break;
    case Shape::RaisedEnd:
        s.printAt(90, 140, "Wie schwingt diese Saite nach oben? Bleibt die Steigung erhalten; kehrt sie wieder ?");
        s.printAt(90, 125, "Das linke Ende wurde hochgezogen, dann die Saite am Knick losgelassen.");
        s.printAt(90, 168, "Knick");
        s.printAt(5, 35, "Ende hochgezogen,");
        s.printAt(5, 50, "dann festgehalten");
        s.circle({40, 80}, 5);
        break;
    }
}

// Each point's circle is erased at its last drawn height in the background colour and redrawn red
// at the chain's height. Heights go up from the baseline: y = 2 at scale 14 and baseline 280 is
// drawn at 252. If drawnY_ did not match the screen, old circles would stay.
void frmWelle4::drawFrame()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    for (int i = 0; i <= chain_.lastPoint(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        s.circle({stringX(i), baseline_ - scale_ * drawnY_[k]}, 2, erase);
        drawnY_[k] = chain_.y(i);
        s.circle({stringX(i), baseline_ - scale_ * drawnY_[k]}, 2, kRed);
    }
}

}  // namespace welle
