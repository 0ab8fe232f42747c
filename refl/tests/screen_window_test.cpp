/*
 * Drives the whole-screen reflection window through the headless program as a user would. It opens
 * the window from the sub-menu, answers or cancels the wavelength box and presses the run button,
 * then settles the scheduler after each action so that due work and deferred deletions finish
 * before anything is checked. Together the tests walk the window's stages from AskWavelength
 * through AfterFirstRun, Scanning and ScanDone to Over. They inspect both the window's state and
 * the pixels of its surface, mapped from logical to device coordinates.
 */
#include <QtTest>

#include "refl_run.h"

#include "frmRefl2.h"
#include "script.h"

#include <cmath>

using refl::frmRefl2;
using refl_test::Run;

namespace {

// Brings a fresh window to the end of the scan with wavelength 32. The first press starts the
// second run and the second press scans the screen, so callers find the window at ScanDone with
// every target drawn.
frmRefl2* scanned(Run& run)
{
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    run.answer(QStringLiteral("32"));
    run.settle();
    w->pressRun();   // second run
    run.settle();
    w->pressRun();   // the screen
    run.settle();
    return w;
}

// Pixels of the colour in the device row of logical height y, right of the labels.
int pixelsInRow(const shell::Surface& s, double y, const QColor& colour)
{
    // Converted to RGB32 so each pixel compares as an opaque colour. The row and the start column
    // come from the surface's logical-to-device mapping, and logical x = 300 skips the level
    // labels.
    const QImage image = s.image().convertToFormat(QImage::Format_RGB32);
    const int row = s.toDevice({0, y}).y();
    const int from = s.toDevice({300, y}).x();
    int count = 0;
    for (int x = from; x < image.width(); ++x)
        count += QColor(image.pixel(x, row)) == colour;
    return count;
}

}  // namespace

class ScreenWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingAsksTheWavelength();
    void wavelengthIsAskedUntilItFits();
    void scratchingBrightensTheTarget();
    void levelsStandOnTheProfile();
    void spiralsStayBetweenMirrorAndLabels_data();
    void spiralsStayBetweenMirrorAndLabels();
    void cancelLeavesTheQuestionForTwoClicks();
};

void ScreenWindowTest::openingAsksTheWavelength()
{
    Run run;
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    QVERIFY(shell::InputBox::current());
    // Nothing is drawn before the wavelength is answered.
    QCOMPARE(w->framesDrawn(), 0L);
    // The slider starts at no delay, yet a strip still takes the minimum frame.
    QCOMPARE(w->controls().scrollBar("hsbSpeed")->value(), 0);
    QCOMPARE(w->runner().frameDelay(), std::chrono::microseconds(frmRefl2::minimumFrame));
}

void ScreenWindowTest::wavelengthIsAskedUntilItFits()
{
    Run run;
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    // Each rejected answer must leave a box open again: 14.9 and 40.5 lie outside the accepted
    // range, and abc is no number.
    for (const char* rejected : {"14.9", "40.5", "abc"}) {
        QVERIFY(run.answer(rejected));
        run.settle();
        QVERIFY2(shell::InputBox::current(), rejected);
    }
    QVERIFY(run.answer("15"));
    run.settle();
    QCOMPARE(w->lambda(), 15.0);
    // An accepted wavelength moves the window straight to AfterFirstRun without another press.
    QCOMPARE(w->runner().stage(), int(frmRefl2::AfterFirstRun));
}

void ScreenWindowTest::scratchingBrightensTheTarget()
{
    Run run;
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    run.answer(QStringLiteral("32"));
    run.settle();
    w->pressRun();
    run.settle();
    QVERIFY(w->secondRun());
    QCOMPARE(w->runner().stage(), int(frmRefl2::Scanning));
    // The second run's length must exceed the first's; the level test below relies on this to put
    // the green level under the red one.
    QVERIFY(w->secondLength() > w->firstLength());
    QCOMPARE(w->controls().label("txt1")->text(), QStringLiteral("ausgekratzt, wo Zeiger nach unten weisen"));
}

