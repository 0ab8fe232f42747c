/*
 * Runs the free mirror experiment. The user draws a mirror profile with the mouse, clicks source Q
 * and target Z in the green field, then asks for the light paths and finally for the Cornu spiral.
 * Two state fields drive it: phase_ says what the mouse is for and is read by the pointer
 * handlers, while stage_ picks which part of script() plays on the next run click. onRunButton
 * sets cmdStart's caption for the request that comes next and calls runClick. Each stage draws,
 * lets events through and moves stage_ on, from CloseProfile through PrepareChoice, Paths and
 * Spiral to Done.
 */
#include "frmFour3.h"

#include "app.h"
#include "number_text.h"
#include "picture_scale.h"

#include <QKeyEvent>

#include <cmath>

namespace fermat {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 170, 0);
const QColor kYellow = rgb(255, 255, 128);
const QColor kLightGreen = rgb(192, 255, 192);

// The window's logical units: 670 x 630 on a client area of 11880 x 8595 twips.
constexpr double kTwipsX = 17.73134;
// 8595 / 630 = 13.64286 twips per logical unit down, just as kTwipsX is 11880 / 670 across.
constexpr double kTwipsY = 13.64286;

// A control placed in logical units, as the window is designed; built in twips.
int tx(double units) { return static_cast<int>(std::lround(units * kTwipsX)); }
// Rounds to the nearest twip: tx(97) = lround(1719.94) = 1720.
int ty(double units) { return static_cast<int>(std::lround(units * kTwipsY)); }

// The green field, where Q and Z are placed.
QPointF onScreen(Point p) { return {p.x, p.y}; }

// The bounds are inclusive and match the frame drawGreenField draws from (10, 215) to (640, 430).
bool inGreenField(QPointF p) { return p.x() >= 10 && p.x() <= 640 && p.y() >= 215 && p.y() <= 430; }

DemoSetup mirrorSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour3"),
        QStringLiteral("13) Cornu-Spirale und Fermat-Prinzip bei Reflexion an beliebig gekrümmter Kurve"),
        QSize(11880, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            // Logical units: left, top, width, height.
            pictureBox("pic1", tx(97), ty(590), tx(553), ty(37)).background(rgb(255, 255, 192)),
            button("cmdPrint", tx(105), ty(598), tx(68), ty(22), "&Drucker").pt(8.25),
            button("cmdText", tx(180), ty(597), tx(68), ty(23), "&Text").pt(9.75),
            button("cmdExit", tx(254), ty(597), tx(130), ty(23), "&Unter-Menü; Ende").pt(9.75).background(kYellow),
            button("cmdStart", tx(393), ty(597), tx(225), ty(25), "").pt(9.75).background(kYellow).hidden(),
            optionButton("OptE", tx(444), ty(594), tx(75), ty(20), "Spirale ein").pt(8.25).background(kLightGreen).hidden(),
            optionButton("OptA", tx(523), ty(597), tx(75), ty(20), "Spirale Aus").pt(8.25).background(kLightGreen).hidden(),
            picture_scale::inMillimetres(pictureBox("PicA", tx(14), ty(22), tx(453), ty(404)).background(Qt::white))
                .hidden(),
        }};
    // The surface gets the same twips-per-unit factors that tx and ty use to place the controls.
    s.scale = {kTwipsX, kTwipsY};
    s.fontPoints = 9.75;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Caption;
    s.frozenWhenPrinting = {QStringLiteral("pic1"), QStringLiteral("PicA")};
    s.againButton = QStringLiteral("cmdzuruck");
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(9120, 6840),
        {
            explanationText(0, 240, 120, 8640, 330, "Cornu-Spirale  und Fermat-Prinzip").bold(),
            explanationText(1, 240, 510, 8640, 570,
                            "Geben Sie zunächst mit der Maus im blauen Feld (bis ans rechte Ende)  eine waagerechte, "
                            "gerade Strecke als Profil eines ebenen Spiegels ein."),
            explanationText(2, 240, 1140, 8640, 300,
                            "Dann wählen Sie darunter mit Mausklick die Quelle Q und das Ziel Z."),
            explanationText(3, 240, 1500, 8640, 570,
                            "Sie erhalten die  Wege von Q über die Spiegelpunkte nach Z (auf 1/8 verkürzt) sowie die "
                            "zugehörige Cornu-Spirale (aus- und abschaltbar)."),
            // Narrow enough that the run of blanks after "zusammen" starts the second line.
            explanationText(4, 240, 2130, 7500, 570,
                            "Die Kreise an der Spirale und der Laufzeitkurve gehören zusammen         und sollen eine "
                            "extreme Laufzeit angeben (was nicht immer gelingt)."),
            explanationText(5, 240, 2760, 8640, 840,
                            "Versuchen Sie sich auch an beliebigen Hohlspiegeln und an erhabenen Spiegeln. Suchen Sie "
                            "Zusammenhänge zwischen der Spiegelform,                                         also den "
                            "Laufwegen der Welle und der Cornu-Spirale."),
            // The rule between the guided steps and the free experiments.
            pictureBox("Line1", 0, 3675, 9120, 15).background(Qt::black),
            explanationText(6, 240, 3750, 8640, 330, "Freie Experimente zum Fermat-Prinzip").bold(),
            explanationText(7, 240, 4140, 8640, 1110,
                            "Bei gezackten Spiegelformen gibt es seltsame Cornu-Spiralen. Das Fermat-Prinzip "
                            "(Extremwert der Laufzeit)  ist nicht erkennbar. Es benutzt gerade Lichtstrahlen, keine "
                            "Wellen und gehört  zur Strahlenoptik; es ist nur an einfachen Beispielen nützlich."),
            explanationText(8, 240, 5310, 8640, 840,
                            "Das Huygens-Prinzip beachtet die Lichtwelle, reicht also viel weiter und lässt sich sogar "
                            "auf die Quantenwelt erweitern. Dafür ist der Umgang damit komplizierter, erkennbar an der "
                            "Cornu-Spirale."),
            explanationOk(3960, 6270, 1215, 375),
        }};
    return s;
}

}  // namespace

