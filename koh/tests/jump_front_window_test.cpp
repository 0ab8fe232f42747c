/*
 * Drives the 15c window through the headless program as a user would. Each test opens the window
 * from the menu, clicks its buttons, answers the wavelength and jump-factor prompts and steps the
 * scheduler. It then checks button captions and enabled states, the frame count, and the model's
 * phases and colours. The helpers share that sequence, and each test builds its own Run, so no
 * state carries over between tests.
 */
#include <QtTest>

#include "koh_run.h"

#include "frmHuygens.h"
#include "script.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using koh::frmHuygens;
using koh::JumpFront;
using koh_test::Run;

// 15c as a user drives it: the run button toggles between set-up-and-stop, running and
// halted; the again button means "not set up"; the jump button waits for the front.
class JumpFrontWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstClickSetsUpAndStopsTheNextRuns();
    void againButtonMeansNotSetUp();
    void cancelledWavelengthLeavesItNotSetUpAndTheNextClickRuns();
    void wavelengthRange_data();
    void wavelengthRange();
    void jumpFactorAnswers_data();
    void jumpFactorAnswers();
    void jumpButtonWaitsForTheFrontToPassAllCentres();
    void pointerAtTheSourceLeavesNoTrail_data();
    void pointerAtTheSourceLeavesNoTrail();
    void explanationLeavesTheAnimationRunning();
    void leavingWhileRunningEndsThePass();
};

namespace {

// Clicks the run button once, then answers the wavelength prompt and the jump-factor prompt in
// that order. The settle calls let the window and then the first prompt appear before anything is
// answered. The window is left set up and stopped.
frmHuygens* setUp(Run& run, const QString& lambda = "10", const QString& n = "1")
{
    frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    run.answer(lambda);
    run.answer(n);
    return w;
}

// Steps the scheduler until the window has drawn `frames` more frames.
void runFrames(Run& run, frmHuygens* w, long frames)
{
    // The target is counted from the current frame count, so calls add to what was drawn before.
    // The guard ends the loop after 100000 steps if frames stop coming, so the test's comparisons
    // fail instead of the test hanging.
    const long until = w->frames() + frames;
    for (int guard = 0; w->frames() < until && guard < 100000; ++guard)
        run.step();
}

// The run button's text is how these tests read the run state.
QString caption(frmHuygens* w) { return w->button("cmdStart")->text(); }

}  // namespace

// Set-up leaves no frame drawn, the again button enabled and no pass running. The second click
// runs without a new prompt and the third halts it. The halted count may be 11, one past the 10
// asked for.
void JumpFrontWindowTest::firstClickSetsUpAndStopsTheNextRuns()
{
    Run run;
    frmHuygens* w = setUp(run);
    QVERIFY(w->setUp());
    QCOMPARE(w->frames(), 0L);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QVERIFY(w->button("cmdNeu")->isEnabled());
    QVERIFY(!w->passRunning());

    w->button("cmdStart")->click();
    QCOMPARE(caption(w), QStringLiteral("&Halt"));
    QVERIFY(!w->button("cmdNeu")->isEnabled());
    runFrames(run, w, 10);
    QCOMPARE(w->frames(), 10L);
    QVERIFY(!run.asking());   // no second set-up

    w->button("cmdStart")->click();
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    run.settle();
    QVERIFY(!w->passRunning());
    const long stopped = w->frames();
    QVERIFY(stopped <= 11);
    QVERIFY(w->button("cmdNeu")->isEnabled());

    // Going on from where it stopped, without a new set-up.
    const double phase = w->model().globalPhase();
    // Each frame lowers the global phase by 0.2, so three frames after the halt give phase − 0.6.
    // That shows the run went on rather than starting again from 0.
    w->button("cmdStart")->click();
    runFrames(run, w, 3);
    QVERIFY(std::abs(w->model().globalPhase() - (phase - 0.6)) < 1e-9);
    QVERIFY(!run.asking());
}

void JumpFrontWindowTest::againButtonMeansNotSetUp()
{
    Run run;
    frmHuygens* w = setUp(run);
    w->button("cmdStart")->click();
    runFrames(run, w, 5);
    w->button("cmdStart")->click();
    run.settle();
    w->button("cmdNeu")->click();
    QVERIFY(!w->setUp());
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QCOMPARE(w->model().globalPhase(), 0.0);
    const long frames = w->frames();
    // The next click sets up again and stops.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
    run.answer("5");
    run.answer("0.5");
    QVERIFY(w->setUp());
    QCOMPARE(w->model().lambda(), 5.0);
    QCOMPARE(w->frames(), frames);
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
}

