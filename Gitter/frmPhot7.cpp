/*
 * Shows two slits either open together (double-slit interference) or open one after the other (two
 * single-slit patterns added on a film). The constructor wires the buttons and surface clicks. The
 * script coroutine asks for the wavelength and the mode z or n, draws the scene, and scans film
 * heights from DoubleSlit::firstY in steps of rowStep until endY. For each height, filmPoint draws
 * both slits' resultant phasors in picZ and an intensity bar at the film. In n mode there are two
 * passes, and pass 1 stores the upper slit's intensities in upperStored_ for pass 2 to build on.
 * The running_, stepOnce_ and continuous_ flags, set by onRunButton and the option buttons, decide
 * how far each pass goes.
 */
#include "frmPhot7.h"

#include "chain_picture.h"
#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <QAbstractButton>

namespace gitter {

using namespace shell;

namespace {

const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
const QColor kRed = rgb(254, 0, 0);
// The x of the film line: drawScene draws the film there, and the bars are drawn against it.
constexpr double kFilmX = 620;
// The place in picZ where the resultant phasors are drawn, with their common origin at (110,110).
const picture::ChainPlace kSums{QPointF(110, 110), 1};

// picZ, lblZahl and cmdLösch start hidden. cmdLösch is placed over the speed controls, which
// showHint hides when it shows the button.
DemoSetup phot7Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmPhot7"),
        QStringLiteral("11a) Beugung an zwei Einzelspalten, je für sich, dann am Doppelspalt"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            pictureBox("PicGelb", 2760, 7215, 8760, 1335).background(rgb(255, 255, 192)),
            standard::runButton(7200, 7320, 1800, 735, QStringLiteral("&Weiter")),
            standard::againButton(7200, 8040, 1815, 375, QStringLiteral("nochmal(+weiter)")),
            optionButton("optDD", 5640, 7320, 1455, 615, "Dauerlauf").pt(9.75),
            optionButton("optEE", 5640, 7920, 1455, 510, "Einzelschritt").pt(9.75),
            standard::menuButton(3960, 7320, 1545, 1080, QStringLiteral("  &Untermenü     Hauptmenü         Ende")),
            button("cmdText", 2880, 7320, 975, 555, "Text"),
            standard::printButton(2880, 7920, 975, 495, QStringLiteral("cmdDruck")),
            standard::speedSlider(9120, 7920, 2175, 495, 2, 2000, 200),
            textBox("lblSchnell", 9120, 7320, 2175, 615, "Kurz-Halt:     Klick unten  \nschnell              langsam")
                .pt(8.25)
                .centred(),
            button("cmdLösch", 9120, 7320, 2235, 1095, "Zeiger löschen").hidden(),
            textBox("Text1", 120, 7380, 2475, 915, " ").foreground(kRed).background(Qt::white).borderless(),
            label("lblZahl", 6660, 6720, 4575, 435, " ").foreground(rgb(0, 0, 255)).background(Qt::white).hidden(),
            pictureBox("picZ", 1020, 1080, 4710, 5100).logicalScale(20, 20).background(Qt::white).hidden(),
        }};
    s.scale = {17.22727, 19.1};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 500;
    s.textKind = TextKind::Caption;
    s.frozenWhenPrinting = {QStringLiteral("picZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(9285, 4980),
        {
            explanationText(0, 240, 120, 8805, 330,
                            "Beugung am Einzel- wie am Doppelspalt nach Huygens durch Zeigeraddition"),
            explanationText(1, 240, 510, 8805, 330, "Es genügt, jedem Spalt 10 Elementarzentren zu geben."),
            explanationText(2, 240, 900, 8805, 2040,
                            "Von jedem Elementarzentrum geht 1 Elementarwelle aus; deren Zeiger werden addiert.  Beim "
                            "Doppelspalt ergibt sich ein wesentlicher Unterschied:                                    "
                            "                 a) Man öffnet dessen Spalte zugleich und addiert die Zeiger beider - "
                            "für jeden                        Schirmpunkt. So erhält  man die engen Streifen der "
                            "Doppelspaltinterferenz.                    b) Man öffnet die Spalte nacheinander. Zunächst "
                            "werden die Zeiger des einen                       Spalts addiert und die Länge seines "
                            "Summenzeigers quadriert; dann unabhängig             davon die des andern. Man erhält die "
                            "breiten Streifen der Einzelspaltinterferenz.                Sie sind ein wenig "
                            "gegeneinander verschoben,  um den Spaltabstand."),
            explanationText(3, 240, 3000, 8805, 870,
                            "Die Quadrate der Zeigerlängen sind die Intensitäten (die Lichtenergie) der beiden Spalte. "
                            "Wenn sie nacheinander auf eine Fotoschicht fallen, addieren sich dort die Schwärzungen. "
                            "Dabei gibt es keine Doppelspaltinterferenz ."),
            explanationText(4, 240, 3930, 8805, 600,
                            "Das Diagramm zeigt nur die Intensität, nicht die Phase. Für die Helligkeit spielt die "
                            "Richtung der Zeiger keine Rolle, nur ihre Länge."),
            explanationOk(4035, 4530, 1215, 375),
        }};
    return s;
}

InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge in nm (200 ...<633>... 800)"), QStringLiteral("Wellenlänge in nm"),
            QStringLiteral("633"), QPoint(6000, 6500)};
}

