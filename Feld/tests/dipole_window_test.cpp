/*
 * Drives the dipole window through a headless run, one case per test. The cases cover opening,
 * mirror symmetry of the drawn field lines, the switch-off frame, and the run's end with Nochmal.
 * They also cover stop and continue, the again button while stopped or running, leaving to the
 * menu, and the pacing of frames. Each test opens the window from the menu and advances the
 * scheduler. It then checks the frame counters, the run button's caption, the runner's state or
 * the surface's pixels.
 */
#include "window_helpers.h"

#include "frmHertz.h"

using feld::frmHertz;
using feld_test::Run;

namespace {

// Captions carry the & of their keyboard mnemonic, as the comparisons below expect.
QString caption(frmHertz* w) { return w->button(QStringLiteral("cmdStart"))->text(); }

// Steps until `frames` frames of this run are drawn, or the frames stand still before.
void runUntilFrame(Run& run, frmHertz* w, int frames)
{
    run.stepUntil([&] { return w->framesDrawn() >= frames; });
}

// Red pixels of the field lines (right of the dipole) and their mirror images about y = 120:
// each red pixel has a red partner within two pixels of its mirror place.
int asymmetricPixels(const shell::Surface& s)
{
    const QImage& img = s.image();
    // The axis y = 120 in surface units is scaled to pixel rows by image height over surface
    // height; for example, a 240-unit surface drawn 480 pixels high puts it on row 240.
    const double axis = 120 * img.height() / s.extent().height();
    const int left = s.toDevice({33, 0}).x();
    const QColor red(254, 0, 0);
    int faults = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = left; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != red)
                continue;
            const int mirror = int(std::lround(2 * axis - y));
            // Near the top and bottom, the ±2 row window around the mirror row could leave the
            // image, so such pixels are skipped.
            if (mirror < 2 || mirror >= img.height() - 2)
                continue;   // its partner lies beyond the surface
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                found = mirror + dy >= 0 && mirror + dy < img.height() && img.pixelColor(x, mirror + dy) == red;
            // Each red pixel without a red partner counts as one fault.
            faults += !found;
        }
    return faults;
}

}  // namespace

class DipoleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsIntroductionAndWaits();
    void picturesAreSymmetricAboutTheEquator_data();
    void picturesAreSymmetricAboutTheEquator();
    void dipoleIsSwitchedOffAtFrame74();
    void runEndsAfter121FramesAndNochmalReplaysThemAll();
    void stopClickStopsAfterTheFrameAndOneClickGoesOn();
    void againWhileStoppedShowsTheFirstFrameAndStops();
    void againWhileRunningStopsAndTheNextClickStartsAfresh();
    void leavingEndsTheFrames();
    void fastEndIsPacedByTheMinimumPeriod();
};

void DipoleWindowTest::opensWithItsIntroductionAndWaits()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    run.settle();
    QCOMPARE(w->windowTitle(), QStringLiteral("7c) Hertz-Dipol strahlt E-Feld ab"));
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
    QCOMPARE(w->framesDrawn(), 0);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    // While the window is open, the sub-menu is either gone or hidden.
    QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
    delete w;
}

void DipoleWindowTest::picturesAreSymmetricAboutTheEquator_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("first frame") << 1;
    QTest::newRow("switched on") << 40;
    QTest::newRow("switched off") << 100;
}

void DipoleWindowTest::picturesAreSymmetricAboutTheEquator()
{
    QFETCH(int, frames);
    Run run;
    frmHertz* w = run.menu()->openDipole();
    w->pressRun();
    runUntilFrame(run, w, frames);
    // More than 100 segments make sure symmetry is not passed by an almost empty picture.
    QVERIFY(w->segmentsDrawn() > 100);
    QCOMPARE(asymmetricPixels(w->surface()), 0);
    delete w;
}

void DipoleWindowTest::dipoleIsSwitchedOffAtFrame74()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    w->pressRun();
    const QPointF onTheDipole(30, 100);
    // After 74 frames the dipole has been advanced 73 times, one step short of the switch-off.
    runUntilFrame(run, w, 74);   // frames 0 to 73
    QVERIFY(!w->dipole().switchedOff());
    // The point (30, 100) lies on the dipole: red while it carries charge, white once it is
    // switched off.
    QCOMPARE(w->surface().pixelAt(onTheDipole), QColor(254, 0, 0));
    runUntilFrame(run, w, 75);   // frame 74
    QVERIFY(w->dipole().switchedOff());
    QCOMPARE(w->surface().pixelAt(onTheDipole), QColor(Qt::white));
    delete w;
}

