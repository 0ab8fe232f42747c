/*
 * Runs the 9b demonstration, in which a wave from a sender is reflected by a 300 mm foil to a
 * receiver, with each strip's contribution drawn as a pointer. The script coroutine is driven by
 * the stage kept in the runner. The stages are an animated introduction, two questions for
 * receiver position and wavelength, a first walk over all strips that marks the run-time minimum,
 * and a second walk over only the strips whose pointers point up. After the second walk the kept
 * x-ranges are listed. marks_, secondRun_, minimumState_ and the stored lengths carry state
 * between the walks and are reset before each new pair.
 */
#include "frmReal.h"

#include "input_box.h"
#include "model/foil_ranges.h"
#include "number_text.h"
#include "standard_controls.h"

namespace refl {

using namespace shell;

namespace {

// The foil's right end; sender and receiver stand 1000 mm below the foil, off the surface.
const QPointF kOrigin(320, 60);
const QPointF kSender(320, 1060);
// The point where each walk's pointer spiral begins, passed to startWalk in beginRun.
const QPointF kSpiral(440, 295);

DemoSetup realSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmReal"),
        QStringLiteral("9b) Vorbereitung auf Realexperiment mit cm-Wellen"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        13.5,
        {
            pictureBox("Picture1", 4980, 7080, 6375, 1455).background(rgb(255, 255, 128)),
            button("cmdtext", 5100, 7200, 975, 675, "Text").pt(9.75),
            button("cmdDruck", 5100, 7860, 975, 615, "&Drucker").pt(9.75),
            button("cmdEnde", 6120, 7200, 1275, 1275, "&Untermenu   Hauptmenü Ende").pt(9.75),
            button("cmdStart", 7440, 7200, 1935, 1275, "&Weiter").bold(),
            textBox("lblSchnell", 9420, 7200, 1875, 645, "Kurzhalt unten klicken \nschnell               langsam ").pt(8.25).centred(),
            standard::speedSlider(9420, 7860, 1875, 555, 0, 500, 100),
            textBox("txt1", 420, 780, 4695, 285, " ").pt(9.75).borderless().foreground(rgb(0, 0, 255)).hidden(),
        }};
    s.scale = {17.76563, 21.4875};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Arming;
    s.delayConstant = 200;
    s.textKind = TextKind::Caption;
    s.textButton = QStringLiteral("cmdtext");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(7935, 3375),
        {
            explanationText(0, 120, 120, 7695, 375, "Vorbereitung auf Realexperiment mit cm-Wellen"),
            explanationText(1, 120, 540, 7695, 870,
                            "Lassen Sie cm-Wellen an einer Alufolie reflektieren.                            Den "
                            "Empfänger stellen Sie so weit seitlich, dass er die 'normale' Reflexion kaum empfängt."),
            explanationText(2, 120, 1440, 7695, 1440,
                            "Die Intensität wird  viel größer, wenn Sie geeignete Streifen ausschneiden. Deren Lage wird "
                            "am Schluss rechts angegeben. Notieren Sie diese.      Sie erhalten ein Reflexions-Gitter mit "
                            "nicht konstanter Gitterkonstanten g.     Es bestätigt, dass alle Punkte der Folie "
                            "reflektieren.                                 Damit ist die Wellenoptik gegenüber der "
                            "Strahlenoptik bestätigt."),
            explanationOk(6240, 2940, 1215, 375),
        }};
    return s;
}

InputBoxSpec receiverQuestion()
{
    // The default answer, 400, is the recommended position; script() enforces the limits named in
    // the prompt through within().
    return {QStringLiteral("x-Koordinate des Empfängers in mm: \rzwischen -300 mm und 400 mm\r"
                           "vom rechten Folienrand (x=0)gemessen,\rempfohlen 400 mm \ry-Koordinate stets -1000 mm"),
            QStringLiteral("x-Position vom Empfänger "), QStringLiteral("400"), QPoint(8000, 7200)};
}

