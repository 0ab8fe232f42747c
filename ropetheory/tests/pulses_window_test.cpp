/*
 * Drives the running-pulse window frmWelle5 through the ropetheory_test::Run harness. Pulses6a
 * opens the window from the menu, clicks buttons by object name, answers the input boxes and steps
 * the animation. The tests then check captions, phases, the PulseRope model and pixels on the
 * drawing surface. The window opens in its introduction; a click on cmdStart asks for rope force,
 * own frequency and pulse height in that order, and the last answer starts the run. From then on
 * cmdStart toggles between stopped (caption &Weiter) and running (&Stop), while cmdNeu, cmdText
 * and cmdExit reset, stop for a text window, or close.
 */
#include <QtTest>

#include <QMouseEvent>
#include <QScrollBar>

#include "frmWelle5.h"
#include "number_text.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using ropetheory::frmWelle5;
using ropetheory::PulseRope;

namespace {

// The box titles tell which of the three questions is open, so they must match the window's texts
// character for character.
const QString kTensionTitle = QStringLiteral("Seilkraft S in N");
const QString kOwnFrequencyTitle = QStringLiteral("Eigenfrequenz fo durch Kopplung an Startposition");
const QString kHeightTitle = QStringLiteral("Maximum Berg/Tal");

struct Pulses6a : ropetheory_test::Run<frmWelle5> {
    Pulses6a()
    {
        window = menu()->openRunningPulses();
        settle();
    }
    // The first click and the three answers; the rope then runs until it is stopped.
    void start(const QString& tension = "100", const QString& ownFrequency = "0", const QString& height = "100")
    {
        click("cmdStart");
        settle();
        // The first two answers go through answerAll and the height goes straight to the box; the
        // defaults equal the texts the boxes offer: 100, 0 and 100.
        answerAll({tension, ownFrequency});
        box()->answer(height);
    }
    const PulseRope& model() { return window->model(); }
    // Only a MouseMove is sent, synchronously, with the given buttons reported as held; the
    // logical point is first mapped to device pixels so the event lands where the window draws
    // that point.
    void dragLeftEnd(QPointF logical, Qt::MouseButtons buttons)
    {
        Surface& s = window->surface();
        const QPointF at = s.toDevice(logical);
        QMouseEvent move(QEvent::MouseMove, at, s.mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&s, &move);
    }
};

}  // namespace

class PulsesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheIntroductionAndTheFirstClickAsksTheRopeForce();
    void cancelAsksAgainWhereTheClickStopped_data();
    void cancelAsksAgainWhereTheClickStopped();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void theLastAnswerStartsTheRopeAtRest();
    void pulseButtonsAreLockedWhileAPulseRuns();
    void clockShowsTheRunningTimeOfTheCrest();
    void stopAndContinueKeepTheRope();
    void singleStepRunsOneStepAClick();
    void zeroSettingStartsAgainWithTheIntroduction();
    void mouseMovesTheLeftEndOnlyNearItWhileRunning();
    void textButtonStopsTheRunAndLeavesStart();
    void noStepIsShorterThanTheMinimumPeriod_data();
    void noStepIsShorterThanTheMinimumPeriod();
    void atTheStartPositionACrestCrossesInAboutThreeSeconds();
    void openingAgainStartsFresh();
};

void PulsesWindowTest::opensWithTheIntroductionAndTheFirstClickAsksTheRopeForce()
{
    Pulses6a r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("6a) Geschwindigkeitsmessung an laufenden Wellen"));
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QVERIFY(!r.box());   // the sub-menu does not press the run button
    QCOMPARE(r.window->surface().pixelAt({360, 114}), QColor(Qt::black));   // the first bead of the sketch
    QVERIFY(r.window->controls().option("OptO")->isChecked());
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), kTensionTitle);
    QCOMPARE(r.box()->text(), QStringLiteral("100"));
    QCOMPARE(r.box()->pos(), QPoint(Units::px(8700), Units::px(8200)));
    QVERIFY(r.window->controls().option("Option1")->isChecked());
    r.answer("250");
    // Answering the force moves the phase to TensionEntered and sets the tension at once, before
    // the other boxes. The missing-end damper follows as 100 sqrt(S), about 1581 for S = 250.
    QCOMPARE(r.window->phase(), frmWelle5::Phase::TensionEntered);
    QCOMPARE(r.boxTitle(), kOwnFrequencyTitle);
    // The own-frequency box offers its default with a leading space.
    QCOMPARE(r.box()->text(), QStringLiteral(" 0"));
    QCOMPARE(r.model().rope().tension(), 250.0);
    QCOMPARE(r.model().rope().missingEndDamper(), 100 * std::sqrt(250.0));
    r.answer("20");
    QCOMPARE(r.boxTitle(), kHeightTitle);
    QCOMPARE(r.box()->text(), QStringLiteral("100"));
    r.box()->cancel();
}