frmFour3::frmFour3(Program& program) : DemoWindow(program, mirrorSetup())
{
    // The captions of the run button are the requests of this window, not the runner's.
    QPushButton* run = button("cmdStart");
    // Removing every connection from captionChanged to the button keeps the runner from
    // overwriting the request captions set through setRunCaption.
    disconnect(&runner(), &Runner::captionChanged, run, nullptr);
    run->setDefault(true);
    // The button is disabled until a script stage or the pointer handlers enable it; being the
    // default lets Enter reach it.
    run->setEnabled(false);
    // The explanation leaves the request as it was, only under another caption.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        // The newest explanation window among the direct children is taken as the one the click
        // just opened; if none exists yet, nothing is connected.
        const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
        if (!windows.isEmpty())
            connect(windows.last(), &ExplanationWindow::closed, this,
                    [this] { setRunCaption(QStringLiteral("&Weiter")); });
    });
    connect(&surface(), &Surface::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) { pointerMoved(buttons, at); });
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton pressed, Qt::KeyboardModifiers, QPointF at) { pointerPressed(pressed, at); });
    Surface& picture = *controls().pictureBox(QStringLiteral("PicA"));
    picture.fillStyle = FillStyle::Solid;
    picture.fillColor = Qt::black;
    picture.setFontSize(8.25);
    // The two options only show or hide the spiral picture; nothing is redrawn.
    connect(controls().option(QStringLiteral("OptE")), &QAbstractButton::clicked, &picture, &QWidget::show);
    connect(controls().option(QStringLiteral("OptA")), &QAbstractButton::clicked, &picture, &QWidget::hide);
}

void frmFour3::setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }

void frmFour3::showRunButton()
{
    QPushButton* run = button("cmdStart");
    run->show();
    run->setEnabled(true);
}