// A cancelled wavelength prompt leaves the window not set up, with the again button disabled.
// After the next click is answered, the window runs straight on instead of stopping.
void JumpFrontWindowTest::cancelledWavelengthLeavesItNotSetUpAndTheNextClickRuns()
{
    Run run;
    frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    run.cancel();
    QVERIFY(!w->setUp());
    QVERIFY(!w->button("cmdNeu")->isEnabled());
    QCOMPARE(w->frames(), 0L);
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
    shell::InputBox::current()->answer("10");
    run.step();
    shell::InputBox::current()->answer("1");
    runFrames(run, w, 4);
    QVERIFY(w->setUp());
    QCOMPARE(w->frames(), 4L);
    QCOMPARE(caption(w), QStringLiteral("&Halt"));
}

// Wavelengths above 3 up to 15 are taken, while 3, 15.1 and text (read as 0) are refused. A taken
// answer moves on to the jump-factor prompt; a refused one brings the wavelength prompt back.
void JumpFrontWindowTest::wavelengthRange_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("3 is too short") << "3" << false;
    QTest::newRow("just above 3") << "3.01" << true;
    QTest::newRow("15") << "15" << true;
    QTest::newRow("15.1") << "15.1" << false;
    QTest::newRow("text reads as 0") << "zehn" << false;
}

void JumpFrontWindowTest::wavelengthRange()
{
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    Run run;
    frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    run.answer(answer);
    QCOMPARE(run.question(), taken ? QStringLiteral("Phasensprung") : QStringLiteral("Wellenlänge"));
}

// The jump phase is the factor times π. Empty or text answers give 0, and 1e16 gives 0 because it
// is taken modulo two. 1e400 overflows a double and is refused, so the prompt comes back.
void JumpFrontWindowTest::jumpFactorAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("askedAgain");
    QTest::addColumn<double>("jump");
    QTest::newRow("recommended") << "0.81" << false << 0.81 * std::numbers::pi;
    QTest::newRow("empty gives no jump") << "" << false << 0.0;
    QTest::newRow("text gives no jump") << "viel" << false << 0.0;
    QTest::newRow("huge, taken modulo two") << "1e16" << false << 0.0;
    QTest::newRow("overflowing") << "1e400" << true << 0.0;
}

void JumpFrontWindowTest::jumpFactorAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, askedAgain);
    QFETCH(double, jump);
    Run run;
    frmHuygens* w = run.menu()->openJumpFront();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    run.answer("10");
    // An empty answer is typed into the box; Cancel would answer the same.
    run.answer(answer);
    QCOMPARE(run.asking(), askedAgain);
    if (askedAgain) {
        QCOMPARE(run.question(), QStringLiteral("Phasensprung"));
        return;
    }
    QVERIFY(w->setUp());
    QVERIFY(std::abs(w->model().jumpPhase() - jump) < 1e-12);
    // After a jump the pointers still turn by 0.2 a frame.
    w->button("cmdSprung")->click();
    w->button("cmdStart")->click();
    // One frame runs before the phase is read. The five frames after it must lower the phase by 5
    // × 0.2 = 1.0.
    runFrames(run, w, 1);
    const double before = w->model().globalPhase();
    runFrames(run, w, 5);
    QVERIFY(std::abs(w->model().globalPhase() - (before - 1.0)) < 1e-9);
}

