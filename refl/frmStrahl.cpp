/*
 * Runs demonstration 9d, one stage per press of the Weiter button. It shows an introduction and
 * asks for a wavelength from 200 to 20000 nm. It then steps the light bundle narrower from
 * Beam::fullWidth, each step drawing the opening, the red Cornu spiral from Beam::step and a green
 * point of brightness against bundle width, and finally puts a red mark at the best width. The
 * Beam in beam_, the last step, the curve points and the optimum are the state the drawing helpers
 * share, and every outer pass of script() resets them. Closing the window or clicking cmdNeu also
 * removes any open 9a and 9c windows.
 */
#include "frmStrahl.h"

#include "frmRefl1.h"
#include "frmRefl2.h"
#include "input_box.h"
#include "number_text.h"

#include <QCloseEvent>

#include <cmath>
#include <numbers>

namespace refl {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
const QColor kTickBlue = rgb(0, 0, 254);
const QColor kYellow = rgb(254, 254, 0);
// S and the eye lie on the axis y 40, which is the middle of the opening that drawOpening leaves
// in the frame at x 318..322.
const QPointF kSource(10, 40);
const QPointF kEye(600, 40);
constexpr double kScaleY = 21.4875;

DemoSetup strahlSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmStrahl"),
        QStringLiteral("9d) Wie dick ist ein Lichtstrahl nach Huygens ?"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("Picture1", 5400, 7200, 4935, 1335).background(rgb(255, 255, 192)),
            button("cmdtext", 5625, 7320, 975, 495, "&Text"),
            button("cmdDruck", 5640, 7860, 975, 495, "&Drucker"),
            button("cmdNeu", 6750, 7320, 1455, 1035, "  &Untermenü         Hauptmenü             Ende"),
            button("cmdStart", 8400, 7320, 1815, 615, "&Weiter").pt(13.5).bold(),
            button("cmdzuruck", 8400, 7980, 1815, 375, "zurück (+Weiter)"),
            label("txtDicke", 0, -1320, 3015, 375, " ").background(Qt::white).centred(),
        }};
    s.scale = {17.76563, kScaleY};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Arming;
    s.textKind = TextKind::Caption;
    s.textButton = QStringLiteral("cmdtext");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(8100, 4005),
        {
            explanationText(0, 120, 120, 7860, 375, "Wie dick ist ein Lichtstrahl?"),
            explanationText(1, 120, 540, 7860, 615,
                            "Wir addieren die Zeiger aller Elementarwellen aus den Beugungspunkten in der Öffnung, durch "
                            "die Licht tritt. So erhalten wir eine Cornu-Spirale. "),
            explanationText(2, 120, 1200, 7860, 855,
                            "Doch verwickeln sich die meisten Zeiger an deren Enden.               Nur ein kleiner Teil "
                            "der Öffnung trägt zur Gesamtintensität bei.    Dieser Teil ist um so größer, je größer Sie "
                            "die Wellenlänge wählen."),
            explanationText(3, 120, 2100, 7860, 615,
                            "Bei kleinen Wellenlängen von Licht ist der benutzte Winkelbereich klein, viel größer bei "
                            "Schall. Man spricht deshalb kaum von Schallstrahlen."),
            explanationText(4, 120, 2760, 7860, 615,
                            "Auch hier gilt: Die Richtung der Resultierenden der Cornu-Spirale ist für die Intensität am "
                            "Bildschirm ohne Belang, nur das Quadrat von deren Länge."),
            explanationOk(6480, 3480, 1215, 375),
        }};
    return s;
}

InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral(" Wellenlänge in nm (200 .. <700> .. 20000)"), QStringLiteral("Wellenlänge in nm"),
            QStringLiteral("700"), QPoint(6000, 6300)};
}

}  // namespace

frmStrahl::frmStrahl(Program& program) : DemoWindow(program, strahlSetup())
{
    // Every press runs one stage and ends with "Weiter"; the captions are this window's own.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    connect(button("cmdNeu"), &QPushButton::clicked, this, &frmStrahl::closeReflectionWindows);
    runner().setStage(Introduction);
    runner().setRunFlag(1);
}

void frmStrahl::closeEvent(QCloseEvent* event)
{
    closeReflectionWindows();
    DemoWindow::closeEvent(event);
}

// Leaving 9d also drops the mirror demonstrations, should one still be open.
void frmStrahl::closeReflectionWindows()
{
    // Each frmRefl1 or frmRefl2 window is hidden at once and deleted later by the event loop
    // through deleteLater.
    for (QWidget* w : program().windows())
        if (qobject_cast<frmRefl1*>(w) || qobject_cast<frmRefl2*>(w)) {
            w->hide();
            w->deleteLater();
        }
}

