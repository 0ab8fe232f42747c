/*
 * Exercises the three-frequency resonator window through its controls as a user would. The fixture
 * opens the sub-menu, opens the window from it and runs the scheduler one task at a time until a
 * given number of frames has been drawn. The tests check the labels and markers after the first
 * run click, and that the row equals a model run fed the same slider values frame by frame. They
 * also check that moving a frequency moves its marker, that stop and continue keep the same row,
 * and that the end button asks the program to quit.
 */
#include <QtTest>

#include <QScrollBar>

#include "frmFrequ2.h"
#include "window_helpers.h"

using namespace shell;
using frequ::frmFrequ2;
using frequ::ResonatorGeometry;
using frequ_test::colourNear;

namespace {

// colourNear compares colours exactly, so these must be the precise values the window draws.
const QColor kBlue(0, 0, 255);
const QColor kRed(254, 0, 0);

struct Resonators3c : frequ_test::Run {
    // The QPointer turns null if the window is deleted.
    QPointer<frmFrequ2> window;

    Resonators3c()
    {
        window = openMenu()->openThreeFrequencies();
        settle();
    }
    // Controls are looked up by their object names.
    QScrollBar* slider(const char* name) { return window->controls().scrollBar(QString::fromLatin1(name)); }
    QString text(const char* name) { return window->controls().label(QString::fromLatin1(name))->text(); }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    void click(const char* name) { QTest::mouseClick(window->controls().button(QString::fromLatin1(name)), Qt::LeftButton); }
    // Draws n more frames, counted from the current total.
    void frames(long n) { framesUntil(window->framesDrawn() + n); }
    void framesUntil(long total)
    {
        // The loop also stops when the scheduler has nothing left to run, so a stopped window
        // cannot hang it.
        while (window->framesDrawn() < total && step()) {
        }
    }
};

}  // namespace

class ResonatorsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstClickSetsUpTheScaleMarkersAndLabels();
    void rowFollowsTheSlidersFrameByFrame();
    void movedFrequencyMovesItsMarkerAtOnce();
    void stopAndContinueKeepTheResonators();
    void slidersShowTheirValuesWhileDragged();
    void endButtonClosesTheProgram();
};

void ResonatorsWindowTest::firstClickSetsUpTheScaleMarkersAndLabels()
{
    Resonators3c r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("3c) Drei Frequenzen wirken auf die Resonatorreihe"));
    QCOMPARE(r.text("LblF1"), QStringLiteral("1. Frequenz"));
    // No frame is drawn before the run button is clicked.
    QCOMPARE(r.window->framesDrawn(), 0L);   // start on click
    r.click("cmdStart");
    r.frames(1);
    // After one frame the labels show the start values, each with a leading space.
    QCOMPARE(r.text("LblF1"), QStringLiteral(" 100 Hz"));
    QCOMPARE(r.text("lblF2"), QStringLiteral(" 200 Hz"));
    QCOMPARE(r.text("LblF3"), QStringLiteral(" 300 Hz"));
    QCOMPARE(r.text("lblD"), QStringLiteral(" 2"));
    const Surface& s = r.window->surface();
    // The markers stand right above the resonators tuned to them (x = 135, 260, 385).
    for (int n : {25, 50, 75})
        QVERIFY(colourNear(s, {ResonatorGeometry::resonatorX(n) + 3, 140}, kRed));
    QVERIFY(colourNear(s, {300, 100}, Qt::black));   // the frequency axis
}

