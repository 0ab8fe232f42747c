/*
 * Runs the Huygens image-point demonstration: after a refractive index and a wavelength, the user
 * clicks a source and a target, and the window then draws every lens path with its pointer and its
 * bars, one per frame. script() loops over stage_. Start asks the inputs and marks F and 2F, the
 * click stages wait for releaseOnSurface to call acceptSource and acceptTarget, and the
 * computation builds model_ in prepareComputation, draws each path with drawPath and stores the
 * resulting spiral. onAgainButton sets again_, which the loop checks after each path and after the
 * loop to restart from Start. toggleSpiral and startSpiral set spiralWanted_, so the next script
 * run only draws the spiral in Pic2.
 */
#include "frmBildpunkt.h"

#include "app.h"
#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace linse {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kMarkBlue = rgb(0, 0, 254);
const QColor kPointerRed = rgb(254, 0, 0);
const QColor kGreen = rgb(0, 180, 0);

DemoSetup bildpunktSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBildpunkt"),
        QStringLiteral("10b) Bildpunkt an  einer Sammellinse nach Huygens"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        13.5,
        {
            pictureBox("Pic1", 4770, 7560, 6540, 1005).background(rgb(255, 255, 192)),
            button("cmdtext", 4905, 7695, 975, 405, "Text").pt(9.75),
            standard::printButton(4905, 8145, 975, 360, QStringLiteral("cmdDruck")).pt(9.75),
            button("cmdEnde", 5940, 7695, 1290, 810, "&Neben-  und  Hauptmenü           Ende").pt(9.75),
            button("cmdStart", 7335, 7695, 1710, 540, "&Weiter").pt(12).bold(),
            button("cmdzuruck", 7320, 8235, 1725, 285, "&nochmal  +  Weiter").pt(8.25),
            textBox("lblSchnell", 9090, 7695, 2175, 495, "  Kurzstopp: Klick auf Steg   \nschnell               langsam")
                .pt(8.25).centred(),
            standard::speedSlider(9090, 8100, 2175, 375, 0, 10, 0),
            button("cmdZeiger", 9585, 6885, 1230, 510, "Spirale ein").pt(9.75).hidden(),
            picture_scale::inMillimetres(pictureBox("Pic2", 4455, 1350, 6450, 6090).background(Qt::white).pt(9.75))
                .hidden(),
            // Locked borderless multi-line text boxes: wrapped at word boundaries, as labels are.
            label("txt1", 480, 480, 2745, 735, " ").foreground(kRed).pt(12).bold().background(Qt::white).hidden(),
            label("txt2", 7080, 420, 2535, 1575, " ").foreground(kRed).pt(12).bold().background(Qt::white).hidden(),
        }};
    s.scale = {17.76563, 21.4875};
    s.fontPoints = 13.5;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 1500;
    s.textKind = TextKind::Plain;
    s.textButton = QStringLiteral("cmdtext");
    s.frozenWhenPrinting = {QStringLiteral("Pic1"), QStringLiteral("Pic2")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(8820, 6105),
        {
            explanationText(0, 120, 120, 8580, 330, "Bilderzeugung an der Sammellinse ").bold(),
            explanationText(1, 120, 540, 8580, 840,
                            "Licht fällt vom Quellpunkt Q auf eine Linse. Ihre beiden Krümmungsradien sind r = 20 cm; "
                            "die Brechungszahl n können Sie wählen. Daraus folgt die Brennweite nach 1 / f = 2 ( n - 1) "
                            "/ r (s. Arbeitsblatt)."),
            explanationText(2, 120, 1440, 8580, 1380,
                            " Einfache und doppelte Brennweite sind markiert. Nach Wahl des Quellpunkts Q wird sein "
                            "Bildpunkt B angegeben. Sie können in B oder auch in einem andern Zielpunkt Z die Helligkeit "
                            "mit Zeiger-Addition ermitteln. Ist der Zielpunkt Z  nicht der Bildpunkt B, dann sind die "
                            "blauen Laufwege nur Rechenpfade, die nicht unbedingt Energie transportieren; es sind  keine "
                            "Lichtstrahlen."),
            explanationText(3, 120, 2880, 8580, 570,
                            "Untersuchen Sie, wie die Helligkeit über und unter dem Bildpunkt B abnimmt. Das komplette "
                            "Schirmbild zeigt Teil c und d."),
            // The rule that parts the task from the explanation.
            pictureBox("Line1", 0, 3660, 8820, 15).background(Qt::black),
            explanationText(4, 120, 3750, 8580, 840,
                            "Die einzelnen Lichtlaufwege sind verschieden lang (Graphik unten links). Nur wenn  das Ziel "
                            "Z auf dem  Bildpunkt B liegt, ist die Laufzeit für alle Laufwege gleich groß, wegen der "
                            "kleineren Lichtgeschwindigkeit in der dicken Glasmitte."),
            explanationText(5, 120, 4650, 6800, 1380,
                            "Dies bestätigt das  F e r m a t - Prinzip. Nur im Bildpunkt B kommen Lichtwellen mit etwa "
                            "gleicher Phase an und verstärken sich. Der resultierende Zeiger ist lang. Andernfalls "
                            "verwickeln sich die Zeiger. Dies tritt an den Linsenrändern auch dann ein, wenn das Ziel Z "
                            "im Bildpunkt B liegt  und ist ein Linsenfehler. "),
            explanationOk(7080, 5640, 1215, 375),
        }};
    return s;
}

