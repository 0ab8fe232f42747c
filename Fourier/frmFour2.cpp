/*
 * Runs demonstration 5c as a coroutine script. Input boxes first ask for the curve (plucked string
 * or chirp), its parameter, the number of harmonics Z and a pass band ZU..ZO. The script then
 * builds a PluckedString analysis and redraws the window as original, synthesis, component and
 * spectrum panels. Synthesis starts from the mean and adds, for each harmonic in the band, the
 * cosine component and then the sine component to a running sum, erasing the old sum by drawing it
 * over in the background colour. The plucked string ends in an endless vibration loop, while the
 * chirp ends after one more click. lower_, upper_, stepwise_, analysis_ and meanLabelShown_ carry
 * state between the script and the drawing helpers.
 */
#include "frmFour2.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>
#include <numbers>

namespace fourier {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
const QColor kYellow = rgb(255, 255, 128);
// Every drawing loop runs from 0 to kLast inclusive, so any vector passed in must hold at least
// kLast + 1 values.
constexpr int kLast = PluckedString::lastSample;
const QPoint kQuestionPlace(4100, 7800);

// Samples are placed 4 units apart starting at 20; for example x = 10 lands at 60.
double sampleX(int x) { return 20.0 + 4 * x; }
// Harmonic n gets its spectrum bar at 459 + 10n. The mean (n = 0) sits at 459, where both spectrum
// axes begin, and n = 5 sits at 509.
double barX(int n) { return 459.0 + 10 * n; }

// Controls are placed through twipsX/twipsY conversions. "txtSI" and "lblMW" start hidden and are
// shown only by the script.
DemoSetup four2Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour2"),
        QStringLiteral("5c) Analyse und Synthese an schwingender Saite"),
        kWindowTwips,
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", twipsX(440), twipsY(466), twipsX(227), twipsY(85)).background(rgb(255, 255, 192)),
            standard::textButton(twipsX(443), twipsY(472), twipsX(42), twipsY(36), "&Text").pt(8.25).background(buttonFaceColour()),
            standard::printButton(twipsX(443), twipsY(507), twipsX(42), twipsY(39)).pt(8.25),
            standard::menuButton(twipsX(487), twipsY(472), twipsX(38), twipsY(74), "&Unter- Haupt-  Menü  Ende", "cmdExit")
                .pt(8.25)
                .background(kYellow),
            standard::runButton(twipsX(528), twipsY(472), twipsX(58), twipsY(74), "&Weiter").background(kYellow),
            standard::speedLabel(twipsX(589), twipsY(472), twipsX(75), twipsY(47), "Kurzhalt: Klick unten", "schnell  langsam").bold(false),
            standard::speedSlider(twipsX(589), twipsY(518), twipsX(75), twipsY(28), 0, 1000, 100),
            textBox("txtSI", twipsX(20), twipsY(499), twipsX(404), twipsY(24), " ").pt(12).borderless().hidden(),
            label("lblMW", twipsX(200), twipsY(146), twipsX(65), twipsY(20), "Mittelwert")
                .pt(12)
                .foreground(kBlue)
                .background(rgb(255, 255, 255))
                .hidden(),
        }};
    s.scale = kSurfaceScale;
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 200;
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt2"),
        QSize(9165, 5625),
        {
            explanationText(0, 120, 100, 8900, 330, "<g>   Fourier-Analyse und Synthese einer gezupften Saite"),
            explanationText(1, 120, 430, 8900, 330, "Sie geben vor:"),
            explanationText(2, 120, 760, 8900, 1000,
                            "a) Die Zahl n der Harmonischen: Je mehr, desto exakter !                              "
                            "               b) Die Zupfstelle an der Saite                                           "
                            "                                                  c) Unter- und Obergrenze der "
                            "Harmonischen (der Frequenzen) bei der Wiedergabe."),
            explanationText(3, 120, 1780, 8900, 330, "Dann klicken Sie  2n-mal 'Weiter' "),
            explanationText(4, 120, 2110, 8900, 700,
                            "Dabei sehen Sie den stufenweisen Aufbau der vorgegebenen Saitenform aus Sinus- und "
                            "Kosinus-Funktionen; zum Schluss die Saiten-Schwingung ."),
            explanationText(5, 120, 2830, 8900, 700,
                            "Haben Sie Unter- und Obergrenzen für die Wiedergabe des Frequenzbereichs (der "
                            "Harmonischen) gegeben, so wird das Ergebnis merklich schlechter."),
            explanationText(6, 120, 3600, 8900, 330, "<y> Fourier-Analyse und Synthese einer Zeit-Funktion y(t)")
                .font(QStringLiteral("MS Sans Serif"))
                .bold(),
            explanationText(7, 120, 3930, 8900, 330, "Diese Zeitfunktion ist nicht periodisch."),
            explanationText(8, 120, 4260, 8900, 700,
                            "Trotzdem kann sie in Sinus- und Kosinus-Funktionen zerlegt werden.    Dies geschieht wie "
                            "bei der gezupften Saite und ist oben angegeben.")
                .font(QStringLiteral("MS Sans Serif")),
            explanationOk(7800, 5100, 1215, 375),
        }};
    return s;
}