void frmFour3::pointerMoved(Qt::MouseButtons buttons, QPointF at)
{
    const Point p{at.x(), at.y()};
    if (phase_ == SourceWanted || phase_ == TargetWanted) {
        // Placing Q and Z: the run button comes back, so the paths can be asked for even
        // before both are placed.
        if (complete_ && stage_ != Done)
            showRunButton();
        return;
    }
    // The window stays where it is: it was centred when it opened.
    Surface& s = surface();
    // The instructions are drawn once, on the first move in the Drawing phase.
    if (phase_ == Drawing && !instructionsShown_)
        drawInstructions();
    if (s.fontSize() != 12)
        s.setFontSize(12);
    // profile_.draw gives back the column it stored, or nothing; the dot goes at that column times
    // columnWidth, not at the raw pointer x.
    if (buttons & Qt::LeftButton)
        if (const std::optional<int> column = profile_.draw(p))
            s.circle({double(MirrorProfile::columnWidth * *column), p.y}, 2);
    // pointerColumn_ keeps its value from the last move inside the field, so moving outside leaves
    // it unchanged; going past completeAfter marks the profile complete.
    if (MirrorProfile::inField(p))
        pointerColumn_ = MirrorProfile::column(p.x);
    if (pointerColumn_ > MirrorProfile::completeAfter) {
        complete_ = true;
        // Once the spiral stands there is nothing left to request: the button stays away
        // rather than come back, dead, under the spiral's options.
        if (stage_ != Done)
            showRunButton();
    }
}

void frmFour3::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button, the request that is due, wherever the focus is.
    QPushButton* run = button("cmdStart");
    // Both Return and the keypad Enter click the button, but only while it is visible and enabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && run->isVisible() && run->isEnabled()) {
        run->click();
        return;
    }
    DemoWindow::keyPressEvent(event);
}

void frmFour3::pointerPressed(Qt::MouseButton pressed, QPointF at)
{
    // While drawing, any press only rewrites the caption to ask for a double click.
    if (phase_ == Drawing) {
        setRunCaption(QStringLiteral("   2mal klicken"));
        return;
    }
    // Only left presses inside the green field count, and only while Q or Z is wanted.
    if ((phase_ != SourceWanted && phase_ != TargetWanted) || pressed != Qt::LeftButton || !inGreenField(at))
        return;
    Surface& s = surface();
    if (phase_ == SourceWanted) {
        q_ = {at.x(), at.y()};
        s.circle(at, 5);
        // The label goes 20 units left of the point and 5 below it.
        s.printAt(q_.x - 20, q_.y + 5, QStringLiteral("Quelle Q"));
        phase_ = TargetWanted;
        return;
    }
    z_ = {at.x(), at.y()};
    s.circle(at, 5);
    s.printAt(z_.x - 20, z_.y + 5, QStringLiteral("Ziel Z"));
    // Placing Z enables and shows the button and moves to PathsRequested, with a caption asking
    // for the paths.
    button("cmdStart")->setEnabled(true);
    phase_ = PathsRequested;
    button("cmdStart")->show();
    setRunCaption(QStringLiteral("Lichtwege anfordern"));
}

void frmFour3::onRunButton()
{
    // A press while a pass is still running is ignored.
    if (passRunning())
        return;
    QPushButton* run = button("cmdStart");
    // The order matters: the SpiralRequested test comes before PathsRequested is promoted. So the
    // press that asks for the paths moves on to SpiralRequested and keeps the button, while the
    // next press, asking for the spiral, hides it.
    if (phase_ == SpiralRequested)
        run->hide();
    if (phase_ == PathsRequested) {
        phase_ = SpiralRequested;
        run->show();
        setRunCaption(QStringLiteral("Cornu-Spirale anfordern"));
    }
    // These captions describe what the press after this one will do, based on the stage about to
    // run.
    if (stage_ == CloseProfile) {
        setRunCaption(QStringLiteral("   2mal klicken"));
    } else if (stage_ == PrepareChoice) {
        run->setEnabled(true);
        setRunCaption(QStringLiteral("Q und Z im grünen Feld klicken"));
    }
    runner().setRunFlag(0);
    runner().runClick();
}