void PulsesWindowTest::cancelAsksAgainWhereTheClickStopped_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("askedNext");
    QTest::newRow("box 1") << 0 << kTensionTitle;
    QTest::newRow("box 2") << 1 << kOwnFrequencyTitle;
    // Cancelling the height box sends the next click back to the own-frequency box, not to the
    // height box.
    QTest::newRow("box 3") << 2 << kOwnFrequencyTitle;
}

void PulsesWindowTest::cancelAsksAgainWhereTheClickStopped()
{
    QFETCH(int, answered);
    QFETCH(QString, askedNext);
    Pulses6a r;
    r.click("cmdStart");
    r.settle();
    const QStringList answers{"100", "0"};
    // mid(0, answered) takes the first answered defaults: none, the force, or both.
    r.answerAll(answers.mid(0, answered));
    r.box()->cancel();
    r.settle();
    QVERIFY(!r.box());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    // The next click asks again at once, without the boxes before.
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), askedNext);
    r.box()->cancel();
}

void PulsesWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    const char* boxes[] = {"S", "fo", "A"};
    const struct {
        const char* text;
        bool accepted[3];
    } cases[] = {
        {"1e400", {false, false, false}},    // infinite
        {"-1e400", {false, false, false}},
        {"-0.5", {false, true, false}},      // fo enters squared
        {"500", {true, false, false}},
        {"500.01", {false, false, false}},
        {"50.3", {true, true, true}},
        {"50.4", {true, false, true}},
        {"100.5", {true, false, false}},
        {"abc", {true, true, true}},         // no number: 0
        {"0,5", {true, true, true}},         // a comma ends the number
        {"1e2", {true, false, true}},
        {"  7 N", {true, true, true}},
        {"nan", {true, true, true}},         // no number either: 0
    };
    // Each text runs against all three boxes, giving 39 rows. The flags show the ranges: S from 0
    // up to 500; fo up to 50.3 in size, so 50.4 and 1e2 (read as 100) are refused; the height
    // takes 50.4 and 100 but not 100.5, 500 or -0.5. Leading spaces are skipped, reading stops at
    // the first character that cannot continue the number, and text with no number reads 0, which
    // every box accepts.
    for (int b = 0; b < 3; ++b)
        for (const auto& c : cases)
            QTest::addRow("%s: %s", boxes[b], c.text) << b << QString::fromUtf8(c.text) << c.accepted[b];
}

void PulsesWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(int, boxIndex);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    const QString titles[] = {kTensionTitle, kOwnFrequencyTitle, kHeightTitle};
    Pulses6a r;
    r.click("cmdStart");
    r.settle();
    r.answerAll(QStringList{"100", "0"}.mid(0, boxIndex));
    QCOMPARE(r.boxTitle(), titles[boxIndex]);
    r.box()->answer(answer);
    if (!accepted) {
        r.settle();
        QCOMPARE(r.boxTitle(), titles[boxIndex]);
        r.box()->cancel();
        return;
    }
    // An accepted answer to the first two boxes opens the next one; an accepted height starts the
    // run after one step, with no box left.
    if (boxIndex < 2) {
        r.settle();
        QCOMPARE(r.boxTitle(), titles[boxIndex + 1]);
        r.box()->cancel();
    } else {
        r.steps(1);
        QVERIFY(!r.box());
        QCOMPARE(r.window->phase(), frmWelle5::Phase::Running);
    }
}

