/*
 * Drives the 1b window through its click-by-click construction. It checks stages, clicks per
 * frame, slider locking, the blue sum curve's height, and the Again, Stop and Menu buttons.
 * AdditionRun opens the window from the sub-menu through DemoRun and reaches it by named controls.
 * It settles the headless scheduler after each click. init clears the active window before each
 * test.
 */
#include <QtTest>

#include "demo_run.h"
#include "frmAddition.h"

using zeiger::frmAddition;

namespace {

// The colour that envelope scans for as the sum curve.
const QColor kBlue(0, 0, 254);

struct AdditionRun : DemoRun<frmAddition> {
    // Opens 1b through the sub-menu's cmde control.
    AdditionRun() { open("cmde"); }
    int stage() { return window->runner().stage(); }
    bool slidersEnabled() { return window->controls().scrollBar("hsbWinkel")->isEnabled(); }
    void setSliders(int angle, int red, int green)
    {
        window->controls().scrollBar("hsbWinkel")->setValue(angle);
        window->controls().scrollBar("hsbAmpR")->setValue(red);
        window->controls().scrollBar("hsbAmpB")->setValue(green);
    }
    // Clicks "Weiter" while the construction waits for clicks; returns the clicks per frame.
    QList<int> clickThrough()
    {
        QList<int> perFrame;
        int clicks = 0;
        // The 87-frame bound ends the loop at the end, where the window still reports waiting for
        // a click.
        while (window->waitingForClick() && window->framesComplete() < 87) {
            const int before = window->framesComplete();
            click("cmdStart");
            settle();
            ++clicks;
            // A count is recorded when a click raised framesComplete. The seventh frame's click
            // settles into the whole self-running animation, so its entry is still 1.
            if (window->framesComplete() > before) {
                perFrame << clicks;
                clicks = 0;
            }
        }
        return perFrame;
    }
};

}  // namespace

class AdditionTest : public QObject {
    Q_OBJECT
private slots:
    // Leaves no window from an earlier test active.
    void init() { QApplication::setActiveWindow(nullptr); }
    void openingRunsTheSetUpAndWaits();
    void clicksBuildThreeFramesInFourThenFourInOneThenItRuns();
    void sumOfTheCurves_data();
    void sumOfTheCurves();
    void endLeavesOnlyAgainAndMenu();
    void againDuringTheConstructionStartsOverWithTheSlidersAsTheyAre();
    void stopClickPausesTheAnimationAndMenuButtonEndsIt();
};

void AdditionTest::openingRunsTheSetUpAndWaits()
{
    AdditionRun r;
    QVERIFY(r.window && r.window->isVisible());
    QVERIFY(!r.menu());
    QVERIFY(r.window->waitingForClick());
    QCOMPARE(r.stage(), 1);
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QVERIFY(r.slidersEnabled());
    // While waiting, nothing is scheduled; only a click moves the construction on.
    QCOMPARE(r.headless.scheduler.pending(), std::size_t(0));   // waiting costs nothing: no step is due
    // First run: red 100 and green 80 are set, and the displays follow the sliders.
    auto& c = r.window->controls();
    QCOMPARE(c.label("cxtWinkel")->text(), QStringLiteral(" 90°"));
    QCOMPARE(c.label("txtAmpR")->text(), QStringLiteral(" 100"));
    QCOMPARE(c.label("txtAmpB")->text(), QStringLiteral(" 80"));
    // 51 × 3.6 = 183.6°.
    c.scrollBar("hsbWinkel")->setValue(51);
    QCOMPARE(c.label("cxtWinkel")->text(), QStringLiteral(" 183.6°"));
    QCOMPARE(r.surface().pixelAt({320, 100}), QColor(Qt::black));   // the vertical axis
}

void AdditionTest::clicksBuildThreeFramesInFourThenFourInOneThenItRuns()
{
    AdditionRun r;
    QList<int> stages;
    for (int i = 0; i < 4; ++i) {
        r.click("cmdStart");
        r.settle();
        stages << r.stage();
        QVERIFY(!r.slidersEnabled());
    }
    // Stages after each of the first four clicks; the fourth click completes frame 1.
    QCOMPARE(stages, (QList<int>{2, 3, 4, 8}));
    QCOMPARE(r.window->framesComplete(), 1);
    // Frames 2 and 3 still take four clicks each because fewer than three frames are complete;
    // frames 4 to 7 take one each.
    QCOMPARE(r.clickThrough(), (QList<int>{4, 4, 1, 1, 1, 1}));   // frames 2 to 7
    // The seventh frame's click set the animation going: it ran to x = 750 by itself.
    QCOMPARE(r.window->framesComplete(), 87);
    QCOMPARE(r.stage(), frmAddition::kEndStage);
}

void AdditionTest::sumOfTheCurves_data()
{
    QTest::addColumn<int>("angle");   // slider value, 3.6° each
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<double>("sumAmplitude");
    // Slider 50 is 180° and 25 is 90°. The expected heights are 0, 110 and √(100² + 80²) ≈ 128.06.
    QTest::newRow("180°, equal: nothing") << 50 << 70 << 70 << 0.0;
    QTest::newRow("0°: the sum of both") << 0 << 60 << 50 << 110.0;
    QTest::newRow("90°: Pythagoras") << 25 << 100 << 80 << std::hypot(100.0, 80.0);
}

