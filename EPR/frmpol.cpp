/*
 * Runs demonstration 18b, polarized photons at a two-channel Blau/Grün polarizer, as a staged
 * window: each press of the run button resumes script(), which dispatches on stage_. Three option
 * buttons pick mode_: 1 sends photons tilted by beta_ at an upright polarizer, 2 turns the
 * polarizer by alpha_ and tilts the photons by beta_ against Blau, and 3 gives every photon a
 * random polarization. The setup methods draw a scene and set stage_, the slider handlers redraw
 * it as beta_ or alpha_ change, and the flight stages move a small photon picture along the beam.
 * Stages 28, 29 and 35 then sort 4000 photons into Blau or Grün by comparing a random draw with
 * pass_, and resultBlock prints the counts. All drawing shares c_, p_, alpha_, beta_, h_, j_,
 * pass_ and the hit counters.
 */
#include "frmpol.h"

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
const QColor kMark = rgb(255, 0, 0);
// Converts degrees to radians for every sin and cos below, since alpha_ and beta_ are kept in
// degrees.
constexpr double kDeg = std::numbers::pi / 180;
// Per-axis scale installed on the surface in photonSetup; photonAt multiplies logical coordinates
// by the same pair before Units::px, so the photon picture box lands where the surface would draw
// that point.
constexpr double kA = 16.97143, kB = 16.125;
// Beam direction, the unit vector (cos 30°, −sin 30°). start() steps back |p_| along it from c_:
// with c_ = (290, 220) and p_ = −200 the start is about (116.8, 320).
const Pt kD{0.8660254, -0.5};

// File-local component-wise Pt arithmetic used by all geometry here; scaling only takes the double
// on the left, as in 5.0 * g.
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

// Prompts printed at (350, 390). Stages 8 and 28/29/35 blank the band from y 390 to 410 to erase
// them once photons fly.
const QString kTurnPhoton = QStringLiteral("<--- Photonenpolarisation drehen, dann 'Weiter'");
const QString kTurnPolarizer = QStringLiteral("<--- Polarisator drehen, dann 'Weiter'");
const QString kOnePhoton = QStringLiteral("Was Sie an 1 Photon gesehen haben, führen nun 4000 Photonen aus.");

// Help dialog for options 1 and 2, chosen by textWindow; positions and sizes use the same units as
// the window spec.
ExplanationSpec polarizedText()
{
    return ExplanationSpec{
        QStringLiteral("frmpol_dlg1"),
        QSize(8835, 4260),
        {
            explanationText(0, 240, 120, 8400, 330, "1) Polarisierte Photonen am Polarisator für y (Blau) und x (Grün)").bold(),
            explanationText(1, 240, 480, 8400, 2100,
                            "Ein Einzelphoton kann nicht zerlegt werden, im Gegensatz zur Welle.          Vielmehr teilt sich "
                            "aus einem unter dem Winkel ß gegen y polarisierten Photonen- schwarm die Photonenzahl no in einen "
                            "x- und einen y-Anteil  nx  bzw. ny auf, proportional zu den Intensitäten Ix und Iy der zerlegten "
                            "Welle.                                 Für  die Photonenzahlen gilt:   ny  ~  cos²ß   und   nx  ~  "
                            "sin²ß.                            Diese Zahlen schwanken stochastisch (siehe Strich-Leiste oben).  "
                            "                         Im idealen y-, x-Polarisator geht kein Photon verloren."),
            explanationText(2, 240, 2640, 8400, 330, "2)  Blau- Grün-Polarisator um einen beliebigen Winkel gedreht ").bold(),
            explanationText(3, 240, 2970, 8400, 600,
                            "Auch dann kommt es nur auf die Winkel zwischen der Photonen- Polarisation  ß und den neuen "
                            "Richtungen Blau bzw. Grün  an.      Auch hier  gelten obige Formeln."),
            explanationOk(5880, 3660, 1215, 375),
        }};
}

// Help dialog for option 3, unpolarized light.
ExplanationSpec unpolarizedText()
{
    return ExplanationSpec{
        QStringLiteral("frmpol_dlg2"),
        QSize(7755, 3825),
        {
            explanationText(0, 240, 120, 7300, 330, "Licht einer Glühlampe fällt auf den Blau/Grün-Polarisator").bold(),
            explanationText(1, 240, 480, 7300, 300, "Die Simulation zeigt das experimentelle Ergebnis:"),
            explanationText(2, 240, 780, 7300, 900,
                            "Am Blau/Grün-Polarisator teilen sich die Treffer etwa gleich auf,          nach Blau und Grün, "
                            "gleichgültig wie dieser gedreht ist.                         Man spricht von unpolarisiertem Licht."),
            explanationText(3, 240, 1710, 7300, 600,
                            "Eine übliche Polarisationsfolie, ein y-Polarisator, die es nur nach y polarisiert, absorbiert etwa "
                            "die Hälfte der Photonen."),
            explanationText(4, 240, 2340, 7300, 600,
                            "Im Teil c des Programms werden zwei grundsätzlich verschiedene Deutungen für unpolarisiertes "
                            "Licht gegeben."),
            explanationText(5, 240, 2970, 5700, 300, "Teil d zeigt die Entscheidung im EPR-Paradoxon."),
            explanationOk(6120, 3300, 1215, 375),
        }};
}

