/*
 * Drives the resonance-curve window through its sliders, buttons and options and checks what it
 * draws on its Surface and which state it reaches. The fixture opens the window from the sub-menu.
 * prepare moves the damping twice so that both instruction stages have run, then picks a drive
 * frequency, settling after each change so that each one is handled on its own. Pixel checks
 * recompute expected positions with x = 140 + 7.5 f and y = 400 − 1000 amplitude for the curve, x
 * = 20 + 1000 t at 0.0007 s per frame for the time plot, and y = 400 − 30 phase for the phase
 * curve.
 */
#include <QtTest>

#include <QScrollBar>

#include <cmath>
#include <numbers>

#include "frmSchwebung.h"
#include "window_helpers.h"

using namespace shell;
using frequ::frmSchwebung;
using frequ_test::colourNear;

namespace {

// The curve and the operating point differ only in green, and the instruction arrows and the phase
// curve only in red; because colourNear compares exactly, each check finds one kind of drawing
// only.
const QColor kCurve(0, 180, 0);
const QColor kOperating(0, 200, 0);
const QColor kRed(254, 0, 0);
const QColor kPhase(255, 0, 0);
const QColor kBlue(0, 0, 255);

struct Resonance3a : frequ_test::Run {
    QPointer<frmSchwebung> window;

    Resonance3a()
    {
        window = openMenu()->openResonance();
        settle();
    }
    QScrollBar* slider(const char* name) { return window->controls().scrollBar(QString::fromLatin1(name)); }
    QString text(const char* name) { return window->controls().label(QString::fromLatin1(name))->text(); }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    void click(const char* name) { QTest::mouseClick(window->controls().button(QString::fromLatin1(name)), Qt::LeftButton); }
    // Both instruction texts have been shown and the damping is k.
    void prepare(int k, int frequencyValue)
    {
        // Setting k + 1 first guarantees two real damping changes, which bring up the second
        // instruction and the frequency slider.
        slider("vsbD")->setValue(k + 1);
        settle();
        slider("vsbD")->setValue(k);
        settle();
        slider("HScroll2")->setValue(frequencyValue);
        // A slider value is a tenth of a hertz, so 200 is 20 Hz.
        settle();
    }
    void frames(int n)
    {
        // The target is counted from the frames already drawn, and the loop also ends when the
        // scheduler has nothing more to run.
        const int until = window->framesDrawn() + n;
        while (window->framesDrawn() < until && step()) {
        }
    }
};

}  // namespace

class SchwebungTest : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheUndampedCurveAndADisabledRunButton();
    void dampingChangesShowTheTwoInstructionsInTurn();
    void frequencySliderSetsTheOperatingPoint();
    void draggingRedrawsOncePerTurnOfTheEventLoop();
    void responseLagsAQuarterPeriodAtResonance();
    void textButtonStopsThePlotAndARunClickContinues();
    void dampingChangeDuringThePlotRedrawsAndStartsAtTheLeftEdge();
    void sweepStartsAgainAfterSixTenthsOfASecond();
    void phaseCurveStaysAfterNeinUntilTheNextClearing();
    void menuButtonDuringThePlotClosesAndNothingMoreIsDrawn();
    void runClicksLeaveTheLowDampingNoteWhole();
};

void SchwebungTest::openingShowsTheUndampedCurveAndADisabledRunButton()
{
    Resonance3a r;
    QVERIFY(r.window->isVisible());
    QVERIFY(!r.menu());
    QCOMPARE(r.window->windowTitle(), QStringLiteral("3a) Resonanzkurve, Amplitude und Phase"));
    // On opening, the undamped curve is already drawn, but nothing can be run and no frequency can
    // be chosen yet.
    QCOMPARE(r.window->state(), int(frmSchwebung::CurveDrawn));
    QVERIFY(!r.runButton()->isEnabled());
    QVERIFY(!r.slider("HScroll2")->isVisible());
    QCOMPARE(r.text("txtD"), QStringLiteral("Dämpfung: "));
    // The first curve is the undamped one: at 10 Hz, 600 / |w^2 - w0^2|.
    const double w = 2 * std::numbers::pi * 10, w0 = 2 * std::numbers::pi * 20;
    // At 10 Hz, w0² − w² ≈ 15791 − 3948 = 11843, so the amplitude is about 0.0507 and y ≈ 349.3,
    // at x = 215.
    const double y = 400 - 1000 * 600 / (w0 * w0 - w * w);
    QVERIFY(colourNear(r.window->surface(), {140 + 7.5 * 10, y}, kCurve, 1));
    // Without instructions yet.
    QVERIFY(!colourNear(r.window->surface(), {115, 120}, kRed));
}

