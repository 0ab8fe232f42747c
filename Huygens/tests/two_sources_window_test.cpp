/*
 * Drives 8a (frmFour4) and 8b (frmFour5), and 8d for keyed clicks, through Run. It covers the
 * phase question, points pressed on the surface while frames are stepped one by one, the end once
 * the table of targets is full, leaving and reopening, and how the script runner behaves around
 * modal boxes and hidden windows. StepWatch becomes the Runner's watch for the length of a test.
 * It counts every resume that happens under a modal widget or while the script's window is hidden,
 * so a test can require both counts to stay zero. openAnimating brings 8a to a running animation
 * with a chosen phase answer.
 */
#include <QtTest>

#include "huygens_run.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "frmSpaltWelle.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QPrinterInfo>
#include <numbers>

using huygens::frmFour4;
using huygens::frmFour5;
using huygens::TwoSourceWindow;
using huygens_test::Run;

class TwoSourcesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void phaseIsAskedOnceAndSetsTheSourcePhase_data();
    void phaseIsAskedOnceAndSetsTheSourcePhase();
    void cancelLeavesThePhaseAndTheNextClickStarts();
    void aPressBeforeTheFirstClickStartsWithoutThePoint();
    void noStepRunsUnderTheWindowsOwnBoxes_data();
    void noStepRunsUnderTheWindowsOwnBoxes();
    void aKeyedClickLandingAfterTheLeaveDoesNothing_data();
    void aKeyedClickLandingAfterTheLeaveDoesNothing();
    void theSliderHoldsAgainAfterALeaveWithTheButtonDown();
    void anOddPhaseAnswerKeepsThePrintDialogsHold();
    void reopenedResumesAtItsStageWithItsPoints();
    void the45thPointEndsAndTheTableNeverOverflows();
    void clickStormKeepsOnePass();
    void againStartsOverWithNoPoints();
    void distanceCorrectionRejectsPointsNearASource();
    void distanceCorrectionKeepsItsFirstPressButReloads();
    void distanceCorrectionAgainReturnsToTheIntroduction();
    void menuButtonStopsTheAnimation();
};

namespace {

// Counts the script steps that run while a modal window is open, or while the window of the
// script is off the screen.
class StepWatch final : public shell::RunnerWatch {
public:
    // Makes this object the watch the Runner reports to, and removes it on destruction, so no
    // runner reports to it after the test ends.
    StepWatch() { shell::Runner::setWatch(this); }
    ~StepWatch() override { shell::Runner::setWatch(nullptr); }
    // Called as a runner resumes. It counts the resume when any modal widget is active, and when
    // the runner's parent is a widget that is not visible; a parent that is no widget adds to
    // neither count.
    void resuming(const shell::Runner& runner) override
    {
        if (QApplication::activeModalWidget())
            ++underModal;
        if (const auto* window = qobject_cast<const QWidget*>(runner.parent()); window && !window->isVisible())
            ++whileHidden;
    }
    void left(const shell::Runner&) override {}
    int underModal = 0;
    int whileHidden = 0;
};

// The first run click asks the phase, the answer is given, and the second click starts the
// animation. The sources are in phase unless another answer is passed.
frmFour4* openAnimating(Run& run, const QString& phase = QStringLiteral("i"))
{
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->pressRun();
    run.answer(phase);
    run.settle();
    w->pressRun();
    return w;
}

}  // namespace

void TwoSourcesWindowTest::phaseIsAskedOnceAndSetsTheSourcePhase_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("paused");
    // Only lower-case i and g are taken, giving phase 0 and pi. Anything else keeps phase 0 and
    // goes straight to a paused animation screen.
    QTest::newRow("in phase") << "i" << 0.0 << false;
    QTest::newRow("antiphase") << "g" << std::numbers::pi << false;
    QTest::newRow("upper case is not taken") << "G" << 0.0 << true;
    QTest::newRow("anything else") << "x" << 0.0 << true;
}

