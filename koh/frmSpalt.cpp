/*
 * Staged window for demonstration 15a: two source points, A on the axis and B above it at distance
 * l, in front of a double slit. Each click on the run button starts one pass of script(), and
 * stage_ picks its step. At Start it asks for a wavelength and a source size, draws the screen and
 * plots A's red curve row by row into sum_. At the first CurveDone it plots B's blue curve,
 * shifted by the source height, into the same sum. At the next CurveDone it draws the sum, and at
 * SumDrawn it shows the result picture. The run button is disabled while a curve is being plotted.
 */
#include "frmSpalt.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace koh {

using namespace shell;

namespace {

// kRed is used for the curves and their labels, and kLoadRed for the opening picture; the two
// differ in the red component.
const QColor kRed = rgb(254, 0, 0);
const QColor kLoadRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);

// Window description: control panel, buttons, surface scale, font, toggle protocol and the
// explanation text.
DemoSetup spaltSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmSpalt"),
        QStringLiteral("15a) Zwei Quellpunkte vor dem Doppelspalt"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            standard::controlPanel(5985, 7320, 5190, 1215),
            button("cmdStart", 8640, 7440, 2415, 1035, "&Weiter").pt(13.5).bold(),
            button("cmdText", 6120, 7440, 975, 555, "Text").pt(9.75),
            standard::printButton(6120, 7980, 975, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(7140, 7440, 1455, 1005, "   &Untermenü         Hauptmenü             Ende").pt(9.75),
        }};
    s.scale = {16.72059, 18.89011};
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Caption;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8625, 4005),
        {
            explanationText(0, 240, 120, 8145, 330, "Kohärenzbedingung am Doppelspalt").bold(),
            explanationText(1, 240, 480, 8145, 570,
                            "Die Quelle, die den Doppelspalt beleuchtet, hat immer eine Ausdehung. Man grenzt sie "
                            "meist mit einem Beleuchtungsspalt ein."),
            explanationText(2, 240, 1080, 8145, 1110,
                            "Davon greifen wir den oberen Punkt B (blau) und die Mitte A  (rot) heraus. Die Maxima von "
                            "B  können auf die Minima von A fallen. Dann 'schütten' sich die beiden Beugungsbilder "
                            "gegenseitig zu und geben gleichmäßig hell.         Dann scheint es keine  Interferenz zu "
                            "geben."),
            explanationText(3, 240, 2220, 8145, 1110,
                            "Um dies zu vermeiden, darf der Abstand  BA  die sog. Kohärenzbedingung nicht "
                            "überschreiten. Der Beleuchtungsspalt darf nicht zu weit sein. Eine ausgedehnte Glühlampe "
                            "ohne Beleuchtungsspalt gäbe keine Interferenzstreifen."),
            explanationText(4, 240, 3300, 8145, 300,
                            "Bei kohärentem Laserlicht ist diese Beschränkung nicht zu beachten."),
            explanationOk(7080, 3600, 1215, 375),
        }};
    return s;
}

// Prompt for the wavelength of both sources, with the default answer "800".
InputBoxSpec wavelengthQuestion()
{
    return {QStringLiteral("Wellenlänge beider Quellen\rvon 100 nm bis 800 nm,\rempfohlen 800  "),
            QStringLiteral("Wellenlänge von A und B"), QStringLiteral("800"), QPoint(6200, 6800)};
}

// Prompt for the source size l = BA, with the default answer "0.2".
InputBoxSpec sourceSizeQuestion()
{
    return {QStringLiteral("Quellgröße BA = l\rvon 0 bis 0.4 mm,\rempfohlen   0.2 mm und kleiner"),
            QStringLiteral("Quellgröße l"), QStringLiteral("0.2"), QPoint(6200, 6800)};
}

}  // namespace

// The text button stays disabled until drawQuestionPicture enables it, when the first question
// picture is shown.
frmSpalt::frmSpalt(Program& program) : StagedWindow(program, spaltSetup())
{
    button("cmdText")->setEnabled(false);
    drawLoadPicture();
}

