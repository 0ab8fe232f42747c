/*
 * Runs the EPR demonstration in three parts: photons from two independent sources, an entangled
 * pair at parallel polarizers, and an entangled pair where P1 is turned by β while P2 stays
 * upright. pairSetup builds the window, and a stage_ number drives script(). Each call of script
 * runs one case and sets stage_ for the next call; the setup functions of each part also choose
 * the next stage. Slider handlers redraw the polarizers and store angleP1_, angleP2_, common_ or
 * turn_, which the later flight and run read. A run sends 4000 pairs through onePair, which fills
 * counts_ and draws marks, and then resultLine prints the shares and copies them into results_.
 */
#include "frmpol2.h"

#include "number_text.h"
#include "standard_controls.h"

#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace epr {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
// Degree-to-radian factor used by blueDir, greenDir and the red frame of polarizer().
constexpr double kDeg = std::numbers::pi / 180;
// Centre of polarizer P1; every other place in the scene is measured back from here along kD1.
const Pt kP1{440, 290};
// Unit vector (about 0.866, -0.5), since cos²30° + 0.25 = 1. It points 30° above the horizontal on
// the y-down surface. Photon 1 moves by +kD1 each frame and photon 2 by -kD1.
const Pt kD1{std::cos(30 * std::numbers::pi / 180), -0.5};
// Every place lies on the axis through P1, at a whole distance from it: the flights end where
// a photon reaches a polarizer exactly, so their ends are compared with a margin.
Pt onAxis(double distance) { return {kP1.x - distance * kD1.x, kP1.y - distance * kD1.y}; }
// P2 lies 360 units back along the axis: x = 440 - 360·0.866 ≈ 128.2 and y = 290 + 360·0.5 = 470.
const Pt kP2 = onAxis(360);
// Source of part 2, halfway between P1 and P2, so both photons of a pair reach their polarizers in
// the same frame, after 180 steps.
const Pt kSource2 = onAxis(180);
// Source of part 3 is 120 from P1 and 240 from P2. Photon 1 therefore arrives long before photon
// 2, which leaves time to turn P1 while photon 2 is still flying.
const Pt kSource3 = onAxis(120);
constexpr double kMargin = 1e-6;

// Small vector arithmetic on Pt so the polarizer geometry can be written as sums of scaled
// directions.
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
// Converts to QPointF for the Surface drawing calls that take Qt points.
QPointF q(Pt p) { return {p.x, p.y}; }
// Direction of a polarizer's Blau channel. At 0° it is (0, -1), straight up on the y-down surface,
// and it turns clockwise as the angle grows, reaching (1, 0) at 90°.
Pt blueDir(double degrees) { return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)}; }
// Grün direction, perpendicular to blueDir at every angle: (1, 0) at 0° and (0, 1) at 90°.
// polarizer() and channelMarkers() build all their points from this pair.
Pt greenDir(double degrees) { return {std::cos(degrees * kDeg), std::sin(degrees * kDeg)}; }

// Formats a share for the result lines with the pattern "##0.0".
QString percent(double v) { return NumberText::format(v, QStringLiteral("##0.0")); }

// Explanation dialog of part 1 (independent sources); textWindow falls back to it when neither
// opt2 nor opt3 is checked.
ExplanationSpec textOne()
{
    return ExplanationSpec{
        QStringLiteral("frmpol2_dlg1"),
        QSize(9345, 4515),
        {
            explanationText(0, 240, 120, 8900, 330, "2 Photonen fliegen von 2 unabhängigen Quellen zu 2 Polarisatoren P1 und P2").bold(),
            explanationText(1, 240, 480, 8900, 300, "Die beiden Quellen Q1 und Q2 sind voneinander unabhängig."),
            explanationText(2, 240, 810, 8900, 900,
                            "Jede Quelle sendet unpolarisiertes Licht aus. Deshalb gibt es in P1 wie in P2 etwa 50 % blaue und "
                            "50 % grüne  Photonentreffer.                                              Dies ist unabhängig "
                            "davon, wie beide Polarisatoren stehen."),
            explanationText(3, 240, 1740, 8900, 300, "Die Photonen sind hier noch nicht korreliert, noch nicht 'verschränkt'."),
            explanationText(4, 240, 2070, 8900, 900,
                            "Das heißt:  Zeigt Photon 1 in P1 die Richtung Blau, so zeigt Photon 2 in P2 nur zu etwa 50 % "
                            "ebenfalls Blau (Striche  lang);  der Rest zeigt Grün (Striche kurz).         Hier  regiert  der "
                            "blanke Zufall."),
            explanationText(5, 240, 3000, 7100, 900,
                            "Der Übersicht wegen erscheinen nur die ersten 100 Treffer als Striche; die  angegebenen "
                            "Trefferzahlen erfassen aber alle 4000 untersuchten Photonen."),
            explanationOk(7560, 4020, 1215, 375),
        }};
}

// Explanation dialog of part 2 (entangled pair, parallel polarizers), returned when opt2 is
// checked and opt3 is not.
ExplanationSpec textTwo()
{
    return ExplanationSpec{
        QStringLiteral("frmpol2_dlg2"),
        QSize(8460, 6645),
        {
            explanationText(0, 240, 120, 8000, 330, "EPR-Experiment - 1. Teil mit parallelen Polarisatoren").bold(),
            explanationText(1, 240, 450, 8000, 1200,
                            "Von der gemeinsamen Quelle geht ein 'verschränktes' Photonenpaar aus,    d. h. die Polarisation "
                            "beider ist auf 'gleich' vorprogrammiert:                              Hier stehen die beiden "
                            "Polarisatoren P1 und  P2  parallel zueinander.            Folge: Geht Photon 1 an P1 nach Blau, so "
                            "auch Photon 2 an P2 nach Blau."),
            explanationText(2, 240, 1650, 8000, 1200,
                            "Auch die Grün-Treffer stimmen  s t e t s  überein, zu 100 %.                              Zeigt P1 "
                            "die Zufallsfolge grün/blau/blau/grün, dann P2 exakt das gleiche.        Hier treten blaue Striche "
                            "in P1 und P2 zugleich auf, sind also stets lang,      desgleichen die grünen Striche der oberen "
                            "Leiste."),
            ControlSpec(explanationText(3, 240, 2880, 8000, 300,
                                        "All dies gilt auch, wenn P1 und P2 verschiedene Abstände zur Quelle haben."))
                .font(QStringLiteral("MS Sans Serif")),
            explanationText(4, 240, 3210, 8000, 900,
                            "Auch hängt die Übereinstimmung nicht  vom gemeinsamen Drehwinkel  ab. Die Photonen passen sich   "
                            "s t e t s   w i l l i g   dem Polarisator an.         Hier sind beide Polarisatoren parallel; "
                            "dies wird in Teil 3 aufgehoben."),
            explanationText(5, 240, 4140, 8000, 900,
                            "Ihre Polarisationsrichtung ist also vor der Messung noch nicht festgelegt;  sie ist unbestimmt, "
                            "aber auf 'gleich' vorprogrammiert, sie ist 'verschränkt'!               "),
            explanationText(6, 240, 4800, 6600, 1200,
                            "Erst bei der Messung an einem der beiden Photonen wird die Superposition, also die Verschränkung "
                            "mit dem andern aufgehoben.                                 Dann ist dieses frei, und zwar momentan "
                            "- ohne Verzögerung.                  Einsteins realistische Deutung erklärt diese Experimente "
                            "nicht."),
            explanationOk(7020, 6060, 1215, 375),
        }};
}

