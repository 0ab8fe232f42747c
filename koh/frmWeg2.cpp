/*
 * Runs demonstration 15d, a grating in which the user marks slits that give which-way information.
 * Weiter clicks move script() through Introduction, Selection and Computation. In the selection
 * stage each slit gets a check box whose toggles record marks_ through checkToggled. The
 * computation stage asks for a wavelength, builds a WhichWayGrating with those marks and scans the
 * screen row by row, drawing red, blue and green intensity bars. After the scan, clicks on the red
 * diagram set z_ and the ClickedRow stage, which redraws that row and draws its chain of pointers
 * in the PicZ picture box; cmdLösch empties that box.
 */
#include "frmWeg2.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <QCheckBox>

namespace koh {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kPatternBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 200, 0);
const QColor kBlue = rgb(0, 0, 255);
// kAxis is the surface y of the optical axis; rows, slit gaps, star tags and the scale are all
// placed relative to it.
constexpr double kAxis = 175;
// One colour per slit for the pointer chain in drawChain, indexed by slit − 1.
constexpr std::array<QRgb, WhichWayGrating::slits> kChainColours{
    qRgb(254, 0, 0), qRgb(0, 0, 254), qRgb(100, 254, 0), qRgb(0, 154, 200), qRgb(255, 154, 0), qRgb(0, 0, 254)};

// Control names Check1, Check2, …, shared by weg2Setup and checkBox().
QString checkName(int slit) { return QStringLiteral("Check%1").arg(slit); }

DemoSetup weg2Setup()
{
    DemoSetup s;
    std::vector<ControlSpec> controls{
        standard::controlPanel(3600, 7440, 7620, 1095).pt(13.5).italic(),
        button("cmdStart", 6240, 7575, 3375, 870, "&W e i t e r").pt(13.5),
        button("cmdText", 3720, 7560, 975, 510, "&Text").pt(9.75),
        standard::printButton(3720, 8040, 975, 435, QStringLiteral("cmdDruck")).pt(9.75),
        standard::menuButton(4740, 7560, 1455, 915, "   &Untermenü         Hauptmenü            Ende").pt(9.75),
        button("cmdLösch", 9660, 7560, 1455, 885, " Alle Zeiger  löschen").hidden(),
    };
    // The check boxes sit beside the slits at these heights, indexed by slit − 1, and stay hidden
    // until drawSelection.
    const int checkY[] = {2295, 2655, 3015, 3420, 3780, 4140};
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        controls.push_back(checkBox(checkName(slit), 3000, checkY[slit - 1], 495, 255, QStringLiteral(" %1").arg(slit))
                               .pt(9.75)
                               .background(Qt::white)
                               .foreground(kBlue)
                               .hidden());
    controls.push_back(label("lblZahl", 7695, 5850, 2925, 1320, " ").pt(12).bold().background(Qt::white).foreground(kBlue).hidden());
    // PicZ covers the left part of the window and holds the pointer chains; it stays hidden until
    // an accepted surface click.
    controls.push_back(pictureBox("PicZ", 60, 0, 5190, 7305).logicalScale(20, 20).background(windowColour()).hidden());
    s.window = WindowSpec{QStringLiteral("frmWeg2"), QStringLiteral("15d) Kohärenz und Welcher-Weg-Information"),
                          QSize(11370, 8595), windowColour(), Chrome::TitleBar, 12, controls};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Caption;
    s.frozenWhenPrinting = {QStringLiteral("PicZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtH"),
        QSize(8100, 4920),
        {
            explanationText(0, 240, 60, 7620, 330, "Kann man  Interferenz verhindern? Was zeigt dann der Schirm?").bold(),
            explanationText(1, 240, 390, 7620, 870,
                            "Das Anklicken eines Spalts ändert dort die Lichtfrequenz ein wenig (etwa durch Fluoreszenz),  "
                            "nicht aber die Intensität.                                             Dann weiß man, Licht "
                            "ging durch diesen Spalt: der Lichtweg ist bekannt! "),
            explanationText(2, 240, 1260, 7620, 870,
                            "Dieses Licht ist mit dem der andern Spalte nicht mehr kohärent;  es interferiert mit diesen "
                            "nicht mehr, da die Phasendifferenz nicht konstant ist."),
            explanationText(3, 240, 2130, 7620, 600,
                            "Sein Zeiger ändert die Richtung gegenüber den andern ständig. Er trägt nicht mehr zum "
                            "stabilen roten Interferenzbild bei."),
            explanationText(4, 240, 2730, 7620, 1710,
                            "Nur noch seine Intensitätsverteilung  wird links im blauen Beugungsbild des Einzelspalts "
                            "gezeigt und dort addiert. Die Summe aus der blauen und roten Intensität ist die "
                            "Gesamtintensität, gezeigt im grünen, mittleren Bild.             Zur Kontrolle gilt im "
                            "rechten, roten  Beugungsbild:  Die verbliebene Zahl       N  nicht markierter Spalte führt "
                            "zu  N - 2   Nebenmaxima der Gitterbeugung. Zudem können Sie deren addierte Zeiger abzählen."),
            explanationOk(6600, 4470, 1215, 375),
        }};
    return s;
}

