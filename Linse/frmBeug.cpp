/*
 * Shows how a cylindrical lens images one object point onto a screen and why the image blurs.
 * Everything is driven by stage_: the opening picture waits for a click in the blue rectangle,
 * which fixes the screen distance. The next run asks for the wavelength and the stop opening,
 * builds a ScreenProfile, draws the set-up and then scans the intensity row by row as red lines
 * running left from the screen. After the scan, a click right of x 310 draws that row's phasor
 * chain in the PicZ picture box, and a click further left returns to the opening picture. Every
 * accepted press ends in pressRun, and script chooses its work by stage_.
 */
#include "frmBeug.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include <algorithm>

namespace linse {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kProfileRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kCentralRay = rgb(10, 0, 0);
const QColor kChainRed = rgb(192, 0, 0);
constexpr QPointF kChainOrigin(180, 210);
constexpr double kChainScale = 7;
constexpr double kAxisAtStart = 230;
constexpr double kAxis = 175;

// Sizes and positions here are in the window spec's units, not in surface pixels. PicZ and lblZahl
// start hidden; PicZ is shown by the first press after the scan, and lblZahl carries the hint once
// the scan ends. cmdLösch starts with a blank caption, which clearChains reads as not yet bound.
DemoSetup beugSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBeug"),
        QStringLiteral("10c) Auflösung eines Bildpunkts auf dem Bildschirm"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            picture_scale::inPixels(pictureBox("PicZ", 60, 45, 6975, 7275).background(Qt::white).foreground(kChainRed))
                .hidden(),
            standard::controlPanel(5385, 7320, 5805, 1215).pt(13.5).italic(),
            button("cmdText", 5520, 7425, 975, 555, "Text").pt(9.75),
            standard::printButton(5520, 7980, 975, 435, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(6540, 7425, 1455, 1005, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdStart", 8055, 7425, 1530, 975, "&Start").pt(12).bold(),
            button("cmdLösch", 9630, 7440, 1455, 975, "  "),
            label("lblZahl", 8010, 6525, 2985, 600, " ").background(Qt::white).foreground(kRed).hidden(),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {QStringLiteral("PicZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(8985, 3135),
        {
            explanationText(0, 240, 120, 8505, 330, "Zwei Ursachen für unscharfe Linsenbilder :").bold(),
            explanationText(1, 120, 600, 8805, 1080,
                            "1)  Der Schirm liegt nicht in der Bildebene; klicken Sie diese  - oder zum Vergleich -      "
                            "    eine andere im blauen Rechteck an.                                                      "
                            "                       2)  Die Beugung an der Linsenöffnung gibt zusätzliche Unschärfen, "
                            "auch wenn die              Bildweite b richtig gewählt ist. Ursachen:"),
            explanationText(2, 360, 1740, 7260, 630,
                            "a) Wegen der  Wellennatur treten Nebenmaxima deutlich auf.              b) Kleine "
                            "Blendenöffnungen verstärken die Beugung. Prüfen Sie dies."),
            explanationText(3, 120, 2460, 8685, 465,
                            "Hier wird eine Zylinderlinse, also eindimensionale Abbildung gezeigt."),
            explanationText(4, 120, 2520, 100, 100, ""),
            // Right of the last line's end, so that no word of it lies under the button.
            explanationOk(7620, 2520, 1215, 375),
        }};
    return s;
}

InputBoxSpec wavelengthQuestion()
{
    // Each question consists of a prompt, a title, a default answer and a screen position. The
    // default answer is the recommended value named in the prompt.
    return {QStringLiteral("Wellenlänge Lambda  1.6 .. <2> .. 30 cm \rzwischen 1.6 und 30 cm,\rempfohlen 2 cm "),
            QStringLiteral("Wellenlänge Lambda "), QStringLiteral("2"), QPoint(2000, 5800)};
}

InputBoxSpec openingQuestion()
{
    return {QStringLiteral("Blendenöffnung in %  10 ... <100 %> \rzwischen 10 und 100 %,\rempfohlen 100 % "),
            QStringLiteral("Blendenöffnung in % "), QStringLiteral("100"), QPoint(2000, 5800)};
}

}  // namespace

frmBeug::frmBeug(Program& program) : SteppedWindow(program, beugSetup())
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(160, 20, QStringLiteral(" "));
    connect(&s, &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmBeug::clearChains);
    controls().pictureBox(QStringLiteral("PicZ"))->foreColor = kChainRed;
}

void frmBeug::pressSurface(QPointF at)
{
    // During the scan a press would clear the window under the running scan: it waits.
    if (passRunning())
        return;
    const double x = at.x(), y = at.y();
    // The rectangle tested here is the dotted blue box drawn by drawOpeningPicture, so the two
    // must change together. The screen distance is the click's x measured from lensX, rounded to a
    // whole unit.
    if (stage_ == ScreenWanted && x > 405 && x < 670 && y > 320 && y < 360) {
        screenDistance_ = static_cast<int>(std::nearbyint(x - lensX));
        stage_ = ScreenChosen;
    } else if (stage_ == Scanned || stage_ == ChainShown) {
        controls().pictureBox(QStringLiteral("PicZ"))->show();
        // Only a click right of x 310 selects a row, and the row is the height above the axis at y
        // 175: a click at y 150 gives row 25, one at y 200 gives row -25. A press further left
        // keeps the stage unchanged. In Scanned, script then redraws the opening picture; in
        // ChainShown, it draws the last chain again.
        if (x > 310) {
            clickedRow_ = static_cast<int>(std::nearbyint(kAxis - y));
            stage_ = ChainShown;
        }
    }
    // pressRun follows every press that passes the guard, even one outside the rectangle. In
    // ScreenWanted, script then does nothing.
    pressRun();
}

void frmBeug::clearChains()
{
    // The button is bound only once the profile stands; it takes the chains away again.
    if (button("cmdLösch")->text().trimmed().isEmpty())
        return;
    Surface* picture = controls().pictureBox(QStringLiteral("PicZ"));
    picture->clear();
    picture->hide();
}

Script frmBeug::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    // ScreenWanted and Scanning fall through to default and leave the surface alone. Only
    // ScreenChosen goes on to the questions and the scan.
    switch (stage_) {
    case Start:
        s.clear();
        setRunCaption(QStringLiteral("Oben klicken"));
        runButton->setEnabled(false);
        drawOpeningPicture();
        co_return;
    case Scanned:
        // A click left of the profile: the opening picture again, for a new screen position.
        s.clear();
        drawOpeningPicture();
        co_return;
    case ChainShown:
        if (clickedRow_)
            drawChain(*clickedRow_);
        co_return;
    case ScreenChosen:
        break;
    default:
        co_return;
    }

    runButton->setEnabled(false);
    setRunCaption(QStringLiteral("Eingaben"));
    // Cancel ends the press with the screen position kept; the next click asks again.
    const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        return ScreenProfile::acceptsWavelengthOnePoint(readNumber(a));
    });
    if (wavelength.isEmpty())
        co_return;
    lambda_ = readNumber(wavelength);
    const QString opening = co_await askTextUntil(run, openingQuestion(), [](const QString& a) {
        return ScreenProfile::acceptsOpening(readNumber(a));
    });
    if (opening.isEmpty())
        co_return;
    opening_ = readNumber(opening);

    stage_ = Scanning;
    s.clear();
    // The profile must exist before drawSetUp, because drawSetUp reads its sample heights to draw
    // the stop.
    profile_.emplace(ScreenProfile::singlePoint(lambda_, opening_, screenDistance_));
    drawSetUp();
    // The coroutine suspends at eventPump once after the set-up and once after every row from
    // lowestRow to highestRow. rowsScanned_ counts the rows that are finished.
    co_await run.eventPump(Scanning);
    rowsScanned_ = 0;
    for (int row = ScreenProfile::lowestRow; row <= ScreenProfile::highestRow; ++row) {
        drawRow(row);
        ++rowsScanned_;
        co_await run.eventPump(Scanning);
    }
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    hint->setText(QStringLiteral("Zeiger nach Klick auf Diagramm"));
    hint->show();
    runButton->setEnabled(false);
    runButton->setFont(Units::font(QStringLiteral("MS Sans Serif"), 12, true));
    setRunCaption(QStringLiteral("Diagramm klicken"));
    // Giving cmdLösch a non-blank caption is what lets clearChains act from now on.
    button("cmdLösch")->setText(QStringLiteral("Zeiger löschen"));
    s.foreColor = kRed;
    s.setFontBold(true);
    // stage_ becomes Scanned only at the very end, so the next press can pick a row.
    stage_ = Scanned;
}