void DipoleWindowTest::runEndsAfter121FramesAndNochmalReplaysThemAll()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    w->pressRun();
    run.settle();
    // A settle runs the whole run: 121 frames, after which the caption offers Nochmal.
    QCOMPARE(w->framesDrawn(), 121);
    QCOMPARE(caption(w), QStringLiteral("&Nochmal"));
    QCOMPARE(w->runner().runFlag(), 0);
    QCOMPARE(w->runner().stage(), 10);

    // Clicking Nochmal sets the caption back to Weiter and restarts from the start phase; the
    // visit's total then counts both runs, 242.
    QTest::mouseClick(w->button(QStringLiteral("cmdStart")), Qt::LeftButton);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    runUntilFrame(run, w, 1);
    QVERIFY(!w->dipole().switchedOff());   // from the start phase again
    run.settle();
    QCOMPARE(w->framesDrawn(), 121);
    QCOMPARE(w->totalFrames(), 242L);
    QCOMPARE(caption(w), QStringLiteral("&Nochmal"));
    delete w;
}

void DipoleWindowTest::stopClickStopsAfterTheFrameAndOneClickGoesOn()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    QTest::mouseClick(start, Qt::LeftButton);
    runUntilFrame(run, w, 10);
    QCOMPARE(caption(w), QStringLiteral("&Stop"));
    QTest::mouseClick(start, Qt::LeftButton);
    run.settle();
    const int stoppedAt = w->framesDrawn();
    // The stop takes effect after the frame in progress, so at most one more frame is drawn.
    QVERIFY(stoppedAt <= 11);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QCOMPARE(w->runner().stage(), 5);
    QTest::mouseClick(start, Qt::LeftButton);
    runUntilFrame(run, w, stoppedAt + 1);
    // Exactly one more frame shows that the counter went on instead of restarting.
    QCOMPARE(w->framesDrawn(), stoppedAt + 1);   // continued, not started afresh
    delete w;
}

// The again button while the frames stand still: the next click draws the first frame at
// the start phase and stops there; the click after that runs.
void DipoleWindowTest::againWhileStoppedShowsTheFirstFrameAndStops()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    start->click();
    runUntilFrame(run, w, 30);
    start->click();
    run.settle();
    w->button(QStringLiteral("cmdzuruck"))->click();
    const long before = w->totalFrames();
    start->click();
    run.settle();
    // After again, one click draws a single frame at the start phase and stops with Weiter.
    QCOMPARE(w->framesDrawn(), 1);
    QCOMPARE(w->totalFrames(), before + 1);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QVERIFY(!w->dipole().switchedOff());
    start->click();
    runUntilFrame(run, w, 5);
    // The single frame plus five frames of the new run give before + 6.
    QCOMPARE(w->totalFrames(), before + 6);   // a run from the first frame on
    delete w;
}

void DipoleWindowTest::againWhileRunningStopsAndTheNextClickStartsAfresh()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    start->click();
    runUntilFrame(run, w, 90);
    w->button(QStringLiteral("cmdzuruck"))->click();
    run.settle();
    // Again during the run stops it after at most the frame in progress.
    QVERIFY(w->framesDrawn() <= 91);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    start->click();
    runUntilFrame(run, w, 2);
    // The counter restarts: two frames into the new run, before the switch-off.
    QCOMPARE(w->framesDrawn(), 2);
    QVERIFY(!w->dipole().switchedOff());
    run.settle();
    QCOMPARE(w->framesDrawn(), 121);   // the whole run, the counter started afresh
    delete w;
}

void DipoleWindowTest::leavingEndsTheFrames()
{
    Run run;
    // A QPointer becomes null when the window is deleted, which the check after leaving relies on.
    QPointer<frmHertz> w = run.menu()->openDipole();
    run.settle(0);   // the closed sub-menu goes, as the event loop lets it
    w->pressRun();
    runUntilFrame(run, w, 20);
    w->button(QStringLiteral("cmdNeu"))->click();
    run.settle();
    QVERIFY(!w);
    // Leaving brings the sub-menu back into view.
    QVERIFY(run.headless.program.subMenu() && run.headless.program.subMenu()->isVisible());
}

void DipoleWindowTest::fastEndIsPacedByTheMinimumPeriod()
{
    Run run;
    frmHertz* w = run.menu()->openDipole();
    QScrollBar* speed = w->controls().scrollBar(QStringLiteral("HScroll1"));
    // Slider value 0 is the fast end, where the delay is the minimum frame period of 25 ms,
    // compared in microseconds.
    QCOMPARE(speed->value(), 0);
    w->pressRun();
    QCOMPARE(w->runner().frameDelay(), std::chrono::microseconds(frmHertz::minimumFramePeriod));
    speed->setValue(100);   // K = 2000: 0.2 s a frame
    const double dtt = run.headless.program.calibration();
    // At value 100 the expected delay is (floor(2000 / dtt)·100 + 1)·dtt, with dtt the program's
    // calibration; one unit of rounding is allowed.
    QVERIFY(std::abs(w->runner().frameDelay().count() - (std::floor(2000 / dtt) * 100 + 1) * dtt) <= 1);
    delete w;
}

QTEST_MAIN(DipoleWindowTest)
#include "dipole_window_test.moc"