void SchwebungTest::dampingChangesShowTheTwoInstructionsInTurn()
{
    Resonance3a r;
    const Surface& s = r.window->surface();
    // The first damping change shows the value and an arrow to the damping slider, but not yet the
    // frequency slider.
    r.slider("vsbD")->setValue(40);
    r.settle();
    QCOMPARE(r.text("txtD"), QStringLiteral("Dämpfung: 40"));
    QVERIFY(colourNear(s, {115, 120}, kRed));       // the first arrow points at the damping slider
    QVERIFY(!r.slider("HScroll2")->isVisible());
    // The second change replaces that arrow with one pointing at the frequency slider and reveals
    // the slider together with txt1.
    r.slider("vsbD")->setValue(41);
    r.settle();
    QVERIFY(!colourNear(s, {115, 120}, kRed));
    QVERIFY(colourNear(s, {290, 100}, kRed));       // the second one at the frequency slider
    QVERIFY(r.slider("HScroll2")->isVisible());
    QVERIFY(r.window->controls().widget("txt1")->isVisible());
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    // The run button still waits for a frequency to be chosen.
    QVERIFY(!r.runButton()->isEnabled());
    // The curve for k = 41: low and broad, at its closed-form height at 20 Hz... which the
    // sweep keeps from 19.9 Hz.
    const frequ::Resonance res(41);
    // x = 290 is 140 + 7.5 × 20.
    QVERIFY(colourNear(s, {290, 400 - 1000 * res.amplitude(19.9)}, kCurve, 1));
}

void SchwebungTest::frequencySliderSetsTheOperatingPoint()
{
    Resonance3a r;
    r.prepare(20, 200);
    const frequ::OperatingPoint& p = r.window->operatingPoint();
    // Slider value 200 maps to 20 Hz, the resonance, where the phase lag is exactly π/2.
    QCOMPARE(p.f, 20.0);
    QCOMPARE(p.phase, std::numbers::pi / 2);
    QVERIFY(std::abs(400 - 1000 * p.amplitude - 161.27) < 0.01);
    // The operating point is drawn 3 units right of x = 290.
    QVERIFY(colourNear(r.window->surface(), {290 + 3, 400 - 1000 * p.amplitude}, kOperating));
    QCOMPARE(r.text("txt2"), QStringLiteral("Erregerfrequenz f =  20 Hz"));
    QCOMPARE(r.text("Text2"), QStringLiteral("mit Erregerfrequenz f =  20 Hz"));
    // Choosing a frequency enables the run button.
    QVERIFY(r.runButton()->isEnabled());
    // Moving on wipes the old point.
    r.slider("HScroll2")->setValue(150);
    r.settle();
    // Radius 0 checks the exact former pixel, which must no longer hold the operating-point
    // colour.
    QVERIFY(!colourNear(r.window->surface(), {290 + 3, 400 - 1000 * p.amplitude}, kOperating, 0));
    QCOMPARE(r.text("txt2"), QStringLiteral("Erregerfrequenz f =  15 Hz"));
}