// The script accepts only "z" or "n", and z means both slits are open together.
InputBoxSpec openingQuestion()
{
    return {QStringLiteral("Beide Spalte <z>usammen oder <n>acheinander offen? \rEmpfohlen: <z>usammen "),
            QStringLiteral("Spaltöffnung"), QStringLiteral("z"), QPoint(6000, 6500)};
}

}  // namespace

frmPhot7::frmPhot7(Program& program) : DemoWindow(program, phot7Setup())
{
    // The captions of this window's run button are its own.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    button("cmdStart")->setDefault(true);
    connect(controls().option("optDD"), &QAbstractButton::clicked, this, &frmPhot7::selectContinuous);
    connect(controls().option("optEE"), &QAbstractButton::clicked, this, &frmPhot7::selectSingleStep);
    // cmdLösch clears only the phasor picture picZ, not the film on the surface.
    connect(button("cmdLösch"), &QPushButton::clicked, this,
            [this] { controls().pictureBox(QStringLiteral("picZ"))->clear(); });
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressSurface(at); });
    // After the explanation window closes, the run button's caption is set back to "&Weiter",
    // unless the window has been left meanwhile.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
        if (!windows.isEmpty())
            connect(windows.last(), &ExplanationWindow::closed, this, [this] {
                if (isVisible())
                    setCaption(QStringLiteral("&Weiter"));
            });
    });
    controls().pictureBox(QStringLiteral("picZ"))->drawWidth = 2;
    Surface& s = surface();
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(50, 20, QStringLiteral("Beugung am Doppelspalt oder an 2 Einzelspalten"));
    s.setFontBold(false);
    s.setFontSize(12);
    s.printAt(50, 60, QStringLiteral("Geben Sie die Wellenlänge in nm ein;"));
    s.printAt(50, 90, QStringLiteral("dann wählen Sie zwischen Einzelspalt- oder Doppelspalt-Beugung."));
}

void frmPhot7::setRunFont(double points)
{
    button("cmdStart")->setFont(Units::font(QStringLiteral("MS Sans Serif"), points, true));
}

// running_ is cleared so that the next press starts running rather than stopping. The same holds
// for selectSingleStep.
void frmPhot7::selectContinuous()
{
    continuous_ = true;
    controls().option("optDD")->setChecked(true);
    setRunFont(12);
    setCaption(QStringLiteral("Dauerlauf-   Weiter"));
    running_ = false;
}