void PulsesWindowTest::theLastAnswerStartsTheRopeAtRest()
{
    Pulses6a r;
    r.start("100", "20", "60");
    r.steps(5);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QCOMPARE(r.window->phase(), frmWelle5::Phase::Running);
    // The last answer starts the rope at rest: every point is exactly 0, the pulse height is 60,
    // and fo = 20 is stored as (2 pi 20)^2, about 15791.
    QCOMPARE(r.model().pulseHeight(), 60.0);
    QCOMPARE(r.model().rope().ownAngularSquared(), std::pow(2 * M_PI * 20, 2));
    for (int i = 0; i <= PulseRope::segments; ++i)
        QCOMPARE(r.model().rope().y(i), 0.0);
    // The rope lies on its rest line; point 0 is red, the others blue.
    const Surface& s = r.window->surface();
    QCOMPARE(s.pixelAt({PulseRope::screenX(0) - 3, 200}), QColor(255, 0, 0));
    QCOMPARE(s.pixelAt({PulseRope::screenX(50) + 3, 200}), QColor(0, 0, 255));
}

void PulsesWindowTest::pulseButtonsAreLockedWhileAPulseRuns()
{
    Pulses6a r;
    r.start();
    r.steps(2);
    r.click("cmdImpuls");
    // A crest locks both pulse buttons, so the trough click below has no effect and the left end
    // stays positive.
    QVERIFY(!r.button("cmdImpuls")->isEnabled());
    QVERIFY(!r.button("cmdTal")->isEnabled());
    r.click("cmdTal");   // disabled: no trough follows the crest
    r.steps(50);
    QVERIFY(r.model().rope().y(0) > 0);
    QVERIFY(!r.button("cmdTal")->isEnabled());
    // Over 0.02 s after its maximum, 0.04 s after the request, the pulse is over.
    r.steps(55);
    // After 105 steps both buttons are enabled again and the left end is exactly 0, so the trough
    // starts from rest and drives it below -50.
    QVERIFY(r.button("cmdImpuls")->isEnabled());
    QVERIFY(r.button("cmdTal")->isEnabled());
    QCOMPARE(r.model().rope().y(0), 0.0);
    r.click("cmdTal");
    r.steps(40);
    QVERIFY(r.model().rope().y(0) < -50);
}

void PulsesWindowTest::clockShowsTheRunningTimeOfTheCrest()
{
    Pulses6a r;
    r.start();
    r.steps(1);
    // txtB keeps its two-line caption until the clock arms at the crest's maximum.
    WrapLabel* clock = r.window->controls().label("txtB");
    QCOMPARE(clock->text(), QStringLiteral("Laufzeit von \nBerg /Tal"));
    r.click("cmdImpuls");
    r.steps(1);
    while (r.model().time() < r.model().pulseCentre())
        r.steps(1);
    QCOMPARE(clock->text(), QStringLiteral("Laufzeit von \nBerg /Tal"));   // not before the maximum
    // 0.1 s later the crest is at the right end, 1 m away.
    while (r.model().time() < r.model().pulseCentre() + 0.1)
        r.steps(1);
    const QString shown = clock->text();
    QVERIFY2(shown.endsWith(QStringLiteral(" s")), qPrintable(shown));
    // The label may use a decimal comma, so it is turned into a point before reading; QCOMPARE on
    // doubles compares fuzzily, so 0.1 must match only to rounding.
    QCOMPARE(readNumber(QString(shown).replace(u',', u'.')), 0.1);
    // The largest of the last five displacements shows the crest at the right end, over 80 of its
    // 100.
    const double there = *std::max_element(r.model().rope().displacements().end() - 5, r.model().rope().displacements().end());
    QVERIFY2(there > 80, qPrintable(QString::number(there)));
}

void PulsesWindowTest::stopAndContinueKeepTheRope()
{
    Pulses6a r;
    r.start();
    r.steps(3);
    r.click("cmdImpuls");
    r.steps(60);
    // A click while running stops the run: the caption becomes &Weiter, and stepsDrawn stays put
    // across a further settle.
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    const long stopped = r.window->stepsDrawn();
    const double t = r.model().time();
    const double y0 = r.model().rope().y(10);
    QVERIFY(y0 != 0);
    r.settle();
    QCOMPARE(r.window->stepsDrawn(), stopped);
    r.click("cmdStart");
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    // Continuing asks nothing again, and ten steps add exactly 10 dt to the time kept at the stop.
    r.steps(10);
    QVERIFY(!r.box());
    QVERIFY(std::abs(r.model().time() - (t + 10 * PulseRope::dt)) < 1e-12);
}

