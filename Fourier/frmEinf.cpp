/*
 * Steps through a demonstration of Fourier analysis as a coroutine script, with each stage waiting
 * for a click on the run button. The script first builds a string vibration from harmonics 1, 4,
 * 12 and 24 and plots their running sum. It then shows the multiplication trick: for each test
 * sine n, red sin(3x) and blue sin(n x) are drawn, together with the bars of their product and its
 * area. amplitude_ is the state the steps share: drawFourTermSum sets it to 1 for the first pass,
 * the user's answer sets it for the second, and drawTestPicture and concludeTheSecondPass read it.
 */
#include "frmEinf.h"

#include "input_box.h"
#include "model/test_sines.h"
#include "number_text.h"
#include "standard_controls.h"

#include <numbers>

namespace fourier {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 200, 0);
const QColor kOlive = rgb(100, 100, 0);
const QColor kYellow = rgb(255, 255, 128);

// Describes the window, its controls and the explanation window. Control positions are written in
// surface units and converted to twips with twipsX and twipsY.
DemoSetup einfSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmEinf"),
        QStringLiteral("5a) Begründung für Analyse und Synthese"),
        kWindowTwips,
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", twipsX(467), twipsY(492), twipsX(195), twipsY(61)).background(rgb(255, 255, 192)),
            standard::textButton(twipsX(474), twipsY(499), twipsX(58), twipsY(22), "&Text").background(buttonFaceColour()),
            standard::printButton(twipsX(474), twipsY(522), twipsX(58), twipsY(24)),
            standard::menuButton(twipsX(535), twipsY(499), twipsX(55), twipsY(47), "&Menü  Ende", "cmdExit").background(kYellow),
            standard::runButton(twipsX(596), twipsY(499), twipsX(69), twipsY(47), "&Weiter").background(kYellow),
        }};
    s.scale = kSurfaceScale;
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;   // afterwards the run button reads "&Weiter"
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtE"),
        QSize(8985, 4245),
        {
            explanationText(0, 120, 120, 8700, 360, "Fourier-Analyse einer schwingenden Saite mit Länge L"),
            explanationText(1, 120, 520, 8700, 1000,
                            "Die Schwingung  y(x,t)  besteht für  t = 0  aus Harmonischen mit   n = 1, 2, 3.. .  "
                            "       Der folgende mathematische Trick findet alle Amplituden An                 "
                            "                    der zahlreichen Sinusfunktionen  yn = An·sin(n·x)  der gesuchten "
                            "Harmonischen :"),
            explanationText(2, 120, 1560, 8700, 1000,
                            "Man multipliziert die fertige Schwingungsform  y(x)  für t = 0 punktweise mit  "
                            "sin (n·x).  Die Anteile  yn, deren  n  mit dem  n  in  sin (n·x )  übereinstimmt,  "
                            "                             geben in der Summe  Sn = An ·Pi/2 , die andern geben  Null."),
            explanationText(3, 120, 2600, 8700, 1100,
                            "So findet man   An =  2· Sn / Pi, also die Reihe der Harmonischen                  "
                            "      yn(x) =  A1·sin(1· x ) + A2·sin(2· x ) + A3·sin(3 x ) +  ...   .             "
                            "                           Dieses Verfahren ist auch bei Schwingungen s(t), bei "
                            "Funktionen mit zeitlichem Verlauf anwendbar."),
            explanationOk(7560, 3780, 1215, 375),
        }};
    return s;
}

InputBoxSpec amplitudeQuestion()
{
    return {QStringLiteral("Amplituden Ai aller Teilschwingungen\r0.1.. <.6> .. 1.2, \rempfohlen .6 "),
            QStringLiteral("Amplituden Ai"), QStringLiteral("0.6"), QPoint(4100, 6200)};
}

// This is the predicate script() hands to askTextUntil. Any value below 0.1 or above 1.2 is
// refused, and both ends are allowed.
bool acceptableAmplitude(const QString& answer)
{
    const double a = readNumber(answer);
    return a >= 0.1 && a <= 1.2;
}

}  // namespace

frmEinf::frmEinf(Program& program) : FourierWindow(program, einfSetup()) {}