void TwoSourcesWindowTest::phaseIsAskedOnceAndSetsTheSourcePhase()
{
    QFETCH(QString, answer);
    QFETCH(double, delta);
    QFETCH(bool, paused);
    Run run;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    QVERIFY(!shell::InputBox::current());
    w->pressRun();
    QVERIFY(shell::InputBox::current());
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Phase der Quellen"));
    // The box opens with i already filled in.
    QCOMPARE(shell::InputBox::current()->text(), QStringLiteral("i"));
    run.answer(answer);
    run.settle();
    QCOMPARE(w->sourcePhase(), delta);
    if (paused) {
        // Straight to the animation screen: one frame, then stopped.
        QCOMPARE(w->framesDrawn(), 1);
        QCOMPARE(w->runner().state(), shell::Runner::State::Paused);
        QVERIFY(w->controls().widget("optEin")->isVisible());
    } else {
        QCOMPARE(w->framesDrawn(), 0);
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    }
    // Never asked again in this program run, also not after leaving and reopening.
    w->button("cmdExit")->click();
    run.settle();
    QVERIFY(run.menu()->openTwoSources() == w);
    w->pressRun();
    QVERIFY(!shell::InputBox::current());
}

void TwoSourcesWindowTest::cancelLeavesThePhaseAndTheNextClickStarts()
{
    Run run;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->pressRun();
    // Cancelling keeps phase 0 and draws nothing; the next click starts the animation without
    // asking again.
    shell::InputBox::current()->cancel();
    run.settle();
    QCOMPARE(w->framesDrawn(), 0);
    w->pressRun();
    run.frames(w, 5);
    QVERIFY(w->framesDrawn() >= 5);
    QCOMPARE(w->sourcePhase(), 0.0);
    QCOMPARE(w->stage(), TwoSourceWindow::animating);
}

void TwoSourcesWindowTest::aPressBeforeTheFirstClickStartsWithoutThePoint()
{
    Run run;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->pressSurface({335, 100});
    run.frames(w, 3);
    QVERIFY(w->framesDrawn() >= 3);
    QCOMPARE(w->targets().count(), 0);   // the animation screen empties the table
    QVERIFY(!w->phaseAsked());
    w->pressRun();                       // stops it and asks
    QVERIFY(shell::InputBox::current());
    shell::InputBox::current()->cancel();
}

void TwoSourcesWindowTest::noStepRunsUnderTheWindowsOwnBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("phase question") << "phase";
    QTest::newRow("explanation") << "text";
}

// The animation runs on from a press before the phase was asked; the run click that stops it
// opens the phase question, and the text button opens the explanation. Nothing of the pass may
// step while either is open, and the pass goes on or stops once it is closed.
void TwoSourcesWindowTest::noStepRunsUnderTheWindowsOwnBoxes()
{
    QFETCH(QString, box);
    Run run;
    StepWatch watch;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->pressSurface({335, 100});
    run.frames(w, 2);
    QCOMPARE(w->runner().state(), shell::Runner::State::Running);
    if (box == QStringLiteral("phase")) {
        w->pressRun();
        QVERIFY(shell::InputBox::current());
    } else {
        w->button("cmdtext")->click();
        QVERIFY(QApplication::activeModalWidget());
    }
    const int frames = w->framesDrawn();
    // While the box is open, five steps must draw no frame, and the watch must see no resume under
    // it.
    for (int i = 0; i < 5; ++i)
        run.step();
    QCOMPARE(w->framesDrawn(), frames);
    QCOMPARE(watch.underModal, 0);
    if (box == QStringLiteral("phase"))
        run.answer(QStringLiteral("g"));
    else
        QApplication::activeModalWidget()->close();
    // With a limit of 50 steps the pass either draws more frames or ends paused. Neither the modal
    // count nor the hidden count may rise.
    run.settle(50);
    QVERIFY(w->framesDrawn() > frames || w->runner().state() == shell::Runner::State::Paused);
    QCOMPARE(watch.underModal, 0);
    QCOMPARE(watch.whileHidden, 0);
}

