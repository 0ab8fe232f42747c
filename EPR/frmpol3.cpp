/*
 * Runs demonstration 18c in three parts, chosen with the option buttons: the realistic view and
 * the quantum view of unpolarized light at a two-channel polarizer, and a single photon's wave
 * packet at a beam-splitter plate. script() is a coroutine state machine on stage_. Each run picks
 * up at the stored stage, `continue` re-dispatches within the same run, and `co_return` leaves the
 * stage for the next press. Parts 1 and 2 share one counting stage that fills n_, nB_ and nG_
 * through countPhoton and reports them with shareLines. Part 3 moves packet_ across the surface
 * with packetFrame, which keeps per-column heights in lastHeight_, until the cmdM click sets
 * click_ or the packet runs out, and then calls localize. startOver replaces the whole window with
 * a new one.
 */
#include "frmpol3.h"

#include "number_text.h"
#include "standard_controls.h"

#include <cmath>
#include <numbers>

namespace epr {

using namespace shell;

namespace {

// Shared colours: red for the incoming beam, the photon symbol and the reflected part; blue and
// green for the two polarizer channels and their counts, with blue also used for the transmitted
// part.
const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 254);
const QColor kGreen = rgb(0, 170, 0);
// Degrees-to-radians factor; for example, 30 * kDeg ≈ 0.5236.
constexpr double kDeg = std::numbers::pi / 180;
// kC is the centre of the outer polarizer frame (220..480, 90..350), where the blue and green
// slots cross and the beam ends.
const Pt kC{350, 220};
// kQ is the centre of the photon symbol. kS and kArrow both lie on the beam to kC, which rises at
// 30° (85 / 147.22 ≈ tan 30°).
const Pt kQ{150.81, 335};
const Pt kS{202.78, 305};
const Pt kArrow{257.98, 273.12};
// The splitter plate's midpoint sits on the horizontal axis at this foot; plate() draws its
// segment centred exactly on (320, 350).
constexpr double kPlateX = 320, kAxisY = 350;
// kR is the unit direction of the reflected ray, ≈ (-0.174, -0.985). Screen y grows downward, so
// this points up and slightly left, 100° from the incoming beam. kAcross ≈ (0.985, -0.174) is
// perpendicular to it (their dot product is zero) and lifts packet heights off the reflected ray.
const Pt kR{-std::cos(80 * kDeg), -std::sin(80 * kDeg)};
const Pt kAcross{std::sin(80 * kDeg), -std::cos(80 * kDeg)};

// Small vector helpers used only for the geometry in this file.
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
QPointF q(Pt p) { return {p.x, p.y}; }

// Explanation window for part 1; textWindow returns it when neither opt2 nor opt3 is checked.
ExplanationSpec textOne()
{
    return ExplanationSpec{
        QStringLiteral("frmpol3_dlg1"),
        QSize(7755, 3885),
        {
            explanationText(0, 240, 120, 7300, 600,
                            "1. Teil: Klassisch-realistische Deutung für unpolarisiertes Licht              (nach Einstein)")
                .bold(),
            explanationText(1, 240, 780, 7300, 2520,
                            "Von den Atomen der Quelle gehen in unregelmäßigen Abständen kurze Wellenzüge aus, je mit einem "
                            "Photon. Ihre Polarisationsrichtungen wechseln stochastisch, haben aber jeweils einen bestimmten "
                            "Wert, auch wenn wir ihn nicht kennen, aber als real existierend annehmen.                Er wird "
                            "links unten dargestellt durch den roten Strich, dessen Richtung sich ständig ändert.          "
                            "                                                                             Die beiden Detektoren "
                            "Blau und Grün sprechen je zu etwa 50 % an,      ein Beweis für unpolarisiertes Licht."),
            explanationOk(6300, 3420, 1215, 375),
        }};
}

ExplanationSpec textTwo()
{
    return ExplanationSpec{
        QStringLiteral("frmpol3_dlg2"),
        QSize(8010, 4575),
        {
            explanationText(0, 240, 120, 7500, 330, "2. Teil: Quantendeutung für unpolarisiertes Licht").bold(),
            explanationText(1, 240, 480, 7500, 900,
                            "Von den Atomen der Quelle gehen Photonen in unregelmäßigen Abständen aus. Ihre "
                            "Polarisationsrichtung ist vor der Messung unbestimmt, im Sinne der Quantentheorie (nach der "
                            "kopenhagener Deutung):"),
            explanationText(2, 240, 1380, 7500, 1200,
                            "Man beachtet an  j e d e m  Photon alle möglichen Richtungen als zugleich; man darf nicht sagen, "
                            "eine davon sei real, nur kennen wir sie nicht.       Dies ist analog zur Unbestimmtheit der "
                            "Photonenbahnen am Doppelspalt  gemäß dem Superpositionsprinzip."),
            explanationText(3, 240, 2580, 7500, 1200,
                            "Diese klassisch unverständliche Aussage wird symbolisiert durch die vielen Durchmesser des Kreises, "
                            "die für jedes Photon zugleich bestehen.  Ergebnis wie im 1. Teil: Etwa 50 % gehen nach Blau, 50 % "
                            "nach Grün."),
            explanationText(4, 240, 3780, 6100, 330, "Experimentelle Entscheidung  mit verschränkten Photonenpaaren in Teil d. "),
            explanationOk(6480, 4140, 1215, 375),
        }};
}

ExplanationSpec textThree()
{
    return ExplanationSpec{
        QStringLiteral("frmpol3_dlg3"),
        QSize(8070, 5190),
        {
            explanationText(0, 240, 120, 7600, 330, "3. Teil: Messprozess an der Teilerplatte für Photonen").bold(),
            explanationText(1, 240, 480, 7600, 1200,
                            "Ein Photon mit kurzer Kohärenzlänge (kurzem Psi²) fällt auf eine Teilerplatte mit 50 % "
                            "Reflexionsvermögen.                                                                           Dort "
                            "teilt sich die Antreffwahrscheinlichkeit Psi² in zwei gleiche Anteile auf,          in (Psi-r)² im "
                            "reflektierten und                                                                                   in "
                            "(Psi-d)² im durchlaufenden Teil."),
            explanationText(2, 240, 1710, 7600, 1800,
                            "Wer dieses einzige Photon im reflektierten Teil findet, weiß sofort, ohne Verzögerung, dass man es "
                            "nicht mehr weiterlaufend finden kann.          (Psi-r)²  und  (Psi-d)²  sind momentan entfallen,  "
                            "auch bei großem  Abstand.  Es bleibt nur ein Rechteckzacken am endgültig lokalisierten Fundort.  "
                            "      Die aufeinander bezogenen Funktionen Psi-r und Psi-d waren miteinander 'verschränkt'."),
            explanationText(3, 240, 3540, 6200, 1500,
                            "In d werden sie nach Einstein durch zwei Teilchen ersetzt,  unabhängig voneinander messbar. Dabei "
                            "entsteht die Frage Einsteins :                         Wirkt sich die Messung am einen auf das andere "
                            "momentan aus,                     auch wenn es beliebig weit entfernt ist, etwa auf dem Mond?"),
            explanationOk(6540, 4740, 1215, 375),
        }};
}

// Builds the window and its controls. The names given here (opt1..opt3, cmdM, Label1, lblT) are
// the ones looked up below. cmdM, Label1 and lblT start hidden and are shown only by the parts
// that use them.
DemoSetup splitterSetup()
{
    const QColor panel = rgb(255, 255, 192);
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmpol3"),
        QStringLiteral("18c) Deutungen für unpolarisiertes Licht,  Messprozess; Vorbereitung auf 'Verschränkung'"),
        QSize(11880, 8385),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            standard::controlPanel(2025, 6960, 9750, 1695),
            optionButton("opt1", 2160, 7080, 3255, 495, "1) realistische  Deutung").pt(12).background(panel),
            optionButton("opt2", 2160, 7440, 3255, 495, "2) Quanten-Deutung").pt(12).background(panel),
            optionButton("opt3", 2160, 7920, 3255, 375, "3) 1 Photon an Teilerplatte").pt(12).background(panel),
            standard::textButton(5520, 7080, 975, 615),
            standard::printButton(5520, 7680, 975, 615),
            standard::menuButton(6600, 7080, 1335, 1215, "  &Untermenü      Hauptmenü           Ende"),
            standard::runButton(8040, 7080, 1815, 735, "&Weiter"),
            standard::againButton(8040, 7800, 1815, 495, "&nochmal +Weiter"),
            standard::speedLabel(9960, 7080, 1815, 615, "  Kurzhalt: Klick  unten ", "schnell             langsam"),
            standard::speedSlider(9960, 7680, 1815, 615, 1, 2000, 1000),
            button("cmdM", 6570, 6255, 3300, 585, "Lokalisieren durch 'Klick'").pt(12).hidden(),
            label("Label1", 2340, 5880, 1215, 315, "").pt(12).background(Qt::white).foreground(rgb(255, 0, 0)).hidden(),
            label("lblT", 7320, 1560, 3735, 1155, " ").pt(12).background(Qt::white).hidden(),
            standard::pic2(),
        }};
    s.scale = {16.97143, 15.52778};
    s.drawWidth = 2;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 30;
    s.textButton = QStringLiteral("-");
    return s;
}

}  // namespace

