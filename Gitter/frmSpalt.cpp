/*
 * Runs the single-slit demonstration in three stages, one pass of script() per press. The first
 * press asks for the wave type, wavelength and slit width, builds slit_, draws screen and slit,
 * scans the rows into red bars and adds the theory circles. After that, a click on the pattern
 * sets lastRow_ and runs the Pattern branch, which draws that row's phasor chain in picZ and moves
 * stage_ to Chain. The next press runs the Chain branch, which wipes that chain and returns to
 * Pattern. A press is ignored while a pass is still running.
 */
#include "frmSpalt.h"

#include "chain_picture.h"
#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include <QHideEvent>

#include <cmath>

namespace gitter {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kCentre = rgb(3, 0, 0);
// Horizontal position of the screen line; bars and theory circles are drawn leftwards from it, so
// a larger value lies further left.
constexpr double kScreenX = 610;
const picture::ChainPlace kChainPlace{QPointF(150, 200), 7};

DemoSetup spaltSetup()
{
    DemoSetup s;
    // picZ and cmdLösch start hidden; pressSurface shows both on the first click on the pattern.
    s.window = WindowSpec{
        QStringLiteral("frmSpalt"),
        QStringLiteral("11b) Beugung am Einzelspalt, Schirmbild "),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(4245, 7320, 6930, 1215),
            picture_scale::inPixels(pictureBox("picZ", 240, 360, 5055, 6135).background(Qt::white)).hidden(),
            button("cmdStart", 7110, 7443, 2415, 982, "&Weiter").pt(12).bold(),
            button("cmdText", 4440, 7443, 975, 495, "Text"),
            standard::printButton(4440, 7920, 975, 495, QStringLiteral("cmdDruck")),
            standard::menuButton(5520, 7443, 1455, 982, "   &Untermenü         Hauptmenü             Ende"),
            button("cmdLösch", 9600, 7443, 1455, 982, "  ").hidden(),
            label("lblZahl", 6480, 6720, 3615, 495, " ").pt(9.75).background(Qt::white).foreground(kRed),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Caption;
    s.frozenWhenPrinting = {QStringLiteral("picZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(7710, 4215),
        {
            explanationText(0, 120, 120, 7470, 330, "              Wie entsteht das Beugungsbild am Einzelspalt ?"),
            explanationText(1, 120, 480, 7470, 600,
                            "Hier werden die Zeiger von 20 Elementarzentren vektoriell addiert (man hätte auch "
                            "kürzere Zeiger von 20000 Zentren addieren können)."),
            explanationText(2, 120, 1110, 7470, 1470,
                            "Um die Addition der  Zeiger für einen beliebigen Punkt des Schirms zu erhalten, klicken "
                            "Sie ihn einfach an. Das Quadrat der Länge des  resultierenden Zeigers bestimmt die "
                            "Intensität (Helligkeit, Schwärzung). Dessen Richtung ist dafür ohne Belang (sie wäre nur "
                            "wichtig, wenn dieser Spalt mit einem anderen interferiert ; s. Teil a)."),
            explanationText(3, 120, 2610, 7470, 600,
                            "Sie können den letzten Zeiger löschen oder weitere anfordern, um sie mit früheren zu "
                            "vergleichen."),
            explanationText(4, 120, 3240, 7470, 330,
                            "Die Kreise im Diagramm zeigen den Vergleich mit der exakten Theorie."),
            explanationOk(3240, 3690, 1215, 375),
        }};
    return s;
}

// Every input box of this window opens at the same position; the texts are read as UTF-8 because
// they contain umlauts.
InputBoxSpec question(const char* prompt, const char* title, const char* answer)
{
    return {QString::fromUtf8(prompt), QString::fromUtf8(title), QString::fromUtf8(answer), QPoint(6200, 5800)};
}

// Case-sensitive: only a lower-case "l" or "c" passes, so "L" asks again.
bool isWaveType(const QString& a) { return a == QStringLiteral("l") || a == QStringLiteral("c"); }

}  // namespace

// The constructor prints the title texts once; s.clear() in the first pass erases them.
frmSpalt::frmSpalt(Program& program) : DemoWindow(program, spaltSetup())
{
    // The captions of this window's run button are its own.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // Enabled again at the first press of the run button.
    button("cmdText")->setEnabled(false);
    Surface& s = surface();
    s.setFontSize(14);
    s.printAt(160, 20, QStringLiteral(" Beugung an einem Einzelspalt"));
    s.setFontSize(12);
    s.printAt(20, 60, QStringLiteral("Ebene Wellen aus einer fernen Quelle treffen eine enge Spaltöffnung."));
    s.printAt(20, 90,
              QStringLiteral("Die Zeiger der Wellen, die von den dortigen Elementarzentren ausgehen, werden addiert."));
    connect(&s, &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressSurface(at); });
    // The clear button is wired here but stays hidden until the first click on the pattern.
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmSpalt::clearChains);
}