void frmPhot7::selectSingleStep()
{
    continuous_ = false;
    controls().option("optEE")->setChecked(true);
    setRunFont(12);
    setCaption(QStringLiteral("Einzelschritt-   Weiter"));
    running_ = false;
}

// A press while running only clears running_, and the scan stops after its current point.
// Otherwise the press arms running_ in continuous mode, or one stepOnce_ in single-step mode. If a
// pass is already running, those flags are all it changes.
void frmPhot7::onRunButton()
{
    button("cmdStart")->setEnabled(true);
    if (running_) {
        // The scan stops after the point it is computing.
        running_ = false;
        setCaption(QStringLiteral("&Weiter"));
        return;
    }
    setCaption(QStringLiteral("&Stop"));
    if (continuous_)
        running_ = true;
    else
        stepOnce_ = true;
    if (passRunning())
        return;
    // On the very first press selectContinuous clears running_ again. That pass does the set-up
    // and stops at the scan loop's flag check, so scanning begins with the next press.
    if (stage_ == NotStarted)
        selectContinuous();
    if (stage_ == Done) {
        surface().clear();
        leave();
        return;
    }
    runner().setRunFlag(0);
    runner().runClick();
}

void frmPhot7::pressSurface(QPointF at)
{
    // The film can be asked only once its picture is complete, and never inside a pass.
    if (!scanComplete_ || passRunning())
        return;
    button("cmdLösch")->setText(QStringLiteral(" Zeiger löschen"));
    // Clicks in the lower right corner, right of x 310 and at or below y 380, are ignored.
    if (at.x() > 310 && at.y() >= 380)
        return;
    controls().pictureBox(QStringLiteral("picZ"))->show();
    // clicked = true keeps this point out of upperStored_, so a click never changes the stored
    // first pass.
    filmPoint(DoubleSlit::filmHeight(at.y()), true);
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    hint->setText(QStringLiteral("Intensitäts-Diagramm anklicken"));
    setRunFont(10);
    button("cmdStart")->setEnabled(true);
}

// The hint label and cmdLösch take the place of the speed slider and its label, so exactly one of
// the two groups is visible.
void frmPhot7::showHint(bool shown)
{
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    if (shown)
        hint->setText(QStringLiteral("Intensitäts-Diagramm anklicken"));
    hint->setVisible(shown);
    controls().scrollBar(QStringLiteral("hsbSpeed"))->setVisible(!shown);
    controls().widget(QStringLiteral("lblSchnell"))->setVisible(!shown);
    button("cmdLösch")->setVisible(shown);
}