void TwoSourcesWindowTest::aKeyedClickLandingAfterTheLeaveDoesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("8a run") << "8a" << "cmdStart";
    QTest::newRow("8a text") << "8a" << "cmdtext";
    QTest::newRow("8b run") << "8b" << "cmdStart";
    QTest::newRow("8d run") << "8d" << "cmdStart";
    QTest::newRow("8d text") << "8d" << "cmdText";
}

// A button pressed by its Alt+letter or the space bar clicks a moment later; when the window
// was left in between, nothing may start on the window kept off the screen: no pass, no
// question, no explanation.
void TwoSourcesWindowTest::aKeyedClickLandingAfterTheLeaveDoesNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    Run run;
    StepWatch watch;
    shell::DemoWindow* w = nullptr;
    if (window == QStringLiteral("8a"))
        w = run.menu()->openTwoSources();
    else if (window == QStringLiteral("8b"))
        w = run.menu()->openDistanceCorrection();
    else
        w = run.menu()->openSlitWaves();
    run.settle();
    // leave() runs before the delayed click lands, so the click reaches a window that is already
    // hidden.
    w->button(button)->animateClick();
    w->leave();
    QTest::qWait(300);   // the click lands 100 ms after the key
    run.settle();
    QVERIFY(!w->isVisible());
    QCOMPARE(watch.whileHidden, 0);
    // Nothing was started: the runner is still NotStarted, no visible top-level window has the
    // demonstration as parent, and no input box is open.
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible() || top->parentWidget() != w, qPrintable(top->objectName()));
    QVERIFY(!shell::InputBox::current());
}

// Left while the mouse button was down on the speed slider: on the next visit a press on the
// slider holds the animation again, and its release lets it go on.
void TwoSourcesWindowTest::theSliderHoldsAgainAfterALeaveWithTheButtonDown()
{
    Run run;
    frmFour4* w = openAnimating(run);
    QWidget* slider = w->controls().scrollBar("hsbSpeed");
    // A press at (5, 5) on the slider holds the runner. Leaving while the button is still down
    // must not carry the hold into the next visit.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w->runner().held());
    w->button("cmdExit")->click();
    run.settle();
    QCOMPARE(run.menu()->openTwoSources(), w);
    QVERIFY(!w->runner().held());
    w->pressRun();   // arms
    w->pressRun();   // goes on
    run.frames(w, 2);
    QCOMPARE(w->runner().state(), shell::Runner::State::Running);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w->runner().held());
    const int frames = w->framesDrawn();
    // While held, five steps draw no frame; the release lets frames come again.
    for (int i = 0; i < 5; ++i)
        run.step();
    QCOMPARE(w->framesDrawn(), frames);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w->runner().held());
    run.frames(w, 2);
    QVERIFY(w->framesDrawn() > frames);
}

// The print button's question is open when a run click pressed a moment earlier lands and
// asks the phase; an answer that is neither i nor g starts the animation afresh, which must
// still wait for the print question.
void TwoSourcesWindowTest::anOddPhaseAnswerKeepsThePrintDialogsHold()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the button would print on it");
    Run run;
    StepWatch watch;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    w->button("cmdPrint")->click();
    // The print button must leave its file dialog as the active modal widget for the rest of the
    // test.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    w->pressRun();
    // The run click asks the phase while the dialog is still open, and the answer given is neither
    // i nor g.
    run.answer(QStringLiteral("1e400"));
    run.settle(50);
    // While the dialog is open the restarted animation draws nothing, and no step runs under it.
    QCOMPARE(w->framesDrawn(), 0);
    QCOMPARE(watch.underModal, 0);
    dialog->reject();
    run.settle(50);
    // Once the dialog is rejected, the single frame of the odd answer is drawn and the runner
    // pauses, as with any other odd answer.
    QCOMPARE(w->framesDrawn(), 1);   // one frame, then stopped
    QCOMPARE(w->runner().state(), shell::Runner::State::Paused);
    QCOMPARE(watch.underModal, 0);
}

