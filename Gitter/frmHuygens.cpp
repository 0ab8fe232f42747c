/*
 * Runs the oblique-slit Huygens demonstration as a coroutine script driven by the run button. On
 * the first pass it draws an introduction and asks for a wavelength until ObliqueSlit accepts it,
 * then builds the scene model and draws the static picture. The stage_, paused_ and explained_
 * fields, shared between onRunButton and script, decide what each later press does. Each animation
 * frame lowers tau_ by phaseDrop. It paints the previous phasors over in the background colour at
 * phase + phaseDrop, draws the new ones in green, and replaces the polygon kept in shownPolygon_.
 */
#include "frmHuygens.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace gitter {

using namespace shell;

namespace {

const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
const QColor kRed = rgb(255, 0, 0);
const QColor kYellow = rgb(255, 255, 128);

// Converts a model Point into the QPointF that the Surface drawing calls take.
QPointF at(Point p) { return {p.x, p.y}; }

// Builds the window layout. Text2 starts hidden and is shown and hidden only through cmdErkl and
// cmdErkaus.
DemoSetup huygensSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmHuygens"),
        QStringLiteral("11c) Spaltbeugung mit Zeigern nach Huygens erklärt"),
        QSize(11565, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            pictureBox("PicR", 3900, 7440, 7590, 1170).background(rgb(255, 255, 192)),
            standard::runButton(7680, 7560, 1815, 975, QStringLiteral("&Weiter")).background(kYellow),
            standard::textButton(4020, 7560, 855, 495),
            standard::printButton(4020, 8040, 855, 495),
            standard::menuButton(4920, 7560, 1275, 975, QStringLiteral("&Unter- und Haupt- Menü   Ende  "),
                                 QStringLiteral("cmdExit"))
                .background(kYellow),
            button("cmdErkl", 6240, 7560, 1395, 555, "Erklärung Ein"),
            button("cmdErkaus", 6240, 8100, 1395, 435, "Erklärung Aus"),
            standard::speedSlider(9540, 8040, 1875, 495, 3, 10000, 2000),
            standard::speedLabel(9540, 7560, 1875, 555, "Kurzhalt: Klick unten ", "schnell        langsam  "),
            textBox("Text2", 480, 5160, 5055, 1995,
                    "Alle Zeiger auf AC gibt es auch auf BC.\n"
                    "Übereinander liegende Zeiger sind ja gleich. \n"
                    "Sie werden in Z und der Cornuspirale addiert.\n"
                    "BC ist der Gangunterschied der \n"
                    "äußersten Wellenpfade. \n"
                    "Dafür gilt:   sin ß  =  BC / Spaltbreite l.\n")
                .foreground(rgb(0, 0, 192))
                .background(Qt::white)
                .hidden(),
        }};
    s.scale = {18.56251, 22.03846};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 40;
    s.textKind = TextKind::Caption;
    // The window's own explanation, its title and the lines of Text2, one paragraph each.
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(7710, 2550),
        {
            explanationText(0, 240, 120, 7230, 330, "Spaltbeugung mit Zeigern nach Huygens erklärt"),
            explanationText(1, 240, 570, 7230, 600,
                            "Alle Zeiger auf AC gibt es auch auf BC. Übereinander liegende Zeiger sind ja gleich. "
                            "Sie werden in Z und der Cornuspirale addiert."),
            explanationText(2, 240, 1230, 7230, 600,
                            "BC ist der Gangunterschied der äußersten Wellenpfade. "
                            "Dafür gilt:   sin ß  =  BC / Spaltbreite l."),
            explanationOk(3240, 1980, 1215, 375),
        }};
    return s;
}

// The answer is checked in script by ObliqueSlit::acceptsWavelength, and "12" is offered as the
// default.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge 5 cm.. <12> .. 20 cm,\rempfohlen 12 cm\rauch 10 cm, 20 cm, 15 cm, 5 cm "),
            QStringLiteral("Wellenlänge"), QStringLiteral("12"), QPoint(7500, 7500)};
}

}  // namespace