Script frmFour3::script()
{
    Runner& run = runner();
    Surface& s = surface();
    switch (stage_) {
    case CloseProfile:
        // The press the sub-menu makes at the opening ends here: nothing is drawn yet.
        if (!complete_)
            co_return;
        // Each column that closeGaps returns gets a green dot at its profile point.
        for (int column : profile_.closeGaps())
            s.circle(onScreen(profile_.at(MirrorProfile::columnWidth * column)), 2, kGreen);
        phase_ = SourceWanted;
        stage_ = PrepareChoice;
        setRunCaption(QStringLiteral("   2mal klicken"));
        co_return;
    case PrepareChoice:
        phase_ = SourceWanted;
        button("cmdStart")->setEnabled(false);
        // Red dots mark every mirror point from first to last in steps of PathLengths::step; the
        // same points later carry the path lengths.
        for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step)
            s.circle(onScreen(profile_.at(x)), 2, kRed);
        // Each co_await suspends the script here, and the runner resumes it later.
        co_await run.eventPump(PrepareChoice);
        drawGreenField();
        co_await run.eventPump(PrepareChoice);
        // stage_ moves on only at the end of a stage, so the next press plays the following one.
        stage_ = Paths;
        co_return;
    case Paths:
        button("cmdStart")->setEnabled(true);
        // A Q with x of 0 is taken as never placed; the message is printed, yet the paths are
        // still drawn.
        if (q_.x == 0)
            s.printAt(90, 400, QStringLiteral("Sie haben vergessen, Quelle und Ziel anzufordern"));
        co_await run.eventPump(Paths);
        // Clears the hint lines that drawGreenField printed at y 435 and 455.
        s.filledBox({90, 435}, {640, 475}, s.backColor());
        drawPaths();
        co_await run.eventPump(Paths);
        stage_ = Spiral;
        co_return;
    case Spiral:
        drawSpiral();
        co_await run.eventPump(Spiral);
        // The spiral's on/off options appear only once the spiral is drawn.
        controls().option(QStringLiteral("OptE"))->show();
        controls().option(QStringLiteral("OptA"))->show();
        stage_ = Done;
        co_return;
    case Done:
        co_return;
    }
}

void frmFour3::drawInstructions()
{
    // Set first, so pointerMoved does not draw the instructions again.
    instructionsShown_ = true;
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(10, 215,
              QStringLiteral("Zeichnen Sie im blauen Feld langsam mit gedrückter Maustaste und ruhiger Hand eine Kurve"));
    s.printAt(10, 235,
              QStringLiteral("von links nach rechts. Etwa das Profil eines Hohlspiegels - erhaben oder konkav."));
    s.printAt(10, 255, QStringLiteral("Sie können von dem blauen und roten Beispiel erheblich abweichen."));
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
    s.box({40, 5}, {600, 200}, kBlue);
    for (int x = 40; x <= 605; x += 25) {
        s.point({double(x), 70}, kBlue);
        // Red example y = 160 - x/5 + x²/3000: at x = 40 that is 152.53, at x = 600 it is 160.
        s.point({double(x), 160 - x / 5.0 + x * x / 3000.0}, kRed);
    }
}

void frmFour3::drawGreenField()
{
    Surface& s = surface();
    // Wipes the instruction lines at y 215 to 255 before the green frame is drawn over them.
    s.filledBox({10, 215}, {660, 275}, s.backColor());
    s.box({10, 215}, {640, 430}, kGreen);
    s.printAt(90, 435, QStringLiteral("Klicken Sie im grünen Feld  Quellpunkt Q und Zielpunkt Z an."));
    s.printAt(90, 455, QStringLiteral("Sie können auch von den vorgegebenen Punkten abweichen."));
    // The two small circles are the offered points the hint mentions.
    s.circle({190, 410}, 2);
    s.circle({450, 380}, 2);
}

