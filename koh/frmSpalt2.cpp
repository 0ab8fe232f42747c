/*
 * Runs demonstration 15b as a staged coroutine script. The constructor draws an introductory
 * sketch. The first Weiter click asks for the wavelength and the source height l, draws the
 * apparatus and draws the pattern of the top source point B. The second click steps the point down
 * towards A, draws each point's pattern and adds every row's intensity into sum_. A
 * WideSourcePattern built from the wavelength supplies the row intensities, and stage_, p_, steps_
 * and passColour_ carry the position from one click to the next.
 */
#include "frmSpalt2.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace koh {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);

// Describes the window and its controls, the scale factors, the font and the explanation pane
// frmtxtB; the constructor passes it to StagedWindow.
DemoSetup spalt2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSpalt2"),
        QStringLiteral("15b)  Breiter Beleuchtungsspalt bei Interferenzexperimenten"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(5925, 7320, 5250, 1215).pt(13.5).italic(),
            button("cmdStart", 8640, 7440, 2415, 975, "&Weiter").pt(13.5).bold(),
            button("cmdText", 6060, 7440, 975, 495, "Text").pt(9.75),
            standard::printButton(6060, 7980, 975, 435, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(7080, 7440, 1455, 1005, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Caption;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(7710, 2490),
        {
            explanationText(0, 240, 120, 7230, 330, "Ausgedehnter Beleuchtungsspalt vor dem Doppelspalt").bold(),
            explanationText(1, 240, 480, 7230, 600,
                            "In Fortsetzung zum Teil a wird nun auch das Licht beachtet, das zwischen den Rändern  B  "
                            "und  A  des Beleuchtungsspalts ausgeht."),
            explanationText(2, 240, 1140, 7230, 870,
                            "Es verstärkt die Notwendigkeit, die Kohärenzbedingung bei Beugungsexperimenten zu "
                            "beachten, sofern man nicht Laserlicht benutzt."),
            explanationOk(6240, 2040, 1215, 375),
        }};
    return s;
}

// Prompt, title, default answer and position of the input box; script() asks again until
// WideSourcePattern::acceptsWavelength approves the parsed answer.
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge\rvon 100 nm bis 800 nm,\rempfohlen 800 nm "), QStringLiteral("Lambda"),
            QStringLiteral("800"), QPoint(6200, 5800)};
}

InputBoxSpec sourceSizeQuestion()
{
    return {QStringLiteral("Abstand l = BA\rzwischen 0 und .5 mm, \rempfohlen  0,19 mm "), QStringLiteral("Quellengröße"),
            QStringLiteral(".19"), QPoint(6200, 5800)};
}

}  // namespace

frmSpalt2::frmSpalt2(Program& program) : StagedWindow(program, spalt2Setup())
{
    // The Text button stays disabled until the Start stage of script() enables it.
    button("cmdText")->setEnabled(false);
    drawLoadPicture();
}

