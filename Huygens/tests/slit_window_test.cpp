/*
 * Drives the two slit demonstrations, the path window and the wave window, through Run as a user
 * would. It opens each from the menu, answers its input boxes, presses run and settles the
 * scheduler until nothing is due. The tests check the wavelength and angle questions with their
 * refusals, single-path and continuous modes, which pixels end up on the surface, and leaving,
 * going back and reopening. Every slot builds its own Run. The helpers in the anonymous namespace
 * bundle the click sequences that several slots share.
 */
#include <QtTest>

#include "huygens_run.h"

#include "frmHuyg2.h"
#include "frmSpaltWelle.h"

#include <QAbstractButton>

using huygens::frmHuyg2;
using huygens::frmSpaltWelle;
using huygens_test::Run;

class SlitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void pathsAskTheirWavelengthUntilItFits();
    void singlePathModeWalksOnePathPerClick();
    void continuousRunBuildsTheWholeSpiral_data();
    void continuousRunBuildsTheWholeSpiral();
    void stopInAContinuousRunEndsAfterThePath();
    void endPhasesLeaveTheStartPhasesReadable();
    void cancelledWavelengthLeavesAndReopeningStartsAfresh();
    void wavesShowTheAmplitudeOfTheDirection_data();
    void wavesShowTheAmplitudeOfTheDirection();
    void theChainStaysOnTheFreeRegion_data();
    void theChainStaysOnTheFreeRegion();
    void wavesAskAgainOutOfRangeAndLeaveOnCancel();
    void afterTheTextTheNextClickLeaves();
    void wavesAgainReturnsToTheIntroduction();
};

namespace {

// Opens the path window, lets the wavelength box appear, answers it and settles. After a refused
// answer the box stays open.
frmHuyg2* openPaths(Run& run, const QString& lambda)
{
    frmHuyg2* w = run.menu()->openSlitPaths();
    run.settle();
    run.answer(lambda);
    run.settle();
    return w;
}

// Clicks through the introduction and the questions to the paused end of the chain.
frmSpaltWelle* runWaves(Run& run, const QString& angle, const QString& lambda)
{
    frmSpaltWelle* w = run.menu()->openSlitWaves();
    run.settle();
    w->pressRun();   // introduction
    run.settle();
    w->pressRun();   // questions and front
    run.settle();
    run.answer(angle);
    run.settle();
    run.answer(lambda);
    run.settle();
    w->pressRun();   // wavelets
    run.settle();
    w->pressRun();   // the eight centres and the resultant
    // A step limit ten times the default lets the centres and the resultant finish drawing; the
    // callers expect all eight links drawn.
    run.settle(1000000);
    return w;
}

// Finds the explanation window by object name among the visible top-level widgets and returns null
// when none is shown, so callers can check both its presence and its absence.
QWidget* openExplanation()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmtxtH") && top->isVisible())
            return top;
    return nullptr;
}

}  // namespace

void SlitWindowTest::pathsAskTheirWavelengthUntilItFits()
{
    Run run;
    frmHuyg2* w = run.menu()->openSlitPaths();
    run.settle();
    QVERIFY(shell::InputBox::current());
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlängen-Eingabe"));
    // opt4 stays hidden until a wavelength has been taken.
    QVERIFY(w->controls().widget("opt4")->isHidden());
    // 70 lies above the accepted range, 9 below it, and abc is no number; after each the box is
    // still open.
    for (const char* rejected : {"70", "9", "abc"}) {
        run.answer(rejected);
        run.settle();
        QVERIFY2(shell::InputBox::current(), rejected);
    }
    run.answer("60");
    run.settle();
    QVERIFY(!shell::InputBox::current());
    QCOMPARE(w->paths().lambda, 60.0);
    QCOMPARE(w->stage(), int(frmHuyg2::BetweenPaths));
    QVERIFY(w->controls().widget("opt4")->isVisible());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Einzelpfad-Weiter"));
}

