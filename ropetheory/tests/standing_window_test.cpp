/*
 * Drives the standing-wave window frmWelle7 through the same Run harness. Opening it from the menu
 * presses the run button, so the force box is already open, and the own-frequency answer starts a
 * DrivenRope run. Sliders set the exciter amplitude (hsbAmp), its frequency (hsbOM), the
 * missing-end damper (vsbRR) and the speed (hsbSpeed). Options choose the right end (optrf fixed,
 * optrl loose, optRN missing) and continuous or single-step running. The slots check the model,
 * label texts and drawn pixels, and how cmdNeu, cmdExit and the menu behave.
 */
#include <QtTest>

#include <QScrollBar>

#include "frmWelle7.h"
#include "number_text.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using ropetheory::DrivenRope;
using ropetheory::frmWelle7;
using ropetheory::RightEnd;

namespace {

// The titles of the two boxes, used to tell which one is open.
const QString kTensionTitle = QStringLiteral("Seilspannung S in N");
const QString kOwnFrequencyTitle = QStringLiteral("Eigenfrequenz fo");

struct Standing6b : ropetheory_test::Run<frmWelle7> {
    Standing6b()
    {
        window = menu()->openStandingWaves();   // presses the run button
        settle();
    }
    // The two answers; the rope then runs until it is stopped.
    void start(const QString& tension = "100", const QString& ownFrequency = "0")
    {
        // The force goes through answer() and the last answer straight to the box; the defaults
        // are 100 and 0, the texts the boxes offer.
        answer(tension);
        box()->answer(ownFrequency);
    }
    const DrivenRope& model() { return window->model(); }
    QScrollBar* slider(const char* name) { return window->controls().scrollBar(QString::fromLatin1(name)); }
    // Visibility of the damper slider, which the window shows only while the right end is missing.
    bool damperShown() { return window->controls().widget("vsbRR")->isVisible(); }
};

}  // namespace

class StandingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheIntroductionAndAsksTheRopeForce();
    void emptyAnswerStartsAgainWithTheIntroduction_data();
    void emptyAnswerStartsAgainWithTheIntroduction();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void exciterFollowsItsSliders();
    void damperSliderBelongsToTheMissingEnd();
    void withoutTensionThePointsStartDisplaced();
    void restartStartsLikeAFreshWindow_data();
    void restartStartsLikeAFreshWindow();
    void amplitudeBandIsWipedWhereItNoLongerStands_data();
    void amplitudeBandIsWipedWhereItNoLongerStands();
    void singleStepRunsOneStepAClick();
    void restartAsksAgainAndStartsAfresh();
    void noFrameIsShorterThanTheMinimumPeriod();
    void menuButtonLeavesAndTheEndButtonEndsTheProgram();
};

void StandingWindowTest::opensWithTheIntroductionAndAsksTheRopeForce()
{
    Standing6b r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("6b) Geschwindigkeitsmessung an stehenden Wellen  auf Seil"));
    QCOMPARE(r.boxTitle(), kTensionTitle);
    QCOMPARE(r.box()->text(), QStringLiteral("100"));
    QCOMPARE(r.box()->pos(), QPoint(Units::px(4100), Units::px(6200)));
    QVERIFY(r.window->controls().option("Option2")->isChecked());   // "Dauerlauf"
    QVERIFY(r.window->controls().option("optRN")->isChecked());     // "fehlt"
    QVERIFY(r.damperShown());
    QCOMPARE(r.slider("hsbAmp")->value(), 50);
    r.answer("64");
    QCOMPARE(r.boxTitle(), kOwnFrequencyTitle);
    QCOMPARE(r.box()->text(), QStringLiteral(" 0"));
    // The damper starts matched to the rope: R = c / dx = 50 sqrt(S), whatever S.
    QCOMPARE(r.slider("vsbRR")->value(), 1000 - 400);
    QCOMPARE(r.model().rope().missingEndDamper(), 400.0);
    QCOMPARE(r.window->controls().label("txt1")->text(), NumberText::plain(400));
    QCOMPARE(r.model().rope().coupling(), 2500 * 64.0);
    r.box()->cancel();
}

void StandingWindowTest::emptyAnswerStartsAgainWithTheIntroduction_data()
{
    QTest::addColumn<int>("answered");
    QTest::newRow("box 1") << 0;
    QTest::newRow("box 2") << 1;
}

void StandingWindowTest::emptyAnswerStartsAgainWithTheIntroduction()
{
    QFETCH(int, answered);
    Standing6b r;
    if (answered > 0)
        r.answer("100");
    // An empty answer in either box drops back to the introduction with no box open; the next
    // click asks for the force again, even if it was already answered.
    r.answer("");
    QVERIFY(!r.box());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->phase(), frmWelle7::Phase::Introduction);
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), kTensionTitle);
    r.box()->cancel();
}

void StandingWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    // Here S may be at most 400 and fo at most 50.3 in size, with either sign. Text with no number
    // reads 0, and 1e2x reads as far as 1e2, that is 100, which is accepted.
    QTest::newRow("S: 400") << 0 << "400" << true;
    QTest::newRow("S: 400.01") << 0 << "400.01" << false;
    QTest::newRow("S: -1") << 0 << "-1" << false;
    QTest::newRow("S: 1e400") << 0 << "1e400" << false;
    QTest::newRow("S: no number") << 0 << "hundert" << true;
    QTest::newRow("S: 1e2x") << 0 << "1e2x" << true;
    QTest::newRow("fo: 50.3") << 1 << "50.3" << true;
    QTest::newRow("fo: -50.3") << 1 << "-50.3" << true;
    QTest::newRow("fo: 50.4") << 1 << "50.4" << false;
    QTest::newRow("fo: -1e400") << 1 << "-1e400" << false;
    QTest::newRow("fo: nan") << 1 << "nan" << true;
}

void StandingWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(int, boxIndex);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    const QString titles[] = {kTensionTitle, kOwnFrequencyTitle};
    Standing6b r;
    if (boxIndex == 1)
        r.answer("100");
    r.box()->answer(answer);
    // An accepted force, like a refused answer, leaves a box open: the own-frequency box, or the
    // same box again.
    if (!accepted || boxIndex == 0) {
        r.settle();
        QCOMPARE(r.boxTitle(), titles[accepted ? 1 : boxIndex]);
        r.box()->cancel();
        return;
    }
    // Only an accepted own frequency starts the run.
    r.steps(1);
    QVERIFY(!r.box());
    QCOMPARE(r.window->phase(), frmWelle7::Phase::Running);
}

void StandingWindowTest::exciterFollowsItsSliders()
{
    Standing6b r;
    r.start();
    r.slider("hsbAmp")->setValue(30);
    r.slider("hsbOM")->setValue(150);   // 7.5 Hz
    double largest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        r.steps(1);
        // Over 200 frames the exciter's largest size must lie above 29.5 and never above the
        // slider's 30.
        largest = std::max(largest, std::abs(r.model().rope().y(0)));
    }
    QVERIFY(largest <= 30 && largest > 29.5);
    QCOMPARE(r.window->controls().label("txtAmp")->text(), NumberText::plain(30));
    QCOMPARE(r.window->controls().label("txtZw")->text(), NumberText::format(7.5, "0.0###"));
    // The exciter is where sin(2 pi f t) puts it half a sub-step earlier than the rope's time.
    const double t = r.model().time() - DrivenRope::frameTime / DrivenRope::subSteps;
    QVERIFY(std::abs(r.model().rope().y(0) - 30 * std::sin(2 * M_PI * 7.5 * t)) < 1e-9);
}

void StandingWindowTest::damperSliderBelongsToTheMissingEnd()
{
    Standing6b r;
    r.start();
    r.steps(2);
    QVERIFY(r.damperShown());
    r.choose("optrf");
    QCOMPARE(r.model().rope().rightEnd(), RightEnd::Fixed);
    // Hiding waits for the next redraw, which comes within 31 steps; showing after optRN is
    // immediate.
    r.steps(31);   // hidden at the next redraw
    QVERIFY(!r.damperShown());
    QVERIFY(!r.window->controls().widget("txt1")->isVisible());
    r.choose("optRN");
    QVERIFY(r.damperShown());
    r.slider("vsbRR")->setValue(800);
    // With the slider inverted, 800 gives R = 1000 - 800 = 200.
    QCOMPARE(r.model().rope().missingEndDamper(), 200.0);
    QCOMPARE(r.window->controls().label("txt1")->text(), NumberText::plain(200));
    r.choose("optrl");
    QCOMPARE(r.model().rope().rightEnd(), RightEnd::Loose);
}

void StandingWindowTest::withoutTensionThePointsStartDisplaced()
{
    Standing6b r;
    r.start("0", "0");
    r.steps(50);
    // At zero tension every point from 1 on sits at 10 and stays there through 50 steps.
    for (int i = 1; i <= DrivenRope::segments; ++i)
        QCOMPARE(r.model().rope().y(i), 10.0);
    // Drawn displaced too: 10 units above the rest line.
    QVERIFY(ropetheory_test::colourNear(r.window->surface(), {DrivenRope::screenX(25) - 3.5, 190}, QColor(0, 0, 255)));
    QVERIFY(!ropetheory_test::colourNear(r.window->surface(), {DrivenRope::screenX(25) - 3.5, 200}, QColor(0, 0, 255)));
}

void StandingWindowTest::restartStartsLikeAFreshWindow_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<double>("start");
    // The start displacement depends only on the new force, whatever ran before: 10 at S = 0 and 0
    // at S = 100.
    QTest::newRow("S = 0 after S = 100") << "100" << "0" << 10.0;
    QTest::newRow("S = 100 after S = 0") << "0" << "100" << 0.0;
    QTest::newRow("S = 0 after S = 0") << "0" << "0" << 10.0;
}