// The constructor wires the controls, precomputes the wave packet and shows the introduction
// screen.
frmpol3::frmpol3(Program& program) : StageWindow(program, splitterSetup())
{
    surface().fillColor = rgb(255, 128, 128);
    // Picking a part enables Start and Text, which stay disabled from construction until then.
    for (const char* name : {"opt1", "opt2", "opt3"})
        connect(option(name), &QAbstractButton::clicked, this, [this] {
            button("cmdStart")->setEnabled(true);
            button("cmdText")->setEnabled(true);
        });
    // cmdM only records the click. The packet loop in stage 3 polls click_ between frames and
    // stops there.
    connect(button("cmdM"), &QPushButton::clicked, this, [this] { click_ = true; });
    button("cmdStart")->setEnabled(false);
    button("cmdText")->setEnabled(false);
    button("cmdzuruck")->setEnabled(false);
    // Gaussian packet: packet_[k] = 50·exp(-(k-50)²/500). It peaks at 50 for k = 50 and falls to
    // about 0.34 at k = 0 and k = 100. packetFrame and stage 3 read indices 0..100, so packet_
    // needs at least 101 entries.
    for (int k = 0; k < int(packet_.size()); ++k)
        packet_[std::size_t(k)] = 50 * std::exp(-double(k - 50) * (k - 50) / 500);
    drawIntroduction();
}