InputBoxSpec indexQuestion()
{
    // The default answer and the position of the box; script() accepts values only through
    // ImagePoint::acceptsRefractiveIndex.
    return {QStringLiteral("Brechungszahl n 1.6 .. <1.8> .. 3\rzwischen 1.6 und 3,\rempfohlen 1.8"),
            QStringLiteral("Brechungszahl "), QStringLiteral("1.8"), QPoint(5020, 5800)};
}

InputBoxSpec wavelengthQuestion()
{
    // As above, the wavelength is checked in script() through ImagePoint::acceptsWavelength.
    return {QStringLiteral("Wellenlänge Lambda  .5 .. <.8> .. 10 cm \rzwischen .5 und 10 cm, \rempfohlen .8 cm "),
            QStringLiteral("Wellenlänge Lambda "), QStringLiteral(".8"), QPoint(5020, 5800)};
}

}  // namespace

frmBildpunkt::frmBildpunkt(Program& program) : SteppedWindow(program, bildpunktSetup())
{
    // Adding the paths at the slider's start would be over before anyone sees it: 173 paths
    // take about 1.4 s at this period; from slider value 6 on the counted delay is longer.
    runner().setMinimumFrameDelay(std::chrono::milliseconds(8));
    // Enter runs the current step.
    button("cmdStart")->setDefault(true);
    connect(button("cmdEnde"), &QPushButton::clicked, this, &DemoWindow::leave);
    connect(button("cmdZeiger"), &QPushButton::clicked, this, &frmBildpunkt::toggleSpiral);
    controls().pictureBox(QStringLiteral("Pic2"))->setFontSize(9.75);
    connect(&surface(), &Surface::mouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { releaseOnSurface(position); });
    // A click on the window only brings it back to the middle of the screen.
    connect(&surface(), &Surface::clicked, this, [this] { centre(); });
}

QPointF frmBildpunkt::imagePoint() const
{
    // Without a source the result is a default point, not an image.
    if (!sourceSet())
        return {};
    // Converts the click into lens-centred coordinates with y upward: a source at (120, 165)
    // becomes (-200, 50). The model's image point is then mapped back to the window by screen().
    const ImagePoint image(n_, lambda_, {source_.x() - lensX, axisY - source_.y()}, {1, 0});
    return screen(image.image());
}

void frmBildpunkt::signal()
{
    // Counts the warnings, along with sounding each one.
    ++beeps_;
    beep();
}

void frmBildpunkt::onAgainButton()
{
    // Only sets the flag; the running loop in script() notices it after the current path or after
    // the loop, and then returns to Start.
    again_ = true;
    button("cmdStart")->show();
    button("cmdStart")->setEnabled(true);
    prompt("txt2")->hide();
}

