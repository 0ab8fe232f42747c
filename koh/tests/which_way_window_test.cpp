/*
 * Drives the which-way window frmWeg2 through a Run harness the way a user would. A test opens it
 * from the menu and clicks cmdStart from the Introduction page past Selection to Computation. It
 * then marks slits with the check boxes, answers the Wellenlänge question and presses on the drawn
 * pattern. The two helpers in the anonymous namespace bring a fresh window to the Computation page
 * and, if asked, through the wavelength question, so each test starts from its own Run. Checks use
 * the window's accessors (stage, rowsScanned, clicks, chainsDrawn) and pixel colours read from its
 * surfaces; a finished scan has covered 376 rows.
 */
#include <QtTest>

#include "koh_run.h"

#include "frmWeg2.h"
#include "script.h"

#include <QCheckBox>

using koh::frmWeg2;
using koh::WhichWayGrating;
using koh_test::Run;

// 15d as a user clicks through its three pages, marks slits and clicks on the pattern.
class WhichWayWindowTest : public QObject {
    Q_OBJECT
private slots:
    void pagesFollowClickByClick();
    void checkedBoxMarksItsSlitAndHides();
    void wavelengthRange_data();
    void wavelengthRange();
    void cancelledWavelengthLeavesNoPattern();
    void barsAtTheAxis_data();
    void barsAtTheAxis();
    void clickOnTheRedPatternDrawsTheChain_data();
    void clickOnTheRedPatternDrawsTheChain();
    void clickDuringTheScanIsIgnored();
    void clearButtonTakesTheChainsAway();
    void leavingDuringTheScanEndsIt();
};

namespace {

// Clicks cmdStart twice, which pagesFollowClickByClick shows leads from Introduction past
// Selection to the Computation page, where all six slit boxes are visible; the window is returned
// there, not at Selection.
frmWeg2* atSelection(Run& run)
{
    frmWeg2* w = run.menu()->openWhichWay();
    run.settle();
    for (int page = 0; page < 2; ++page) {
        w->button("cmdStart")->click();
        run.settle();
    }
    return w;
}

// Marks each slit in marks with one click per box, then leaves the Computation page so the
// wavelength question opens, and answers it with lambda. An empty marks list computes the pattern
// with no slit marked; whether the answer was taken is left to the caller.
frmWeg2* computed(Run& run, const QList<int>& marks, const QString& lambda = "633")
{
    frmWeg2* w = atSelection(run);
    for (int slit : marks)
        w->checkBox(slit)->click();
    w->button("cmdStart")->click();
    run.settle();
    run.answer(lambda);
    return w;
}

}  // namespace

void WhichWayWindowTest::pagesFollowClickByClick()
{
    Run run;
    frmWeg2* w = run.menu()->openWhichWay();
    run.settle();
    QCOMPARE(w->stage(), int(frmWeg2::Introduction));
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmWeg2::Selection));
    QVERIFY(!w->checkBox(1)->isVisible());
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmWeg2::Computation));
    for (int slit = 1; slit <= 6; ++slit)
        QVERIFY(w->checkBox(slit)->isVisible());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Oben: Spalte wählen\ndann hier 'Weiter'"));
    QVERIFY(!run.asking());
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
    QVERIFY(!w->button("cmdStart")->isVisible());
    QVERIFY(!w->checkBox(1)->isVisible());
    run.answer("633");
    QVERIFY(w->patternPresent());
    QCOMPARE(w->rowsScanned(), 376);
    QVERIFY(!w->button("cmdStart")->isVisible());
}

void WhichWayWindowTest::checkedBoxMarksItsSlitAndHides()
{
    Run run;
    frmWeg2* w = atSelection(run);
    w->checkBox(4)->click();
    QVERIFY(w->marked(4));
    QVERIFY(!w->checkBox(4)->isVisible());
    QVERIFY(!w->marked(3));
    QVERIFY(w->checkBox(3)->isVisible());
    // The mark stands beside the slit's opening.
    bool blue = false;
    // Walks the row 10 below y 175 in half-pixel steps from x 219 to 240 and stops at the first
    // pure blue pixel, so the mark may sit anywhere in that span.
    for (double x = 219; x < 240 && !blue; x += 0.5)
        blue = w->surface().pixelAt({x, 175 + 10}) == QColor(0, 0, 255);
    QVERIFY(blue);
}