// The captionChanged link is cut so the runner's caption updates cannot overwrite the captions
// that setCaption writes.
frmHuygens::frmHuygens(Program& program) : DemoWindow(program, huygensSetup())
{
    // The captions "&Stop/Weiter" and "&Weiter/Stop" are this window's own.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    button("cmdStart")->setDefault(true);
    // The explanation buttons stay disabled until script has accepted a wavelength and enabled
    // them.
    button("cmdErkl")->setEnabled(false);
    button("cmdErkaus")->setEnabled(false);
    connect(button("cmdErkl"), &QPushButton::clicked, this, &frmHuygens::showExplanationText);
    connect(button("cmdErkaus"), &QPushButton::clicked, this, &frmHuygens::hideExplanationText);
    // After the explanation the phasors are set to run; the caption offers the stop.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        // The explanation window is looked up among the direct children after the click. If there
        // is none, no closed handler is attached.
        const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
        if (windows.isEmpty())
            return;
        connect(windows.last(), &ExplanationWindow::closed, this, [this] {
            // The window may have been left while the explanation was open; then the caption and
            // paused_ are left alone.
            if (!isVisible())
                return;
            paused_ = false;
            setCaption(QStringLiteral("&Weiter/Stop"));
        });
    });
    surface().clear();
}

// Clears the run flag and starts a pass of script through the runner.
void frmHuygens::startPass()
{
    runner().setRunFlag(0);
    runner().runClick();
}

// Traced from the start: the first press toggles paused_ from true to false and starts the set-up
// pass, which ends with paused_ true and stage_ Scene. The second press toggles paused_ to false,
// and the pass draws one frame and sets FirstFrameShown. The third press only moves back to Scene,
// so the loop runs. The fourth press sets paused_ again, and the loop stops.
void frmHuygens::onRunButton()
{
    if (stage_ == FirstFrameShown) {
        // Straight into the animation, the flag as it is.
        stage_ = Scene;
        if (!passRunning())
            startPass();
        return;
    }
    paused_ = !paused_;
    setCaption(paused_ ? QStringLiteral("&Weiter/Stop") : QStringLiteral("&Stop/Weiter"));
    // A running animation sees the flag after its frame.
    if (!passRunning())
        startPass();
}

void frmHuygens::showExplanationText() { controls().widget(QStringLiteral("Text2"))->show(); }

// Besides hiding Text2, this paints over the A-B-C triangle and the label areas next to A, B and C
// that drawFrame and drawLetters draw.
void frmHuygens::hideExplanationText()
{
    controls().widget(QStringLiteral("Text2"))->hide();
    Surface& s = surface();
    const QColor back = s.backColor();
    const Point a = ObliqueSlit::a(), b = ObliqueSlit::bLabel(), c = ObliqueSlit::c();
    s.line(at(a), at(b), back);
    s.line(at(a), at(c), back);
    s.line(at(c), at(b), back);
    s.filledBox({a.x - 5, a.y - 15}, {a.x + 5, a.y}, back);
    s.filledBox({b.x - 5, b.y + 5}, {b.x + 155, b.y + 20}, back);
    s.filledBox({c.x - 5, c.y}, {c.x + 25, c.y + 20}, back);
    s.filledBox({a.x - 35, a.y + 55}, {a.x + 35, a.y + 70}, back);
}