// Window spec for 18b. hsbW runs 0–90 and starts at 60, which gives β = 30 in mode 1 through 90 −
// value; hsbP runs 0–90 and starts at 90, which gives α = 0. Both angle sliders, their labels and
// the photon box start hidden, and the setups reveal them with showOnly.
DemoSetup photonSetup()
{
    const QColor panel = rgb(255, 255, 192);
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmpol"),
        QStringLiteral("18b) Polarisation bei Photonen"),
        QSize(11880, 8385),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        8.25,
        {
            standard::controlPanel(2520, 7080, 9375, 1575),
            optionButton("optpol", 2640, 7200, 2775, 375, "1) polarisiertes Licht").pt(12).background(panel),
            optionButton("optgedr", 2640, 7560, 2775, 375, "2) Polarisator gedreht").pt(12).background(panel),
            optionButton("optunpol", 2640, 7920, 2775, 375, "3) unpolarisiertes Licht").pt(12).background(panel),
            standard::textButton(5520, 7200, 855, 615),
            standard::printButton(5520, 7800, 855, 495),
            standard::menuButton(6480, 7200, 1275, 1095, "  &Untermenü   Hauptmenü           Ende"),
            standard::runButton(7800, 7200, 1875, 735, "&Weiter"),
            standard::againButton(7800, 7920, 1875, 375, "&nochmal+Weiter"),
            standard::speedLabel(9720, 7200, 2055, 615, "  Kurzhalt: Klick unten ", "schnell                  langsam"),
            standard::speedSlider(9720, 7800, 2055, 495, 1, 2000, 1000),
            hScrollBar("hsbW", 2520, 6240, 3255, 375, 0, 90, 60).hidden(),
            label("lblW", 2640, 6000, 2895, 255, " 90°             60°      45°      30°             0°     ")
                .background(Qt::white).foreground(rgb(255, 0, 0)).hidden(),
            label("lblW2", 2760, 5880, 2895, 375, " 0°              30°    45°    60°            90°")
                .pt(9.75).background(Qt::white).foreground(rgb(255, 0, 0)).hidden(),
            label("lblWZ", 2580, 6720, 3255, 375, "Winkel   Photonenpolarisation")
                .pt(12).background(Qt::white).foreground(rgb(0, 0, 255)).hidden(),
            hScrollBar("hsbP", 2520, 6255, 3255, 495, 0, 90, 90).hidden(),
            label("lblP", 2760, 5880, 2895, 375, "90°              60°     45°    30°             0°")
                .background(Qt::white).foreground(rgb(0, 0, 255)).hidden(),
            label("lblPZ", 2700, 6720, 3675, 375, "Polarisator-Winkel")
                .pt(12).background(Qt::white).foreground(rgb(0, 0, 255)).hidden(),
            pictureBox("PicP", 2700, 3060, 735, 855).background(Qt::white).borderless().logicalScale(15, 15.28833).hidden(),
            standard::pic2(),
        }};
    // The surface scale must equal kA, kB, or photonAt would place the photon box off the drawn
    // beam.
    s.scale = {kA, kB};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 20;
    s.frozenWhenPrinting = {QStringLiteral("PicP"), QStringLiteral("Pic2")};
    s.textButton = QStringLiteral("-");
    return s;
}

}  // namespace

// Constructor: red fill colour, the option and slider wiring, and the run and text buttons kept
// disabled until optionChosen enables them.
frmpol::frmpol(Program& program) : StageWindow(program, photonSetup())
{
    surface().fillColor = rgb(255, 0, 0);
    controls().pictureBox("PicP")->drawWidth = 2;
    // Each click passes its own literal name to optionChosen; string literals live for the whole
    // program, so capturing the pointer is enough.
    for (const char* name : {"optpol", "optgedr", "optunpol"})
        connect(option(name), &QAbstractButton::clicked, this, [this, name] { optionChosen(name); });
    connect(controls().scrollBar("hsbW"), &QScrollBar::valueChanged, this, &frmpol::photonAngleMoved);
    connect(controls().scrollBar("hsbP"), &QScrollBar::valueChanged, this, &frmpol::polarizerAngleMoved);
    button("cmdStart")->setEnabled(false);
    button("cmdText")->setEnabled(false);
    drawIntroduction();
}

ExplanationSpec frmpol::textWindow()
{
    // Help text follows the checked option: the polarized dialog for options 1 or 2, otherwise the
    // unpolarized one.
    const bool polarized = (option("optpol")->isChecked() || option("optgedr")->isChecked()) && !option("optunpol")->isChecked();
    return polarized ? polarizedText() : unpolarizedText();
}

// ----- drawing helpers -----

void frmpol::line(Pt a, Pt b, QColor colour) { surface().line({a.x, a.y}, {b.x, b.y}, colour); }
void frmpol::circle(Pt c, double r, QColor colour) { surface().circle({c.x, c.y}, r, colour); }
// Sets the colour for this one print and then resets it to black, so a later Surface::print prints
// black unless its caller sets foreColor itself.
void frmpol::text(double x, double y, const QString& t, QColor colour)
{
    surface().foreColor = colour;
    surface().printAt(x, y, t);
    surface().foreColor = Qt::black;
}

// Beam origin: c_ moved by p_ along kD. p_ is negative, so the origin lies behind the polarizer.
Pt frmpol::start() const { return c_ + p_ * kD; }
// Blau arm direction turned by alpha_: at α = 0 it is (0, −1), toward smaller y; at α = 30 it is
// (−0.5, −0.866).
Pt frmpol::ub() const { return {-std::sin(alpha_ * kDeg), -std::cos(alpha_ * kDeg)}; }
// Grün arm direction, perpendicular to ub() for any α (their dot product is −sin·cos + cos·sin =
// 0); at α = 0 it is (1, 0).
Pt frmpol::ug() const { return {std::cos(alpha_ * kDeg), -std::sin(alpha_ * kDeg)}; }

// The red polarization stroke is (h_, j_) of length 75, drawn from a point toward point − (h_,
// j_), i.e. 75·(−sin θ, −cos θ), which is ub() evaluated at θ. pass_ takes blueShare(beta_), the
// same value resultBlock prints as the expected blue share; mode 3 overwrites it per photon.
void frmpol::computePolarization()
{
    // In mode 2 the stroke must stand β away from the turned Blau arm, so θ = α − β: with α = 20
    // and β = 30 we get θ = −10, h_ ≈ −13.0, j_ ≈ 73.9. Other modes measure β from the vertical.
    const double theta = mode_ == 2 ? alpha_ - beta_ : beta_;
    h_ = 75 * std::sin(theta * kDeg);
    j_ = 75 * std::cos(theta * kDeg);
    pass_ = blueShare(beta_);
}

// Full red beam from start() to the polarizer centre c_.
void frmpol::beam() { line(start(), c_, kRed); }

// Arrowhead at |p_|/divisor back from c_ along the beam: divisor 1.5 with p_ = −200 puts it about
// 133 units from c_. The two strokes are fixed offsets and do not turn with kD.
void frmpol::beamArrow(double divisor)
{
    const Pt a = c_ + (p_ / divisor) * kD;
    line(a, a + Pt{-15, 3}, kRed);
    line(a, a + Pt{-12, 14}, kRed);
}

// One red polarization stroke ending at at − (h_, j_); see computePolarization.
void frmpol::polarizationLine(Pt at) { line(at, at - Pt{h_, j_}, kRed); }