// Clears the surface and draws the fundamental twice: thick on its own baseline at y 80, and thin
// on the sum baseline at y 430, where later harmonics add to it.
void frmEinf::drawHarmonicsStart()
{
    Surface& s = surface();
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(10, 10, "Eine Saite schwingt mit mehreren Harmonischen (Oberschwingungen)");
    s.printAt(575, 30, "Pi = 3,14");
    s.printAt(575, 85, "x = Pi m");
    s.printAt(10, 85, "x = 0");
    s.setFontSize(12);
    s.setFontBold(false);
    s.printAt(575, 105, "Länge L = Pi m");
    s.foreColor = kRed;
    s.printAt(140, 90, "Die 1. Harmonische (Grundschwingung)   n = 1;    s = A1· sin (1·x)");
    s.printAt(10, 440, " n = 1;      s = A1·sin(1·x)");
    s.line({20, 80}, {660, 80});
    s.line({650, 75}, {660, 80});
    s.line({650, 85}, {660, 80});
    s.line({20, 430}, {620, 430}, Qt::black);
    for (int i = 0; i <= TestSines::columns; ++i) {
        const double height = TestSines::sumAt(1, i);
        // The width is switched for every point because each component trace is two units wide and
        // the sum trace one; it is set back to 2 after the loop.
        s.drawWidth = 2;
        s.point({20.0 + i, 80 - height});
        s.drawWidth = 1;
        s.point({20.0 + i, 430 - height});
    }
    s.drawWidth = 2;
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(10, 350, "Hier wird addiert:");
    s.setFontSize(12);
    s.setFontBold(false);
}

void frmEinf::addHarmonic4()
{
    Surface& s = surface();
    s.foreColor = kBlue;
    s.printAt(140, 170, "4. Harmonische:  n = 4;     s = A4·sin(4·x)");
    // Wipes the old formula line under the sum baseline before the longer one is written in the
    // same place.
    s.filledBox({10, 440}, {400, 470}, s.backColor());
    s.printAt(10, 440, "n = 1 und 4 überlagert:   s = A1·sin(1·x) + A4· sin(4·x )");
    s.line({20, 150}, {620, 150});
    for (int i = 0; i <= TestSines::columns; ++i) {
        s.drawWidth = 2;
        // The fourth harmonic gets its own baseline at y 150. TestSines::sumAt(4, i) is plotted
        // thin on the 430 baseline over the earlier sum.
        s.point({20.0 + i, 150 - TestSines::harmonicAt(4, 15, i)});
        s.drawWidth = 1;
        s.point({20.0 + i, 430 - TestSines::sumAt(4, i)});
    }
    s.drawWidth = 2;
}

void frmEinf::addHarmonic12()
{
    Surface& s = surface();
    s.foreColor = kGreen;
    s.printAt(140, 235, "12. Harmonische:  n = 12;    s = A12· sin (12·x)");
    s.filledBox({10, 440}, {400, 460}, s.backColor());
    s.foreColor = Qt::black;
    s.printAt(10, 440, "n = 1 und 4 und 12;      s = A1·sin(1·x) + A4·sin(4·x) + A12·sin(12·x)");
    s.foreColor = kGreen;
    s.line({20, 220}, {620, 220});
    for (int i = 0; i <= TestSines::columns; ++i) {
        s.drawWidth = 2;
        s.point({20.0 + i, 220 - TestSines::harmonicAt(12, 10, i)});
        s.drawWidth = 1;
        s.point({20.0 + i, 430 - TestSines::sumAt(12, i)});
    }
    s.drawWidth = 2;
}

void frmEinf::addHarmonic24()
{
    Surface& s = surface();
    s.foreColor = kOlive;
    s.printAt(140, 305, "24. Harmonische: n = 24;     s = A24·sin(24·x)");
    s.filledBox({10, 440}, {500, 460}, s.backColor());
    s.printAt(10, 440,
              "n = 1 und 4  und 12 und 24;      s = A1·sin(1·x) + A4·sin ( 4·x) + A12·sin(12·x) + A24·sin(24·x)");
    s.line({20, 290}, {620, 290});
    // Unlike the earlier steps, only the component is drawn here, at width 2. The sum including it
    // waits for drawFourTermSum, which plots it in olive.
    for (int i = 0; i <= TestSines::columns; ++i)
        s.point({20.0 + i, 290 - TestSines::harmonicAt(24, 10, i)});
}

void frmEinf::drawFourTermSum()
{
    Surface& s = surface();
    s.line({20, 430}, {620, 430}, Qt::black);
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(10, 460, "Wie gewinnt man aus der Summe die oberen Komponenten zurück?");
    s.setFontSize(12);
    s.setFontBold(false);
    // The first pass of test pictures uses amplitude 1 for every blue test sine; the second pass
    // replaces this value with the user's answer.
    amplitude_ = 1;
    for (int i = 0; i <= TestSines::columns; ++i)
        s.point({20.0 + i, 430 - TestSines::sumAt(24, i)}, kOlive);
}