// The branches are chosen by stage_: set-up when not started, a single explained frame, and then
// the running loop.
Script frmHuygens::script()
{
    Runner& run = runner();
    Surface& s = surface();
    if (stage_ == NotStarted) {
        drawIntroduction();
        const InputBoxSpec question = wavelengthQuestion();
        const std::function<bool(const QString&)> accepted = [](const QString& a) {
            return ObliqueSlit::acceptsWavelength(readNumber(a));
        };
        // An empty answer is taken as a cancel.
        const QString answer = co_await askTextUntil(run, question, accepted);
        // Cancel leaves the introduction standing; the next press draws it again and asks.
        if (answer.isEmpty())
            co_return;
        scene_.emplace(readNumber(answer));
        button("cmdErkl")->setEnabled(true);
        button("cmdErkaus")->setEnabled(true);
        s.setFontBold(true);
        s.clear();
        drawScene();
        setCaption(QStringLiteral("&Weiter/Stop"));
        // paused_ is set to true so that the next press toggles it to false. stage_ becomes Scene
        // only after the pass point has been reached.
        paused_ = true;
        co_await run.passPoint(Scene);
        s.foreColor = Qt::black;
        stage_ = Scene;
        co_return;
    }
    if (stage_ != Scene || !scene_)
        co_return;
    // tau_ steps down before the first drawing, just as in the loop, so every frame erases at tau_
    // + phaseDrop.
    if (!explained_) {
        tau_ -= ObliqueSlit::phaseDrop;
        drawFrame();
        stage_ = FirstFrameShown;
        explained_ = true;
        // The rays' solid lines give way to the phasors; the notes say what the polygon is.
        s.drawWidth = 2;
        // Paints over the solid rays S1-A and S2-C that drawScene drew, leaving the phasors to
        // stand for them.
        s.line(at(ObliqueSlit::start), at(ObliqueSlit::a()), s.backColor());
        s.line(at(ObliqueSlit::rayPoint(5, 0)), at(ObliqueSlit::c()), s.backColor());
        s.setFontSize(8);
        s.foreColor = kBlue;
        s.printAt(490, 80, QStringLiteral("blaue Resultierende in Z"));
        s.foreColor = kGreen;
        s.printAt(490, 92, QStringLiteral("Summe der grünen Zeiger"));
        s.printAt(490, 104, QStringLiteral("von AC und auch BC"));
        drawBlueArrow();
        co_return;
    }
    // paused_ is checked again after each paced frame, so a press that sets it stops the loop once
    // the current frame is done.
    while (!paused_) {
        tau_ -= ObliqueSlit::phaseDrop;
        drawFrame();
        co_await run.pacedFrame(Scene);
    }
}

// Draws the static introduction: the slit S1-S2 with its width l, the triangle A-B-C with the
// angle ß, and the question texts.
void frmHuygens::drawIntroduction()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(140, 10, QStringLiteral("Huygens-Prinzip am Einzelspalt S1-S2"));
    s.setFontSize(12);
    s.printAt(90, 35, QStringLiteral("Man hat die Zeiger auf der Wellenfront AC zu addieren."));
    s.printAt(90, 55, QStringLiteral("In der Formel sin ß = BC/AC tritt aber der Gangunterschied BC auf."));
    s.printAt(90, 75, QStringLiteral("Was haben die Zeiger auf BC mit denen von AC zu tun?"));
    s.setFontBold(false);

    // The two black boxes are the slit jaws, and the lines from their edges are the outermost
    // rays.
    s.filledBox({98, 180}, {103, 210}, Qt::black);
    s.filledBox({98, 290}, {103, 310}, Qt::black);
    s.line({103, 210}, {255, 176}, Qt::black);
    s.line({103, 290}, {280, 250}, Qt::black);
    s.printAt(80, 285, QStringLiteral("S2"));
    s.printAt(90, 245, QStringLiteral("l"));
    s.printAt(80, 205, QStringLiteral("S1"));
    s.printAt(257, 212, QStringLiteral("ß"));
    s.drawStyle = DrawStyle::Dot;
    s.drawWidth = 1;
    s.line({255, 176}, {280, 250}, Qt::black);
    s.line({103, 210}, {103, 310}, Qt::black);
    s.line({255, 176}, {255, 255}, Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;

    s.foreColor = kRed;
    s.printAt(250, 157, QStringLiteral("A"));
    s.printAt(280, 255, QStringLiteral("C"));
    s.printAt(250, 260, QStringLiteral("B"));
    s.printAt(290, 160, QStringLiteral(" BC = 10 cm."));
    s.printAt(290, 180, QStringLiteral("Wellenlänge: 12 cm, 10 cm, 20 cm oder 5 cm"));
    s.foreColor = Qt::black;
}