// Explanation dialog of part 3 (P1 turned against P2), returned whenever opt3 is checked; its two
// frames serve as divider lines between the text blocks.
ExplanationSpec textThree()
{
    return ExplanationSpec{
        QStringLiteral("frmpol2_dlg3"),
        QSize(10050, 9030),
        {
            explanationText(0, 240, 100, 9600, 330,
                            " EPR-Paradoxon, 2. Teil:  Polarisator  P1 wird gegen  Polarisator  P2  gedreht")
                .bold(),
            explanationText(1, 240, 420, 9600, 1200,
                            "P1 liegt nahe der Quelle, P2  auf dem Mond. Fliegt Photon 1 auf P1 zu, so drehen Sie P1 um den "
                            "Winkel ß (z:B. 30°).  Photon 1 entscheidet sich an P1 z. B. für das dort gedrehte Blau.   Dann "
                            "gibt auch das verschränkte Photon 2 momentan seine unbestimmte Polarisation auf  und nimmt "
                            "ebenfalls das gedrehte Blau an ( 'Reduktion der gemeinsamen Zustandsfunktion  Psi' )."),
            explanationText(2, 240, 1620, 9600, 300,
                            "Folglich ist  Photon 2 frei und trifft  an P2 gegen das dort ungedrehte Blau unter ß = 30°; "),
            explanationText(3, 240, 1950, 9600, 600,
                            "Dort entscheidet sich Photon 2 entweder für dieses Blau (Wahrscheinlichkeit cos² 30°;     Strich  "
                            "lang) - oder für das dortige Grün (Wahrscheinlichkeit sin² 30°; Strich kurz)."),
            explanationText(4, 240, 2580, 9600, 300, "Dies gilt im Experiment für alle ß und bestätigt die kopenhagener Deutung."),
            explanationText(5, 240, 2910, 9600, 600,
                            "Die Verschränkung folgt aus der Superposition von Quantenmöglichkeiten, hier der Überlagerung der "
                            "beiden Polarisationsrichtungen vor der Messung."),
            frame(QStringLiteral("Line1"), 0, 3720, 10050, 15, QString()),
            explanationText(6, 240, 3780, 9600, 600,
                            "Nach der realistischen Deutung Einsteins sollte das Paar schon von der Quelle weg eine gemeinsame "
                            "Polarisation haben, auch wenn wir sie nicht kennen (z. B. 27° oder 53°).   Wäre sie z. B. 45°, so "
                            "würde gelten:"),
            explanationText(7, 240, 4440, 9600, 600,
                            "A) Stünden P1 und P2 parallel zueinander (ß = 0), so könnte Photon 1 an P1 in Blau treten,    "
                            "Photon 2 an P2 dagegen in das orthogonale Grün. Dies beobachtet man aber nie."),
            explanationText(8, 240, 5100, 9600, 1200,
                            "B) Wäre P1 gegen P2 um ß = 90° gedreht, dann könnte Photon 1 an P1 in das nun horizontal liegende "
                            "Blau treten, Photon 2 an P2 in das dortige vertikale Blau.              Beide Blau stehen nun "
                            "orthogonal. Auch dies wird nie beobachtet; es würde der hier stets bewährten Gleichung  cos² 90° "
                            "= 0   widersprechen."),
            frame(QStringLiteral("Line2"), 0, 6840, 10050, 15, QString()),
            explanationText(9, 240, 6900, 9600, 330, "J. Bell zeigte allgemein, ohne die Quantentheorie zu benutzen:").bold(),
            explanationText(10, 240, 7230, 7500, 1500,
                            "Setzt man eine realistische und lokale Deutung voraus (im Sinne Einsteins), dann kann man sie  in "
                            "obigen Experimenten prüfen. Diese widerlegen aber die klassischen Annahmen  im Quantenbereich.     "
                            "                                                                                                   "
                            "       Widersprüche zur ebenfalls experimentell bestätigten Relativitätstheorie sind ausgeräumt. SRT "
                            "und Quantentheorie leben heute in 'friedlicher Koexistenz'."),
            explanationOk(7980, 8640, 1215, 375),
        }};
}

// Window layout. The three option buttons start hidden and the constructor shows them. The three
// angle sliders and their labels sit almost on top of each other, so showScroll keeps at most one
// set visible at a time.
DemoSetup pairSetup()
{
    const QColor panel = rgb(255, 255, 192);
    DemoSetup s;
    // Each angle slider runs from 0 to 90 and starts at 90, which the move handlers turn into 90 -
    // value = 0°, the upright polarizer drawn by the setups.
    s.window = WindowSpec{
        QStringLiteral("frmpol2"),
        QStringLiteral("18d) Ein  'verschränktes'  Photonenpaar; Kernstück des EPR-Paradoxons"),
        QSize(11880, 8625),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            standard::controlPanel(3840, 7200, 7980, 2010),
            optionButton("opt1", 3900, 7260, 2535, 375, "1)  2 getrennte Quellen").pt(9.75).background(panel).hidden(),
            optionButton("opt2", 3900, 7620, 2535, 555, "2)   Quellen gleich;          Polarisatoren parallel")
                .pt(9.75).background(panel).hidden(),
            optionButton("opt3", 3900, 8160, 2535, 495, "3)  1. Polarisator gedreht").pt(9.75).background(panel).hidden(),
            standard::textButton(6480, 7260, 915, 675),
            standard::printButton(6480, 7920, 915, 735),
            standard::menuButton(7380, 7260, 1155, 1395, "  &Menüs   Ende"),
            standard::runButton(8520, 7260, 1635, 795, "&Weiter"),
            standard::againButton(8520, 8040, 1635, 615, "&nochmal+Weiter"),
            standard::speedLabel(10200, 7260, 1635, 675, " Kurzhalt: Klick unten ", "schnell        langsam"),
            standard::speedSlider(10200, 7920, 1635, 675, 10, 2000, 1000),
            hScrollBar("hsbP1", 4440, 6480, 2655, 375, 0, 90, 90).hidden(),
            label("lblP1", 4680, 6120, 2415, 375, "90°         60°   45°   30°        0°").pt(9.75).background(Qt::white).hidden(),
            label("lblPZ1", 4440, 6840, 2655, 375, "Winkel von Polarisator 1").pt(9.75).background(Qt::white).hidden(),
            hScrollBar("hsbP2", 4440, 6480, 2655, 375, 0, 90, 90).hidden(),
            label("lblP2", 4680, 6120, 2655, 375, "90°         60°  45°   3 0°          0° ").background(Qt::white).hidden(),
            label("lblPZ2", 4440, 6840, 2655, 375, "Winkel P2 gegen P1").pt(12).background(Qt::white).hidden(),
            hScrollBar("hsbP3", 4455, 6480, 2655, 375, 0, 90, 90).hidden(),
            label("lblP3", 4680, 6120, 2535, 375, "90°         60°  45°  30°          0°").pt(9.75).background(Qt::white).hidden(),
            label("lblPZ3", 4560, 6840, 2655, 375, "Blau gegen Vertikale").pt(12).background(Qt::white).hidden(),
            standard::pic2(),
        }};
    s.scale = {16.97143, 14.87074};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 2;
    s.textButton = QStringLiteral("-");
    return s;
}

}  // namespace