void SchwebungTest::draggingRedrawsOncePerTurnOfTheEventLoop()
{
    Resonance3a r;
    r.prepare(20, 200);
    // Sixty slider moves without settling in between must cause only one redraw, and that redraw
    // uses the last value, 26 Hz.
    const int before = r.window->frequencyRedraws();
    for (int v = 201; v <= 260; ++v)
        r.slider("HScroll2")->setValue(v);
    r.settle();
    QCOMPARE(r.window->frequencyRedraws(), before + 1);
    QCOMPARE(r.window->operatingPoint().f, 26.0);
    const int curves = r.window->curveDrawings();
    // The same coalescing must hold for 31 damping changes.
    for (int k = 30; k <= 60; ++k)
        r.slider("vsbD")->setValue(k);
    r.settle();
    QCOMPARE(r.window->curveDrawings(), curves + 1);
    QCOMPARE(r.text("txtD"), QStringLiteral("Dämpfung: 60"));
}

void SchwebungTest::responseLagsAQuarterPeriodAtResonance()
{
    Resonance3a r;
    r.prepare(20, 200);
    r.click("cmdStart");
    // The run starts at once, and the caption switches to &Stop.
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    r.frames(40);
    QCOMPARE(r.window->state(), int(frmSchwebung::Plotting));
    const Surface& s = r.window->surface();
    // Frame 36 is drawn at t = 0.0252 s, when the drive passes zero on its way down: the
    // response, a quarter period behind, is at its crest 119 units above its baseline.
    const double t = 36 * 0.0007;
    // x = 20 + 1000 × 0.0252 = 45.2.
    const double x = 20 + 1000 * t;
    const double a = r.window->operatingPoint().amplitude;
    QVERIFY(colourNear(s, {x, 150 - 500 * a * std::sin(2 * std::numbers::pi * 20 * t - std::numbers::pi / 2)}, kBlue, 1));
    // The in-phase position must stay empty, which shows the lag is really drawn.
    QVERIFY(!colourNear(s, {x, 150 - 500 * a * std::sin(2 * std::numbers::pi * 20 * t)}, kBlue, 1));
    // The drive is drawn in black, swinging 10 units about its baseline at y = 40.
    QVERIFY(colourNear(s, {x, 40 - 10 * std::sin(2 * std::numbers::pi * 20 * t)}, Qt::black, 1));
}

void SchwebungTest::textButtonStopsThePlotAndARunClickContinues()
{
    Resonance3a r;
    r.prepare(20, 200);
    r.click("cmdStart");
    r.frames(5);
    r.click("cmdText");
    // The text button opens the explanation as the active modal widget.
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxtB"));
    const int frames = r.window->framesDrawn();
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), frames);   // stands still while the text is open
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    r.settle();
    // Closing the text may let at most one more frame through before the run counts as stopped.
    QVERIFY(r.window->framesDrawn() <= frames + 1);
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    const int stopped = r.window->framesDrawn();
    r.click("cmdStart");
    r.frames(10);
    QCOMPARE(r.window->framesDrawn(), stopped + 10);
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    // 5 + 10 frames at 0.0007 s give 0.0105 s; had the plot restarted, 10 frames would reach only
    // 0.007 s.
    QVERIFY(r.window->plotTime() > 0.01);   // went on where it stood
}

void SchwebungTest::dampingChangeDuringThePlotRedrawsAndStartsAtTheLeftEdge()
{
    Resonance3a r;
    r.prepare(20, 200);
    r.click("cmdStart");
    r.frames(100);
    // 100 frames give 0.07 s.
    QVERIFY(r.window->plotTime() > 0.06);
    const int curves = r.window->curveDrawings();
    r.slider("vsbD")->setValue(100);
    r.frames(3);
    QCOMPARE(r.window->curveDrawings(), curves + 1);
    // Three frames after the change the time is about 0.0021 s, so the plot began again at the
    // left edge instead of going on from 0.07 s.
    QVERIFY(r.window->plotTime() < 0.003);
    QCOMPARE(r.window->state(), int(frmSchwebung::Plotting));
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    // The plot goes on with the operating point of the new damping.
    QCOMPARE(r.window->operatingPoint().amplitude, frequ::Resonance(100).amplitude(20));
}