// The blue curve's height is the amplitude of the superposition of the sliders' values.
void AdditionTest::sumOfTheCurves()
{
    QFETCH(int, angle);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(double, sumAmplitude);
    AdditionRun r;
    r.setSliders(angle, red, green);
    r.clickThrough();
    QCOMPARE(r.window->framesComplete(), 87);
    // The first envelope value, less the circle radius, must lie within 1.5 of the expected
    // amplitude.
    const QList<double> blue = r.envelope(kBlue, 260, 322, 760, 438);
    // The curve is drawn as circles of radius 2 round each point.
    QVERIFY2(std::abs(blue.first() - 2 - sumAmplitude) < 1.5, qPrintable(QString::number(blue.first())));
}

void AdditionTest::endLeavesOnlyAgainAndMenu()
{
    AdditionRun r;
    r.clickThrough();
    QPushButton* run = r.window->controls().button("cmdStart");
    // At the end the run button is disabled, yet the window still reports waiting and no step is
    // pending.
    QVERIFY(!run->isEnabled());
    QVERIFY(r.window->waitingForClick());
    QCOMPARE(r.headless.scheduler.pending(), std::size_t(0));
    r.window->pressRun();   // even a click made by the program leads nowhere
    r.settle();
    QCOMPARE(r.stage(), frmAddition::kEndStage);
    QCOMPARE(r.window->framesComplete(), 87);
    QVERIFY(r.window->waitingForClick());

    QScrollBar* red = r.window->controls().scrollBar("hsbAmpR");
    QVERIFY(!r.slidersEnabled() && !red->isEnabled());
    // A click on the disabled red bar leaves its value at 100.
    QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(red->width() * 3 / 4, red->height() / 2));
    QCOMPARE(red->value(), 100);
    // cmdzuruck starts over: stage 1, no frames, and the run button and sliders are enabled again.
    r.click("cmdzuruck");
    r.settle();
    QCOMPARE(r.stage(), 1);
    QCOMPARE(r.window->framesComplete(), 0);
    QVERIFY(run->isEnabled());
    QVERIFY(r.slidersEnabled());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    // The point where the 90° sum curve peaked, at 260 − 128.06, is white again.
    QCOMPARE(r.surface().pixelAt({700, 260 - std::hypot(100.0, 80.0)}), QColor(Qt::white));   // curves gone
    QCOMPARE(r.window->controls().scrollBar("hsbAmpR")->value(), 100);   // not the first run any more

    // QPointer turns null when the window is deleted, so the Menu button's closing can be checked
    // without a dangling pointer.
    QPointer<frmAddition> window = r.window;
    r.click("cmdNeu");
    r.settle();
    QVERIFY(!window);
    QVERIFY(r.menu() && r.menu()->isVisible());
}

void AdditionTest::againDuringTheConstructionStartsOverWithTheSlidersAsTheyAre()
{
    AdditionRun r;
    // These slider values must survive the restart.
    r.setSliders(10, 40, 90);
    // Six clicks: four complete frame 1, and two more are steps of frame 2.
    for (int i = 0; i < 6; ++i) {
        r.click("cmdStart");
        r.settle();
    }
    QCOMPARE(r.window->framesComplete(), 1);
    r.click("cmdzuruck");
    r.settle();
    QCOMPARE(r.window->framesComplete(), 0);
    QCOMPARE(r.stage(), 1);
    QVERIFY(r.slidersEnabled());
    QCOMPARE(r.window->controls().scrollBar("hsbAmpB")->value(), 90);
    // And the construction starts again with four clicks for the first frame.
    QCOMPARE(r.clickThrough().first(), 4);
}

void AdditionTest::stopClickPausesTheAnimationAndMenuButtonEndsIt()
{
    AdditionRun r;
    for (int i = 0; i < 15; ++i) {   // frames 1 to 6
        r.click("cmdStart");
        r.settle();
    }
    QCOMPARE(r.window->framesComplete(), 6);
    r.click("cmdStart");   // frame 7: from here it runs
    // Ten scheduled steps instead of settle keep the self-running animation going when Stop is
    // pressed.
    for (int i = 0; i < 10; ++i)
        r.headless.scheduler.runNext();
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    r.click("cmdStart");
    r.settle();
    const int stopped = r.window->framesComplete();
    // The animation stopped strictly after frame 7 and before the end at 87.
    QVERIFY(stopped > 7 && stopped < 87);
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    for (int i = 0; i < 10; ++i)
        r.headless.scheduler.runNext();
    QVERIFY(r.window->framesComplete() > stopped);

    QPointer<frmAddition> window = r.window;
    const int frames = window->framesComplete();
    r.click("cmdNeu");
    // Running the scheduler to idle after Menu shows that no further frame is drawn before the
    // window goes.
    r.headless.scheduler.runUntilIdle();
    QCOMPARE(window->framesComplete(), frames);
    r.settle();
    QVERIFY(!window);
    QVERIFY(r.menu() && r.menu()->isVisible());
}

QTEST_MAIN(AdditionTest)
#include "addition_test.moc"