void ResonatorsWindowTest::rowFollowsTheSlidersFrameByFrame()
{
    Resonators3c r;
    // The damping is set before the run, so all 1000 frames use D = 5.
    r.slider("vsbD")->setValue(5);
    r.click("cmdStart");
    r.framesUntil(400);
    // The frequency changes after frame 400, and the model run below switches at the same frame.
    r.slider("hspF1")->setValue(150);
    r.framesUntil(1000);
    // The same run from the model alone, with the sliders as the window read them.
    frequ::ResonatorRow expected({100, 200, 300});
    // The model row is advanced with the same slider values and the same frame counts as the
    // window.
    for (int k = 0; k < 400; ++k)
        expected.advance({100, 200, 300}, 5);
    for (int k = 0; k < 600; ++k)
        expected.advance({150, 200, 300}, 5);
    const frequ::ResonatorRow* row = r.window->resonators();
    QCOMPARE(row->frames(), 1000L);
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so both runs must agree within that
    // tolerance at every resonator.
    for (int n = frequ::ResonatorRow::first; n <= frequ::ResonatorRow::last; ++n)
        QCOMPARE(row->displacement(n), expected.displacement(n));
    // Each resonator's dot stands at its displacement.
    for (int n : {5, 25, 37, 50, 75, 100})
        QVERIFY2(colourNear(r.window->surface(), {ResonatorGeometry::resonatorX(n) + 2,
                                                  ResonatorGeometry::resonatorY(row->displacement(n))}, kBlue),
                 qPrintable(QString::number(n)));
}

void ResonatorsWindowTest::movedFrequencyMovesItsMarkerAtOnce()
{
    Resonators3c r;
    r.click("cmdStart");
    r.frames(10);
    // One frame after the change, the marker must already stand at 240 Hz and be gone from 200 Hz.
    r.slider("hspF2")->setValue(240);
    r.frames(1);
    const Surface& s = r.window->surface();
    QVERIFY(colourNear(s, {ResonatorGeometry::frequencyX(240) + 3, 140}, kRed));
    QVERIFY(!colourNear(s, {ResonatorGeometry::frequencyX(200) + 3, 140}, kRed));
    // The weights stay those of the start of the run.
    QCOMPARE(r.window->resonators()->weights().c2, 0.6);
}

void ResonatorsWindowTest::stopAndContinueKeepTheResonators()
{
    Resonators3c r;
    r.click("cmdStart");
    r.frames(50);
    // A second click on the run button stops the run, and its caption becomes &Weiter.
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    const long stopped = r.window->framesDrawn();
    const frequ::ResonatorRow* row = r.window->resonators();
    const double x25 = row->displacement(25);
    // Settling while the window is stopped must not draw any frame.
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), stopped);
    r.click("cmdStart");
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    r.frames(1);
    // Continuing keeps the same ResonatorRow object, which advances by one frame from where it
    // stopped.
    QCOMPARE(r.window->resonators(), row);
    QCOMPARE(row->frames(), stopped + 1);
    QVERIFY(row->displacement(25) != x25);
}

void ResonatorsWindowTest::slidersShowTheirValuesWhileDragged()
{
    Resonators3c r;
    r.slider("hspF3")->setValue(375);
    // The label follows the slider at once, before the event loop runs and with no run in
    // progress.
    QCOMPARE(r.text("LblF3"), QStringLiteral(" 375 Hz"));
    r.slider("vsbD")->setValue(0);
    QCOMPARE(r.text("lblD"), QStringLiteral(" 0"));
}

void ResonatorsWindowTest::endButtonClosesTheProgram()
{
    frequ_test::Run run;
    frequ::frmFrequ0* menu = run.openMenu();
    QCOMPARE(menu->windowTitle(), QStringLiteral("Zungenfrequenzmesser"));
    QCOMPARE(menu->button("cmdEnd(1)")->text(), QStringLiteral("Hauptmenü;  Ende"));
    // The end button of the sub-menu is cmdEnd(1).
    QTest::mouseClick(menu->button("cmdEnd(1)"), Qt::LeftButton);
    run.settle();
    // settle processes the click and the deferred deletion; the headless program records exactly
    // one quit request, and the sub-menu is gone.
    QCOMPARE(run.headless.quitRequests, 1);
    QVERIFY(!run.menu());
}

QTEST_MAIN(ResonatorsWindowTest)
#include "resonators_window_test.moc"
