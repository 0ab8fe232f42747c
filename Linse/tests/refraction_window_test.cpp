/*
 * Exercises the refraction window in a headless Run. Two surface presses choose a source and then
 * a target. Two input boxes then ask for the refractive index and the wavelength, and the window
 * moves from SourceChosen through TargetChosen to Computed and Ended. Tests check that border
 * clicks, cancels and refused answers keep the stage, that presses during the stepped computation
 * start no second pass, and that the drawn ray, spiral and texts agree with the model.
 */
#include <QtTest>

#include "linse_run.h"
#include "text_checks.h"

#include "frmBrech2.h"
#include "script.h"

using linse::frmBrech2;
using linse_test::Run;

class RefractionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void borderClicksAreNoChoice_data();
    void borderClicksAreNoChoice();
    void cancelKeepsTheTargetStageAndTheNextClickAsksAgain();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void clickDuringTheComputationStartsNoSecondPass();
    void spiralButtonShowsAndHidesTheSpiral();
    void clicksAfterTheComputationOnlyAdvanceTheStage();
    void rayRunsThroughTheLeastRunTime_data();
    void rayRunsThroughTheLeastRunTime();
    void equalMediaTextReplacesTheMediaTextWhole();
    void sourcePromptLeavesNoTrace();
};

namespace {

// Opens the window from the menu and lets pending events run, so it stands in its first stage on
// return.
frmBrech2* open(Run& run)
{
    frmBrech2* w = run.menu()->openRefraction();
    run.settle();
    return w;
}

// Chooses source (100, 150) and target (500, 250), then answers both questions; the callers expect
// the window Computed on return, with n = 2 and lambda = 3 unless given.
frmBrech2* computed(Run& run, const QString& n = "2", const QString& lambda = "3")
{
    frmBrech2* w = open(run);
    w->pressSurface({100, 150});
    run.settle();
    w->pressSurface({500, 250});
    run.settle();
    run.answer(n);
    run.answer(lambda);
    return w;
}

}  // namespace

void RefractionWindowTest::borderClicksAreNoChoice_data()
{
    QTest::addColumn<QPointF>("border");
    QTest::addColumn<QPointF>("targetBorder");
    // Each row pairs a press on an edge of the source region with a press on an edge of the target
    // region; the last row presses in the wrong medium for each.
    QTest::newRow("left") << QPointF(10, 150) << QPointF(380, 200);
    QTest::newRow("right") << QPointF(280, 150) << QPointF(600, 200);
    QTest::newRow("top") << QPointF(100, 70) << QPointF(450, 70);
    QTest::newRow("bottom") << QPointF(100, 290) << QPointF(450, 360);
    QTest::newRow("other medium") << QPointF(450, 150) << QPointF(100, 150);
}

void RefractionWindowTest::borderClicksAreNoChoice()
{
    QFETCH(QPointF, border);
    QFETCH(QPointF, targetBorder);
    Run run;
    frmBrech2* w = open(run);
    QCOMPARE(w->stage(), frmBrech2::SourceChosen);
    w->pressSurface(border);
    run.settle();
    QCOMPARE(w->stage(), frmBrech2::SourceChosen);
    // A refused press leaves the source at its default, a null QPointF.
    QCOMPARE(w->source(), QPointF());
    // (11, 71) lies one unit inside the x = 10 and y = 70 presses that the left and top rows
    // refuse, so it is accepted.
    w->pressSurface({11, 71});
    run.settle();
    QCOMPARE(w->stage(), frmBrech2::TargetChosen);
    QCOMPARE(w->source(), QPointF(11, 71));
    w->pressSurface(targetBorder);
    run.settle();
    // A refused target press must not raise the index question.
    QVERIFY(!run.asking());
    QCOMPARE(w->target(), QPointF());
}

void RefractionWindowTest::cancelKeepsTheTargetStageAndTheNextClickAsksAgain()
{
    Run run;
    frmBrech2* w = open(run);
    w->pressSurface({100, 150});
    run.settle();
    w->pressSurface({500, 250});
    run.settle();
    QVERIFY(run.asking());
    // Cancelling the index question keeps TargetChosen and computes no paths.
    run.cancel();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), frmBrech2::TargetChosen);
    QVERIFY(!w->paths());

    // The wavelength question can be cancelled too; the index is asked first again.
    w->pressSurface({520, 200});
    run.settle();
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Brechungszahl "));
    run.answer("1.5");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    run.cancel();
    QCOMPARE(w->stage(), frmBrech2::TargetChosen);

    // After the cancels, a new target press asks both questions again, and the last target pressed
    // is the one kept.
    w->pressSurface({540, 300});
    run.settle();
    run.answer("1.5");
    run.answer("4");
    QCOMPARE(w->stage(), frmBrech2::Computed);
    // Computed means all 81 boundary paths are drawn and the spiral button is shown.
    QCOMPARE(w->pathsDrawn(), 81);
    QCOMPARE(w->target(), QPointF(540, 300));
    QCOMPARE(w->paths()->refractiveIndex(), 1.5);
    QVERIFY(w->button("cmdZeiger")->isVisible());
}

void RefractionWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("wavelength");
    QTest::addColumn<QString>("accepted");   // the wavelength taken then
    // Each row gives an index and a wavelength that are both refused; the index answer 3 and the
    // accepted wavelength follow.
    QTest::newRow("letters") << "zwei" << "drei" << "10";
    QTest::newRow("comma reads as its integer part") << "0,5" << "0,5" << "2";
    QTest::newRow("overflow") << "1e999" << "1e999" << "10";
    // The question names 2 to 10 cm; below about 0.23 the run times pass the start value.
    QTest::newRow("below") << "0.49" << "1.99" << "2";
    QTest::newRow("far below") << "0.1" << "0.2" << "2";
    QTest::newRow("above") << "3.01" << "10.01" << "10";
}

void RefractionWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(QString, index);
    QFETCH(QString, wavelength);
    QFETCH(QString, accepted);
    Run run;
    frmBrech2* w = open(run);
    w->pressSurface({100, 150});
    run.settle();
    w->pressSurface({500, 250});
    run.settle();
    // A refused index leaves the index question open, which its title shows.
    run.answer(index);
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Brechungszahl "));
    run.answer("3");
    run.answer(wavelength);
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    run.answer(accepted);
    QCOMPARE(w->stage(), frmBrech2::Computed);
    // The ray point is past the first boundary point, so a ray was placed.
    QVERIFY(w->rayPoint() > 0);
}

void RefractionWindowTest::clickDuringTheComputationStartsNoSecondPass()
{
    Run run;
    frmBrech2* w = open(run);
    w->pressSurface({100, 150});
    run.settle();
    w->pressSurface({500, 250});
    run.settle();
    run.answer("2");
    shell::InputBox::current()->answer("3");
    // Twenty single steps leave the computation part way, between 0 and 81 paths.
    for (int i = 0; i < 20; ++i)
        run.step();
    QVERIFY(w->pathsDrawn() > 0 && w->pathsDrawn() < 81);
    // A surface press and the start button during the computation must keep one pass alive and
    // leave the target at (500, 250).
    w->pressSurface({450, 300});
    w->button("cmdStart")->click();
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QVERIFY(!run.asking());
    QCOMPARE(w->target(), QPointF(500, 250));
    QCOMPARE(w->pathsDrawn(), 81);
    QCOMPARE(w->stage(), frmBrech2::Computed);
}

void RefractionWindowTest::spiralButtonShowsAndHidesTheSpiral()
{
    Run run;
    frmBrech2* w = computed(run);
    // Pic2 starts hidden; the spiral button shows it and hides it again, switching the button's
    // text.
    shell::Surface* pic = w->controls().pictureBox("Pic2");
    QVERIFY(pic->isHidden());
    w->button("cmdZeiger")->click();
    QVERIFY(pic->isVisible());
    QCOMPARE(w->button("cmdZeiger")->text(), QStringLiteral("Spirale aus"));
    // The chord of the spiral is centred at 65, 45 mm.
    const std::vector<linse::Vec> s = w->paths()->spiral();
    const QPointF middle(65, 45);
    // Red at the chord's middle shows that the spiral was drawn, and its points 1 and 80 lie more
    // than one unit apart.
    QCOMPARE(pic->pixelAt(middle), QColor(255, 0, 0));
    QVERIFY(std::abs((s[1] - s[80]).length()) > 1);
    w->button("cmdZeiger")->click();
    QVERIFY(pic->isHidden());
    QCOMPARE(w->button("cmdZeiger")->text(), QStringLiteral("Spirale ein"));
}

void RefractionWindowTest::clicksAfterTheComputationOnlyAdvanceTheStage()
{
    Run run;
    frmBrech2* w = computed(run);
    // Snapshot of the drawing: presses after Computed may change only the stage.
    const QImage before = w->surface().image();
    w->pressSurface({450, 300});
    run.settle();
    QCOMPARE(w->stage(), frmBrech2::Ended);
    w->pressSurface({100, 150});
    run.settle();
    QCOMPARE(w->stage(), frmBrech2::Ended);
    QCOMPARE(w->surface().image(), before);
    QCOMPARE(w->target(), QPointF(500, 250));
}

void RefractionWindowTest::rayRunsThroughTheLeastRunTime_data()
{
    QTest::addColumn<QString>("n");
    QTest::newRow("equal media") << "1";
    QTest::newRow("denser") << "2";
    QTest::newRow("thinner") << "0.6";
}

void RefractionWindowTest::rayRunsThroughTheLeastRunTime()
{
    QFETCH(QString, n);
    Run run;
    frmBrech2* w = computed(run, n);
    const int ray = w->rayPoint();
    // The window draws its ray through the model's point of least run time.
    QCOMPARE(ray, w->paths()->runTimeMinimum());
    const linse::Vec p = linse::RefractionPaths::boundaryPoint(ray);
    if (n == "1") {
        // No kink: Q (100, 150) and Z (500, 250) lie on one line with the ray's point.
        const double crossing = 150 + 100 * (320 - 100) / 400.0;
        QVERIFY2(std::abs(crossing - p.y) <= 1.25, qPrintable(QString::number(p.y)));
    }
}

void RefractionWindowTest::equalMediaTextReplacesTheMediaTextWhole()
{
    // The new text starts where "Medium 1" stood: nothing of that may show between its letters.
    Run run;
    frmBrech2* w = computed(run, "1");
    // The strip at (210, 360), 106 wide and 19 high, must show only this black text, so no letter
    // of the old text is left between the new ones.
    QVERIFY(linse_test::stripShowsOnly(w->surface(), QRectF(210, 360, 106, 19), 14, true, Qt::black,
                                       QStringLiteral("gleiches Medium beiderseits     ")));
}

void RefractionWindowTest::sourcePromptLeavesNoTrace()
{
    // The red prompt, its example and its rectangle go once the source is chosen.
    Run run;
    frmBrech2* w = open(run);
    // (200, 250) is accepted as the source, moving the window on to TargetChosen.
    w->pressSurface({200, 250});
    run.settle();
    QCOMPARE(w->stage(), frmBrech2::TargetChosen);
    const shell::Surface& s = w->surface();
    // No red ink may remain where the prompt stood.
    QVERIFY(!linse_test::inkColumns(s, QRectF(5, 65, 280, 170), QColor(255, 0, 0)));
}

QTEST_MAIN(RefractionWindowTest)
#include "refraction_window_test.moc"