void frmFour3::drawPaths()
{
    Surface& s = surface();
    // A red x axis at y 585 with an arrowhead; the path lengths are plotted upward from it.
    s.line({40, 585}, {650, 585}, kRed);
    s.line({640, 590}, {650, 585}, kRed);
    s.line({640, 580}, {650, 585}, kRed);
    s.foreColor = kRed;
    s.printAt(640, 560, QStringLiteral("x"));
    // A blue arrow at y 200 marks the x direction beside the profile field.
    s.line({600, 200}, {650, 200}, kBlue);
    s.line({640, 195}, {650, 200}, kBlue);
    s.line({640, 205}, {650, 200}, kBlue);
    s.foreColor = kBlue;
    s.printAt(640, 175, QStringLiteral("x"));
    s.foreColor = Qt::black;

    separate(q_, z_);
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::DashDot;
    const QPointF q(q_.x, q_.y), z(z_.x, z_.y);
    // Dash-dot lines run from Q and from Z to every 25th mirror x, from 40 to 600.
    for (int x = 40; x <= 600; x += 25) {
        const Point p = profile_.at(x);
        s.line(q, {p.x, p.y});
        s.line(z, {p.x, p.y});
    }
    s.drawStyle = DrawStyle::Solid;

    // Each length is plotted as a height above y 585, so a length of 100 at x 200 lands at (200,
    // 485).
    s_ = PathLengths(profile_, q_, z_);
    extremum_ = extremum(s_);
    for (int x = PathLengths::first; x <= PathLengths::last; x += PathLengths::step) {
        const double top = 585 - s_.at(x);
        s.circle({double(x), top}, 1, kRed);
        // Every x divisible by 10 also gets a vertical red stick.
        if (x % 10 == 0)
            s.line({double(x), 585}, {double(x), top}, kRed);
        // The extremum gets a large blue circle, plus a small one at x 0 on the same height.
        if (extremum_ && extremum_->x == x) {
            s.circle({double(x), top}, 6, kBlue);
            s.circle({0, top}, 3, kBlue);
        }
    }
    s.printAt(220, 520, QStringLiteral("Laufwege Quelle Q - Spiegel - Ziel Z "));
    s.printAt(220, 540, QStringLiteral("über die Spiegelpunkte (auf 1/8 verkürzt)"));
}

void frmFour3::drawSpiral()
{
    Surface& picture = *controls().pictureBox(QStringLiteral("PicA"));
    picture.show();
    // spiral_ keeps the result; the extremum's x is passed only when one was found.
    spiral_ = cornuSpiral(s_, phasorLength(q_, z_), extremum_ ? std::optional<int>(extremum_->x) : std::nullopt);
    const CornuSpiral& spiral = *spiral_;
    const auto at = [](Point p) { return QPointF(p.x, p.y); };
    picture.foreColor = Qt::black;
    // The chain's first tip belongs to x = 55, and each further one to the next mirror point.
    const int markedTip = extremum_ ? (extremum_->x - 55) / PathLengths::step : -1;
    // markedTip is (x - 55) / step, so x = 55 marks tip 0, and -1 matches no k when there is no
    // extremum. Stopping at k + 1 < size leaves the last tip without a following segment and keeps
    // an empty chain from running.
    for (std::size_t k = 0; k + 1 < spiral.chain.size(); ++k) {
        if (markedTip == static_cast<int>(k)) {
            picture.circle(at(spiral.chain[k]), 2, kBlue);
            // beeps_ counts each marked tip.
            ++beeps_;
            beep();
        }
        picture.line(at(spiral.chain[k]), at(spiral.chain[k + 1]));
    }
    picture.drawWidth = 2;
    const Point o = CornuSpiral::start;
    picture.printAt(o.x + 2, o.y + 1, QStringLiteral("Start"));
    // The red line runs from Start to the spiral's end.
    picture.line(at(o), at(spiral.end), kRed);
    picture.circle(at(spiral.end), 1, kRed);
    // The "###0" pattern prints the intensity as a whole number.
    picture.printAt(10, 10,
                    QStringLiteral("Cornu-Spirale; roter Strich gibt Intensität in Z zu  ") +
                        NumberText::format(spiral.intensity(), QStringLiteral("###0")) + QStringLiteral("  Einheiten"));
}

}  // namespace fermat