void frmEinf::introduceTheTrick()
{
    Surface& s = surface();
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(12);
    s.setFontBold(true);
    s.printAt(5, 5, "Wie bestimmt man die Amplituden A1, A2, .., Ai der Oberschwingungen? Ein Trick ist nötig:");
    s.setFontBold(false);
    s.printAt(10, 35, "Jede der vermuteten Oberschwingungen n = 1, 2, 3 .. (blau) habe zunächst die Amplitude An = 1.");
    s.printAt(10, 55, "Nun multipliziert man sie punktweise z. B. mit y3 = 1·sin(3· x) (rot), um n = 3 zu 'testen'. ");
}

void frmEinf::drawTestPicture(int n)
{
    using std::numbers::pi;
    Surface& s = surface();
    // Each picture row sits 72 units below the last: n = 1 gives y0 = 142, and n = 5 gives y0 =
    // 430.
    const double y0 = 72.0 * n + 70;
    // For the analysed harmonic the blue height is 28 instead of 30 times the amplitude, so at
    // amplitude 1 the blue curve stays apart from the red curve of height 30.
    const double blueHeight = (n == TestSines::analysedHarmonic ? 28 : 30) * amplitude_;
    // Draws the axes and 151 samples of both curves over 0 to pi. The scale of 80 makes pi span
    // about 251 units, which matches the 250-unit axis.
    const auto curves = [&](double x0) {
        s.line({x0, y0}, {x0 + 250, y0}, Qt::black);
        s.line({x0, y0}, {x0, y0 - 40}, Qt::black);
        for (int k = 0; k <= 150; ++k) {
            const double x = k * pi / 150;
            s.point({80 * x + x0, y0 - 30 * std::sin(3 * x)}, kRed);
            s.point({80 * x + x0, y0 - blueHeight * std::sin(n * x)}, kBlue);
        }
    };
    // The left copy shows the two curves alone. The copy at x 290 gets the product bars drawn over
    // it.
    curves(10);
    s.setFontSize(12);
    s.foreColor = kBlue;
    s.printAt(255, y0 + 5, "Pi m");
    s.currentX = 16;
    s.currentY = y0 - 50;
    s.print({QStringLiteral("n = "), double(n)});
    s.foreColor = Qt::black;
    curves(290);
    // One vertical bar per product sample, from the baseline to 30 times the product, so the black
    // area shows the product's integral.
    for (int k = 0; k <= TestSines::productSteps; ++k) {
        const double x = k * pi / TestSines::productSteps;
        const double p = TestSines::productAt(n, amplitude_, k);
        s.line({80 * x + 290, y0}, {80 * x + 290, y0 - 30 * p}, Qt::black);
    }
    const double area = TestSines::productArea(n, amplitude_);
    s.setFontSize(14);
    // The area text uses its own spacing of 65 per row: n = 1 puts it at y 140, and n = 5 at y
    // 400.
    s.printAt(550, 65.0 * n + 75, NumberText::format(area, QStringLiteral("##0.0##")));
    if (n == TestSines::analysedHarmonic) {
        s.foreColor = kRed;
        s.currentX = 460;
        s.currentY = 295;
        // The area with the seven digits of single precision, in 12 pt: with fifteen digits in
        // 14 pt the line runs out of its frame and the window, and the amplitude at its end,
        // the point of the picture, could not be read.
        const double shortArea = QString::number(area, 'g', 7).toDouble();
        s.setFontSize(12);
        // The amplitude comes from TestSines::amplitudeFromArea and is printed at the end of the
        // line; the box drawn next frames the whole line.
        s.print({QStringLiteral("A"), double(n), QStringLiteral("="), shortArea, QStringLiteral("*2/Pi = "),
                 NumberText::format(TestSines::amplitudeFromArea(area), QStringLiteral(" 0.000"))});
        s.box({455, 295}, {666, 320});
    }
    s.foreColor = Qt::black;
    s.setFontSize(12);
    s.setFontBold(false);
    // The labels for the bars and the numbers are written once, with the first picture of a pass.
    if (n == 1) {
        s.printAt(260, 80, "schwarze Flächen: Produkte rot*blau:");
        s.printAt(500, 80, "Schwarze Zahlen: Summe");
        s.printAt(500, 95, "der schwarzen Flächen");
    }
}

