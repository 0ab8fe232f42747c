/*
 * Exercises the 5b demonstration window through its menu. A fixture opens the window and sets
 * amplitudes by moving the pointer over stripes. It advances the script with run-button clicks and
 * lets vibration frames run. The checks cover the run button's text and enabled state, the
 * runner's stage, the stored amplitudes and coefficients, and pixel colours on the drawing
 * surface.
 */
#include <QtTest>

#include "frmFour4.h"
#include "window_helpers.h"

#include <algorithm>

using namespace shell;
using fourier::frmFour4;
using fourier_test::colourNear;
using fourier_test::moveOver;

namespace {

// Colours of the spectrum bars (red) and of the synthesis and string (blue) on the surface.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

struct Chosen5b : fourier_test::Run {
    // Guarded pointer, so it becomes null once the window is deleted; the menu-button test checks
    // that.
    QPointer<frmFour4> window;

    Chosen5b()
    {
        window = openMenu()->openChosenHarmonics();
        settle();
    }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    void drag(int n, double amplitude, bool held = true)
    {
        // Same clamping as the snapshot scenes. With held false the move crosses a stripe without
        // the button pressed.
        moveOver(window->surface(), {std::clamp(frmFour4::stripeX(n), 477.0, 608.0), frmFour4::heightFor(amplitude)}, held);
    }
    void clicks(int n)
    {
        for (int i = 0; i < n; ++i) {
            fourier_test::click(window, "cmdStart");
            settle();
        }
    }
    // Ten amplitudes set, then clicks to the first frame of the vibration.
    void toTheVibration(const double* amplitudes)
    {
        for (int n = 1; n <= 10; ++n)
            drag(n, amplitudes[n]);
        // One click for the analysis, one more, thirty for the components, synthesis and wipe, and
        // one to the first vibration frame.
        clicks(1 + 1 + 30 + 1);
    }
    void runFrames(int n)
    {
        // Steps until n more frames are drawn or step() reports nothing left to run, so it cannot
        // loop forever.
        const long until = window->framesDrawn() + n;
        while (window->framesDrawn() < until && step()) {
        }
    }
};

// Index 0 is unused. Entry 8 is negative, which the downward-bar check relies on.
const double kAmplitudes[] = {0, 0.2, -0.1, 0.15, 0, -0.05, 0.1, 0.03, -0.12, 0.06, 0.2};

}  // namespace

class ChosenHarmonicsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theRunButtonWaitsForTheLastStripe();
    void dragSetsEachAmplitudeOnce();
    void theSpectrumBarsShowTheAmplitudes();
    void theVibrationDrawsOneFrameThenToggles();
    void theExplanationStopsTheVibration();
    void theMenuButtonEndsTheVibration();
};

void ChosenHarmonicsWindowTest::theRunButtonWaitsForTheLastStripe()
{
    Chosen5b b;
    QCOMPARE(b.window->windowTitle(), QStringLiteral("5b) Praktische Ausführung der Synthese an Sinuswellen"));
    QVERIFY(!b.runButton()->isEnabled());
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Amplituden klicken"));
    QCOMPARE(b.window->runner().stage(), 2);
    // Crossing a stripe without the button sets nothing. The button text still changes: its '&'
    // accelerator marker is dropped.
    b.drag(5, 0.2, false);   // a stripe crossed without the button keeps 0
    QCOMPARE(b.runButton()->text(), QStringLiteral("Amplituden klicken"));
    QVERIFY(!b.window->harmonics().isSet(5));
    b.drag(9, 0.1, false);
    QVERIFY(!b.runButton()->isEnabled());
    // Reaching the tenth stripe completes the amplitudes even with the button released, and
    // enables the run button.
    b.drag(10, 0.1, false);   // over the tenth stripe, button released
    QVERIFY(b.window->amplitudesComplete());
    QVERIFY(b.runButton()->isEnabled());
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Weiter"));
    QVERIFY(!b.window->harmonics().isSet(10));
    // Once every stripe is passed, further held moves change no amplitude.
    b.drag(3, 0.2);   // further movements do nothing
    QVERIFY(!b.window->harmonics().isSet(3));
}

void ChosenHarmonicsWindowTest::dragSetsEachAmplitudeOnce()
{
    Chosen5b b;
    // a_n = (110 - y) / 350, y in whole device pixels.
    b.drag(2, 0.2);
    // The pointer lands on a whole device pixel, so the amplitude taken is only near 0.2. Dragging
    // over the same stripe again must leave it exactly unchanged.
    const double taken = b.window->harmonics().amplitude(2);
    QVERIFY(qAbs(taken - 0.2) < 0.004);
    b.drag(2, -0.3);
    QCOMPARE(b.window->harmonics().amplitude(2), taken);
    // Outside the field nothing is taken.
    moveOver(b.window->surface(), {frmFour4::stripeX(4), 200}, true);
    QVERIFY(!b.window->harmonics().isSet(4));
    // The shape appears at once: the crest of harmonic 2 near x = 12 lies at 110 - 90 * 0.2.
    QVERIFY(colourNear(b.window->surface(), {20 + 4 * 12, 110 - 18}, Qt::black));
}