void WhichWayWindowTest::wavelengthRange_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    // 200 and 800 are the accepted bounds, 199 and 801 fall just outside, and a non-numeric answer
    // is refused as well.
    QTest::newRow("199") << "199" << false;
    QTest::newRow("200") << "200" << true;
    QTest::newRow("800") << "800" << true;
    QTest::newRow("801") << "801" << false;
    QTest::newRow("text") << "rot" << false;
}

void WhichWayWindowTest::wavelengthRange()
{
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    Run run;
    frmWeg2* w = computed(run, {}, answer);
    // A refused answer keeps the question open, so asking() must be the inverse of taken.
    QCOMPARE(run.asking(), !taken);
    QCOMPARE(w->patternPresent(), taken);
}

void WhichWayWindowTest::cancelledWavelengthLeavesNoPattern()
{
    Run run;
    frmWeg2* w = atSelection(run);
    w->button("cmdStart")->click();
    run.settle();
    run.cancel();
    QVERIFY(!w->patternPresent());
    QVERIFY(!w->button("cmdStart")->isVisible());
    w->pressSurface({600, 175});
    run.settle();
    QCOMPARE(w->clicks(), 0);
    QCOMPARE(w->chainsDrawn(), 0);
}

void WhichWayWindowTest::barsAtTheAxis_data()
{
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("blue");
    QTest::addColumn<bool>("green");
    // Expected intensities at row 0 of the grating; zero means that bar is absent, and green says
    // whether a green bar reaches the checked row at all.
    QTest::newRow("none marked") << QList<int>{} << 288.0 << 0.0 << false;
    QTest::newRow("all marked") << QList<int>{1, 2, 3, 4, 5, 6} << 0.0 << 68.6 << true;
    QTest::newRow("slit 3") << QList<int>{3} << 200.0 << 40.0 << true;
}

void WhichWayWindowTest::barsAtTheAxis()
{
    QFETCH(QList<int>, marks);
    QFETCH(double, red);
    QFETCH(double, blue);
    QFETCH(bool, green);
    Run run;
    frmWeg2* w = computed(run, marks);
    const shell::Surface& s = w->surface();
    const QColor redColour(254, 0, 0), blueColour(0, 0, 254), greenColour(0, 200, 0);
    WhichWayGrating grating(633);
    for (int slit : marks)
        grating.mark(slit, true);
    // The tolerance is 2 % of the expected value, so a zero expectation must be met exactly.
    QVERIFY(std::abs(grating.row(0).red - red) <= 0.02 * red);
    QVERIFY(std::abs(grating.row(0).blue - blue) <= 0.02 * blue);
    // The row next to the axis (the axis itself is drawn in red): each bar ends where its
    // intensity puts it.
    const WhichWayGrating::Row row = grating.row(1000);
    // Each bar ends at its base x (650 red, 170 blue, 450 green) minus its length: the pixel 2
    // inside that end must carry the colour and the one 2 beyond must not. For example, a red
    // length of 288 would put x 364 in red and x 360 outside.
    if (red > 0) {
        QCOMPARE(s.pixelAt({650 - row.red + 2, 174}), redColour);
        QVERIFY(s.pixelAt({650 - row.red - 2, 174}) != redColour);
    } else {
        // With no red bar, a point 5 left of the red base must not be red.
        QVERIFY(s.pixelAt({645, 174}) != redColour);
    }
    if (blue > 0) {
        QCOMPARE(s.pixelAt({170 - row.blue + 2, 174}), blueColour);
        QVERIFY(s.pixelAt({170 - row.blue - 2, 174}) != blueColour);
    } else {
        QVERIFY(s.pixelAt({165, 174}) != blueColour);
    }
    QCOMPARE(s.pixelAt({450 - row.green() + 2, 174}) == greenColour, green);
}