// Besides drawing, this resets tau_ to startPhase and clears shownPolygon_, so the first
// drawPolygon has nothing to erase. It also clears explained_, so the next pass shows the single
// explained frame.
void frmHuygens::drawScene()
{
    Surface& s = surface();
    const QPointF s1 = at(ObliqueSlit::start), s2 = at(ObliqueSlit::rayPoint(5, 0));
    const QPointF a = at(ObliqueSlit::a()), b = at(ObliqueSlit::b()), c = at(ObliqueSlit::c());
    s.foreColor = Qt::black;
    s.filledBox({77, 60}, {83, 102}, Qt::black);
    s.line(s1, a, Qt::black);
    s.line(s2, c, Qt::black);
    s.drawStyle = DrawStyle::Dot;
    s.drawWidth = 1;
    s.line(a, b, Qt::black);
    s.line(s1, s2, Qt::black);
    s.line(a, c, Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.filledBox({77, 328}, {83, 380}, Qt::black);

    s.printAt(46, 319, QStringLiteral("S2"));
    s.printAt(46, 100, QStringLiteral("S1"));
    s.printAt(2, 200, QStringLiteral("ferne"));
    s.printAt(2, 215, QStringLiteral("Quelle Q"));
    s.printAt(2, 35, QStringLiteral("Beugungsspalt"));
    s.circle(at(ObliqueSlit::source), 22, kGreen);

    s.setFontSize(12);
    printWavelength();
    tau_ = ObliqueSlit::startPhase;
    shownPolygon_.reset();
    explained_ = false;
    drawSceneArrows();
    drawLetters();
}

// Each arrow is drawn as a chain of relative steps, with p moving to the end of each segment. The
// first arrow runs (452,72) → (480,61) → (470,60) → (480,61) → (472,70).
void frmHuygens::drawSceneArrows()
{
    Surface& s = surface();
    s.foreColor = kRed;
    QPointF p(452, 72);
    for (QPointF step : {QPointF(28, -11), QPointF(-10, -1), QPointF(10, 1), QPointF(-8, 9)}) {
        s.line(p, p + step, kRed);
        p += step;
    }
    p = QPointF(370, 5);
    for (QPointF step : {QPointF(20, 0), QPointF(105, 155), QPointF(-10, 15)}) {
        s.line(p, p + step, kRed);
        p += step;
    }
    // In the scene's size in every frame too: a smaller copy over it would garble it.
    const double points = s.fontSize();
    s.setFontSize(12);
    s.printAt(460, 40, QStringLiteral("zum Schirmpunkt Z "));
    s.setFontSize(points);
}

void frmHuygens::drawBlueArrow()
{
    Surface& s = surface();
    QPointF p(550, 120);
    for (QPointF step : {QPointF(0, 50), QPointF(-5, -10), QPointF(5, 10), QPointF(5, -10)}) {
        s.line(p, p + step, kBlue);
        p += step;
    }
}

void frmHuygens::drawLetters()
{
    Surface& s = surface();
    const Point a = ObliqueSlit::a(), b = ObliqueSlit::bLabel(), c = ObliqueSlit::c();
    s.drawWidth = 2;
    s.foreColor = kRed;
    s.setFontSize(14);
    s.printAt(a.x, a.y - 20, QStringLiteral("A"));
    s.printAt(c.x, c.y + 7, QStringLiteral("C"));
    s.printAt(b.x + 3, b.y + 7, QStringLiteral("B "));
}

// Needs scene_ to be set, because it reads the wavelength from it.
void frmHuygens::printWavelength()
{
    Surface& s = surface();
    const Point b = ObliqueSlit::bLabel();
    s.printAt(b.x - 30, b.y + 67,
              QStringLiteral("Wellenlänge :") + NumberText::plain(scene_->wavelength()) + QStringLiteral(" cm"));
    s.printAt(b.x - 30, b.y + 50, QStringLiteral("BC = 10 cm"));
}

// The tip is found from the direction index of phi. offset.y is subtracted from the surface y, and
// a small circle marks the tip.
void frmHuygens::rayPhasor(QPointF from, double phi, const QColor& colour)
{
    const Point offset = ObliqueSlit::ellipseOffset(ObliqueSlit::directionIndex(phi));
    const QPointF tip(from.x() + offset.x, from.y() - offset.y);
    surface().line(from, tip, colour);
    surface().circle(tip, 3, colour);
}

void frmHuygens::drawFrame()
{
    Surface& s = surface();
    const QColor back = s.backColor();
    // Every point j of every ray k gets its phasor at phase scene_->phase(j, tau_). The old phasor
    // is painted over first so the new one is not drawn on top of it.
    for (int k = 0; k < ObliqueSlit::rays; ++k)
        for (int j = 0; j < ObliqueSlit::pointsOnRay(k); ++j) {
            const QPointF p = at(ObliqueSlit::rayPoint(k, j));
            const double phi = scene_->phase(j, tau_);
            rayPhasor(p, phi + ObliqueSlit::phaseDrop, back);
            rayPhasor(p, phi, kGreen);
            // The source phasor is drawn only once per frame, inside the first point's step, and
            // it uses tau_ itself as its phase.
            if (k == 0 && j == 0) {
                rayPhasor(at(ObliqueSlit::source), tau_ + ObliqueSlit::phaseDrop, back);
                rayPhasor(at(ObliqueSlit::source), tau_, kGreen);
                s.circle(at(ObliqueSlit::source), 4, kGreen);
            }
            // Each point is re-marked with a dot in the current foreground colour after its
            // phasors are drawn.
            s.circle(p, 1, s.foreColor);
        }
    // The polygon, the wavelength text and the letters are redrawn after the phasors, which may
    // have drawn over them.
    drawPolygon();

    s.drawWidth = 1;
    s.setFontSize(12);
    printWavelength();
    drawLetters();

    const Point a = ObliqueSlit::a(), b = ObliqueSlit::bLabel(), c = ObliqueSlit::c();
    s.setFontSize(8);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    // The dotted construction lines are redrawn every frame; the A-C line starts half a ray step
    // left of A and 19 units above it.
    s.line({a.x - ObliqueSlit::stepX() / 2, a.y - 19}, at(c), kBlue);
    s.line(at(c), at(b), kBlue);
    s.line(at(a), at(b), s.foreColor);
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;

    // Only for wavelengths of 12 or more are the arrows redrawn each frame. For smaller ones they
    // stay as drawScene left them.
    if (scene_->wavelength() >= 12) {
        drawSceneArrows();
        drawBlueArrow();
    }
    ++frames_;
}

// corners holds rays + 1 points, and edge k joins corner k to corner k + 1. Each old edge and
// corner circle is painted over just before its new one is drawn. The blue line from corner 0 to
// the last corner is the resultant. The corners are stored in shownPolygon_ for the next call to
// erase.
void frmHuygens::drawPolygon()
{
    Surface& s = surface();
    const QColor back = s.backColor();
    const auto corners = scene_->polygon(tau_);
    for (std::size_t k = 0; k < ObliqueSlit::rays; ++k) {
        if (shownPolygon_) {
            const auto& old = *shownPolygon_;
            s.line(at(old[k]), at(old[k + 1]), back);
            s.circle(at(old[k + 1]), 4, back);
        }
        s.line(at(corners[k]), at(corners[k + 1]), kGreen);
        s.circle(at(corners[k + 1]), 4, kGreen);
    }
    if (shownPolygon_)
        s.line(at((*shownPolygon_)[0]), at((*shownPolygon_)[ObliqueSlit::rays]), back);
    s.line(at(corners[0]), at(corners[ObliqueSlit::rays]), kBlue);
    s.circle(at(corners[ObliqueSlit::rays]), 4, kGreen);
    s.circle(at(corners[0]), 2, Qt::black);
    shownPolygon_ = corners;
}

}  // namespace gitter
