/*
 * Runs demonstration 9c as a coroutine script. After a wavelength from 15 to 40 mm it walks the 99
 * strips of the whole mirror, then walks again over only the strips marked up, then scans the
 * screen target by target and draws the intensity as bars. Both spirals are fitted once before the
 * first run, and beginRun picks spiral 0 or 1 by secondRun_. The marks recorded in the first walk
 * decide which strips the second walk draws and skips, and they also feed the scan. The two
 * resultant lengths set the level lines that drawLevels puts over the profile.
 */
#include "frmRefl2.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

namespace refl {

using namespace shell;

namespace {

// Q and Z lie 200 left and right of the mirror centre and 200 below it; kArrangement carries the
// same numbers.
const QPointF kOrigin(290, 90);
const QPointF kSource(90, 290);
const QPointF kTarget(490, 290);
const QPointF kSpiral(490, 295);
const Arrangement kArrangement{-200, 200, 200, 200};
// The spirals stay below the mirror, above the labels of Q and Z and right of the labels the
// scan puts at the left edge, clear by the radius of the resultant's end circles.
const Region kSpiralRegion{165, 101, 630, 287};

DemoSetup refl2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmRefl2"),
        QStringLiteral("9c) Weniger gibt mehr - aber nicht überall"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        13.5,
        {
            pictureBox("Picture1", 4980, 7080, 6375, 1455).background(rgb(255, 255, 128)),
            button("cmdtext", 5100, 7200, 975, 675, "Text").pt(9.75),
            button("cmdDruck", 5100, 7920, 975, 615, "&Drucker").pt(9.75),
            button("cmdEnde", 6120, 7200, 1275, 1335, "&Untermenu   Hauptmenü Ende").pt(9.75),
            button("cmdStart", 7500, 7200, 1815, 1335, "&Weiter").bold(),
            textBox("lblSchnell", 9420, 7200, 1875, 645, "Kurzhalt unten klicken \nschnell               langsam ").pt(8.25).centred(),
            standard::speedSlider(9420, 7860, 1875, 615, 0, 500, 0),
            textBox("txt1", 0, 1320, 5115, 345, " ").pt(9.75).borderless().foreground(rgb(0, 0, 255)),
        }};
    s.scale = {17.76563, 21.4875};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Arming;
    s.delayConstant = 200;
    s.textKind = TextKind::Caption;
    s.textButton = QStringLiteral("cmdtext");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 3330),
        {
            explanationText(0, 120, 120, 8745, 375, "Woher kommt die zusätzliche Energie beim Auskratzen?"),
            explanationText(1, 120, 540, 8745, 615,
                            "Wir betrachten nun den ganzen Schirm. Das teilweise Auskratzen des Spiegels macht den "
                            "Zielpunkt Z heller, obwohl nun weniger Spiegelpunkte reflektieren."),
            explanationText(2, 120, 1200, 8745, 855,
                            "Woher kommt die zusätzliche Energie für Z?                              Wird sie den übrigen "
                            "Zielpunkten des Bildschirms entzogen?   Wie viel  bekamen sie vor dem Auskratzen? Gingen sie "
                            "leer aus?"),
            explanationText(3, 120, 2100, 8745, 615,
                            "Gezeigt wird die Intensitätsverteilung auf dem ganzen Schirm, nicht nur in Z,      wie es in "
                            "den bisherigen Teilen der Fall war."),
            explanationOk(6900, 2700, 1215, 375),
        }};
    return s;
}

// The default 32 lies in 15..40, the range script() accepts.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge in mm: \rzwischen 15 mm und 40 mm,\rempfohlen 32 mm (cm-Sender)"),
            QStringLiteral("Wellenlänge "), QStringLiteral("32"), QPoint(5000, 5200)};
}

}  // namespace

// The floor on the frame delay is needed because the speed slider starts at 0. The two questions
// printed here stay until the first beginRun clears the surface.
frmRefl2::frmRefl2(Program& program)
    : MirrorWindow(program, refl2Setup(), MirrorScene{kOrigin, 82, kSource, kTarget, true, 0})
{
    runner().setMinimumFrameDelay(minimumFrame);
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(50, 30, QStringLiteral("Hilft das Auskratzen nur für den gewählten Schirmpunkt Z ?"));
    s.printAt(50, 60, QStringLiteral("Wie ist die Helligkeit auf dem ganzen Schirm nach dem Auskratzen ?"));
    runner().setStage(AskWavelength);
    runner().setRunFlag(1);
}

