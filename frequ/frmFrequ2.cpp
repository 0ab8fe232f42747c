/*
 * Runs demonstration 3c: three driving frequencies and a damping value, all from sliders, act on a
 * row of resonators. The constructor connects each slider to its label and prints the title.
 * script() clears the surface, fills the labels, draws the frequency scale, red markers and notes,
 * and builds a ResonatorRow from the starting frequencies. Its endless loop reads the sliders
 * again on every frame, so a change takes effect at the next frame. The markers follow the sliders
 * by erasing last frame's positions and drawing the new ones.
 */
#include "frmFrequ2.h"

#include "number_text.h"
#include "standard_controls.h"

#include <QScrollBar>

namespace frequ {

using namespace shell;

namespace {

const QColor kRed = rgb(254, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
// kFrequencySliders and kFrequencyLabels are paired by index, and their mixed spellings must match
// the control names in frequ2Setup exactly.
const char* const kFrequencySliders[] = {"hspF1", "hspF2", "hspF3"};
const char* const kFrequencyLabels[] = {"LblF1", "lblF2", "LblF3"};

DemoSetup frequ2Setup()
{
    const QColor white = rgb(255, 255, 255);
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmFrequ2"),
        QStringLiteral("3c) Drei Frequenzen wirken auf die Resonatorreihe"),
        QSize(11370, 8595),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        9.75,
        {
            hScrollBar("hspF1", 945, 810, 7755, 240, 50, 400, 100),
            hScrollBar("hspF2", 945, 1080, 7755, 240, 50, 400, 200),
            hScrollBar("hspF3", 945, 1350, 7755, 240, 50, 400, 300),
            label("LblF1", 8775, 810, 1410, 240, "1. Frequenz").background(white).pt(8.25),
            label("lblF2", 8775, 1125, 1410, 240, "2. Frequenz").background(white).pt(8.25),
            label("LblF3", 8775, 1395, 1410, 240, "3. Frequenz").background(white).pt(8.25),
            vScrollBar("vsbD", 10575, 1665, 240, 2760, 0, 50, 2),
            label("lblD", 10530, 4545, 555, 285, " ").background(white).pt(8.25),
            standard::controlPanel(4485, 7320, 6690, 1215),
            standard::textButton(4560, 7440, 975, 495, "Text").background(buttonFaceColour()),
            standard::printButton(4560, 7920, 975, 495, "cmdDruck"),
            standard::menuButton(5580, 7410, 1455, 1005, "   &Untermenü         Hauptmenü    Ende"),
            standard::runButton(7110, 7410, 1695, 1035, "&Weiter").pt(12),
            textBox("Text2", 8880, 7440, 2175, 615, "  Kurzhalt:   Klick unten\nschnell             langsam"),
            standard::speedSlider(8880, 8040, 2175, 375, 0, 2000, 300),
        }};
    s.scale = {16.72059, 18.89011};
    s.drawWidth = 1;
    s.fontPoints = 12;
    s.protocol = Protocol::Toggle;
    s.delayConstant = 100;
    s.textKind = TextKind::RunClick;
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxtF"),
        QSize(9075, 3195),
        {
            explanationText(0, 720, 120, 7545, 420, "Drei Frequenzen wirken auf sehr viele resonanzfähige Zungen"),
            explanationText(1, 120, 600, 8520, 360, "Sie können im Lauf die drei Frequenzen sowie die Dämpfung ändern."),
            explanationText(2, 120, 960, 8520, 930,
                            "Da die Dämpfung mit der Geschwindigkeit zunimmt  (wie der Luftwiderstand),     ist sie "
                            "bei höheren Frequenzen wirkungsvoller. Zum Ausgleich sind die Amplituden der Erreger "
                            "proportional zur Zwangsfrequenz gesetzt."),
            explanationText(4, 60, 1920, 8865, 660,
                            "Im Gegensatz zu Seilen und Saiten sind die Schwinger nicht aneinander gekoppelt, "
                            "sondern nur an ihre Gleichgewichtslage elastisch gebunden (s. Programm 4 und 6)."),
            explanationOk(7500, 2640, 1215, 375),
        }};
    return s;
}

}  // namespace

// Each lambda captures i by value, so slider i always updates label i. Labels change only on
// valueChanged, so the starting values first appear when showSliderValues runs in script().
frmFrequ2::frmFrequ2(Program& program) : DemoWindow(program, frequ2Setup())
{
    for (int i = 0; i < 3; ++i) {
        QScrollBar* slider = controls().scrollBar(QString::fromLatin1(kFrequencySliders[i]));
        connect(slider, &QScrollBar::valueChanged, this, [this, i](int value) {
            controls().label(QString::fromLatin1(kFrequencyLabels[i]))
                ->setText(NumberText::signedBlank(value) + QStringLiteral(" Hz"));
        });
    }
    connect(controls().scrollBar("vsbD"), &QScrollBar::valueChanged, this,
            [this](int value) { controls().label("lblD")->setText(NumberText::signedBlank(value)); });

    Surface& s = surface();
    s.setFontBold(true);
    s.setFontSize(14);
    s.printAt(176, 10, "Frequenzmesser mit Zungen-Resonanz");
    s.setFontBold(false);
    s.setFontSize(12);
    s.printAt(56, 320, "Drei Schwingungen mit Zwangsfrequenzen fo, wählbar zwischen 50 Hz und 400 Hz wirken ");
    s.printAt(56, 340, "auf eine Reihe schwingender Zungen mit nach rechts zunehmenden Eigenfrequenzen.");
}

