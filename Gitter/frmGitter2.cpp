/*
 * Runs the demonstration for a grating with wide slits as a staged coroutine script. The first
 * press asks for slit count, constant, width ratio and wavelength, builds grating_, then draws the
 * set-up, the order marks and one red intensity bar per row from a single WideGrating::Scan.
 * Afterwards a click on the pattern stores its height in z_ and presses run, so the Waiting branch
 * draws that height's phasor chain and prints its length. The next press erases that chain and
 * returns to Waiting. The run button is disabled at the start of every pass and re-enabled only by
 * the Waiting branch or at the end of the scan.
 */
#include "frmGitter2.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

namespace gitter {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kWavelengthBar = QColor::fromRgb(14, 0, 0);   // colour value 14: nearly black
constexpr QPointF kChainOrigin(150, 200);
// Pixels per model unit of the chain; no division by the slit count here.
constexpr double kChainScale = 8;
// Shares the model's axis row, so order marks and the drawn grating line up with the scanned rows.
constexpr double kAxis = WideGrating::axisRow;
// Right end of the intensity bars; drawRow extends each bar leftwards by the full intensity.
constexpr double kBarEnd = 598;

DemoSetup gitter2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmGitter2"),
        QStringLiteral("11e) Gitter mit großer Spaltweite"),
        QSize(11370, 8595),
        Qt::white,
        Chrome::TitleBar,
        12,
        {
            picture_scale::inPixels(pictureBox("PicZ", 60, 120, 5010, 7170).background(Qt::white)).hidden(),
            standard::controlPanel(4245, 7320, 6930, 1215).pt(13.5).italic(),
            button("cmdStart", 7110, 7410, 2415, 1035, "&Weiter").pt(12).bold(),
            button("cmdText", 4440, 7440, 975, 495, "Text").pt(9.75),
            standard::printButton(4440, 7920, 975, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(5535, 7425, 1455, 1005, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdLösch", 9630, 7440, 1455, 975, "  ").hidden(),
            label("lblZahl", 6180, 6750, 2745, 495, "").background(Qt::white).foreground(kRed).pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {QStringLiteral("PicZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtS"),
        QSize(8100, 3795),
        {
            explanationText(0, 240, 60, 7695, 330, "Warum zeigen manche Gitter nicht alle Ordnungen?").bold(),
            explanationText(1, 120, 420, 7500, 1110,
                            "Beim Gitter werden zunächst die Zeiger eines  jeden Spalts addiert.         Ist  deren "
                            "Summe jeweils null, so kann auch die Vielzahl der Gitterspalte keine Helligkeit "
                            "hervorzaubern; Dunkelstellen der Einzelspaltbeugung  bleiben auch beim Gitter dunkel. "
                            "Das gilt auch für Doppelspalte."),
            explanationText(2, 120, 1560, 7860, 1380,
                            "Ist z. B. die Spaltbreite  b = g / 3 , also das Teilungsverhältnis T =  g / b  = 3,  "
                            "dann fällt das 3., 6., 9. Maximum des Gitters auf eine Nullstelle der Spaltbeugung  "
                            "( nach sin ß =  k  Lambda / b ), bleibt also dunkel (k = 1, 2, 3 )  (dann ist ja   "
                            "g = 3b , d. h. b = g/3 ) ."),
            explanationText(3, 120, 2940, 6660, 840,
                            "Das beim Gitter nach sin ß = n Lambda / g  für n = 3 erwartete Maximum 3. Ordnung "
                            "entfällt, auch das der  6. und 9. Ordnung."),
            explanationOk(6840, 3360, 1095, 375),
        }};
    return s;
}

// Joins the prompt parts with carriage returns; every box opens at the same position.
InputBoxSpec question(std::initializer_list<const char*> prompt, const char* title, const char* answer)
{
    QStringList list;
    for (const char* p : prompt)
        list << QString::fromUtf8(p);
    return {list.join(u'\r'), QString::fromUtf8(title), QString::fromUtf8(answer), QPoint(3000, 6200)};
}

InputBoxSpec slitsQuestion()
{
    return question({"Zahl der Spalte N,:", "2.. <8> .. 20, ", "empfohlen: 8 "}, "Spaltenzahl N", "8");
}

InputBoxSpec constantQuestion()
{
    return question({"Gitterkonstante g beliebige Einheiten:", "10.. <150 > .. 300,    ", "empfohlen: 150 "},
                    "Gitterkonstante g", "150 ");
}

InputBoxSpec ratioQuestion()
{
    return question({"T = g/l (Teilungsverhältnis T = Gitterkonst./Spaltbreite)", "T = g/l;   1.05  .. <3> .. 10,  ",
                     "empfohlen: T = 3 "},
                    "Spaltbreite als Bruchteil der Gitterkonstanten", "3");
}

InputBoxSpec wavelengthQuestion()
{
    return question({"Wellenlänge Lambda:", "zwischen 1 und 60,  ", "empfohlen: 10  "}, "Wellenlänge", "10");
}

}  // namespace

frmGitter2::frmGitter2(Program& program) : GratingWindow(program, gitter2Setup())
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(60, 20, QStringLiteral("Beugung am optischen Gitter unter Beachtung der Einzelspalte"));
    s.setFontBold(false);
    s.printAt(60, 70, QStringLiteral("Dort, wo die Einzelspalte dunkel ergeben, "));
    s.printAt(60, 90, QStringLiteral("kann ihre Summe, also das Gitter, auch nur dunkel zeigen."));
    s.printAt(60, 110, QStringLiteral("Für Wellenlänge, Gitterkonstante und Spaltbreite werden"));
    s.printAt(60, 130, QStringLiteral("beliebige, aber dieselben Einheiten benutzt, z. B. nm, mm, cm."));
    connect(&s, &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmGitter2::clearChains);
    // The text button's window is made by the base's handler, connected before this one.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        // Only direct children count, and the last one found gets the hook; closing it resets the
        // run caption to "&Weiter".
        const auto windows = findChildren<ExplanationWindow*>(Qt::FindDirectChildrenOnly);
        if (!windows.isEmpty())
            connect(windows.last(), &ExplanationWindow::closed, this,
                    [this] { setRunCaption(QStringLiteral("&Weiter")); });
    });
}

