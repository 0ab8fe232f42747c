/*
 * Runs demonstration 5b in two phases. While amplitudesComplete_ is false, pointer moves go to
 * choose. choose redraws the stripe field and, with the left button held, sets the amplitude of
 * the stripe under the pointer once and redraws the composed shape. Reaching stripe 10 ends the
 * choosing. The script, started by pressRun in the constructor, then analyses the shape, adds the
 * ten sine components to the blue synthesis one per click, and animates the string with
 * ChosenHarmonics::vibration.
 */
#include "frmFour4.h"

#include "standard_controls.h"
#include "units.h"

#include <cmath>

namespace fourier {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kYellow = rgb(255, 255, 128);
constexpr int kHarmonics = ChosenHarmonics::harmonics;

// Sample 0 lands at 20 and sample 100 at 420, matching the baselines drawn from 20 to 420.
double sampleX(int x) { return 20.0 + 4 * x; }

DemoSetup four4Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFour4"),
        QStringLiteral("5b) Praktische Ausführung der Synthese an Sinuswellen"),
        kWindowTwips,
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", twipsX(403), twipsY(472), twipsX(266), twipsY(84)).background(rgb(255, 255, 192)),
            standard::textButton(twipsX(406), twipsY(476), twipsX(48), twipsY(36), "Text").pt(12).background(buttonFaceColour()),
            standard::printButton(twipsX(406), twipsY(514), twipsX(48), twipsY(36)),
            standard::menuButton(twipsX(457), twipsY(476), twipsX(52), twipsY(71), "&Unter- Haupt-  Menü  Ende", "cmdExit")
                .background(kYellow),
            standard::runButton(twipsX(511), twipsY(476), twipsX(76), twipsY(71), "&Amplituden klicken").pt(12).background(kYellow),
            standard::speedLabel(twipsX(589), twipsY(476), twipsX(78), twipsY(44), "Kurzhalt: Klick unten ", "schnell  langsam").bold(false),
            standard::speedSlider(twipsX(589), twipsY(522), twipsX(78), twipsY(25), 0, 5000, 2000),
        }};
    s.scale = kSurfaceScale;
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 50;
    s.textKind = TextKind::Plain;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt4"),
        QSize(7920, 2910),
        {
            explanationText(0, 120, 120, 7680, 360, "Synthese einer Schwingung aus 10 Harmonischen"),
            explanationText(1, 120, 500, 7680, 1200,
                            "Wählen Sie mit der Maus die Amplituden  An  der  n = 10  Harmonischen. Da es "
                            "Sinus-Schwinungen sind, hat die Saite an den Rändern Knoten.      Anschließend wird die "
                            "Resultierende aus diesen Komponenten aufgebaut. Stimmt das Ergebnis mit der Vorgabe "
                            "links oben überein?"),
            explanationText(2, 120, 1700, 7680, 900,
                            "Zum Schluss schwingen alle Harmonischen, die n. mit der n-fachen Grundfrequenz - so wie "
                            "eine Saite.  Sie wiederholt ihre Startform mit der Grundfrequenz. Prüfen Sie das."),
            explanationOk(6600, 2460, 1215, 375),
        }};
    return s;
}

}  // namespace

frmFour4::frmFour4(Program& program) : FourierWindow(program, four4Setup())
{
    // choose enables it once stripe 10 is reached.
    button(QStringLiteral("cmdStart"))->setEnabled(false);
    setCaptionAfterExplanation(QStringLiteral("&Start"));
    connect(&surface(), &Surface::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) { choose(buttons, at); });
    // The window presses its own run button when it loads.
    pressRun();
}

void frmFour4::drawChoiceField()
{
    Surface& s = surface();
    s.setFontSize(10);
    s.setFontBold(true);
    s.foreColor = kRed;
    s.printAt(300, 230, "Um die gewünschten Harmonischen n zu wählen, fahren");
    s.printAt(300, 250, "Sie mit gedrückter Maustaste im oberen Streifenmuster");
    s.printAt(300, 270, "langsam von links nach rechts, auch im Bereich A < 0.");
    s.printAt(300, 290, "Links erscheint die so entstandene Schwingungsform.");
    s.printAt(300, 310, "Dann mehrfach 'Weiter' klicken.");
    s.foreColor = Qt::black;
    s.printAt(630, 60, "A > 0");
    s.printAt(630, 140, "A < 0");
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    // Stripe n lies at 460 + 15n, so stripes 1..10 span 475..610, the x range choose accepts.
    for (int n = 1; n <= kHarmonics; ++n)
        s.line({stripeX(n), 30}, {stripeX(n), 180});
    s.drawWidth = 3;
    s.drawStyle = DrawStyle::Solid;
    s.line({460, 110}, {620, 110});
    s.printAt(510, 200, "Harmonische n");
    s.printAt(465, 2, "Amplituden der Hamonischen");
    for (int n = 1; n <= kHarmonics; ++n) {
        s.currentX = stripeX(n) - 6;
        s.currentY = 182;
        s.print(QString::number(n));
    }
    s.printAt(448, 105, "0");
}

