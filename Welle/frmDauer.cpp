/*
 * Runs demonstration 4b: a chain of 51 points whose left end is driven by a sine of chosen
 * amplitude and frequency, with the right end missing, fixed or loose. The constructor builds the
 * window from the setup table, wires the sliders to their labels and draws the exciter. script()
 * then drives everything as a coroutine: it asks for the rope force, derives the spring coupling
 * from it, and steps the chain frame by frame, repainting through tidy(). zeroPosition() shares
 * startUpNeeded_ with the script, so a reset made while the machine stands sends the script back
 * to the rope-force question.
 */
#include "frmDauer.h"

#include "input_box.h"
#include "number_text.h"
#include "standard_controls.h"

#include <cmath>
#include <numbers>

namespace welle {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kBlack = rgb(0, 0, 0);
const QColor kGrey = rgb(224, 224, 224);

constexpr int kLastPoint = 50;
constexpr double kTimeStep = 0.0005;
// The slider starts at its no-delay end; at this period a 20 Hz wave turns once a second and
// a crest takes two seconds along the rope of force 100 N.
constexpr std::chrono::milliseconds kMinimumFramePeriod(10);

// Screen x of point i: point 0 at 10 and point 50 at 660, 13 units apart, matching the rest line
// drawn from 10 to 660.
double pointX(int i) { return 10 + 13 * i; }
// The coupling grows in proportion to the rope force, so 100 N gives 250000 and 400 N gives
// 1000000. Since a crest runs √C points per unit of time, quadrupling the force doubles its speed.
double couplingFor(double ropeForce) { return 2500 * ropeForce; }
// The range is inclusive: 50 and 500 pass, while 49.9 and 500.1 do not.
bool acceptsRopeForce(double s) { return s >= 50 && s <= 500; }

DemoSetup dauerSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmDauer"),
        QStringLiteral("4b) Dauererregung  und  stehende Wellen  auf dem  begrenzten Seil"),
        QSize(11880, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", 0, 7200, 6705, 1365).background(rgb(255, 255, 192)),
            pictureBox("Picture1", 6840, 7200, 5010, 1365).background(rgb(192, 192, 255)),
            frame("Frame1", 60, 7290, 1530, 1215, "Schritt / Dauer"),
            optionButton("Option2", 120, 7530, 1440, 285, "Dauerlauf"),
            optionButton("Option1", 120, 7830, 1440, 555, "Einzelschritt   + Schnelle"),
            textBox("TextAm", 1620, 7200, 1875, 375, "Zwangsamplitude").pt(8.25),
            textBox("Text2", 3000, 7200, 495, 360, " "),
            hScrollBar("hsbAmp", 1620, 7560, 1875, 315, 5, 100, 50).steps(1, 10),
            textBox("txtOM", 1620, 7860, 1875, 315, "Zwangsfrequenz          ").pt(8.25).centred(),
            textBox("txtZw", 2940, 7860, 555, 255, "").pt(8.25).centred(),
            hScrollBar("hsbOM", 1620, 8160, 1875, 315, 0, 1000, 400).steps(1, 10),
            textBox("txtD", 3555, 7245, 1635, 735, "         Dämpfung        \nschwach            stark")
                .pt(8.25).background(kGrey),
            textBox("txtDam", 4230, 7650, 525, 300, "").pt(8.25).centred(),
            hScrollBar("hsbD", 3555, 7965, 1635, 570, 0, 20, 0).steps(1, 2),
            frame("frm3", 5220, 7245, 1395, 1335, "rechtes Ende"),
            optionButton("optO", 5280, 7500, 1275, 285, "fehlt"),
            optionButton("optrf", 5280, 7800, 1275, 285, "fest"),
            optionButton("optrl", 5280, 8100, 1275, 285, "lose"),
            button("cmdText", 6975, 7260, 1035, 615, "Text"),
            button("cmdprint", 6975, 7860, 1035, 645, "&Drucker"),
            button("cmdExit", 8040, 7275, 975, 1260, "&Unter- Haupt-  Menü  Ende").background(rgb(255, 255, 128)),
            standard::runButton(9060, 7290, 1155, 615, "&Start").background(rgb(255, 255, 128)),
            button("cmdNeu", 9060, 7920, 1155, 600, "&Null-Stellung   Neustart").pt(8.25),
            textBox("txtZusatz", 10260, 7260, 1515, 720, "Kurzhalt: Klick \nunten \nschnell  langsam")
                .pt(8.25).background(kGrey).centred(),
            standard::speedSlider(10260, 7980, 1530, 540, 0, 1000, 0),
        }};
    s.scale = {17.73134, 15.62727};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 20;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtB"),
        QSize(7455, 3975),
        {
            explanationText(0, 60, 180, 7065, 345, "Dauererregung  an der Wellenmaschine"),
            explanationText(1, 120, 600, 7500, 1425,
                            "Nun wird die Maschine am linken Ende sinusförmig erregt.         Frequenz und Amplitude "
                            "dieser Zwangserregung können Sie wählen, auch  Dauerlauf oder  Einzelschritt mit "
                            "Schnelle v.                             Zunächst fehlt rechts ein Ende; die Welle wird "
                            "nicht reflektiert.           Dann gibt es keine Resonanz; alle Frequenzen sind "
                            "gleichwertig."),
            explanationText(2, 120, 2100, 7125, 1410,
                            "Ist das rechte Ende  fest oder frei, so treten Eigenschwingungen   (stehende Wellen) bei "
                            "bestimmten Frequenzen auf, also Resonanz .   Der Erreger am linken Ende ist angenähert ein "
                            "festes Ende, falls seine Amplitude viel kleiner ist als die der entstandenen stehenden "
                            "Welle."),
            explanationOk(5700, 3300, 1215, 375),
        }};
    return s;
}

