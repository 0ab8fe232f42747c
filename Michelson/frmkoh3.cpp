/*
 * Runs demonstration 14b, a finite wave train meeting a mica sheet, as a coroutine script that the
 * window resumes on each run-button press. The press is dispatched on stage_ (0 not yet run, 4
 * animating or paused, 5 finished). A setup asks for the thickness, builds the MicaSheet and draws
 * the scene. A frame loop then raises the shift u_, moves all five trains via moveTrain and yields
 * to the event pump between steps. The per-point arrays in trains_ carry each train's last drawn
 * positions from one frame to the next, so the old dots can be wiped.
 */
#include "frmkoh3.h"

#include "number_text.h"
#include "standard_controls.h"

namespace michelson {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
// Caption that the run button gets back whenever the script pauses or is rearmed by the again
// button.
const QString kWeiter = QStringLiteral("&Weiter");
const QString kTitle = QStringLiteral("Kohärenzlänge von Wellenzügen als Kohärenzbedingung");
const QString kQuestion1 = QStringLiteral("Warum gibt es an dicken Fensterscheiben keine Interferenzstreifen,");
const QString kQuestion2 = QStringLiteral("wenn man normales Glühlicht benutzt?");

// Stage numbers handed to the runner's eventPump and pacedFrame; they are separate from stage_,
// whose values are 4 and 5.
enum RunnerStage { SetupStage = 1, FrameStage = 2 };

DemoSetup micaSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmkoh3"),
        QStringLiteral("14b) Kohärenz am Glimmerblatt; Kohärenzlänge"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(4485, 7380, 6690, 1155).font(QStringLiteral("MS Sans Serif")).pt(13.5).italic(),
            standard::runButton(7140, 7440, 2055, 615, QStringLiteral("&Weiter")),
            standard::againButton(7140, 8040, 2055, 375, QStringLiteral("nochmal (+Weiter)")).pt(9.75),
            standard::textButton(4620, 7440, 975, 495, QStringLiteral("Text")).pt(9.75),
            standard::printButton(4620, 7920, 975, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(5640, 7440, 1455, 975,
                                 QStringLiteral("   &Untermenü         Hauptmenü             Ende"))
                .pt(9.75),
            standard::speedSlider(9240, 7920, 1815, 495, 0, 1000, 500),
            label("Label1", 9300, 7440, 1755, 495, "Label1"),
            textBox("Text2", 9240, 7440, 1815, 615, "Kurzhalt: Klick unten\nschnell     langsam").pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.drawWidth = 1;
    s.fontPoints = 12;
    s.protocol = Protocol::Arming;
    s.delayConstant = 500;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.printsSurfaceOnly = true;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8055, 3270),
        {
            explanationText(0, 120, 120, 7800, 375, "Interferenz bei begrenzter Kohärenzlänge der Wellenzüge"),
            explanationText(1, 120, 555, 7800, 1215,
                            "Ein Wellenzug endlicher Kohärenzlänge fällt auf ein Glimmerblatt. Ein Teil wird an der "
                            "Oberfläche reflektiert (mit Phasensprung).     Der Rest dringt in das Blatt und wird an "
                            "dessen Rückseite zum Teil reflektiert.  Dieser Wellenzug hat  einen längeren Weg."),
            explanationText(2, 120, 1815, 7800, 915,
                            "Der oben austretende Teil hinkt dem ersten nach. Es kommt dort nur zur Interferenz, wenn "
                            "das Blatt nicht zu dick ist.                                                  Das "
                            "Experiment gibt Aufschluss über die Kohärenzlänge des Wellenzugs."),
            explanationOk(6600, 2790, 1215, 375),
        }};
    return s;
}

// Incident red and top reflection blue; the refracted, bottom-reflected and leaving trains share
// green.
QColor trainColour(MicaSheet::Train train)
{
    switch (train) {
    case MicaSheet::Incident:
        return kRed;
    case MicaSheet::ReflectedAtTop:
        return kBlue;
    default:
        return kGreen;
    }
}

}  // namespace