void SlitWindowTest::singlePathModeWalksOnePathPerClick()
{
    Run run;
    frmHuyg2* w = openPaths(run, "20");
    QCOMPARE(w->pathsDone(), 0);
    // While a path is walked the run button is disabled, so a second click cannot start a second
    // walk. Settling walks the path and enables the button again.
    w->pressRun();
    QVERIFY(!w->button("cmdStart")->isEnabled());   // a click while walking does nothing
    run.settle();
    QCOMPARE(w->pathsDone(), 1);
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->pressRun();
    run.settle();
    QCOMPARE(w->pathsDone(), 2);
    // After two paths the window's sum must equal the model's chain sum up to index 1, the second
    // path.
    const huygens::Vec expected = w->paths().chainSum(1);
    QVERIFY(std::abs(w->chainSum().x - expected.x) < 1e-9 && std::abs(w->chainSum().y - expected.y) < 1e-9);
}

void SlitWindowTest::continuousRunBuildsTheWholeSpiral_data()
{
    QTest::addColumn<QString>("lambda");
    QTest::newRow("20") << "20";
    QTest::newRow("60") << "60";
}

void SlitWindowTest::continuousRunBuildsTheWholeSpiral()
{
    QFETCH(QString, lambda);
    Run run;
    frmHuyg2* w = openPaths(run, lambda);
    w->controls().option("opt4")->click();
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Dauerlauf-Weiter"));
    w->pressRun();
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Dauerlauf-Stop"));
    // One run press walks all 20 paths, ending at chainSum(19); the raised step limit lets the
    // whole run finish.
    run.settle(1000000);
    QCOMPARE(w->pathsDone(), 20);
    QCOMPARE(w->stage(), int(frmHuyg2::Done));
    const huygens::Vec expected = w->paths().chainSum(19);
    QVERIFY(std::abs(w->chainSum().x - expected.x) < 1e-9 && std::abs(w->chainSum().y - expected.y) < 1e-9);
    // The next click starts a new set-up with a new question.
    w->pressRun();
    run.settle();
    QVERIFY(shell::InputBox::current());
    shell::InputBox::current()->cancel();
    run.settle();
}

void SlitWindowTest::stopInAContinuousRunEndsAfterThePath()
{
    Run run;
    frmHuyg2* w = openPaths(run, "20");
    w->controls().option("opt4")->click();
    w->pressRun();
    // Five steps leave the run partway through its first path.
    for (int i = 0; i < 5; ++i)
        run.step();
    w->pressRun();   // "Dauerlauf-Stop"
    // The stop clears the flag at once, but the path under way is finished: exactly one path is
    // done, and the button offers to go on.
    QVERIFY(!w->continuousRunning());
    run.settle();
    QCOMPARE(w->pathsDone(), 1);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Dauerlauf-Weiter"));
}

// Under each phasor the black start phase "0 °" of the set-up stays as it was, and the blue end
// phase of the path comes on rows of its own, whole, inside the red frame.
void SlitWindowTest::endPhasesLeaveTheStartPhasesReadable()
{
    Run run;
    frmHuyg2* w = openPaths(run, "20");
    const shell::Surface& s = w->surface();
    // From below the wavelength counts down to the legend row.
    const int top = s.toDevice({0, 78}).y(), bottom = s.toDevice({0, 104}).y();
    const int right = s.toDevice({695, 0}).x();
    const auto ink = [&](QRgb colour) {
        std::vector<QPoint> dots;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < right; ++x)
                if ((s.image().pixel(x, y) & 0xffffff) == colour)
                    dots.push_back({x, y});
        return dots;
    };
    const std::vector<QPoint> startPhases = ink(0x000000);
    QVERIFY(!startPhases.empty());
    QVERIFY(ink(0x0000fe).empty());
    w->controls().option("opt4")->click();
    w->pressRun();
    run.settle(1000000);
    QCOMPARE(w->pathsDone(), 20);
    // The black dots must be the same, in the same places and the same order, after all 20 paths.
    QCOMPARE(ink(0x000000), startPhases);
    const int startBottom = std::max_element(startPhases.begin(), startPhases.end(),
                                             [](QPoint a, QPoint b) { return a.y() < b.y(); })->y();
    // Blue ink: the end phases, all of them below the start phases and clear of the frame's
    // right side.
    int endPhaseDots = 0;
    for (QPoint p : ink(0x0000fe)) {
        ++endPhaseDots;
        // Each blue dot lies at least two rows below the lowest black dot and two columns inside
        // the right edge, so the two kinds of text do not touch.
        QVERIFY2(p.y() > startBottom + 1, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        QVERIFY(p.x() < right - 1);
    }
    // More than 200 dots, over ten per path on average across the 20 paths, shows that the end
    // phases were drawn.
    QVERIFY(endPhaseDots > 20 * 10);
}

