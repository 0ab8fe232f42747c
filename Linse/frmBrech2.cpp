/*
 * Runs demonstration 10a as a staged script: each press of the run button resumes script() at
 * stage_, which first draws the boundary and asks for Q, then shows Q and asks for Z, and on the
 * next press asks for n and lambda and draws every path. Clicks on the surface store Q or Z and
 * press run themselves, so choosing a point also advances the stage. All numbers come from the
 * RefractionPaths held in paths_, and the drawing helpers only read it. markRunTimeMinimum stores
 * the ray's index in runTimeMinimum_, which drawSpiral later reads to mark that phasor on the
 * spiral.
 */
#include "frmBrech2.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include "app.h"

#include <algorithm>
#include <cmath>

namespace linse {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
const QColor kSpiralBlue = rgb(0, 0, 254);

// Clicks count only inside these rectangles; a click on an edge itself is rejected, because
// strictlyInside compares strictly.
constexpr QRectF kSourceArea(QPointF(10, 70), QPointF(280, 290));
constexpr QRectF kTargetArea(QPointF(380, 70), QPointF(600, 360));

// For example, (10, 100) lies on the left edge of kSourceArea and gives false, while (11, 100)
// gives true.
bool strictlyInside(const QRectF& area, QPointF p)
{
    return p.x() > area.left() && p.x() < area.right() && p.y() > area.top() && p.y() < area.bottom();
}

// The start and spiral buttons and Pic2 begin hidden: script() shows cmdZeiger once all paths are
// drawn, and toggleSpiral shows Pic2.
DemoSetup brech2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBrech2"),
        QStringLiteral("10a) Brechungsgesetz an einer ebenen Fläche nach Huygens"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(6825, 7320, 4350, 1215),
            button("cmdText", 6960, 7440, 975, 495, "Text").pt(9.75),
            standard::printButton(6960, 7980, 975, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(8040, 7440, 1455, 1005, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdStart", 7680, 7410, 1875, 1035, "&S t a r t").pt(13.5).bold().hidden(),
            button("cmdZeiger", 9660, 7440, 1350, 990, "Spirale ein").pt(13.5).bold().hidden(),
            picture_scale::inMillimetres(pictureBox("Pic2", 5175, 1665, 6090, 5145).background(Qt::white).pt(9.75))
                .hidden(),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(7215, 4575),
        {
            explanationText(0, 120, 120, 6975, 330, "Lichtbrechung nach der Wellenoptik").bold(),
            explanationText(1, 120, 480, 6975, 630,
                            "Licht der Quelle Q tritt vom Medium mit Brechungszahl n = 1  (links) in ein Medium mit "
                            "n > 1 über  (rechts; bei Flintglas n = 1,8)."),
            explanationText(2, 120, 1140, 6975, 1500,
                            "Rechts sinkt die Laufzeit auf 1/n   (verkleinerter Punktabstand ).     Rot markiert ist "
                            "der Lichtstrahl Q --> Z gemäß der Strahlenoptik,     auch der zugehörige Zeiger oben in "
                            "der Zeigerleiste.                 Die dazu benachbarten Zeiger sind etwa gleich "
                            "gerichtet und geben in der Cornu-Spirale den Hauptteil der Helligkeit in Z."),
            explanationText(3, 120, 2700, 6975, 630,
                            "Die beiden Diagramme unten links zeigen: Licht läuft den Weg mit der kürzesten Lauf - "
                            "Z e i t, nicht den kürzesten Lauf - W e g ."),
            explanationText(4, 120, 3360, 5200, 900,
                            "Wählen Sie auch n < 1 (dünneres Medium  rechts)  sowie andere Wellenlängen  und  andere "
                            "Positionen von Q und Z."),
            explanationOk(5460, 3960, 1215, 375),
        }};
    return s;
}

// The answer is checked by the predicate script() passes to askTextUntil, not by this prompt text;
// "2" is the preset answer.
InputBoxSpec indexQuestion()
{
    return {QStringLiteral("Brechungszahl n  0.5 .. <2>   ... 3\rzwischen .5 und 3,\rempfohlen 2"),
            QStringLiteral("Brechungszahl "), QStringLiteral("2"), QPoint(5000, 6800)};
}

InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge Lambda  2 .. <3> .. 10 cm \rzwischen 2 und 10 cm,\rempfohlen 5 cm "),
            QStringLiteral("Wellenlänge Lambda "), QStringLiteral("3"), QPoint(5000, 6800)};
}