// Moves the picture box so its local point (20, 20) sits on at, then redraws the photon there: a
// circle of radius 10 crossed by a stroke of ±(h_, j_)/3, 50 units long in all, in the current
// polarization.
void frmpol::photonAt(Pt at)
{
    Surface* pic = controls().pictureBox("PicP");
    pic->move(Units::px((at.x - 20) * kA), Units::px((at.y - 20) * kB));
    pic->clear();
    pic->circle({20, 20}, 10, kRed);
    pic->line({20 - h_ / 3, 20 - j_ / 3}, {20 + h_ / 3, 20 + j_ / 3}, kRed);
    pic->foreColor = Qt::black;
    pic->printAt(3, 35, QStringLiteral("Photon"));
    pic->show();
}

// Key in the lower left whose symbol uses the current h_ and j_, so it follows the chosen angle;
// the font size is set back to 12 for later text.
void frmpol::legend()
{
    Surface& s = surface();
    s.setFontSize(10);
    text(5, 425, QStringLiteral("Symbol für die"), kRed);
    text(5, 440, QStringLiteral("Polarisation des"), kRed);
    text(5, 455, QStringLiteral("Photons"), kRed);
    s.setFontSize(12);
    circle({60, 400}, 10, kRed);
    line({60 - h_ / 3, 400 - j_ / 3}, {60 + h_ / 3, 400 + j_ / 3}, kRed);
}

// Upright polarizer for mode 1: a 220-wide square, a vertical Blau bar and a horizontal Grün bar,
// with the central 10×10 crossing boxed in the background colour.
void frmpol::uprightPolarizer()
{
    Surface& s = surface();
    const double x = c_.x, y = c_.y;
    s.box({x - 110, y - 110}, {x + 110, y + 110}, kBlue);
    s.box({x - 5, y - 105}, {x + 5, y + 105}, kBlue);
    s.box({x - 100, y - 5}, {x + 100, y + 5}, kGreen);
    s.box({x - 5, y - 5}, {x + 5, y + 5}, s.backColor());
    s.setFontBold(true);
    text(x + 9, y - 100, QStringLiteral("y"), kBlue);
    text(x + 85, y + 5, QStringLiteral("x"), kGreen);
    text(x - 85, y - 135, QStringLiteral("Blau-Grün-Polarisator"), kBlue);
    s.setFontBold(false);
}

// Polarizer turned by alpha_: a cross whose Blau and Grün arms reach 95 from c_, plus a 220-wide
// square frame turned the same way; firstTwoGreen colours the first two sides of the frame green,
// the rest red.
void frmpol::turnedPolarizer(bool firstTwoGreen)
{
    const Pt b = ub(), g = ug();
    // The plus-shaped cross: arms of half-width 5 reaching 95 along ±Blau and ±Grün.
    for (int sign : {1, -1}) {
        const Pt tipB = c_ + (95.0 * sign) * b;
        const Pt tipG = c_ + (95.0 * sign) * g;
        // Each arm is outlined by two sides 5 either side of its axis and a cap at the tip; sign =
        // −1 draws the opposite arm.
        line(c_ + 5.0 * g + (5.0 * sign) * b, tipB + 5.0 * g, kBlue);
        line(c_ - 5.0 * g + (5.0 * sign) * b, tipB - 5.0 * g, kBlue);
        line(tipB + 5.0 * g, tipB - 5.0 * g, kBlue);
        line(c_ + 5.0 * b + (5.0 * sign) * g, tipG + 5.0 * b, kGreen);
        line(c_ - 5.0 * b + (5.0 * sign) * g, tipG - 5.0 * b, kGreen);
        line(tipG + 5.0 * b, tipG - 5.0 * b, kGreen);
    }
    const double r = 110 * std::sqrt(2.0);
    // First corner of the frame, at distance 110√2 from c_. At α = 0 it is c_ − (110, 110), the
    // corner with the smallest x and y.
    Pt corner = c_ - Pt{r * std::cos((45 - alpha_) * kDeg), r * std::sin((45 - alpha_) * kDeg)};
    // The sides go along +Grün, −Blau, −Grün and +Blau, each 220 long, so after four steps the
    // walk returns to the first corner.
    const Pt steps[4] = {220.0 * g, -220.0 * b, -220.0 * g, 220.0 * b};
    for (int k = 0; k < 4; ++k) {
        const Pt next = corner + steps[k];
        line(corner, next, firstTwoGreen && k < 2 ? kGreen : kRed);
        corner = next;
    }
}

// Dotted red strokes along the beam show the polarization all the way from the polarizer back to
// the source; width 2 and solid style are restored afterwards because other drawing relies on
// them.
void frmpol::ribbon()
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    const Pt hj{h_, j_};
    // One stroke every 20 units from c_ back to start(): with p_ = −200 that is 11 strokes, at i =
    // 0, 20, …, 200.
    for (int i = 0; i <= std::abs(p_); i += 20)
        line(c_ - i * kD, c_ - i * kD - hj, kRed);
    // Joins the stroke tips with a line parallel to the beam.
    line(c_ - hj, start() - hj, kRed);
    s.drawWidth = 2;
    s.drawStyle = DrawStyle::Solid;
}

// Places the ß label near the start of the beam, shifting left as β grows: β = 30 gives x = 96.5,
// β = 90 gives 81.5. withArrow adds a downward arrow from y 195 to 260.
void frmpol::angleMark(bool withArrow)
{
    const double x = 104 - beta_ / 4;
    text(x, c_.y + 45, QStringLiteral("ß"), kRed);
    if (withArrow) {
        line({x, 195}, {x, 260}, kRed);
        line({x, 260}, {x - 5, 250}, kRed);
        line({x, 260}, {x + 5, 250}, kRed);
    }
}

void frmpol::lightSource()
{
    // Lamp for mode 3, 230 units back from c_ along the beam; k = 25/√2 puts the ends of the X on
    // the circle of radius 25.
    const Pt q = c_ - 230.0 * kD;
    const double k = 25 / std::sqrt(2.0);
    circle(q, 25, kRed);
    line(q - Pt{k, k}, q + Pt{k, k}, kRed);
    line(q - Pt{k, -k}, q + Pt{k, -k}, kRed);
}

// Exit marker for one channel: a circle of radius 10 and a bar 30 either side along direction.
void frmpol::channelSymbol(Pt centre, Pt direction, QColor colour)
{
    circle(centre, 10, colour);
    line(centre - 30.0 * direction, centre + 30.0 * direction, colour);
}

// Baseline of the tick strip at y 40; the 200 ticks at 3.2 spacing end near x 650, and mode 3
// draws the line further, to 740.
void frmpol::tickBase() { line({10, 40}, {mode_ == 3 ? 740.0 : 690.0, 40}, Qt::black); }