void TwoSourcesWindowTest::reopenedResumesAtItsStageWithItsPoints()
{
    Run run;
    frmFour4* w = openAnimating(run);
    for (QPointF p : {QPointF(335, 100), QPointF(200, 200), QPointF(500, 400)}) {
        w->pressSurface(p);
        run.frames(w, 2);
    }
    const double wt = w->timePhase();
    w->button("cmdExit")->click();
    run.settle();
    QVERIFY(!w->isVisible());
    QVERIFY(run.menu()->isVisible());

    QCOMPARE(run.menu()->openTwoSources(), w);
    run.settle();
    QVERIFY(w->isVisible());
    // Reopening keeps the points and the stage; the first click only arms and asks nothing.
    QCOMPARE(w->targets().count(), 3);
    QCOMPARE(w->stage(), TwoSourceWindow::animating);
    const int frames = w->framesDrawn();
    w->pressRun();   // only arms
    run.settle();
    QCOMPARE(w->framesDrawn(), frames);
    QVERIFY(!shell::InputBox::current());
    w->pressRun();   // goes on with the old points
    run.frames(w, 4);
    QVERIFY(w->framesDrawn() >= frames + 4);
    QCOMPARE(w->targets().count(), 3);
    // The time phase goes on from its saved value instead of starting again.
    QVERIFY(w->timePhase() > wt);
}

void TwoSourcesWindowTest::the45thPointEndsAndTheTableNeverOverflows()
{
    Run run;
    frmFour4* w = openAnimating(run);
    for (int i = 1; i <= 45; ++i) {
        // 45 points along y = 100, from x = 23 to 595, one frame after each, then two more frames
        // to reach the end.
        w->pressSurface({10.0 + 13 * i, 100});
        run.frames(w, 1);
    }
    run.frames(w, 2);
    QCOMPARE(w->stage(), TwoSourceWindow::ended);
    QVERIFY(w->button("cmdStart")->isHidden());
    const int frames = w->framesDrawn();
    w->pressRun();
    run.settle();
    QCOMPARE(w->framesDrawn(), frames);
    // However many presses follow, the count stops at 51, and no frame is drawn.
    for (int i = 0; i < 20; ++i)
        w->pressSurface({100, 300});
    run.settle();
    QCOMPARE(w->targets().count(), 51);   // entries 1 to 51 of the table
    QCOMPARE(w->framesDrawn(), frames);
}

void TwoSourcesWindowTest::clickStormKeepsOnePass()
{
    Run run;
    frmFour4* w = openAnimating(run);
    // Each round presses two points, and the run button every fifth round, before a single step.
    // At most one step may be pending each time, so the clicks never start a second pass.
    for (int i = 0; i < 40; ++i) {
        w->pressSurface({100.0 + i * 5, 120});
        w->pressSurface({100.0 + i * 5, 320});
        if (i % 5 == 0)
            w->pressRun();
        run.step();
        QVERIFY(run.headless.scheduler.pending() <= 1);
    }
    // The 80 presses leave more than 44 targets, and three more frames end the run.
    QVERIFY(w->targets().count() > 44);
    run.frames(w, 3);
    QCOMPARE(w->stage(), TwoSourceWindow::ended);
}

void TwoSourcesWindowTest::againStartsOverWithNoPoints()
{
    Run run;
    frmFour4* w = openAnimating(run);
    w->pressSurface({335, 100});
    run.frames(w, 2);
    w->controls().button("cmdNeu")->click();
    run.frames(w, 2);
    QCOMPARE(w->targets().count(), 0);
    QCOMPARE(w->runner().state(), shell::Runner::State::Running);   // it goes on running
}