bool oneOf(const QString& answer, const char* a, const char* b)
{
    // Matching ignores case, so "G" passes as "g". An empty answer matches neither letter.
    return answer.compare(QLatin1String(a), Qt::CaseInsensitive) == 0
        || answer.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Numbers of harmonics are whole; a typed fraction counts as the nearest whole number.
int wholeNumber(const QString& answer)
{
    // Rounds to the nearest whole number, so "12.6" becomes 13. A non-finite value or one of
    // magnitude 1e6 or more gives 0, which lies outside every range the callers accept, so such
    // text is rejected.
    const double v = std::round(readNumber(answer));
    return std::isfinite(v) && std::abs(v) < 1e6 ? int(v) : 0;
}

// Builds a validator for askTextUntil that accepts the closed range. For example, within(5, 50)
// accepts "5" and "50" but rejects "4.9".
std::function<bool(const QString&)> within(double low, double high)
{
    return [low, high](const QString& a) {
        const double v = readNumber(a);
        return v >= low && v <= high;
    };
}

}  // namespace

// Boxes 1 to 6 follow the order of the script's questions, and any other number gets the
// synthesis-mode question. harmonics is used only by box 6, as its default answer, so the upper
// bound is offered as Z.
InputBoxSpec frmFour2::question(int box, int harmonics)
{
    switch (box) {
    case 1:
        return {QStringLiteral("  <g>ezupfte Saite / <y>-Funktion y(x) \r g  oder  y, \rempfohlen g  "),
                QStringLiteral("Zu analysierende Kurvenformen"), QStringLiteral("g"), kQuestionPlace};
    case 2:
        return {QStringLiteral("Kompressionsfaktor K von y(x)\r.5  ... 1 ... 3 , \rempfohlen K = 1  "),
                QStringLiteral("Kompression von K = 3/2Pi in y(x))"), QStringLiteral("1"), kQuestionPlace};
    case 3:
        return {QStringLiteral("Zupfstelle Zu der Saite mit t = 100 Teilchen\r5 ... 50, \rempfohlen t = 10 (beim 10. Teilchen)"),
                QStringLiteral("Zupfstelle auf Saite"), QStringLiteral("10"), kQuestionPlace};
    case 4:
        return {QStringLiteral("Zahl Z der Harmonischen bei Analyse\r2 . <20>.. 40,\rempfohlen 20 "),
                QStringLiteral("Harmonischen-Zahl Z bei Analyse"), QStringLiteral("20"), kQuestionPlace};
    case 5:
        return {QStringLiteral("Untergrenze vom Frequenz-Pass\r1 ... Z, \rempfohlen 1 "),
                QStringLiteral("Untere Frequenz bei Synthese "), QStringLiteral("1"), kQuestionPlace};
    case 6:
        return {QStringLiteral("Obergrenze vom Frequenzpass\r1... <Z>,\rempfohlen Z "),
                QStringLiteral("Obere Frequenz bei Synthese"), QString::number(harmonics), kQuestionPlace};
    default:
        return {QStringLiteral("Synthese stufenweise oder zügig?\r s / z,\rempfohlen s  "), QStringLiteral("  s / z"),
                QStringLiteral("s"), kQuestionPlace};
    }
}