Script frmPhot7::script()
{
    Runner& run = runner();
    Surface& s = surface();
    Surface& picZ = *controls().pictureBox(QStringLiteral("picZ"));
    // Set-up runs only when the script starts from NotStarted, or later when again_ sends the loop
    // back. A later pass resumes where stage_ stands.
    bool setUp = stage_ == NotStarted;
    for (;;) {
        if (setUp) {
            setUp = false;
            again_ = false;
            s.clear();
            picZ.clear();
            co_await run.eventPump(NotStarted);
            drawSetUpTexts();
            const InputBoxSpec lambdaQuestion = wavelengthQuestion();
            const std::function<bool(const QString&)> lambdaAccepted = [](const QString& a) {
                return DoubleSlit::acceptsWavelength(readNumber(a));
            };
            const QString lambda = co_await askTextUntil(run, lambdaQuestion, lambdaAccepted);
            // Cancelling either question clears the surface and leaves the window.
            if (lambda.isEmpty()) {
                s.clear();
                co_await run.leaveWindow();
                co_return;
            }
            slit_.emplace(readNumber(lambda));
            s.printAt(50, 120, QStringLiteral("Gibt es einen Unterschied, ob die Spalte"));
            s.printAt(50, 150, QStringLiteral("zusammen (z) oder nacheinander (n) geöffnet sind?"));
            const InputBoxSpec modeQuestion = openingQuestion();
            const std::function<bool(const QString&)> modeAccepted = [](const QString& a) {
                return a == QStringLiteral("z") || a == QStringLiteral("n");
            };
            const QString mode = co_await askTextUntil(run, modeQuestion, modeAccepted);
            if (mode.isEmpty()) {
                s.clear();
                co_await run.leaveWindow();
                co_return;
            }
            together_ = mode == QStringLiteral("z");
            pass_ = 1;
            scanComplete_ = false;
            // The stored intensities are cleared so that a new set-up's second pass never adds
            // onto an older first pass.
            upperStored_.fill(std::nullopt);
            resultantColour_ = together_ ? kBlue : kRed;
            // In n mode the scale is 0.04, which is the same factor that the second pass's green
            // segment uses on the film.
            intensityScale_ = together_ ? 0.02 : 0.04;
            auto* title = qobject_cast<WrapLabel*>(controls().widget(QStringLiteral("Text1")));
            title->setText(together_ ? QStringLiteral("Zeiger beim Doppelspalt") : QStringLiteral("Zeiger bei Einzelspalten"));
            showHint(false);
            s.clear();
            picZ.show();
            s.setFontBold(true);
            s.setFontSize(10);
            if (together_) {
                s.foreColor = Qt::black;
                s.printAt(60, 330, QStringLiteral("Roter und grüner Spalt zugleich offen;"));
                s.printAt(60, 345, QStringLiteral("beide interferieren; Resultierende blau."));
            } else {
                s.foreColor = kRed;
                s.printAt(60, 330, QStringLiteral("Nur roter Spalt offen"));
            }
            s.setFontBold(false);
            s.foreColor = Qt::black;
            s.currentX = 70;
            s.currentY = 5;
            s.print({QStringLiteral("Wellenlänge "), slit_->lambdaNm(), QStringLiteral("nm")});
            s.printAt(370, 5, QStringLiteral("Spaltabstand 1 mm"));
            s.printAt(370, 20, QStringLiteral("Spaltbreite .2 mm"));
            s.printAt(70, 20, QStringLiteral("Schirmabstand 6 m"));
            s.setFontSize(12);
            drawScene();
            co_await run.eventPump(Scanning);
            // The scan starts at the first film height; each scanned point then advances y_ by
            // rowStep.
            y_ = DoubleSlit::firstY;
            stage_ = Scanning;
        }

        // A finished scan in n mode, after pass 1, starts the second pass. Every other finished
        // scan ends the demonstration with the run and back buttons hidden.
        if (stage_ == ScanFinished) {
            if (!together_ && pass_ == 1) {
                startSecondPass();
                co_await run.eventPump(Scanning);
            } else {
                stage_ = Done;
                button("cmdStart")->hide();
                button("cmdzuruck")->hide();
                co_return;
            }
        }

        // The scan: one film point per frame, as long as the run flag is on; in single-step
        // mode one point per press.
        while (stage_ == Scanning) {
            // Each point needs running_ or one pending stepOnce_. The step is used up here, so
            // single-step mode computes one point per press.
            if (!running_ && !stepOnce_) {
                setCaption(QStringLiteral("Weiter"));
                co_return;
            }
            stepOnce_ = false;
            co_await run.pacedFrame(Scanning);
            // again_ is checked after each wait, because a press during the wait can set it. A
            // set-up is then started instead of computing the point.
            if (again_)
                break;
            filmPoint(y_, false);
            if (again_)
                break;
            co_await run.eventPump(Scanning);
            y_ += DoubleSlit::rowStep;
            // Reaching endY ends the loop with stage_ at ScanFinished, which the next pass of the
            // outer loop handles.
            if (y_ >= DoubleSlit::endY)
                stage_ = ScanFinished;
        }
        if (again_) {
            picZ.hide();
            setUp = true;
            continue;
        }

        // After a scan.
        const bool last = together_ || pass_ == 2;
        if (last) {
            scanComplete_ = true;
            if (!together_) {
                s.filledBox({60, 330}, {290, 360}, s.backColor());
                picZ.foreColor = Qt::black;
                picZ.printAt(5, 190, QStringLiteral("Da Spalte nacheinander offen,"));
                picZ.printAt(5, 205, QStringLiteral("keine Addition der Rot-Grün-Zeiger,"));
                picZ.printAt(5, 220, QStringLiteral("Intensitäten rechts auf Film addiert."));
            }
            showHint(true);
        }
        // In continuous mode the pass ends here after a z scan or after n pass 1. The next press
        // then reaches the ScanFinished branch, which gives Done or the second pass.
        if (continuous_ && (together_ || pass_ == 1)) {
            running_ = false;
            setCaption(QStringLiteral("&Weiter"));
            co_return;   // the next press goes on
        }
        // In single-step mode a finished picture leaves the window at once. After n pass 1 the
        // loop goes on to the second pass, where the used-up step stops it at the flag check.
        if (last && !continuous_) {
            s.clear();
            co_await run.leaveWindow();
            co_return;
        }
        // Single steps go straight on with the second pass; a finished n scan in continuous
        // mode ends here.
    }
}