// Also erases a shape when given the background colour, so the caller must pass the same values
// that were drawn; f must hold samples 0..100, at 90 units per unit around y 110.
void frmFour4::drawShape(const std::vector<double>& f, const QColor& colour)
{
    for (int x = 0; x <= ChosenHarmonics::lastSample; ++x)
        surface().circle({sampleX(x), 110 - 90 * f[std::size_t(x)]}, 1, colour);
}

void frmFour4::choose(Qt::MouseButtons buttons, QPointF at)
{
    // Once stripe 10 has been reached, moves no longer touch the screen or the amplitudes.
    if (amplitudesComplete_)
        return;
    centre();
    QPushButton* run = button(QStringLiteral("cmdStart"));
    run->setText(QStringLiteral("Amplituden klicken"));
    drawChoiceField();
    if (at.x() < 475 || at.x() > 610 || at.y() < 30 || at.y() > 190)
        return;
    Surface& s = surface();
    s.line({20, 110}, {420, 110}, Qt::black);
    s.drawWidth = 4;
    // Each stripe owns the band from 455 + 15n to 470 + 15n. For example, x = 475 gives floor(20 /
    // 15) = 1, x = 610 gives floor(155 / 15) = 10, and x = 489 gives 2, the band around stripe 2
    // at 490.
    const int n = std::abs(int(std::floor((at.x() - 455) / 15)));
    // Only an unset harmonic takes a value, so the first pressed pass over a stripe fixes its
    // amplitude and later passes change nothing.
    if ((buttons & Qt::LeftButton) && n >= 1 && n <= kHarmonics && !chosen_.isSet(n)) {
        s.line({stripeX(n), at.y()}, {stripeX(n), 110}, kBlue);
        s.drawWidth = 2;
        // The old shape is erased in the background colour before setAmplitude changes it, and
        // then the new shape is drawn; reversing the order would leave the old dots on screen.
        drawShape(chosen_.shape(), s.backColor());
        // The amplitude is the height above the zero line divided by 350, the inverse of
        // heightFor. For example, y = 40 gives 70 / 350 = 0.2, and the accepted y range 30..190
        // limits it to about plus or minus 0.229.
        chosen_.setAmplitude(n, (110 - at.y()) / 350);
        drawShape(chosen_.shape(), Qt::black);
    }
    // Tested whether or not the button is held, so reaching the last band ends the choosing; any
    // harmonic left unset keeps amplitude 0.
    if (n > kHarmonics - 1) {
        amplitudesComplete_ = true;
        run->setEnabled(true);
        run->setFont(Units::font(QStringLiteral("MS Sans Serif"), 14, true));
        run->setText(QStringLiteral("&Weiter"));
    }
}

void frmFour4::drawAnalysisScreen()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    s.foreColor = Qt::black;
    s.printAt(10, 150, "Zuerst wird das Original-Bild nach Fourier zerlegt.");
    s.printAt(10, 180, "Dazu wählt man die Zahl Z der Harmonischen 1...n... Z,");
    s.filledBox({300, 230}, {640, 340}, erase);
    s.filledBox({10, 150}, {480, 200}, erase);
    s.filledBox({460, 410}, {700, 450}, erase);
    s.foreColor = kRed;
    s.printAt(460, 430, "Amplituden der Harmonischen");
    s.foreColor = Qt::black;
    s.printAt(250, 7, "ORIGINAL Startform ");
    s.drawWidth = 2;
    s.line({20, 110}, {420, 110}, Qt::black);
    drawShape(chosen_.shape(), Qt::black);

    // The original shape is drawn before analyse; the mean bars below read the mean that analyse
    // sets.
    chosen_.analyse();
    s.filledBox({300, 230}, {640, 340}, erase);
    s.box({440, 5}, {660, 525}, kRed);
    s.box({10, 5}, {430, 350}, kBlue);
    s.box({10, 360}, {430, 525}, kRed);
    // For a shape built only from these sines, the 101 samples sum to zero up to rounding, so the
    // mean bars normally have nearly zero length.
    const double m = chosen_.mean();
    s.line({460, 338}, {460, 338 - 400 * m}, Qt::black);
    s.line({459, 230}, {459, 230 - 300 * m}, Qt::black);
    s.drawStyle = DrawStyle::Solid;
    s.drawWidth = 2;
    s.foreColor = kBlue;
    s.printAt(300, 330, "SYNTHESE blau");
    s.foreColor = kRed;
    s.printAt(650, 345, "n");
    for (int k : {0, 5, 10}) {
        s.currentX = 457.0 + 15 * k;
        s.currentY = 345;
        s.print({double(k)});
    }
    s.foreColor = Qt::black;
    s.line({459, 340}, {660, 340}, kRed);
    s.line({20, 250}, {420, 250}, kBlue);
}