// Opening picture: the double slit, A's dotted rays and A's fringe curve. The curve has 751 dots
// at x = 600 - 40·cos²(a/10), for a from -75 to 75. At a = 0 the dot is 40 to the left of the
// screen at 600, and near a = ±15.7 it lies on the screen.
void frmSpalt::drawLoadPicture()
{
    Surface& s = surface();
    centre();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(10, 10, QStringLiteral("Kohärenzbedingung am Doppelspalt"));
    s.setFontSize(12);
    s.filledBox({297, 30}, {300, 62}, Qt::black);
    s.filledBox({297, 70}, {300, 130}, Qt::black);
    s.filledBox({297, 138}, {300, 180}, Qt::black);
    s.filledBox({597, 20}, {600, 185}, Qt::black);
    s.drawStyle = DrawStyle::Dot;
    s.line({1, 100}, {640, 100}, Qt::black);
    s.line({30, 100}, {300, 66}, kLoadRed);
    s.line({30, 100}, {300, 134}, kLoadRed);
    s.drawStyle = DrawStyle::Solid;
    s.setFontBold(true);
    s.foreColor = kLoadRed;
    s.printAt(10, 190, QStringLiteral("A auf der optischen Achse des Doppelspalts '1;2' erzeugt die roten Beugungsstreifen."));
    s.foreColor = Qt::black;
    s.printAt(303, 55, QStringLiteral("Spalt 1"));
    s.printAt(303, 135, QStringLiteral("Spalt 2"));
    s.foreColor = kLoadRed;
    s.printAt(24, 105, QStringLiteral("A"));
    for (int i = -375; i <= 375; ++i) {
        const double a = 0.2 * i;
        const double c = std::cos(a / 10);
        s.circle({600 - 40 * c * c, 100 - a}, 1, kLoadRed);
    }
    s.foreColor = Qt::black;
}