void frmBildpunkt::releaseOnSurface(QPointF at)
{
    // Released during the path loop, the button would only start a second loop in the first.
    if (passRunning())
        return;
    const double x = at.x(), y = at.y();
    // Source clicks count only once n, and with it the focal length, has been accepted.
    if (stage_ == SourceWanted && x > 5 && x < sourceAreaRight() && y > 10 && y < 330)
        acceptSource(at);
    else if (stage_ == TargetWanted && x > 350 && x < 620 && y > 10 && y < 330)
        acceptTarget(at);
    // Runs even when the release missed both areas; script()'s SourceWanted or TargetWanted branch
    // then beeps and repeats its prompt while the point is still missing.
    pressRun();
}

void frmBildpunkt::acceptSource(QPointF at)
{
    Surface& s = surface();
    source_ = at;
    s.circle(at, 5, kMarkBlue);
    s.printAt(at.x(), at.y() + 15, QStringLiteral("Quelle"));
    s.circle(at, 4, kMarkBlue);
    // The central ray through the lens centre (lensX, axisY), extended to twice the source's
    // distance on the far side: a source at (120, 165) gives an end at (720, 315).
    s.line(at, {3 * lensX - 2 * at.x(), 3 * axisY - 2 * at.y()}, s.foreColor);
    const QPointF image = imagePoint();
    // Image distance in pixels, printed at 10 px per cm as on the axis labels: an image at x = 520
    // gives b = 200, printed as "020 cm".
    const double b = image.x() - lensX;
    s.circle(image, 5, s.foreColor);
    s.printAt(image.x(), image.y() - 25, QStringLiteral("Bild"));
    s.printAt(550, 10, QStringLiteral("b = ") + NumberText::format(b / 10, QStringLiteral("000")) + QStringLiteral(" cm"));
    prompt("txt1")->setText(QString());
    prompt("txt2")->setTextColour(kBlue);
    prompt("txt2")->setText(QStringLiteral("Zielpunkt anklicken im blauen Rechteck, es muss nicht der Bildpunkt sein."));
    prompt("txt2")->show();
    // From here releases count only as targets; the red source rectangle is erased and the blue
    // target rectangle is drawn in its place.
    stage_ = TargetWanted;
    s.box({5, 10}, {sourceAreaRight(), 330}, s.backColor());
    s.drawStyle = DrawStyle::Dot;
    s.box({350, 10}, {620, 330}, kMarkBlue);
    s.drawStyle = DrawStyle::Solid;
}

void frmBildpunkt::acceptTarget(QPointF at)
{
    Surface& s = surface();
    target_ = at;
    s.circle(at, 5, kMarkBlue);
    s.printAt(at.x(), at.y() + 15, QStringLiteral("Ziel"));
    // stage_ stays TargetWanted; the next run turns it into TargetAccepted and starts the
    // computation.
    button("cmdStart")->setEnabled(true);
}