frmFour2::frmFour2(Program& program) : FourierWindow(program, four2Setup())
{
    setCaptionAfterExplanation(QStringLiteral("&Start"));
}

// Plots 201 points of sin(kappa·x²) for x from 0 to 100 in steps of 0.5, mapped to surface x
// 450..650 around baseline 140 with height 25. Because the phase grows with x², the periods
// shorten to the right. With kappa = 6π/10000, as on the first screen, the argument reaches 6π at
// x = 100.
void frmFour2::drawPreviewChirp(double kappa, const QColor& colour)
{
    for (int k = 0; k <= 200; ++k) {
        const double x = 0.5 * k;
        surface().point({450 + 2 * x, 140 - 25 * std::sin(kappa * x * x)}, colour);
    }
}

// The right side previews both curves: the plucked string as a red triangle over 450..650 with its
// apex at (500, 20), and the chirp with K factor 1 below it on the 140 baseline.
void frmFour2::drawFirstScreen()
{
    Surface& s = surface();
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(14);
    s.setFontBold(true);
    s.printAt(30, 10, "Fourier-Analyse von ");
    s.printAt(30, 40, "<g> gezupfter Saite mit anschließender Schwingung");
    s.printAt(30, 80, "<y> Funktion y(x) mit abnehmender Periodenlänge");
    s.printAt(30, 100, "   y = sin(K*x*x)     mit K = 3/2 Pi ");
    s.line({450, 80}, {650, 80});
    s.line({450, 140}, {650, 140});
    s.foreColor = kRed;
    s.line({450, 80}, {500, 20});
    s.line({500, 20}, {650, 80});
    s.printAt(427, 10, "< g >");
    s.printAt(427, 100, "< y >");
    drawPreviewChirp(6 * std::numbers::pi / 10000, kRed);
    s.foreColor = Qt::black;
    s.setFontBold(false);
}

void frmFour2::drawPoints(const std::vector<double>& values, double baseline, double scale, const QColor& colour)
{
    // The y axis grows downward, so baseline − scale·value puts positive values above the
    // baseline.
    for (int x = 0; x <= kLast; ++x)
        surface().point({sampleX(x), baseline - scale * values[std::size_t(x)]}, colour);
}

void frmFour2::cosineBar(int n)
{
    // Cosine bars hang down from 372 and sine bars rise from 368, each by 300 times the absolute
    // coefficient, leaving a gap around the shared axis at 370.
    surface().line({barX(n), 372}, {barX(n), 372 + 300 * std::abs(analysis_->cosineCoefficient(n))}, kGreen);
}

void frmFour2::sineBar(int n)
{
    surface().line({barX(n), 368}, {barX(n), 368 - 300 * std::abs(analysis_->sineCoefficient(n))}, kRed);
}

void frmFour2::amplitudeBar(int n)
{
    // Amplitude bars stand on the separate axis at 200 and use the amplitude without abs.
    surface().line({barX(n), 200}, {barX(n), 200 - 300 * analysis_->amplitude(n)}, kBlue);
}

void frmFour2::showComponentName(const QString& text, const QColor& colour)
{
    WrapLabel* box = controls().label(QStringLiteral("txtSI"));
    box->setTextColour(colour);
    box->setText(text);
    box->show();
}