// The default answer " 0.1" mm becomes 100 µm, inside the accepted 5 to 250.
InputBoxSpec frmkoh3::thicknessQuestion()
{
    return InputBoxSpec{QStringLiteral("Dicke des Glimmerblatts\rzwischen 0,005 und 0,250 mm, \rempfohlen  0,1 mm "),
                        QStringLiteral("Blattdicke"), QStringLiteral(" 0.1"), QPoint(6200, 5800)};
}

// Prints the title and question at x 80; each setup clears the surface and prints them again at x
// 50.
frmkoh3::frmkoh3(Program& program) : DemoWindow(program, micaSetup())
{
    // Start on click: the question stands until the first click.
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(80, 60, kTitle);
    s.setFontBold(false);
    s.setFontSize(12);
    s.printAt(80, 100, kQuestion1);
    s.printAt(80, 130, kQuestion2);
    runner().setStage(0);
    runner().setRunFlag(1);
}

// Both bars are 3 units high; the lower one sits at the fixed y 340, the upper one d above it,
// e.g. y 240 for d = 100.
void frmkoh3::drawSurfaces(double left, double right)
{
    Surface& s = surface();
    const double yT = sheet_->upperSurface(), yB = MicaSheet::lowerSurface;
    s.filledBox({left, yT}, {right, yT + 3}, Qt::black);
    s.filledBox({left, yB}, {right, yB + 3}, Qt::black);
}

// Each point is wiped where it stood and drawn where it stands now, one after the other, so
// that a train's neighbouring points overlap as they move.
void frmkoh3::moveTrain(MicaSheet::Train train)
{
    Surface& s = surface();
    const QColor colour = trainColour(train);
    const QColor erase = s.backColor();
    // trains_ is indexed by the Train value, so the enum's order 0 … 4 must match trainCount.
    TrainPoints& points = trains_[static_cast<std::size_t>(train)];
    for (int k = 1; k <= MicaSheet::pointsPerTrain; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Only a dot drawn last frame is wiped; the shown flags are cleared at each setup so that
        // a new sheet never wipes at the old sheet's positions.
        if (points.shown[i])
            s.circle({points.at[i].x, points.at[i].y}, 1, erase);
        const Point p = sheet_->point(train, k, u_);
        points.shown[i] = sheet_->visible(train, p);
        points.at[i] = p;
        if (points.shown[i])
            s.circle({p.x, p.y}, 1, colour);
    }
    // The ray line is drawn after the dots each frame, so any ray pixels that the wiping circles
    // removed are restored.
    const auto [from, to] = sheet_->ray(train);
    s.line({from.x, from.y}, {to.x, to.y}, colour);
}