void SlitWindowTest::cancelledWavelengthLeavesAndReopeningStartsAfresh()
{
    Run run;
    frmHuyg2* w = openPaths(run, "20");
    w->pressRun();
    run.settle();
    QCOMPARE(w->pathsDone(), 1);
    // After one path cmdNeu hides the window. Reopening returns the same object, back at zero
    // paths and asking its question again.
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!w->isVisible());
    QCOMPARE(run.menu()->openSlitPaths(), w);
    run.settle();
    QCOMPARE(w->pathsDone(), 0);
    QVERIFY(shell::InputBox::current());
    // Cancelling that first question returns to the menu instead of keeping the window.
    shell::InputBox::current()->cancel();
    run.settle();
    QVERIFY(!w->isVisible());
    QVERIFY(run.menu()->isVisible());
}

void SlitWindowTest::wavesShowTheAmplitudeOfTheDirection_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("chainX");
    // An empty shown string skips the text check. chainX follows the model: 550 at 30 degrees, 520
    // within ten degrees on either side.
    QTest::newRow("straight on") << "0" << " 318 " << 520.0;
    QTest::newRow("first minimum") << "30" << " 0 " << 550.0;
    QTest::newRow("ten degrees") << "10" << "" << 520.0;
    QTest::newRow("below zero") << "-10" << "" << 520.0;
}

void SlitWindowTest::wavesShowTheAmplitudeOfTheDirection()
{
    QFETCH(QString, angle);
    QFETCH(QString, shown);
    QFETCH(double, chainX);
    Run run;
    frmSpaltWelle* w = runWaves(run, angle, "20");
    QCOMPARE(w->stage(), int(frmSpaltWelle::End));
    QCOMPARE(w->linksDrawn(), 8);
    if (!shown.isEmpty())
        QCOMPARE(w->amplitudeText(), shown);
    QCOMPARE(w->model().chainStart().x, chainX);
    // The end pause is not armed: one click arms, the next opens the explanation, and
    // closing it leaves the demonstration.
    w->pressRun();
    run.settle();
    QVERIFY(!openExplanation());
    w->pressRun();
    run.settle();
    QWidget* text = openExplanation();
    QVERIFY(text);
    text->close();
    run.settle();
    QVERIFY(!w->isVisible());
    QVERIFY(run.menu()->isVisible());
}

void SlitWindowTest::theChainStaysOnTheFreeRegion_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("lambda");
    // Straight down, curled furthest left, up, right and down over the accepted wavelengths.
    QTest::newRow("0, 20") << "0" << "20";
    QTest::newRow("5, 10") << "5" << "10";
    QTest::newRow("10, 10") << "10" << "10";
    QTest::newRow("-10, 17.5") << "-10" << "17.5";
    QTest::newRow("-2, 25") << "-2" << "25";
    QTest::newRow("10, 25") << "10" << "25";
}