InputBoxSpec ropeForceDialog()
{
    return {QStringLiteral("Seilkraft in N\rzwischen 50 N und 500 N,\rempfohlen 100  "), QStringLiteral("Seilkraft S"),
            QStringLiteral("100"), QPoint(4100, 6200)};
}

}  // namespace

// The chain starts with the coupling for 100 N, the dialog's default reply; the script replaces it
// once the question is answered.
frmDauer::frmDauer(Program& program)
    : MachineWindow(program, dauerSetup(), Chain(kLastPoint, couplingFor(100), kTimeStep),
                    {QStringLiteral("Option2"), QStringLiteral("Option1"), QStringLiteral("optO"),
                     QStringLiteral("optrf"), QStringLiteral("optrl"), false},
                    kMinimumFramePeriod)
{
    // Point 0, the driven one, is drawn red and all others blue; x comes from pointX.
    setLook({pointX, [](int) { return 4.0; }, [](int i) { return i == 0 ? kRed : kBlue; }, 325, 0.01});
    // Takes effect at once, because the drive lambda reads amplitude_ on each step and tidy uses
    // it for the dotted band.
    connect(controls().scrollBar("hsbAmp"), &QScrollBar::valueChanged, this, [this](int value) {
        amplitude_ = value;
        controls().label("Text2")->setText(QString::number(value));
    });
    // Shows value/20 in Hz, the same frequency angularFrequency() turns into ω; the initial 400
    // shows 20.0.
    connect(controls().scrollBar("hsbOM"), &QScrollBar::valueChanged, this, [this](int value) {
        controls().label("txtZw")->setText(NumberText::format(value / 20.0, QStringLiteral("0.0###")));
    });
    connect(controls().scrollBar("hsbD"), &QScrollBar::valueChanged, this, [this](int value) {
        controls().label("txtDam")->setText(NumberText::plain(value / 1000.0));
    });
    // Drops every handler this window has on the Text button's clicked signal, so only the one
    // connected next runs.
    disconnect(button("cmdText"), &QPushButton::clicked, this, nullptr);
    connect(button("cmdText"), &QPushButton::clicked, this, [this] { showText(QStringLiteral("&Start")); });
    connect(button("cmdprint"), &QPushButton::clicked, this, &DemoWindow::print);
    connect(button("cmdNeu"), &QPushButton::clicked, this, &frmDauer::zeroPosition);

    Surface& s = surface();
    s.foreColor = rgb(64, 64, 64);
    selectRunMode(false);
    // The fixed end chosen here holds only until the script's first pass switches to a missing
    // end.
    selectRightEnd(RightEnd::Fixed);
    printExciter();
    printTopLine();
    s.line({10, 0}, {660, 0}, kBlack);
}

double frmDauer::angularFrequency()
{
    // Slider value times π/10: value 400 gives ω = 40π ≈ 125.7 rad/s, which is 20 Hz.
    return controls().scrollBar("hsbOM")->value() * std::numbers::pi / 10;
}

void frmDauer::printTopLine() { surface().printAt(50, 5, "Auch 'Einzelschritt + Teilchenschnelle', dann 'Weiter'"); }

// Draws the label and a vertical arrow at x = 10, running from y = 45 down to a head at y = 95,
// which marks the driven left end.
void frmDauer::printExciter()
{
    Surface& s = surface();
    s.printAt(5, 30, "Erreger");
    s.line({10, 45}, {10, 95});
    s.line({10, 95}, {5, 85});
    s.line({5, 85}, {10, 95});
    s.line({10, 95}, {15, 85});
}