void PulsesWindowTest::singleStepRunsOneStepAClick()
{
    Pulses6a r;
    r.start();
    r.steps(3);
    r.click("cmdImpuls");
    r.steps(30);
    r.choose("Option2");   // one more step, then it stops
    r.settle();
    QVERIFY(r.window->singleStepMode());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    const long before = r.window->stepsDrawn();
    for (int click = 1; click <= 3; ++click) {
        r.click("cmdStart");
        r.settle();
        // In single-step mode each click draws exactly one step and stops again.
        QCOMPARE(r.window->stepsDrawn(), before + click);
        QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    }
    // The velocities are drawn in red below the rope.
    const Surface& s = r.window->surface();
    int redBelow = 0;
    for (int i = 1; i <= PulseRope::segments; ++i)
        redBelow += s.pixelAt({PulseRope::screenX(i), 330}) == QColor(255, 0, 0);
    QVERIFY(redBelow > 5);
    // Back to a continuous run: the next click runs on.
    r.choose("Option1");
    QVERIFY(!r.window->singleStepMode());
    r.click("cmdStart");
    r.steps(20);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
}

void PulsesWindowTest::zeroSettingStartsAgainWithTheIntroduction()
{
    Pulses6a r;
    r.start("200");
    r.steps(3);
    r.click("cmdImpuls");
    r.steps(30);
    // cmdNeu keeps the window, returns to the introduction and asks for the force at once, with no
    // further click. Time, clock, pulse button and the txtB caption, now on one line, all start
    // fresh.
    r.click("cmdNeu");
    r.settle();
    QVERIFY(r.window);   // the window stays
    QCOMPARE(r.window->phase(), frmWelle5::Phase::Introduction);
    QCOMPARE(r.boxTitle(), kTensionTitle);
    QCOMPARE(r.model().time(), 0.0);
    QVERIFY(!r.model().clockReading());
    QVERIFY(r.button("cmdImpuls")->isEnabled());
    QCOMPARE(r.window->controls().label("txtB")->text(), QStringLiteral("Laufzeit von Berg/Tal"));
    QCOMPARE(r.window->surface().pixelAt({360, 114}), QColor(Qt::black));   // the introduction again
    // cmdNeu does not reset stepsDrawn, so five new steps add five to the earlier count.
    const long stepped = r.window->stepsDrawn();
    r.answer("100");
    r.answer("0");
    r.box()->answer("100");
    r.steps(5);
    QCOMPARE(r.window->stepsDrawn(), stepped + 5);
    QCOMPARE(r.model().rope().tension(), 100.0);
}

void PulsesWindowTest::mouseMovesTheLeftEndOnlyNearItWhileRunning()
{
    Pulses6a r;
    r.start();
    r.steps(2);
    // Only a move close to the left end with the left button held sets y(0): x = 20 does, x = 60
    // does not.
    r.dragLeftEnd({20, 150}, Qt::LeftButton);
    const double held = r.model().rope().y(0);
    QVERIFY2(std::abs(held - 50) < 1, qPrintable(QString::number(held)));   // 200 - mouse y, to the pixel
    r.dragLeftEnd({60, 120}, Qt::LeftButton);   // too far right
    QCOMPARE(r.model().rope().y(0), held);
    r.dragLeftEnd({20, 120}, Qt::NoButton);     // no button held
    QCOMPARE(r.model().rope().y(0), held);
    r.steps(20);
    QCOMPARE(r.model().rope().y(0), held);      // it stays where it was put
    // The held end now drives the rope, so point 1 rises while point 0 stays put.
    QVERIFY(r.model().rope().y(1) > 0);
    r.click("cmdStart");
    r.settle();
    r.dragLeftEnd({20, 250}, Qt::LeftButton);   // stopped: the mouse does nothing
    QCOMPARE(r.model().rope().y(0), held);
}