// Puts c along x and s upwards, at 8 pixels per unit: c = 3 and s = −2 give (174, 216).
QPointF frmGitter2::chainPoint(const Phasor& p)
{
    return kChainOrigin + QPointF(kChainScale * p.c, -kChainScale * p.s);
}

void frmGitter2::pressSurface(QPointF at)
{
    // Until the scan has drawn the pattern there is no grating to add up, and a click during
    // the scan must not enter it a second time.
    if (stage_ < Waiting || passRunning())
        return;
    // The clear button and the chain picture are shown on any click that passes the stage check,
    // even one that picks no row.
    QPushButton* clear = button("cmdLösch");
    clear->setText(QStringLiteral("Alle Zeiger löschen"));
    clear->show();
    chainPicture().show();
    chainPicture().setEnabled(true);
    const std::optional<double> row = rowOfClick(at, patternLeft, lowestRow);
    if (!row)
        return;
    z_ = WideGrating::heightOfRow(*row);
    // Forces the drawing branch even while a chain is shown, so the earlier chain stays.
    stage_ = Waiting;
    fromClick_ = true;
    pressRun();
}

// Hides the picture too; the next accepted click shows it again.
void frmGitter2::clearChains()
{
    chainPicture().clear();
    chainPicture().hide();
    setHint(QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
}

Script frmGitter2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    runButton->setEnabled(false);
    // The pattern surface draws two pixels wide for the rest of the pass.
    s.drawWidth = 2;

    if (stage_ == ChainShown) {
        // The last chain goes; the sum's text stays, and so does the disabled button.
        drawChain(chainPicture().backColor(), chainPicture().backColor());
        phasorMode_ = false;
        co_await run.eventPump(ChainShown);
        stage_ = Waiting;
        co_return;
    }

    if (stage_ == Waiting) {
        const bool clicked = std::exchange(fromClick_, false);
        phasorMode_ = true;
        chain_ = grating_->chain(z_);
        // Enabled before drawing so the chain shown can be removed by the next press.
        runButton->setEnabled(true);
        Surface& picture = chainPicture();
        picture.circle(kChainOrigin, 3, picture.foreColor);
        drawChain(kRed, kBlue);
        const Phasor& end = chain_.back();
        // Blanks the previous sum before printing, since each chain prints at the same place.
        picture.filledBox({5, 5}, {190, 30}, picture.backColor());
        // The sum is the distance of the chain's last point from the origin, with two decimals: an
        // end of (3, 4) prints "5.00".
        picture.printAt(5, 5, QStringLiteral("Zeigersumme:   ") +
                                  NumberText::format(std::hypot(end.c, end.s), QStringLiteral("###0.00")));
        ++chainsDrawn_;
        stage_ = ChainShown;
        if (clicked) {
            setHint(QStringLiteral("Zeiger-Diagramm oder Zeiger-Lösch-Taste anklicken"));
            runButton->setEnabled(true);
            setRunCaptionSmall(QStringLiteral("Letzten Zeiger löschen"));
        }
        co_return;
    }

    // The first press. An empty answer leaves the run button disabled: the window is then
    // left by the menu button.
    const QString slits = co_await askTextUntil(
        run, slitsQuestion(), [](const QString& a) { return WideGrating::acceptsSlits(readNumber(a)); });
    if (slits.isEmpty())
        co_return;
    const QString constant = co_await askTextUntil(
        run, constantQuestion(), [](const QString& a) { return WideGrating::acceptsConstant(readNumber(a)); });
    if (constant.isEmpty())
        co_return;
    const QString ratio = co_await askTextUntil(
        run, ratioQuestion(), [](const QString& a) { return WideGrating::acceptsRatio(readNumber(a)); });
    if (ratio.isEmpty())
        co_return;
    const QString wavelength = co_await askTextUntil(
        run, wavelengthQuestion(), [](const QString& a) { return WideGrating::acceptsWavelength(readNumber(a)); });
    if (wavelength.isEmpty())
        co_return;
    // Built only after all four answers pass their WideGrating checks.
    grating_.emplace(readNumber(slits), readNumber(constant), readNumber(ratio), readNumber(wavelength));

    s.clear();
    drawSetUp();
    co_await run.eventPump(Start);

    // Orders where the grating formula puts them; beyond sin θ = 1 there are none.
    s.foreColor = kBlue;
    // k counts orders from 0. Each offset t is marked at kAxis − t and kAxis + t, so order 0, at t
    // = 0, is drawn twice on the same row.
    for (int k = 0; const double t : grating_->orderOffsets()) {
        const QString label = QStringLiteral(" %1. Max").arg(k++);
        for (const double y : {kAxis - t, kAxis + t}) {
            s.line({605, y}, {620, y});
            s.printAt(625, y - 5, label);
        }
    }
    s.foreColor = Qt::black;

    // Built once from the grating and reused for every row of the scan.
    const WideGrating::Scan scan(*grating_);
    rowsScanned_ = 0;
    // Scans from lastRow up to firstRow, pumping events after each bar.
    for (int row = WideGrating::lastRow; row >= WideGrating::firstRow; --row) {
        drawRow(scan, row);
        ++rowsScanned_;
        co_await run.eventPump(Start);
    }
    setRunCaption(QStringLiteral("&Diagramm anklicken"));
    co_await run.eventPump(Start);
    chainPicture().setEnabled(true);
    setHint(QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
    runButton->setEnabled(true);
    // From here on pressSurface accepts clicks.
    stage_ = Waiting;
}

// The parameter list sits at x 360, 15 rows apart. The wavelength bar is λ/4 high around row 308,
// so λ = 10 spans 305.5 to 310.5. The constant bar runs from kAxis + g/4 to kAxis + g/2.
void frmGitter2::drawSetUp()
{
    Surface& s = surface();
    const WideGrating& g = *grating_;
    s.line({601, 1}, {601, 400});
    s.setFontSize(8);
    s.printAt(360, 10, QStringLiteral("Gitter stark vergrößert, Einheiten beliebig"));
    const auto item = [&s](double y, const QString& text, double value) {
        s.currentX = 360;
        s.currentY = y;
        s.print({text, value});
    };
    item(25, QStringLiteral("Spaltenzahl   n = "), g.slits());
    item(40, QStringLiteral("Gitterkonst.  g = "), g.constant());
    item(55, QStringLiteral("Spaltbreite   b = "), g.slitWidth());
    item(70, QStringLiteral("Gitterkonst./Spaltbreite T = "), g.ratio());
    item(85, QStringLiteral("Wellenlänge  WL = "), g.wavelength());

    const double lambda = g.wavelength(), constant = g.constant();
    s.filledBox({286, 308 - lambda / 8}, {284, 308 + lambda / 8}, kWavelengthBar);
    s.printAt(200, 302 - lambda / 8, QStringLiteral("Wellenlänge ----->"));
    s.filledBox({286, kAxis + constant / 4}, {284, kAxis + constant / 2}, Qt::black);
    s.printAt(200, 235 + constant / 8, QStringLiteral("Gitterkonst.------>"));

    // The grating at a quarter of its model size: a line for each closed sample.
    const double top = kAxis - constant * g.slits() / 8;
    for (int j = 0; j < g.samples(); ++j)
        if (!g.open(j))
            s.line({320, top + j / 4.0}, {325, top + j / 4.0}, Qt::black);
    s.filledBox({320, 0}, {340, top}, Qt::black);
    s.filledBox({320, kAxis + constant * g.slits() / 8}, {340, 400}, Qt::black);
}

// The bar length equals the intensity itself, unlike frmGitter's /10; z_ is left at this row's
// height.
void frmGitter2::drawRow(const WideGrating::Scan& scan, int row)
{
    z_ = WideGrating::heightOfRow(row);
    const double intensity = scan.intensity(z_);
    surface().line({kBarEnd, double(row)}, {kBarEnd - intensity, double(row)}, kRed);
}

// Needs a non-empty chain_. With background colours for both arguments, it erases what an earlier
// call drew.
void frmGitter2::drawChain(const QColor& segments, const QColor& resultant)
{
    Surface& picture = chainPicture();
    for (std::size_t j = 1; j < chain_.size(); ++j)
        picture.line(chainPoint(chain_[j - 1]), chainPoint(chain_[j]), segments);
    const QPointF end = chainPoint(chain_.back());
    picture.drawWidth = 2;
    picture.line(kChainOrigin, end, resultant);
    picture.circle(end, 4, resultant);
    picture.drawWidth = 1;
}

}  // namespace gitter