// Formats with the "###" pattern and no unit; only the initial 30° label appends a degree sign.
QString frmpol3::angleText(double degrees) { return QStringLiteral("ß = ") + NumberText::format(degrees, QStringLiteral("###")); }

ExplanationSpec frmpol3::textWindow()
{
    // The last selected of the three decides, as the windows would open one after another.
    if (option("opt3")->isChecked())
        return textThree();
    if (option("opt2")->isChecked())
        return textTwo();
    return textOne();
}

// Converts Pt to QPointF so the constant points above can be drawn directly.
void frmpol3::line(Pt a, Pt b, QColor colour) { surface().line(q(a), q(b), colour); }
// Always leaves the surface foreColor black. packetFrame's dots left of the plate use foreColor,
// so they draw in black after any text call.
void frmpol3::text(double x, double y, const QString& t, QColor colour)
{
    surface().foreColor = colour;
    surface().printAt(x, y, t);
    surface().foreColor = Qt::black;
}

// Seeds from the time of day in milliseconds, so runs differ. Stage 3 seeds again before its own
// coin toss.
void frmpol3::seedFromClock()
{
    program().random().seed(static_cast<std::uint64_t>(program().clock().secondsSinceMidnight() * 1000.0f));
}

// Start screen: headings naming the three simulations and a red prompt pointing down toward the
// option buttons.
void frmpol3::drawIntroduction()
{
    Surface& s = surface();
    s.setFontSize(14);
    s.printAt(90, 30, QStringLiteral("Einstein-Podolsky-Rosen-Paradoxon (EPR) an polarisierten Photonen"));
    s.setFontSize(12);
    s.printAt(90, 70, QStringLiteral("Hier wird das Problem des EPR-Paradoxons an unpolarisiertem Licht erläutert."));
    s.printAt(50, 110, QStringLiteral("Erste Simulation:  Realistische Deutung nach Einstein; Polarisationsrichtung bestimmt"));
    s.printAt(50, 140, QStringLiteral("Zweite Simulation: Quanten-Deutung: Polarisationsrichtung von jedem Photon unbestimmt"));
    s.printAt(50, 170, QStringLiteral("Dritte Simulation: Der Vorgang beim Messprozess an einer Teilerplatte;"));
    s.printAt(50, 200, QStringLiteral("                                Vorbereitung des Begriffs 'verschränkt'"));
    // A thin red arrow from the prompt down toward the options; drawWidth is restored to 2
    // afterwards.
    const QColor mark = rgb(255, 0, 0);
    text(134, 400, QStringLiteral("Unten wählen, dann 'Weiter'"), mark);
    s.drawWidth = 1;
    s.line({132, 405}, {132, 440}, mark);
    s.line({132, 440}, {127, 430}, mark);
    s.line({132, 440}, {137, 430}, mark);
    s.drawWidth = 2;
}

// Red beam with its arrowhead, plus a blue outer frame containing a vertical blue slot and a
// horizontal green slot.
void frmpol3::beamAndPolarizer()
{
    Surface& s = surface();
    s.drawWidth = 2;
    line(kS, kC, kRed);
    line(kArrow, kArrow + Pt{-15, 3}, kRed);
    line(kArrow, kArrow + Pt{-12, 14}, kRed);
    s.box({220, 90}, {480, 350}, kBlue);
    s.box({345, 115}, {355, 325}, kBlue);
    s.box({245, 215}, {455, 225}, kGreen);
    // The overlap square of the two slots is redrawn in the background colour, which removes the
    // slot edges inside the crossing so the slots read as one open cross.
    s.box({345, 215}, {355, 225}, s.backColor());
}

