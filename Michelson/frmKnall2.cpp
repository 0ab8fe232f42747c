/*
 * Sets up the interferometer demonstration's window and drives it through a coroutine script that
 * each armed press of the run button enters. The constructor prints an introduction; script then
 * asks for a mirror shift, draws the apparatus in three paced setup steps, builds the
 * Interferometer model and plays its frames until they finish or the user stops them. drawFrame
 * draws each frame's dots and arrival notes, and drawPhasors wipes and redraws four phasor needles
 * keyed by phasorFrame_. stage_ and again_ carry what the script needs between passes;
 * onAgainButton only sets again_, and the script checks it after its suspensions.
 */
#include "frmKnall2.h"

#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace michelson {

using namespace shell;
using namespace geometry;

namespace {

const QColor kBlue = rgb(0, 0, 254);
const QColor kRed = rgb(254, 0, 0);
const QColor kGreen = rgb(0, 170, 0);
const QColor kMagenta = rgb(254, 0, 254);
// Caption the run button gets back whenever a pass pauses, restarts or offers a new setup.
const QString kWeiter = QStringLiteral("&Weiter");

// Stage numbers handed to the runner's waits; they are separate from the window's Stage enum.
enum RunnerStage { SetupStage = 1, AnimationStage = 2, EndStage = 3 };

// Index 0 is the blue needle's foot, index 1 the red's, 10 units apart so both stand side by side.
constexpr Point kScreenFeet[2] = {{390, 350}, {400, 350}};   // blue, red
constexpr Point kSourceFeet[2] = {{70, 310}, {80, 310}};

DemoSetup interferometerSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmKnall2"),
        QStringLiteral("14a) Michelson-Interferometer"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            standard::controlPanel(4695, 7380, 7080, 1275),
            standard::runButton(7200, 7425, 1875, 555, QStringLiteral("&Weiter")),
            standard::againButton(7200, 7920, 1875, 375, QStringLiteral("&nochmal(+Weiter)")),
            standard::menuButton(5820, 7440, 1335, 885, QStringLiteral("  &Untermenü      Hauptmenü           Ende")),
            standard::textButton(4800, 7440, 975, 495),
            standard::printButton(4800, 7920, 990, 390),
            standard::speedSlider(9120, 7920, 2535, 375, 1, 2000, 1000),
            standard::speedLabel(9120, 7440, 2535, 495, QStringLiteral("  Kurzhalt: Klick unten "),
                                 QStringLiteral("schnell                      langsam")),
        }};
    s.scale = {16.97143, 16.125};
    s.drawWidth = 2;
    s.fontPoints = 10;
    s.protocol = Protocol::Arming;
    s.delayConstant = 20;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8625, 4005),
        {
            explanationText(0, 120, 120, 8100, 375, "Lichtlauf im Michelson-Interferometer"),
            explanationText(1, 120, 540, 8100, 600,
                            "Das Licht von der Quelle Q wird an der Teilerplatte in zwei Wellen gleicher Amplitude "
                            "aufgeteilt (blau und rot)."),
            explanationText(2, 120, 1170, 8100, 1250,
                            "Nach der Reflexion an zwei Spiegeln kehren sie zurück und interferieren sowohl unten am "
                            "Schirm wie links in der Quelle.                                               Das "
                            "Ergebnis hängt vom geometrischen Wegunterschied und den  Phasensprüngen bei der "
                            "Reflexion an derTeilerplatte und den Spiegeln ab."),
            explanationText(3, 120, 2460, 8100, 1000,
                            "Was zeigt sich, wenn die optischen Wege über beide Spiegel gleich lang sind? Was "
                            "geschieht, wenn man den rechten Spiegel um Lambda/4 nach rechts verschiebt, so dass das "
                            "rote Licht einen um Lambda/2 längeren Weg zu durchlaufen hat?"),
            explanationOk(7200, 3540, 1215, 375),
        }};
    return s;
}

}  // namespace

// The default answer 0 is used when the user just confirms; script checks the value with
// acceptsShift, not this spec.
InputBoxSpec frmKnall2::shiftQuestion()
{
    return InputBoxSpec{QStringLiteral("Spiegelverschiebung  0 ... 0.25 .. 2 Wellenlängen,\rempfohlen 0  und 0,25 Lambda"),
                        QStringLiteral("Spiegelverschiebung"), QStringLiteral("0"), QPoint(5020, 5800)};
}