// Start and Text begin disabled and are enabled by a click on any option, so neither can be
// pressed before a part has been chosen.
frmpol2::frmpol2(Program& program) : StageWindow(program, pairSetup())
{
    surface().fillColor = rgb(255, 0, 0);
    for (const char* name : {"opt1", "opt2", "opt3"})
        connect(option(name), &QAbstractButton::clicked, this, [this] {
            button("cmdStart")->setEnabled(true);
            button("cmdText")->setEnabled(true);
        });
    // The three slider connections feed p1Moved, p2Moved and p3Moved; each handler checks
    // visibility itself before drawing.
    connect(controls().scrollBar("hsbP1"), &QScrollBar::valueChanged, this, &frmpol2::p1Moved);
    connect(controls().scrollBar("hsbP2"), &QScrollBar::valueChanged, this, &frmpol2::p2Moved);
    connect(controls().scrollBar("hsbP3"), &QScrollBar::valueChanged, this, &frmpol2::p3Moved);
    button("cmdStart")->setEnabled(false);
    button("cmdText")->setEnabled(false);
    // The introduction is drawn before the options appear, so the arrow and the prompt are already
    // on screen when the choice becomes possible.
    drawIntroduction();
    for (const char* name : {"opt1", "opt2", "opt3"})
        option(name)->show();
}

// Tests part 3, then part 2; with no option checked the part 1 text is returned.
ExplanationSpec frmpol2::textWindow()
{
    if (option("opt3")->isChecked())
        return textThree();
    if (option("opt2")->isChecked())
        return textTwo();
    return textOne();
}

// Prints in the given colour and then resets the fore colour to black, so later printAt calls come
// out black again.
void frmpol2::text(double x, double y, const QString& t, QColor colour)
{
    surface().foreColor = colour;
    surface().printAt(x, y, t);
    surface().foreColor = Qt::black;
}

// Erases a rectangle by filling it solidly with the background colour. The caller's fill style is
// saved and restored, so a Transparent setting survives the wipe.
void frmpol2::wipe(double x1, double y1, double x2, double y2)
{
    Surface& s = surface();
    const FillStyle was = s.fillStyle;
    s.fillStyle = FillStyle::Solid;
    s.filledBox({x1, y1}, {x2, y2}, s.backColor());
    s.fillStyle = was;
}

// Title screen listing the three simulations and the question they test, followed by a red prompt
// to choose a part.
void frmpol2::drawIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(150, 30, QStringLiteral("Einstein-Podolsky-Rosen-Paradoxon (EPR)"));
    s.printAt(150, 50, QStringLiteral("mit Hilfe polarisierter, verschränkter Photonen"));
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(70, 100, QStringLiteral("Erste Simulation: Photonen aus getrennten Atomen (Quellen) nicht 'verschränkt'."));
    s.printAt(180, 120, QStringLiteral("Wie verteilen sie sich auf die Polarisatoren Blau und Grün?"));
    s.printAt(70, 160, QStringLiteral("Zweite Simulation:  Photonen  aus dem gleichen Atom - 'verschränkt'."));
    s.printAt(190, 180, QStringLiteral("Wie verhalten sie sich an parallel stehenden Polarisatoren?"));
    s.printAt(70, 220, QStringLiteral("Dritte Simulation: Kann man die 'Verschränkung' zerreißen,"));
    s.printAt(180, 240, QStringLiteral("wenn man den nahen Polarisator P1 kurz vor Ankunft des Photons dreht,"));
    s.printAt(180, 260, QStringLiteral("während das andere Photon unerreichbar nach P2 fliegt?"));
    s.printAt(70, 310, QStringLiteral("Bestätigt sich die realistische Deutung Einsteins"));
    s.printAt(70, 330, QStringLiteral("oder hat unpolarisiertes Licht unbestimmte Polarisation, gemäß der Quantentheorie? "));
    s.setFontBold(true);
    text(450, 440, QStringLiteral("Bitte wählen, dann 'Weiter'"), rgb(255, 0, 0));
    s.setFontBold(false);
    const QColor red = rgb(255, 0, 0);
    // Bent red arrow under the prompt: left along y = 445, down to y = 465, then the two strokes
    // of its head.
    s.line({445, 445}, {235, 445}, red);
    s.lineTo({235, 465}, red);
    s.lineTo({230, 455}, red);
    s.line({235, 465}, {240, 455}, red);
}

// Draws a polarizer centred at c and turned by degrees. u is its Blau direction and w its Grün
// direction, and every point is derived from c, u and w, so the whole figure rotates as one.
void frmpol2::polarizer(Pt c, double degrees)
{
    Surface& s = surface();
    const Pt u = blueDir(degrees), w = greenDir(degrees);
    // Start of the 12-stroke outline: 68 along Blau and 3 against Grün from the centre.
    Pt at = c + 68.0 * u - 3.0 * w;
    // Each entry moves the pen by a multiple of u or w and says whether the stroke is blue or
    // green. The steps are relative, so changing one entry shifts every later stroke.
    const struct {
        Pt step;
        bool blue;
    } run[12] = {{6.0 * w, true},    {-65.0 * u, true},  {65.0 * w, false}, {-6.0 * u, false},
                 {-65.0 * w, false}, {-65.0 * u, true},  {-6.0 * w, true},  {65.0 * u, true},
                 {-65.0 * w, false}, {6.0 * u, false},   {65.0 * w, false}, {65.0 * u, true}};
    for (const auto& step : run) {
        const Pt next = at + step.step;
        s.line(q(at), q(next), step.blue ? kBlue : kGreen);
        at = next;
    }
    // Red square frame. 106 is about half the diagonal of a 150-wide square (150/√2 ≈ 106.1). At
    // 0° the corner is c + (-75, -75), and the steps right, down, left and up close the square
    // around c.
    Pt corner = c - 106.0 * Pt{std::cos((degrees + 45) * kDeg), std::sin((degrees + 45) * kDeg)};
    for (const Pt step : {150.0 * w, -150.0 * u, -150.0 * w, 150.0 * u}) {
        s.line(q(corner), q(corner + step), kRed);
        corner = corner + step;
    }
    // Leaves the fore colour red; the printAt calls that follow a polarizer in p3Moved come out in
    // that colour.
    s.foreColor = kRed;
}

// Marks the two exit channels of a polarizer with a ring and a stroke along the channel. The Blau
// mark sits 40 along -u and the Grün mark 40 along +w, and each is shifted sideways by side, which
// the run passes as 15 or 20.
void frmpol2::channelMarkers(Pt c, double degrees, double side)
{
    Surface& s = surface();
    s.drawWidth = 2;
    // Transparent fill keeps the rings as outlines over whatever the polarizer figure has drawn
    // there.
    s.fillStyle = FillStyle::Transparent;
    const Pt u = blueDir(degrees), w = greenDir(degrees);
    const Pt b = c - 40.0 * u - side * w;
    s.circle(q(b), 6, kBlue);
    s.line(q(b - 20.0 * u), q(b + 20.0 * u), kBlue);
    const Pt g = c + 40.0 * w - side * u;
    s.circle(q(g), 6, kGreen);
    s.line(q(g - 20.0 * w), q(g + 20.0 * w), kGreen);
}

// Draws a symmetric pair of dots along the channel that was hit, at count/61 from the centre. The
// 610th Blau hit, for example, lands 10 units either side, so successive calls trace a bar whose
// length shows the running count.
void frmpol2::fillDot(Pt c, double degrees, bool blue, int count)
{
    const Pt dir = blue ? blueDir(degrees) : greenDir(degrees);
    const QColor colour = blue ? kBlue : kGreen;
    surface().circle(q(c + (count / 61.0) * dir), 2, colour);
    surface().circle(q(c - (count / 61.0) * dir), 2, colour);
}

// A source is two concentric rings of radius 3 and 6.
void frmpol2::source(Pt at, QColor colour)
{
    surface().circle(q(at), 3, colour);
    surface().circle(q(at), 6, colour);
}

// Draws the P2–P1 axis one pixel wide in the given dash style, then restores solid width 2, which
// the photons and polarizers are drawn with.
void frmpol2::axis(DrawStyle style, QColor colour)
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = style;
    s.line(q(kP2), q(kP1), colour);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
}