void PulsesWindowTest::textButtonStopsTheRunAndLeavesStart()
{
    Pulses6a r;
    r.start();
    r.steps(2);
    // readText opens the explanation window with cmdText, checks that no step is drawn while it is
    // open, and closes it with OKButton. A failing QVERIFY or QCOMPARE inside the lambda returns
    // only from the lambda, not from the test.
    const auto readText = [&r] {
        r.click("cmdText");
        auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
        QVERIFY(text);
        QCOMPARE(text->objectName(), QStringLiteral("frmtxt"));
        const long steps = r.window->stepsDrawn();
        r.steps(5);
        QCOMPARE(r.window->stepsDrawn(), steps);   // nothing runs behind the text
        QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    };
    // While the rope runs, it stops at its step.
    readText();
    const long stopped = r.window->stepsDrawn();
    r.settle();
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    // Stopping may still draw the one step already under way, hence at most one more.
    QVERIFY(r.window->stepsDrawn() <= stopped + 1);
    // While it stands, the run button reads "Start"; a click runs on.
    readText();
    // While the rope stands, closing the text leaves the run button reading &Start, and a click
    // runs on without asking anything.
    QCOMPARE(r.caption(), QStringLiteral("&Start"));
    r.click("cmdStart");
    r.steps(3);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QVERIFY(!r.box());
}

void PulsesWindowTest::noStepIsShorterThanTheMinimumPeriod_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("milliseconds");
    // The rows fit slider/50 ms with a floor of 12 ms: 800 gives 16 ms, 10000 gives 200 ms, and
    // 600 or less gives 12 ms.
    QTest::newRow("start position") << 2 << 12.0;
    QTest::newRow("left end") << 0 << 12.0;
    QTest::newRow("600: the counted delay takes over") << 600 << 12.0;
    QTest::newRow("800") << 800 << 16.0;
    QTest::newRow("1000") << 1000 << 20.0;
    QTest::newRow("right end") << 10000 << 200.0;
}

void PulsesWindowTest::noStepIsShorterThanTheMinimumPeriod()
{
    QFETCH(int, slider);
    QFETCH(double, milliseconds);
    Pulses6a r;
    r.window->controls().scrollBar("hsbSpeed")->setValue(slider);
    r.start();   // reads the calibration
    // frameDelay is converted to milliseconds as a double and must match within 2 %.
    const double delay = std::chrono::duration<double, std::milli>(r.window->runner().frameDelay()).count();
    QVERIFY2(std::abs(delay - milliseconds) < 0.02 * milliseconds, qPrintable(QString::number(delay)));
}

void PulsesWindowTest::atTheStartPositionACrestCrossesInAboutThreeSeconds()
{
    Pulses6a r;
    QCOMPARE(r.window->controls().scrollBar("hsbSpeed")->value(), 2);
    r.start();   // 100 N, as the box recommends
    r.click("cmdImpuls");
    // Steps from the crest's maximum at the left end to its maximum at the (missing) right end.
    long atLeft = 0, atRight = 0;
    double left = 0, right = 0;
    // Over 400 steps the step of each end's largest displacement is recorded; the strict
    // comparisons keep the first step of a plateau.
    for (long n = 1; n <= 400; ++n) {
        r.steps(1);
        if (r.model().rope().y(0) > left) {
            left = r.model().rope().y(0);
            atLeft = n;
        }
        if (r.model().rope().y(PulseRope::segments) > right) {
            right = r.model().rope().y(PulseRope::segments);
            atRight = n;
        }
    }
    QVERIFY(right > 50);
    const long crossing = atRight - atLeft;
    // Roughly 250 steps at the 12 ms floor take 3 s, hence the window of 2.7 to 3.3 s below.
    QVERIFY2(crossing > 235 && crossing < 265, qPrintable(QString::number(crossing)));
    const double seconds = crossing * std::chrono::duration<double>(r.window->runner().frameDelay()).count();
    QVERIFY2(seconds > 2.7 && seconds < 3.3, qPrintable(QString::number(seconds)));
}

void PulsesWindowTest::openingAgainStartsFresh()
{
    Pulses6a r;
    r.start("300", "10", "50");
    r.steps(20);
    r.click("cmdExit");
    r.settle();
    QVERIFY(!r.window);
    QVERIFY(r.menu()->isVisible());
    // Reopening builds a fresh window: introduction, time 0, and tension back at 100 rather than
    // the 300 entered before.
    r.window = r.menu()->openRunningPulses();
    r.settle();
    QCOMPARE(r.window->phase(), frmWelle5::Phase::Introduction);
    QCOMPARE(r.model().time(), 0.0);
    QCOMPARE(r.model().rope().tension(), 100.0);
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.boxTitle(), kTensionTitle);
    r.box()->cancel();
}

// QTEST_MAIN sets up the application object that the widgets need.
QTEST_MAIN(PulsesWindowTest)
#include "pulses_window_test.moc"