InputBoxSpec wavelengthQuestion()
{
    // The default, 32 mm, is the recommended wavelength; script() enforces 2 to 40 mm through
    // within().
    return {QStringLiteral("Wellenlänge in mm: \rzwischen 2 mm und 40 mm,\rempfohlen 32 mm (cm-Sender)"),
            QStringLiteral("Wellenlänge "), QStringLiteral("32"), QPoint(8000, 7200)};
}

bool within(const QString& answer, double low, double high)
{
    // Both ends are inclusive, so -300 and 400 are accepted and 400.5 is not.
    const double v = readNumber(answer);
    return v >= low && v <= high;
}

}  // namespace

frmReal::frmReal(Program& program)
    : MirrorWindow(program, realSetup(), MirrorScene{kOrigin, 52, kSender, kSender + QPointF(400, 0), false, 0.015})
{
    // Stage Introduction and run flag 1 make the first call of script() play the introduction.
    runner().setStage(Introduction);
    runner().setRunFlag(1);
}

Script frmReal::script()
{
    Runner& run = runner();
    Surface& s = surface();
    // The introduction ends with co_return after setting AskPositions, so the next call of
    // script() goes on to the questions.
    if (run.stage() == Introduction) {
        // Weiter stays disabled while the path is animated, so it cannot be pressed midway.
        button("cmdStart")->setEnabled(false);
        drawIntroduction();
        const QPointF q(320, 210), p(250, 60), z(450, 210);
        // The red dot moves in 31 steps from Q (320, 210) to the foil point p (250, 60), then in
        // 41 steps to Z (450, 210). t/30.0 is the fraction of the way; for example, t = 15 lies
        // halfway, at (285, 135).
        for (int t = 0; t <= 30; ++t) {
            s.circle(q + (t / 30.0) * (p - q), 3, pathRed);
            co_await run.pacedFrame(Introduction);
        }
        for (int t = 0; t <= 40; ++t) {
            s.circle(p + (t / 40.0) * (z - p), 3, pathRed);
            co_await run.pacedFrame(Introduction);
        }
        s.foreColor = Qt::black;
        s.printAt(420, 140, QStringLiteral("Läuft die Welle"));
        s.printAt(420, 155, QStringLiteral("diesen Weg ?"));
        button("cmdStart")->setEnabled(true);
        button("cmdStart")->setText(QStringLiteral("&Weiter"));
        run.setRunFlag(1);
        run.setStage(AskPositions);
        co_return;
    }
    // Once the stage is Over, further calls do nothing.
    if (run.stage() == Over)
        co_return;

    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    printConditions();
    // An empty result is taken as no answer. The wavelength is then not asked, and the stage
    // returns to AskPositions so that the next call asks again.
    const QString position = co_await askTextUntil(run, receiverQuestion(), [](const QString& a) { return within(a, -300, 400); });
    QString wavelength;
    if (!position.isEmpty())
        wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) { return within(a, 2, 40); });
    if (wavelength.isEmpty()) {
        button("cmdStart")->setEnabled(true);
        run.setStage(AskPositions);
        co_return;
    }
    // Both answers passed their range checks, so receiverX_ lies in -300 to 400 and lambda_ in 2
    // to 40.
    receiverX_ = readNumber(position);
    lambda_ = readNumber(wavelength);
    moveTarget(kSender + QPointF(receiverX_, 0));
    // Sender at x = 0 and receiver at receiverX_, each 1000 from the foil, as printConditions
    // describes.
    const Arrangement arrangement{0, 1000, receiverX_, 1000};
    button("cmdStart")->setText(QStringLiteral("&Stop"));
    // The marks, the minimum search and the flags are reset, so a repeated pair of walks starts
    // from nothing.
    marks_.clear();
    secondRun_ = false;
    minimumState_ = 0;
    minimumSearch_ = RunTimeMinimum();
    minimumX_.reset();

    // The loop runs twice: first over all strips, then, with secondRun_ set, over only the strips
    // marked up. It breaks after the second walk.
    for (;;) {
        beginRun();
        co_await run.eventPump(run.stage());
        // The predicate tells drawMirror which strips are left out, and only in the second walk:
        // those not marked up.
        drawMirror(drawnStrips, [this](int i) { return secondRun_ && !marks_.up(i); });
        for (int i = 1; i <= walkedStrips; ++i) {
            if (secondRun_ && !marks_.up(i))
                continue;
            const QPointF p = mirrorPoint(strips::pointX(i, 1));
            drawPaths(p, pathRed);
            co_await run.pacedFrame(Walking);

            // computeStrip gives each strip's pointer and path length for the chosen wavelength;
            // the path length also feeds the run-time bar.
            const Strip strip = computeStrip(arrangement, lambda_, i);
            lastPathLength_ = strip.lastPathLength;
            ++walkedThisRun_;
            std::optional<RunTimeMinimum::Found> minimum;
            // The minimum search is fed only during the first walk and only until it first reports
            // a minimum, thanks to short-circuiting. The assignment inside the condition keeps the
            // found value for the rest of this iteration.
            if (!secondRun_ && minimumState_ == 0 && (minimum = minimumSearch_.feed(strip))) {
                minimumState_ = 1;
                markMinimum(minimum->x);
                button("cmdStart")->setText(QStringLiteral("&Weiter"));
                run.setRunFlag(1);
                // With Weiter shown and the run flag set, the walk pauses here until the user goes
                // on.
                co_await run.pausePoint(AtMinimum);
            }
            drawPointer(i, strip.phasor);
            marks_.set(i, strip.up());
            drawRunTimeBar(i, strip.lastPathLength);
            co_await run.eventPump(Walking);
            // State 1 becomes 2, so the minimum's bar is marked once, after the strip's own bar
            // has been drawn.
            if (minimum && minimumState_ == 1) {
                minimumState_ = 2;
                markMinimumBar(minimum->strip, minimum->lastPathLength);
            }
            extendSpiral(strip.phasor);
            countFrame();
            co_await run.frameCheckpoint(Walking);
            // The red paths are repainted in the background colour, so only the current strip's
            // paths stay visible.
            drawPaths(p, s.backColor());
        }
        finishRun();

        // After each walk the script waits at AfterFirstRun or AfterSecondRun; if the run flag is
        // 0, it sets it to 1 and pauses until the user goes on.
        const int stage = secondRun_ ? AfterSecondRun : AfterFirstRun;
        co_await run.eventPump(stage);
        if (run.runFlag() == 0) {
            run.setRunFlag(1);
            co_await run.pausePoint(stage);
        }
        if (secondRun_)
            break;
        showNote(QStringLiteral("ausgekratzt, wo Zeiger nach unten weisen"));
        secondRun_ = true;
        // With secondRun_ true, the minimum is neither searched for nor marked again during the
        // second walk.
        minimumState_ = 1;
    }
    // The kept ranges are listed only after the second walk.
    listKeptRanges();
    button("cmdStart")->setEnabled(false);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    hideNote();
    run.setStage(Over);
}