// Channel marks beside the polarizer: blue with a vertical line and green with a horizontal one.
// drawWidth is left at 1.
void frmpol3::channelSymbols()
{
    Surface& s = surface();
    s.drawWidth = 2;
    s.circle({330, 280}, 10, kBlue);
    s.line({330, 250}, {330, 310}, kBlue);
    s.circle({410, 240}, 10, kGreen);
    s.line({380, 240}, {440, 240}, kGreen);
    s.drawWidth = 1;
}

// The red line at y 40 is the baseline for the per-photon ticks. All counters are reset here, so
// each counting run starts from zero.
void frmpol3::tickHeadings(const QString& greenText)
{
    surface().line({1, 40}, {740, 40}, kRed);
    text(10, 2, QStringLiteral("Blau: Treffer im blauen Polarisator, nach Blau polarisiert"), kBlue);
    text(10, 60, greenText, kGreen);
    n_ = nB_ = nG_ = ticks_ = 0;
}

// phi is measured from vertical: phi = 0 gives a vertical diameter (dx 0, dy 35) and phi = 90° a
// horizontal one. The previous diameter is erased with the stored dx_/dy_ before the new one is
// computed. symbolDrawn_ skips that erase when nothing has been drawn yet.
void frmpol3::photonSymbol(double phi)
{
    Surface& s = surface();
    s.drawWidth = 2;
    if (symbolDrawn_)
        line(kQ + Pt{dx_, dy_}, kQ + Pt{-dx_, -dy_}, s.backColor());
    // Only dx_ is rounded. The erase on the next call reuses exactly these stored values, so it
    // covers the old line.
    dx_ = std::round(35 * std::sin(phi));
    dy_ = 35 * std::cos(phi);
    s.circle(q(kQ), 10, kRed);
    line(kQ + Pt{dx_, dy_}, kQ + Pt{-dx_, -dy_}, kRed);
    symbolDrawn_ = true;
}

// A 50 % coin toss picks the channel. Blue hits add a pair of dots moving apart vertically along
// the blue slot, and green hits a pair moving apart horizontally, one unit per 40 hits. About 2000
// hits in each channel spread the dots ±50 around the centre, within both slots.
void frmpol3::countPhoton(int index)
{
    Surface& s = surface();
    s.drawWidth = 2;
    ++n_;
    const bool blue = static_cast<float>(program().random().next()) < 0.5f;
    if (blue) {
        ++nB_;
        s.circle({350, 220 - nB_ / 40.0}, 2, kBlue);
        s.circle({350, 220 + nB_ / 40.0}, 2, kBlue);
    } else {
        ++nG_;
        s.circle({350 - nG_ / 40.0, 220}, 2, kGreen);
        s.circle({350 + nG_ / 40.0, 220}, 2, kGreen);
    }
    // Ticks are drawn only for the first 200 photons, at x = 10 + 3.2·n_. With n_ reset to zero,
    // they span x 13.2 to 650, upward for blue and downward for green.
    if (index < 200) {
        const double x = 10 + 3.2 * n_;
        s.line({x, 40}, {x, blue ? 25.0 : 55.0}, blue ? kBlue : kGreen);
        ++ticks_;
    }
}

// Needs n_ > 0. It is called only after a full run, so n_ = 4000; for example, nB_ = 2013 prints
// 50.33 %.
void frmpol3::shareLines(double x, double yBlue, double yGreen)
{
    const QString blueLine =
        QStringLiteral("blauer Anteil : ") + NumberText::format(100.0 * nB_ / n_, QStringLiteral("0.00")) + QStringLiteral(" %");
    const QString greenLine =
        QStringLiteral("grüner Anteil : ") + NumberText::format(100.0 * nG_ / n_, QStringLiteral("0.00")) + QStringLiteral(" %");
    text(x, yBlue, blueLine, kBlue);
    text(x, yGreen, greenLine, kGreen);
    // results_ keeps the two share lines exactly as printed.
    results_ = {blueLine, greenLine};
}

// Prepares part 1: hides the other options and cmdM, clears the surface, resets the counters, and
// draws the beam with its explanatory text.
void frmpol3::setupOne()
{
    Surface& s = surface();
    stage_ = 0;
    for (const char* name : {"cmdM", "opt2", "opt3"})
        controls().widget(QString::fromLatin1(name))->hide();
    button("cmdzuruck")->setEnabled(false);
    setRunCaption(QStringLiteral("&Weiter"));
    s.setFontSize(12);
    s.clear();
    // The surface was just cleared, so the first photonSymbol call must not erase with stale
    // dx_/dy_.
    symbolDrawn_ = false;
    n_ = nB_ = nG_ = 0;
    beamAndPolarizer();
    const char* lines[] = {"Nach Einsteins realistischer", "Deutung hat jedes Photon eine", "bestimmte Polarisationsrichtung,",
                           "auch wenn man sie nicht kennt", "(rote, schräge Linie im ", "Photonensymbol unten)."};
    for (int k = 0; k < 6; ++k)
        s.printAt(3, 90 + 20 * k, QString::fromUtf8(lines[k]));
    s.printAt(3, 220, QStringLiteral("Bei unpolarisiertem Licht"));
    s.printAt(3, 240, QStringLiteral("ist ihre Abfolge vom"));
    s.printAt(3, 260, QStringLiteral("Zufall bestimmt,"));
    s.printAt(240, 285, QStringLiteral("Licht fällt"));
    s.printAt(240, 305, QStringLiteral("auf Polarisator"));
}