void frmBeug::drawLens(double axis)
{
    Surface& s = surface();
    const double h = ThickLens::halfHeight();
    drawLensSurfaces(lensX, axis);
    // The two dark bars at x 319..321 form the mount around the lens. One runs from 120 above the
    // axis to the lens's top edge, the other from its bottom edge down to the fixed row 349.
    s.filledBox({319, axis - 120}, {321, axis - h}, s.foreColor);
    s.filledBox({319, axis + h}, {321, 349}, s.foreColor);
}

void frmBeug::drawOpeningPicture()
{
    Surface& s = surface();
    const double axis = kAxisAtStart;
    s.foreColor = Qt::black;
    drawLens(axis);
    s.setFontSize(12);
    s.setFontBold(false);
    s.line({320, 225}, {320, 235});
    s.line({1, axis}, {639, axis});
    s.circle({165, axis}, 3);
    s.circle({475, axis}, 3);
    s.printAt(168, 235, QStringLiteral("F"));
    s.printAt(468, 235, QStringLiteral("F"));

    // The red ray runs from the object's tip, 55 above the axis at y 175, to the sharp image point
    // 55 below it on the image plane at x 630.
    s.line({10, 175}, {630, 285}, kRed);
    s.circle({10, 175}, 5, kRed);
    s.printAt(2, 150, QStringLiteral("Gegenstand"));
    s.line({10, 175}, {10, 230}, Qt::black);
    s.printAt(5, 235, QStringLiteral("g = 300"));
    s.printAt(12, 205, QStringLiteral("G = 60"));

    s.printAt(25, 5, QStringLiteral("Fest vorgegeben sind die Brennweite f = 150 und die Gegenstandswerte g = 300 und G = 60."));
    s.printAt(25, 20, QStringLiteral("Damit liegt auch der scharfe Bildpunkt B in der Bildweite b = 300, in doppelter Brennweite."));
    s.printAt(25, 35, QStringLiteral("Doch können Sie die Lage des Bildschirms im blauen Rechteck beliebig anklicken."));
    s.printAt(25, 50, QStringLiteral("'Unscharfe' Bilder erhalten Sie, wenn er nicht in der Bildebene liegt."));
    s.printAt(25, 65, QStringLiteral("Ändern Sie auch Wellenlänge und Linsendurchmesser."));

    s.circle({628, 285}, 6, kRed);
    s.printAt(632, 290, QStringLiteral("Bild-"));
    s.printAt(632, 302, QStringLiteral("punkt"));
    s.line({630, 60}, {630, 320}, kBlue);
    s.printAt(632, 150, QStringLiteral("Bild-"));
    s.printAt(632, 165, QStringLiteral("ebene"));
    s.printAt(580, 235, QStringLiteral("b = 300"));

    s.setFontSize(11);
    s.setFontBold(true);
    s.foreColor = kBlue;
    s.printAt(410, 325, QStringLiteral("Klicken Sie in diesem Rechteck die"));
    s.printAt(410, 340, QStringLiteral("gewünschte Lage des Bildschirms an !"));
    s.foreColor = Qt::black;
    s.setFontSize(8);
    s.setFontBold(false);

    // The dotted box is the click zone that pressSurface tests. The arrow below it points up at
    // the box's lower edge.
    s.drawStyle = DrawStyle::Dot;
    s.box({405, 320}, {670, 360}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.line({500, 365}, {500, 390}, Qt::black);
    s.line({500, 365}, {495, 375}, Qt::black);
    s.line({500, 365}, {505, 375}, Qt::black);
    // Setting ScreenWanted here is what makes the next press in the rectangle count. Both Start
    // and Scanned reach this point through this method.
    stage_ = ScreenWanted;
}

void frmBeug::drawSetUp()
{
    Surface& s = surface();
    // bs is the chosen screen distance, and the screen stands at screenX on the axis row 175.
    const double bs = screenDistance_, screenX = lensX + bs;
    s.setFontSize(8);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    s.currentX = 10;
    s.currentY = 345;
    s.print({QStringLiteral("Wellenlänge "), lambda_, QStringLiteral(" cm")});
    s.currentX = 10;
    s.currentY = 360;
    s.print({QStringLiteral("Blendenöffnung in %: "), opening_});
    const double b = ScreenProfile::sharpImageDistance();
    s.printAt(10, 375, QStringLiteral("richtige Bildweite b = ") + NumberText::format(b, QStringLiteral("##0")) +
                           QStringLiteral(" cm"));
    s.currentX = 10;
    s.currentY = 390;
    s.print({QStringLiteral("Jetzige Bildweite "), bs, QStringLiteral(" cm")});
    s.printAt(280, 30, QStringLiteral("Blende"));

    drawLens(kAxis);
    s.circle({20, 115}, 3);
    s.circle({165, kAxis}, 3);
    s.circle({475, kAxis}, 3);
    s.printAt(168, 180, QStringLiteral("F"));
    s.printAt(468, 180, QStringLiteral("F"));

    s.line({20, kAxis}, {screenX, kAxis});
    s.line({screenX, 15}, {screenX, 335});
    // Ticks every 20 units from y 15 to 335, 17 in all, hatch the back of the screen.
    for (int y = 15; y <= 335; y += 20)
        s.line({screenX, double(y)}, {screenX + 10, double(y)});
    // The central ray goes from the object point (20, 115) to the screen and ends bs / 5 below the
    // axis; with bs 300 it ends at y 235.
    const QPointF rayEnd(screenX, kAxis + bs / 5);
    s.line({20, 115}, rayEnd, kCentralRay);
    s.line(rayEnd, rayEnd + QPointF(10, 0), kCentralRay);

    const Vec object = ScreenProfile::fixedObject;
    // The sharp image point lies in the plane lensX + b, below the axis row by b times object.y /
    // -object.x.
    const QPointF sharp(lensX + b, kAxis + b * object.y / -object.x);
    s.circle(sharp, 7, kProfileRed);
    s.printAt(sharp.x(), sharp.y() + 5, QStringLiteral("scharfer"));
    s.printAt(sharp.x(), sharp.y() + 17, QStringLiteral("Bild-"));
    s.printAt(sharp.x(), sharp.y() + 29, QStringLiteral("punkt"));

    s.line({lensX + b, 20}, {screenX, 20});
    s.circle({lensX + b, 20}, 3);
    s.circle({screenX, 20}, 3);
    // Just before the image plane the label would run off the window: it ends at the edge then.
    const QString shift = QStringLiteral("Bildverschiebung");
    // If the sharp plane lies behind the screen (b > bs), the label starts 5 left of the screen;
    // otherwise it starts 30 left of the sharp plane.
    const double shiftX = b > bs ? screenX - 5 : lensX + b - 30;
    s.printAt(std::min(shiftX, s.extent().width() - s.textWidth(shift) - 3), 5, shift);

    for (double r : {6.0, 4.0, 2.0})
        s.circle(rayEnd, r, kBlue);
    s.printAt(screenX + 8, 172 + bs / 5, QStringLiteral("B"));

    // The stop's inner edges lie at the first and the last sample used.
    const std::vector<double>& heights = profile_->sampleHeights();
    // profile_ must be set and its sample heights must be non-empty here. The blue bars run from
    // 130 above and below the axis to those heights.
    s.filledBox({295, kAxis - 130}, {299, kAxis - heights.front()}, kBlue);
    s.filledBox({295, kAxis + 130}, {299, kAxis - heights.back()}, kBlue);
}

void frmBeug::drawRow(int row)
{
    // The row's intensity sets how far the line reaches left from the screen. For example,
    // intensity 120 with the screen at x 500 draws from 500 to 380 at y kAxis - row.
    const double intensity = profile_->intensity(ScreenProfile::fixedObject, row);
    const double screenX = lensX + screenDistance_;
    // A line longer than the way to the window's left edge is cut there.
    const double end = std::max(0.0, screenX - intensity);
    surface().line({screenX, kAxis - row}, {end, kAxis - row}, kProfileRed);
}

void frmBeug::drawChain(int row)
{
    Surface& picture = *controls().pictureBox(QStringLiteral("PicZ"));
    const ScreenProfile::Sum sum = profile_->sum(ScreenProfile::fixedObject, row, true);
    // Chain points are scaled by 7 around (180, 210) with y flipped, so a total of (10, 5) lands
    // at (250, 175).
    const auto at = [](Vec p) { return kChainOrigin + QPointF(kChainScale * p.x, -kChainScale * p.y); };
    picture.circle(kChainOrigin, 3, Qt::black);
    picture.circle(at(sum.total), 5);
    // Consecutive chain points are joined, so n points give n - 1 segments, and the resultant from
    // the origin to the total is drawn over them. Nothing is cleared first, so chains from several
    // rows pile up until cmdLösch clears the picture.
    for (std::size_t i = 1; i < sum.chain.size(); ++i)
        picture.line(at(sum.chain[i - 1]), at(sum.chain[i]));
    picture.line(kChainOrigin, at(sum.total));
    ++chainsDrawn_;
}

}  // namespace linse