void frmDauer::printSettings()
{
    Surface& s = surface();
    s.printAt(85, 435, "Einstellungen an Welle");
    printExciter();
    s.printAt(250, 435, QStringLiteral("Seilkraft S = ") + NumberText::plain(ropeForce_) + QStringLiteral(" N"));
}

Script frmDauer::script()
{
    Surface& s = surface();
    Runner& run = runner();
    for (;;) {
        startUpNeeded_ = false;
        button("cmdStart")->setText(QStringLiteral("&Weiter"));
        s.clear();
        selectRightEnd(RightEnd::Missing);
        setSingleStep(false);
        amplitude_ = controls().scrollBar("hsbAmp")->value();
        s.setFontSize(12);
        s.printAt(85, 35, "Die Seilkraft bestimmt die Ausbreitungsgeschwindigkeit der Welle ");
        s.printAt(85, 55, "und damit die Wellenlänge - zusammen mit der Frequenz.");
        // Cancel ends the click; the run button stays armed, so the next click stops and the
        // one after starts over.
        const QString answer = co_await askTextUntil(run, ropeForceDialog(), [](const QString& a) {
            return acceptsRopeForce(readNumber(a));
        });
        if (answer.isEmpty())
            co_return;
        // The answer has passed acceptsRopeForce, so ropeForce_ lies in 50..500 and the coupling
        // in 125000..1250000.
        ropeForce_ = readNumber(answer);
        machine().setCoupling(couplingFor(ropeForce_));
        // The end damper is derived from the coupling just set, so this call must follow
        // setCoupling.
        machine().setEndDamper(matchedEndDamper(machine().coupling()));
        machine().rest();
        forgetDrawnChain();
        printTopLine();
        s.setFontSize(10);
        printSettings();

        for (;;) {
            // Frequency and damping are reread every frame, so slider moves apply from the next
            // frame. The machine gets the raw damping value (0 to 20), while the label shows it
            // divided by 1000, e.g. 5 as 0.005.
            controls().label("txtZw")->setText(
                NumberText::format(controls().scrollBar("hsbOM")->value() / 20.0, QStringLiteral("0.0###")));
            const double damping = controls().scrollBar("hsbD")->value();
            machine().setDamping(damping);
            controls().label("txtDam")->setText(NumberText::plain(damping / 1000));
            // Each step places point 0 at amplitude_·sin(ω·t). With amplitude 50 at 20 Hz, t =
            // 0.0125, a quarter period, puts it at 50.
            advanceFrame([this](double t) { machine().placeLeftEnd(amplitude_ * std::sin(t * angularFrequency())); });
            co_await run.frameCheckpoint(1);
            if (startUpNeeded_)
                break;
            stageValue_ = 2;
            if (tidyDue())
                tidy();
            if (singleStep()) {
                s.foreColor = kRed;
                s.printAt(5, 375, "Teilchen-Schnelle");
                s.foreColor = kBlack;
            }
        }
    }
}

// The whole picture area is erased only in continuous mode; in single-step mode earlier drawing
// stays and only the caption is repainted.
void frmDauer::tidy()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    s.filledBox({5, 50}, {15, 500}, erase);
    if (!singleStep()) {
        s.filledBox({1, 1}, {670, 500}, erase);
    } else {
        s.foreColor = kRed;
        s.printAt(5, 375, "Teilchen-Schnelle");
    }
    s.foreColor = kBlack;
    printSettings();
    printTopLine();
    // Red rest line at y = 200, the level the drive's sine swings about.
    s.line({10, 200}, {660, 200}, kRed);
    if (machine().rightEnd() == RightEnd::Missing) {
        // The band that a wave of the exciter's amplitude fills.
        s.drawWidth = 1;
        s.drawStyle = DrawStyle::Dot;
        // With amplitude 50 the dotted lines lie at y = 146 and y = 254.
        s.line({1, 196 - amplitude_}, {660, 196 - amplitude_});
        s.line({1, 204 + amplitude_}, {660, 204 + amplitude_});
        s.drawWidth = 2;
        s.drawStyle = DrawStyle::Solid;
    }
}

void frmDauer::zeroPosition()
{
    // A machine that runs on keeps running with the chain at rest; one that stands starts
    // over, with the question for the rope force, at the next run click.
    const bool runsOn = runner().state() == Runner::State::Running && runner().runFlag() == 1;
    stageValue_ = 0;
    startUpNeeded_ = !runsOn;
    Surface& s = surface();
    s.clear();
    machine().setTime(0);
    // The loop starts at 1, so point 0 is not reset here; it gets its place from the drive at the
    // next step.
    for (int i = 1; i <= machine().lastPoint(); ++i) {
        machine().setDisplacement(i, 0);
        machine().setVelocity(i, 0);
    }
    forgetDrawnChain();
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    printTopLine();
    printExciter();
}

}  // namespace welle