// Adds B, its rays and the green bar for the source size l to the opening picture.
void frmSpalt::drawQuestionPicture()
{
    Surface& s = surface();
    centre();
    button("cmdText")->setEnabled(true);
    s.foreColor = kBlue;
    s.printAt(10, 210, QStringLiteral("B ist oberer Randpunkt einer Lichtquelle BA oder des Beleuchtungsspalts mit Breite l."));
    s.printAt(10, 230, QStringLiteral("Wie liegen die Beugungsstreifen von B (bei gleicher Wellenlänge)?"));
    s.drawStyle = DrawStyle::Dot;
    s.line({30, 80}, {300, 66}, kBlue);
    s.line({30, 80}, {300, 134}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.filledBox({28, 80}, {30, 100}, kGreen);
    s.printAt(24, 60, QStringLiteral("B"));
    s.printAt(15, 78, QStringLiteral("l"));
}

// Clears the surface for the curves. It draws the screen line at x 620 with its millimetre scale,
// the wavelength that was entered and the slit. A black point marks each wave centre, placed above
// and below the axis at centreOffset(k).
void frmSpalt::drawScreenAndSlit()
{
    Surface& s = surface();
    s.clear();
    s.foreColor = kRed;
    s.printAt(30, 25, QStringLiteral("Rot: Intensität vom Lichtpunkt A auf der Achse"));
    s.printAt(12, 170, QStringLiteral("A"));
    s.line({620, 1}, {620, 349}, kRed);

    s.setFontSize(8);
    s.foreColor = Qt::black;
    for (int m = -300; m <= 300; m += 150)
        s.line({620, 175.0 + m}, {636, 175.0 + m});
    for (int m = -210; m <= 210; m += 30)
        s.line({620, 175.0 + m}, {630, 175.0 + m});
    // Labels run from -25 to 25 in steps of 5, one every 30 pixels, so 5 mm of the scale spans 30
    // pixels.
    for (int n = -5; n <= 5; ++n)
        s.printAt(642, 175 + 30 * n - 6, NumberText::plain(5 * n));
    s.printAt(642, 301, QStringLiteral("mm"));

    s.setFontSize(12);
    s.printAt(80, 325, QStringLiteral("Wellenlänge: ") + wavelength_ + QStringLiteral(" nm"));
    s.printAt(80, 340, QStringLiteral("Schirmabstand: 4,10 m"));
    s.line({35, 175}, {600, 175});

    s.filledBox({147, 50}, {151, 110}, Qt::black);
    s.filledBox({147, 125}, {151, 225}, Qt::black);
    s.filledBox({147, 240}, {151, 300}, Qt::black);
    s.line({160, 117.5}, {160, 232.5});
    s.lineBy({160, 117.5}, {-5, 10});
    s.lineBy({160, 117.5}, {5, 10});
    s.lineBy({160, 232.5}, {-5, -10});
    s.lineBy({160, 232.5}, {5, -10});
    s.printAt(162, 155, QStringLiteral("g = 0,65 mm"));
    for (int k = 1; k <= TwoPointPattern::centresPerSlit; ++k) {
        s.point({150, 175 - TwoPointPattern::centreOffset(k)}, Qt::black);
        s.point({150, 175 + TwoPointPattern::centreOffset(k)}, Qt::black);
    }
}

// Joins the summed intensities of neighbouring rows. Row j lies at y 350 - j, as for the single
// curves, so each segment runs from row j - 1 at 351 - j to row j. Intensity is scaled by 0.02 to
// the left of the screen line.
void frmSpalt::drawSum()
{
    Surface& s = surface();
    s.foreColor = Qt::black;
    s.printAt(160, 55, QStringLiteral("Schwarz: Addition beider Intensitäten "));
    s.printAt(160, 75, QStringLiteral("Gibt dies deutliche Interferenzstreifen?"));
    s.printAt(160, 95, QStringLiteral("Ändern Sie den Abstand BA = l ."));
    s.drawWidth = 2;
    for (int j = 1; j < TwoPointPattern::rows; ++j)
        s.line({620 - 0.02 * sum_[std::size_t(j - 1)], 351.0 - j}, {620 - 0.02 * sum_[std::size_t(j)], 350.0 - j});
}

// Clears the surface and draws the fixed result picture: both sources with their rays, the fringe
// curves of B (blue) and A (red), the fixed distances g and b, and the explaining text.
void frmSpalt::drawResult()
{
    Surface& s = surface();
    s.clear();
    s.setFontBold(true);
    s.foreColor = Qt::black;
    s.printAt(190, 5, QStringLiteral("E r g e b n i s"));
    s.drawWidth = 1;
    s.filledBox({297, 50}, {300, 52}, Qt::black);
    s.filledBox({297, 60}, {300, 140}, Qt::black);
    s.filledBox({297, 148}, {300, 180}, Qt::black);
    s.filledBox({597, 20}, {600, 185}, Qt::black);
    s.filledBox({28, 80}, {30, 100}, kGreen);

    s.drawStyle = DrawStyle::Dot;
    s.line({1, 100}, {640, 100}, Qt::black);
    s.line({30, 80}, {300, 56}, kBlue);
    s.line({30, 80}, {300, 144}, kBlue);
    s.line({30, 100}, {300, 56}, kRed);
    s.line({30, 100}, {300, 144}, kRed);
    s.drawStyle = DrawStyle::Solid;

    for (int i = -150; i <= 300; ++i) {
        const double a = 0.2 * i;
        const double sn = std::sin(a / 10);
        s.circle({600 - 40 * sn * sn, 132 - a}, 1, kBlue);
    }
    for (int i = 0; i <= 300; ++i) {
        const double a = 0.2 * i;
        const double sn = std::sin(a / 10);
        if (i <= 150)
            s.circle({600 - 40 * sn * sn, 84 - a}, 1, kRed);
        s.circle({600 - 40 * sn * sn, 84 + a}, 1, kRed);
    }

    s.line({310, 56}, {310, 144}, kGreen);
    s.foreColor = kGreen;
    s.printAt(315, 92, QStringLiteral("g = 0,65 mm"));
    s.line({30, 50}, {300, 50}, kGreen);
    s.line({30, 45}, {30, 55}, kGreen);
    s.printAt(150, 37, QStringLiteral("b = 30 cm"));
    s.foreColor = Qt::black;
    s.printAt(303, 45, QStringLiteral("Spalt 1"));
    s.printAt(303, 145, QStringLiteral("Spalt 2"));

    s.foreColor = kBlue;
    s.printAt(24, 60, QStringLiteral("B"));
    s.printAt(10, 190, QStringLiteral("B (blau) sei oberer Randpunkt einer Lichtquelle BA oder des  Beleuchtungsspalts;"));
    s.foreColor = kRed;
    s.printAt(24, 105, QStringLiteral("A"));
    s.printAt(10, 210, QStringLiteral("A (rot) liegt auf der optischen Achse des Doppelspalts '1' ; '2' bei gleicher Wellenlänge."));

    s.foreColor = Qt::black;
    s.printAt(15, 78, QStringLiteral("l"));
    s.printAt(130, 80, QStringLiteral("Winkel Epsilon = g/b"));
    s.printAt(10, 230, QStringLiteral("Die Interferenzstreifen von B und A 'schütten' sich gegenseitig zu (Maxima auf Minima), "));
    s.printAt(10, 250, QStringLiteral("falls der Abstand  l = BA  = Lambda / (2·Epsilon) = Lambda * g / (2 b). "));
    s.printAt(10, 270, QStringLiteral("Epsilon = g/b ist der Winkel, unter dem man die Spalte 1 und 2 von A aus sieht."));
    s.printAt(10, 290, QStringLiteral("Spaltabstand g = 0,65 mm und Abstand Quelle-Doppelspalt b = 30 cm sind fest. "));
    s.printAt(10, 310, QStringLiteral("Bei 800 nm schütten sich die Streifen zu, wenn l = BA = 0.18 mm ist."));
    s.printAt(10, 330, QStringLiteral("Die Interferenzstreifen sind nur klar sichtbar, wenn der Beleuchtungsspalt l viel kleiner ist."));
}

// Each pass runs one stage. Start, and the first CurveDone, leave the switch with a height and a
// colour and then plot one curve. The second CurveDone draws the sum, and SumDrawn the result.
// Every other stage does nothing. stage_ is advanced only at the end of a step, so a cancelled
// question leaves it at Start and the next click asks again.
Script frmSpalt::script()
{
    Runner& run = runner();
    Surface& s = surface();
    QPushButton* runButton = button("cmdStart");
    double height = 0;
    QColor colour = kRed;
    switch (stage_) {
    case Start: {
        drawQuestionPicture();
        const QString wavelength = co_await askTextUntil(run, wavelengthQuestion(), [](const QString& a) {
            return TwoPointPattern::acceptsWavelength(readNumber(a));
        });
        if (wavelength.isEmpty())
            co_return;
        s.foreColor = kBlue;
        s.printAt(10, 250, QStringLiteral("Geben Sie die Quellgröße BA = l ein"));
        const QString size = co_await askTextUntil(run, sourceSizeQuestion(), [](const QString& a) {
            return TwoPointPattern::acceptsSourceSize(readNumber(a));
        });
        if (size.isEmpty())
            co_return;
        // The curves are those of 800 nm whatever is typed; the typed value is only shown.
        wavelength_ = NumberText::plain(readNumber(wavelength));
        l_ = readNumber(size);
        drawScreenAndSlit();
        // A new set of answers starts the sum from zero and makes the next CurveDone plot B's
        // curve before the sum.
        sum_.fill(0);
        blueDrawn_ = false;
        break;
    }
    case CurveDone:
        if (!blueDrawn_) {
            // Marks l on the left edge at 360 pixels per millimetre; l = 0.2 puts B 72 pixels
            // above the axis at 175.
            s.line({5, 175 - 360 * l_}, {5, 173}, Qt::black);
            s.circle({5, 178 - 360 * l_}, 2, Qt::black);
            s.circle({5, 175}, 2, Qt::black);
            s.foreColor = Qt::black;
            s.printAt(7, 175 - 180 * l_, QStringLiteral("l"));
            s.foreColor = kBlue;
            s.printAt(30, 10, QStringLiteral("Blau: Intensität vom Lichtpunkt B über der Achse im Abstand l = ") +
                                  NumberText::plain(l_) + QStringLiteral(" mm"));
            s.printAt(12, 170 - 360 * l_, QStringLiteral("B"));
            // B's curve is computed for a source raised by sourceHeight(l_); A's uses height 0.
            height = TwoPointPattern::sourceHeight(l_);
            colour = kBlue;
            blueDrawn_ = true;
            break;
        }
        drawSum();
        co_await run.eventPump(SumDrawn);
        runButton->setEnabled(true);
        stage_ = SumDrawn;
        co_return;
    case SumDrawn:
        drawResult();
        co_await run.eventPump(ResultShown);
        // After the result the run button is hidden, so no further stage can be started.
        runButton->hide();
        stage_ = ResultShown;
        co_return;
    default:
        co_return;
    }

    // One curve, row by row, into the sum.
    runButton->setEnabled(false);
    co_await run.eventPump(stage_);
    for (int j = 0; j < TwoPointPattern::rows; ++j) {
        const double intensity = TwoPointPattern::intensity(j, height);
        // A curve dot sits left of the screen line by 0.02 per unit of intensity; an intensity of
        // 2000 puts it 40 pixels left of 620.
        s.circle({620 - 0.02 * intensity, 350.0 - j}, 2, colour);
        co_await run.eventPump(stage_);
        // The intensity is added to the sum only after the pause, so sum_ holds the rows whose
        // dots are already on the surface.
        sum_[std::size_t(j)] += intensity;
    }
    runButton->setEnabled(true);
    stage_ = CurveDone;
}

}  // namespace koh