// Near the straight-on direction the chain, its resultant and the green sum must keep off the
// rays, the notes below and the controls: every pixel in their colours right of the waves lies
// in the free region, and the chain is there.
void SlitWindowTest::theChainStaysOnTheFreeRegion()
{
    QFETCH(QString, angle);
    QFETCH(QString, lambda);
    Run run;
    frmSpaltWelle* w = runWaves(run, angle, lambda);
    QCOMPARE(w->linksDrawn(), 8);
    // The free region in logical units spans x 375 to 670 and y 85 to 308.
    const QRectF free(375, 85, 295, 223);   // right of the rays, below the amplitude, above the notes
    const shell::Surface& s = w->surface();
    const QImage& image = s.image();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xffffff;
            // Each pixel centre is mapped back to logical units, so the same bounds hold at any
            // zoom.
            const QPointF at = s.toLogical(QPointF(x + 0.5, y + 0.5));
            const bool chain = c == 0x0000fe && at.x() > 215;   // the blue links, not the slit
            // Blue left of x 215 belongs to the slit, and green or red left of 410 or above 85
            // belongs to other parts, so those pixels are skipped.
            const bool sum = (c == 0x00aa00 || c == 0xfe0000) && at.x() > 410 && at.y() > 85;
            if (!chain && !sum)
                continue;
            QVERIFY2(free.contains(at), qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
            // Only chain pixels count towards inside; the bool adds 0 or 1.
            inside += chain;
        }
    // More than 100 chain pixels inside the region proves the chain was actually drawn there, not
    // just kept out of the forbidden area.
    QVERIFY(inside > 100);
}

void SlitWindowTest::wavesAskAgainOutOfRangeAndLeaveOnCancel()
{
    Run run;
    frmSpaltWelle* w = run.menu()->openSlitWaves();
    run.settle();
    w->pressRun();
    run.settle();
    w->pressRun();
    run.settle();
    // 61 and -11 lie outside the accepted angles, and the angle box comes again after each.
    for (const char* rejected : {"61", "-11"}) {
        run.answer(rejected);
        run.settle();
        QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Beugungswinkel"));
    }
    run.answer("25");
    run.settle();
    // 25 degrees is taken and the wavelength is asked next; 26 is refused and the same box comes
    // again.
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge :"));
    run.answer("26");
    run.settle();
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge :"));
    shell::InputBox::current()->cancel();
    run.settle();
    QVERIFY(!w->isVisible());
    QVERIFY(run.menu()->isVisible());
    // Reopened, it starts with its title again.
    QCOMPARE(run.menu()->openSlitWaves(), w);
    QCOMPARE(w->stage(), int(frmSpaltWelle::Introduction));
}

void SlitWindowTest::afterTheTextTheNextClickLeaves()
{
    Run run;
    frmSpaltWelle* w = run.menu()->openSlitWaves();
    run.settle();
    w->pressRun();
    run.settle();
    // The text button, pressed on the introduction, opens the explanation. After it closes the
    // window stays shown at stage Leave, and only the next run click hides it.
    w->button("cmdText")->click();
    run.settle();
    QWidget* text = openExplanation();
    QVERIFY(text);
    text->close();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpaltWelle::Leave));
    QVERIFY(w->isVisible());
    w->pressRun();
    run.settle();
    QVERIFY(!w->isVisible());
}

void SlitWindowTest::wavesAgainReturnsToTheIntroduction()
{
    Run run;
    frmSpaltWelle* w = run.menu()->openSlitWaves();
    run.settle();
    w->pressRun();
    run.settle();
    w->pressRun();
    run.settle();
    run.answer("25");
    run.settle();
    run.answer("20");
    run.settle();
    w->pressRun();   // wavelets
    run.settle();
    w->pressRun();   // the centres
    // Steps until two links are drawn, so the back button lands partway through the centres. The
    // loop stops early if nothing is due.
    while (w->linksDrawn() < 2 && run.step()) {
    }
    w->button("cmdzuruck")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpaltWelle::Questions));   // paused after the introduction
    QCOMPARE(w->runner().state(), shell::Runner::State::Paused);
    // Going back asks nothing yet; the questions return only with the next run click.
    QVERIFY(!shell::InputBox::current());
    w->pressRun();
    run.settle();
    QVERIFY(shell::InputBox::current());   // the questions come again
    shell::InputBox::current()->cancel();
    run.settle();
}

QTEST_MAIN(SlitWindowTest)
#include "slit_window_test.moc"