// Model and surface share one coordinate system, so a model vector becomes a surface point
// unchanged.
QPointF at(Vec v) { return {v.x, v.y}; }

// Phasor bases are 16 units apart from x 20; past 650 the row wraps to y 80, shifted back by 650.
// For example, j = 39 gives (644, 20), j = 40 gives x 660, so (10, 80), and j = 80 gives (650,
// 80).
QPointF phasorBase(int j)
{
    const double x = 16.0 * j + 20;
    return x > 650 ? QPointF(x - 650, 80) : QPointF(x, 20);
}

}  // namespace

frmBrech2::frmBrech2(Program& program) : SteppedWindow(program, brech2Setup())
{
    // Mouse presses on the surface are routed to pressSurface, and the spiral button is routed to
    // toggleSpiral.
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    connect(button("cmdZeiger"), &QPushButton::clicked, this, &frmBrech2::toggleSpiral);
    controls().pictureBox(QStringLiteral("Pic2"))->setFontSize(9.75);
    button("cmdText")->setEnabled(true);
}

void frmBrech2::pressSurface(QPointF position)
{
    // A click while the paths are computed neither moves a point nor starts a second pass.
    if (passRunning())
        return;
    // Only these two stages take a point, and only from their own rectangle; a click outside it is
    // dropped without pressing run. In any other stage, any click simply presses run.
    if (stage_ == SourceChosen) {
        if (!strictlyInside(kSourceArea, position))
            return;
        source_ = position;
    } else if (stage_ == TargetChosen) {
        if (!strictlyInside(kTargetArea, position))
            return;
        target_ = position;
    }
    pressRun();
    button("cmdStart")->setFont(Units::font(QStringLiteral("MS Sans Serif"), 10, true));
}

// Each call runs one step chosen by stage_. The default branch is the TargetChosen stage, which
// asks both questions and then draws all paths, leaving the stage at Computed.
Script frmBrech2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    switch (stage_) {
    case Start:
        drawBoundary();
        promptForSource();
        stage_ = SourceChosen;
        co_return;
    case SourceChosen:
        showSourceAndPromptForTarget();
        stage_ = TargetChosen;
        co_return;
    // One more press after the paths moves to Ended; from then on a press leaves the drawing as it
    // is.
    case Computed:
        stage_ = Ended;
        co_return;
    case Ended:
        co_return;
    default:
        break;
    }

    // The target is chosen: the two questions, then the 81 paths.
    showTarget();
    const QString index = co_await askTextUntil(run, indexQuestion(), [](const QString& a) {
        return RefractionPaths::acceptsRefractiveIndex(readNumber(a));
    });
    // With an empty answer the pass ends and stage_ stays TargetChosen, so the next press shows
    // the target and asks again.
    if (index.isEmpty())
        co_return;
    n_ = readNumber(index);
    // currentX and currentY place the next print call; the lambda line below is printed 15 units
    // lower.
    s.currentX = 510;
    s.currentY = 120;
    s.print({QStringLiteral("Brechungszahl n = "), n_});
    printMedia(n_);

    const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        return RefractionPaths::acceptsWavelength(readNumber(a));
    });
    if (wavelength.isEmpty())
        co_return;
    lambda_ = readNumber(wavelength);
    s.currentX = 510;
    s.currentY = 135;
    s.print({QStringLiteral("Wellenlänge in cm : "), lambda_});
    drawAxes();

    // emplace replaces any earlier paths_, so a repeated pass computes from the current Q, Z, n
    // and lambda.
    paths_.emplace(Vec{source_.x(), source_.y()}, Vec{target_.x(), target_.y()}, n_, lambda_);
    const RefractionPaths& paths = *paths_;
    pathsDrawn_ = 0;
    // Reset so that drawSpiral marks no ray until this pass has marked its run-time minimum.
    runTimeMinimum_ = -1;
    // Each minimum is marked when the pass has drawn the rise behind it (or the last point),
    // so the marks lie over its neighbour's bar and pointer.
    const int pathLeast = paths.pathMinimum(), runTimeLeast = paths.runTimeMinimum();
    // The mark falls one point after the minimum, or on the last point when the minimum is last.
    // With points 81, least 30 is marked at j 31, and least 80 at j 80, since min(81, 80) is 80.
    const auto riseShown = [](int least, int j) { return j == std::min(least + 1, RefractionPaths::points - 1); };
    for (int j = 0; j < RefractionPaths::points; ++j) {
        // Each path waits for one pumped event, so paths appear one per frame; pressSurface
        // ignores clicks while this pass runs.
        co_await run.eventPump(TargetChosen);
        // Only j = 0, 5, ..., 80 draw their run-time dots.
        if (j % 5 == 0)
            drawPath(j, paths);
        const double phi = paths.phase(j), gamma = paths.pathMeasure(j);
        s.drawWidth = 2;
        drawPhasor(j, phi, kBlue, 2);
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        // The dotted lines at y 20 and y 80 are the bases of the two phasor rows, and they are
        // redrawn after every phasor.
        s.line({20, 20}, {660, 20}, Qt::black);
        s.line({20, 80}, {660, 80}, Qt::black);
        s.drawStyle = DrawStyle::Solid;

        // Path-length bars stand at x 105 + j and run-time bars at x 5 + j, each rising a tenth of
        // its value above y 410.
        s.line({j + 105.0, 410}, {j + 105.0, 410 - gamma / 10}, kGreen);
        if (riseShown(pathLeast, j) && RefractionPaths::insideOpening(pathLeast))
            markPathMinimum(pathLeast, paths.pathMeasure(pathLeast));

        s.line({j + 5.0, 410}, {j + 5.0, 410 - phi / 10}, kRed);
        if (riseShown(runTimeLeast, j)) {
            // The boundary point of the run-time minimum is always circled, but the ray and its
            // red phasor are drawn only if that point lies inside the opening.
            s.circle(at(RefractionPaths::boundaryPoint(runTimeLeast)), 5, kRed);
            if (RefractionPaths::insideOpening(runTimeLeast))
                markRunTimeMinimum(runTimeLeast, paths.phase(runTimeLeast), paths.pathMeasure(runTimeLeast), paths);
        }
        pathsDrawn_ = j + 1;
    }
    // One last pump before the spiral button appears, so the final path is on screen first.
    co_await run.eventPump(TargetChosen);
    button("cmdZeiger")->show();
    stage_ = Computed;
}