// One photon as a radius-5 circle; the flight erases it by drawing the same circle in the
// background colour.
void frmpol2::photon(Pt at, QColor colour) { surface().circle(q(at), 5, colour); }

// Builds the control names from the number: which = 1 toggles hsbP1, lblP1 and lblPZ1, and
// likewise for 2 and 3.
void frmpol2::showScroll(int which, bool shown)
{
    const QString k = QString::number(which);
    for (const QString& name : {QStringLiteral("hsbP") + k, QStringLiteral("lblP") + k, QStringLiteral("lblPZ") + k})
        controls().widget(name)->setVisible(shown);
}

// Returns at once while the slider is hidden, so value changes made in that state draw nothing.
void frmpol2::p1Moved(int value)
{
    if (!controls().scrollBar("hsbP1")->isVisible())
        return;
    // Clears the area around P1 before the turned figure is drawn, because the old outline is not
    // erased stroke by stroke.
    wipe(330, 180, 680, 400);
    // The slider's right end (90) means 0° and its left end (0) means 90°, matching the "90° … 0°"
    // label above it.
    angleP1_ = 90 - value;
    controls().label("lblPZ1")->setText(QStringLiteral("Winkel von P1: ") + QString::number(angleP1_) + QStringLiteral("°"));
    polarizer(kP1, angleP1_);
    // Moving the slider is what enables Weiter, which setupOne disabled.
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("&Weiter"));
}

// Same as p1Moved for P2: wipes the area on the left around kP2, stores angleP2_ and redraws P2.
void frmpol2::p2Moved(int value)
{
    if (!controls().scrollBar("hsbP2")->isVisible())
        return;
    wipe(0, 250, 240, 580);
    angleP2_ = 90 - value;
    controls().label("lblPZ2")->setText(QStringLiteral("Winkel von P2: ") + QString::number(angleP2_) + QStringLiteral("°"));
    polarizer(kP2, angleP2_);
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("&Weiter"));
}

// Serves parts 2 and 3. In part 2 it turns P1 and P2 together and stores common_. Otherwise only
// P1 turns, turn_ holds β, and the photon waiting at frame r_ is redrawn, because the wipe around
// P1 covers its position.
void frmpol2::p3Moved(int value)
{
    if (!controls().scrollBar("hsbP3")->isVisible())
        return;
    Surface& s = surface();
    // Same mapping as the other sliders: β = 90 - value, so the starting value 90 is an unturned
    // P1.
    const double beta = 90 - value;
    if (part_ == 2) {
        wipe(0, 250, 277, 580);
        wipe(320, 180, 680, 400);
        controls().label("lblPZ3")->setText(QStringLiteral("P1 ; P2 gedreht um ") + QString::number(beta) + QStringLiteral("°"));
        polarizer(kP1, beta);
        polarizer(kP2, beta);
        s.printAt(20, 300, QStringLiteral("Polarisator P2  "));
        s.printAt(550, 300, QStringLiteral("Polarisator P1"));
        s.setFontBold(false);
        common_ = beta;
    } else {
        wipe(310, 170, 680, 410);
        controls().label("lblPZ3")->setText(QStringLiteral("P1 gedreht um ") + QString::number(beta) + QStringLiteral("°"));
        polarizer(kP1, beta);
        turn_ = beta;
        s.setFontSize(12);
        s.printAt(460, 405, QStringLiteral("Drehwinkel von P1 : ß = ") + QString::number(beta) + QStringLiteral("°"));
        axis(DrawStyle::Dot, s.foreColor);
        // Photon 1's place after r_ frames of the stage-69 flight, e.g. r_ = 86 puts it at
        // onAxis(34), about (410.6, 273), inside the wiped box.
        photon(q1_ + double(r_) * kD1, kRed);
    }
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("&Weiter"));
}

// Starts part 1: both polarizers upright, two separate sources 20 apart on the axis (170 and 190
// from P1), and the P1 slider shown. The next script call runs stage 4.
void frmpol2::setupOne()
{
    Surface& s = surface();
    part_ = 1;
    s.clear();
    s.drawWidth = 2;
    option("opt2")->hide();
    option("opt3")->hide();
    option("opt1")->show();
    // The back button stays disabled until a flight has ended; the flight cases enable it again.
    button("cmdzuruck")->setEnabled(false);
    polarizer(kP1, 0);
    polarizer(kP2, 0);
    // The stored angles match the upright figures just drawn, so an untouched slider still agrees
    // with them.
    angleP1_ = angleP2_ = 0;
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.printAt(110, 10, QStringLiteral("Wie verhalten sich nicht 'verschränkte' Photonen? (Vorbereitung) "));
    s.setFontBold(false);
    s.printAt(10, 35, QStringLiteral("Zwei Photonen 1;2 verlassen zwei getrennte Quellen Q1 und Q2 nach entgegengesetzten Richtungen."));
    s.printAt(10, 60, QStringLiteral("Sie treffen die Polarisatoren P1 und P2. Drehen Sie zunächst P1, dann P2, jeweils beliebig."));
    axis(DrawStyle::DashDot, kBlue);
    q1_ = onAxis(170);
    q2_ = onAxis(190);
    source(q1_, kRed);
    source(q2_, kRed);
    s.printAt(250, 340, QStringLiteral("Q2; Q1"));
    s.printAt(245, 415, QStringLiteral("Photon 2"));
    s.printAt(305, 375, QStringLiteral("Photon 1"));
    // Clears the label places before printing the polarizer names, in case angle labels from an
    // earlier run are still there.
    wipe(20, 340, 100, 360);
    wipe(550, 340, 650, 360);
    s.printAt(20, 340, QStringLiteral("Polarisator P2 "));
    s.printAt(550, 340, QStringLiteral("Polarisator P1"));
    text(420, 440, QStringLiteral("<---Drehen Sie Polarisator 1, dann 'Weiter'"), kRed);
    showScroll(1, true);
    // Disabled until p1Moved enables it, so P1 must be moved at least once before stage 4 reads
    // its angle.
    button("cmdStart")->setEnabled(false);
    setRunCaption(QStringLiteral("&P1 drehen"));
    stage_ = 4;
}

// Starts part 2: one shared source at kSource2, both polarizers upright with common_ = 0, and
// slider 3 shown. The next script call runs flight stage 15.
void frmpol2::setupTwo()
{
    Surface& s = surface();
    part_ = 2;
    s.clear();
    option("opt1")->hide();
    option("opt3")->hide();
    button("cmdzuruck")->setEnabled(false);
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.printAt(120, 10, QStringLiteral("Das merkwürdige Verhalten 'verschränkter' Photonen"));
    s.setFontBold(false);
    s.printAt(10, 35, QStringLiteral("Photonenpaare 1;2 verlassen dieselbe Quelle Q gleichzeitig nach entgegengesetzten Richtungen "));
    s.printAt(10, 60, QStringLiteral("und treffen die parallel stehenden Polarisatoren P1 und P2 . Drehen Sie beide zusammen."));
    button("cmdStart")->setEnabled(false);
    setRunCaption(QStringLiteral("&Polarisator drehen"));
    axis(DrawStyle::DashDot, kRed);
    q1_ = q2_ = kSource2;
    source(kSource2, kRed);
    s.printAt(240, 340, QStringLiteral("Quelle Q"));
    polarizer(kP1, 0);
    polarizer(kP2, 0);
    common_ = 0;
    wipe(420, 440, 730, 460);
    showScroll(3, true);
    setRunCaption(QStringLiteral("P1 und P2 drehen"));
    text(420, 440, QStringLiteral("<---P1 und P2 drehen, dann 'Weiter'"), kRed);
    text(240, 340, QStringLiteral("Quelle Q"), kRed);
    surface().foreColor = kRed;
    stage_ = 15;
}