// Sorts one photon: it counts in n_, goes to Blau when float(u) < pass_ and otherwise to Grün, and
// drops a dot at count/41 along both ends of that arm, so the arms fill up as hits pile up (2000
// hits reach 48.8, 4000 reach 97.6). The choice is returned for the tick strip.
bool frmpol::decide(double u)
{
    ++n_;
    const bool blue = static_cast<float>(u) < pass_;
    if (blue) {
        ++nB_;
        circle(c_ + (nB_ / 41.0) * ub(), 2, kBlue);
        circle(c_ - (nB_ / 41.0) * ub(), 2, kBlue);
    } else {
        ++nG_;
        circle(c_ + (nG_ / 41.0) * ug(), 2, kGreen);
        circle(c_ - (nG_ / 41.0) * ug(), 2, kGreen);
    }
    return blue;
}

// ----- the window's own handlers -----

void frmpol::drawIntroduction()
{
    // Start screen with the three questions and a red arrow pointing down at the option buttons;
    // the drawing width is 1 for this screen and is set back to 2 at the end.
    Surface& s = surface();
    s.setFontSize(14);
    s.printAt(70, 40, QStringLiteral("Einstein-Podolsky-Rosen-Paradoxon (EPR) mit Hilfe polarisierter Photonen"));
    s.setFontSize(12);
    s.drawWidth = 1;
    s.printAt(70, 110, QStringLiteral("Erste Simulation: Gilt die in Teil a demonstrierte Zerlegung einer polarisierten Welle"));
    s.printAt(85, 130, QStringLiteral("                         am Polarisator auch für die nicht teilbaren Photonen?"));
    s.printAt(70, 180, QStringLiteral("Zweite Simulation: Was geschieht, wenn man den Blau-Grün-Polarisator dreht?"));
    s.printAt(70, 210, QStringLiteral("Dritte Simulation: Was zeigt der beliebig gedrehte Polarisator bei unpolarisiertem Licht?"));
    text(165, 390, QStringLiteral("Bitte wählen, dann Horizontalregler betätigen"), kMark);
    line({160, 402}, {160, 435}, kMark);
    line({160, 435}, {155, 425}, kMark);
    line({160, 435}, {165, 425}, kMark);
    s.drawWidth = 2;
}

// Handles an option click: hides the other two options, enables run and text, and presses run, so
// script() at stage 0 reads the checked option.
void frmpol::optionChosen(const char* chosen)
{
    // Clicks are ignored while the window is not shown.
    if (!isVisible())
        return;
    for (const char* name : {"optpol", "optgedr", "optunpol"})
        if (QString::fromLatin1(name) != QString::fromLatin1(chosen))
            option(name)->hide();
    button("cmdStart")->setEnabled(true);
    button("cmdText")->setEnabled(true);
    if (QString::fromLatin1(chosen) == QStringLiteral("optgedr"))
        setRunCaption(QStringLiteral("&Weiter"));
    pressRun();
}

// Hides first and then shows, so a name listed in both ends up shown.
void frmpol::showOnly(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden)
{
    for (const char* name : hidden)
        controls().widget(QString::fromLatin1(name))->hide();
    for (const char* name : shown)
        controls().widget(QString::fromLatin1(name))->show();
}

// Maps the photon slider to β. Modes 1 and 3 use 90 − value, so the start value 60 gives 30 and
// matches lblW, whose scale runs from 90° to 0°; mode 2 uses the value directly, matching lblW2,
// which runs from 0° to 90°.
void frmpol::photonAngleMoved(int value)
{
    // Value changes on the slider while it is hidden do not redraw.
    if (!controls().scrollBar("hsbW")->isVisible())
        return;
    beta_ = mode_ == 2 ? value : 90 - value;
    photonAngleScene();
}

// Redraws the scene for a new β: clears everything above y 425, recomputes h_ and j_, and enables
// run as "Weiter". In the flow, moving the slider is what unlocks the next stage, because setupOne
// and stage 7 leave run disabled.
void frmpol::photonAngleScene()
{
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    s.filledBox({0, 0}, {700, 425}, s.backColor());
    s.fillStyle = FillStyle::Transparent;
    // Mode 1 keeps the polarizer upright whatever alpha_ was.
    if (mode_ == 1)
        alpha_ = 0;
    computePolarization();
    const QString reading = mode_ == 2 ? QStringLiteral("Photonen gegen Blau ß = ") : QStringLiteral("Photonen-Polarisation ");
    controls().label("lblWZ")->setText(reading + QString::number(beta_) + QStringLiteral("°"));
    const Pt st = start();
    // Mode 2 shows the components on the turned axes: 75 cos β along Blau and 75 sin β along Grün;
    // with β = 30 they are about 65.0 and 37.5.
    if (mode_ == 2) {
        const Pt eb = st + (75 * std::cos(beta_ * kDeg)) * ub();
        const Pt eg = st + (75 * std::sin(beta_ * kDeg)) * ug();
        line(st, eb, kBlue);
        circle(eb, 4, kBlue);
        line(st, eg, kGreen);
        circle(eg, 4, kGreen);
    } else {
        line({st.x - 60, st.y}, {st.x + 60, st.y}, kGreen);
        line(st, {st.x, st.y - 60}, kBlue);
    }
    beamArrow();
    ribbon();
    polarizationLine(c_);
    if (mode_ == 1)
        polarizationLine(st);
    beam();
    circle(st - Pt{h_, j_}, 4, kRed);
    circle(c_ - Pt{h_, j_}, 4, kRed);
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("&Weiter"));
    if (mode_ == 1)
        angleMark(false);
    turnedPolarizer(true);
    s.setFontBold(true);
    text(350, 390, kTurnPhoton, kRed);
    s.setFontBold(false);
    photonAt(st);
    legend();
}

// The value argument is unused because polarizerAngleScene reads the slider itself.
void frmpol::polarizerAngleMoved(int value)
{
    if (!controls().scrollBar("hsbP")->isVisible())
        return;
    (void)value;
    polarizerAngleScene();
}