void frmBrech2::drawBoundary()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.clear();
    s.line({321, 235}, {321, 245});
    // The black bars at x 318 to 322 are the walls above and below the opening in the boundary.
    s.filledBox({318, 95}, {322, 140}, Qt::black);
    s.filledBox({318, 340}, {322, 420}, Qt::black);
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(210, 360, QStringLiteral("Medium 1          Medium 2"));
    s.setFontSize(10);
    for (int j = 0; j <= RefractionPaths::points; ++j)
        s.circle(at(RefractionPaths::boundaryPoint(j)), 1, Qt::black);
}

void frmBrech2::promptForSource()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = kRed;
    s.printAt(470, 370, QStringLiteral("Oben links Q klicken"));
    s.setFontSize(10);
    s.setFontBold(false);
    s.printAt(20, 80, QStringLiteral("Klicken Sie den gewünschten"));
    s.printAt(20, 95, QStringLiteral("Quellpunkt im roten Rechteck an,"));
    s.printAt(20, 110, QStringLiteral("z. B. Q "));
    s.circle({30, 130}, 4, kRed);
    s.drawStyle = DrawStyle::Dot;
    s.box({10, 70}, {280, 295}, kRed);
    s.drawStyle = DrawStyle::Solid;
}

void frmBrech2::showSourceAndPromptForTarget()
{
    Surface& s = surface();
    const QColor wipe = s.backColor();
    s.box({10, 70}, {280, 295}, wipe);
    // Erasing with the background colour removes the red rectangle, the sample Q and the prompt
    // text.
    s.filledBox({25, 125}, {40, 150}, wipe);
    // To 124, not 120: the tail of the prompt's "Q" reaches below its line.
    s.filledBox({20, 80}, {250, 124}, wipe);
    s.circle(source_, 4, Qt::black);
    s.foreColor = Qt::black;
    s.printAt(source_.x() - 25, source_.y() + 7, QStringLiteral("Quelle"));
    s.foreColor = kBlue;
    s.filledBox({470, 370}, {660, 390}, wipe);
    s.setFontSize(12);
    s.setFontBold(true);
    s.printAt(470, 370, QStringLiteral("Oben Z klicken"));
    s.setFontSize(10);
    s.setFontBold(false);
    s.printAt(400, 310, QStringLiteral("Klicken Sie den gewünschten "));
    s.printAt(400, 325, QStringLiteral("Zielpunkt im blauen Rechteck an,"));
    s.printAt(400, 340, QStringLiteral("z. B. Z "));
    s.circle({580, 340}, 4, kBlue);
    s.drawStyle = DrawStyle::Dot;
    s.box({380, 70}, {600, 360}, kBlue);
    s.drawStyle = DrawStyle::Solid;
}