// Starts part 3 with P1 and P2 upright, turn_ = 0 and r_ = 0, so the stage-69 flight begins at the
// source.
void frmpol2::setupThree()
{
    Surface& s = surface();
    part_ = 3;
    s.clear();
    option("opt1")->hide();
    option("opt2")->hide();
    button("cmdzuruck")->setEnabled(false);
    setRunCaption(QStringLiteral("&Weiter"));
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(10, 10, QStringLiteral("Das Photonenpaar 1;2 verlässt die gemeinsame Quelle Q."));
    s.printAt(10, 30, QStringLiteral("Sie hat es auf gleiche Polarisation präpariert ('verschränkt')."));
    s.printAt(10, 50, QStringLiteral("Diese ist nach Einstein bestimmt, nach der Quantentheorie noch unbestimmt."));
    s.drawWidth = 2;
    s.setFontSize(10);
    // Both photons start from the one source point and fly apart along the axis.
    q1_ = q2_ = kSource3;
    source(kSource3, Qt::black);
    s.printAt(298, 376, QStringLiteral("Quelle Q"));
    s.printAt(20, 350, QStringLiteral("Polarisator P2 "));
    s.printAt(20, 370, QStringLiteral("z. B. auf dem Mond, nicht gedreht"));
    s.printAt(520, 350, QStringLiteral("Polarisator P1 auf Erde"));
    polarizer(kP1, 0);
    polarizer(kP2, 0);
    turn_ = 0;
    r_ = 0;
    axis(DrawStyle::Dot, s.foreColor);
    stage_ = 69;
}

// Simulates and draws one pair. Part 1 uses independent photons; parts 2 and 3 use an entangled
// pair whose relative turn is 0 in part 2 and turn_ in part 3. Every call updates counts_ and the
// growing bars, but tally marks are drawn only for indices below 200.
void frmpol2::onePair(int index)
{
    Surface& s = surface();
    Random& random = program().random();
    PairResult pair;
    if (part_ == 1)
        pair = independentPair([&random] { return random.next(); });
    else
        pair = entangledPair(part_ == 2 ? 0.0 : turn_, [&random] { return random.next(); });
    // n_ counts the pairs of this run and also sets the column of the mark.
    ++n_;
    counts_.add(pair);
    // Angles at which P1 and P2 stand in each part; in part 3 P2 stays upright, so a2 is 0 there.
    const double a1 = part_ == 1 ? angleP1_ : part_ == 2 ? common_ : turn_;
    const double a2 = part_ == 1 ? angleP2_ : part_ == 2 ? common_ : 0.0;
    // The count is read after counts_.add, so the first hit of a channel draws its dots at 1/61
    // from the centre.
    fillDot(kP1, a1, pair.blueAtP1, pair.blueAtP1 ? counts_.blueP1 : counts_.greenP1);
    fillDot(kP2, a2, pair.blueAtP2, pair.blueAtP2 ? counts_.blueP2 : counts_.greenP2);
    if (index >= 200)
        return;
    ++marks_;
    s.drawWidth = 2;
    // Mark column x = 10 + 3.2·n_: pair 1 sits at 13.2 and pair 200 at 650.
    const double x = 10 + 3.2 * n_;
    const QColor c1 = pair.blueAtP1 ? kBlue : kGreen, c2 = pair.blueAtP2 ? kBlue : kGreen;
    // P1 marks grow upward from 37 (Blau) or 110 (Grün), and P2 marks grow downward from 41 or
    // 114, so each colour shows as two back-to-back strips.
    const double row1 = pair.blueAtP1 ? 37 : 110, row2 = pair.blueAtP2 ? 41 : 114;
    // Part 1 draws every mark 15 long and draws it again 20 long when pair.agree() holds, so
    // matching colours show as longer marks.
    if (part_ == 1) {
        s.line({x, row1}, {x, row1 - 15}, c1);
        s.line({x, row2}, {x, row2 + 15}, c2);
        if (pair.agree()) {
            s.line({x, row1}, {x, row1 - 20}, c1);
            s.line({x, row2}, {x, row2 + 20}, c2);
        }
    } else if (part_ == 2) {
        s.line({x, row1}, {x, row1 - 20}, c1);
        s.line({x, row2}, {x, row2 + 20}, c2);
    } else {
        s.line({x, row1}, {x, row1 - 15}, c1);
        const double from = pair.blueAtP2 ? 42 : 115;
        if (pair.agree()) {
            s.line({x, from}, {x, from + 20}, c2);
            s.line({x, row1}, {x, row1 - 20}, c1);
        } else {
            s.line({x, from}, {x, from + 15}, c2);
        }
    }
}

// Prints one result row at (x, y) as lead, count, "d.h." and the formatted share with its tail,
// then appends the same pieces to results_. For the stored line the count goes through
// NumberText::printItem, the item form of the number that print receives.
void frmpol2::resultLine(double x, double y, QColor colour, const QString& lead, int count, double pct, const QString& tail)
{
    Surface& s = surface();
    s.foreColor = colour;
    s.currentX = x;
    s.currentY = y;
    const QString p = percent(pct) + tail;
    s.print({lead, double(count), QStringLiteral("d.h.  "), p});
    s.foreColor = Qt::black;
    results_.push_back(lead + NumberText::printItem(count) + QStringLiteral("d.h.  ") + p);
}

// Replaces this window with a new frmpol2 through startAfresh, after disabling Start so it cannot
// be pressed during the switch.
void frmpol2::startOver()
{
    button("cmdStart")->setEnabled(false);
    startAfresh([](Program& p) { return new frmpol2(p); });
}