Script frmRefl2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    if (run.stage() == Over)
        co_return;
    // The stage at entry is kept, so an empty answer returns with the stage unchanged and the run
    // button enabled for another try.
    const int entryStage = run.stage();
    const QString answer = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        const double l = readNumber(a);
        return l >= 15 && l <= 40;
    });
    if (answer.isEmpty()) {
        button("cmdStart")->setEnabled(true);
        run.setStage(entryStage);
        co_return;
    }
    lambda_ = readNumber(answer);
    button("cmdStart")->setText(QStringLiteral("&Stop"));
    // The marks and the run are reset for each wavelength. kept holds the up phasors, which are
    // the strips the second run walks.
    marks_.clear();
    secondRun_ = false;
    std::vector<Phasor> whole, kept;
    for (int i = 1; i <= walkedStrips; ++i) {
        const Strip strip = computeStrip(kArrangement, lambda_, i);
        whole.push_back(strip.phasor);
        if (strip.up())
            kept.push_back(strip.phasor);
    }
    fitSpirals({whole, kept}, kSpiralRegion);

    for (;;) {
        beginRun();
        // The pump gives events a turn between the clear and the mirror. In the second run the
        // mirror shows every strip not marked up as scratched.
        co_await run.eventPump(run.stage());
        drawMirror(drawnStrips, [this](int i) { return secondRun_ && !marks_.up(i); });
        for (int i = 1; i <= walkedStrips; ++i) {
            // A scratched strip is skipped with no frame and no spiral step, unlike in frmRefl1,
            // so the second walk is shorter.
            if (secondRun_ && !marks_.up(i))
                continue;
            const QPointF p = mirrorPoint(strips::pointX(i, 1));
            drawPaths(p, pathRed);
            co_await run.pacedFrame(Walking);
            const Strip strip = computeStrip(kArrangement, lambda_, i);
            drawPointer(i, strip.phasor);
            marks_.set(i, strip.up());
            extendSpiral(strip.phasor);
            countFrame();
            co_await run.frameCheckpoint(Walking);
            drawPaths(p, s.backColor());
        }
        finishRun();

        // After the second run the wait already uses the stage Scanning, which the scan's pumps
        // keep.
        const int stage = secondRun_ ? Scanning : AfterFirstRun;
        co_await run.eventPump(stage);
        if (run.runFlag() == 0) {
            run.setRunFlag(1);
            co_await run.pausePoint(stage);
        }
        if (secondRun_)
            break;
        showNote(QStringLiteral("ausgekratzt, wo Zeiger nach unten weisen"));
        secondRun_ = true;
    }

    // The whole screen, one target after another.
    scan_ = scanScreen(kArrangement, marks_, lambda_, firstTarget, lastTarget);
    targetsDrawn_ = 0;
    for (std::size_t k = 0; k < scan_.intensity.size(); ++k) {
        drawProfileBar(firstTarget + static_cast<int>(k), scan_.intensity[k]);
        ++targetsDrawn_;
        co_await run.eventPump(Scanning);
    }
    drawLevels();
    co_await run.eventPump(ScanDone);
    if (run.runFlag() == 0) {
        run.setRunFlag(1);
        co_await run.pausePoint(ScanDone);
    }
    // The disabled button captioned ENDE and the stage Over make a later start return at once.
    button("cmdStart")->setEnabled(false);
    button("cmdStart")->setText(QStringLiteral("&ENDE"));
    hideNote();
    run.setStage(Over);
}

// startWalk comes first, so the walk begins at this run's fitted spiral origin. The second run
// adds the dotted green path Q-kOrigin-Z, with a marker 10 above the mirror centre.
void frmRefl2::beginRun()
{
    Surface& s = surface();
    s.clear();
    button("cmdStart")->setEnabled(true);
    startWalk(fittedOrigin(secondRun_ ? 1 : 0, kSpiral));
    if (secondRun_) {
        // Where the law of reflection points, for comparison.
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        s.line(kSource, kOrigin, lawGreen);
        s.line(kTarget, kOrigin, lawGreen);
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
        s.circle({290, 80}, 3, lawGreen);
    }
    s.circle(kSource, 5, Qt::black);
    s.circle(kTarget, 5, Qt::black);
    s.foreColor = Qt::black;
    s.printAt(95, 295, QStringLiteral("Quelle Q "));
    s.printAt(495, 295, QStringLiteral("Ziel Z"));
}

// This uses the plain length of the summed phasors, with no path-length scaling; both lengths are
// kept for drawLevels.
void frmRefl2::finishRun()
{
    drawResultant();
    const double length = sum().length();
    if (!secondRun_) {
        firstLength_ = length;
        printResultantLength(QStringLiteral("Länge der roten Resultierenden "), length);
    } else {
        secondLength_ = length;
        printResultantLength(QStringLiteral("Länge der Resultierenden jetzt "), length);
        printEarlierLength(firstLength_);
    }
}

// Target x is drawn at 284 + x: target -200 at 84, 0 at 284 and 399 at 683. Each bar rises from
// the baseline y 290 by its intensity.
void frmRefl2::drawProfileBar(int targetX, double intensity)
{
    const double x = 290.0 + targetX - 6;
    surface().line({x, 290}, {x, 290 - intensity}, Qt::black);
}

// The band y 295..345 is wiped to clear the Quelle/Ziel labels, and the line at x 490 marks Z. The
// red line sits at the scan's maximum. The green line is drawn only when levelBeforeScratching
// returns a level from that maximum and the two resultant lengths. Style and width are set back at
// the end.
void frmRefl2::drawLevels()
{
    Surface& s = surface();
    s.filledBox({50, 295}, {600, 345}, s.backColor());
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(480, 295, QStringLiteral("Ziel"));
    s.printAt(230, 295, QStringLiteral("Intensität auf dem Schirm"));
    s.line({490, 290}, {490, 10}, Qt::black);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.setFontSize(8);
    s.setFontBold(false);
    const double top = scan_.maximum;
    if (const std::optional<double> before = levelBeforeScratching(top, firstLength_, secondLength_)) {
        s.foreColor = textGreen;
        s.line({100, 290 - *before}, {700, 290 - *before});
        s.printAt(10, 292 - *before, QStringLiteral("mittlere Intensität vor Auskratzen"));
    }
    s.foreColor = resultRed;
    s.line({100, 290 - top}, {700, 290 - top});
    s.printAt(10, 292 - top, QStringLiteral("Intensität in Z nach Auskratzen!"));
    s.foreColor = Qt::black;
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
}

}  // namespace refl