// Pressing jump flips the model's new colour, disables the button and starts the front. With 10
// and 1 the front needs 51 frames to pass every centre, so the button is still off after 50 and
// back on after the 51st.
void JumpFrontWindowTest::jumpButtonWaitsForTheFrontToPassAllCentres()
{
    Run run;
    frmHuygens* w = setUp(run, "10", "1");
    QPushButton* jump = w->button("cmdSprung");
    QVERIFY(jump->isEnabled());
    w->button("cmdStart")->click();
    runFrames(run, w, 2);
    const JumpFront::Colour fresh = w->model().newColour();
    jump->click();
    QVERIFY(!jump->isEnabled());
    QVERIFY(w->model().jumping());
    QVERIFY(w->model().newColour() != fresh);
    runFrames(run, w, 50);
    QVERIFY(!jump->isEnabled());
    runFrames(run, w, 1);
    QVERIFY(jump->isEnabled());
    QVERIFY(!w->model().jumping());
    // The pointer of the last centre of ray 4 shows the new colour now, in the picture.
    const QPointF c = [&] {
        const koh::Point p = JumpFront::centre(4, 15);
        const koh::Point tip = w->model().pointer(w->model().phase(15));
        return QPointF(p.x + tip.x, p.y - tip.y);
    }();
    const QColor newColour = w->model().newColour() == JumpFront::Colour::Green ? QColor(0, 200, 0) : QColor(255, 0, 0);
    QCOMPARE(w->surface().pixelAt(c + QPointF(3, 0)), newColour);
}

void JumpFrontWindowTest::pointerAtTheSourceLeavesNoTrail_data()
{
    QTest::addColumn<bool>("jumps");
    QTest::newRow("steady") << false;
    QTest::newRow("with jumps") << true;
}

void JumpFrontWindowTest::pointerAtTheSourceLeavesNoTrail()
{
    // The pointer at Q turns on its own: where it stood some frames ago, far enough from the
    // pointer now, only the background may be left, also across a jump of the phase.
    QFETCH(bool, jumps);
    Run run;
    frmHuygens* w = setUp(run, "10", "0.81");
    w->button("cmdStart")->click();
    runFrames(run, w, 1);
    const QPointF q(JumpFront::source.x, JumpFront::source.y);
    const auto tip = [w, q] {
        const koh::Point p = w->model().pointer(w->model().phase(0));
        return q + QPointF(p.x, -p.y);
    };
    const auto distanceToSegment = [](QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF c = a + t * d - p;
        return std::hypot(c.x(), c.y());
    };
    // tips holds one tip per frame, so tips[size − 5] is the tip four frames back. That tip and
    // the midpoint of its pointer are checked, except within 6 units of the current pointer or of
    // Q. More than 40 checks must remain, so the skips cannot empty the test.
    int checked = 0;
    std::vector<QPointF> tips{tip()};
    for (int frame = 0; frame < 80; ++frame) {
        // Jumps are pressed at frames 5, 25, 45 and 65.
        if (jumps && frame % 20 == 5)
            w->pressJump();
        runFrames(run, w, 1);
        const QPointF now = tip();
        tips.push_back(now);
        if (tips.size() < 5)
            continue;
        const QPointF before = tips[tips.size() - 5];
        for (QPointF old : {before, (before + q) / 2}) {
            if (distanceToSegment(old, q, now) < 6 || std::hypot(old.x() - q.x(), old.y() - q.y()) < 6)
                continue;
            QCOMPARE(w->surface().pixelAt(old), w->surface().backColor());
            ++checked;
        }
    }
    QVERIFY(checked > 40);
}

// While the explanation is open, twenty scheduler steps draw no frame. Closing it resumes the run
// without a click, and three more frames follow at once.
void JumpFrontWindowTest::explanationLeavesTheAnimationRunning()
{
    Run run;
    frmHuygens* w = setUp(run);
    w->button("cmdStart")->click();
    runFrames(run, w, 2);
    w->button("cmdText")->click();
    auto* text = w->findChild<shell::ExplanationWindow*>();
    QVERIFY(text);
    const long frames = w->frames();
    for (int i = 0; i < 20; ++i)
        run.step();
    QCOMPARE(w->frames(), frames);   // held while the explanation is open
    text->close();
    QCOMPARE(caption(w), QStringLiteral("&Halt"));
    QVERIFY(!w->halted());
    runFrames(run, w, 3);
    QCOMPARE(w->frames(), frames + 3);
}

// Exiting mid-run deletes the window, which nulls the QPointer, leaves no pass alive and shows the
// sub-menu again.
void JumpFrontWindowTest::leavingWhileRunningEndsThePass()
{
    Run run;
    QPointer<frmHuygens> w = setUp(run);
    w->button("cmdStart")->click();
    runFrames(run, w, 3);
    w->button("cmdExit")->click();
    run.settle();
    QVERIFY(!w);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(JumpFrontWindowTest)
#include "jump_front_window_test.moc"