frmKnall2::frmKnall2(Program& program) : DemoWindow(program, interferometerSetup())
{
    // Start on click: the introduction stands until the first click asks for the shift.
    printIntro();
    // Stage 0 matches none of the three runner stages used by the script; run flag 1 is the value
    // the script reads after a paced frame as a request to pause.
    runner().setStage(0);
    runner().setRunFlag(1);
}

void frmKnall2::printIntro()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(50, 40, QStringLiteral("Das Michelson-Interferometer"));
    s.setFontBold(false);
    s.setFontSize(12);
    const char* lines[] = {
        "Es zeigt Interferenz, ohne komplizierte Beugung ",
        "und ist für präzise Messungen von Wellenlängen und Strecken geeignet.",
        "Neu ist die Hinzunahme eines Strahlteilers.",
        "Er öffnet dem Licht zwei klar getrennte Wege.",
        "Eine geringe Verschiebung des rechten Spiegels erzeugt eine Wegdifferenz.",
        "Dabei ändert sich die Interferenzfigur auf dem Schirm, dem Detektor unten. ",
        "Helle Streifen gehen in dunkle über und umgekehrt.",
    };
    // Starts under the title at 40 and steps 30 units per line, so the seven lines sit at 80 to
    // 260.
    double y = 80;
    for (const char* line : lines) {
        s.printAt(50, y, QString::fromUtf8(line));
        y += 30;
    }
}

void frmKnall2::setRunButton(bool enabled, const QString& caption)
{
    // The run button is looked up by its name, cmdStart, on each call.
    QPushButton* run = button(QStringLiteral("cmdStart"));
    run->setEnabled(enabled);
    run->setText(caption);
}

// The again button takes effect at once: it arms the next start of the setup and offers the
// run button again, also after the end, which disabled it.
void frmKnall2::onAgainButton()
{
    again_ = true;
    setRunButton(true, kWeiter);
}

void frmKnall2::drawApparatus(double shift)
{
    Surface& s = surface();
    // The red mirror moves with the shift; its dotted path and its box both follow xM.
    const double xM = redMirrorX(shift);
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    s.setFontBold(false);
    s.setFontSize(10);

    s.foreColor = Qt::black;
    s.circle({source.x, source.y}, 10);
    s.printAt(43, 160, QStringLiteral("Quelle Q"));
    // Outline of the splitter plate: its long sides are offset by 42.43 in both axes, 60 units
    // across at 45 degrees.
    s.line({180, 310}, {380, 110});
    s.line({222.43, 352.43}, {422.43, 152.43});
    s.line({180, 310}, {222.43, 352.43});
    s.line({380, 110}, {422.43, 152.43});

    s.foreColor = kBlue;
    s.filledBox({237.57, 6}, {322.43, 9}, kBlue);
    s.printAt(310, 10, QStringLiteral("Spiegel für blauen Pfad"));

    s.foreColor = kRed;
    // The box starts 2 units right of xM, so the dotted red path drawn to xM ends just before the
    // mirror face.
    s.filledBox({xM + 2, 185}, {xM + 6, 255}, kRed);
    s.printAt(497.50, 185, QStringLiteral("Spiegel für roten Pfad"));
    s.line({479.50, 265}, {559.50, 265});
    // Ticks every 20 units, long ones at even j; the labels 0, 1, 2 stand 40 units apart, so the
    // long ticks mark whole wavelengths and the short ones halves.
    for (int j = 0; j <= 4; ++j) {
        const double x = 479.50 + 20 * j;
        s.line({x, 265}, {x, j % 2 == 0 ? 280.0 : 270.0});
    }
    for (int j = 0; j <= 2; ++j)
        s.printAt(477.50 + 40 * j, 282, QString::number(j));
    s.printAt(572.50, 282, QStringLiteral("Lambda"));
    s.setFontSize(12);
    s.printAt(410, 305, QStringLiteral("Spiegelverschiebung ") + NumberText::plain(shift) + QStringLiteral("   Lambda"));

    s.foreColor = Qt::black;
    s.printAt(235, 435, QStringLiteral("Schirm als Detektor"));
    s.filledBox({238.68, 429}, {358.68, 431}, Qt::black);
    s.setFontSize(10);

    // The four paths as dotted guides under the waves.
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    const QPointF S(splitter.x, splitter.y);
    // The incoming guide from the source to the splitter; the wipe at arrival 3 removes part of
    // it, and the end of the animation redraws it in black.
    s.line({55, 210}, S, kMagenta);
    s.line(S, {blueMirror.x, blueMirror.y}, kBlue);
    s.line(S, {redExit.x, redExit.y}, kRed);
    s.line({redExit.x, redExit.y}, {xM, redExit.y}, kRed);
    s.line(S, {greenExit.x, greenExit.y}, kGreen);
    s.line({greenExit.x, greenExit.y}, {detector.x, detector.y}, kGreen);
    // Later drawing relies on solid lines of width 2, so the dotted thin settings must not outlive
    // the guides.
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
}

