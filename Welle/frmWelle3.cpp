/*
 * Runs demonstration 4a: a chain of 101 points whose left end is moved by a mouse drag or by a
 * requested pulse, with the right end missing, fixed or loose. The constructor builds the window
 * and wires the damping slider, the Text and zero-position buttons, and mouse moves. script() is a
 * coroutine that does one-time set-up while mode_ is 0. It then steps the chain frame by frame,
 * feeding the pulse source's left-end position into each step. mode_ is 0 before the first run, 1
 * after set-up and 2 once a frame has passed; beforeRunClick reads it too.
 */
#include "frmWelle3.h"

#include "number_text.h"
#include "standard_controls.h"

#include <cmath>

namespace welle {

using namespace shell;

namespace {

const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kBlack = rgb(0, 0, 0);
const QColor kGrey = rgb(224, 224, 224);

// Points 0 to 100; with pointX they span x = 10 to 660.
constexpr int kLastPoint = 100;
constexpr double kCoupling = 2;
constexpr double kTimeStep = 0.5;
// The slider starts at 10 ms a frame, too fast to follow a crest, let alone to time it. A
// crest runs √C = 1.41 points per unit of time, 0.5 units a frame: 141 frames along the 100
// segments. At this period that takes about 3 s; from slider value 210 on the slider's own
// delay holds.
constexpr std::chrono::milliseconds kMinimumFramePeriod(21);

// Point i sits 6.5 units right of point i−1: point 0 at 10, point 100 at 660.
double pointX(int i) { return 10 + 6.5 * i; }

DemoSetup welle3Setup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmWelle3"),
        QStringLiteral("4a) Störimpule an der Wellenmaschine"),
        QSize(11880, 8595),
        Qt::white,
        Chrome::TitleBar,
        9.75,
        {
            pictureBox("pic1", 0, 7200, 6615, 1395).background(rgb(255, 255, 192)),
            pictureBox("Picture1", 7020, 7200, 4860, 1365).background(rgb(192, 192, 255)),
            frame("Frame1", 120, 7260, 1995, 1335, "Schritt/Dauer"),
            optionButton("Option2", 180, 7470, 1875, 255, "Dauerlauf").pt(8.25),
            optionButton("Option1", 180, 7710, 1875, 840, "&Einzelschritt und Teilchenschnelle  + 'Weiter'").pt(8.25),
            textBox("txtD", 2160, 7200, 1935, 795, "              Dämpfung          \nschwach                  stark")
                .pt(8.25).background(kGrey),
            textBox("txtDam", 2940, 7620, 585, 300, "  ").pt(8.25).centred(),
            hScrollBar("hsbD", 2160, 7965, 1935, 555, 0, 100, 0).steps(1, 10),
            button("cmdImpuls", 4140, 7260, 795, 675, "Berg"),
            button("cmdTal", 4140, 7920, 795, 615, "Tal"),
            frame("frm3", 5040, 7260, 1455, 1275, "rechtes Ende"),
            optionButton("optRN", 5100, 7500, 1335, 285, "fehlt"),
            optionButton("optrf", 5100, 7800, 1335, 285, "fest"),
            optionButton("optrl", 5100, 8100, 1335, 285, "lose"),
            button("cmdText", 7140, 7260, 795, 615, "&Text").pt(8.25),
            button("cmdPrint", 7137, 7875, 795, 615, "Drucker").pt(8.25),
            button("cmdExit", 8010, 7245, 1095, 1245, "&Unter- Haupt-  Menü  Ende").background(rgb(255, 255, 128)),
            standard::runButton(9180, 7245, 1215, 705, "&Weiter").background(rgb(255, 255, 128)),
            button("cmdNeu", 9180, 7920, 1215, 555, "&Null-Stellung   Neustart").pt(8.25),
            textBox("txtZusatz", 10440, 7260, 1395, 735, "Kurzhalt:  Klick \nunten \nschnell  langsam")
                .pt(8.25).background(kGrey).centred(),
            standard::speedSlider(10440, 7965, 1395, 525, 0, 1000, 100),
        }};
    s.scale = {17.73134, 15.62727};
    s.drawWidth = 2;
    s.fontPoints = 9.75;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 100;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8625, 4560),
        {
            explanationText(0, 1380, 120, 5385, 345, "Einzelstörungen an der Wellenmaschine"),
            explanationText(1, 120, 540, 8160, 1140,
                            "Die Wellenmaschine besteht aus Massenpunkten, die durch Federn aneinander gekoppelt "
                            "sind, nicht  wie Pendel an eine Gleichgewichtslage.     Das rechte Ende fehlt zunächst. "
                            "Sie können dafür auch 'fest' oder 'frei' wählen."),
            explanationText(2, 120, 1440, 8010, 570,
                            "Das linke Ende dieses Seils lässt sich mit der Maus beliebig  anregen.   Schönere "
                            "Wellen entstehen nach Anfordern von  'Berg'  bzw.  von 'Tal'."),
            explanationText(5, 120, 2040, 6195, 360, "Sie können auch die Dämpfung der Einzelteilchen ändern."),
            explanationText(4, 120, 2400, 7605, 1245,
                            "Statt  'Dauerlauf'  erhält  man mit  'Einzelschritt+Weiter'  die Momentan- "
                            "Geschwindigkeit v  (die Schnelle) der Teilchen  als rote Striche ."),
            label("Label1", 120, 3060, 8115, 1575,
                  "Die Federkraft zwischen den Teilchen (i) mit Auslenkung y(i)  ist nach Hooke:                  "
                  "       F(i) = C * (y(i - 1) - 2 * y(i) + y(i + 1))  .                                             "
                  "Aus F(i) folgen Beschleunigung a(i)  =  F(i) / m sowie  v(i)  und Auslenkung y(i).   Siehe "
                  "Arbeitsblatt.")
                .font(QStringLiteral("Arial"))
                .pt(12)
                .transparent(),
            explanationOk(6840, 4020, 1215, 375),
        }};
    return s;
}

}  // namespace