// Redraws for a new polarizer angle. The clear stops at y 380, so the prompt at y 390 survives.
void frmpol::polarizerAngleScene()
{
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    s.filledBox({0, 0}, {700, 380}, s.backColor());
    s.fillStyle = FillStyle::Transparent;
    // Inverted slider: 90 gives α = 0 and 60 gives α = 30, matching lblP, which runs from 90° down
    // to 0°.
    alpha_ = 90 - controls().scrollBar("hsbP")->value();
    controls().label("lblPZ")->setText(QStringLiteral("Polarisator-Winkel =  ") + QString::number(alpha_) + QStringLiteral("°"));
    beam();
    const Pt st = start();
    if (mode_ == 3) {
        lightSource();
    } else {
        line(st, st + (75 * std::cos(alpha_ * kDeg)) * ub(), kBlue);
        line(st, st + (75 * std::sin(alpha_ * kDeg)) * ug(), kGreen);
        polarizationLine(st);
        beamArrow();
    }
    turnedPolarizer(false);
    setRunCaption(QStringLiteral("&Weiter"));
    button("cmdStart")->setEnabled(true);
}

// ----- the simulations -----

void frmpol::setupOne()
{
    // Mode 1 start: c_ = (290, 220), p_ = −200, α = 0, and β = 30 to match hsbW's start of 60. It
    // reveals the photon slider and leaves run disabled until the slider is moved; stage_ 5 makes
    // the next run press fly the photon.
    Surface& s = surface();
    s.clear();
    showOnly({}, {"optunpol", "optgedr"});
    button("cmdzuruck")->setEnabled(false);
    c_ = {290, 220};
    p_ = -200;
    alpha_ = 0;
    beta_ = 30;
    computePolarization();
    s.drawWidth = 2;
    s.setFontSize(12);
    const Pt st = start();
    beam();
    circle(st - Pt{h_, j_}, 3, kRed);
    text(5, 110, QStringLiteral("Rot: Polarisationsrichtung"), kRed);
    text(5, 130, QStringLiteral("der Photonen,"), kRed);
    text(5, 150, QStringLiteral("geneigt um Winkel ß"), kRed);
    legend();
    text(5, 170, QStringLiteral("gegen blauen Polarisator"), kBlue);
    angleMark(true);
    // Projections of the red stroke: Blau vertical of length j_ and Grün horizontal of length h_.
    line(st, st - Pt{0, j_}, kBlue);
    line(st - Pt{h_, 0}, st, kGreen);
    s.setFontBold(true);
    polarizationLine(st);
    uprightPolarizer();
    beamArrow(1.5);
    ribbon();
    polarizationLine(st);
    circle(st - Pt{h_, j_}, 4, kRed);
    circle(c_ - Pt{h_, j_}, 4, kRed);
    s.setFontBold(true);
    text(350, 390, kTurnPhoton, kRed);
    s.setFontBold(false);
    showOnly({"lblW", "hsbW", "lblWZ"}, {});
    button("cmdStart")->setEnabled(false);
    setRunCaption(QStringLiteral("&Photon drehen"));
    stage_ = 5;
}

void frmpol::pictureOfStageFive()
{
    // Clean redraw for the flight with β fixed: the slider is hidden first so the angle cannot
    // change mid-flight, and run shows "Warten" and stays disabled.
    Surface& s = surface();
    showOnly({}, {"lblW", "hsbW"});
    setRunCaption(QStringLiteral("&Warten"));
    button("cmdStart")->setEnabled(false);
    computePolarization();
    s.clear();
    const Pt st = start();
    beam();
    polarizationLine(st);
    circle(st - Pt{h_, j_}, 4, kRed);
    beamArrow();
    text(5, 110, QStringLiteral("Rot: Polarisationsrichtung"), kRed);
    text(5, 130, QStringLiteral("der Photonen, geneigt um  "), kRed);
    text(5, 150, QStringLiteral("Winkel ß = ") + QString::number(beta_) + QStringLiteral("°"), kRed);
    text(5, 170, QStringLiteral("gegen blauen Polarisator"), kBlue);
    line(st, st - Pt{0, j_}, kBlue);
    circle(st - Pt{0, j_}, 4, kBlue);
    line(st - Pt{h_, 0}, st, kGreen);
    circle(st - Pt{h_, 0}, 4, kGreen);
    uprightPolarizer();
    ribbon();
    angleMark(false);
}

void frmpol::setupTwo()
{
    // Mode 2 start: the polarizer angle is chosen first. The photon begins vertical (h_ = 0, j_ =
    // 75, pass_ = 1), alpha_ comes from hsbP, and stage_ 7 swaps to the photon slider on the next
    // press.
    Surface& s = surface();
    s.clear();
    showOnly({}, {"optunpol", "optpol"});
    button("cmdzuruck")->setEnabled(false);
    setRunCaption(QStringLiteral("&Polarisator drehen"));
    c_ = {290, 220};
    p_ = -240;
    flight_ = 0;
    n_ = 0;
    s.setFontBold(true);
    text(350, 390, kTurnPolarizer, kBlue);
    s.setFontBold(false);
    button("cmdStart")->setEnabled(true);
    alpha_ = 90 - controls().scrollBar("hsbP")->value();
    h_ = 0;
    j_ = 75;
    pass_ = 1;
    const Pt st = start();
    beam();
    line(st, st + (75 * std::cos(alpha_ * kDeg)) * ub(), kBlue);
    line(st, st + (75 * std::sin(alpha_ * kDeg)) * ug(), kGreen);
    polarizationLine(st);
    beamArrow();
    text(5, 150, QStringLiteral("Rot: Polarisationsrichtung"), kRed);
    text(5, 170, QStringLiteral("der Photonen, gegen Blau,"), kRed);
    text(5, 190, QStringLiteral("geneigt um Winkel ß "), kBlue);
    turnedPolarizer(false);
    showOnly({"hsbP", "lblP", "lblPZ"}, {});
    button("cmdStart")->setEnabled(false);
    stage_ = 7;
}

void frmpol::setupThree()
{
    // Mode 3 start: mode_ is already 3, so polarizerAngleScene draws the lamp in place of
    // components; stage_ 35 goes straight to the 4000-photon run.
    Surface& s = surface();
    s.setFontSize(12);
    s.clear();
    showOnly({}, {"optpol", "optgedr"});
    c_ = {300, 220};
    p_ = -190;
    s.setFontBold(true);
    text(50, 50, QStringLiteral("Spielt bei unpolarisiertem Licht die Einstellung des Polarisators eine Rolle?"), Qt::black);
    s.setFontBold(false);
    s.drawWidth = 2;
    polarizerAngleScene();
    beam();
    beamArrow();
    turnedPolarizer(false);
    s.setFontBold(true);
    text(5, 220, QStringLiteral("Glühlampenlicht fällt"), kRed);
    text(5, 240, QStringLiteral("unpolarisiert auf den"), kRed);
    text(5, 260, QStringLiteral("Blau/Grün-Polarisator."), kRed);
    lightSource();
    text(350, 390, kTurnPolarizer, kBlue);
    s.setFontBold(false);
    button("cmdStart")->setEnabled(false);
    showOnly({"lblP", "hsbP", "lblPZ"}, {});
    setRunCaption(QStringLiteral("Polarisator drehen"));
    stage_ = 35;
}