void frmKnall2::drawFrame(const Interferometer::Frame& frame)
{
    Surface& s = surface();
    for (const Interferometer::Dot& dot : frame.dots) {
        // Incoming light is magenta whatever its wave; only returning dots are coloured by their
        // arm.
        const QColor colour = dot.incoming ? kMagenta : dot.wave == Interferometer::Wave::Blue ? kBlue : kRed;
        s.point({dot.at.x, dot.at.y}, colour);
    }
    s.setFontBold(false);
    s.setFontSize(10);
    const double xM = model_->mirrorX();
    // Only arrivals 1, 2, 3 and 6 have a note; any other number draws nothing.
    for (int arrival : frame.arrivals) {
        switch (arrival) {
        case 1:
            s.printAt(150, 140, QStringLiteral("1. Phasensprung"));
            s.printAt(150, 155, QStringLiteral("für Blau"));
            break;
        case 2:
            s.printAt(150, 10, QStringLiteral("2. Phasensprung"));
            s.printAt(150, 25, QStringLiteral("für Blau"));
            break;
        case 3:
            // The first text and the incoming trace go: the light now runs back.
            s.filledBox({150, 140}, {240, 170}, s.backColor());
            s.filledBox({50, 180}, {250, 240}, s.backColor());
            s.printAt(80, 245, QStringLiteral("3. Phasensprung für Blau,"));
            s.printAt(80, 260, QStringLiteral("aber nur zur Quelle hin"));
            break;
        case 6:
            s.printAt(xM - 30, 150, QStringLiteral("einziger Phasensprung"));
            s.printAt(xM - 30, 165, QStringLiteral("für Rot"));
            break;
        default:
            break;
        }
    }
    // Phasors appear only in frames that flag them, once both waves have come back.
    if (frame.phasors)
        drawPhasors(frame.t);
}

// Both pairs of phasors turn with the waves; the blue one is ahead by the path and phase-jump
// difference of its arm, at the screen and at the source alike.
void frmKnall2::drawPhasors(int t)
{
    Surface& s = surface();
    const double shift = model_->shift();
    const auto phases = [&](int at) {
        const double kt = waveNumber * at;
        // Order is screen blue, screen red, source blue, source red, matching feet and colours
        // below; only the blue entries carry an offset.
        return std::array<double, 4>{screenPhaseOffset(shift) + kt, kt, sourcePhaseOffset(shift) + kt, kt};
    };
    const auto tips = [&](const std::array<double, 4>& phase) {
        return std::array<Point, 4>{Interferometer::screenPhasorTip(kScreenFeet[0], phase[0]),
                                    Interferometer::screenPhasorTip(kScreenFeet[1], phase[1]),
                                    Interferometer::sourcePhasorTip(kSourceFeet[0], phase[2]),
                                    Interferometer::sourcePhasorTip(kSourceFeet[1], phase[3])};
    };
    const Point feet[4] = {kScreenFeet[0], kScreenFeet[1], kSourceFeet[0], kSourceFeet[1]};
    const QColor colours[4] = {kBlue, kRed, kBlue, kRed};
    s.drawWidth = 2;
    // All four are wiped before any is drawn, so that a wipe never cuts a neighbour just drawn.
    if (phasorFrame_) {
        // The old tips are recomputed from the stored frame with the current shift, which is the
        // same shift the model was built with, so the wipe lands exactly on the lines drawn
        // before.
        const auto old = tips(phases(*phasorFrame_));
        for (int i = 0; i < 4; ++i)
            s.line({feet[i].x, feet[i].y}, {old[i].x, old[i].y}, s.backColor());
    }
    const auto now = tips(phases(t));
    for (int i = 0; i < 4; ++i) {
        s.line({feet[i].x, feet[i].y}, {now[i].x, now[i].y}, colours[i]);
        s.circle({feet[i].x, feet[i].y}, 3, colours[i]);
    }
    phasorFrame_ = t;
    s.foreColor = Qt::black;
    s.printAt(25, 355, QStringLiteral("Phasen für Rückkehr"));
    s.printAt(25, 367, QStringLiteral("zur Quelle"));
    s.printAt(350, 380, QStringLiteral("Phasen beider Pfade"));
    s.printAt(350, 397, QStringLiteral("zum Schirm"));
}