void frmBrech2::showTarget()
{
    Surface& s = surface();
    const QColor wipe = s.backColor();
    s.filledBox({400, 310}, {600, 350}, wipe);
    s.box({380, 70}, {600, 360}, wipe);
    s.filledBox({575, 335}, {595, 360}, wipe);
    s.circle(target_, 4, Qt::black);
    s.foreColor = Qt::black;
    s.printAt(target_.x() - 5, target_.y() + 7, QStringLiteral("Ziel"));
    s.setFontSize(10);
    s.filledBox({460, 370}, {s.extent().width(), 390}, wipe);
}

// For n 2 the left medium is the thinner one, for n 0.5 the denser one, and n 1 gives equal media
// on both sides.
void frmBrech2::printMedia(double n)
{
    Surface& s = surface();
    const QColor wipe = s.backColor();
    s.setFontSize(14);
    s.setFontBold(true);
    // Every text starts at or right of 210, where "Medium 1" stood.
    s.filledBox({210, 360}, {600, 380}, wipe);
    if (n > 1)
        s.printAt(230, 360, QStringLiteral("dünneres        dichteres Medium"));
    else if (n < 1)
        s.printAt(210, 360, QStringLiteral("dichteres        dünneres Medium"));
    else
        s.printAt(210, 360, QStringLiteral("gleiches Medium beiderseits     "));
    // The wiped band from y 360 to 380 crosses the lower wall, so the wall is redrawn; the upper
    // wall is extended up to y 70.
    s.filledBox({318, 340}, {322, 420}, Qt::black);
    s.setFontSize(10);
    s.setFontBold(false);
    s.filledBox({318, 70}, {322, 140}, Qt::black);
}

// These are the axes of the two bar diagrams: red run time from x 4 and green path length from x
// 104, each 90 high.
void frmBrech2::drawAxes()
{
    Surface& s = surface();
    s.line({4, 410}, {4, 320}, kRed);
    s.line({4, 410}, {140, 410}, kRed);
    s.line({104, 410}, {104, 320}, kGreen);
    s.line({104, 410}, {240, 410}, kGreen);
    s.foreColor = kRed;
    s.printAt(20, 415, QStringLiteral("Laufzeit"));
    s.foreColor = kGreen;
    s.printAt(120, 415, QStringLiteral("Laufweg"));
    s.foreColor = Qt::black;
    // The upper wall is cut back to start at y 100, and its part from 100 to 140 is redrawn.
    s.filledBox({318, 65}, {322, 100}, s.backColor());
    s.filledBox({318, 100}, {322, 140}, Qt::black);
    s.filledBox({318, 340}, {322, 349}, Qt::black);
}

void frmBrech2::drawPath(int j, const RefractionPaths& paths)
{
    Surface& s = surface();
    for (const Vec& dot : paths.timeDots(j))
        s.circle(at(dot), 1, kGreen);
}

void frmBrech2::drawPhasor(int j, double phi, const QColor& colour, double tipRadius)
{
    Surface& s = surface();
    const QPointF base = phasorBase(j);
    // Screen y runs downward, so the sine is negated and phi turns the phasor counterclockwise.
    // For example, phi 0 points 15 units right and phi pi/2 points 15 units up.
    const QPointF tip = base + QPointF(15 * std::cos(phi), -15 * std::sin(phi));
    // The blue pointer of each path has black ends; the red one of the ray is red throughout.
    const QColor ends = colour == kBlue ? QColor(Qt::black) : colour;
    s.circle(base, 1, ends);
    // Blue phasors pass tipRadius 2 and get only the small end circle; the red ray passes 4 and
    // also gets a larger ring.
    if (tipRadius > 2)
        s.circle(tip, tipRadius, colour);
    s.circle(tip, 2, ends);
    s.line(base, tip, colour);
}