frmWelle3::frmWelle3(Program& program)
    : MachineWindow(program, welle3Setup(), Chain(kLastPoint, kCoupling, kTimeStep),
                    {QStringLiteral("Option2"), QStringLiteral("Option1"), QStringLiteral("optRN"),
                     QStringLiteral("optrf"), QStringLiteral("optrl"), true},
                    kMinimumFramePeriod)
{
    usePulses({100, 10, 6, 25});
    // Point 0, the one the mouse moves, is drawn red and all others blue.
    setLook({pointX, [](int) { return 2.0; }, [](int i) { return i == 0 ? kRed : kBlue; }, 335, 3});
    addArrowToLeftEnd();

    QScrollBar* damping = controls().scrollBar("hsbD");
    // The label shows a thousandth of the slider value through signedBlank, while the script's
    // per-frame update uses plain; 50 reads as 0.05.
    connect(damping, &QScrollBar::valueChanged, this, [this](int value) {
        controls().label("txtDam")->setText(NumberText::signedBlank(value / 1000.0));
    });
    // Removes every handler this window has on the Text button's clicked signal, so only the next
    // one runs.
    disconnect(button("cmdText"), &QPushButton::clicked, this, nullptr);
    connect(button("cmdText"), &QPushButton::clicked, this, [this] { showText(QStringLiteral("&Start")); });
    connect(button("cmdNeu"), &QPushButton::clicked, this, &frmWelle3::zeroPosition);
    // Every mouse move over the picture, with or without a button held, goes to onMouseMoved.
    connect(&surface(), &Surface::mouseMoved, this, [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) {
        onMouseMoved(buttons, at);
    });
}

// Only before the first run does a run click force continuous mode; later clicks keep the chosen
// mode.
void frmWelle3::beforeRunClick()
{
    if (mode_ == 0)
        selectRunMode(false);
}

// Re-enables Start, which script() and zeroPosition disable.
void frmWelle3::afterPulseButton() { button("cmdStart")->setEnabled(true); }