void frmpol::afterFlight()
{
    // Clears the top band where the tick strip will go, announces the 4000-photon run and enables
    // run for it.
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    s.filledBox({1, 1}, {670, 60}, s.backColor());
    s.fillStyle = FillStyle::Transparent;
    text(10, 30, kOnePhoton, Qt::black);
    button("cmdStart")->setEnabled(true);
    setRunCaption(QStringLiteral("Weiter"));
}

void frmpol::runHeadings(bool firstHundred)
{
    // Clears the top band, draws the tick baseline and the headings (mode 3 gets the "first 100"
    // wording), then zeroes every counter so each run starts its counts and tick positions at 0.
    Surface& s = surface();
    s.fillStyle = FillStyle::Solid;
    s.filledBox({1, 1}, {670, 60}, s.backColor());
    s.fillStyle = FillStyle::Transparent;
    tickBase();
    if (firstHundred) {
        text(10, 2, QStringLiteral("Blau: Die ersten 100 Treffer im blauen Polarisator"), kBlue);
        text(10, 60, QStringLiteral("Grün: Die ersten 100 Treffer im grünen Polarisator"), kGreen);
    } else {
        text(10, 2, QStringLiteral("Blau: Treffer im blauen Polarisator"), kBlue);
        text(10, 60, QStringLiteral("Grün: Treffer im grünen Polarisator"), kGreen);
    }
    n_ = nB_ = nG_ = nBoth_ = ticks_ = 0;
}

void frmpol::resultBlock()
{
    // Prints the counts, the measured shares with their expected values, and a red frame. Its x
    // position and row spacing depend on mode_.
    Surface& s = surface();
    s.setFontSize(12);
    const double x0 = mode_ == 1 ? 450 : mode_ == 2 ? 490 : 470;
    text(480, 5, QStringLiteral("Trefferzahl in Blau bzw. Grün:"), Qt::black);
    s.currentX = 655;
    s.currentY = mode_ == 2 ? 23 : 20;
    s.print({double(nB_)});
    s.currentX = 655;
    s.currentY = mode_ == 2 ? 41 : mode_ == 3 ? 40 : 45;
    s.print({double(nG_)});
    s.currentX = 480;
    s.currentY = mode_ == 2 ? 59 : 60;
    s.print({QStringLiteral("Zahl aller Photonen : "), double(n_)});
    // n_ is 4000 here, since the run loop reaches resultBlock only after all 4000 decisions; for
    // example, nB_ = 3000 prints 75.0 %.
    const double bShare = 100.0 * nB_ / n_, gShare = 100.0 * nG_ / n_;
    const QString blueLine = QStringLiteral("blauer Anteil: ") + NumberText::format(bShare, QStringLiteral("##0.0 ")) + QStringLiteral(" %");
    const QString greenLine = QStringLiteral("grüner Anteil: ") + NumberText::format(gShare, QStringLiteral("##0.00")) + QStringLiteral(" %");
    QString blueExpected, greenExpected;
    // Mode 3 always expects 50 %; the others compute the expected shares from β.
    if (mode_ == 3) {
        blueExpected = greenExpected = QStringLiteral("Soll: 50 %");
    } else {
        blueExpected = (mode_ == 1 ? QStringLiteral("Soll: 100*(cos ß)^2 = ") : QStringLiteral("Soll: 100*cos²ß   = ")) +
                       NumberText::format(100 * blueShare(beta_), QStringLiteral("##0.0")) + QStringLiteral(" %");
        greenExpected = (mode_ == 1 ? QStringLiteral("Soll: 100*(sin ß)^2 = ") : QStringLiteral("Soll: 100*sin²ß  = ")) +
                        NumberText::format(100 * greenShare(beta_), QStringLiteral("##0.0")) + QStringLiteral(" %");
    }
    text(x0, 100, blueLine, kBlue);
    text(x0, 120, blueExpected, kBlue);
    text(x0, 145, greenLine, kGreen);
    text(x0, 165, greenExpected, kGreen);
    text(x0, 190, QStringLiteral("Zahl der gemeinsamen Treffer "), Qt::black);
    s.currentX = x0;
    s.currentY = 210;
    // decide puts each photon into exactly one channel, so this count stays at the zero
    // runHeadings set.
    s.print({QStringLiteral("in Blau und in Grün: "), double(nBoth_)});
    // Keeps the four share lines for later use.
    results_ = {blueLine, blueExpected, greenLine, greenExpected};
    if (mode_ == 1)
        s.box({440, 95}, {660, 235}, kRed);
    else if (mode_ == 2)
        s.box({480, 90}, {685, 300}, kRed);
    else
        s.box({465, 95}, {690, 280}, kRed);
}

// Shows all three options again and clears the one named.
void frmpol::backToChoice(const char* deselected)
{
    showOnly({"optpol", "optgedr", "optunpol"}, {});
    deselect({deselected});
}

// Disables the buttons, clears the picture and hands a factory to startAfresh, which builds a new
// frmpol.
void frmpol::startOver()
{
    button("cmdzuruck")->setEnabled(false);
    button("cmdStart")->setEnabled(false);
    surface().clear();
    startAfresh([](Program& p) { return new frmpol(p); });
}