// Clears the surface and draws the header with Z and the pass band, the original curve, the panel
// boxes and the spectrum axes. It dereferences analysis_, so it must run only after the script has
// built it.
void frmFour2::drawAnalysisScreen()
{
    Surface& s = surface();
    const PluckedString& a = *analysis_;
    const bool plucked = a.curve() == StringCurve::Plucked;
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(10);
    s.currentX = 490;
    s.currentY = 10;
    s.print({QStringLiteral("Harmonischenzahl Z = "), double(a.harmonics())});
    s.currentX = 490;
    s.currentY = 30;
    s.print({QStringLiteral("Durchlass von n = "), double(lower_), QStringLiteral("bis n = "), double(upper_)});
    s.setFontBold(true);
    s.printAt(340, 7, "ORIGINAL");
    if (!plucked)
        s.printAt(10, 75, "y(x) = Sin(K*x*x)");
    // The plucked string's baseline sits at 110 and the chirp's at 65, so both fit the top box
    // from 5 to 120.
    const double y0 = plucked ? 110 : 65;
    s.line({20, y0}, {420, y0});
    drawPoints(a.shape(), y0, 90, Qt::black);

    s.box({440, 5}, {660, 455}, kRed);
    s.box({10, 5}, {430, 120}, Qt::black);
    s.box({10, 130}, {430, 330}, kBlue);
    s.box({10, 340}, {430, 530}, kRed);
    s.drawWidth = 2;

    s.foreColor = kGreen;
    s.printAt(530, 420, "COS-KOMPONENTEN");
    s.printAt(530, 435, "(grün,absolut nach unten)");
    s.foreColor = Qt::black;
    s.printAt(540, 60, "SPEKTREN");
    s.printAt(540, 85, "Intensität der");
    s.printAt(540, 100, "n. Harmonischen");
    s.printAt(540, 115, "n=0: Mittelwert");
    s.box({535, 55}, {615, 80}, kRed);
    s.foreColor = kRed;
    s.printAt(530, 260, "SIN-KOMPONENTEN");
    s.printAt(530, 275, "(rot,absolut) ");
    s.line({441, 225}, {660, 225});

    // The pass band, dotted, where it cuts harmonics off.
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    // Marks appear only where the band actually cuts, so ZU = 1 together with ZO = Z draws no
    // dotted line. The lower mark sits 5 left of bar lower_ and the upper mark 5 right of bar
    // upper_.
    const bool lowerMark = lower_ > 1;
    const bool upperMark = upper_ < a.harmonics();
    if (lowerMark)
        s.line({454.0 + 10 * lower_, 290}, {454.0 + 10 * lower_, 420}, kBlue);
    if (upperMark)
        s.line({464.0 + 10 * upper_, 290}, {464.0 + 10 * upper_, 420}, kBlue);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    if (lowerMark || upperMark) {
        s.foreColor = kBlue;
        s.printAt(490, 235, "Filter-Grenzen blau gestrichelt");
    }

    s.drawWidth = 3;
    s.line({20, 425}, {420, 425}, kGreen);
    s.line({20, 230}, {420, 230}, kBlue);
    s.printAt(320, 350, "KOMPONENTEN");
    s.foreColor = kBlue;
    s.printAt(340, 140, "SYNTHESE");
    s.foreColor = Qt::black;
    // The axis at 370 carries the sine and cosine bars and the one at 200 the amplitudes; each is
    // labelled at n = 0, 5, 10 and 15.
    for (double axis : {370.0, 200.0}) {
        s.line({459, axis}, {660, axis});
        s.printAt(650, axis + 5, "n");
        for (int k : {0, 5, 10, 15}) {
            s.currentX = 453.0 + 10 * k;
            s.currentY = axis + 2;
            s.print({double(k)});
        }
    }
}