Script frmBildpunkt::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    // Reads and clears the flag in one step, so only the run started by startSpiral draws the
    // spiral and later runs go on with the stages.
    if (std::exchange(spiralWanted_, false)) {
        // The spiral's segments, one per frame; meanwhile its button waits.
        Surface& pic = *controls().pictureBox(QStringLiteral("Pic2"));
        QPushButton* spiralButton = button("cmdZeiger");
        spiralButton->setEnabled(false);
        const Vec first = spiral_.front(), last = spiral_.back();
        // Centres the spiral in Pic2: the midpoint between its first and last points lands at (65,
        // 50) mm, and y is flipped so that it grows upward.
        const double dx = 65 - (first.x + last.x) / 2, y0 = (first.y + last.y) / 2 + 50;
        const auto mm = [dx, y0](Vec p) { return QPointF(p.x + dx, y0 - p.y); };
        pic.drawWidth = 1;
        QPointF from = mm({});
        for (const Vec& p : spiral_) {
            pic.line(from, mm(p), kPointerRed);
            from = mm(p);
            co_await run.pacedFrame(stage_);
        }
        pic.drawWidth = 2;
        pic.circle(mm(last), 2, kBlue);
        pic.line(mm({}), mm(last), kBlue);
        pic.foreColor = Qt::black;
        pic.printAt(5, 5, QStringLiteral("Zeigerlänge (blau): "));
        // spiralLength_ was measured before the points were scaled by 0.1, so this figure is in
        // the model's units, not millimetres.
        pic.printAt(45, 5, NumberText::format(spiralLength_, QStringLiteral("000")));
        pic.printAt(mm(first).x(), mm(first).y(), QStringLiteral("Anfang"));
        pic.printAt(mm(last).x() + 5, mm(last).y(), QStringLiteral("Ende"));
        if (spiralLength_ > 100)
            pic.printAt(5, 10, QStringLiteral("Zeiger verlängert: "));
        // Re-enabled only after all segments are drawn, so the button cannot start a second spiral
        // midway.
        spiralButton->setEnabled(true);
        co_return;
    }
    // The loop lets the Done branch and an again_ restart go back to Start within the same run,
    // via continue.
    for (;;) {
        switch (stage_) {
        case Start: {
            again_ = false;
            s.clear();
            Surface* pic = controls().pictureBox(QStringLiteral("Pic2"));
            pic->clear();
            pic->hide();
            // Default points count as unset, so the click stages below wait for new clicks.
            source_ = target_ = QPointF();
            button("cmdZeiger")->hide();
            // Starts the spiral button's click count afresh, so its next click shows the spiral.
            spiralClicks_ = 0;
            s.setFontSize(8);
            s.setFontBold(false);
            runButton->setEnabled(false);
            button("cmdzuruck")->setEnabled(true);
            drawLens();
            drawAxis();

            const QString index = co_await askTextUntil(run, indexQuestion(), [](const QString& a) {
                return ImagePoint::acceptsRefractiveIndex(readNumber(a));
            });
            // An empty answer returns with stage_ still Start, so the next Weiter asks for n
            // again.
            if (index.isEmpty())
                co_return;
            n_ = readNumber(index);
            focal_ = ImagePoint::focalLength(n_);
            s.printAt(270, 2, QStringLiteral("f/cm = ") + NumberText::format(focal_ / 10, QStringLiteral(" #0.0")));
            // F and 2F are marked on the source side: focal_ is in pixels, so 150 px prints "f/cm
            // = 15.0" and puts F at x = 170 and 2F at x = 20.
            s.circle({lensX - focal_, axisY}, 5, kBlue);
            s.foreColor = kBlue;
            s.printAt(lensX - focal_ - 3, 155, QStringLiteral("F"));
            s.circle({lensX - 2 * focal_, axisY}, 5, kGreen);
            s.foreColor = kGreen;
            s.printAt(lensX - 2 * focal_ - 3, 155, QStringLiteral("2F"));
            s.foreColor = Qt::black;
            co_await run.eventPump(Start);

            const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
                return ImagePoint::acceptsWavelength(readNumber(a));
            });
            if (wavelength.isEmpty())
                co_return;
            lambda_ = readNumber(wavelength);
            s.printAt(10, 350, QStringLiteral("Wellenlänge = ") + NumberText::format(lambda_, QStringLiteral(" #0.0")) +
                                   QStringLiteral(" cm"));
            s.filledBox({100, 20}, {500, 35}, s.backColor());
            s.drawStyle = DrawStyle::Dot;
            s.box({5, 10}, {sourceAreaRight(), 330}, kRed);
            s.drawStyle = DrawStyle::Solid;
            setRunCaption(QStringLiteral("Quelle klicken"));
            stage_ = SourceWanted;
            prompt("txt1")->setText(QStringLiteral("Quellpunkt anklicken im roten Rechteck"));
            prompt("txt1")->show();
            co_return;
        }
        case SourceWanted:
            // After acceptSource, stage_ is already TargetWanted, so this branch only warns again
            // while no source has been clicked.
            if (!sourceSet()) {
                signal();
                prompt("txt1")->setText(QStringLiteral("Quellpunkt anklicken im roten Rechteck"));
                setRunCaption(QStringLiteral("Quelle klicken"));
            }
            co_return;
        case TargetWanted:
        case TargetAccepted:
            if (!targetSet()) {
                signal();
                prompt("txt2")->setTextColour(kBlue);
                co_return;
            }
            // With a target set this falls through to the computation, entering it as
            // TargetAccepted.
            runButton->setEnabled(true);
            setRunCaption(QStringLiteral("&Weiter"));
            stage_ = TargetAccepted;
            break;
        // Direct also goes straight to the computation, without any click checks.
        case Direct:
            break;
        case Done:
            // After a finished computation, a pending again_ restarts from Start inside this run;
            // otherwise the run button is hidden.
            if (again_) {
                again_ = false;
                stage_ = Start;
                runButton->setEnabled(true);
                continue;
            }
            runButton->hide();
            co_return;
        default:
            co_return;
        }

        // The computation: one path per frame.
        prepareComputation();
        co_await run.eventPump(stage_);
        // model_ was just built by prepareComputation from the clicked points.
        const ImagePoint& model = *model_;
        spiral_.clear();
        pathsDone_ = 0;
        double firstPhaseCount = 0;
        bool restart = false;
        for (int j = 1; j <= ImagePoint::paths; ++j) {
            co_await run.eventPump(stage_);
            const ImagePoint::Path path = model.path(j);
            // The first path's phase count is the reference for all bar heights, so path 1's green
            // bar is always 50 px high.
            if (j == 1)
                firstPhaseCount = path.phaseCount;
            drawPath(j, path, firstPhaseCount);
            pathsDone_ = j;
            // The again check comes after drawing, so the path just drawn is kept on screen until
            // Start clears the surface.
            if (again_) {
                again_ = false;
                stage_ = Start;
                restart = true;
                break;
            }
            co_await run.pacedFrame(stage_);
            // After the first path stage_ is Adding, which the remaining pump and frame calls
            // receive.
            stage_ = Adding;
        }
        // A break only leaves the inner for loop; the flag carries the restart out to the outer
        // loop.
        if (restart)
            continue;
        co_await run.eventPump(stage_);
        button("cmdZeiger")->show();
        spiral_ = model.spiral();
        // The length runs from the spiral's first point to its last, before scaling. Each point is
        // then scaled by 0.1 for drawing in Pic2's millimetres: (300, 400) becomes (30, 40).
        spiralLength_ = distance(spiral_.front(), spiral_.back());
        for (Vec& p : spiral_)
            p = 0.1 * p;
        if (again_) {
            again_ = false;
            stage_ = Start;
            continue;
        }
        runButton->setEnabled(true);
        runButton->show();
        // Done lets the next Weiter either restart, if again_ is set, or hide the run button.
        stage_ = Done;
        co_return;
    }
}