void SchwebungTest::sweepStartsAgainAfterSixTenthsOfASecond()
{
    Resonance3a r;
    // Slider value 120 is 12 Hz.
    r.prepare(20, 120);
    r.click("cmdStart");
    r.frames(850);
    // 850 frames give 0.595 s, just below the 0.6 s limit.
    QVERIFY(r.window->plotTime() > 0.59);
    r.frames(10);
    // Ten frames later the limit has been crossed, and the time counts from zero again.
    QVERIFY(r.window->plotTime() < 0.008);
    // The cleared window shows the curves again and the plot's new start.
    QVERIFY(colourNear(r.window->surface(), {140 + 7.5 * 12, 400 - 1000 * frequ::Resonance(20).amplitude(12)}, kOperating));
    // The drive drawn at t = 0.48 s, x = 500, must be gone after the clearing.
    QVERIFY(!colourNear(r.window->surface(), {500, 40 - 10 * std::sin(2 * std::numbers::pi * 12 * 0.48)}, Qt::black, 0));
}

void SchwebungTest::phaseCurveStaysAfterNeinUntilTheNextClearing()
{
    Resonance3a r;
    r.prepare(20, 200);
    // The phase curve at 10 Hz lies at x = 215 and y = 400 − 30 × phase lag.
    const double phaseY10 = 400 - 30 * frequ::Resonance(20).phaseLag(10);
    QVERIFY(!colourNear(r.window->surface(), {215, phaseY10}, kPhase, 1));
    // Choosing optPh draws the phase curve, and choosing optN afterwards leaves it standing.
    r.window->controls().option("optPh")->click();
    r.settle();
    QVERIFY(colourNear(r.window->surface(), {215, phaseY10}, kPhase, 1));
    r.window->controls().option("optN")->click();
    r.settle();
    QVERIFY(colourNear(r.window->surface(), {215, phaseY10}, kPhase, 1));
    // A damping change clears the window, and no phase curve is drawn for the new damping.
    r.slider("vsbD")->setValue(30);
    r.settle();
    QVERIFY(!colourNear(r.window->surface(), {215, 400 - 30 * frequ::Resonance(30).phaseLag(10)}, kPhase, 1));
}

void SchwebungTest::menuButtonDuringThePlotClosesAndNothingMoreIsDrawn()
{
    Resonance3a r;
    r.prepare(20, 200);
    r.click("cmdStart");
    r.frames(20);
    QPointer<frmSchwebung> window = r.window;
    const int frames = window->framesDrawn();
    // cmdNeu goes back to the sub-menu: the window hides at once and the menu shows.
    r.click("cmdNeu");
    QVERIFY(!window->isVisible());
    QVERIFY(r.menu() && r.menu()->isVisible());
    // Running every queued task must not draw any further frame for the hidden window.
    r.headless.scheduler.runUntilIdle();
    QCOMPARE(window->framesDrawn(), frames);
    // settle also delivers the deferred deletion, which destroys the window and nulls the
    // QPointer.
    r.settle();
    QVERIFY(!window);
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
}

// The stand-in font prints the note past x = 100, where the strip wiped at each run click
// begins: the note must come through the clicks unharmed.
void SchwebungTest::runClicksLeaveTheLowDampingNoteWhole()
{
    Resonance3a r;
    r.prepare(20, 200);
    const Surface& s = r.window->surface();
    // The note's rectangle in device pixels, from logical (5, 435) to (140, 452).
    const QRect note = QRect(s.toDevice({5, 435}), s.toDevice({140, 452}));
    const QImage before = s.image().copy(note);
    bool printed = false;
    // Finding at least one black pixel shows the note was really printed, so the later comparison
    // is not between two blank areas.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            printed = printed || before.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY2(printed, "the note is printed");
    // One click starts the run, three frames are drawn, and a second click stops it.
    QTest::mouseClick(r.runButton(), Qt::LeftButton);
    r.frames(3);
    QTest::mouseClick(r.runButton(), Qt::LeftButton);
    r.settle();
    // The note area must match the earlier copy pixel for pixel.
    QCOMPARE(s.image().copy(note), before);
}

QTEST_MAIN(SchwebungTest)
#include "schwebung_test.moc"