DrivingFrequencies frmFrequ2::sliderFrequencies()
{
    // Slider positions are used directly as frequencies in Hz, converted to double.
    return {double(controls().scrollBar("hspF1")->value()), double(controls().scrollBar("hspF2")->value()),
            double(controls().scrollBar("hspF3")->value())};
}

double frmFrequ2::sliderDamping()
{
    return controls().scrollBar("vsbD")->value();
}

// Sets all four labels from the current slider values, since moving no slider triggers no
// valueChanged.
void frmFrequ2::showSliderValues()
{
    const DrivingFrequencies f = sliderFrequencies();
    const double values[] = {f.f1, f.f2, f.f3};
    for (int i = 0; i < 3; ++i)
        controls().label(QString::fromLatin1(kFrequencyLabels[i]))
            ->setText(NumberText::signedBlank(values[i]) + QStringLiteral(" Hz"));
    controls().label("lblD")->setText(NumberText::signedBlank(sliderDamping()));
}

// Draws the frequency scale at 1.25 px per Hz: ticks every 125 px stand for 100 Hz, so 400 Hz
// falls at x 510. Each label starts 10 px left of its tick.
void frmFrequ2::drawScale()
{
    Surface& s = surface();
    s.line({35, 200}, {535, 200});
    s.line({10, 100}, {510, 100});
    for (int k = 0; k <= 4; ++k) {
        s.line({10.0 + 125 * k, 100}, {10.0 + 125 * k, 110});
        s.currentX = 125 * k;
        s.currentY = 115;
        s.print({100.0 * k});
    }
    s.printAt(427.5, 115, "f in Hz");
}

// Leaves foreColor red. Each caller sets it back to black afterwards.
void frmFrequ2::printNotes()
{
    Surface& s = surface();
    s.foreColor = kRed;
    s.printAt(56, 10, "Stellen Sie hier die drei Zwangsfrequenzen ein, je von 50 Hz bis 400 Hz.");
    s.printAt(56, 25, "Nach Frequenzänderung kurz Dämpfung vergrößern, damit Störung schnell abklingt.");
    s.printAt(56, 360, "Basilar-Membran als Frequenzmesser (Nach Helmholtz-Theorie)");
}

Script frmFrequ2::script()
{
    Surface& s = surface();
    Runner& run = runner();
    const QColor erase = s.backColor();

    // Set-up, on the first run click only; later clicks continue the running row.
    button("cmdText")->setEnabled(true);
    s.clear();
    showSliderValues();
    s.drawWidth = 2;
    s.setFontSize(10);
    s.foreColor = Qt::black;
    drawScale();
    // markers holds the frequencies drawn on the previous frame, so the loop can erase exactly
    // those circles.
    DrivingFrequencies markers = sliderFrequencies();
    for (double f : {markers.f1, markers.f2, markers.f3})
        s.circle({ResonatorGeometry::frequencyX(f), 140}, 3, kRed);
    printNotes();
    s.foreColor = Qt::black;
    s.printAt(610, 255, "Dämpfung");
    row_ = std::make_unique<ResonatorRow>(markers);

    for (;;) {
        const DrivingFrequencies f = sliderFrequencies();
        // The frequencies read on this frame and the current damping go into every advance, so
        // slider moves change the motion while it runs.
        for (const ResonatorChange& c : row_->advance(f, sliderDamping())) {
            const double x = ResonatorGeometry::resonatorX(c.n);
            // The old position is erased first, so a resonator that has not moved is left drawn in
            // blue.
            s.circle({x, ResonatorGeometry::resonatorY(c.oldX)}, 2, erase);
            s.circle({x, ResonatorGeometry::resonatorY(c.newX)}, 2, kBlue);
        }
        const double before[] = {markers.f1, markers.f2, markers.f3};
        const double now[] = {f.f1, f.f2, f.f3};
        // All three old markers are erased before any new one is drawn. If one marker now sits
        // where another was, erasing in between would wipe it out.
        for (int i = 0; i < 3; ++i)
            s.circle({ResonatorGeometry::frequencyX(before[i]), 140}, 3, erase);
        for (int i = 0; i < 3; ++i)
            s.circle({ResonatorGeometry::frequencyX(now[i]), 140}, 3, kRed);
        markers = f;
        // The scale is drawn again after all of this frame's erasing.
        drawScale();
        // The notes are repeated every 50 frames, for example at frames 50 and 100, and foreColor
        // is then reset because printNotes leaves it red.
        if (row_->frames() % 50 == 0) {
            printNotes();
            s.foreColor = Qt::black;
        }
        co_await run.frameCheckpoint(9);
    }
}

}  // namespace frequ