void frmBildpunkt::drawLens()
{
    Surface& s = surface();
    const double h = ThickLens::halfHeight();
    s.drawWidth = 3;
    drawLensSurfaces(lensX, axisY);
    // The stop bars reach from y = 50 to the lens top and from the lens bottom to y = 300.
    s.filledBox({lensX - 1, 50}, {lensX + 1, axisY - h}, s.foreColor);
    s.filledBox({lensX - 1, axisY + h}, {lensX + 1, 300}, s.foreColor);
    s.printAt(lensX, 185, QStringLiteral("0"));
    s.drawWidth = 1;
}

void frmBildpunkt::drawAxis()
{
    Surface& s = surface();
    s.line({lensX + 1, 170}, {lensX + 1, 180});
    s.line({1, axisY}, {639, axisY});
    for (int k = -300; k <= 300; k += 50)
        s.line({lensX + k, axisY}, {lensX + k, axisY + (k % 100 == 0 ? 17 : 10)});
    // The ends are labelled ±30 cm, which fixes the scale at 10 px per cm used by every printed
    // distance.
    s.printAt(5, 190, QStringLiteral("-30 cm"));
    s.printAt(600, 190, QStringLiteral("+30 cm"));
}

void frmBildpunkt::prepareComputation()
{
    Surface& s = surface();
    // Both points in lens-centred coordinates with y upward; the model works only with these, not
    // with window pixels.
    const Vec q{source_.x() - lensX, axisY - source_.y()};
    const Vec z{target_.x() - lensX, axisY - target_.y()};
    model_.emplace(n_, lambda_, q, z);

    // Paints over the dotted prompt rectangles with the background colour before the paths are
    // drawn.
    s.box({250, 10}, {620, 330}, s.backColor());
    s.circle(target_, 4, kBlue);
    prompt("txt1")->hide();
    s.circle(source_, 3, s.foreColor);
    s.circle(target_, 2, s.foreColor);
    s.printAt(source_.x(), source_.y() + 15, QStringLiteral("Quelle Q"));
    s.printAt(target_.x(), target_.y() + 15, QStringLiteral("Ziel Z"));
    s.box({5, 10}, {sourceAreaRight(), 330}, s.backColor());
    prompt("txt2")->hide();
    s.foreColor = kGreen;
    s.printAt(10, 335, QStringLiteral("Laufzeiten"));
    s.foreColor = kBlue;
    s.printAt(120, 335, QStringLiteral("Laufwege"));
    s.foreColor = Qt::black;
    drawLens();

    // g is the object distance, positive for a source left of the lens, and G its height: the
    // source (120, 165) prints g/cm = 20 and G/cm = 5.
    const double g = -q.x, G = q.y;
    s.printAt(30, 2, QStringLiteral("g/cm = ") + NumberText::format(g / 10, QStringLiteral("###")) +
                         QStringLiteral("     G/cm = ") + NumberText::format(G / 10, QStringLiteral("###")));
    s.printAt(400, 2, QStringLiteral("Ziel: Xz/cm = ") + NumberText::format(z.x / 10, QStringLiteral("###")) +
                          QStringLiteral("     Yz/cm = ") + NumberText::format(z.y / 10, QStringLiteral("###")));
    s.printAt(180, 2, QStringLiteral("n =") + NumberText::printItem(n_));
}

