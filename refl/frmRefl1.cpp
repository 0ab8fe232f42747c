/*
 * Runs demonstration 9a as a coroutine script. An introduction animates the path the law of
 * reflection names. A click on an option button then picks a mode, asks for a wavelength and walks
 * the 99 mirror strips, drawing each strip's paths, phasor and run-time bar and growing the
 * spiral. The first run uses the whole mirror and marks the run-time minimum; in the two
 * scratching modes a second run repeats the walk with the strips of one phasor direction
 * scratched, as read from the up/down marks of the first. Before each start chooseMode clears
 * secondRun_ and beginRun resets the minimum search.
 */
#include "frmRefl1.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <QAbstractButton>

namespace refl {

using namespace shell;

namespace {

// Q lies 200 left of the mirror centre and 200 below it at (120, 290), and Z lies 200 right of it
// at (520, 290); kArrangement carries the same four numbers. kSpiralHigh is used only for the
// second run in KeepDown mode.
const QPointF kOrigin(320, 90);
const QPointF kSource = kOrigin + QPointF(-200, 200);
const QPointF kTarget = kOrigin + QPointF(200, 200);
const QPointF kSpiral(440, 295);
const QPointF kSpiralHigh(440, 20);
const Arrangement kArrangement{-200, 200, 200, 200};
// The spirals stay below the mirror, right of the run-time diagram and above the labels of
// Q and Z, clear by the radius of the resultant's end circles.
const Region kSpiralRegion{145, 101, 630, 287};

// A thin black line across the explanation window between its parts.
ControlSpec rule(const QString& name, int y) { return pictureBox(name, 0, y, 8850, 15).background(Qt::black); }

// Option4, Option3 and Option2 are stacked top to bottom with the captions of WholeMirror, KeepUp
// and KeepDown, and option() finds them by these names.
DemoSetup refl1Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmRefl1"),
        QStringLiteral("9a) Reflexion und Huygens-Prinzip  an ebenen Spiegeln"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        12,
        {
            pictureBox("Picture1", 1800, 7080, 9555, 1455).background(rgb(255, 255, 128)),
            button("cmdtext", 1920, 7200, 975, 675, "Text").pt(9.75),
            button("cmdDruck", 1920, 7860, 975, 615, "&Drucker").pt(9.75),
            button("cmdEnde", 2940, 7200, 1275, 1275, "&Untermenu   Hauptmenü Ende").pt(9.75),
            optionButton("Option4", 4320, 7200, 3075, 495, "1)  ganzer Spiegel").pt(12),
            optionButton("Option3", 4320, 7680, 3075, 435, "2) Zeiger  nur  nach oben ").pt(12),
            optionButton("Option2", 4320, 8040, 3075, 435, "3)  Zeiger nur nach unten").pt(12),
            button("cmdStart", 7500, 7200, 1815, 1275, "&Weiter"),
            textBox("lblSchnell", 9420, 7200, 1875, 645, "Kurzhalt unten klicken \nschnell               langsam ").pt(8.25).centred(),
            standard::speedSlider(9420, 7860, 1875, 555, 0, 500, 100),
            textBox("txt1", 0, 1320, 5115, 345, " ").pt(9.75).borderless().foreground(rgb(0, 0, 255)),
        }};
    s.scale = {17.76563, 21.4875};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Arming;
    s.delayConstant = 200;
    s.textKind = TextKind::Caption;
    s.textButton = QStringLiteral("cmdtext");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8850, 6120),
        {
            explanationText(0, 120, 120, 8610, 375, "Gilt das Reflexionsgesetz nach dem Huygensprinzip ?"),
            explanationText(1, 120, 540, 8610, 1140,
                            "Teil 1: Können Spiegel anders reflektieren als nach dem Reflexionsgesetz?                  "
                            "Nach Huygens trifft die von der Quelle ausgehende Welle alle Spiegelpunkte.        Sie regt "
                            "dort die Elektronen zum Mitschwingen an; diese senden allseitig               Wellen aus,  "
                            "von jedem Spiegelpunkt eine Elementarwelle."),
            explanationText(2, 120, 1680, 8610, 870,
                            "Wir addieren die Zeiger auf allen Bahnen von Q nach Z zur Cornu-Spirale.  Nur die Zeiger "
                            "nahe der erwarteten Reflexionsstelle sind etwa gleichphasig  und verstärken sich in der "
                            "Mitte dieser Spirale."),
            explanationText(3, 120, 2560, 8610, 600,
                            "Die andern verwirren sich an den Enden und tragen zur Intensität in Z kaum bei. Der "
                            "effektive Reflexions-Bereich nimmt mit der Wellenlänge ab."),
            rule("Line1", 3180),
            explanationText(4, 120, 3240, 8610, 1215,
                            "Teil 2: Die Verwirrung der Zeiger in der Spirale wird aufgelöst, wenn man nur             "
                            "die nach oben weisenden benutzt. Dazu kratzt man den Spiegel dort aus,               wo die "
                            "Zeiger nach unten weisen.                                                                    "
                            "             Geben die übrig bleibenden eine geringere Helligkeit im Zielpunkt Z ?"),
            rule("Line2", 4560),
            explanationText(5, 120, 4620, 8610, 855,
                            "Teil 3: Hier kratzt man die Stellen aus, deren Zeiger nach oben weisen.                      "
                            "Beim Auskratzen kann der Reflexionspunkt verschwinden.                                          "
                            "Bekommt Z trotzdem Licht? "),
            explanationText(6, 120, 5520, 6600, 480, "Im Teil (b) wird eine experimentelle Prüfung des Gezeigten vorbereitet.")
                .pt(9.75),
            explanationOk(6960, 5460, 1215, 495),
        }};
    return s;
}