void frmEinf::explainTheFirstPass()
{
    Surface& s = surface();
    // Wipes the header band from y 5 to 70, so the first-pass explanation replaces the
    // introduction of the trick.
    s.filledBox({5, 5}, {660, 70}, s.backColor());
    s.setFontSize(12);
    s.printAt(10, 5, "Fast alle 'Test-Sinus' (blau) geben mit der zu untersuchenden 3. Oberschwingung (rot) Summe = 0.");
    s.printAt(10, 25, "Nur der 3. Test-Sinus (blau) gibt als Summe der schwarzen Flächen den Wert  Pi/2 = 1,571. ");
    s.printAt(10, 45, "Der 4. Test-Sinus gibt entsprechend mit der 4. Harmonischen auch  Pi/2 = 1,571 - und so weiter. ");
}

void frmEinf::introduceTheSecondPass()
{
    Surface& s = surface();
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(12);
    s.setFontBold(true);
    s.printAt(10, 2, "Wählen Sie nun andere Amplituden Ai für die gesuchten Teilschwingungen i .");
    s.printAt(10, 28, "Ändert das die schwarz gezeigten Flächen? Bei Ai = 1 waren sie null oder Pi/2.");
}

void frmEinf::concludeTheSecondPass()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.box({20, 465}, {450, 540}, kRed);
    s.printAt(30, 475, "Man multipliziert die zu analysierende Schwingung (rot)");
    s.printAt(30, 495, "nacheinander mit den Test-Sinus-Funktionen n=1,2,3 ...(blau).");
    s.currentX = 30;
    s.currentY = 515;
    // Prints amplitude_, the value the user entered in the second pass.
    s.print({QStringLiteral("Dabei erhält man die eingegebene Amplitude, hier A3 = "), amplitude_});
}

Script frmEinf::script()
{
    drawHarmonicsStart();
    // Stages passed to nextClick: 5, 10, 15 and 20 for the harmonics, 50 before the trick, 60
    // between test pictures, 70 at the end of each pass. Stage 80 is set at the end without
    // waiting.
    co_await nextClick(5);
    addHarmonic4();
    co_await nextClick(10);
    addHarmonic12();
    co_await nextClick(15);
    addHarmonic24();
    co_await nextClick(20);
    drawFourTermSum();
    co_await nextClick(50);
    introduceTheTrick();
    drawTestPicture(1);

    // The first pass runs with amplitude_ = 1 from drawFourTermSum. The second pass runs with the
    // amplitude the user enters.
    for (bool firstPass : {true, false}) {
        if (!firstPass) {
            // The second pass: the user's amplitude for all test sines. Cancel ends the click;
            // the next one asks again.
            QString answer;
            // Each attempt clears the surface and asks again. An empty answer waits for a click at
            // stage 70 before the next attempt.
            for (;;) {
                introduceTheSecondPass();
                answer = co_await askTextUntil(runner(), amplitudeQuestion(), acceptableAmplitude);
                if (!answer.isEmpty())
                    break;
                co_await nextClick(70);
            }
            // From here the blue heights, the products and the printed amplitudes of the pictures
            // all use the entered value.
            amplitude_ = readNumber(answer);
            Surface& s = surface();
            s.setFontSize(14);
            s.setFontBold(true);
            s.currentX = 10;
            s.currentY = 55;
            s.print({QStringLiteral("Jetzt sind die gesuchten Amplituden A1 = A2 = Ai = "), amplitude_});
            s.setFontBold(false);
            // Picture 1 is drawn again because introduceTheSecondPass cleared the surface.
            drawTestPicture(1);
        }
        // A click comes before each n from 2 to 6, and the click for n = 6 only ends the loop.
        // Each pass therefore shows pictures 1 to 5, then waits once more at stage 70.
        for (int n = 2; n <= 6; ++n) {
            co_await nextClick(60);
            if (n == 6)
                break;
            // The explanation appears only in the first pass, just before the picture of the
            // analysed harmonic.
            if (firstPass && n == TestSines::analysedHarmonic)
                explainTheFirstPass();
            drawTestPicture(n);
        }
        co_await nextClick(70);
    }
    concludeTheSecondPass();
    // The stage is set without waiting, and the run button is hidden, so no further click is
    // expected and the script ends.
    runner().setStage(80);
    button(QStringLiteral("cmdStart"))->hide();
}

}  // namespace fourier