void frmBrech2::markPathMinimum(int j, double gamma)
{
    Surface& s = surface();
    s.foreColor = kGreen;
    s.printAt(110, 280, QStringLiteral("Minimum"));
    s.printAt(110, 290, QStringLiteral("Laufweg"));
    s.foreColor = Qt::black;
    s.printAt(10, 432, QStringLiteral("Liegen die Minima am gleichen Ort?"));
    beep();
    // A red pointer runs from y 305 down to just above the bar, with a dot 10 units above its top;
    // then the bar is redrawn twice as wide.
    s.line({j + 105.0, 305}, {j + 105.0, 408 - gamma / 10}, kRed);
    s.circle({j + 105.0, 400 - gamma / 10}, 2, kRed);
    s.drawWidth = 2;
    s.line({j + 105.0, 410}, {j + 105.0, 410 - gamma / 10}, kGreen);
    s.drawWidth = 1;
}

void frmBrech2::markRunTimeMinimum(int j, double phi, double gamma, const RefractionPaths& paths)
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(10, 280, QStringLiteral("Minimum"));
    s.printAt(10, 290, QStringLiteral("Laufzeit"));
    s.line({j + 5.0, 305}, {j + 5.0, 408 - phi / 10}, kRed);
    s.circle({j + 5.0, 400 - phi / 10}, 2, kRed);
    s.drawWidth = 2;
    drawPhasor(j, phi, kRed, 4);
    s.line({j + 105.0, 410}, {j + 105.0, 410 - gamma / 10}, kGreen);
    const QPointF p = at(RefractionPaths::boundaryPoint(j));
    s.line(p, at(paths.source()), kRed);
    s.line(p, at(paths.target()), kRed);
    s.printAt(330, 100, QStringLiteral("Rot: Strahl der"));
    s.printAt(330, 110, QStringLiteral("geometr. Optik,"));
    s.printAt(330, 120, QStringLiteral("oben sein roter Zeiger"));
    // This index is what rayPoint() returns and what drawSpiral marks on the spiral.
    runTimeMinimum_ = j;
    s.foreColor = Qt::black;
    s.drawWidth = 1;
}

void frmBrech2::toggleSpiral()
{
    Surface* pic = controls().pictureBox(QStringLiteral("Pic2"));
    QPushButton* spiralButton = button("cmdZeiger");
    // Odd click counts show and draw the spiral, even counts hide it; the first click is 1, so it
    // shows.
    if (++spiralClicks_ % 2 == 0) {
        pic->hide();
        spiralButton->setText(QStringLiteral("Spirale ein"));
        return;
    }
    pic->show();
    spiralButton->setText(QStringLiteral("Spirale aus"));
    drawSpiral();
}

void frmBrech2::drawSpiral()
{
    // Before the paths are computed, the picture is shown but stays empty.
    if (!paths_)
        return;
    Surface& pic = *controls().pictureBox(QStringLiteral("Pic2"));
    const std::vector<Vec> spiral = paths_->spiral();
    // Indices 1 and 80 assume the spiral holds the 81 chain points, 0 to 80.
    const Vec first = spiral[1], last = spiral[80];
    // The chord from point 1 to point 80 is centred at 65, 45 mm; the picture's y runs down.
    const auto mm = [&](Vec p) {
        // For example, with first (0, 0) and last (10, 20) the chord midpoint is (5, 10), which
        // maps to (65, 45) mm; a point 5 higher maps 5 mm further up the picture, at y 40.
        return QPointF(p.x + 65 - (first.x + last.x) / 2, (first.y + last.y) / 2 + 45 - p.y);
    };
    pic.drawWidth = 1;
    for (int i = 1; i <= 80; ++i)
        pic.line(mm(spiral[i - 1]), mm(spiral[i]), kSpiralBlue);
    pic.drawWidth = 2;
    pic.circle(mm(last), 1, kRed);
    pic.circle(mm(first), 1, kRed);
    pic.line(mm(first), mm(last), kRed);
    // Only a pass that has marked its run-time minimum has an index of 0 or more here.
    if (runTimeMinimum_ >= 0)
        pic.circle(mm(spiral[runTimeMinimum_]), 1, kRed);
    pic.foreColor = Qt::black;
    pic.printAt(12, 5, QStringLiteral("Laufzeit-Minimum rot markiert"));
}

}  // namespace linse