// Asked in the Computation stage; the answer is asked again until
// WhichWayGrating::acceptsWavelength approves it.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge in nm:\rzwischen 200 und 800,\rempfohlen: 633 (Laser)"), QStringLiteral("Wellenlänge"),
            QStringLiteral("633"), QPoint(4000, 6400)};
}

}  // namespace

frmWeg2::frmWeg2(Program& program) : StagedWindow(program, weg2Setup())
{
    Surface& s = surface();
    if (Surface* picture = controls().pictureBox(QStringLiteral("PicZ")))
        picture->drawWidth = 2;
    // Toggles go through checkToggled, which ignores them until drawSelection sets
    // checkBoxesActive_.
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        connect(checkBox(slit), &QCheckBox::toggled, this, [this, slit](bool on) { checkToggled(slit, on); });
    connect(button("cmdLösch"), &QPushButton::clicked, this, &frmWeg2::clearChains);
    // Every press on the surface goes to pressSurface, which decides whether it selects a row.
    connect(&s, &Surface::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressSurface(at); });

    centre();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.printAt(30, 15, QStringLiteral("Welcher-Weg-Information und Superposition (Interferenz)"));
    s.setFontSize(12);
    s.printAt(30, 40, QStringLiteral("Ist Information über einen bestimmten Weg möglich, so wäre es falsch,"));
    s.printAt(30, 60, QStringLiteral("die Zeiger der andern, ausgeschlossenen Möglichkeiten zu addieren (superponieren)."));
    s.printAt(30, 80, QStringLiteral("Deren Anteil an der Interferenz, der Streifenstruktur, entfällt."));
    s.printAt(30, 100, QStringLiteral("Sie tragen nur noch zur Gesamthelligkeit bei."));
}

QCheckBox* frmWeg2::checkBox(int slit) { return qobject_cast<QCheckBox*>(controls().widget(checkName(slit))); }

void frmWeg2::checkToggled(int slit, bool checked)
{
    // Toggles before the selection stage change nothing.
    if (!checkBoxesActive_)
        return;
    marks_[std::size_t(slit - 1)] = checked;
    // Unchecking only clears the mark. Checking also hides the box, so a marked slit cannot be
    // unmarked from the window, and prints the "* * *" tag at the slit's centre height.
    if (!checked)
        return;
    checkBox(slit)->hide();
    Surface& s = surface();
    s.foreColor = kBlue;
    s.printAt(218, kAxis + WhichWayGrating::slitCentre(slit) - 3, QStringLiteral("* * *"));
}