// Every wait for a press goes through here. It puts back the Weiter caption, which the runner no
// longer sets, and re-arms the run flag before the pause point of stage.
Runner::Check frmStrahl::nextPress(int stage)
{
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    runner().setRunFlag(1);
    return runner().pausePoint(stage);
}

Script frmStrahl::script()
{
    Runner& run = runner();
    for (;;) {
        // Each outer pass is a whole demonstration, so the step count, optimum, curve and last
        // step start empty for the new wavelength.
        steps_ = 0;
        optimum_.reset();
        curve_.clear();
        lastStep_ = {};
        drawIntroduction();
        co_await nextPress(AskWavelength);

        width_ = Beam::fullWidth;
        co_await run.eventPump(AskWavelength);
        const QString answer = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            const double l = readNumber(a);
            return l >= 200 && l <= 20000;
        });
        // An empty answer leaves the window instead of asking again.
        if (answer.isEmpty()) {
            co_await run.leaveWindow();
            co_return;
        }
        // beam_ is set here, before printLabels, diagramPoint and spiralPoint first read it.
        beam_.emplace(readNumber(answer));
        drawScene();
        co_await nextPress(FirstWidth);

        bool restart = false;
        // A true takeAgain() abandons the steps and restarts the outer pass. Otherwise the step at
        // width_ is computed, fed to the optimum and drawn, and after a press it is wiped.
        for (;;) {
            if (takeAgain()) {
                restart = true;
                break;
            }
            lastStep_ = beam_->step(width_);
            optimum_.add(width_, lastStep_.brightness);
            ++steps_;
            drawStep();
            co_await run.eventPump(NextWidth);
            co_await nextPress(NextWidth);

            wipeStep();
            // narrowsFurther is asked about the width just shown, before narrowed() replaces it. A
            // false answer ends the loop after this narrowing, with no step computed at the new
            // width.
            const bool further = Beam::narrowsFurther(width_);
            width_ = Beam::narrowed(width_);
            printLabels();
            co_await run.eventPump(NextWidth);
            if (!further)
                break;
        }
        if (restart)
            continue;
        // A further press shows the result. takeAgain() then picks either a fresh pass or the end,
        // with both run buttons hidden.
        co_await nextPress(Result);
        drawResult();
        co_await run.eventPump(Result);
        if (takeAgain())
            continue;
        run.setStage(Over);
        button("cmdStart")->hide();
        button("cmdzuruck")->hide();
        co_return;
    }
}