// A press during a running pass, such as one with an input box open, would start a second pass, so
// it is dropped.
void frmSpalt::onRunButton()
{
    if (passRunning())
        return;
    runner().setRunFlag(0);
    runner().runClick();
}

void frmSpalt::hideEvent(QHideEvent* event)
{
    // Leaving this demonstration also takes the grating's window with it, should one be open.
    if (!event->spontaneous())
        for (QWidget* window : program().windows())
            if (window != this && window->objectName() == QStringLiteral("frmGitter"))
                window->close();
    DemoWindow::hideEvent(event);
}

void frmSpalt::pressSurface(QPointF at)
{
    // Before the pattern stands there is nothing to add phasors for; during a pass the press
    // would start a second one.
    if (stage_ < Pattern || passRunning())
        return;
    // The clear button is shown before the row check, so a click at or below row 380 still shows
    // it.
    QPushButton* clear = button("cmdLösch");
    clear->setText(QStringLiteral("Alle Zeiger löschen"));
    clear->show();
    // Clicks right of x 310 pick their own row; clicks at x 310 or less reuse lastRow_. For
    // example, (500, 200) sets row 200, and a later click at (100, 50) draws row 200's chain
    // again. lastRow_ is 0 until the first click on the pattern.
    if (at.x() > 310) {
        if (at.y() >= 380)
            return;
        lastRow_ = at.y();
    }
    controls().pictureBox(QStringLiteral("picZ"))->show();
    // phasorMode_ tells the Pattern branch of script() that this pass comes from a click; a plain
    // run-button press in that stage does nothing.
    phasorMode_ = true;
    // Forced back to Pattern even from Chain, so clicking while a chain is shown draws another one
    // beside it instead of wiping it.
    stage_ = Pattern;
    pressRun();
}