void frmSpalt2::drawLoadPicture()
{
    Surface& s = surface();
    centre();
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(13, 10, QStringLiteral("Kohärenzbedingung bei ausgedehnter Quelle BA "));
    s.setFontSize(12);
    s.setFontBold(false);
    // Three black bars at x 297–300 (y 30–50, 60–140, 150–180) leave the two slits open at y 50–60
    // and 140–150. The bar at x 597–600 is the screen and the green strip at x 28–30 is the source
    // Q.
    s.filledBox({297, 30}, {300, 50}, Qt::black);
    s.filledBox({297, 180}, {300, 150}, Qt::black);
    s.filledBox({297, 140}, {300, 60}, Qt::black);
    s.filledBox({597, 5}, {600, 200}, Qt::black);
    s.filledBox({28, 110}, {30, 90}, kGreen);

    // Dotted rays run from B (y 90, blue) and A (y 110, red) to both slits, and a dotted axis runs
    // along y 100.
    s.drawStyle = DrawStyle::Dot;
    s.line({30, 90}, {300, 56}, kBlue);
    s.line({30, 90}, {300, 144}, kBlue);
    s.line({30, 110}, {300, 56}, kRed);
    s.line({30, 110}, {300, 144}, kRed);
    s.line({30, 100}, {600, 100}, Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;

    std::vector<ColouredPoint> fringes;
    // Each fringe curve is x = 600 − 50·sin²(t/15) for t from 0 to 90 in steps of 0.2, mirrored
    // about y 100. Bulges reach x 550 at t = 15π/2 ≈ 23.6 and repeat every 15π ≈ 47 units. The red
    // copy is shifted 8 units down and the blue one 8 up, so the two patterns are drawn offset.
    for (int i = 0; i <= 450; ++i) {
        const double t = 0.2 * i;
        const double sn = std::sin(t / 15);
        const double x = 600 - 50 * sn * sn;
        fringes.push_back({{x, 100 - t + 8}, kRed.rgb()});
        fringes.push_back({{x, 100 + t + 8}, kRed.rgb()});
        fringes.push_back({{x, 100 - t - 8}, kBlue.rgb()});
        fringes.push_back({{x, 100 + t - 8}, kBlue.rgb()});
    }
    s.points(fringes);

    s.printAt(130, 90, QStringLiteral("Winkel Epsilon = g/b"));
    s.line({310, 144}, {310, 56}, kGreen);
    s.printAt(315, 95, QStringLiteral("g"));
    s.line({30, 50}, {300, 50}, kGreen);
    s.printAt(150, 52, QStringLiteral("b"));
    s.line({30, 45}, {30, 55}, Qt::black);
    s.printAt(303, 45, QStringLiteral("Spalt 1"));
    s.printAt(303, 145, QStringLiteral("Spalt 2"));
    s.foreColor = kBlue;
    s.printAt(30, 70, QStringLiteral("B"));
    s.foreColor = kRed;
    s.printAt(30, 115, QStringLiteral("A"));
    s.foreColor = Qt::black;
    s.setFontBold(true);
    s.printAt(5, 95, QStringLiteral("Q"));

    s.printAt(10, 200, QStringLiteral("Hier ist die Quelle BA (blau-rot) kontinuierlich, z.B. ein breiter Beleuchtungsspalt."));
    s.printAt(10, 230, QStringLiteral("Von Programmteil a wird übernommen: "));
    s.printAt(10, 250, QStringLiteral("Streifen gut sichtbar, wenn  BA   << Wellenlänge / (2·Epsilon) ."));
    // Red frame around the condition taken over from part a.
    s.box({5, 225}, {600, 270}, kRed);
    s.printAt(10, 280, QStringLiteral("Epsilon = g/b ist der Winkel, unter dem man die beiden Spalte 1 und 2 von Q  aus sieht."));
    s.printAt(10, 300, QStringLiteral("Abstand Quelle-Spalt b = 0,30 m; Spaltabstand g = 0,65 mm; Wellenlänge = 800 nm"));
    s.printAt(10, 320, QStringLiteral("Bei der Wellenlänge 800 nm sollte - wie in Teil a -"));
    s.printAt(10, 340, QStringLiteral("BA  << Lambda /(2·g/b)  = 800 nm /(2·0,65mm/0,3m) = 0,18 mm sein."));
}

void frmSpalt2::drawSetUp()
{
    Surface& s = surface();
    // half is the drawn half-height of the illumination slit: ls_/10 units on each side of the
    // axis at y 190. drawSourcePoint uses the same scale, so p = ls_ lands on the slit's upper
    // edge.
    const double half = ls_ / 10;
    s.clear();
    // The jaws above and below the slit leave a 4-unit margin around the marked height.
    s.filledBox({23, 190 - half - 4}, {26, 120}, Qt::black);
    s.filledBox({23, 190 + half + 4}, {26, 260}, Qt::black);
    s.drawWidth = 1;
    s.foreColor = Qt::black;
    s.line({23, 190 - half}, {23, 190 + half});
    s.lineBy({23, 190 - half}, {-3, 10});
    s.lineBy({23, 190 - half}, {3, 10});
    s.lineBy({23, 190 + half}, {-3, -10});
    s.lineBy({23, 190 + half}, {3, -10});
    s.printAt(27, 180, QStringLiteral("l"));
    s.printAt(30, 190 + half - 5, QStringLiteral("A"));
    s.drawWidth = 2;

    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(13, 310, QStringLiteral("Links Beleuchtungsspalt "));
    s.printAt(13, 325, QStringLiteral("Dessen Höhe BA = l = ") + NumberText::plain(l_) + QStringLiteral(" mm"));
    // The legend's values come from the model's constants, which give them back exactly.
    s.printAt(13, 340, QStringLiteral("Abstand zum Doppelspalt: b = ") + NumberText::plain(1.5 * 800000 / 4e6) + QStringLiteral(" m"));
    // These evaluate to b = 0.3 m, g = 0.65 mm and a = 4.1 m.
    s.printAt(13, 355, QStringLiteral("Spaltabstand im Doppelspalt: g = ") + NumberText::plain(1000 * 2600 / 4e6) +
                           QStringLiteral(" mm"));
    s.printAt(13, 370, QStringLiteral("Schirmabstand a = ") + NumberText::plain(0.41 * 4e7 / 4e6) + QStringLiteral(" m"));
    // The wavelength is recomputed from the pattern's w and rounded to six decimals, so the legend
    // shows the value the model holds, not the typed text.
    const double wl = 1e9 * 1.6 * pattern_->w / 4e6;
    s.printAt(13, 385, QStringLiteral("Wellenlänge WL = ") + NumberText::plain(std::round(wl * 1e6) / 1e6) + QStringLiteral(" nm"));
    s.setFontSize(10);
    s.setFontBold(true);

    s.line({620, 1}, {620, 349});
    // Screen scale: ticks every 32 units, and the label 2.5·m mm sits at 16·m units, so 32 units
    // stand for 5 mm. For example, m = 4 puts "10mm" near y 254.
    for (int k = -160; k <= 160; k += 32)
        s.line({620, 190.0 + k}, {628, 190.0 + k});
    for (int m = -10; m <= 10; m += 2)
        s.printAt(638, 190 + 16 * m - 7, NumberText::plain(2.5 * m) + QStringLiteral("mm"));
    s.line({1, 190}, {600, 190});
    // Double slit at x 199–201 with openings at y 125–140 and 240–255.
    s.filledBox({199, 50}, {201, 125}, Qt::black);
    s.filledBox({199, 140}, {201, 240}, Qt::black);
    s.filledBox({199, 255}, {201, 300}, Qt::black);

    s.printAt(10, 40, QStringLiteral("Punkte des"));
    s.printAt(10, 50, QStringLiteral("Beleuchtungsspalts"));
    s.printAt(10, 60, QStringLiteral("mit Breite l = ") + NumberText::plain(ls_ / 1780) + QStringLiteral(" mm"));
    // Red pointer from the label down to 15 units above the slit's top edge.
    s.line({10, 70}, {10, 190 - half - 15}, kRed);
    s.circle({10, 190 - half - 15}, 2, kRed);
}

void frmSpalt2::drawSourcePoint(double p, const QColor& colour)
{
    // p is measured upward from the axis at y 190 on the ls_/10 scale of drawSetUp. So p = ls_ is
    // the top edge B and p = −ls_ the bottom edge A.
    surface().circle({10, 190 - p / 10}, 4, colour);
    surface().circle({10, 190 - p / 10}, 2, colour);
}

Script frmSpalt2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    // Each Weiter click enters script() again, and stage_ chooses between the first click, the
    // second click and the finished state.
    switch (stage_) {
    case Start: {
        centre();
        button("cmdText")->setEnabled(true);
        // askTextUntil repeats the question until the predicate accepts the parsed number. An
        // empty result ends this run with stage_ still Start, so the next click asks again.
        const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            return WideSourcePattern::acceptsWavelength(readNumber(a));
        });
        if (wavelength.isEmpty())
            co_return;
        const QString size = co_await askTextUntil(run, sourceSizeQuestion(), [](const QString& a) {
            return WideSourcePattern::acceptsSourceSize(readNumber(a));
        });
        if (size.isEmpty())
            co_return;
        // The pattern is rebuilt from the new wavelength. ls_, the model's source height for l,
        // sets both the drawing scale and the step between passes.
        lambda_ = readNumber(wavelength);
        l_ = readNumber(size);
        ls_ = WideSourcePattern::sourceHeight(l_);
        pattern_.emplace(lambda_);
        drawSetUp();
        co_await run.eventPump(Start);
        // Reset the per-run state so that the passes start at B in blue with an empty sum.
        p_ = ls_;
        passColour_ = kBlue;
        sum_.fill(0);
        passes_ = 0;
        steps_ = 0;
        pointsDrawn_.clear();
        break;
    }
    // During the second click the button stays disabled while the remaining passes are drawn.
    case FirstPass:
        runButton->setEnabled(false);
        break;
    // Finished or any other stage draws nothing more, so the demonstration runs once per opening.
    default:
        runButton->setEnabled(false);
        co_return;
    }

    // The passes: one at the first click, the other nine at the second.
    for (;;) {
        // On the second click each pass first moves p_ down by ls_/5, so step k sits at ls_ −
        // k·ls_/5; ls_ = 100 gives 80, 60, … and step 10 would reach −100 = A. The loop ends when
        // steps_ reaches WideSourcePattern::passes, before that step is drawn. The colour
        // alternates red, blue, red, and so on.
        if (stage_ == FirstPass) {
            p_ -= ls_ / 5;
            ++steps_;
            if (steps_ == WideSourcePattern::passes)
                break;
            passColour_ = passColour_ == kBlue ? kRed : kBlue;
            // Points below A are skipped but still count as steps.
            if (p_ < -ls_)
                continue;
        }
        ++passes_;
        // At the second step the heading is overwritten to say that the source now reaches down to
        // A.
        if (steps_ == 2) {
            s.filledBox({220, 5}, {600, 40}, s.backColor());
            s.foreColor = Qt::black;
            s.printAt(220, 20, QStringLiteral("Nun ist die Quelle nach unten verbreitert bis A "));
        }
        drawSourcePoint(p_, passColour_);
        pointsDrawn_.push_back(p_);
        // Each row's intensity is plotted leftwards from the screen line at x 620 at one-tenth
        // scale, with row r at y 380 − r, and is added into sum_[r]. run.eventPump is awaited
        // after every row, before the next point.
        for (int r = WideSourcePattern::firstRow; r <= WideSourcePattern::lastRow; ++r) {
            const double intensity = pattern_->intensity(p_, r);
            s.circle({620 - 0.1 * intensity, 380.0 - r}, 1, passColour_);
            co_await run.eventPump(stage_);
            sum_[std::size_t(r)] += intensity;
        }
        // The first click stops after B's pass: it labels B, sets stage_ to FirstPass and returns,
        // leaving p_ and sum_ for the second click.
        if (stage_ == Start) {
            s.foreColor = Qt::black;
            s.printAt(220, 5, QStringLiteral("Beugungsbild bei scharfem, rotem Quellpunkt B."));
            s.printAt(30, 190 - p_ / 10 - 6, QStringLiteral("B"));
            s.printAt(220, 20, QStringLiteral("Siehe roten  Kreis am linken Schirmrand."));
            stage_ = FirstPass;
            co_return;
        }
    }

    // A is marked without a pass of its own. The black sum curve joins rows r−1 and r at 0.05 per
    // unit of summed intensity, half the per-pass scale.
    drawSourcePoint(-ls_, kRed);
    s.drawWidth = 2;
    for (int r = WideSourcePattern::firstRow; r <= WideSourcePattern::lastRow; ++r)
        s.line({620 - 0.05 * sum_[std::size_t(r - 1)], 381.0 - r}, {620 - 0.05 * sum_[std::size_t(r)], 380.0 - r}, Qt::black);
    co_await run.eventPump(Finished);
    runButton->setEnabled(true);
    // The button is enabled again, but with stage_ Finished a further click reaches the default
    // case, which disables it.
    stage_ = Finished;
}

}  // namespace koh