// The opening between the blue frame parts at y 90 and 150 gets 11 elementary centres, at y 95 to
// 145 every 5, each drawn as a blue dot with a red arc. The dotted straight ray and the two
// dash-dot-dot rays run from the light point (400, 120) to the eye (630, 120).
void frmStrahl::drawIntroduction()
{
    Surface& s = surface();
    s.clear();
    controls().label("txtDicke")->setText(QString());
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(120, 30, QStringLiteral("Warum läuft Licht meist längs gerader Strahlen?"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.circle({400, 120}, 4, kRed);
    s.circle({630, 120}, 4, kRed);
    s.printAt(390, 100, QStringLiteral("Lichtpunkt"));
    s.printAt(600, 100, QStringLiteral("Auge"));
    s.filledBox({530, 60}, {534, 90}, kBlue);
    s.filledBox({530, 150}, {534, 180}, kBlue);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({400, 120}, {630, 120}, kRed);
    s.drawStyle = DrawStyle::DashDotDot;
    s.line({400, 120}, {530, 95}, kRed);
    s.lineTo({630, 120}, kRed);
    s.line({400, 120}, {530, 145}, kRed);
    s.lineTo({630, 120}, kRed);
    s.drawStyle = DrawStyle::Solid;
    for (int y = 95; y <= 145; y += 5) {
        s.circle({532.0, double(y)}, 1, kBlue);
        s.arc({532.0, double(y)}, 15, 3 * std::numbers::pi / 2, std::numbers::pi / 2, kRed);
    }
    struct Line {
        double y;
        const char* text;
    };
    const Line lines[] = {
        {80, "Ich sehe einen Stern, eine ferne Lichtquelle, durch ein Fenster."},
        {100, "Jeder Punkt der Fensteröffnung ist ein Elementarzentrum,"},
        {120, "von dem eine Elementarwelle in mein Auge fällt."},
        {140, "Warum sehe ich nicht das Licht aus all diesen Elementarwellen?"},
        {160, "Warum füllt es nicht das ganze Fenster?"},
        {180, "Warum sehe ich die Lichtquelle als Pünktchen,"},
        {200, "genauer als kleinen Beugungs-Fleck? "},
        {230, "Bei welcher Dicke des Lichtbündels kommt am meisten Licht in mein Auge?"},
    };
    for (const Line& line : lines)
        s.printAt(20, line.y, QString::fromUtf8(line.text));
}

void frmStrahl::printLabels()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(10, 10, QStringLiteral("Quelle S"));
    s.printAt(590, 10, QStringLiteral("Auge A"));
    s.printAt(460, 70, QStringLiteral("Abstand S - A: ") + NumberText::printItem(20) + QStringLiteral(" m"));
    s.printAt(460, 90, QStringLiteral("Wellenlänge: ") + NumberText::printItem(beam_->lambdaNm()) + QStringLiteral(" nm"));
}

// This is called while width_ is still Beam::fullWidth. drawBundle(2d + 1) keeps the outermost ray
// at offset 2 * fullWidth, which a limit of 2d would drop. txtDicke, which the setup places above
// the view, is moved down to y 61 of the drawing through kScaleY.
void frmStrahl::drawScene()
{
    Surface& s = surface();
    const double d = width_;
    s.clear();
    printLabels();
    QWidget* thickness = controls().widget("txtDicke");
    thickness->move(thickness->x(), Units::px(61 * kScaleY));
    s.circle(kSource, 3, s.foreColor);
    s.circle(kEye, 3, s.foreColor);
    s.filledBox({318, 2 * d + 40}, {322, 2 * d + 50}, kBlue);
    s.filledBox({318, 0}, {322, 3}, kBlue);
    drawBundle(2 * d + 1);
    s.foreColor = Qt::black;
    s.printAt(260, 2 * d + 50, QStringLiteral("Fenster wird enger"));
    drawDiagramFrame();
}

// The rays from S and A to the opening of the full width, every 2 mm off the axis; only those
// nearer the axis than `below` (the outer ones are wiped as the opening narrows).
void frmStrahl::drawBundle(double below)
{
    Surface& s = surface();
    // The offsets fullWidth * k / 10 for k 0..20 reach 2 * fullWidth, the same scale as the
    // opening's half-height 2d. The loop stops at the first offset not below `below`.
    for (int k = 0; k <= 20; ++k) {
        const double offset = Beam::fullWidth * k / 10.0;
        if (offset >= below)
            break;
        for (QPointF end : {kSource, kEye}) {
            s.line(end, {320, 40 - offset}, kYellow);
            s.line(end, {320, 40 + offset}, kYellow);
        }
    }
}

// The axis S - A and the window's frame at the width of the step.
void frmStrahl::drawOpening(double d)
{
    Surface& s = surface();
    s.line(kSource, kEye, kRed);
    // The frame parts end at y 39 - 2d and 41 + 2d, so the opening spans 2d + 1 on either side of
    // the axis; at d = 5 it runs from 29 to 51.
    s.filledBox({318, 1}, {322, 39 - 2 * d}, kBlue);
    s.filledBox({318, 80}, {322, 41 + 2 * d}, kBlue);
}

void frmStrahl::drawDiagramFrame()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    // Draws 22 ticks at x = 15w + 10 for w 0..21, the same x that diagramPoint uses. The ticks at
    // 0, 5, 10, 15 and 20 reach down to 280, and the rest to 274.
    for (int w = 0; w <= 21; ++w) {
        const double x = 15.0 * w + 10;
        s.line({x, 270}, {x, w % 5 == 0 && w <= 20 ? 280.0 : 274.0}, kTickBlue);
    }
    for (int w : {0, 10, 20})
        s.printAt(15.0 * w + 2, 280, NumberText::printItem(w));
    s.printAt(180, 280, QStringLiteral("Bündeldicke in mm"));
    s.line({10, 270}, {390, 270}, Qt::black);
    s.line({10, 270}, {10, 180}, Qt::black);
}

QPointF frmStrahl::diagramPoint(double width, double brightness) const
{
    // Brightness is divided by the square root of the wavelength in nm and scaled by 50 upwards
    // from the axis at y 270. At 700 nm, brightness 1 lies about 1.9 above the axis (50 / 26.46).
    return {15 * width + 10, 270 - 50 * brightness / std::sqrt(beam_->lambdaNm())};
}

// P_j, twice the partial sum, is drawn at start + k (2 P_j.x, -2 P_j.y).
QPointF frmStrahl::spiralPoint(Phasor doubledSum) const
{
    // The start moves down to y 220 above 1000 nm, and k = 300 / sqrt(nm). At 700 nm k is about
    // 11.34, so a doubled sum of (1, 0) lands about 22.7 right of the start. y is negated because
    // drawing y grows downwards.
    const double nm = beam_->lambdaNm();
    const QPointF start(480, nm > 1000 ? 220 : 160);
    const double k = 300 / std::sqrt(nm);
    return start + QPointF(k * 2 * doubledSum.x, -k * 2 * doubledSum.y);
}