// One press of the run button that found it armed: by how far the demonstration has come,
// the next frame, a new setup, or nothing. The pass ends wherever the press would end, and
// the next press enters here again.
Script frmKnall2::script()
{
    Surface& s = surface();
    Runner& run = runner();
    // A pass runs the setup unless it resumes an animation that is still in progress.
    bool setup = true;
    switch (stage_) {
    case Stage::Animating:
        setup = false;
        break;
    case Stage::Finished:
        // After the end, a press does nothing unless the again button armed a new setup.
        if (!again_)
            co_return;
        again_ = false;
        setRunButton(true, kWeiter);
        break;
    case Stage::NotStarted: {
        QPushButton* runButton = button(QStringLiteral("cmdStart"));
        QFont font = runButton->font();
        // The run button's font is set to 12 points in pixels on the first press only.
        font.setPixelSize(Units::fontPixels(12));
        runButton->setFont(font);
        runButton->setEnabled(true);
        break;
    }
    }

    for (;;) {
        if (setup) {
            QString answer;
            for (;;) {
                // The question is repeated until acceptsShift passes or the user cancels, which
                // yields an empty answer.
                answer = co_await askTextUntil(run, shiftQuestion(),
                                               [](const QString& text) { return acceptsShift(readNumber(text)); });
                if (!answer.isEmpty())
                    break;
                // Cancel leaves everything as it was, the run flag included.
                if (!again_)
                    co_return;
                // An armed again button turns a cancel into one more question instead of ending
                // the pass.
                again_ = false;
            }
            const double shift = readNumber(answer);
            s.clear();
            // During the setup steps the run button reads Stop.
            button(QStringLiteral("cmdStart"))->setText(QStringLiteral("&Stop"));
            drawApparatus(shift);
            // The setup is split by three waits; the again button is checked only after the
            // second, where it drops the drawing and asks for a new shift.
            co_await run.eventPump(SetupStage);
            s.foreColor = Qt::black;
            s.circle({source.x, source.y}, 4);
            s.setFontSize(10);
            s.printAt(335, 155, QStringLiteral("Strahlteiler"));
            s.printAt(200, 290, QStringLiteral("dichteres"));
            s.printAt(200, 305, QStringLiteral("Medium"));
            co_await run.eventPump(SetupStage);
            if (again_) {
                again_ = false;
                button(QStringLiteral("cmdStart"))->setText(kWeiter);
                continue;
            }
            co_await run.eventPump(SetupStage);
            button(QStringLiteral("cmdStart"))->setEnabled(true);
            button(QStringLiteral("cmdzuruck"))->setEnabled(true);
            s.filledBox({450, 330}, {660, 350}, s.backColor());
            // Replaces any earlier run; phasorFrame_ is cleared so the first phasor draw wipes
            // nothing left from the old model.
            model_.emplace(shift);
            phasorFrame_.reset();
        }
        // A later turn of the outer loop, after an again, always starts with a new setup.
        setup = true;

        bool restart = false;
        for (;;) {
            // The frame is drawn before the finished check, so the last frame is shown too.
            const Interferometer::Frame frame = model_->advance();
            drawFrame(frame);
            if (frame.finished)
                break;
            co_await run.pacedFrame(AnimationStage);
            // Set only after the first paced frame, so a pause here makes the next press resume
            // the frames and skip the setup.
            stage_ = Stage::Animating;
            if (again_) {
                again_ = false;
                setRunButton(true, kWeiter);
                restart = true;
                break;
            }
            // A pause leaves stage_ at Animating and model_ in place, so the next press continues
            // from the next frame.
            if (run.runFlag() == 1) {
                button(QStringLiteral("cmdStart"))->setText(kWeiter);
                co_return;
            }
        }
        if (restart)
            continue;

        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        // Redraws, in black, the incoming guide that the wipe at arrival 3 cut.
        s.line({55, 210}, {splitter.x, splitter.y}, Qt::black);
        s.drawStyle = DrawStyle::Solid;
        s.drawWidth = 2;
        co_await run.eventPump(EndStage);
        // The run button stays disabled after the end until onAgainButton enables it.
        button(QStringLiteral("cmdStart"))->setEnabled(false);
        if (again_) {
            again_ = false;
            setRunButton(true, kWeiter);
            continue;
        }
        // From here a press only acts once again_ has been set.
        stage_ = Stage::Finished;
        co_return;
    }
}

}  // namespace michelson