// One press that entered the script: the next frame, a fresh setup, or the wipe after the end.
Script frmkoh3::script()
{
    Surface& s = surface();
    Runner& run = runner();
    bool setup = true;
    // A press while paused skips the setup once and draws the next frame; a paused run whose shift
    // already reached lastShift only becomes finished.
    if (stage_ == animatingStage) {
        if (u_ >= MicaSheet::lastShift) {
            stage_ = finishedStage;
            co_return;
        }
        setup = false;
    } else if (stage_ == finishedStage) {
        // Without the again button, every press at the end just wipes the picture and stage_ stays
        // finished.
        if (!again_) {
            s.clear();
            co_return;
        }
        again_ = false;
        button(QStringLiteral("cmdStart"))->setText(kWeiter);
    }

    // Each pass of this loop is one sheet; it repeats only when the again button breaks out of the
    // frame loop.
    for (;;) {
        if (setup) {
            s.clear();
            frames_ = 0;
            s.foreColor = Qt::black;
            s.setFontBold(true);
            s.setFontSize(14);
            s.printAt(50, 60, kTitle);
            s.setFontBold(false);
            s.setFontSize(12);
            s.printAt(50, 100, kQuestion1);
            s.printAt(50, 130, kQuestion2);
            // Lets the repainted question show before the input box opens.
            co_await run.eventPump(SetupStage);
            const QString answer = co_await askTextUntil(run, thicknessQuestion(), [](const QString& text) {
                // The answer is read in millimetres and checked in micrometres, so "0.1" (100) is
                // accepted and "0.3" (300) is asked again.
                return MicaSheet::acceptsThickness(MicaSheet::thicknessFromMillimetres(readNumber(text)));
            });
            // An empty answer ends this press with the surface cleared; stage_ keeps the value it
            // had.
            if (answer.isEmpty()) {
                s.clear();
                co_return;
            }
            sheet_.emplace(MicaSheet::thicknessFromMillimetres(readNumber(answer)));
            for (TrainPoints& train : trains_)
                train.shown.fill(false);
            const double yT = sheet_->upperSurface();
            s.clear();
            s.foreColor = Qt::black;
            s.setFontBold(true);
            s.setFontSize(14);
            s.printAt(30, yT - 40, QStringLiteral("Luft"));
            s.printAt(30, yT + 20, QStringLiteral("Glimmer"));
            // yT + d is the fixed lower surface, 340, so the second label always sits 20 below it.
            s.printAt(30, yT + sheet_->thickness() + 20, QStringLiteral("Luft"));
            drawSurfaces(-380, 820);
            // startShift is d/10 − 16: for d = 100, u starts at −6 and, at 5 per frame, reaches
            // 590 on frame 120.
            u_ = sheet_->startShift();
        }
        // Set after the check so that only the first pass entered at animatingStage skips the
        // setup; a restart always redoes it.
        setup = true;

        bool restart = false;
        for (;;) {
            u_ += MicaSheet::shiftPerFrame;
            ++frames_;
            const MicaSheet& sheet = *sheet_;
            // frames_ is reset only at setup, so each of these two label pairs is printed once per
            // run.
            if (frames_ == 33) {
                s.foreColor = Qt::black;
                s.setFontBold(false);
                s.setFontSize(10);
                s.printAt(sheet.exitX() - 50, MicaSheet::lowerSurface + 16, QStringLiteral("In Luft weiterlaufender Teil"));
                s.printAt(sheet.exitX() - 50, MicaSheet::lowerSurface + 30, QStringLiteral("hier nicht beachtet"));
                co_await run.eventPump(FrameStage);
            } else if (frames_ == 53) {
                s.foreColor = Qt::black;
                s.setFontBold(false);
                s.setFontSize(10);
                s.printAt(490, sheet.upperSurface() + 16, QStringLiteral("In Glimmer reflektierter Teil"));
                s.printAt(490, sheet.upperSurface() + 30, QStringLiteral("hier oben nicht beachtet."));
                co_await run.eventPump(FrameStage);
            }
            for (int train = 0; train < MicaSheet::trainCount; ++train) {
                moveTrain(static_cast<MicaSheet::Train>(train));
                // No pump after the leaving train, because the pump after the surfaces follows at
                // once.
                if (train < MicaSheet::Leaving)
                    co_await run.eventPump(FrameStage);
            }
            // The coloured ray lines end on the surfaces, so the black bars are laid over them
            // again.
            drawSurfaces(20, 420);
            co_await run.eventPump(FrameStage);
            // Again during the animation leaves the frame loop at once and starts a fresh setup
            // with a new question.
            if (again_) {
                // The run flag stays as it is: a restart that was running runs on.
                again_ = false;
                QPushButton* runButton = button(QStringLiteral("cmdStart"));
                runButton->setEnabled(true);
                runButton->setText(kWeiter);
                restart = true;
                break;
            }
            // The delay comes before the run flag is read: a stop click made while it runs
            // pauses right after it, before another frame is drawn.
            co_await run.pacedFrame(FrameStage);
            // Set only after a complete frame, so a press arriving after this resumes through the
            // animating branch instead of a setup.
            stage_ = animatingStage;
            // Run flag 1 means a stop was clicked: the script pauses here with the caption back to
            // Weiter.
            if (run.runFlag() == 1) {
                button(QStringLiteral("cmdStart"))->setText(kWeiter);
                co_return;
            }
            if (u_ >= MicaSheet::lastShift) {
                stage_ = finishedStage;
                co_return;
            }
        }
        if (restart)
            continue;
    }
}

}  // namespace michelson