void ChosenHarmonicsWindowTest::theSpectrumBarsShowTheAmplitudes()
{
    Chosen5b b;
    for (int n = 1; n <= 10; ++n)
        b.drag(n, kAmplitudes[n]);
    b.clicks(1);   // the analysis
    // Stage 5 after the analysis. The sine coefficient of each harmonic must equal its chosen
    // amplitude.
    QCOMPARE(b.window->runner().stage(), 5);
    for (int n = 1; n <= 10; ++n)
        QVERIFY(qAbs(b.window->harmonics().sineCoefficient(n) - b.window->harmonics().amplitude(n)) < 1e-12);
    b.clicks(1 + 30);   // every component, synthesis and wipe
    QCOMPARE(b.window->runner().stage(), 30);
    Surface& s = b.window->surface();
    for (int n : {1, 3, 10}) {   // bars up to 338 - 400 a_n
        // For n = 1 with a = 0.2 the top lies at 258. Red just below the top and none 6 above show
        // that the bar ends there.
        const double top = 338 - 400 * b.window->harmonics().amplitude(n);
        QVERIFY2(colourNear(s, {459.0 + 15 * n, top + 2}, kRed, 1), qPrintable(QString::number(n)));
        QVERIFY(!colourNear(s, {459.0 + 15 * n, top - 6}, kRed, 1));
    }
    // Harmonic 8 has a = -0.12, so its bar runs down to 386 and is probed 2 above that end.
    QVERIFY(colourNear(s, {459.0 + 15 * 8, 338 + 400 * 0.12 - 2}, kRed, 1));   // negative: downwards
    // The final synthesis equals the shape: its crest where the shape has it.
    const auto& f = b.window->harmonics().shape();
    // The blue synthesis at x = 140 must lie at the shape's own height there, scaled by 90 about y
    // = 250.
    QVERIFY(colourNear(s, {20 + 4 * 30, 250 - 90 * f[30]}, kBlue, 1));
}

void ChosenHarmonicsWindowTest::theVibrationDrawsOneFrameThenToggles()
{
    Chosen5b b;
    b.toTheVibration(kAmplitudes);
    QCOMPARE(b.window->framesDrawn(), 1);
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Weiter"));
    b.settle();
    // Arriving at the vibration draws a single frame; settling alone draws no more.
    QCOMPARE(b.window->framesDrawn(), 1);   // nothing runs until the next click
    // The string at rest in its starting form: the ends and the middle on the axis.
    QVERIFY(colourNear(b.window->surface(), {20, 250}, kBlue, 1));
    QVERIFY(colourNear(b.window->surface(), {220, 250}, kBlue, 1));
    fourier_test::click(b.window, "cmdStart");
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Stop"));
    b.runFrames(20);
    // The frame count includes the first frame: 1 + 20. The runner is at stage 50 while vibrating.
    QCOMPARE(b.window->framesDrawn(), 21);
    QCOMPARE(b.window->runner().stage(), 50);
    fourier_test::click(b.window, "cmdStart");
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Weiter"));
    b.settle();
    const long stopped = b.window->framesDrawn();
    // Stopping may let one frame already under way finish, hence at most 22. After that the count
    // is frozen.
    QVERIFY(stopped <= 22);
    b.settle();
    QCOMPARE(b.window->framesDrawn(), stopped);
    fourier_test::click(b.window, "cmdStart");
    b.runFrames(3);
    QCOMPARE(b.window->framesDrawn(), stopped + 3);
}

void ChosenHarmonicsWindowTest::theExplanationStopsTheVibration()
{
    Chosen5b b;
    b.toTheVibration(kAmplitudes);
    fourier_test::click(b.window, "cmdStart");
    b.runFrames(2);
    fourier_test::click(b.window, "cmdText");
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text || !QApplication::topLevelWidgets().isEmpty());
    const long during = b.window->framesDrawn();
    b.runFrames(5);
    // While the explanation text is open, stepping draws no frames.
    QCOMPARE(b.window->framesDrawn(), during);   // held while the text is open
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<ExplanationWindow*>(w); e && e->isVisible())
            e->close();
    // Closing the text leaves the vibration stopped, with the button reading "Start" rather than
    // "Weiter".
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Start"));
    b.settle();
    const long stopped = b.window->framesDrawn();
    QVERIFY(stopped <= during + 1);
    b.settle();
    QCOMPARE(b.window->framesDrawn(), stopped);
    fourier_test::click(b.window, "cmdStart");   // "Start" starts the vibration again
    QCOMPARE(b.runButton()->text(), QStringLiteral("&Stop"));
    b.runFrames(2);
    QCOMPARE(b.window->framesDrawn(), stopped + 2);
}

void ChosenHarmonicsWindowTest::theMenuButtonEndsTheVibration()
{
    Chosen5b b;
    b.toTheVibration(kAmplitudes);
    fourier_test::click(b.window, "cmdStart");
    b.runFrames(2);
    fourier_test::click(b.window, "cmdExit");
    b.settle();
    QVERIFY(!b.window);
    QVERIFY(b.menu() && b.menu()->isVisible());
    // Ending from the menu button deletes the window and leaves nothing for step() to run.
    QVERIFY(!b.step());
}

QTEST_MAIN(ChosenHarmonicsWindowTest)
#include "chosen_harmonics_window_test.moc"