void frmWeg2::pressSurface(QPointF at)
{
    // The delete button appears on every press, even one that the tests below ignore.
    button("cmdLösch")->show();
    // While the scan runs, a row's chain would be drawn into the middle of it: the click waits
    // for nothing and is not counted.
    if (!patternPresent_ || !checkBoxesActive_ || passRunning())
        return;
    // Once counted, a click stops drawRow from drawing green bars. PicZ is shown even when the
    // press lies left of x 400.
    ++clicks_;
    controls().pictureBox(QStringLiteral("PicZ"))->show();
    // Only presses right of x 400 choose a row.
    if (at.x() < 400)
        return;
    // z_ is the press height relative to the axis in thousandths of a surface unit: y = 200 gives
    // z_ = 25000.
    z_ = 1000 * (at.y() - kAxis);
    // With stage_ at ClickedRow, script() takes the branch that draws this row and its pointer
    // chain.
    stage_ = ClickedRow;
    pressRun();
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    hint->setText(QStringLiteral("Zeiger-Lösch-Taste klicken oder rotes Diagramm anklicken"));
}

void frmWeg2::clearChains()
{
    // Empties the chains in PicZ and hides it; the next accepted surface click shows it again.
    Surface* picture = controls().pictureBox(QStringLiteral("PicZ"));
    picture->clear();
    picture->hide();
}

void frmWeg2::drawIntroduction()
{
    Surface& s = surface();
    controls().label(QStringLiteral("lblZahl"))->hide();
    s.line({1, 122}, {690, 122}, kRed);
    s.foreColor = Qt::black;
    s.printAt(30, 130, QStringLiteral("Das Programm zeigt als einfaches Beispiel ein Gitter mit sechs Spalten."));
    s.printAt(30, 150, QStringLiteral("Durch Anklicken der Check-Boxen wählen Sie die Spalten aus,"));
    s.printAt(30, 170, QStringLiteral("an denen die 'Welcher-Weg-Frage' gestellt wird (mit *** gekennzeichnet)."));
    s.printAt(30, 190, QStringLiteral("Dort wird Licht z. B. durch Fluoreszensfolien in der Wellenlänge leicht geändert und so markiert."));
    s.printAt(30, 210, QStringLiteral("Es ist nicht mehr kohärent, also interferenzfähig, fehlt also im roten Diagramm (rechts)."));
    s.printAt(30, 230, QStringLiteral("Die markierten Spalte (***) liefern nur die breite Ein-Spalt-Beugung (blau; links)."));
    s.printAt(30, 250, QStringLiteral("Im grünen Diagramm (Mitte) werden beide Intensitäten addiert, nicht aber die Zeiger."));
    s.line({1, 285}, {690, 285}, Qt::black);
    s.printAt(30, 300, QStringLiteral("Spalte ohne *** liefern das rote Interferenzmuster (bei 6 Spalten: 4 Nebenmaxima)."));
    s.printAt(30, 320, QStringLiteral("Die Zeigeraddition können Sie durch Abzählen der Zeiger nachprüfen."));
}

void frmWeg2::drawGrating(Surface& on)
{
    // Black bar at x 218–222 with a 10-unit gap centred at kAxis + slitCentre(slit) for each slit;
    // it is drawn on the main surface and on PicZ alike.
    on.filledBox({218, 1}, {222, 290}, Qt::black);
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit) {
        const double y = WhichWayGrating::slitCentre(slit);
        on.filledBox({218, 170 + y}, {222, 180 + y}, on.backColor());
    }
}