void frmPhot7::drawSetUpTexts()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(50, 20, QStringLiteral("Beugung an zwei Einzelspalten oder am Doppelspalt "));
    s.setFontBold(false);
    s.setFontSize(12);
    s.printAt(50, 60, QStringLiteral("Geben Sie die Wellenlänge in nm ein;"));
    s.printAt(50, 90, QStringLiteral("dann wählen Sie zwischen Einzelspalt- oder Doppelspalt-Beugung."));
}

// The film is a vertical line at kFilmX with ticks every 10 units from 190 - 250 to 190 + 250;
// every 50 units the tick is longer. The barrier at x 49 to 51 has gaps at 155-165 (upper, red)
// and 225-235 (lower, green).
void frmPhot7::drawScene()
{
    Surface& s = surface();
    s.line({kFilmX, 1}, {kFilmX, 390}, Qt::black);
    for (int m = -250; m <= 250; m += 10)
        s.line({kFilmX, 190.0 + m}, {m % 50 == 0 ? 636.0 : 626.0, 190.0 + m}, Qt::black);
    s.setFontSize(12);
    if (together_ || pass_ == 1) {
        s.foreColor = kRed;
        s.printAt(10, 155, QStringLiteral("rot"));
    }
    if (together_ || pass_ == 2) {
        s.foreColor = kGreen;
        s.printAt(10, 225, QStringLiteral("grün"));
    }
    s.foreColor = Qt::black;
    s.filledBox({49, 1}, {51, 155}, Qt::black);
    s.filledBox({49, 165}, {51, 225}, Qt::black);
    s.filledBox({49, 235}, {51, 349}, Qt::black);
    for (double y : {155.0, 165.0, 225.0, 235.0})
        s.line({50, y}, {55, y}, Qt::black);
    s.setFontSize(10);
    s.printAt(639, 95, QStringLiteral("mm"));
    s.printAt(639, 85, QStringLiteral("10"));
    s.printAt(639, 184, QStringLiteral("0"));
    s.printAt(639, 285, QStringLiteral("-10"));
    s.setFontSize(12);
    // In n mode the closed slit's gap is filled: the lower gap in pass 1 and the upper gap in pass
    // 2.
    if (!together_)
        s.filledBox(pass_ == 1 ? QPointF(49, 225) : QPointF(49, 155), pass_ == 1 ? QPointF(51, 235) : QPointF(51, 165),
                    Qt::black);
}

