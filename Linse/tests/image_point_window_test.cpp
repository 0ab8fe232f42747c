/*
 * Drives the image point window of demonstration 10b through a headless Run. It answers the input
 * boxes, releases the mouse on the surface to set the source and the target, and runs the pass
 * that computes the paths. The tests check stages, beeps, focal lengths and the spiral, and how
 * the window treats clicks, the again button and leaving while a pass still runs. run.settle()
 * lets a pass finish, and run.step() only advances it.
 */
#include <QtTest>

#include "linse_run.h"

#include "frmBildpunkt.h"
#include "script.h"

using linse::frmBildpunkt;
using linse_test::Run;

class ImagePointWindowTest : public QObject {
    Q_OBJECT
private slots:
    void sourceClicksWaitForTheFocalLength();
    void hostileIndexIsAskedAgain_data();
    void hostileIndexIsAskedAgain();
    void clicksOutsideTheRectanglesChangeNothingAndBeep_data();
    void clicksOutsideTheRectanglesChangeNothingAndBeep();
    void targetOnTheImagePointGivesAStraightSpiral();
    void releaseDuringTheComputationDoesNotNestAPass();
    void againDuringTheComputationStartsAfresh();
    void leavingDuringTheComputationEndsIt();
    void textButtonSetsTheRunCaption();
};

namespace {

// n = 1.8 gives f = 125; the source at (70, 145) has g = 250 = 2f and G = 3 cm, so its image
// lies at 2f behind the lens, 3 cm below the axis: (570, 205).
frmBildpunkt* withSource(Run& run)
{
    frmBildpunkt* w = run.menu()->openImagePoint();
    run.settle();
    run.answer("1.8");
    run.answer(".8");
    w->releaseOnSurface({70, 145});
    run.settle();
    return w;
}

frmBildpunkt* computed(Run& run, QPointF target)
{
    frmBildpunkt* w = withSource(run);
    w->releaseOnSurface(target);
    run.settle();
    return w;
}

}  // namespace

void ImagePointWindowTest::sourceClicksWaitForTheFocalLength()
{
    Run run;
    frmBildpunkt* w = run.menu()->openImagePoint();
    run.settle();
    QVERIFY(run.asking());
    // Cancelling the first input box leaves the window at Start with the run button disabled.
    run.cancel();
    QCOMPARE(w->stage(), frmBildpunkt::Start);
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // A release is no source yet: its run click only asks for n again.
    w->releaseOnSurface({70, 145});
    run.settle();
    QCOMPARE(w->source(), QPointF());
    QVERIFY(run.asking());
    run.cancel();
    QCOMPARE(w->stage(), frmBildpunkt::Start);
    // The again button and then the run button start afresh, and the flag is spent.
    w->button("cmdzuruck")->click();
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(run.asking());
    run.answer("2");
    run.answer("1");
    QCOMPARE(w->stage(), frmBildpunkt::SourceWanted);
    // The focal lengths checked fit f = 100 / (n - 1): n = 2 gives 100, n = 3 gives 50 and n = 1.8
    // gives 125.
    QCOMPARE(w->focalLength(), 100.0);
    QVERIFY(!w->againRequested());
}

void ImagePointWindowTest::hostileIndexIsAskedAgain_data()
{
    QTest::addColumn<QString>("answer");
    // Each answer must be refused and the same box asked again: words, a decimal comma, a value
    // past the double range, and n = 1, for which 100 / (n - 1) does not exist.
    QTest::newRow("letters") << "eins komma acht";
    QTest::newRow("comma") << "1,8";
    QTest::newRow("overflow") << "1e999";
    QTest::newRow("one: no focal length") << "1";
}

void ImagePointWindowTest::hostileIndexIsAskedAgain()
{
    QFETCH(QString, answer);
    Run run;
    frmBildpunkt* w = run.menu()->openImagePoint();
    run.settle();
    run.answer(answer);
    // The title, trailing space included, shows that the refractive index box is open again.
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Brechungszahl "));
    run.answer("3");
    QCOMPARE(w->focalLength(), 50.0);
}

void ImagePointWindowTest::clicksOutsideTheRectanglesChangeNothingAndBeep_data()
{
    QTest::addColumn<QPointF>("source");
    QTest::addColumn<QPointF>("target");
    // With the source at (70, 145) giving g = 250, the lens plane is at 320, so a source at x =
    // 195 stands exactly f = 125 before it.
    QTest::newRow("left border") << QPointF(5, 100) << QPointF(350, 100);
    QTest::newRow("focal border") << QPointF(195, 100) << QPointF(620, 100);
    QTest::newRow("top") << QPointF(100, 10) << QPointF(400, 10);
    QTest::newRow("bottom") << QPointF(100, 330) << QPointF(400, 330);
}

void ImagePointWindowTest::clicksOutsideTheRectanglesChangeNothingAndBeep()
{
    QFETCH(QPointF, source);
    QFETCH(QPointF, target);
    Run run;
    frmBildpunkt* w = run.menu()->openImagePoint();
    run.settle();
    run.answer("1.8");
    run.answer(".8");
    w->releaseOnSurface(source);
    run.settle();
    QCOMPARE(w->source(), QPointF());
    // A refused release beeps once and keeps the stage; the target is tried only after a valid
    // source is set.
    QCOMPARE(w->beeps(), 1);
    QCOMPARE(w->stage(), frmBildpunkt::SourceWanted);
    w->releaseOnSurface({70, 145});
    run.settle();
    QCOMPARE(w->stage(), frmBildpunkt::TargetWanted);
    QCOMPARE(w->beeps(), 2);   // the run click after the source: the target is still unset
    w->releaseOnSurface(target);
    run.settle();
    QCOMPARE(w->target(), QPointF());
    QCOMPARE(w->beeps(), 3);
    // No path is computed while the target is unset.
    QCOMPARE(w->pathsDone(), 0);
}