void StandingWindowTest::restartStartsLikeAFreshWindow()
{
    QFETCH(QString, before);
    QFETCH(QString, tension);
    QFETCH(double, start);
    Standing6b r;
    r.start(before, "0");
    r.steps(120);
    r.click("cmdNeu");
    r.settle();
    r.start(tension, "0");
    r.steps(2);   // a wave from the exciter has not come far yet
    for (int i = 10; i <= DrivenRope::segments; ++i)
        QCOMPARE(r.model().rope().y(i), start);
}

void StandingWindowTest::amplitudeBandIsWipedWhereItNoLongerStands_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("amplitude");
    QTest::newRow("end fixed") << "optrf" << 50;
    QTest::newRow("end loose") << "optrl" << 50;
    QTest::newRow("amplitude changed") << "optRN" << 30;
}

void StandingWindowTest::amplitudeBandIsWipedWhereItNoLongerStands()
{
    QFETCH(QString, end);
    QFETCH(int, amplitude);
    Standing6b r;
    r.start();
    r.steps(31);   // redrawn once with the end missing: the band at amplitude 50
    const Surface& s = r.window->surface();
    const auto blackAlong = [&s](double y, double from, double to) {
        int found = 0;
        for (double x = from; x <= to; x += 1)
            found += ropetheory_test::colourNear(s, {x, y}, Qt::black, 1);
        return found;
    };
    // With amplitude 50 the upper line lies at 196 - 50 = 146, and the lower one at 254.
    QVERIFY(blackAlong(146, 1, 5) > 0);   // the band starts at the left edge
    QVERIFY(blackAlong(254, 1, 660) > 100);
    r.choose(qPrintable(end));
    r.slider("hsbAmp")->setValue(amplitude);
    r.steps(31);
    // After a fixed or loose end, or a new amplitude, both old lines are wiped; only the missing
    // end draws a new band, at 196 - 30 = 166 for amplitude 30.
    QCOMPARE(blackAlong(146, 1, 660), 0);
    QCOMPARE(blackAlong(254, 1, 660), 0);
    const bool missing = end == QLatin1String("optRN");
    QCOMPARE(blackAlong(196 - amplitude, 1, 660) > 100, missing);
}

void StandingWindowTest::singleStepRunsOneStepAClick()
{
    Standing6b r;
    r.start();
    r.steps(40);
    // In this window Option1 selects single-step mode, and each click then draws exactly one more
    // frame.
    r.choose("Option1");
    r.settle();
    QVERIFY(r.window->singleStepMode());
    const long before = r.window->stepsDrawn();
    for (int click = 1; click <= 3; ++click) {
        r.click("cmdStart");
        r.settle();
        QCOMPARE(r.window->stepsDrawn(), before + click);
        QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    }
    int redLines = 0;
    for (int i = 1; i <= DrivenRope::segments; ++i)
        redLines += r.window->surface().pixelAt({DrivenRope::screenX(i), 322}) == QColor(255, 0, 0);
    QVERIFY(redLines > 5);
}

void StandingWindowTest::restartAsksAgainAndStartsAfresh()
{
    Standing6b r;
    r.start("100", "0");
    r.steps(300);
    r.click("cmdNeu");
    r.settle();
    QVERIFY(r.window);
    QCOMPARE(r.boxTitle(), kTensionTitle);
    QCOMPARE(r.window->phase(), frmWelle7::Phase::Introduction);
    QCOMPARE(r.model().time(), 0.0);
    r.answer("25");
    const long before = r.window->stepsDrawn();
    r.box()->answer("0");
    r.steps(10);
    // before is taken ahead of the last answer, so frames counts every frame of the new run; time
    // must equal frames times frameTime, which shows the clock started again at 0.
    const long frames = r.window->stepsDrawn() - before;
    QVERIFY(std::abs(r.model().time() - frames * DrivenRope::frameTime) < 1e-9);
    QCOMPARE(r.model().rope().tension(), 25.0);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
}

void StandingWindowTest::noFrameIsShorterThanTheMinimumPeriod()
{
    Standing6b r;   // the run click has read the calibration
    const auto milliseconds = [&r] { return std::chrono::duration<double, std::milli>(r.window->runner().frameDelay()).count(); };
    QCOMPARE(milliseconds(), 10.0);   // slider at its start, 200: 4 ms counted
    r.slider("hsbSpeed")->setValue(1000);
    // Raising the slider to 1000 gives 20 ms within 2 %.
    QVERIFY(std::abs(milliseconds() - 20) < 0.4);
}

void StandingWindowTest::menuButtonLeavesAndTheEndButtonEndsTheProgram()
{
    Standing6b r;
    r.start();
    r.steps(10);
    r.click("cmdExit");
    r.settle();
    QVERIFY(!r.window);
    ropetheory::frmWelle1* menu = r.menu();
    QVERIFY(menu->isVisible());
    // Only one calibration has run after this window's run and exit.
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
    QTest::mouseClick(menu->button("cmdExit"), Qt::LeftButton);
    r.settle();
    // The menu's own cmdExit asks the program to quit exactly once, as counted by quitRequests in
    // the headless harness.
    QCOMPARE(r.headless.quitRequests, 1);
}

QTEST_MAIN(StandingWindowTest)
#include "standing_window_test.moc"