void frmStrahl::drawStep()
{
    Surface& s = surface();
    const double d = width_;
    controls().label("txtDicke")->setText(QStringLiteral("Bündeldicke = ") + NumberText::signedBlank(d) + QStringLiteral(" mm"));

    // Each point joins the previous one and drops a line to the axis. curve_ keeps the points so
    // wipeStep can redraw what the spiral's wipe crossed.
    const QPointF point = diagramPoint(d, lastStep_.brightness);
    if (!curve_.empty())
        s.line(curve_.back(), point, kGreen);
    s.line({point.x(), 270}, point, kGreen);
    curve_.push_back(point);
    printStepTexts();

    s.circle(kSource, 3, s.foreColor);
    s.circle(kEye, 3, kRed);
    // The rays to the opening's new edges at 40 ± 2d are erased before drawOpening closes the
    // frame up to them.
    for (QPointF end : {kSource, kEye}) {
        s.line(end, {320, 40 - 2 * d}, s.backColor());
        s.line(end, {320, 40 + 2 * d}, s.backColor());
    }
    drawOpening(d);

    s.drawWidth = 2;
    drawSpiral(kRed, kGreen);
}

void frmStrahl::drawCurve()
{
    Surface& s = surface();
    for (std::size_t k = 0; k < curve_.size(); ++k) {
        if (k > 0)
            s.line(curve_[k - 1], curve_[k], kGreen);
        s.line({curve_[k].x(), 270}, curve_[k], kGreen);
    }
}

void frmStrahl::printStepTexts()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(380, 280, QStringLiteral("Die rote Cornu-Spirale baut sich ab,"));
    s.printAt(380, 300, QStringLiteral("wenn das Lichtbündel dünner wird."));
    s.foreColor = kGreen;
    s.printAt(10, 140, QStringLiteral("Helligkeit, von der grünen Resultierenden "));
    s.printAt(10, 155, QStringLiteral("der Cornu-Spirale bestimmt."));
    s.foreColor = Qt::black;
}

void frmStrahl::drawSpiral(const QColor& links, const QColor& resultant)
{
    Surface& s = surface();
    const QPointF start = spiralPoint({});
    s.circle(start, 3, links);
    QPointF from = start;
    for (Phasor p : lastStep_.partialSums) {
        const QPointF to = spiralPoint(p);
        s.line(from, to, links);
        from = to;
    }
    // The partial sums are drawn as they come, while the resultant runs from the start to the
    // doubled total sum.
    s.line(start, spiralPoint(2 * lastStep_.sum), resultant);
}

void frmStrahl::wipeStep()
{
    // The spiral and the resultant's end circle are redrawn in the background colour. This must
    // run while width_ and lastStep_ still hold the step shown, which script() ensures by
    // narrowing only afterwards. The wipe also erases what the spiral crossed, so the rays inside
    // 2d, the full-width caps, S and A, the opening, the diagram, the curve and the texts are
    // drawn again.
    const QColor background = surface().backColor();
    drawSpiral(background, background);
    surface().circle(spiralPoint(2 * lastStep_.sum), 5, background);
    // The spiral crosses the diagram, the rays and the texts; the wipe took their pixels along.
    Surface& s = surface();
    const double d = width_;
    drawBundle(2 * d);
    s.filledBox({318, 2 * Beam::fullWidth + 40}, {322, 2 * Beam::fullWidth + 50}, kBlue);
    s.filledBox({318, 0}, {322, 3}, kBlue);
    s.circle(kSource, 3, Qt::black);
    s.circle(kEye, 3, kRed);
    drawOpening(d);
    s.foreColor = Qt::black;
    s.printAt(260, 2 * Beam::fullWidth + 50, QStringLiteral("Fenster wird enger"));
    drawDiagramFrame();
    drawCurve();
    printStepTexts();
}

// Without a recorded optimum, only the axis is erased and the upper frame part filled from y 1 to
// 45.
void frmStrahl::drawResult()
{
    Surface& s = surface();
    s.line(kSource, kEye, s.backColor());
    if (const std::optional<double> best = optimum_.width()) {
        s.line({15 * *best + 10, 270}, diagramPoint(*best, optimum_.brightness()), kRed);
        s.foreColor = Qt::black;
        s.printAt(380, 230, QStringLiteral("Optimale Bündeldicke d = ") + NumberText::printItem(*best) + QStringLiteral(" mm"));
        s.printAt(380, 245, QStringLiteral("(siehe rote Marke im Diagramm)"));
    }
    s.filledBox({318, 1}, {322, 45}, kBlue);
}

}  // namespace refl