// Prepares part 2, which uses the same beam and polarizer but replaces the single photon symbol
// with a circle full of diameters.
void frmpol3::setupTwo()
{
    Surface& s = surface();
    // Label1 holds part 1's angle readout, so it is hidden here.
    for (const char* name : {"cmdM", "opt1", "opt3", "Label1"})
        controls().widget(QString::fromLatin1(name))->hide();
    button("cmdzuruck")->setEnabled(false);
    setRunCaption(QStringLiteral("&Weiter"));
    s.setFontSize(12);
    s.clear();
    n_ = 0;
    beamAndPolarizer();
    const char* lines[] = {"Nach der heutigen", "Quantentheorie ist die", "Polarisationsrichtung", "eines j e d e n  Photons",
                           "unbestimmt; alle", "Polarisationsrichtungen", "sind dort superponiert."};
    for (int k = 0; k < 7; ++k)
        s.printAt(13, 110 + 20 * k, QString::fromUtf8(lines[k]));
    s.printAt(240, 290, QStringLiteral("Licht fällt"));
    s.printAt(240, 310, QStringLiteral("auf Polarisator"));
    s.circle(q(kQ), 50, Qt::black);
    s.drawWidth = 1;
    // 32 diameters at 0, 0.1, …, 3.1 rad. Each line covers both directions, and 3.1 < π, so
    // together they cover nearly every direction once without overlap.
    for (int k = 0; k <= 31; ++k) {
        const double t = 0.1 * k;
        line(kQ + (-50.0) * Pt{std::cos(t), std::sin(t)}, kQ + 50.0 * Pt{std::cos(t), std::sin(t)}, Qt::black);
    }
    s.drawWidth = 2;
}

// The plate segment runs at 50° (rise 61.28 over 51.42) through (320, 350). A horizontal beam
// reflected at 50° leaves at 100°, which is the direction kR.
void frmpol3::plate()
{
    Surface& s = surface();
    s.drawWidth = 4;
    s.line({294.29, 380.64}, {345.71, 319.36}, Qt::black);
    text(260, 380, QStringLiteral("Teilerplatte"), Qt::black);
}

// Dotted paths: the horizontal axis for the transmitted part and a 300-unit ray along kR for the
// reflected part. The solid style is restored afterwards.
void frmpol3::axes(QColor colour)
{
    Surface& s = surface();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    s.line({1, kAxisY}, {700, kAxisY}, colour);
    line({kPlateX, kAxisY}, Pt{kPlateX, kAxisY} + 300.0 * kR, colour);
    s.drawStyle = DrawStyle::Solid;
}

// Draws the packet for the current left edge o_. Each column x from o_ to o_+100 shows packet_[x -
// o_]. Left of the plate it is drawn at full height. Right of the plate it is drawn at half height
// twice: blue on the axis and red on the reflected ray. Column x == kPlateX only updates its
// stored height.
void frmpol3::packetFrame()
{
    Surface& s = surface();
    s.drawWidth = 2;
    const Pt foot{kPlateX, kAxisY};
    for (int x = o_; x <= o_ + 100; ++x) {
        // Columns outside lastHeight_ are skipped, so the packet may run past the stored width
        // without an index error.
        if (x < 0 || x >= int(lastHeight_.size()))
            continue;
        const double a = packet_[std::size_t(x - o_)];
        double& last = lastHeight_[std::size_t(x)];
        if (x < kPlateX) {
            s.circle({double(x), kAxisY - last}, 1, s.backColor());
            s.circle({double(x), kAxisY - a}, 1, s.foreColor);
        } else if (x > kPlateX) {
            s.circle({double(x), kAxisY - last / 2}, 1, s.backColor());
            s.circle({double(x), kAxisY - a / 2}, 1, kBlue);
            // The distance past the plate is mapped onto the reflected ray. For example, x = 420
            // puts the red dot 100 units along kR from the foot, lifted a/2 along kAcross.
            const double along = x - kPlateX;
            s.circle(q(foot + along * kR + (last / 2) * kAcross), 1, s.backColor());
            s.circle(q(foot + along * kR + (a / 2) * kAcross), 1, kRed);
        }
        // Each column remembers its drawn height, so the next frame erases exactly that dot
        // instead of clearing the surface.
        last = a;
    }
    // o_ steps by 5, so the first value above 320 is 325 (frame 66), when the whole packet lies
    // past the plate. This happens once per run; cmdM becomes visible only here, so no localizing
    // click is possible earlier.
    if (o_ > kPlateX && !split_) {
        split_ = true;
        button("cmdM")->show();
        controls().label("lblT")->setText(QStringLiteral("Lokalisieren durch 'Klick'"));
        text(20, 240, QStringLiteral("Psi hat sich gespaltet."), Qt::black);
    }
    ++packetFrames_;
}