Script frmFour2::script()
{
    Surface& s = surface();
    Runner& run = runner();
    // Drawing in the background colour is how earlier curves and boxes are erased throughout the
    // script.
    const QColor erase = s.backColor();

    // The first screen and its questions. An empty answer ends the click; the next click
    // begins again with a clear surface.
    StringCurve curve = StringCurve::Plucked;
    double parameter = 0;
    int harmonics = 0;
    for (;;) {
        // Each round of questions resets the pass band, so an abandoned round leaves no half-set
        // bounds.
        lower_ = upper_ = 0;
        button(QStringLiteral("cmdStart"))->setText(QStringLiteral("&Weiter"));
        drawFirstScreen();
        const QString choice = co_await askTextUntil(run, question(1), [](const QString& a) { return oneOf(a, "g", "y"); });
        if (choice.isEmpty()) {
            co_await nextClick(0);
            continue;
        }
        // Only "g" or "y" can pass the validator, so anything other than "y" means the plucked
        // string.
        curve = choice.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0 ? StringCurve::Chirp : StringCurve::Plucked;
        if (curve == StringCurve::Chirp) {
            s.filledBox({427, 10}, {670, 85}, erase);
            s.filledBox({10, 40}, {440, 60}, erase);
            // K is limited to 0.5..3. The preview uses K·6π/10000, so K = 1 reproduces the first
            // screen's chirp.
            const QString k = co_await askTextUntil(run, question(2), within(0.5, 3));
            if (k.isEmpty()) {
                co_await nextClick(0);
                continue;
            }
            parameter = readNumber(k);
            s.filledBox({10, 100}, {440, 120}, erase);
            s.filledBox({427, 100}, {670, 200}, erase);
            drawPreviewChirp(6 * std::numbers::pi * parameter / 10000, Qt::black);
            s.line({450, 140}, {650, 140}, Qt::black);
            s.currentX = 60;
            s.currentY = 100;
            s.print({QStringLiteral(" z = sin(K*x2)  mit K = "), parameter, QStringLiteral("*3/2Pi")});
        } else {
            s.filledBox({427, 100}, {670, 200}, erase);
            s.filledBox({10, 80}, {440, 190}, erase);
            s.printAt(30, 220, "Zupfstelle Zu beim Teilchen t");
            s.printAt(510, 2, "Zu");
            s.printAt(440, 79, "t = 0");
            s.printAt(599, 79, "t = 100");
            // The pluck position t must lie in 5..50 and is drawn at 450 + 2t; t = 10 puts the
            // apex at 470.
            const QString t = co_await askTextUntil(run, question(3), within(5, 50));
            if (t.isEmpty()) {
                co_await nextClick(0);
                continue;
            }
            parameter = readNumber(t);
            s.filledBox({427, 2}, {670, 99}, erase);
            s.line({450, 80}, {450 + 2 * parameter, 20}, kRed);
            s.line({450 + 2 * parameter, 20}, {650, 80}, kRed);
            s.line({450, 80}, {650, 80}, Qt::black);
            s.currentX = 445 + 2 * parameter;
            s.currentY = 2;
            s.print({QStringLiteral("t = "), parameter});
            s.printAt(440, 79, "t = 0");
            s.printAt(599, 79, "t = 100");
            s.filledBox({10, 220}, {650, 240}, erase);
        }

        s.printAt(30, 145, "Das obige Originalbild wird nach Fourier analysiert.");
        s.printAt(30, 170, "Für die Analyse wählt man Z Harmonische.");
        const QString z = co_await askTextUntil(run, question(4), [](const QString& a) {
            const int v = wholeNumber(a);
            // Z must round to a whole number from 2 up to PluckedString::maxHarmonics.
            return v >= 2 && v <= PluckedString::maxHarmonics;
        });
        if (z.isEmpty()) {
            co_await nextClick(0);
            continue;
        }
        // Z is recomputed from the same text with the same rounding, so it equals the value the
        // validator accepted.
        harmonics = wholeNumber(z);
        s.filledBox({10, 170}, {650, 190}, erase);
        s.setFontBold(false);
        s.currentX = 30;
        s.currentY = 170;
        s.print({QStringLiteral("Zahl der gewählten Harmonischen   Z = "), double(harmonics)});
        s.printAt(30, 200, "Für die Synthese kann man Pass-Filter für die Harmonischen  benutzen");
        s.currentX = 30;
        s.currentY = 220;
        s.print({QStringLiteral("mit Untergrenze ZU > 0 und Obergrenze ZO <= "), double(harmonics)});
        s.printAt(30, 240, "Die Synthese erfolgt dann nur mit den Harmonischen zwischen ZU und ZO.");

        // The pass band: an upper bound that does not lie above the lower one sends the user
        // back to the lower bound.
        bool cancelled = false;
        for (;;) {
            // The lambda captures harmonics by value, so ZU is checked against the Z chosen in
            // this round.
            const QString zu = co_await askTextUntil(run, question(5), [harmonics](const QString& a) {
                const int v = wholeNumber(a);
                return v >= 1 && v <= harmonics;
            });
            if (zu.isEmpty()) {
                cancelled = true;
                break;
            }
            lower_ = wholeNumber(zu);
            s.filledBox({10, 260}, {300, 280}, erase);
            s.currentX = 30;
            s.currentY = 260;
            s.print({QStringLiteral("Untergrenze ZU = "), double(lower_)});
            // Box 6 has no validator, so its answer is checked below. ZO must be strictly above
            // ZU, which means ZU = Z admits no valid ZO; for example, Z = 20 with ZU = 20 keeps
            // asking until the user cancels or lowers ZU.
            const QString zo = co_await askText(run, question(6, harmonics));
            if (zo.isEmpty()) {
                cancelled = true;
                break;
            }
            const int upper = wholeNumber(zo);
            // ZO equal to ZU is rejected as well; ZU = 3 with ZO = 3 asks for the lower bound
            // again.
            if (upper > lower_ && upper <= harmonics) {
                upper_ = upper;
                break;
            }
        }
        if (cancelled) {
            co_await nextClick(0);
            continue;
        }
        s.filledBox({10, 280}, {300, 300}, erase);
        s.currentX = 30;
        s.currentY = 280;
        s.print({QStringLiteral("Obergrenze ZO = "), double(upper_)});
        s.printAt(30, 310, "Wollen Sie stufenweise synthetisieren oder zügig das Ergebnis sehen?");

        // Only an answer of one blank ends the click here; Cancel asks again.
        QString mode;
        do {
            // The validator also accepts a single blank, which is the only way to abandon the
            // round at this question.
            mode = co_await askTextUntil(run, question(7),
                                         [](const QString& a) { return oneOf(a, "s", "z") || a == QLatin1String(" "); });
        } while (mode.isEmpty());
        if (mode == QLatin1String(" ")) {
            co_await nextClick(0);
            continue;
        }
        // "z" clears stepwise_, which skips every intermediate click in the synthesis below.
        stepwise_ = mode.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0;
        break;
    }

    // The analysis is built only once all answers are fixed; drawAnalysisScreen and the bar
    // helpers read it from here on.
    analysis_.emplace(curve, parameter, harmonics);
    const PluckedString& a = *analysis_;
    drawAnalysisScreen();
    if (stepwise_)
        co_await nextClick(4);

    // The mean.
    std::vector<double> sum(kLast + 1, a.mean());
    drawPoints(sum, 230, 90, kBlue);
    WrapLabel* meanLabel = controls().label(QStringLiteral("lblMW"));
    // meanLabelShown_ limits show() to the first pass through here, while the hide below runs
    // every time.
    if (!meanLabelShown_) {
        meanLabelShown_ = true;
        meanLabel->show();
    }
    s.line({459, 200}, {459, 200 - 300 * a.mean()}, kBlue);
    if (stepwise_)
        co_await nextClick(5);
    meanLabel->hide();

    WrapLabel* componentName = controls().label(QStringLiteral("txtSI"));
    // Only harmonics in the band are drawn and added. For example, ZU = 3 and ZO = 5 add n = 3, 4
    // and 5, and the sum leaves out all other harmonics.
    for (int n = lower_; n <= upper_; ++n) {
        cosineBar(n);
        s.line({20, 425}, {420, 425}, kGreen);
        const std::vector<double> cosine = a.cosineComponent(n);
        // The old sum is kept so it can be erased by redrawing it in the background colour before
        // the new sum is drawn.
        std::vector<double> previous = sum;
        for (int x = 0; x <= kLast; ++x)
            sum[std::size_t(x)] += cosine[std::size_t(x)];
        drawPoints(cosine, 425, 180, kGreen);
        if (stepwise_) {
            showComponentName(QStringLiteral("Kosinus-Komponente ") + QString::number(n) + QStringLiteral("; bei SYNTHESE addiert"), kGreen);
            co_await nextClick(20);
        }
        componentName->hide();
        s.line({20, 230}, {420, 230}, kBlue);
        drawPoints(previous, 230, 90, erase);
        drawPoints(sum, 230, 90, kBlue);
        if (stepwise_)
            co_await nextClick(21);

        // The cosine curve is erased before the sine curve is drawn in the same component panel.
        drawPoints(cosine, 425, 180, erase);
        const std::vector<double> sine = a.sineComponent(n);
        // The sum now includes this harmonic's cosine, and it is saved again so it can be erased
        // after the sine is added.
        previous = sum;
        for (int x = 0; x <= kLast; ++x)
            sum[std::size_t(x)] += sine[std::size_t(x)];
        drawPoints(sine, 425, 180, kRed);
        s.line({20, 425}, {420, 425}, kRed);
        if (stepwise_)
            showComponentName(QStringLiteral("Sinus-Komponente ") + QString::number(n) + QStringLiteral("; bei SYNTHESE addiert"), kRed);
        sineBar(n);
        s.foreColor = Qt::black;
        amplitudeBar(n);
        if (stepwise_)
            co_await nextClick(23);
        componentName->hide();
        drawPoints(previous, 230, 90, erase);
        drawPoints(sum, 230, 90, kBlue);
        if (stepwise_)
            co_await nextClick(25);
        drawPoints(sine, 425, 180, erase);
    }
    // This click is awaited even in fast mode, so the finished synthesis stays on screen before
    // the next stage.
    co_await nextClick(30);
    componentName->hide();

    // The chirp has no vibration stage: after one more click the run button is hidden and the
    // script ends.
    if (a.curve() == StringCurve::Chirp) {
        co_await nextClick(60);
        button(QStringLiteral("cmdStart"))->hide();
        co_return;
    }

    // The string vibrates, harmonic n at n times the fundamental: one frame per click until a
    // click lets it run.
    drawPoints(sum, 230, 90, erase);
    // The final synthesis is erased and the axis is redrawn in black as the rest line of the
    // vibrating string.
    s.line({20, 230}, {420, 230}, Qt::black);
    double phi = 0;
    // shown starts empty and is handed to every frame together with the new shape.
    std::vector<double> shown;
    // The vibration uses 8 units per sample and a scale of 180, twice the synthesis panel's
    // spacing and scale; for example, x = 10 lands at 100.
    const auto place = [](int x, double y) { return QPointF(20.0 + 8 * x, 230 - 180 * y); };
    // This loop has no exit in the script. The phase advances by kVibrationPhaseStep per frame,
    // and only harmonics lower_..upper_ take part in the motion.
    for (;;) {
        drawStringFrame(shown, a.vibration(phi, lower_, upper_), place, kBlue);
        phi += kVibrationPhaseStep;
        co_await run.frameCheckpoint(100);
    }
}

}  // namespace fourier