void ImagePointWindowTest::targetOnTheImagePointGivesAStraightSpiral()
{
    Run run;
    frmBildpunkt* atImage = computed(run, {570, 205});
    QCOMPARE(atImage->imagePoint(), QPointF(570, 205));
    QCOMPARE(atImage->stage(), frmBildpunkt::Done);
    // The pass computes 173 paths, and the length of the straight spiral is kept for the
    // comparison at the end.
    QCOMPARE(atImage->pathsDone(), 173);
    QVERIFY(atImage->button("cmdZeiger")->isVisible());
    const double straight = atImage->spiralLength();
    // The spiral is drawn a segment per frame; its button waits until it stands.
    atImage->button("cmdZeiger")->click();
    shell::Surface* pic = atImage->controls().pictureBox("Pic2");
    QVERIFY(pic->isVisible());
    QCOMPARE(atImage->button("cmdZeiger")->text(), QStringLiteral("Spirale aus"));
    QVERIFY(!atImage->button("cmdZeiger")->isEnabled());
    run.settle();
    QVERIFY(atImage->button("cmdZeiger")->isEnabled());
    // The blue resultant runs from the origin to the last point, drawn over the red spiral.
    const QPointF middle = [&] {
        const std::vector<linse::Vec>& s = atImage->spiralPoints();
        const QPointF origin(65 - (s.front().x + s.back().x) / 2, (s.front().y + s.back().y) / 2 + 50);
        return origin + QPointF(s.back().x / 2, -s.back().y / 2);
    }();
    QCOMPARE(pic->pixelAt(middle), QColor(0, 0, 255));
    atImage->button("cmdZeiger")->click();
    QVERIFY(pic->isHidden());
    QCOMPARE(atImage->button("cmdZeiger")->text(), QStringLiteral("Spirale ein"));
    // One more run press after Done hides the run button.
    atImage->pressRun();
    run.settle();
    QVERIFY(atImage->button("cmdStart")->isHidden());

    // A second Run opens its own window, and a target 40 below the image point must give a spiral
    // less than a third as long.
    Run other;
    frmBildpunkt* below = computed(other, {570, 245});
    QVERIFY2(straight > 3 * below->spiralLength(),
             qPrintable(QStringLiteral("%1 %2").arg(straight).arg(below->spiralLength())));
}

void ImagePointWindowTest::releaseDuringTheComputationDoesNotNestAPass()
{
    Run run;
    frmBildpunkt* w = withSource(run);
    w->releaseOnSurface({570, 205});
    // Thirty steps leave the pass part-way through, as the next check confirms.
    for (int i = 0; i < 30; ++i)
        run.step();
    QVERIFY(w->pathsDone() > 0 && w->pathsDone() < 173);
    w->releaseOnSurface({400, 100});
    w->button("cmdStart")->click();
    // The release and the click made during the pass are ignored: one pass stays alive, the target
    // is kept and all 173 paths get done.
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QCOMPARE(w->target(), QPointF(570, 205));
    QCOMPARE(w->pathsDone(), 173);
    QCOMPARE(w->stage(), frmBildpunkt::Done);
}

void ImagePointWindowTest::againDuringTheComputationStartsAfresh()
{
    Run run;
    frmBildpunkt* w = withSource(run);
    w->releaseOnSurface({570, 205});
    for (int i = 0; i < 30; ++i)
        run.step();
    const int done = w->pathsDone();
    QVERIFY(done > 0 && done < 173);
    w->button("cmdzuruck")->click();
    run.settle();
    QVERIFY(run.asking());
    QCOMPARE(w->stage(), frmBildpunkt::Start);
    QCOMPARE(w->source(), QPointF());
    // The again button stops the pass after at most one more path and asks for n afresh.
    QVERIFY(w->pathsDone() <= done + 1);
}

void ImagePointWindowTest::leavingDuringTheComputationEndsIt()
{
    Run run;
    frmBildpunkt* w = withSource(run);
    w->releaseOnSurface({570, 205});
    for (int i = 0; i < 30; ++i)
        run.step();
    QPointer<frmBildpunkt> guard(w);
    w->button("cmdEnde")->click();
    run.settle();
    // The end button closes and destroys the window while the pass runs; the guard shows that it
    // is gone, no pass survives and the sub-menu is back.
    QVERIFY(!guard);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

void ImagePointWindowTest::textButtonSetsTheRunCaption()
{
    Run run;
    frmBildpunkt* w = withSource(run);
    // The caption is not yet &Weiter before the text button, so the check after OK shows that
    // closing the explanation set it.
    QVERIFY(w->button("cmdStart")->text() != QStringLiteral("&Weiter"));
    w->button("cmdtext")->click();
    QWidget* text = nullptr;
    // The explanation opens as a visible top-level widget named frmtxtB.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmtxtB") && top->isVisible())
            text = top;
    QVERIFY(text);
    text->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    run.settle();
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QCOMPARE(w->stage(), frmBildpunkt::TargetWanted);
}

QTEST_MAIN(ImagePointWindowTest)
#include "image_point_window_test.moc"