// f is the packet's left edge in the last drawn frame. The surface is redrawn from scratch, and a
// coin toss decides whether the photon is found in the transmitted part (localized_ = 1) or the
// reflected part (localized_ = 2).
void frmpol3::localize(int f)
{
    Surface& s = surface();
    s.clear();
    button("cmdM")->hide();
    plate();
    axes(Qt::black);
    s.drawWidth = 2;
    WrapLabel* status = controls().label("lblT");
    if (program().random().next() < 0.5) {
        localized_ = 1;
        s.fillStyle = FillStyle::Solid;
        // Transmitted: a solid blue bar 3 wide and 50 high just past the packet centre at f + 50.
        s.filledBox({f + 51.0, kAxisY}, {f + 54.0, 300}, kBlue);
        s.fillStyle = FillStyle::Transparent;
        status->setText(QStringLiteral("Photon wurde durchgelassen; Psi² auf blauen Zacken reduziert (momentan)"));
        status->setTextColour(kBlue);
        s.line({f + 53.0, 356}, {f + 53.0, 362}, kRed);
        s.circle({f + 53.0, 355}, 2, kRed);
        text(f + 41.0, 362, QStringLiteral("Photon hier!"), Qt::black);
    } else {
        localized_ = 2;
        // f - 270 equals (f + 50) - 320, the packet centre's distance past the plate. For example,
        // f = 400 puts the spike 130 units along kR. The spike rises 50 along kAcross, is 4 wide
        // along kR, and drops back.
        const Pt peak = Pt{kPlateX, kAxisY} + (f - 270.0) * kR;
        const Pt a = peak + 50.0 * kAcross;
        const Pt b = a + 4.0 * kR;
        const Pt c = b + (-50.0) * kAcross;
        line(peak, a, kRed);
        line(a, b, kRed);
        line(b, c, kRed);
        status->setText(QStringLiteral("Photon wurde reflektiert; Psi² auf roten Zacken reduziert (momentan) "));
        status->setTextColour(kRed);
        text(peak.x + 55 * std::sin(80 * kDeg), peak.y - 50 * std::cos(80 * kDeg), QStringLiteral("Photon hier"), Qt::black);
    }
    text(440, 180, QStringLiteral("Die beiden punktierten Kurven gaben"), Qt::black);
    text(440, 200, QStringLiteral("unser 'Wissen' vor der Lokalisation an."), Qt::black);
    text(440, 220, QStringLiteral("Da nun das Photon am Rechteck"), Qt::black);
    text(440, 240, QStringLiteral("lokalisiert ist, sind sie 'vergessen'."), Qt::black);
}

// Clears the three options on this window, then has startAfresh build a new frmpol3.
void frmpol3::startOver()
{
    deselect({"opt1", "opt2", "opt3"});
    startAfresh([](Program& p) {
        // This window comes back alone: the sub-menu stays closed behind it.
        p.closeSubMenu();
        return new frmpol3(p);
    });
}