void frmWelle3::printInstructions(const QColor& colour)
{
    Surface& s = surface();
    s.foreColor = colour;
    s.printAt(20, 5, "Sie können (nur wenn Haupttaste 'Stop' zeigt):");
    s.printAt(20, 20, "a) das rote  Teilchen mit der Maus nach oben oder unten auslenken ");
    s.printAt(20, 35, "b) oder 'Berg' bzw. 'Tal' anfordern.");
    s.printAt(20, 50, "Im Lauf können Sie 'Einzelschritt + Teilchen-Schnelle' anfordern.");
}

Script frmWelle3::script()
{
    Surface& s = surface();
    Runner& run = runner();
    // One-time set-up, since mode_ becomes 1 right after. Start stays disabled until a drag or
    // this window's pulse callback enables it.
    if (mode_ == 0) {
        button("cmdStart")->setEnabled(false);
        s.clear();
        selectRightEnd(RightEnd::Missing);
        machine().setEndDamper(matchedEndDamper(kCoupling));
    }
    mode_ = 1;
    machine().rest();
    forgetDrawnChain();
    printInstructions(kRed);
    s.printAt(85, 430, "Einstellungen an Welle");
    s.foreColor = kBlack;

    for (;;) {
        pulseSource().beginFrame(machine().time());
        // Slider range 0 to 100 becomes damping 0 to 0.1; for example, 25 gives 0.025.
        const double damping = controls().scrollBar("hsbD")->value() / 1000.0;
        machine().setDamping(damping);
        controls().label("txtDam")->setText(NumberText::plain(damping));
        advanceFrame([this](double t) {
            // wasRunning is read before leftEnd(t), so a pulse that ends during this step
            // re-enables the pulse buttons once. With no value from leftEnd, point 0 keeps its
            // place, e.g. where a drag left it.
            const bool wasRunning = pulseSource().running();
            if (const auto y0 = pulseSource().leftEnd(t))
                machine().placeLeftEnd(*y0);
            if (wasRunning && !pulseSource().busy())
                enablePulseButtons(true);
        });
        co_await run.frameCheckpoint(1);
        mode_ = 2;
        if (tidyDue())
            tidy();
        if (singleStep()) {
            s.foreColor = kRed;
            s.printAt(5, 385, "Teilchen-Schnelle");
            s.foreColor = kBlack;
        }
    }
}

void frmWelle3::tidy()
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    // Clears the column around point 0 at x = 10, over the full height.
    s.filledBox({5, 0}, {15, 500}, erase);
    if (machine().rightEnd() == RightEnd::Fixed)
        s.filledBox({645, 50}, {665, 500}, erase);
    if (!singleStep()) {
        // Continuous mode erases the whole picture; single-step mode keeps earlier drawing and
        // only repaints the caption.
        s.filledBox({1, 1}, {670, 500}, erase);
    } else {
        s.foreColor = kRed;
        s.printAt(5, 385, "Teilchen-Schnelle");
        s.foreColor = kBlack;
    }
    // Red rest line at y = 200, ending at 644, short of the last point at 660.
    s.line({5, 200}, {644, 200}, kRed);
    s.foreColor = kBlack;
    s.printAt(85, 430, "Einstellungen an Welle");
    printInstructions(kRed);
    s.foreColor = kBlack;
}

void frmWelle3::onMouseMoved(Qt::MouseButtons buttons, QPointF at)
{
    // Runs on every move: it recentres, bolds the pulse captions and repaints the instructions
    // before the drag is tried.
    centre();
    setPulseCaptionsBold();
    printInstructions(kRed);
    surface().foreColor = kBlack;
    // A successful drag of the left end is enough to make the chain runnable, so Start is enabled.
    if (dragLeftEnd(buttons, at))
        button("cmdStart")->setEnabled(true);
}

void frmWelle3::zeroPosition()
{
    Surface& s = surface();
    runner().setRunFlag(0);
    s.clear();
    machine().setTime(0);
    machine().rest();
    forgetDrawnChain();
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
    enablePulseButtons(true);
    // Printed in black here, whereas the script and the mouse handler print the instructions in
    // red.
    printInstructions(kBlack);
    button("cmdStart")->setEnabled(false);
    pressRun();
}

}  // namespace welle