void ScreenWindowTest::levelsStandOnTheProfile()
{
    Run run;
    frmRefl2* w = scanned(run);
    QCOMPARE(w->targetsDrawn(), frmRefl2::lastTarget - frmRefl2::firstTarget + 1);
    QCOMPARE(w->runner().stage(), int(frmRefl2::ScanDone));
    const double top = w->scan().maximum;
    // The level before scratching scales the maximum by L1 / L2, so with L2 > L1 it lies below
    // top; top 120 with L1 = 30 and L2 = 60 gives 60.
    const double before = top * w->firstLength() / w->secondLength();
    QVERIFY(top > before);
    // The red level runs at the top of the highest bar, the green one lower by L1 / L2.
    QVERIFY(pixelsInRow(w->surface(), 290 - top, frmRefl2::resultRed) > 50);
    QVERIFY(pixelsInRow(w->surface(), 290 - before, frmRefl2::textGreen) > 50);
    // A third press ends the demonstration and disables the run button under its end caption.
    w->pressRun();
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmRefl2::Over));
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&ENDE"));
    QVERIFY(!w->button("cmdStart")->isEnabled());
}

void ScreenWindowTest::spiralsStayBetweenMirrorAndLabels_data()
{
    QTest::addColumn<QString>("lambda");
    QTest::newRow("15 mm") << QStringLiteral("15");
    QTest::newRow("40 mm") << QStringLiteral("40");
}

void ScreenWindowTest::spiralsStayBetweenMirrorAndLabels()
{
    QFETCH(QString, lambda);
    // Below the mirror, above the labels of Q and Z, right of the level labels of the scan.
    const QRectF free(160, 96, 475, 196);
    Run run;
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    run.answer(lambda);
    run.settle();
    const double scale = w->spiralScale();
    QVERIFY(scale <= 1.5);
    for (int runs = 1; runs <= 2; ++runs) {
        const shell::Surface& s = w->surface();
        const QImage image = s.image().convertToFormat(QImage::Format_RGB32);
        // The free rectangle is mapped to device pixels, so the pixel count below holds at any
        // device scale.
        const QRect inside(s.toDevice(free.topLeft()), s.toDevice(free.bottomRight()));
        // Every spiral-blue pixel in the image is counted as inside or outside, and a single one
        // outside fails the run.
        int in = 0, out = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == frmRefl2::spiralBlue.rgb())
                    ++(inside.contains(x, y) ? in : out);
        QVERIFY2(out == 0, qPrintable(QStringLiteral("run %1: %2 spiral pixels outside").arg(runs).arg(out)));
        QVERIFY(in > 50);
        // The end point of the current sum must also land in the free area.
        QVERIFY(free.contains(w->spiralPoint(w->sum())));
        // Both runs share the scale fixed when the wavelength was answered.
        QCOMPARE(w->spiralScale(), scale);
        // After the first run is checked, one press draws the scratched second run, which is then
        // checked the same way.
        if (runs == 1) {
            w->pressRun();
            run.settle();
            QVERIFY(w->secondRun());
        }
    }
}

void ScreenWindowTest::cancelLeavesTheQuestionForTwoClicks()
{
    Run run;
    frmRefl2* w = run.menu()->openWholeScreen();
    run.settle();
    // Cancelling leaves the window asking for a wavelength, with the run button still usable.
    QVERIFY(run.cancel());
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmRefl2::AskWavelength));
    QVERIFY(w->button("cmdStart")->isEnabled());
    // The first press after a cancel opens no box; only the second one asks again.
    w->pressRun();
    run.settle();
    QVERIFY(!shell::InputBox::current());
    w->pressRun();
    run.settle();
    QVERIFY(shell::InputBox::current());
}

QTEST_MAIN(ScreenWindowTest)
#include "screen_window_test.moc"