void frmFour4::drawSynthesisDots(const std::vector<double>& sum, const QColor& colour)
{
    for (int x = 0; x <= ChosenHarmonics::lastSample; ++x)
        surface().point({sampleX(x), 250 - 90 * sum[std::size_t(x)]}, colour);
}

Script frmFour4::script()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    constexpr int last = ChosenHarmonics::lastSample;

    // Stage 0, pressed by the window's load: the field appears at the first mouse movement.
    s.clear();
    s.drawWidth = 1;
    s.drawStyle = DrawStyle::Dot;
    co_await nextClick(2, QStringLiteral("&Amplituden klicken"));

    drawAnalysisScreen();
    // The synthesis starts as the constant mean at every sample, and each component is then added
    // to it in place.
    std::vector<double> sum(last + 1, chosen_.mean());
    drawSynthesisDots(sum, kBlue);
    co_await nextClick(5);
    co_await nextClick(21);

    for (int n = 1; n <= kHarmonics; ++n) {
        // A component, in red under the synthesis.
        const std::vector<double> component = chosen_.component(n);
        // Holds the sum as it was before this component, so its blue dots can be erased after the
        // next click.
        const std::vector<double> previous = sum;
        for (int x = 0; x <= last; ++x) {
            sum[std::size_t(x)] += component[std::size_t(x)];
            // Components are drawn in the lower red box at 80 units per unit around y 440.
            s.point({sampleX(x), 440 - 80 * component[std::size_t(x)]}, kRed);
        }
        s.filledBox({300, 375}, {400, 390}, erase);
        s.foreColor = kRed;
        s.currentX = 330;
        s.currentY = 375;
        s.print({QStringLiteral(" n = "), double(n)});
        s.drawWidth = 3;
        s.printAt(20, 500, " Sinus-Komponente, mit 'Weiter' unter SYNTHESE addiert.");
        // The coefficient bar of harmonic n rises from y 338 at 400 units per unit, to the right
        // of the mean bar at x 460.
        s.line({459.0 + 15 * n, 338}, {459.0 + 15 * n, 338 - 400 * chosen_.sineCoefficient(n)});
        s.line({20, 440}, {420, 440});
        s.foreColor = Qt::black;
        co_await nextClick(23);

        // Erasing the old dots before drawing the new ones keeps in blue every sample whose dot
        // both sums share.
        drawSynthesisDots(previous, erase);
        drawSynthesisDots(sum, kBlue);
        co_await nextClick(25);

        // The red dots of the component are erased before the next harmonic is drawn in the same
        // band.
        for (int x = 0; x <= last; ++x)
            s.point({sampleX(x), 440 - 80 * component[std::size_t(x)]}, erase);
        // After the last harmonic the script waits for click 30 instead of 21 before the vibration
        // begins.
        co_await nextClick(n < kHarmonics ? 21 : 30);
    }

    // The vibration: one frame per click until a click lets it run.
    s.filledBox({4, 170}, {434, 490}, erase);
    s.filledBox({5, 490}, {450, 540}, erase);
    double phi = 0;
    s.line({20, 250}, {400, 250}, Qt::black);
    // Declared outside the loop, so each call to drawStringFrame receives the same vector from
    // frame to frame.
    std::vector<double> shown;
    // The vibration is drawn around y 250 at 120 units per unit, larger than the 90 used for the
    // synthesis dots.
    const auto place = [](int x, double y) { return QPointF(sampleX(x), 250 - 120 * y); };
    // The loop has no exit of its own. phi grows by kVibrationPhaseStep per frame, and vibration
    // weights harmonic n by cos(n phi), so harmonic n makes n swings per swing of the fundamental
    // and the whole shape returns once phi has advanced by 2 pi.
    for (;;) {
        drawStringFrame(shown, chosen_.vibration(phi), place, kBlue);
        phi += kVibrationPhaseStep;
        co_await runner().frameCheckpoint(50);
    }
}

}  // namespace fourier