Script frmpol2::script()
{
    Runner& run = runner();
    QPushButton* runButton = button("cmdStart");
    QScrollBar* speed = controls().scrollBar("hsbSpeed");
    // K = 2 gives 2 ms a flight frame at the slider's start: 20 ms lets a class follow the
    // pair (170 frames in about three and a half seconds); the first 201 pairs of a run get
    // 15 ms each, so their marks can be seen arriving.
    auto pace = [this, speed](int minimumMs) {
        runner().setFrameDelay(2, [speed] { return speed->value(); });
        runner().setMinimumFrameDelay(std::chrono::milliseconds(minimumMs));
    };
    // Reseeds the generator from the time of day in milliseconds on every call of script, before
    // any stage runs.
    program().random().seed(static_cast<std::uint64_t>(program().clock().secondsSinceMidnight() * 1000.0f));
    Surface& s = surface();

    // Every case ends in co_return, so each call of script performs one stage; the stage_ value
    // set inside selects the case for the next call.
    for (;;) {
        switch (stage_) {
        // Dispatches to the setup of the checked part. With no option checked it shows the choice
        // again and sets stage 2, which then starts part 1.
        case 0:
            button("cmdText")->setEnabled(true);
            if (option("opt1")->isChecked())
                setupOne();
            else if (option("opt2")->isChecked())
                setupTwo();
            else if (option("opt3")->isChecked())
                setupThree();
            else {
                runButton->show();
                button("cmdzuruck")->show();
                for (const char* name : {"opt1", "opt2", "opt3"})
                    option(name)->show();
                stage_ = 2;
            }
            co_await run.eventPump(0);
            co_return;
        case 2:
            setupOne();
            co_return;

        // Freezes the P1 angle from the slider, prints it beside P1, and swaps the P1 slider for
        // the P2 slider; stage 7 follows.
        case 4:
            angleP1_ = 90 - controls().scrollBar("hsbP1")->value();
            wipe(550, 340, 700, 360);
            s.printAt(550, 340, QStringLiteral("Polarisator P1  ") + QString::number(angleP1_) + QStringLiteral(" °"));
            showScroll(1, false);
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("&P2 drehen"));
            text(420, 440, QStringLiteral("<---Drehen Sie Polarisator 2, dann 'Weiter'"), kBlue);
            showScroll(2, true);
            stage_ = 7;
            co_return;

        // One animation loop serves four flights: 7 (part 1), 15 (part 2), 69 (part 3 until photon
        // 1 is near P1) and 70 (part 3 after P1 was turned). flightStage keeps the case because
        // stage_ is overwritten at the end.
        case 7:
        case 15:
        case 69:
        case 70: {
            const int flightStage = stage_;
            runButton->setEnabled(false);
            // Stage 7 freezes angleP2_ the same way stage 4 froze angleP1_, and it restarts the
            // flight at r_ = 0.
            if (flightStage == 7) {
                angleP2_ = 90 - controls().scrollBar("hsbP2")->value();
                wipe(20, 340, 140, 360);
                s.printAt(20, 340, QStringLiteral("Polarisator P2  ") + QString::number(angleP2_) + QStringLiteral(" °"));
                showScroll(2, false);
                setRunCaption(QStringLiteral("&Warten"));
                wipe(420, 440, 700, 460);
                axis(DrawStyle::DashDot, kBlue);
                r_ = 0;
            } else if (flightStage == 15) {
                s.printAt(520, 390, QStringLiteral("Beide Polarisatoren"));
                s.printAt(520, 410, QStringLiteral("gedreht um ") + NumberText::format(common_, QStringLiteral("##")) + QStringLiteral(" °"));
                showScroll(3, false);
                setRunCaption(QStringLiteral("Warten"));
                wipe(410, 440, 680, 460);
                s.printAt(245, 415, QStringLiteral("Photon 2"));
                s.printAt(305, 375, QStringLiteral("Photon 1"));
                s.printAt(240, 340, QStringLiteral("Quelle Q"));
                r_ = 0;
            } else if (flightStage == 69) {
                setRunCaption(QStringLiteral("Warten"));
            } else {
                setRunCaption(QStringLiteral("Warten"));
                axis(DrawStyle::Dot, kRed);
                wipe(420, 440, 680, 460);
                showScroll(3, false);
                photon(q1_ + double(r_) * kD1, kRed);
                axis(DrawStyle::Dot, kRed);
                source(kSource3, Qt::black);
            }
            s.fillStyle = FillStyle::Solid;
            pace(20);
            // Photon 1 is drawn only while its x stays below limit: 440 is P1's x, part 2 allows
            // 442, and stage 69 uses 1e9 because that flight stops at x = 410 anyway.
            const double limit = flightStage == 15 ? 442 : flightStage == 69 ? 1e9 : 440;
            for (;;) {
                ++r_;
                // Positions after r_ frames: photon 1 has moved r_ along +kD1 from q1_ and photon
                // 2 r_ along -kD1 from q2_.
                const Pt one = q1_ + double(r_) * kD1, two = q2_ - double(r_) * kD1;
                if (one.x < limit - kMargin)
                    photon(one, kRed);
                photon(two, kRed);
                co_await run.pacedFrame(flightStage);
                // The previous frame's photons are erased only after the paced frame, so the new
                // positions stay visible during the pause.
                const Pt oneBefore = q1_ + double(r_ - 1) * kD1, twoBefore = q2_ - double(r_ - 1) * kD1;
                if (oneBefore.x < std::min(limit, 440.0) - kMargin)
                    photon(oneBefore, s.backColor());
                photon(twoBefore, s.backColor());
                // Erasing a photon also cuts through the axis line, so the axis is redrawn after
                // every frame.
                if (flightStage == 7)
                    axis(DrawStyle::Dot, kBlue);
                if (flightStage == 69) {
                    axis(DrawStyle::Dot, kRed);
                    source(kSource3, Qt::black);
                    // Stage 69 ends once photon 1 reaches x = 410. From kSource3, x = 440 - (120 -
                    // r)·0.866 first reaches 410 at r = 86, which leaves photon 1 about 34 units
                    // short of P1 while P1 is turned.
                    if (!(one.x < 410))
                        break;
                    continue;
                }
                if (flightStage == 70) {
                    s.setFontSize(10);
                    text(298, 376, QStringLiteral("Quelle Q"), Qt::black);
                    axis(DrawStyle::Dot, kRed);
                }
                // The other flights end when photon 2 reaches P2. In stage 7 photon 2 is at
                // onAxis(190 + r), which meets onAxis(360) at r = 170; in stage 15 this happens at
                // r = 180, and in stage 70, continuing from r = 86, at r = 240.
                if (!(two.x > kP2.x + kMargin))
                    break;
            }
            s.fillStyle = FillStyle::Transparent;
            // After the flights of parts 1 and 2 the last photons are erased and both polarizers
            // redrawn, since the photons' circles overlapped them. The heading is then rewritten
            // for the 4000-pair run.
            if (flightStage == 7 || flightStage == 15) {
                photon(q1_ + double(r_) * kD1, s.backColor());
                photon(q2_ - double(r_) * kD1, s.backColor());
                polarizer(kP1, flightStage == 7 ? angleP1_ : common_);
                polarizer(kP2, flightStage == 7 ? angleP2_ : common_);
                wipe(1, 1, 670, 140);
                s.fillStyle = FillStyle::Solid;
                if (flightStage == 7) {
                    axis(DrawStyle::DashDot, kBlue);
                    source(q1_, kRed);
                    source(q2_, kRed);
                    text(250, 340, QStringLiteral("Q2; Q1"), Qt::black);
                    text(10, 30, QStringLiteral("Was Sie an 2 Photonen gesehen haben, führen nun 4000 Photonen-Paare aus."), Qt::black);
                } else {
                    wipe(20, 300, 150, 350);
                    text(10, 30, QStringLiteral("Was Sie an 2 Photonen gesehen haben, führen nun 4000 Paare aus."), Qt::black);
                    axis(DrawStyle::DashDot, kRed);
                    source(kSource2, kRed);
                    text(240, 340, QStringLiteral("Quelle Q"), Qt::black);
                }
                s.fillStyle = FillStyle::Transparent;
                text(10, 50, QStringLiteral("Treten sie in den blauen oder grünen Polarisator?"), Qt::black);
                text(245, 415, QStringLiteral("Photon 2"), Qt::black);
                text(305, 375, QStringLiteral("Photon 1"), Qt::black);
                button("cmdzuruck")->setEnabled(true);
                // Part 1 continues with run stage 88 and part 2 with 89.
                stage_ = flightStage == 7 ? 88 : 89;
            } else if (flightStage == 69) {
                // After the first part-3 flight, stage 65 lets the user turn P1 while photon 1
                // waits.
                stage_ = 65;
            } else {
                axis(DrawStyle::Dot, kRed);
                button("cmdzuruck")->setEnabled(true);
                // After photon 2 has arrived in part 3, stage 62 either restarts part 3 or
                // prepares its run.
                stage_ = 62;
            }
            setRunCaption(QStringLiteral("Weiter"));
            runButton->setEnabled(true);
            co_return;
        }

        // Shows slider 3 so P1 can be turned; photon 1 is redrawn at r_ after the wipe, and stage
        // 70 resumes the flight.
        case 65:
            co_await run.eventPump(65);
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("Warten"));
            wipe(310, 200, 680, 430);
            s.setFontSize(12);
            text(420, 440, QStringLiteral("<---P1 drehen, dann 'Weiter'"), kRed);
            s.setFontBold(true);
            showScroll(3, true);
            // The slider is already visible, so without blocking, setting it back to 90 would run
            // p3Moved and wipe and redraw P1 before the prompt.
            controls().scrollBar("hsbP3")->blockSignals(true);
            controls().scrollBar("hsbP3")->setValue(90);
            controls().scrollBar("hsbP3")->blockSignals(false);
            // Matches the slider reset: an untouched slider means P1 stays upright.
            turn_ = 0;
            setRunCaption(QStringLiteral("&P1 drehen"));
            text(520, 340, QStringLiteral("Sie drehen P1, bevor"), Qt::black);
            text(520, 360, QStringLiteral("Photon in P1 ankommt."), Qt::black);
            axis(DrawStyle::Dot, kRed);
            photon(q1_ + double(r_) * kD1, kRed);
            source(kSource3, Qt::black);
            text(298, 376, QStringLiteral("Quelle Q"), Qt::black);
            stage_ = 70;
            co_return;

        // End of the part-3 flight: either repeat part 3 from setupThree or write the heading for
        // its run, stage 54.
        case 62:
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("Warten"));
            source(kSource3, Qt::black);
            text(298, 376, QStringLiteral("Quelle Q"), Qt::black);
            if (takeAgain()) {
                runButton->setEnabled(true);
                setupThree();
                co_return;
            }
            s.drawWidth = 1;
            s.setFontSize(12);
            wipe(1, 1, 670, 140);
            text(10, 30, QStringLiteral("Was Sie an 2 Photonen gesehen haben, führen nun 4000 Photonenpaare aus."), Qt::black);
            text(10, 50, QStringLiteral("Treten sie in den blauen oder grünen Polarisator?"), Qt::black);
            runButton->setEnabled(true);
            setRunCaption(QStringLiteral("Weiter"));
            stage_ = 54;
            co_return;

        // Runs 4000 pairs: 88 for part 1, 89 for part 2 and 54 for part 3. The case first writes
        // headings and channel labels that differ by part, then resets the tallies, runs the
        // pairs, prints the totals and finally the result block.
        case 88:
        case 89:
        case 54: {
            const int runStage = stage_;
            wipe(1, 1, 670, runStage == 89 ? 120 : 140);
            if (runStage == 89) {
                wipe(410, 440, 680, 460);
                // Part 2 checks for a restart before its run starts, and returns to setupTwo.
                if (takeAgain()) {
                    runButton->setEnabled(false);
                    setupTwo();
                    co_return;
                }
            }
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("Warten"));
            s.setFontSize(10);
            s.drawWidth = 1;
            if (runStage == 88) {
                s.setFontBold(true);
                text(635, 3, QStringLiteral("Blau in P1"), kBlue);
                text(635, 57, QStringLiteral("Blau in P2"), kBlue);
                s.line({90, 75}, {700, 75}, kBlue);
                s.line({1, 146}, {700, 146}, kBlue);
                text(635, 78, QStringLiteral("Grün in P1"), kGreen);
                text(635, 130, QStringLiteral("Grün in P2"), kGreen);
                text(5, 150, QStringLiteral("a) Ist das Licht unpolarisiert?      b) Stimmen Treffer gleicher Farbe in P1 und P2 überein?"), Qt::black);
                text(20, 68, QStringLiteral("Die ersten 100 Treffer; übereinstimmende Marken sind länger."), Qt::black);
            } else if (runStage == 89) {
                wipe(100, 60, 400, 150);
                s.line({201, 75}, {700, 75}, Qt::black);
                s.line({1, 146}, {700, 146}, Qt::black);
                text(20, 65, QStringLiteral("Die ersten 100 Treffer"), Qt::black);
                s.setFontBold(true);
                text(615, 3, QStringLiteral("Blau in P1"), kBlue);
                text(615, 57, QStringLiteral("Blau in P2"), kBlue);
                text(615, 78, QStringLiteral("Grün in P1"), kGreen);
                text(615, 130, QStringLiteral("Grün in P2"), kGreen);
                text(480, 150, QStringLiteral("Ist das Licht polarisiert?"), Qt::black);
                text(480, 170, QStringLiteral("Stimmen Treffer überein?"), Qt::black);
                s.setFontBold(false);
            } else {
                wipe(10, 10, 430, 170);
                wipe(10, 10, 320, 240);
                s.line({201, 75}, {700, 75}, Qt::black);
                s.line({1, 146}, {700, 146}, Qt::black);
                s.setFontBold(true);
                text(5, 67, QStringLiteral("Die ersten 100 Treffer; übereinstimmende Marken sind länger."), Qt::black);
                text(480, 150, QStringLiteral("Ist das Licht polarisiert?"), Qt::black);
                text(480, 170, QStringLiteral("Stimmen alle Treffer überein?"), Qt::black);
                setRunCaption(QStringLiteral("&Warten"));
                text(630, 3, QStringLiteral("Blau in P1"), kBlue);
                text(630, 57, QStringLiteral("Blau in P2"), kBlue);
                text(630, 78, QStringLiteral("Grün in P1"), kGreen);
                text(630, 130, QStringLiteral("Grün in P2"), kGreen);
            }
            // Clears the tallies, the mark counter and the stored result lines, so a repeated run
            // starts from zero.
            counts_ = {};
            n_ = marks_ = 0;
            results_.clear();
            // Channel markers sit 20 to the side in part 3 and 15 in the other parts.
            const double side = runStage == 54 ? 20 : 15;
            const double a1 = part_ == 1 ? angleP1_ : part_ == 2 ? common_ : turn_;
            const double a2 = part_ == 1 ? angleP2_ : part_ == 2 ? common_ : 0.0;
            channelMarkers(kP1, a1, side);
            channelMarkers(kP2, a2, side);
            pace(15);
            bool restarted = false;
            // Part 3 counts its pairs from 1, so it still runs 4000 pairs but only indices 1 to
            // 199 draw marks.
            const int first = part_ == 3 ? 1 : 0;
            for (int i = first; i < first + 4000; ++i) {
                // Parts 1 and 3 pause before each early pair and part 2 after it; either way every
                // pair up to index 200 is paced at the 15 ms minimum set by pace(15), and the rest
                // run without pauses.
                if (part_ != 2 && i <= 200)
                    co_await run.pacedFrame(runStage);
                onePair(i);
                if (part_ == 2 && i <= 200)
                    co_await run.pacedFrame(runStage);
                // takeAgain is polled after every pair, so the 4000-pair loop can be abandoned at
                // any point; the part then restarts from its setup.
                if (takeAgain()) {
                    restarted = true;
                    break;
                }
            }
            if (restarted) {
                runButton->setEnabled(true);
                if (part_ == 1)
                    setupOne();
                else if (part_ == 2)
                    setupTwo();
                else
                    setupThree();
                co_return;
            }
            const PairCounts& c = counts_;
            s.setFontBold(true);
            // Prints one total at a fixed place in the given colour and resets the fore colour to
            // black.
            auto number = [&s](double x, double y, int v, QColor colour) {
                s.foreColor = colour;
                s.currentX = x;
                s.currentY = y;
                s.print({double(v)});
                s.foreColor = Qt::black;
            };
            if (part_ == 1) {
                text(550, 210, QStringLiteral("Photonen polarisiert"), Qt::black);
                text(550, 225, QStringLiteral("nach Blau bzw. Grün,"), Qt::black);
                text(550, 240, QStringLiteral("nicht mehr unpolarisiert"), Qt::black);
            }
            // Part 2 prints its four totals in black; parts 1 and 3 use the channel colours.
            const bool coloured = part_ != 2;
            number(655, 19, c.blueP1, coloured ? kBlue : Qt::black);
            number(655, 41, c.blueP2, coloured ? kBlue : Qt::black);
            number(655, 92, c.greenP1, coloured ? kGreen : Qt::black);
            number(655, 114, c.greenP2, coloured ? kGreen : Qt::black);
            setRunCaption(QStringLiteral("&Weiter"));
            runButton->setEnabled(true);
            // A second restart check between the totals and the result block lets the user repeat
            // the part without reading the shares.
            if (takeAgain()) {
                runButton->setEnabled(true);
                stage_ = 0;
                if (part_ == 1)
                    setupOne();
                else if (part_ == 2)
                    setupTwo();
                else
                    setupThree();
                co_return;
            }
            // Part 1 shares are taken against P1's totals: matching rows divide by blueP1 or
            // greenP1 of the same colour, and crossed rows by P1's colour in that pair.
            if (part_ == 1) {
                s.box({5, 180}, {345, 290}, kGreen);
                resultLine(10, 190, kBlue, QStringLiteral("Blau in P2 und Blau in P1: "), c.blueBlue, percentOf(c.blueBlue, c.blueP1), QStringLiteral(" %  "));
                resultLine(10, 205, kGreen, QStringLiteral("Grün in P2 und Grün in P1: "), c.greenGreen, percentOf(c.greenGreen, c.greenP1), QStringLiteral(" %   "));
                text(60, 220, QStringLiteral("Lange Striche: Soll jeweils  50 % von ca. 2000"), Qt::black);
                resultLine(10, 240, Qt::black, QStringLiteral("Blau in P2 und Grün in P1:"), c.greenBlue, percentOf(c.greenBlue, c.greenP1), QStringLiteral(" %  "));
                resultLine(10, 255, Qt::black, QStringLiteral("Grün in P2 und Blau in P1:"), c.blueGreen, percentOf(c.blueGreen, c.blueP1), QStringLiteral(" %  "));
                text(60, 270, QStringLiteral("Kurze Striche: Soll jeweils 50 % von ca. 2000"), Qt::black);
                wipe(20, 340, 140, 360);
                wipe(550, 340, 700, 360);
                s.printAt(20, 340, QStringLiteral("Polarisator P2  ") + QString::number(angleP2_) + QStringLiteral("°"));
                s.printAt(550, 340, QStringLiteral("Polarisator P1  ") + QString::number(angleP1_) + QStringLiteral("°"));
                s.drawWidth = 1;
                s.drawStyle = DrawStyle::Dash;
                s.line({5, 239}, {345, 239}, kGreen);
                s.drawStyle = DrawStyle::Solid;
                stage_ = 80;
            } else if (part_ == 2) {
                wipe(5, 160, 400, 210);
                s.setFontSize(10);
                s.box({5, 225}, {310, 335}, Qt::black);
                text(5, 150, QStringLiteral("Beide Photonen 1 und 2 sind zusammen erzeugt ('verschränkt')."), Qt::black);
                text(5, 170, QStringLiteral("Sie zeigen an parallelen Polarisationen gleiche Polarisation."), Qt::black);
                // In part 2 the two matching rows divide by all n_ pairs, and the two crossed rows
                // divide by the matching counts blueBlue and greenGreen.
                resultLine(10, 230, kBlue, QStringLiteral("Blau an P2 und Blau an P1: "), c.blueBlue, percentOf(c.blueBlue, n_), QStringLiteral(" %"));
                resultLine(10, 245, kGreen, QStringLiteral("Grün an P2 und Grün an P1: "), c.greenGreen, percentOf(c.greenGreen, n_), QStringLiteral(" %"));
                text(30, 260, QStringLiteral("Soll jeweils 50 % von allen 4000 Paaren"), Qt::black);
                resultLine(10, 280, Qt::black, QStringLiteral("Grün an P2 und Blau an P1:"), c.blueGreen, percentOf(c.blueGreen, c.blueBlue), QStringLiteral(" %"));
                resultLine(10, 295, Qt::black, QStringLiteral("Blau an P2 und Grün an P1:"), c.greenBlue, percentOf(c.greenBlue, c.greenGreen), QStringLiteral(" %"));
                text(30, 310, QStringLiteral("Soll jeweils  0 % von allen 4000 Paaren"), Qt::black);
                s.drawWidth = 1;
                s.drawStyle = DrawStyle::Dash;
                s.line({5, 279}, {310, 279}, kGreen);
                s.drawStyle = DrawStyle::Solid;
                stage_ = 92;
            } else {
                s.box({5, 165}, {350, 275}, kGreen);
                // Part 3 shares divide by P1's totals, and the tail names that total, e.g. "% von"
                // followed by blueP1.
                resultLine(10, 170, kBlue, QStringLiteral("Blau  an P2 und Blau an P1: "), c.blueBlue, percentOf(c.blueBlue, c.blueP1), QStringLiteral(" % von ") + QString::number(c.blueP1));
                resultLine(10, 185, kGreen, QStringLiteral("Grün  an P2 und Grün an P1: "), c.greenGreen, percentOf(c.greenGreen, c.greenP1), QStringLiteral(" % von ") + QString::number(c.greenP1));
                // Expected shares come from blueShare and greenShare of turn_, printed with
                // "###.0" beside the (cos ß)² and (sin ß)² labels.
                const QString longExpected = NumberText::format(100 * blueShare(turn_), QStringLiteral("###.0")) + QStringLiteral(" %");
                const QString shortExpected = NumberText::format(100 * greenShare(turn_), QStringLiteral("###.0")) + QStringLiteral(" %");
                text(20, 200, QStringLiteral("Lange Striche: Soll  100*(cos ß)² % =   ") + longExpected, Qt::black);
                resultLine(10, 220, Qt::black, QStringLiteral("Grün an P2 und Blau an P1:  "), c.blueGreen, percentOf(c.blueGreen, c.blueP1), QStringLiteral(" % von ") + QString::number(c.blueP1));
                resultLine(10, 235, Qt::black, QStringLiteral("Blau an P2 und Grün an P1:  "), c.greenBlue, percentOf(c.greenBlue, c.greenP1), QStringLiteral(" % von ") + QString::number(c.greenP1));
                text(20, 250, QStringLiteral("Kurze Striche: Soll  100*(sin ß)² % =  ") + shortExpected, Qt::black);
                // The two expected values follow the four result rows, so results_ ends with six
                // entries in part 3 and four in parts 1 and 2.
                results_ << longExpected << shortExpected;
                s.drawWidth = 1;
                s.drawStyle = DrawStyle::Dash;
                s.line({5, 219}, {350, 219}, kGreen);
                s.drawStyle = DrawStyle::Solid;
                stage_ = 90;
            }
            s.setFontBold(false);
            s.drawWidth = 2;
            // The next stage (80, 92 or 90) is already set, and the button is re-enabled after the
            // event pump returns.
            co_await run.eventPump(runStage);
            runButton->setEnabled(true);
            co_return;
        }

        // After the result of part 1 or 2: Again repeats the same part; otherwise part 1 leads to
        // part 2, and part 2 to part 3.
        case 80:
        case 92:
            if (takeAgain()) {
                runButton->setEnabled(true);
                if (stage_ == 80)
                    setupOne();
                else
                    setupTwo();
                co_return;
            }
            if (stage_ == 80) {
                setupTwo();
            } else {
                s.clear();
                setupThree();
            }
            co_return;

        // After the result of part 3: Again repeats it; otherwise all options are cleared and the
        // window is replaced by a fresh one.
        case 90:
            if (takeAgain()) {
                runButton->setEnabled(true);
                setupThree();
                co_return;
            }
            deselect({"opt1", "opt2", "opt3"});
            startOver();
            co_return;

        // Any other stage value ends the call without drawing.
        default:
            co_return;
        }
    }
}

}  // namespace epr