void frmReal::drawIntroduction()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(100, 10, QStringLiteral(" Zum Realexperiment mit cm-Wellen (3,2 cm Wellenlänge) "));
    s.setFontSize(10);
    s.setFontBold(false);
    s.printAt(145, 35, QStringLiteral("Dies ist die Alufolie (300 mm lang)."));
    s.circle({320, 210}, 5, Qt::black);
    s.printAt(325, 215, QStringLiteral("Sender Q"));
    s.circle({450, 210}, 5, Qt::black);
    s.printAt(405, 215, QStringLiteral("Empfänger Z"));
    s.filledBox({150, 53}, {320, 60}, Qt::black);
    s.printAt(330, 60, QStringLiteral("x = 0"));
}

void frmReal::printConditions()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    const char* const lines[] = {
        "Nur für folgende Positionen gelten ",
        "die am Schluss ausgegebenen Werte:",
        "a) die Länge der Alufolie (300 mm)",
        "b) Sender und Empfänger liegen 1000 mm",
        "   unter dem rechten Folien-Ende (x=0),",
        "   der Sender stets bei x = 0.  ",
        "   Die x-Koordinate des Empfängers wählen Sie rechts;",
        "   dann die Wellenlänge (z. B. 32 mm).",
    };
    // The lines start at y = 140 and are 20 apart, so the eighth lies at 280.
    double y = 140;
    for (const char* line : lines) {
        s.printAt(5, y, QString::fromUtf8(line));
        y += 20;
    }
}