// The default 32 lies inside 2..40, the range the validator in script() accepts, so the prompt
// text and that check must change together.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge in mm: \rzwischen 2 mm und 40 mm,\rempfohlen 32 mm (cm-Sender)"),
            QStringLiteral("Wellenlänge "), QStringLiteral("32"), QPoint(7000, 6200)};
}

}  // namespace

// Each option is wired to chooseMode with its own mode captured by value. Starting at Introduction
// with the run flag set makes the first start play the introduction.
frmRefl1::frmRefl1(Program& program)
    : MirrorWindow(program, refl1Setup(), MirrorScene{kOrigin, 82, kSource, kTarget, true, 0.075})
{
    for (Mode m : {WholeMirror, KeepUp, KeepDown})
        connect(option(m), &QAbstractButton::clicked, this, [this, m] { chooseMode(m); });
    runner().setStage(Introduction);
    runner().setRunFlag(1);
}

// The enum value indexes the names, so mode must be 0, 1 or 2: WholeMirror gives Option4, KeepUp
// gives Option3 and KeepDown gives Option2.
QAbstractButton* frmRefl1::option(Mode mode)
{
    static const char* const names[] = {"Option4", "Option3", "Option2"};
    return controls().option(QString::fromLatin1(names[mode]));
}

// Only the chosen option stays enabled and checked until endDemonstration enables all three again.
// Clearing secondRun_ makes the next walk a whole-mirror first run, and the stage AskWavelength
// makes the script skip the introduction.
void frmRefl1::chooseMode(Mode mode)
{
    mode_ = mode;
    secondRun_ = false;
    for (Mode m : {WholeMirror, KeepUp, KeepDown}) {
        option(m)->setEnabled(m == mode);
        option(m)->setChecked(m == mode);
    }
    // A click on the chosen option during a run starts the run anew, never a second one inside.
    if (runner().state() != Runner::State::NotStarted)
        runner().reset();
    runner().setStage(AskWavelength);
    runner().setRunFlag(1);
    onRunButton();
}

// ----- The script -----