// Reopens the lower gap by painting it in the background colour and replaces the red text with the
// green one. drawScene then closes the upper gap, because pass_ is already 2.
void frmPhot7::startSecondPass()
{
    Surface& s = surface();
    s.filledBox({49, 225}, {51, 235}, s.backColor());
    s.filledBox({100, 330}, {240, 350}, s.backColor());
    s.filledBox({60, 330}, {280, 360}, s.backColor());
    s.setFontBold(true);
    s.setFontSize(10);
    s.foreColor = kGreen;
    s.printAt(60, 330, QStringLiteral("Nur grüner Spalt offen;"));
    s.printAt(60, 345, QStringLiteral("Rot und Grün interferieren nicht."));
    s.setFontBold(false);
    s.foreColor = Qt::black;
    showHint(false);
    pass_ = 2;
    drawScene();
    y_ = DoubleSlit::firstY;
    stage_ = Scanning;
}

// picZ is cleared for each point, so it always shows the phasors of the latest point only. Only
// the open slits' resultants are drawn: the upper in red, the lower in green.
void frmPhot7::filmPoint(double y, bool clicked)
{
    Surface& s = surface();
    Surface& z = *controls().pictureBox(QStringLiteral("picZ"));
    z.clear();
    z.drawWidth = 2;
    ++points_;
    const bool upperOpen = together_ || pass_ == 1;
    const bool lowerOpen = together_ || pass_ == 2;
    const PhasorChain upper = slit_->upperSum(y);
    const PhasorChain lower = slit_->lowerSum(y);
    const QPointF origin = kSums.origin;
    if (upperOpen) {
        z.line(origin, kSums.at(upper.resultant()), kRed);
        z.circle(origin, 4, kRed);
        z.circle(kSums.at(upper.resultant()), 2, kRed);
    }
    if (lowerOpen) {
        z.line(origin, kSums.at(lower.resultant()), kGreen);
        z.circle(kSums.at(lower.resultant()), 2, kGreen);
    }
    // Adds the two resultants component by component; both is used only when the slits are open
    // together.
    const Joint both{upper.resultant().s + lower.resultant().s, upper.resultant().c + lower.resultant().c};
    if (together_) {
        z.line(origin, kSums.at(both), kBlue);
        z.circle(kSums.at(both), 3, kBlue);
        // The dotted lines complete the parallelogram. Each runs from one resultant's tip to the
        // sum, parallel to the other slit's resultant.
        z.drawStyle = DrawStyle::Dot;
        z.drawWidth = 1;
        z.line(kSums.at(upper.resultant()), kSums.at(both), kGreen);
        z.line(kSums.at(lower.resultant()), kSums.at(both), kRed);
        z.drawStyle = DrawStyle::Solid;
        z.drawWidth = 2;
    }

    const double row = DoubleSlit::rowOnSurface(y);
    if (together_) {
        // In z mode the intensity is the squared length of the summed resultant, so the bar shows
        // interference between the slits.
        const double i = both.s * both.s + both.c * both.c;
        picture::bar(s, row, intensityScale_ * i, kFilmX, resultantColour_);
        return;
    }
    if (pass_ == 1) {
        const double i = upper.intensity();
        picture::bar(s, row, intensityScale_ * i, kFilmX, resultantColour_);
        // Only scanned points are stored: a clicked height and a height that scanIndex does not
        // map to a row are skipped.
        if (!clicked)
            if (const auto index = DoubleSlit::scanIndex(y))
                upperStored_[static_cast<std::size_t>(*index)] = i;
        return;
    }
    // The second pass adds the lower slit's intensity on top of the stored upper one; a
    // clicked point between the scanned rows takes the upper one from the model.
    const auto index = DoubleSlit::scanIndex(y);
    // A stored first-pass value is used when this height has one. Otherwise the model's upperAlone
    // value is used.
    const double upperIntensity =
        index && upperStored_[static_cast<std::size_t>(*index)] ? *upperStored_[static_cast<std::size_t>(*index)]
                                                               : slit_->upperAlone(y);
    // The green segment continues beyond the end of the first pass's bar: with upper 1000 and
    // lower 500 it runs from x 578 to x 560.
    s.line({618 - 0.04 * upperIntensity, row}, {kFilmX - 0.04 * (upperIntensity + lower.intensity()), row}, kGreen);
}

}  // namespace gitter