void TwoSourcesWindowTest::distanceCorrectionRejectsPointsNearASource()
{
    Run run;
    frmFour5* w = run.menu()->openDistanceCorrection();
    run.settle();
    w->pressRun();
    run.frames(w, 1);
    // In surface units Q1 sits at (85, 275) and Q2 at (585, 275). (135, 226) lies at a squared
    // distance of 4901 from Q1, and (515, 275) at 4900 from Q2, both under 5000, so neither is
    // stored and the run goes on.
    w->pressSurface({85 + 50, 275 - 49});   // within 70.7 of Q1
    w->pressSurface({585 - 70, 275});       // 70 from Q2
    run.frames(w, 1);
    QCOMPARE(w->targets().count(), 0);
    QCOMPARE(w->runner().state(), shell::Runner::State::Running);
    // 71 from Q2 is 5041 squared, so this point and one far from both sources are stored.
    w->pressSurface({585 - 71, 275});
    w->pressSurface({335, 120});
    run.frames(w, 1);
    QCOMPARE(w->targets().count(), 2);
    // Fifty more points along y = 60 end the run.
    for (int i = 0; i < 50; ++i) {
        w->pressSurface({20.0 + 12 * i, 60});
        run.frames(w, 1);
    }
    QCOMPARE(w->stage(), TwoSourceWindow::ended);
    QVERIFY(w->button("cmdStart")->isHidden());
    QVERIFY(w->targets().count() <= 50);
}

void TwoSourcesWindowTest::distanceCorrectionKeepsItsFirstPressButReloads()
{
    Run run;
    frmFour5* w = run.menu()->openDistanceCorrection();
    run.settle();
    QCOMPARE(w->runner().runFlag(), 1);   // armed by the load
    w->pressRun();
    w->pressSurface({335, 120});
    w->controls().option("optEin")->click();
    run.frames(w, 25);
    QVERIFY(w->hyperbolasOn());
    w->button("cmdExit")->click();
    run.settle();
    QCOMPARE(run.menu()->openDistanceCorrection(), w);
    // Leaving and reopening reloads 8b: stage 0, no points, not set up, hyperbolas off, and the
    // run flag armed again as after the first load.
    QCOMPARE(w->stage(), 0);
    QCOMPARE(w->targets().count(), 0);
    QVERIFY(!w->setUp());
    QVERIFY(!w->hyperbolasOn());
    QCOMPARE(w->runner().runFlag(), 1);
    w->pressRun();
    run.frames(w, 2);
    QVERIFY(w->setUp());
}

void TwoSourcesWindowTest::distanceCorrectionAgainReturnsToTheIntroduction()
{
    Run run;
    frmFour5* w = run.menu()->openDistanceCorrection();
    run.settle();
    w->pressRun();
    w->pressSurface({335, 120});
    run.frames(w, 5);
    // cmdNeu goes back to the introduction: nothing set up, no points, time phase 0, runner not
    // started, and the run button showing its first text.
    w->controls().button("cmdNeu")->click();
    run.settle();
    QVERIFY(!w->setUp());
    QCOMPARE(w->targets().count(), 0);
    QCOMPARE(w->timePhase(), 0.0);
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    w->pressRun();
    run.frames(w, 1);
    QVERIFY(w->setUp());
}

void TwoSourcesWindowTest::menuButtonStopsTheAnimation()
{
    Run run;
    frmFour4* w = openAnimating(run);
    run.frames(w, 3);
    w->button("cmdExit")->click();
    // Frames are counted right after the click. Settling must draw no more and leave nothing
    // pending in the scheduler.
    const int frames = w->framesDrawn();
    run.settle();
    QCOMPARE(w->framesDrawn(), frames);
    QCOMPARE(run.headless.scheduler.pending(), std::size_t(0));
}

QTEST_MAIN(TwoSourcesWindowTest)
#include "two_sources_window_test.moc"