Script frmRefl1::script()
{
    Runner& run = runner();
    Surface& s = surface();
    // The introduction returns right after enabling the options and setting AskWavelength, so the
    // walk starts only through chooseMode; the stage Over makes any start return at once.
    if (run.stage() == Introduction) {
        for (Mode m : {WholeMirror, KeepUp, KeepDown})
            option(m)->setEnabled(false);
        button("cmdStart")->setEnabled(false);
        drawIntroduction();
        // The path the law of reflection names, dot by dot.
        const QPointF q(30, 140), p(300, 90), z(600, 180);
        // Draws 31 dots from Q (30, 140) to P (300, 90), then 41 more on to Z (600, 180); these
        // are the points drawIntroduction marks.
        for (int t = 0; t <= 30; ++t) {
            s.circle(q + (t / 30.0) * (p - q), 3, pathRed);
            co_await run.pacedFrame(Introduction);
        }
        for (int t = 0; t <= 40; ++t) {
            s.circle(p + (t / 40.0) * (z - p), 3, pathRed);
            co_await run.pacedFrame(Introduction);
        }
        s.foreColor = Qt::black;
        s.printAt(250, 140, QStringLiteral("Läuft die Welle"));
        s.printAt(250, 155, QStringLiteral("diesen Weg ?"));
        button("cmdStart")->setText(QStringLiteral("&Links wählen"));
        drawArrowToOptions();
        for (Mode m : {WholeMirror, KeepUp, KeepDown})
            option(m)->setEnabled(true);
        run.setStage(AskWavelength);
        co_return;
    }
    if (run.stage() == Over)
        co_return;

    // The question repeats until the answer reads as a number from 2 to 40. An empty answer
    // returns with the run button enabled and the stage left at AskWavelength, so the next start
    // asks again.
    const QString answer = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        const double l = readNumber(a);
        return l >= 2 && l <= 40;
    });
    if (answer.isEmpty()) {
        button("cmdStart")->setEnabled(true);
        run.setStage(AskWavelength);
        co_return;
    }
    lambda_ = readNumber(answer);
    button("cmdStart")->setText(QStringLiteral("&Stop"));
    // Both spirals are fitted before the first one is drawn. startWalk then begins spiral 0, which
    // was fitted from all walked strips, near kSpiral.
    fitRunSpirals();
    startWalk(fittedOrigin(0, kSpiral));

    for (;;) {
        beginRun();
        for (int i = 1; i <= walkedStrips; ++i) {
            // A scratched strip adds a default Phasor and still counts a frame, so the spiral and
            // the frame count keep one step per strip while nothing is drawn for it.
            if (scratched(i)) {
                extendSpiral({});
                countFrame();
                co_await run.frameCheckpoint(Walking);
                continue;
            }
            const QPointF p = mirrorPoint(strips::pointX(i, 1));
            drawPaths(p, pathRed);
            co_await run.pacedFrame(Walking);

            const Strip strip = computeStrip(kArrangement, lambda_, i);
            // finishRun divides by this value, so it must hold the path length of the last strip
            // computed, which is the last strip not scratched.
            lastPathLength_ = strip.lastPathLength;
            std::optional<RunTimeMinimum::Found> minimum;
            // The && stops before feed() unless this is the first run and nothing has been found
            // yet, so the search sees strips only up to its find. markMinimum draws the green law
            // path at once.
            if (!secondRun_ && minimumState_ == 0 && (minimum = minimumSearch_.feed(strip))) {
                minimumState_ = 1;
                markMinimum(minimum->x);
            }
            drawPointer(i, strip.phasor);
            marks_.set(i, strip.up());
            drawRunTimeBar(i, strip.lastPathLength);
            // minimum is set only in the iteration that found it. The minimum's bar is therefore
            // marked once, on top of its ordinary bar, and the state moves to 2. In the second run
            // minimumState_ is 1 and minimum stays empty.
            if (minimum && minimumState_ == 1) {
                minimumState_ = 2;
                markMinimumBar(minimum->strip, minimum->lastPathLength);
            }
            extendSpiral(strip.phasor);
            countFrame();
            co_await run.frameCheckpoint(Walking);
            drawPaths(p, s.backColor());
        }
        finishRun();

        // Between runs the script waits at AfterFirstRun or AfterSecondRun. If the run flag has
        // dropped to 0, it is set back to 1 and the script pauses at that stage before going on.
        const int stage = secondRun_ ? AfterSecondRun : AfterFirstRun;
        co_await run.eventPump(stage);
        if (run.runFlag() == 0) {
            run.setRunFlag(1);
            co_await run.pausePoint(stage);
        }
        if (secondRun_ || mode_ == WholeMirror)
            break;
        showNote(mode_ == KeepUp ? QStringLiteral("  ausgekratzt, wo Zeiger nach unten weisen")
                                 : QStringLiteral("  ausgekratzt, wo Zeiger nach oben weisen"));
        // Setting minimumState_ to 1 keeps the search off in the second run. minimumX_ still holds
        // the first run's minimum, which beginRun draws as a dotted green path.
        secondRun_ = true;
        minimumState_ = 1;
        startWalk(fittedOrigin(1, mode_ == KeepDown ? kSpiralHigh : kSpiral));
    }
    endDemonstration();
}