void frmReal::beginRun()
{
    Surface& s = surface();
    s.clear();
    button("cmdStart")->setEnabled(true);
    // Each walk restarts the pointer spiral at kSpiral and counts its strips anew.
    startWalk(kSpiral);
    walkedThisRun_ = 0;
    drawRunTimeAxes();
    s.printAt(40, 340, QStringLiteral("Sender und Empfänger weit unten"));
    s.circle(scene().source, 5, Qt::black);
    s.circle(scene().target, 5, Qt::black);
    s.printAt(scene().source.x() + 5, scene().source.y() + 5, QStringLiteral("Sender"));
    s.printAt(scene().target.x() + 5, scene().target.y() + 5, QStringLiteral("Empfänger"));
}

// The green lines from sender and receiver meet the foil at x, where the reflection law puts the
// path; minimumX_ keeps that x.
void frmReal::markMinimum(double x)
{
    Surface& s = surface();
    minimumX_ = x;
    const QPointF p = mirrorPoint(x);
    s.line(scene().source, p, lawGreen);
    s.line(scene().target, p, lawGreen);
    s.foreColor = textGreen;
    s.printAt(170, 65, QStringLiteral("grün: nach Reflexionsgesetz"));
    s.printAt(10, 145, QStringLiteral("Minimum an Laufzeit"));
    s.foreColor = Qt::black;
    s.circle(p - QPointF(0, 10), 3, lawGreen);
}

void frmReal::finishRun()
{
    Surface& s = surface();
    drawResultant();
    // The resultant is scaled by 250 and divided by the last strip's path length; for example, a
    // sum of length 2 with a path of 1000 gives 0.5.
    const double length = 250 * sum().length() / lastPathLength_;
    lastLength_ = length;
    // The first walk's length is kept so that the second walk can print it beside its own.
    if (!secondRun_) {
        firstLength_ = length;
        printResultantLength(QStringLiteral("Länge der roten Resultierenden "), length);
    } else {
        printResultantLength(QStringLiteral("Länge der Resultierenden jetzt "), length);
        printEarlierLength(firstLength_);
        s.printAt(60, 95, QStringLiteral("Das ist ein Reflexionsgitter"));
    }
    s.foreColor = Qt::black;
    s.printAt(317, 75, QStringLiteral("x = 0"));
    s.line({320, 70}, {320, 50}, Qt::black);
    s.line({24, 70}, {24, 50}, Qt::black);
    s.printAt(2, 75, QStringLiteral("x = -300mm"));
}

void frmReal::listKeptRanges()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontSize(10);
    s.printAt(495, 265, QStringLiteral("Reflektierende x-Werte"));
    s.printAt(495, 280, QStringLiteral("der Folie ab x = 0 in mm;"));
    s.printAt(495, 295, QStringLiteral("für Experiment notieren."));
    s.box({490, 40}, {625, 320}, Qt::black);
    s.drawWidth = 1;
    s.line({22, 45}, {320, 45}, Qt::black);
    // Ticks 99 drawing units apart stand for 100 mm each: 0, -100, -200 and -300 mm at x = 320,
    // 221, 122 and 23.
    for (int m = 0; m <= 3; ++m) {
        const double x = 320 - 99.0 * m;
        s.line({x, 55}, {x, 45}, Qt::black);
        s.printAt(x - 10, 30, QString::number(-100 * m) + QStringLiteral(" mm"));
    }
    // keptRanges turns the up marks into ranges. Each row is printed 14 units below the previous
    // one, starting at y = 42, with the right end first and then the left.
    const std::vector<KeptRange> rows = keptRanges(marks_);
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const double y = 14.0 * (static_cast<double>(m) + 3);
        s.printAt(500, y, NumberText::printItem(rows[m].right));
        s.printAt(560, y, QStringLiteral("bis ") + NumberText::printItem(rows[m].left));
    }
    // The drawing width goes back to 2, the value set in the setup.
    s.drawWidth = 2;
}

}  // namespace refl