// Stage map: 0 dispatches on the checked option; 31 and 16 count 4000 photons for parts 1 and 2;
// 30 and 17 wait to restart; 3 runs the splitter packet; 10 waits after it.
Script frmpol3::script()
{
    Runner& run = runner();
    QPushButton* runButton = button("cmdStart");
    QScrollBar* speed = controls().scrollBar("hsbSpeed");
    // The frame delay scales the slider value by k, with an optional lower bound in milliseconds.
    auto pace = [this, speed](double k, int minimumMs) {
        runner().setFrameDelay(k, [speed] { return speed->value(); });
        runner().setMinimumFrameDelay(std::chrono::milliseconds(minimumMs));
    };
    seedFromClock();
    button("cmdzuruck")->setEnabled(true);

    // `continue` re-enters the switch with the new stage_ in this same run; `co_return` ends the
    // run and keeps stage_ for the next press.
    for (;;) {
        switch (stage_) {
        case 0:
            for (const char* name : {"opt1", "opt2", "opt3"})
                option(name)->show();
            if (option("opt1")->isChecked()) {
                mode_ = 1;
                setupOne();
                co_await run.eventPump(1);
                controls().widget("Label1")->show();
                photonSymbol(30 * kDeg);
                controls().label("Label1")->setText(angleText(30) + QStringLiteral("°"));
                text(5, 380, QStringLiteral("Momentaner Winkel"), kRed);
                text(5, 400, QStringLiteral("der Photonen-Polarisation"), kRed);
                text(5, 420, QStringLiteral("gegen blauen Polarisator:"), kRed);
                stage_ = 31;
            } else if (option("opt2")->isChecked()) {
                mode_ = 2;
                setupTwo();
                co_await run.eventPump(1);
                stage_ = 16;
            } else if (option("opt3")->isChecked()) {
                // Part 3 goes straight on into stage 3 without waiting for another press.
                mode_ = 3;
                stage_ = 3;
                continue;
            }
            // Also reached with no option checked, in which case stage_ stays 0.
            co_return;

        // Counting stage shared by parts 1 and 2; `realistic` selects part 1's symbol animation,
        // layout and timing.
        case 31:
        case 16: {
            const bool realistic = stage_ == 31;
            // On takeAgain() the run returns to stage 0, which redoes the setup of whichever
            // option is checked within this same run.
            if (takeAgain()) {
                stage_ = 0;
                n_ = 0;
                runButton->setEnabled(true);
                continue;
            }
            Surface& s = surface();
            if (realistic) {
                s.drawWidth = 2;
                // Removes the diameter left by the initial 30° symbol before the headings are
                // drawn.
                line(kQ + Pt{dx_, dy_}, kQ + Pt{-dx_, -dy_}, s.backColor());
                tickHeadings(QStringLiteral("Grün: Treffer im grünen Polarisator, nach Grün polarisiert"));
                s.line({1, 82}, {700, 82}, Qt::black);
                button("cmdzuruck")->setEnabled(true);
            } else {
                tickHeadings(QStringLiteral("Grün: Treffer im grünen Polarisator, nach Grün polarisiert "));
            }
            setRunCaption(QStringLiteral("Warten"));
            runButton->setEnabled(false);
            channelSymbols();
            symbolChanges_ = 0;
            // A class follows the photon symbol at 30 ms; the quantum view's 2 ms a photon needs a floor.
            pace(realistic ? 30 : 2, realistic ? 0 : 15);
            bool restarted = false;
            // Only iterations 0..200 are paced frames, and for part 1 they redraw the symbol. The
            // remaining 3799 photons are counted without pausing.
            for (int i = 0; i < 4000; ++i) {
                if (realistic && i <= 200) {
                    // phi is uniform in [0, 2π), so the label shows 0 to 360 degrees.
                    const double phi = 2 * std::numbers::pi * static_cast<float>(program().random().next());
                    photonSymbol(phi);
                    ++symbolChanges_;
                    controls().label("Label1")->setText(angleText(phi / kDeg));
                    s.drawWidth = 1;
                }
                if (i <= 200)
                    co_await run.pacedFrame(stage_);
                // Part 1 checks for a restart before counting the current photon, part 2 after, so
                // a restart in part 1 leaves that photon uncounted.
                if (realistic && takeAgain()) {
                    restarted = true;
                    break;
                }
                countPhoton(i);
                if (!realistic && takeAgain()) {
                    restarted = true;
                    break;
                }
            }
            if (restarted) {
                stage_ = 0;
                n_ = 0;
                runButton->setEnabled(true);
                continue;
            }
            // Results panel: raw counts beside the two headings, the total, the percentages in a
            // box, and an explanation. Part 2 sits slightly further right.
            const double x0 = realistic ? 505 : 520;
            text(realistic ? 500 : 510, 5, QStringLiteral("Trefferzahl in Blau bzw. Grün:"), Qt::black);
            s.currentX = 655;
            s.currentY = 20;
            s.print({double(nB_)});
            s.currentX = 655;
            s.currentY = 45;
            s.print({double(nG_)});
            s.currentX = realistic ? 500 : 520;
            s.currentY = 60;
            s.print({QStringLiteral("Zahl aller Photonen : "), double(n_)});
            if (realistic) {
                shareLines(x0, 105, 125);
                text(505, 145, QStringLiteral("Soll blau und grün: je 50 %"), Qt::black);
                s.box({500, 100}, {690, 170}, Qt::black);
                const char* lines[] = {"Kein Photon geht verloren;", "sie verteilen sich stochastisch", "auf beide Detektoren. Dahinter",
                                       "sind die Photonen polarisiert", "nach Blau bzw. Grün; sie sind", "nicht mehr unpolarisiert."};
                for (int k = 0; k < 6; ++k)
                    text(505, 195 + 20 * k, QString::fromUtf8(lines[k]), Qt::black);
            } else {
                text(520, 230, QStringLiteral("Photonen polarisiert"), Qt::black);
                text(520, 250, QStringLiteral("nach Blau bzw. Grün,"), Qt::black);
                text(520, 270, QStringLiteral("nicht mehr unpolarisiert"), Qt::black);
                shareLines(x0, 90, 110);
                text(520, 130, QStringLiteral("Soll blau und grün: je 50 %"), Qt::black);
                s.box({515, 85}, {690, 160}, Qt::black);
                text(220, 360, QStringLiteral("Das Ergebnis ist bei der Quantendeutung"), Qt::black);
                text(220, 380, QStringLiteral("gleich dem der realistischen Deutung Einsteins."), Qt::black);
                text(220, 400, QStringLiteral("Dieser schlug zur Unterscheidung ein "), Qt::black);
                text(220, 420, QStringLiteral("raffiniertes Experiment vor; s. Teil d."), Qt::black);
            }
            s.drawWidth = 2;
            co_await run.eventPump(2);
            setRunCaption(QStringLiteral("Weiter"));
            runButton->setEnabled(true);
            // The next press lands in stage 30 or 17.
            stage_ = realistic ? 30 : 17;
            co_return;
        }

        // Next press after a count: takeAgain() reruns the chosen part from stage 0, otherwise the
        // window is replaced via startOver.
        case 30:
        case 17:
            if (takeAgain()) {
                stage_ = 0;
                n_ = 0;
                runButton->setEnabled(true);
                continue;
            }
            runButton->setEnabled(false);
            startOver();
            co_return;

        case 3: {
            // The photon at the beam splitter, all within this press.
            Surface& s = surface();
            s.drawWidth = 1;
            seedFromClock();
            s.clear();
            option("opt1")->hide();
            option("opt2")->hide();
            button("cmdM")->setText(QStringLiteral("Lokalisieren durch 'Klick'"));
            runButton->setEnabled(false);
            button("cmdzuruck")->setEnabled(false);
            WrapLabel* status = controls().label("lblT");
            status->show();
            status->setText(QStringLiteral("Photon läuft zur Teilerplatte"));
            status->setTextColour(Qt::black);
            s.setFontSize(12);
            plate();
            axes(kRed);
            // Per-run reset. With lastHeight_ zeroed, the first frame's erase dots fall on the
            // axis itself, which is redrawn every frame.
            again_ = split_ = click_ = false;
            localized_ = 0;
            packetFrames_ = 0;
            lastHeight_.fill(0);
            co_await run.eventPump(3);
            // Five units a frame would cross in one second at the slider's start: 40 ms a
            // frame lets the class watch the packet split (94 frames, about four seconds).
            pace(10, 40);
            // o_ is the packet's left edge, stepping 0, 5, …, 465.
            o_ = 0;
            int last = 0;
            for (;;) {
                packetFrame();
                last = o_;
                if (click_)
                    break;
                // Plate and axes are redrawn every frame because the background-coloured erase
                // dots cross them.
                plate();
                axes(kRed);
                co_await run.pacedFrame(4);
                // With no click, the photon localizes itself once o_ reaches 470. last still holds
                // 465, the last frame actually drawn.
                o_ += 5;
                if (o_ == 470) {
                    status->setText(QStringLiteral("Photon von selbst lokalisiert"));
                    break;
                }
            }
            // Localizes at the last drawn packet position, whether after a click or after the
            // packet ran out.
            localize(last);
            s.setFontSize(12);
            button("cmdzuruck")->setEnabled(true);
            s.setFontBold(true);
            text(430, 420, QStringLiteral("Klicken Sie 'nochmal+Weiter'"), kRed);
            s.setFontBold(false);
            co_await run.eventPump(5);
            // Overlays the pre-localization "knowledge" curves as points: 13 samples (offsets 0,
            // 8, …, 96), each giving a blue point on the axis and a red point on the reflected ray
            // at half height.
            std::vector<ColouredPoint> dots;
            for (int x = o_; x <= o_ + 100; x += 8) {
                const double a = packet_[std::size_t(x - o_)];
                dots.push_back({{double(x), kAxisY - a / 2}, kBlue.rgb()});
                dots.push_back({q(Pt{kPlateX, kAxisY} + (x - kPlateX) * kR + (a / 2) * kAcross), kRed.rgb()});
            }
            s.drawWidth = 1;
            s.points(dots);
            s.drawWidth = 2;
            // takeAgain() repeats stage 3 immediately, with opt3 re-checked and cmdM hidden again.
            if (takeAgain()) {
                split_ = click_ = false;
                button("cmdM")->hide();
                option("opt3")->setChecked(true);
                continue;
            }
            // Otherwise the run ends and waits in stage 10 for the next press.
            runButton->setEnabled(true);
            stage_ = 10;
            co_return;
        }

        // Next press after part 3: takeAgain() reruns the splitter, otherwise the window is
        // replaced via startOver.
        case 10:
            if (takeAgain()) {
                split_ = click_ = false;
                button("cmdM")->hide();
                option("opt3")->setChecked(true);
                stage_ = 3;
                continue;
            }
            startOver();
            co_return;

        // Any unknown stage ends the run without changing anything.
        default:
            co_return;
        }
    }
}

}  // namespace epr