// The mirror is the black bar from y 83 to 90, and Q and Z each get a line up to it.
void frmRefl1::drawIntroduction()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(16);
    s.setFontBold(true);
    s.printAt(210, 10, QStringLiteral("  Reflexion am ebenen Spiegel "));
    s.setFontSize(12);
    s.printAt(190, 35, QStringLiteral("Wird nur im Punkt P des Spiegels reflektiert?"));
    s.printAt(294, 100, QStringLiteral("P"));
    s.printAt(20, 200, QStringLiteral("Muss nach Huygens nicht das Licht von der Quelle Q auf allen möglichen Wegen"));
    s.printAt(20, 220, QStringLiteral("über den Spiegel zum Ziel Z gelangen  - nicht nur über den sog. Reflexionspunkt P ?"));
    s.printAt(20, 240, QStringLiteral("Gilt noch das Reflexions-Gesetz 'Einfalls- gleich Reflexionswinkel' ?"));
    s.printAt(20, 260, QStringLiteral("Addieren wir die Zeiger für alle möglichen Pfade, von Q über alle P nach Z."));
    s.printAt(20, 280, QStringLiteral("Zur Bestätigung: Realexperiment mit cm-Wellen in Teil b."));
    s.setFontBold(false);
    s.filledBox({20, 83}, {620, 90}, Qt::black);
    s.circle({30, 140}, 5, Qt::black);
    s.printAt(45, 145, QStringLiteral("Quelle Q"));
    s.line({30, 90}, {30, 140}, Qt::black);
    s.circle({600, 180}, 5, Qt::black);
    s.printAt(550, 185, QStringLiteral("Ziel Z"));
    s.line({600, 90}, {600, 180}, Qt::black);
}

void frmRefl1::drawArrowToOptions()
{
    Surface& s = surface();
    s.foreColor = resultRed;
    s.setFontBold(true);
    s.printAt(410, 310, QStringLiteral("Bitte wählen"));
    s.line({400, 315}, {247, 315});
    s.lineTo({247, 327});
    s.lineTo({244, 320});
    s.line({247, 327}, {250, 320});
    s.setFontBold(false);
    s.foreColor = Qt::black;
}

// kept holds the up phasors in KeepUp mode and the others otherwise, which are the strips left in
// the second run. WholeMirror fits only spiral 0, so fittedOrigin(1, ...) is used only in the
// scratching modes.
void frmRefl1::fitRunSpirals()
{
    std::vector<Phasor> whole, kept;
    for (int i = 1; i <= walkedStrips; ++i) {
        const Strip strip = computeStrip(kArrangement, lambda_, i);
        whole.push_back(strip.phasor);
        if (strip.up() == (mode_ == KeepUp))
            kept.push_back(strip.phasor);
    }
    if (mode_ == WholeMirror)
        fitSpirals({whole}, kSpiralRegion);
    else
        fitSpirals({whole, kept}, kSpiralRegion);
}