void frmWeg2::drawSelection()
{
    Surface& s = surface();
    s.clear();
    // From here on checkToggled records marks.
    checkBoxesActive_ = true;
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        checkBox(slit)->show();
    s.setFontSize(10);
    s.foreColor = kBlue;
    s.printAt(200, 300, QStringLiteral("* * * : Hier findet"));
    s.printAt(200, 315, QStringLiteral("Welcher-Weg-Information"));
    s.printAt(200, 330, QStringLiteral("statt (blaues Diagramm links)."));
    s.foreColor = kRed;
    s.printAt(10, 120, QStringLiteral("Klick auf Box zum Spalt mit"));
    s.printAt(10, 135, QStringLiteral("Welcher-Weg-Information -->"));
    s.printAt(10, 150, QStringLiteral("dann unten auf 'Weiter'"));
    controls().label(QStringLiteral("lblZahl"))->show();
    setRunCaption(QStringLiteral("Oben: Spalte wählen\ndann hier 'Weiter'"));
    s.line({1, kAxis}, {600, kAxis}, kRed);
    drawGrating(s);
}

void frmWeg2::drawScale()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.line({650, 1}, {650, 349});
    // Minor ticks every 10 scale units, major ticks every 50, placed 0.95 surface units per scale
    // unit. A major tick at k is labelled −k/50 mm, so k = −150 above the axis reads 3 and k = 150
    // reads −3.
    for (int k = -170; k <= 170; k += 10)
        s.line({650, kAxis + 0.95 * k}, {657, kAxis + 0.95 * k});
    for (int k = -150; k <= 150; k += 50) {
        s.line({650, kAxis + 0.95 * k}, {670, kAxis + 0.95 * k});
        // Each label is printed 11 units above its tick, since 164 = kAxis − 11.
        s.printAt(670, 164 + 0.95 * k, NumberText::plain(-k / 50.0));
    }
    s.printAt(660, 140.5, QStringLiteral("mm"));
}

void frmWeg2::drawRow(double z)
{
    Surface& s = surface();
    const WhichWayGrating::Row row = grating_->row(z);
    // Positive z lies above the axis: z = 50000 draws at y 125.
    const double y = kAxis - z / 1000;
    // Bars grow leftwards from their baselines: red from x 650, blue from x 170, green from x 450.
    s.line({650 - row.red, y}, {650, y}, kRed);
    s.line({170 - row.blue, y}, {170, y}, kPatternBlue);
    // Green, the summed intensity, is drawn only while no surface click has been counted and at
    // least one slit is marked. So it appears in the scan but not in clicked rows.
    greenDrawn_ = clicks_ == 0 && markedCount_ >= 1;
    if (greenDrawn_)
        s.line({450 - row.green(), y}, {450, y}, kGreen);
    // drawChain reads the pointer components from this saved row.
    lastRow_ = row;
}

void frmWeg2::drawChain()
{
    Surface& p = *controls().pictureBox(QStringLiteral("PicZ"));
    drawGrating(p);
    p.foreColor = kBlue;
    // Heights of the "* * *" tags relative to the axis, one per slit.
    const double markY[] = {-53, -33, -13, 7, 27, 47};
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        if (marked(slit))
            p.printAt(218, kAxis + markY[slit - 1], QStringLiteral("* * *"));
    p.foreColor = Qt::black;
    p.setFontSize(10);
    p.printAt(4, 2, QStringLiteral("Zahl addierter Zeiger im roten Diagramm"));
    // The count is 6 minus the marked slits; with two marked slits it shows 4.
    p.printAt(4, 19, QStringLiteral("gleich Zahl der nicht markierten Spalte: ") + NumberText::plain(6 - markedCount_));
    const QPointF origin(100, 200);
    // Three concentric circles mark the start of the chain.
    for (double r : {4.0, 2.0, 1.0})
        p.circle(origin, r, Qt::black);
    QPointF from = origin;
    // Pointers are added head to tail from (100, 200), each scaled by 7, with the b part negated
    // because surface y grows downward. The last end point gets a circle of radius 2, the others
    // radius 1.
    for (std::size_t s = 0; s < WhichWayGrating::slits; ++s) {
        const QPointF to = from + QPointF(7 * lastRow_->a[s], -7 * lastRow_->b[s]);
        const QColor colour = QColor::fromRgb(kChainColours[s]);
        p.line(from, to, colour);
        p.circle(to, s + 1 == WhichWayGrating::slits ? 2 : 1, colour);
        from = to;
    }
    ++chainsDrawn_;
}

