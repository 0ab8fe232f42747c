/*
 * Runs the grating demonstration as a coroutine script whose branch depends on stage_. The first
 * press asks for the wave type, slit count, grating constant and wavelength, builds grating_,
 * draws the scale, the grating and one blue intensity bar per screen row, and sets stage_ to
 * Waiting. A click on the pattern (pressSurface) stores that row's screen height in z_ and presses
 * run again, so the Waiting branch draws the phasor chain for z_ into PicZ and moves to
 * ChainShown. The next press erases that chain and returns to Waiting, so grating_ must exist
 * before any chain is drawn.
 */
#include "frmGitter.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

namespace gitter {

using namespace shell;
using Wave = NarrowGrating::Wave;

namespace {

const QColor kChainRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kTicks = QColor::fromRgb(3, 0, 0);   // colour values 3 and 6: nearly black
const QColor kAxisDots = QColor::fromRgb(6, 0, 0);
// Start of every chain in PicZ; chainPoint offsets each phasor from here.
constexpr QPointF kChainOrigin(190, 260);
// Surface row of the pattern's zero line; scale ticks, axis dots and slit circles are placed
// relative to it.
constexpr double kAxis = 175;
// Right end of every intensity bar; drawRow extends each bar leftwards from here.
constexpr double kBarEnd = 619;

const QString kHint =
    QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken; Tempo der Zeigeraddition regelbar.");
const QString kStartCaption = QStringLiteral("&S t a r t");

// Built anew on each call: once for the base window and again in showText for its explanation
// part.
DemoSetup gitterSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmGitter"),
        QStringLiteral("11d)  Beugung am optischen Gitter"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        12,
        {
            picture_scale::inPixels(pictureBox("PicZ", 0, 600, 5310, 6630).background(windowColour())).hidden(),
            standard::controlPanel(2580, 7320, 8610, 1215).pt(13.5).italic(),
            button("cmdStart", 5220, 7440, 2415, 975, kStartCaption).pt(12).bold(),
            button("cmdText", 2640, 7440, 975, 555, "Text").pt(9.75),
            standard::printButton(2640, 7980, 975, 435, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(3660, 7440, 1515, 945, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdLösch", 7680, 7440, 1455, 975, "  "),
            standard::speedSlider(9180, 7980, 1875, 435, 2, 1000, 200, QStringLiteral("hspSpeed")),
            textBox("txtGeschw", 9180, 7440, 1875, 615, "Kurzhalt: Klick unten\nschnell        langsam").pt(9.75),
            label("lblZahl", 5760, 6300, 3165, 975, " ").background(Qt::white).foreground(rgb(255, 0, 0)).pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    // Each phasor of a short chain waits Int(5000 / calibration) x slider counting steps.
    s.delayConstant = 5000;
    s.speedSlider = QStringLiteral("hspSpeed");
    // The text button opens a window that blocks nothing; it is wired here, not by the base.
    s.textButton = QString();
    s.frozenWhenPrinting = {QStringLiteral("PicZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 3885),
        {
            explanationText(0, 240, 120, 8505, 330, "Beugungsbild am optischen Gitter").bold(),
            explanationText(1, 120, 540, 8745, 840,
                            "Um das Zeigerdiagramm für einen Punkt des Beugungsdiagramms zu erhalten, klicken Sie "
                            "ihn einfach an. Die Richtung des resultierenden Zeigers ist für die Helligkeit ohne "
                            "Belang, nur das Quadrat seiner Länge. "),
            explanationText(2, 120, 1440, 8000, 600,
                            "Ein Gitter mit   N  Spalten zeigt   N - 2    Nebenmaxima.                          "
                            "             Ist  N  groß, so treten sie immer stärker gegenüber den Hauptmaxima "
                            "zurück."),
            explanationText(3, 120, 2100, 8745, 1200,
                            "Bei wenig Spalten vergleichen Sie die Zeigeraddition mit einem Glieder-Meterstab.  "
                            "Wenn Sie die Zeiger eines Nebenmaximums langsamer addieren lassen, sehen Sie, dass "
                            "diese  mal im Uhrzeiger, mal dagegen addiert werden - bei gleichem Ergebnis."),
            explanationOk(7620, 3420, 1215, 375),
        }};
    return s;
}

// Joins the prompt parts with carriage returns, so each part shows as its own line of the input
// box.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* p : parts)
        list << QString::fromUtf8(p);
    return list.join(u'\r');
}

// Every question of this window opens its input box at the same position.
InputBoxSpec question(const QString& prompt, const char* title, const char* answer)
{
    return {prompt, QString::fromUtf8(title), QString::fromUtf8(answer), QPoint(3000, 6200)};
}

InputBoxSpec waveQuestion()
{
    return question(lines({"Licht < l > oder cm-Wellen < c >,", "empfohlen: <l>"}), "Wahlmöglichkeit der Wellenart", "l");
}

// The prompt only describes the range; the answer is judged by NarrowGrating::acceptsSlits in
// script.
InputBoxSpec slitsQuestion(Wave wave)
{
    if (wave == Wave::Light)
        return question(lines({"Spaltzahl N:", "zwischen 2 und 100, ", "empfohlen: 6 "}), "Spaltzahl", "6");
    return question(lines({"Spaltzahl N:", "zwischen 1 und 100 ", "Empfohlen: 5 "}), "Spaltzahl", "5");
}

InputBoxSpec constantQuestion(Wave wave)
{
    if (wave == Wave::Light)
        return question(lines({"Gitterkonstante in mm:", "zwischen .01  und  5, ", "empfohlen: .05 mm "}),
                        "Gitterkonstante g", ".05");
    return question(lines({"Gitterkonstante in cm:", "zwischen  1  und  20 ", "Empfohlen:  10 cm "}),
                    "Gitterkonstante g", "10");
}

InputBoxSpec wavelengthQuestion(Wave wave)
{
    if (wave == Wave::Light)
        return question(lines({"Wellenlänge in nm:", "zwischen 400  und 800, ", "empfohlen: 633 nm (Laser) "}),
                        "Wellenlänge", "633");
    return question(lines({"Wellenlänge in cm:", "zwischen .5  und 10 ", "Empfohlen: 3.2 cm (cm-Welle) "}),
                    "Wellenlänge", "3.2");
}

}  // namespace

// The surface's mouse signal goes to pressSurface whatever button or modifier is held.
frmGitter::frmGitter(Program& program) : GratingWindow(program, gitterSetup())
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(160, 20, QStringLiteral(" Beugung am optischen Gitter"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(90, 60, QStringLiteral("Sie können wählen zwischen Experimenten mit Licht oder mit cm-Wellen."));
    // The explanation belongs to the pattern: it is offered once the first press has begun.
    button("cmdText")->setEnabled(false);
    connect(button("cmdText"), &QPushButton::clicked, this, &frmGitter::showText);
    connect(&s, &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmGitter::clearChains);
}

// Scales the chain by 250 / N pixels per unit, with s along x and c upwards because the y axis is
// negated. For example, with N = 5 the length is 50, and a phasor with s = 1 and c = 2 lands at
// (240, 160). grating_ must already hold a value.
QPointF frmGitter::chainPoint(const Phasor& p) const
{
    const double length = 250.0 / grating_->slits();
    return kChainOrigin + QPointF(length * p.s, -length * p.c);
}

void frmGitter::pressSurface(QPointF at)
{
    // Before the pattern stands there are no slits to add; while a pass runs (the scan, a
    // chain growing) a click would start a second one.
    if (stage_ < Waiting || passRunning())
        return;
    // Set even when the click misses the pattern, as long as the stage check passed.
    button("cmdLösch")->setText(QStringLiteral("Alle Zeiger löschen"));
    // Empty when the click picks no row; nothing else then changes.
    const std::optional<double> row = rowOfClick(at, patternLeft, NarrowGrating::lastRow);
    if (!row)
        return;
    phasorMode_ = true;
    z_ = NarrowGrating::heightOfRow(*row);
    // Forces the drawing branch even while a chain is shown, so a click adds a new chain and the
    // previous one stays.
    stage_ = Waiting;
    // Tells script to update the hint and caption once the chain is complete; a plain run press
    // leaves them.
    fromClick_ = true;
    pressRun();
}

// Wipes every chain in PicZ; chain_ and stage_ keep their values.
void frmGitter::clearChains()
{
    chainPicture().clear();
    setHint(kHint);
}

// Returns nullptr while the window is hidden or before the first press has enabled the button. The
// window is made once and reused; text_ is a QPointer, so a new one is made if the old one has
// been destroyed.
ExplanationWindow* frmGitter::showText()
{
    if (!isVisible() || !button("cmdText")->isEnabled())
        return nullptr;
    if (!text_) {
        text_ = new ExplanationWindow(gitterSetup().explanation, this);
        // A window of its own beside the demonstration, which stays usable meanwhile.
        text_->setWindowModality(Qt::NonModal);
        // Replaces only the window-type bits, making the explanation a top-level window that keeps
        // this one as its parent.
        text_->setWindowFlags((text_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        text_->centre();
    }
    text_->show();
    text_->raise();
    text_->activateWindow();
    setRunCaption(QStringLiteral("&Diagramm anklicken"));
    return text_;
}

Script frmGitter::script()
{
    Runner& run = runner();
    Surface& s = surface();
    Surface& picture = chainPicture();

    // Redraws the last chain in the background colour, so chain_ must still hold exactly what the
    // Waiting branch drew.
    if (stage_ == ChainShown) {
        // Takes the last chain away again; the chains of earlier clicks stay.
        for (std::size_t k = 1; k < chain_.size(); ++k)
            picture.line(chainPoint(chain_[k - 1]), chainPoint(chain_[k]), picture.backColor());
        drawResultant(picture.backColor());
        phasorMode_ = false;
        co_await run.eventPump(ChainShown);
        // z_ is unchanged, so the next run press draws the same chain again.
        stage_ = Waiting;
        co_return;
    }

    if (stage_ == Waiting) {
        // Reads and resets the flag, so only the pass started by a click updates hint and caption.
        const bool clicked = std::exchange(fromClick_, false);
        chain_ = grating_->chain(z_);
        picture.circle(kChainOrigin, 3, picture.foreColor);
        // Up to 10 slits, each segment waits one slider-paced frame; with more slits the events
        // are only pumped, so the chain appears at once.
        const bool paced = grating_->slits() <= 10;
        for (std::size_t k = 1; k < chain_.size(); ++k) {
            picture.line(chainPoint(chain_[k - 1]), chainPoint(chain_[k]), kChainRed);
            ++segmentsDrawn_;
            if (paced)
                co_await run.pacedFrame(Waiting);
            else
                co_await run.eventPump(Waiting);
        }
        // The resultant follows the last segment, from kChainOrigin to the chain's end.
        drawResultant(kBlue);
        stage_ = ChainShown;
        if (clicked) {
            setHint(kHint);
            setRunCaptionSmall(QStringLiteral("Letzten Zeiger löschen"));
        }
        co_return;
    }

    // The first press: the wave type, the grating, the scan.
    button("cmdText")->setEnabled(true);
    s.printAt(90, 60, QStringLiteral("Sie können wählen zwischen Experimenten mit Licht oder mit cm-Wellen."));
    // Only exactly "l" or "c" pass; an empty answer returns at once and leaves stage_ unchanged.
    const QString wave = co_await askTextUntil(run, waveQuestion(),
                                               [](const QString& a) { return a == u"l" || a == u"c"; });
    if (wave.isEmpty())
        co_return;
    wave_ = wave == u"l" ? Wave::Light : Wave::Centimetre;
    s.printAt(90, 80, QStringLiteral("Die Nebenmaxima erkennen Sie deutlich,"));
    s.printAt(90, 100, QStringLiteral("wenn Sie die Spaltzahl N auf 3-10 beschränken."));
    s.printAt(90, 120, QStringLiteral("Bei N = 2 erhalten Sie die bekannte Beugung am Doppelspalt."));
    setRunCaption(QStringLiteral(" "));

    const bool light = wave_ == Wave::Light;
    if (light)
        s.printAt(90, 140, QStringLiteral("Schirmabstand: 6,00 m"));
    else {
        s.clear();
        s.printAt(90, 140, QStringLiteral("Schirmabstand 60 cm"));
    }
    // Copied so the acceptance lambdas below can capture the wave type by value.
    const Wave w = wave_;
    // An empty answer ends the press; the next one starts again at the wave type.
    slitsText_ = co_await askTextUntil(run, slitsQuestion(w),
                                       [w](const QString& a) { return NarrowGrating::acceptsSlits(w, readNumber(a)); });
    if (slitsText_.isEmpty()) {
        setRunCaption(kStartCaption);
        co_return;
    }
    // The accepted number becomes the slit count through NarrowGrating::slitsOf.
    const int slits = NarrowGrating::slitsOf(readNumber(slitsText_));
    s.currentX = 90;
    s.currentY = 160;
    s.print({light ? QStringLiteral("Spaltzahl N: ") : QStringLiteral("Spaltzahl N : "), double(slits)});
    constantText_ = co_await askTextUntil(
        run, constantQuestion(w), [w](const QString& a) { return NarrowGrating::acceptsConstant(w, readNumber(a)); });
    if (constantText_.isEmpty()) {
        setRunCaption(kStartCaption);
        co_return;
    }
    const double g = readNumber(constantText_);
    s.currentX = 90;
    s.currentY = 180;
    s.print({light ? QStringLiteral("Gitterkonstante g: ") : QStringLiteral("Gitterkonstante g : "), g,
             light ? QStringLiteral(" mm") : QStringLiteral(" cm")});
    wavelengthText_ = co_await askTextUntil(
        run, wavelengthQuestion(w), [w](const QString& a) { return NarrowGrating::acceptsWavelength(w, readNumber(a)); });
    if (wavelengthText_.isEmpty()) {
        setRunCaption(kStartCaption);
        co_return;
    }
    const double lambda = readNumber(wavelengthText_);
    s.currentX = 90;
    if (light) {
        s.currentY = 180;   // over the line of the grating constant
        s.print({QStringLiteral("Wellenlänge: "), lambda, QStringLiteral(" nm")});
    } else {
        s.currentY = 200;
        s.print({QStringLiteral("Wellenlänge"), lambda, QStringLiteral(" cm")});
    }
    // Built only once all three answers are accepted, replacing any earlier grating.
    grating_.emplace(w, slits, g, lambda);

    // Wipes the set-up texts before the scale is drawn.
    s.clear();
    if (light) {
        drawLightScale();
        co_await run.eventPump(Start);
    } else {
        drawCentimetreScale();
    }
    drawGrating();

    // Each of rows firstRow to lastRow gets one bar, and events are pumped after each, so the scan
    // is drawn visibly. Clicks stay rejected because stage_ is still below Waiting.
    rowsScanned_ = 0;
    for (int row = NarrowGrating::firstRow; row <= NarrowGrating::lastRow; ++row) {
        drawRow(row);
        ++rowsScanned_;
        co_await run.eventPump(Start);
    }
    // The chain picture appears only once the whole pattern stands.
    picture.show();
    picture.setEnabled(true);
    co_await run.eventPump(Start);
    setHint(kHint);
    // From here on pressSurface accepts clicks.
    stage_ = Waiting;
}

// Tick k sits at row kAxis + 1.8·k. Multiples of 50 reach x = 640, other multiples of 10 reach
// 630, and the rest 623. For example, k = −50 gives row 85 next to the "+5" label, and k = 50
// gives 265 next to "−5".
void frmGitter::drawLightScale()
{
    Surface& s = surface();
    const double f = 1.8;
    s.line({620, 1}, {620, 380});
    s.printAt(655, 170, QStringLiteral("0"));
    s.printAt(645, 77, QStringLiteral("+5"));
    s.printAt(645, 257, QStringLiteral("-5"));
    s.printAt(645, 94, QStringLiteral("cm"));
    s.printAt(645, 274, QStringLiteral("cm"));
    setHint(kHint);
    for (int k = -150; k <= 150; k += 2) {
        const double end = k % 50 == 0 ? 640 : k % 10 == 0 ? 630 : 623;
        s.line({620, kAxis + f * k}, {end, kAxis + f * k}, kTicks);
    }
}

// Short ticks every 10 from −170 to 170 and long ticks every 50 from −150 to 150, all at row kAxis
// + 0.81·k. For example, k = 150 gives row 296.5.
void frmGitter::drawCentimetreScale()
{
    Surface& s = surface();
    const double f = 0.81;
    s.line({620, 1}, {620, 349});
    s.printAt(640, 89, QStringLiteral("+20"));
    s.printAt(640, 251, QStringLiteral("-20"));
    s.printAt(640, 104, QStringLiteral("cm"));
    s.printAt(640, 266, QStringLiteral("cm"));
    s.printAt(645, 170, QStringLiteral("0"));
    for (int k = -170; k <= 170; k += 10)
        s.line({620, kAxis + f * k}, {627, kAxis + f * k}, kTicks);
    for (int k = -150; k <= 150; k += 50)
        s.line({620, kAxis + f * k}, {640, kAxis + f * k}, kTicks);
}

// Leaves an opening of 2·halfWidth + 2 pixels around kAxis between two black bars at x 318–322. A
// dotted axis marks every 4 pixels from 0 to 600, and a header lists the parameters. The constant
// is printed as typed, while the wavelength is re-read as a number. Each slit height y gets a
// circle at kAxis − y.
void frmGitter::drawGrating()
{
    Surface& s = surface();
    const NarrowGrating& g = *grating_;
    const double w = g.halfWidth();
    s.filledBox({318, kAxis - w - 1}, {322, 1}, Qt::black);
    s.filledBox({318, kAxis + w + 1}, {322, 349}, Qt::black);
    std::vector<ColouredPoint> dots;
    for (int i = 0; i <= 150; ++i)
        dots.push_back({{4.0 * i, kAxis}, kAxisDots.rgb()});
    s.points(dots);

    s.setFontSize(8);
    const QString constant = constantText_;
    if (g.wave() == Wave::Light) {
        s.printAt(5, 2, QStringLiteral("Schirmabstand : 6,00 m"));
        s.currentX = 155;
        s.currentY = 2;
        s.print({QStringLiteral("Spaltzahl N : "), double(g.slits())});
        s.currentX = 5;
        s.currentY = 17;
        s.print({QStringLiteral("Wellenlänge : "), readNumber(wavelengthText_), QStringLiteral(" nm")});
        s.printAt(155, 17, QStringLiteral("Gitterkonstante : ") + constant + QStringLiteral(" mm"));
    } else {
        s.printAt(5, 2, QStringLiteral("Schirmabstand : 60 cm"));
        s.currentX = 155;
        s.currentY = 2;
        s.print({QStringLiteral("Spaltzahl N : "), double(g.slits())});
        s.printAt(5, 17, QStringLiteral("Gitterkonstante : ") + constant + QStringLiteral(" cm"));
        s.currentX = 155;
        s.currentY = 17;
        s.print({QStringLiteral("Wellenlänge : "), readNumber(wavelengthText_), QStringLiteral(" cm")});
    }
    for (double y : g.slitHeights())
        s.circle({320, kAxis - y}, 1);
    // A new grating starts with no chain shown.
    chain_.clear();
    phasorMode_ = false;
}

// Also leaves z_ at this row's height, so after the scan z_ belongs to the last row. A bar is
// intensity / 10 pixels long; intensity 2000 spans x 419 to 619.
void frmGitter::drawRow(int row)
{
    z_ = NarrowGrating::heightOfRow(row);
    const double intensity = grating_->intensity(z_);
    surface().line({kBarEnd - intensity / 10, double(row)}, {kBarEnd, double(row)}, kBlue);
}

// Needs a non-empty chain_. The line width is restored to 1 so later chain segments stay thin.
void frmGitter::drawResultant(const QColor& colour)
{
    Surface& picture = chainPicture();
    const QPointF end = chainPoint(chain_.back());
    picture.drawWidth = 2;
    picture.line(kChainOrigin, end, colour);
    picture.circle(end, 4, colour);
    picture.drawWidth = 1;
}

}  // namespace gitter