// KeepUp scratches the strips not marked up, and KeepDown the strips marked up. Strip 101 lies
// past the walked strips and has no walked mark: KeepDown treats it as up and KeepUp as not up, so
// in the second run either mode draws it scratched.
bool frmRefl1::scratched(int strip) const
{
    if (!secondRun_ || mode_ == WholeMirror)
        return false;
    // Past the walked strips the last one counts as up only where the up ones are scratched.
    const bool up = strip == drawnStrips ? mode_ == KeepDown : marks_.up(strip);
    return mode_ == KeepUp ? !up : up;
}

// A first run resets the minimum state and search, so each first run finds its minimum afresh. A
// second run keeps minimumX_ and draws its path dotted, with the same circle 10 above the mirror
// point that markMinimum draws. drawMirror uses scratched(), so the gaps show before the walk
// starts.
void frmRefl1::beginRun()
{
    Surface& s = surface();
    s.clear();
    button("cmdStart")->setEnabled(true);
    if (!secondRun_) {
        minimumState_ = 0;
        minimumSearch_ = RunTimeMinimum();
        minimumX_.reset();
    }
    if (secondRun_ && minimumX_) {
        const QPointF p = mirrorPoint(*minimumX_);
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line(kSource, p, lawGreen);
        s.line(p, kTarget, lawGreen);
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        s.circle(p - QPointF(0, 10), 3, lawGreen);
    }
    drawRunTimeAxes();
    s.circle(kSource, 5, Qt::black);
    s.circle(kTarget, 5, Qt::black);
    s.printAt(125, 295, QStringLiteral("Quelle"));
    s.printAt(525, 295, QStringLiteral("Ziel"));
    drawMirror(drawnStrips, [this](int i) { return scratched(i); });
    if (!secondRun_ && mode_ != WholeMirror) {
        s.setFontSize(8);
        s.printAt(325, 60, QStringLiteral("Im 1. Lauf Spiegel ganz,  Auskratzen erst im 2. Lauf"));
    }
    s.setFontSize(10);
}

void frmRefl1::markMinimum(double x)
{
    Surface& s = surface();
    minimumX_ = x;
    const QPointF p = mirrorPoint(x);
    s.line(kSource, p, lawGreen);
    s.line(p, kTarget, lawGreen);
    s.foreColor = textGreen;
    s.printAt(150, 65, QStringLiteral("grün: nach Reflexionsgesetz"));
    s.printAt(10, 145, QStringLiteral("Minimum an Laufzeit"));
    s.foreColor = Qt::black;
    s.circle(p - QPointF(0, 10), 3, lawGreen);
}

// The resultant's length is scaled by 250 and divided by lastPathLength_. The first run stores it
// as firstLength_, and the second prints it beside that value; lastLength_ holds the latest run's
// length.
void frmRefl1::finishRun()
{
    drawResultant();
    const double length = 250 * sum().length() / lastPathLength_;
    lastLength_ = length;
    if (!secondRun_) {
        firstLength_ = length;
        printResultantLength(QStringLiteral("Länge der roten Resultierenden "), length);
    } else {
        printResultantLength(QStringLiteral("Länge der roten Resultierenden jetzt "), length);
        printEarlierLength(firstLength_);
    }
}

// Qt does not let a checked auto-exclusive button be unchecked, so auto-exclusivity is switched
// off around setChecked(false). This leaves no option checked before all three are enabled again.
void frmRefl1::endDemonstration()
{
    QPushButton* run = button("cmdStart");
    run->setEnabled(false);
    run->setText(QStringLiteral("&Links wählen"));
    hideNote();
    for (Mode m : {WholeMirror, KeepUp, KeepDown}) {
        option(m)->setAutoExclusive(false);
        option(m)->setChecked(false);
        option(m)->setAutoExclusive(true);
        option(m)->setEnabled(true);
    }
    runner().setStage(Over);
}

}  // namespace refl