void frmBildpunkt::drawPath(int j, const ImagePoint::Path& path, double firstPhaseCount)
{
    Surface& s = surface();
    // Only every tenth path draws its route source → lens entry → lens exit → target, so the lens
    // stays readable.
    if (j % 10 == 0) {
        s.drawStyle = DrawStyle::Dot;
        s.line(source_, screen(path.lens.entry), kBlue);
        s.line(screen(path.lens.entry), screen(path.lens.exit), kBlue);
        s.line(screen(path.lens.exit), target_, kBlue);
        s.drawStyle = DrawStyle::Solid;
    }
    // One full turn per unit of phase count. At phase 0 the pointer points up, (0, -15), and at a
    // quarter count it points right.
    const double angle = 2 * std::numbers::pi * path.phaseCount;
    // Pointers line up 3.6 px apart, starting at x = 15.6 for j = 1.
    const QPointF base(12 + 3.6 * j, 40);
    const QPointF tip = base + QPointF(15 * std::sin(angle), -15 * std::cos(angle));
    s.line(base, tip, kPointerRed);
    s.circle(tip, 2, kPointerRed);
    s.point(base, Qt::black);
    // Both bar rows advance 0.4 px per path. The blue bar is the geometric length divided by λ ×
    // the first phase count, and the green bar is the phase count relative to path 1; a path with
    // 1.1 times path 1's count gets a green bar 55 px high.
    s.line({100 + 0.4 * j, 330}, {100 + 0.4 * j, 330 - 50 * path.lens.geometric / (lambda_ * firstPhaseCount)}, kBlue);
    s.line({5 + 0.4 * j, 330}, {5 + 0.4 * j, 330 - 50 * path.phaseCount / firstPhaseCount}, kGreen);
}

void frmBildpunkt::toggleSpiral()
{
    Surface* pic = controls().pictureBox(QStringLiteral("Pic2"));
    // Odd clicks show Pic2 and draw the spiral; every second click hides it and restores the
    // caption.
    if (++spiralClicks_ == 2) {
        spiralClicks_ = 0;
        pic->hide();
        button("cmdZeiger")->setText(QStringLiteral("Spirale ein"));
        return;
    }
    pic->show();
    button("cmdZeiger")->setText(QStringLiteral("Spirale aus"));
    startSpiral();
}

void frmBildpunkt::startSpiral()
{
    // Does nothing before a computation has produced a spiral, or while a pass is still running.
    if (spiral_.empty() || passRunning())
        return;
    // The flag routes the run started by runClick into script()'s spiral branch instead of the
    // stage switch.
    spiralWanted_ = true;
    runner().setRunFlag(0);
    runner().runClick();
}

}  // namespace linse