void WhichWayWindowTest::clickOnTheRedPatternDrawsTheChain_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("chains");
    // Only presses on the red pattern, right of x 400, build a chain; a press further left still
    // counts as a click.
    QTest::newRow("on the red pattern") << 600.0 << 1;
    QTest::newRow("left of 400") << 300.0 << 0;
}

void WhichWayWindowTest::clickOnTheRedPatternDrawsTheChain()
{
    QFETCH(double, x);
    QFETCH(int, chains);
    Run run;
    frmWeg2* w = computed(run, {2});
    QVERIFY(w->greenDrawn());
    w->pressSurface({x, 175});
    run.settle();
    // Either press counts as one click and shows the PicZ picture and the cmdLösch button, whether
    // or not a chain follows.
    QCOMPARE(w->clicks(), 1);
    QCOMPARE(w->chainsDrawn(), chains);
    QVERIFY(w->controls().pictureBox("PicZ")->isVisible());
    QVERIFY(w->button("cmdLösch")->isVisible());
    if (chains == 0)
        return;
    // The chain of the axis row starts at (100, 200) with slit 1's phasor in red, 7 units per
    // unit of the sum divided by 5; the marked slit 2 adds none.
    QVERIFY(!w->greenDrawn());
    const auto row = w->lastRow();
    QVERIFY(row);
    QCOMPARE(row->a[1], 0.0);
    const shell::Surface& p = *w->controls().pictureBox("PicZ");
    QCOMPARE(p.pixelAt({100 + 3.5 * row->a[0], 200 - 3.5 * row->b[0]}), QColor(254, 0, 0));
    QCOMPARE(w->stage(), int(frmWeg2::ClickedRow));
    // A second click on another row adds its chain.
    w->pressSurface({600, 120});
    run.settle();
    QCOMPARE(w->chainsDrawn(), 2);
}

void WhichWayWindowTest::clickDuringTheScanIsIgnored()
{
    Run run;
    frmWeg2* w = atSelection(run);
    w->button("cmdStart")->click();
    run.settle();
    shell::InputBox::current()->answer("633");
    // Fifty steps leave the scan started but unfinished, so the press below lands in the middle of
    // it.
    for (int i = 0; i < 50; ++i)
        run.step();
    QVERIFY(w->patternPresent());
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 376);
    w->pressSurface({600, 175});
    // The press is dropped at once, not queued: after the scan finishes no click and no chain has
    // appeared.
    QCOMPARE(w->clicks(), 0);
    run.settle();
    QCOMPARE(w->rowsScanned(), 376);
    QCOMPARE(w->chainsDrawn(), 0);
    QVERIFY(w->greenDrawn() == false);   // none marked: no green pattern at all
}

void WhichWayWindowTest::clearButtonTakesTheChainsAway()
{
    Run run;
    frmWeg2* w = computed(run, {});
    w->pressSurface({600, 175});
    run.settle();
    shell::Surface* picture = w->controls().pictureBox("PicZ");
    // (100, 196) lies next to the chain's start at (100, 200), so it is drawn after one press and
    // back to the background after cmdLösch.
    QVERIFY(picture->pixelAt({100, 196}) != picture->backColor());
    w->button("cmdLösch")->click();
    QVERIFY(!picture->isVisible());
    QCOMPARE(picture->pixelAt({100, 196}), picture->backColor());
}

void WhichWayWindowTest::leavingDuringTheScanEndsIt()
{
    Run run;
    // The QPointer turns null once the window is deleted, which is how the test sees that cmdNeu
    // closed it.
    QPointer<frmWeg2> w = atSelection(run);
    w->button("cmdStart")->click();
    run.settle();
    shell::InputBox::current()->answer("633");
    for (int i = 0; i < 20; ++i)
        run.step();
    const int rows = w->rowsScanned();
    QVERIFY(rows < 376);
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!w);
    // No script pass may stay alive after the window is gone, so the interrupted scan does not
    // outlive it.
    QCOMPARE(shell::Script::passesAlive(), 0);
}

QTEST_MAIN(WhichWayWindowTest)
#include "which_way_window_test.moc"