// Fills the surface left of the slit with the back colour, clears picZ and forgets lastChain_. A
// later wipe then does nothing. chainsDrawn_ keeps its count.
void frmSpalt::clearChains()
{
    Surface& s = surface();
    s.filledBox({5, 50}, {315, 380}, s.backColor());
    controls().label(QStringLiteral("lblZahl"))->setText(QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    controls().pictureBox(QStringLiteral("picZ"))->clear();
    lastChain_.reset();
}

Script frmSpalt::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));

    // The branches are chosen by stage_, so each press runs only the part the window has reached.
    if (stage_ == Pattern) {
        if (!phasorMode_)
            co_return;
        drawClickedChain();
        co_await run.passPoint(Chain);
        // The next press takes the Chain branch, which wipes this chain again.
        stage_ = Chain;
        hint->setText(QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
        // Smaller font for the longer caption.
        runButton->setFont(Units::font(QStringLiteral("MS Sans Serif"), 10, true));
        runButton->setEnabled(true);
        setCaption(QStringLiteral("Letzten Zeiger löschen"));
        co_return;
    }
    if (stage_ == Chain) {
        // Erases only the most recent chain, by redrawing it in the back colour; earlier chains
        // stay.
        wipeLastChain();
        phasorMode_ = false;
        // With the button disabled, only a click on the pattern can run the next pass.
        runButton->setEnabled(false);
        setCaption(QStringLiteral("Diagramm  anklicken "));
        hint->setText(QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
        stage_ = Pattern;
        co_return;
    }

    // The first press: the kind of wave and its two values. An empty answer ends the press
    // with what is drawn; the next press asks from the wave type on.
    centre();
    button("cmdText")->setEnabled(true);
    // (The questions are made before they are awaited: a temporary with a conditional inside
    // an awaited expression is beyond what the compiler handles reliably.)
    const InputBoxSpec typeQuestion = question("Licht <l> oder cm-Wellen <c> ?\rl oder c ,\rempfohlen <l> ", "Wellenart", "l");
    const QString type = co_await askTextUntil(run, typeQuestion, isWaveType);
    if (type.isEmpty())
        co_return;
    // Only an exact "l" means light; askTextUntil has let through nothing but "l" and "c".
    const bool light = type == QStringLiteral("l");
    const QString unit = light ? QStringLiteral(" nm") : QStringLiteral(" cm");
    const InputBoxSpec lambdaQuestion =
        light ? question("Wellenlänge in nm \rzwischen 400 nm und 900 nm,\rempfohlen 633 nm Laserlicht", "Wellenlänge",
                         "633")
              : question("Wellenlänge in cm \rzwischen 2 cm und 10 cm,\rempfohlen 3.2 cm; cm-Wellen", "Wellenlänge",
                         "3.2");
    // The answer is parsed with readNumber and tested against the range for the chosen wave type.
    const std::function<bool(const QString&)> lambdaAccepted = [light](const QString& a) {
        const double v = readNumber(a);
        return light ? SingleSlit::acceptsLightWavelength(v) : SingleSlit::acceptsCentimetreWavelength(v);
    };
    const QString lambdaText = co_await askTextUntil(run, lambdaQuestion, lambdaAccepted);
    if (lambdaText.isEmpty())
        co_return;
    const double lambda = readNumber(lambdaText);
    s.foreColor = Qt::black;
    // This line is erased by s.clear() below, so it is seen only while the width question is open.
    s.printAt(10, 300, QStringLiteral("WL = ") + NumberText::plain(lambda) + unit);
    const InputBoxSpec widthQuestion =
        light ? question("Spaltbreite in mm \rzwischen 0.1 mm und 1 mm,\rempfohlen .2 mm ", "Spaltbreite", ".2")
              : question("Spaltbreite in cm \rzwischen 5 cm und 50 cm,\rempfohlen 10  cm ", "Spaltbreite", "10");
    const std::function<bool(const QString&)> widthAccepted = [light](const QString& a) {
        const double v = readNumber(a);
        return light ? SingleSlit::acceptsLightWidth(v) : SingleSlit::acceptsCentimetreWidth(v);
    };
    const QString widthText = co_await askTextUntil(run, widthQuestion, widthAccepted);
    if (widthText.isEmpty())
        co_return;
    const double width = readNumber(widthText);
    // For centimetre waves the caption stays as it is until the scan ends.
    if (light)
        setCaption(QStringLiteral("&Diagramm anklicken"));

    // Replaces any slit of an earlier run. The later stages read slit_, and stage_ reaches Pattern
    // only after this line.
    slit_.emplace(light ? SingleSlit::Wave::Light : SingleSlit::Wave::Centimetre, lambda, width);
    s.clear();
    phasorMode_ = false;
    // The width goes on as typed, so an answer of ".2" is printed as ".2 mm".
    drawScreenAndSlit(lambda, NumberText::plain(width));
    co_await run.passPoint(Start);

    // The scan, from the top row down; every row's bar in red.
    barsDrawn_ = 0;
    // Rows 5 to 379, 375 bars, each at its own row on the surface; barsDrawn_ counts them.
    for (int row = 5; row < 380; ++row) {
        const double y = SingleSlit::screenHeight(row);
        const double bar = slit_->bar(y);
        picture::bar(s, row, bar, kScreenX, kRed);
        // Only a row whose height is exactly 0 sets centralBar_; if no row maps there, the value
        // of an earlier run, or 0, is kept. drawTheory scales every circle by it.
        if (y == 0)
            centralBar_ = bar;
        ++barsDrawn_;
    }
    Surface* picZ = controls().pictureBox(QStringLiteral("picZ"));
    picZ->show();
    picZ->printAt(1, 1, QStringLiteral("Raum für Zeigersumme"));
    // Drawn after the scan because the circles need centralBar_ from it.
    drawTheory();
    runButton->setEnabled(false);
    setCaption(QStringLiteral("Diagramm  anklicken "));
    hint->setText(QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    stage_ = Pattern;
}

void frmSpalt::drawScreenAndSlit(double lambda, const QString& widthText)
{
    Surface& s = surface();
    const bool light = slit_->wave() == SingleSlit::Wave::Light;
    s.foreColor = Qt::black;
    s.setFontSize(12);
    if (light) {
        // The labels differ by wave type: a screen distance of 600 cm for light and 60 cm for
        // centimetre waves, with the wavelength printed without decimals for light.
        s.printAt(350, 5, QStringLiteral("Schirmabstand 600 cm"));
        s.printAt(350, 20, QStringLiteral("Wellenlänge ") + NumberText::format(lambda, QStringLiteral("###")) +
                               QStringLiteral(" nm"));
        s.printAt(350, 35, QStringLiteral("Spaltbreite ") + widthText + QStringLiteral(" mm"));
    } else {
        s.printAt(350, 5, QStringLiteral("Schirmabstand 60  cm"));
        s.printAt(350, 20, QStringLiteral("Wellenlänge ") + NumberText::plain(lambda) + QStringLiteral(" cm"));
        s.printAt(350, 35, QStringLiteral("Spaltbreite ") + widthText + QStringLiteral(" cm"));
    }
    const QString unit = light ? QStringLiteral("mm") : QStringLiteral("cm");
    s.printAt(632, 290, unit);
    s.printAt(632, 80, unit);
    s.printAt(632, 265, QStringLiteral("+20"));
    s.printAt(632, 70, QStringLiteral("-20"));
    s.printAt(638, 170, QStringLiteral("0"));

    s.line({kScreenX, 1}, {kScreenX, 349}, kBlue);
    // Row of the zero tick, which differs by wave type.
    const double y0 = light ? 170.625 : 175;
    // 35 ticks, one every 10 rows from -170 to +170. Those with m a multiple of 50 reach x 630,
    // the rest x 617: m = -150 is long, m = -170 is short.
    for (int m = -170; m <= 170; m += 10)
        s.line({kScreenX, y0 + m}, {m % 50 == 0 ? 630.0 : 617.0, y0 + m}, kBlue);

    // The two black jaws leave a gap of width b centred on row 175; b = 10 leaves rows 170 to 180
    // open.
    const double b = slit_->width();
    s.filledBox({318, 1}, {322, 175 - b / 2}, Qt::black);
    s.filledBox({318, 175 + b / 2}, {322, 349}, Qt::black);
    // One dot per centre, at 175 minus its height.
    for (int k = 1; k <= SingleSlit::centres; ++k)
        s.point({320, 175 - slit_->centreHeight(k)}, kCentre);
}

void frmSpalt::drawTheory()
{
    Surface& s = surface();
    // Each circle is drawn twice at the same place, first in black and then in the second colour.
    for (const QColor& colour : {rgb(0, 0, 0), rgb(12, 0, 0)})
        for (int d = 5; d <= 170; d += 5) {
            const double bar = slit_->theory(d, centralBar_);
            s.circle({kScreenX - bar, SingleSlit::axisRow + d}, 2, colour);
            s.circle({kScreenX - bar, SingleSlit::axisRow - d}, 2, colour);
        }
    s.foreColor = Qt::black;
    s.printAt(360, 310, QStringLiteral("Kreise nach Theorie:"));
    s.printAt(360, 325, QStringLiteral("I = Io {(sin x)/x}²"));
}

void frmSpalt::drawClickedChain()
{
    // lastRow_ is either the clicked row or the one repeated from the last click.
    const double y = SingleSlit::screenHeight(lastRow_);
    const PhasorChain chain = slit_->chain(y);
    // The clicked row's bar is drawn again from the chain's own intensity.
    picture::bar(surface(), lastRow_, chain.intensity() / SingleSlit::barScale, kScreenX, kRed);
    Surface& z = *controls().pictureBox(QStringLiteral("picZ"));
    z.foreColor = Qt::black;
    z.printAt(1, 1, QStringLiteral("Raum für Zeigersumme"));
    // Links are drawn at width 1, the resultant at width 2, and the width goes back to 1.
    // wipeLastChain repeats these widths to erase the same pixels.
    z.drawWidth = 1;
    z.circle(kChainPlace.origin, 3, Qt::black);
    picture::links(z, chain, kChainPlace, kBlue);
    z.drawWidth = 2;
    picture::resultant(z, chain, kChainPlace, kRed, 4);
    z.drawWidth = 1;
    // Kept so that the Chain stage can erase exactly this chain.
    lastChain_ = chain;
    ++chainsDrawn_;
}

void frmSpalt::wipeLastChain()
{
    // Nothing to erase after clearChains, or after a wipe already done.
    if (!lastChain_)
        return;
    Surface& z = *controls().pictureBox(QStringLiteral("picZ"));
    z.drawWidth = 1;
    picture::links(z, *lastChain_, kChainPlace, z.backColor());
    z.drawWidth = 2;
    picture::resultant(z, *lastChain_, kChainPlace, z.backColor(), 4);
    z.drawWidth = 1;
    lastChain_.reset();
}

}  // namespace gitter