Script frmpol::script()
{
    // Each run press resumes this coroutine. The loop dispatches on stage_ until a co_return ends
    // the press, while continue re-dispatches at once; after takeAgain() the code sets stage_ to 0
    // and continues, which rebuilds the chosen mode. Stage chain: 0 → 5, 7 or 35; 5 → 28; 7 → 8 →
    // 29; 28/29/35 → 10, 26 or 27; 27 → 40; 10, 26 and 40 start over.
    Runner& run = runner();
    QPushButton* runButton = button("cmdStart");
    runButton->show();
    Random& random = program().random();
    QScrollBar* speed = controls().scrollBar("hsbSpeed");
    // Frame delay uses constant k and the speed slider's value read each frame, with a floor of
    // minimumMs.
    auto delayConstant = [this, speed](double k, int minimumMs) {
        runner().setFrameDelay(k, [speed] { return speed->value(); });
        runner().setMinimumFrameDelay(std::chrono::milliseconds(minimumMs));
    };

    for (;;) {
        switch (stage_) {
        // Reads the checked option, sets mode_ and builds that mode's first scene.
        case 0:
            runButton->setEnabled(false);
            showOnly({"optpol", "optgedr", "optunpol"}, {});
            if (option("optpol")->isChecked()) {
                mode_ = 1;
                setupOne();
            } else if (option("optgedr")->isChecked()) {
                mode_ = 2;
                setRunCaption(QStringLiteral("&Polarisator drehen"));
                setupTwo();
            } else if (option("optunpol")->isChecked()) {
                mode_ = 3;
                setupThree();
            } else {
                // No option is checked, so the window starts over.
                startOver();
            }
            co_return;

        // Mode 1 flight: the photon box moves one unit along kD per frame. at.x = c_.x + (p_ +
        // flight_)·0.866 reaches c_.x when flight_ = −p_, which is 200 frames for p_ = −200.
        case 5: {
            pictureOfStageFive();
            const Pt st = start();
            photonAt(st);
            Surface& s = surface();
            s.drawWidth = 1;
            s.drawStyle = DrawStyle::Dot;
            // Dotted lines from the red tip to both axes complete the projection rectangle.
            line(st - Pt{h_, j_}, {st.x, st.y - j_}, kGreen);
            line(st - Pt{h_, j_}, {st.x - h_, st.y}, kGreen);
            s.drawWidth = 2;
            s.drawStyle = DrawStyle::Solid;
            delayConstant(20, 0);
            for (flight_ = 1;; ++flight_) {
                const Pt at = st + double(flight_) * kD;
                photonAt(at);
                co_await run.pacedFrame(5);
                legend();
                if (at.x >= c_.x)
                    break;
            }
            // Once the photon reaches the polarizer its box is hidden and the component markers
            // are redrawn.
            controls().pictureBox("PicP")->hide();
            circle(st - Pt{0, j_}, 4, kBlue);
            line(st - Pt{h_, 0}, st, kGreen);
            circle(st - Pt{h_, 0}, 4, kGreen);
            afterFlight();
            stage_ = 28;
            co_return;
        }

        // Mode 2 flight with β now chosen; takeAgain() restarts mode 2 at stage 0 with option 2
        // checked.
        case 8: {
            button("cmdzuruck")->setEnabled(false);
            showOnly({}, {"lblW2", "hsbW"});
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("Warten"));
            if (takeAgain()) {
                flight_ = 0;
                runButton->setEnabled(true);
                stage_ = 0;
                option("optgedr")->setChecked(true);
                continue;
            }
            Surface& s = surface();
            s.fillStyle = FillStyle::Solid;
            s.filledBox({350, 390}, {695, 410}, s.backColor());
            s.fillStyle = FillStyle::Transparent;
            const Pt st = start();
            s.drawWidth = 1;
            s.drawStyle = DrawStyle::Dot;
            // Dotted lines from each component tip to the red tip complete the parallelogram on
            // the turned axes.
            line(st + (75 * std::sin(beta_ * kDeg)) * ug(), st - Pt{h_, j_}, kBlue);
            line(st + (75 * std::cos(beta_ * kDeg)) * ub(), st - Pt{h_, j_}, kGreen);
            s.drawWidth = 2;
            s.drawStyle = DrawStyle::Solid;
            delayConstant(20, 0);
            // With p_ = −240 the flight takes 240 frames.
            for (flight_ = 1;; ++flight_) {
                const Pt at = st + double(flight_) * kD;
                photonAt(at);
                co_await run.pacedFrame(8);
                if (at.x >= c_.x)
                    break;
            }
            controls().pictureBox("PicP")->hide();
            button("cmdzuruck")->setEnabled(false);
            s.fillStyle = FillStyle::Solid;
            s.filledBox({1, 350}, {180, 520}, s.backColor());
            s.fillStyle = FillStyle::Transparent;
            text(10, 360, QStringLiteral("Zerlegung der roten"), kRed);
            text(10, 380, QStringLiteral("Polarisationsrichtung "), kRed);
            text(10, 400, QStringLiteral("nach"), kRed);
            text(43, 400, QStringLiteral("Blau"), kBlue);
            text(76, 400, QStringLiteral("bzw. Grün"), kGreen);
            text(10, 420, QStringLiteral("des Polarisators"), Qt::black);
            ribbon();
            beam();
            afterFlight();
            stage_ = 29;
            co_return;
        }

        // The polarizer angle is now fixed: the photon slider replaces the polarizer slider, and
        // run stays off until the photon slider is moved.
        case 7:
            text(350, 390, kTurnPhoton, kRed);
            showOnly({"lblW2", "hsbW", "lblWZ"}, {"hsbP", "lblP", "lblPZ"});
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("&Photon drehen"));
            stage_ = 8;
            co_return;

        case 28:
        case 29:
        // The 4000-photon run for all three modes.
        case 35: {
            runButton->setEnabled(false);
            setRunCaption(QStringLiteral("Warten"));
            button("cmdzuruck")->setEnabled(true);
            const char* chosen = mode_ == 1 ? "optpol" : mode_ == 2 ? "optgedr" : "optunpol";
            // Mode 1 checks for a restart before its run begins; modes 2 and 3 check inside the
            // loop and after it.
            if (mode_ == 1 && takeAgain()) {
                flight_ = 0;
                runButton->setEnabled(true);
                stage_ = 0;
                option(chosen)->setChecked(true);
                continue;
            }
            if (mode_ == 3) {
                showOnly({}, {"lblP", "hsbP", "lblPZ"});
                Surface& s = surface();
                s.fillStyle = FillStyle::Solid;
                s.filledBox({340, 390}, {690, 410}, s.backColor());
                s.fillStyle = FillStyle::Transparent;
                beam();
                text(470, 300, QStringLiteral("blaue Richtung des Polarisators"), kBlue);
                s.currentX = 470;
                s.currentY = 320;
                s.foreColor = kBlue;
                // In mode 3 the polarizer angle alpha_ is printed under the ß label.
                s.print({QStringLiteral("gegen Vertikale gedreht um ß ="), alpha_, QStringLiteral("°")});
                s.foreColor = Qt::black;
                beamArrow();
                s.setFontBold(true);
                text(5, 220, QStringLiteral("Glühlampenlicht fällt"), kRed);
                text(5, 240, QStringLiteral("unpolarisiert auf den"), kRed);
                text(5, 260, QStringLiteral("Blau/Grün-Polarisator."), kRed);
                s.setFontBold(false);
            }
            runHeadings(mode_ == 3);
            if (mode_ == 1) {
                channelSymbol({c_.x + 30, c_.y - 70}, {0, -1}, kBlue);
                channelSymbol({c_.x + 60, c_.y - 20}, {1, 0}, kGreen);
                Surface& s = surface();
                s.setFontSize(10);
                text(c_.x + 35, c_.y - 60, QStringLiteral("Alle Photonen"), Qt::black);
                text(c_.x + 35, c_.y - 45, QStringLiteral("neu polarisiert"), Qt::black);
                s.setFontSize(12);
                text(c_.x - 95, c_.y + 130, QStringLiteral("Die dicken blauen und grünen Striche im Polarisator geben"), Qt::black);
                text(c_.x - 95, c_.y + 150, QStringLiteral("Polarisationsrichtung und Photonenzahl nach der Analyse an."), Qt::black);
                s.box({c_.x - 105, c_.y + 125}, {590, c_.y + 175}, Qt::black);
            } else {
                channelSymbol(c_ - 60.0 * ub() - 20.0 * ug(), ub(), kBlue);
                channelSymbol(c_ + 60.0 * ug() - 20.0 * ub(), ug(), kGreen);
            }
            if (mode_ == 3) {
                lightSource();
                surface().drawWidth = 1;
            }
            // Mode 1 uses a shorter delay constant; all modes wait at least 15 ms per frame.
            delayConstant(mode_ == 1 ? 2 : 5, 15);
            bool restarted = false;
            for (int i = 0; i < 4000; ++i) {
                // Unpolarized light: each photon gets a random angle φ, so its Blau chance is
                // cos²(α + φ).
                if (mode_ == 3) {
                    const double phi = 2 * std::numbers::pi * static_cast<float>(random.next());
                    const double c = std::cos(alpha_ * kDeg + phi);
                    pass_ = c * c;
                }
                // Only the first 201 iterations wait for a frame; the rest finish without pausing.
                if (i <= 200)
                    co_await run.pacedFrame(stage_);
                // A restart request leaves the counts partial and skips resultBlock.
                if (mode_ != 1 && takeAgain()) {
                    restarted = true;
                    break;
                }
                const bool blue = decide(random.next());
                if (i < 200) {
                    // Only the first 200 photons leave a tick in the strip.
                    const double x = 10 + 3.2 * n_;
                    line({x, 40}, {x, blue ? 25.0 : 55.0}, blue ? kBlue : kGreen);
                    ++ticks_;
                }
                // Mode 1 polls for a restart after the photon is sorted, unlike the other modes.
                if (mode_ == 1 && takeAgain()) {
                    restarted = true;
                    break;
                }
            }
            if (restarted) {
                flight_ = 0;
                runButton->setEnabled(true);
                stage_ = 0;
                option(chosen)->setChecked(true);
                continue;
            }
            surface().drawWidth = 2;
            Surface& s = surface();
            const Pt st = start();
            // Mode 1 ending: draws the decomposition note and the axes, prints the results and
            // moves to stage 10.
            if (mode_ == 1) {
                s.fillStyle = FillStyle::Solid;
                s.filledBox({1, 360}, {180, 690}, s.backColor());
                s.fillStyle = FillStyle::Transparent;
                text(10, 360, QStringLiteral("Zerlegung der roten"), kRed);
                text(10, 380, QStringLiteral("Polarisationsrichtung "), kRed);
                text(10, 400, QStringLiteral("nach"), kRed);
                text(45, 400, QStringLiteral("Blau"), kBlue);
                text(80, 400, QStringLiteral("bzw. Grün"), kGreen);
                text(10, 420, QStringLiteral("des Polarisators"), kGreen);
                line(st, {st.x, st.y - 50}, kBlue);
                line({st.x - 50, st.y}, st, kGreen);
                resultBlock();
                stage_ = 10;
            } else if (mode_ == 2) {
                s.drawWidth = 1;
                s.drawStyle = DrawStyle::Dot;
                line(st + (75 * std::sin(beta_ * kDeg)) * ug(), st - Pt{h_, j_}, kBlue);
                line(st + (75 * std::cos(beta_ * kDeg)) * ub(), st - Pt{h_, j_}, kGreen);
                s.drawWidth = 2;
                s.drawStyle = DrawStyle::Solid;
                polarizationLine(st);
                text(490, 235, QStringLiteral("Alle Photonen neu polarisiert"), Qt::black);
                text(490, 255, QStringLiteral("nach Blau oder Grün,"), Qt::black);
                text(490, 275, QStringLiteral("nicht mehr nach Rot"), Qt::black);
                resultBlock();
                stage_ = 26;
            } else {
                text(470, 230, QStringLiteral("Alle Photonen polarisiert"), Qt::black);
                text(470, 250, QStringLiteral("nach Blau oder Grün "), Qt::black);
                resultBlock();
                stage_ = 27;
            }
            // Runs the event pump before run is enabled again.
            co_await run.eventPump(9);
            runButton->setEnabled(true);
            setRunCaption(QStringLiteral("Weiter"));
            // Modes 2 and 3 can restart here; mode 1 restarts from stage 10.
            if (mode_ != 1 && takeAgain()) {
                stage_ = 0;
                option(chosen)->setChecked(true);
                continue;
            }
            co_return;
        }

        // After the results: a restart repeats the same mode; otherwise the options come back and
        // the window is rebuilt.
        case 10:
        case 26:
        case 40:
            if (takeAgain()) {
                stage_ = 0;
                option(mode_ == 1 ? "optpol" : mode_ == 2 ? "optgedr" : "optunpol")->setChecked(true);
                continue;
            }
            stage_ = 0;
            // Mode 3 skips backToChoice because stage 27 already showed the options.
            if (mode_ != 3)
                backToChoice(mode_ == 1 ? "optpol" : "optgedr");
            startOver();
            co_return;

        // Mode 3 takes one extra press: this one restores the options, and the next (stage 40)
        // starts over.
        case 27:
            if (takeAgain()) {
                stage_ = 0;
                option("optunpol")->setChecked(true);
                continue;
            }
            backToChoice("optunpol");
            stage_ = 40;
            co_return;

        // Any other stage ends the press without drawing.
        default:
            co_return;
        }
    }
}

}  // namespace epr
