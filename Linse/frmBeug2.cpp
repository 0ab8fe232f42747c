/*
 * Runs the two-point resolution demonstration: the user clicks G1 and G2 left of the lens, enters
 * a wavelength and an aperture, and every screen row then gets G1's intensity as a red bar and
 * G2's as a blue bar. script() switches on stage_ and advances it. Start draws the scene,
 * FirstWanted moves on to prompting for G2, SecondWanted or SecondChosen ask the inputs and scan,
 * and ChainsShown redraws the chains of clickedRow_. pressSurface stores the clicked heights or
 * row, sets stage_ and calls pressRun, which reruns script(). profile_ is built just before the
 * scan, and stage_ becomes Scanned only after it, so barsAt and drawChains have a profile when
 * they are reached.
 */
#include "frmBeug2.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include <algorithm>

namespace linse {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kNearBlack11 = rgb(11, 0, 0);
const QColor kNearBlack12 = rgb(12, 0, 0);
// Origins in picZ pixels: G1's chain starts in the lower half and G2's in the upper half, matching
// the labels printed beside them in drawChains.
constexpr QPointF kFirstChainOrigin(180, 240);
constexpr QPointF kSecondChainOrigin(180, 120);
// Pixels per unit of pointer length; drawChains multiplies both pointer coordinates by this.
constexpr double kChainScale = 4;

DemoSetup beug2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBeug2"),
        QStringLiteral("10d) Auflösung von zwei Punkten durch die Linse"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            picture_scale::inPixels(pictureBox("picZ", 270, 135, 5715, 6585).background(rgb(255, 255, 192)).pt(8.25))
                .hidden(),
            standard::controlPanel(4440, 7380, 6750, 1155).pt(13.5).italic(),
            button("cmdText", 4560, 7500, 975, 495, "Text").pt(9.75),
            standard::printButton(4560, 7980, 975, 435, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(5580, 7500, 1455, 915, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
            button("cmdStart", 7110, 7470, 2415, 915, "&Weiter").pt(12).bold(),
            button("cmdLösch", 9615, 7470, 1515, 885, "  "),
            label("lblZahl", 6480, 6720, 3615, 495, " ").background(Qt::white).pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {QStringLiteral("picZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(6945, 4155),
        {
            explanationText(0, 120, 120, 6585, 330, "Auflösungsvermögen einer Linse").bold(),
            explanationText(1, 120, 600, 6120, 840,
                            "Licht fällt von zwei Punkten G1 und G2  auf eine Linse. Kann diese die beiden "
                            "Beugungsbilder so auflösen,  dass man die Punkte getrennt  wahrnimmt?"),
            explanationText(2, 120, 1500, 6585, 585,
                            "Wählen Sie G1 und G2 zunächst nah an der optischen Achse;   vergrößern sie später den "
                            "Abstand."),
            explanationText(3, 120, 2160, 4635, 900,
                            "Wie hängt das Auflösungsvermögen ab:             a) von der Wellenlänge des Lichts,         "
                            "          b) von der Größe der Blendenöffnung?"),
            explanationText(4, 60, 3120, 6720, 720,
                            "Die Beugungsbilder werden sowohl am Bildschirm wie bei der Zeigeraddition durch Farben "
                            "getrennt."),
            explanationText(5, 8100, 1440, 100, 100, ""),
            explanationOk(5100, 3600, 1215, 375),
        }};
    return s;
}

InputBoxSpec wavelengthQuestion()
{
    // The default answer and the position of the box; the accepted range is checked in script()
    // through ScreenProfile::acceptsWavelengthTwoPoints, not by this text.
    return {QStringLiteral("Wellenlänge Lambda   4 .. <5> .. 30 cm \rzwischen  4 und 30 cm,\rempfohlen 10 cm "),
            QStringLiteral("Wellenlänge Lambda "), QStringLiteral("10"), QPoint(5000, 5800)};
}

InputBoxSpec openingQuestion()
{
    return {QStringLiteral("Blendenöffnung in %  10 ... <100%> \rzwischen 10 und 100 %\rempfohlen 100 % "),
            QStringLiteral("Blendenöffnung in % "), QStringLiteral("100"), QPoint(5000, 5800)};
}

}  // namespace

frmBeug2::frmBeug2(Program& program) : SteppedWindow(program, beug2Setup())
{
    Surface& picture = *controls().pictureBox(QStringLiteral("picZ"));
    picture.drawWidth = 2;
    // The clear button stays off until a click on the finished diagram enables it and gives it its
    // caption.
    button("cmdLösch")->setEnabled(false);
    button("cmdText")->setEnabled(true);
    printIntroduction();
    // Every press on the drawing surface goes to pressSurface, which decides from stage_ what it
    // means.
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { pressSurface(position); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmBeug2::clearChains);
}

void frmBeug2::printIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(30, 5, QStringLiteral("Beugung und Auflösung bei Linsen"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(30, 30, QStringLiteral("Auflösung der Gegenstandspunkte G1 und G2; klicken Sie diese links an."));
    s.printAt(30, 50, QStringLiteral("Dann geben Sie die Wellenlänge und die Blendenöffnung ein."));
    s.printAt(30, 70, QStringLiteral("Die Zeigeraddition wird hier auf alle Punkte des Bildschirms angewandt."));
}

void frmBeug2::pressSurface(QPointF at)
{
    // During the inputs and the scan a press would start a second scan inside the first.
    if (passRunning())
        return;
    const double x = at.x(), y = at.y();
    switch (stage_) {
    case FirstWanted:
        // Heights are measured upward from the axis, so a click at y = 200 gives g1_ = 215 - 200 =
        // 15.
        if (x > 12 && x < 23 && y > 105 && y < 216) {
            g1_ = axisY - y;
            // stage_ stays FirstWanted here; the pressRun below makes script() take its
            // FirstWanted branch, which prompts for G2.
            surface().circle({16, y}, 3, Qt::black);
        }
        break;
    case SecondWanted:
        if (x > 13 && x < 23 && y > 214 && y < 315) {
            // G2 lies below the axis but is stored as a positive height: y = 230 gives g2_ = 15,
            // and secondSource negates it.
            g2_ = y - axisY;
            stage_ = SecondChosen;
            surface().circle({16, y}, 3, Qt::black);
        }
        break;
    case Scanned:
    case ChainsShown:
        controls().pictureBox(QStringLiteral("picZ"))->show();
        button("cmdLösch")->setEnabled(true);
        button("cmdLösch")->setText(QStringLiteral("Zeiger löschen"));
        // Only clicks right of x = 310, where the profile is drawn, pick a row. Earlier clicks
        // still reveal picZ but return before pressRun.
        if (x <= 310)
            return;
        // Rows count upward from the axis as in the scan: a click at y = 200 selects row 15, and y
        // = 230 selects row -15.
        clickedRow_ = static_cast<int>(std::nearbyint(axisY - y));
        stage_ = ChainsShown;
        break;
    default:
        break;
    }
    pressRun();
}

// Only empties and hides picZ; stage_ and clickedRow_ are kept, so the next click on the diagram
// shows picZ again.
void frmBeug2::clearChains()
{
    Surface* picture = controls().pictureBox(QStringLiteral("picZ"));
    picture->clear();
    picture->hide();
}

frmBeug2::Bars frmBeug2::barsAt(int row) const
{
    Bars bars;
    // Requires profile_, which script() sets before stage_ can reach Scanned.
    bars.first = profile_->intensity(firstSource(), row);
    // The blue bar is moved past the red one only when G1's intensity truncates to at least 1.
    // With first = 3.4 it starts 3.4 px from the screen; with 0.7 the offset stays 0 and both bars
    // start at the screen.
    if (static_cast<int>(bars.first) >= 1)
        bars.secondOffset = bars.first;
    bars.second = profile_->intensity(secondSource(), row);
    return bars;
}

// Each run does one step chosen by stage_. Only the two G2 stages fall through to the inputs and
// the row scan below.
Script frmBeug2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    switch (stage_) {
    case Start:
        drawStart();
        stage_ = FirstWanted;
        co_return;
    case FirstWanted:
        promptForSecond();
        stage_ = SecondWanted;
        co_return;
    case ChainsShown:
        if (clickedRow_)
            drawChains(*clickedRow_);
        co_return;
    // A click inside the blue rectangle sets SecondChosen; any other press leaves SecondWanted,
    // and both lead on to the inputs.
    case SecondWanted:
    case SecondChosen:
        break;
    default:
        co_return;
    }

    // Paints over the G1 and G2 prompts and their dotted rectangles with the background before the
    // questions appear.
    s.box({11, 213}, {140, 335}, s.backColor());
    s.filledBox({5, 213}, {250, 320}, s.backColor());
    setRunCaption(QString());
    const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        return ScreenProfile::acceptsWavelengthTwoPoints(readNumber(a));
    });
    // An empty answer ends the run with stage_ unchanged, so the next Weiter asks again from the
    // wavelength.
    if (wavelength.isEmpty())
        co_return;
    lambda_ = readNumber(wavelength);
    const QString opening = co_await askTextUntil(run, openingQuestion(), [](const QString& a) {
        return ScreenProfile::acceptsOpening(readNumber(a));
    });
    if (opening.isEmpty())
        co_return;
    opening_ = readNumber(opening);

    profile_.emplace(ScreenProfile::pointPair(lambda_, opening_));
    drawSetUp();
    // Reset so that the counter reports only the rows of this scan.
    rowsScanned_ = 0;
    for (int row = ScreenProfile::lowestRow; row <= ScreenProfile::highestRow; ++row) {
        // Yields to the runner's event pump before each row, passing stage_.
        co_await run.eventPump(stage_);
        const Bars bars = barsAt(row);
        // Row 0 lies on the axis and positive rows lie above it, so row 15 is drawn at y = 200.
        const double y = axisY - row;
        s.line({screenX, y}, {screenX - bars.first, y}, kRed);
        s.line({screenX - bars.secondOffset, y}, {screenX - bars.secondOffset - bars.second, y}, kBlue);
        ++rowsScanned_;
    }
    s.foreColor = Qt::black;
    // Under the two legends, but ending clear of the screen bar at x = 620.
    const QString question = QStringLiteral("Kann man die beiden Bildpunkte 'auflösen'?");
    // Starts at x = 340 unless the text would then reach within 6 px of the screen bar. With a
    // width of 300 the start is 620 - 6 - 300 = 314.
    s.printAt(std::min(340.0, screenX - 6 - s.textWidth(question)), 60, question);
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    hint->setTextColour(kRed);
    hint->setFont(Units::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    hint->setText(QStringLiteral("Zeiger durch Klick auf das Diagramm"));
    // From here on the run button stays off; further steps come only from clicks on the diagram,
    // which pressSurface accepts in the Scanned stage.
    runButton->setEnabled(false);
    runButton->setFont(Units::font(QStringLiteral("MS Sans Serif"), 12, true));
    setRunCaption(QStringLiteral("Diagramm klicken"));
    stage_ = Scanned;
}

void frmBeug2::drawLens()
{
    Surface& s = surface();
    const double h = ThickLens::halfHeight();
    s.drawWidth = 3;
    drawLensSurfaces(lensX, axisY);
    // The stop above and below the lens, leaving the lens height of 2 × halfHeight open around the
    // axis.
    s.filledBox({319, 95}, {321, axisY - h}, s.foreColor);
    s.filledBox({319, axisY + h}, {321, 349}, s.foreColor);
    s.drawWidth = 1;
}

void frmBeug2::drawStart()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    button("cmdStart")->setEnabled(false);
    setRunCaption(QStringLiteral("Links oben klicken"));
    drawLens();
    // A short tick on the lens just above the axis.
    s.line({321, 210}, {321, 220});
    s.line({1, axisY}, {639, axisY});
    s.filledBox({620, 15}, {622, 415}, Qt::black);
    s.setFontSize(12);
    s.foreColor = kRed;
    s.printAt(25, 165, QStringLiteral("Klicken Sie im roten Rechteck"));
    s.printAt(25, 180, QStringLiteral("die gewünschte Lage von G1 an,"));
    s.printAt(25, 195, QStringLiteral("nah der optischen Achse."));
    s.drawStyle = DrawStyle::Dot;
    // Marks the region where the user should click G1; pressSurface's own bounds decide which
    // clicks count.
    s.box({12, 115}, {22, 216}, kRed);
    s.drawStyle = DrawStyle::Solid;
}

void frmBeug2::promptForSecond()
{
    Surface& s = surface();
    // Erases G1's rectangle and prompt by redrawing them in the background colour.
    s.box({12, 115}, {22, 216}, s.backColor());
    s.filledBox({25, 165}, {250, 210}, s.backColor());
    setRunCaption(QStringLiteral("Links unten klicken"));
    s.foreColor = kBlue;
    s.printAt(25, 255, QStringLiteral("Klicken Sie im blauen Rechteck"));
    s.printAt(25, 270, QStringLiteral("die gewünschte Lage von G2 an,"));
    s.printAt(25, 285, QStringLiteral("nah der optischen Achse."));
    s.drawStyle = DrawStyle::Dot;
    s.box({13, 214}, {23, 315}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.setFontSize(12);
    s.foreColor = Qt::black;
}

void frmBeug2::drawSetUp()
{
    Surface& s = surface();
    s.filledBox({30, 5}, {620, 90}, s.backColor());
    s.foreColor = Qt::black;
    drawLens();
    s.line({10, axisY}, {60, axisY});
    // g2_ is stored positive below the axis, so the sum is the separation: 15 and 15 print "30.0
    // cm".
    s.printAt(10, 10, QStringLiteral("Abstand der Quellen: ") + NumberText::format(g1_ + g2_, QStringLiteral("###0.0")) +
                          QStringLiteral(" cm"));
    s.currentX = 10;
    s.currentY = 25;
    s.print({QStringLiteral("Wellenlänge: "), lambda_, QStringLiteral(" cm")});
    s.currentX = 10;
    s.currentY = 40;
    s.print({QStringLiteral("Blendenöffnung in %:"), opening_});
    // Seventeen ticks on the screen, every 20 px from y = 55 to 375.
    for (int y = 55; y <= 375; y += 20)
        s.line({screenX, double(y)}, {screenX + 10, double(y)});
    s.circle({screenX, axisY - g2_}, 7, kNearBlack12);
    // Marks the inverted image positions: G1 above the axis is marked below it at axisY + g1_, and
    // G2 above the axis at axisY - g2_.
    s.circle({screenX, axisY + g1_}, 7, kNearBlack11);
    // Heights upward from the axis: G1 at +g1_ and G2 at -g2_. Each is drawn as a line from the
    // object at x = 20 to the opposite height on the screen.
    for (const auto& [height, colour] : {std::pair{g1_, kRed}, std::pair{-g2_, kBlue}}) {
        s.line({20, axisY - height}, {screenX, axisY + height}, colour);
        s.circle({20, axisY - height}, 3, kRed);
        s.line({screenX, axisY + height}, {screenX + 10, axisY + height}, kBlue);
    }
    const int reach = ScreenProfile::sampleReach(opening_);
    // Each stop edge lies 4 px per sample beyond reach + 1; a reach of 24 leaves the stop open
    // from 100 px above the axis to 100 px below it.
    s.filledBox({295, 85}, {298, axisY - 4.0 * (reach + 1)}, kNearBlack12);
    s.filledBox({295, 345}, {298, axisY + 4.0 * (reach + 1)}, kNearBlack12);
    s.printAt(240, 105, QStringLiteral("Blende"));
    s.foreColor = kRed;
    s.printAt(340, 20, QStringLiteral("Rot : Intensität von G1;"));
    s.foreColor = kBlue;
    s.printAt(340, 40, QStringLiteral("Blau: Intensität von G2, über der roten"));
    s.foreColor = Qt::black;
}

void frmBeug2::drawChains(int row)
{
    Surface& picture = *controls().pictureBox(QStringLiteral("picZ"));
    // Clears picZ first, so it always holds only the two chains of the row clicked last.
    picture.clear();
    picture.circle(kFirstChainOrigin, 2, kRed);
    picture.circle(kSecondChainOrigin, 2, kBlue);
    picture.foreColor = kRed;
    picture.printAt(5, 242, QStringLiteral("Von G1"));
    picture.foreColor = kBlue;
    picture.printAt(5, 122, QStringLiteral("Von G2"));
    picture.printAt(5, 5, QStringLiteral("Kreise sind Zeigerende"));
    const auto drawChain = [&](Vec source, QPointF origin, const QColor& colour) {
        // Requires profile_; the true flag asks ScreenProfile for the chain of partial sums that
        // is drawn below.
        const ScreenProfile::Sum sum = profile_->sum(source, row, true);
        // Scales by kChainScale and flips y, because picZ's y grows downward: a pointer (2, 3)
        // from origin (180, 240) ends at (188, 228).
        const auto at = [&](Vec p) { return origin + QPointF(kChainScale * p.x, -kChainScale * p.y); };
        picture.circle(at(sum.total), 5, colour);
        QPointF from = origin;
        for (const Vec& p : sum.chain) {
            picture.line(from, at(p), colour);
            from = at(p);
        }
        // The resultant pointer runs straight from the origin to the chain's end, which is also
        // marked by the larger circle.
        picture.line(origin, at(sum.total), colour);
    };
    drawChain(firstSource(), kFirstChainOrigin, kRed);
    drawChain(secondSource(), kSecondChainOrigin, kBlue);
    ++chainsDrawn_;
}

}  // namespace linse