Script frmWeg2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    // Each Weiter click moves on one stage: Introduction, then Selection, then Computation.
    // ClickedRow is set only by pressSurface.
    switch (stage_) {
    case Introduction:
        drawIntroduction();
        stage_ = Selection;
        co_return;
    case Selection:
        drawSelection();
        stage_ = Computation;
        co_return;
    case ClickedRow:
        drawRow(z_);
        drawChain();
        co_return;
    case Computation:
        break;
    default:
        co_return;
    }

    // The marks are counted before the grating is built. This count decides which legends appear
    // and whether drawRow draws green bars.
    markedCount_ = 0;
    for (bool on : marks_)
        markedCount_ += on ? 1 : 0;
    // The run button stays hidden from here on; after the scan, interaction goes through clicks on
    // the diagram.
    runButton->hide();
    co_await run.eventPump(Computation);
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        checkBox(slit)->hide();
    // Blank out the red hint text that drawSelection printed at the left.
    s.filledBox({1, 120}, {180, 180}, s.backColor());
    const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
        return WhichWayGrating::acceptsWavelength(readNumber(a));
    });
    // An empty answer ends the run before any grating is built.
    if (wavelength.isEmpty())
        co_return;
    lambda_ = readNumber(wavelength);
    // The grating is rebuilt from the wavelength and given each slit's mark.
    grating_.emplace(lambda_);
    for (int slit = 1; slit <= WhichWayGrating::slits; ++slit)
        grating_->mark(slit, marked(slit));

    drawScale();
    s.setFontSize(10);
    // Blue and green legends appear only when a slit is marked, and the red legend only when at
    // most five are, so that at least one of the six stays unmarked.
    if (markedCount_ >= 1) {
        s.foreColor = kBlue;
        s.printAt(10, 10, QStringLiteral("Blau: Intensitäten nur von"));
        s.printAt(10, 25, QStringLiteral("Spalten mit Weg-Information"));
        s.foreColor = kGreen;
        s.printAt(260, 10, QStringLiteral("Grün: Intensitäten Rot + Blau"));
        s.printAt(260, 25, QStringLiteral("addiert, nicht aber Zeiger,"));
        s.printAt(260, 40, QStringLiteral("ergibt Gesamtintensität"));
    }
    if (markedCount_ <= 5) {
        s.foreColor = kRed;
        s.printAt(500, 10, QStringLiteral("Rot: Intensität von Spalten"));
        s.printAt(500, 25, QStringLiteral("ohne Weg-Information -->"));
    }
    s.foreColor = Qt::black;
    // From now on pressSurface accepts clicks, except while the scan itself is running.
    patternPresent_ = true;

    rowsScanned_ = 0;
    // Rows run from firstRowHeight downwards in rowStep steps until the drawn y passes 380, that
    // is, until z falls below −205000. rowsScanned_ counts the rows, and the pump is awaited after
    // each one.
    for (double z = WhichWayGrating::firstRowHeight; kAxis - z / 1000 <= 380; z -= WhichWayGrating::rowStep) {
        drawRow(z);
        ++rowsScanned_;
        co_await run.eventPump(Computation);
    }
    WrapLabel* hint = controls().label(QStringLiteral("lblZahl"));
    hint->setTextColour(kRed);
    hint->setText(QStringLiteral("Klick auf fertiges Beugungsdiagramm zeigt, wie viele Zeiger addiert sind."));
    // A short black line ending in a circle points towards the red diagram that the hint refers
    // to.
    s.line({540, 340}, {600, 290}, Qt::black);
    s.circle({602, 288}, 3, Qt::black);
}

}  // namespace koh
