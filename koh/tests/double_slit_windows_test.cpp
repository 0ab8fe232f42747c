/*
 * Drives the 15a and 15b windows through a headless Run as a user would: typed answers, cancels
 * and run-button clicks. It checks the prompts asked, the stage reached, and the drawn numbers and
 * pixels against the model functions. Every test opens its demonstration from the menu and makes
 * the first press through a helper before answering.
 */
#include <QtTest>

#include "koh_run.h"

#include "frmSpalt.h"
#include "frmSpalt2.h"
#include "number_text.h"
#include "script.h"

#include <algorithm>

using koh::frmSpalt;
using koh::frmSpalt2;
using koh::TwoPointPattern;
using koh::WideSourcePattern;
using koh_test::Run;

// 15a and 15b as a user clicks through them: what the input boxes accept, what a cancel
// does, and that each click draws the stage it is due.
class DoubleSlitWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void twoPointAnswersAskedAgain_data();
    void twoPointAnswersAskedAgain();
    void twoPointCancelStartsTheFirstClickAgain_data();
    void twoPointCancelStartsTheFirstClickAgain();
    void twoPointClicksDrawRedBlueSumAndResult();
    void twoPointSumOfAPointOnTheAxisIsTwiceTheRed();
    void wideSourceAnswersAskedAgain_data();
    void wideSourceAnswersAskedAgain();
    void wideSourceDrawsOneThenNinePassesAndRunsOnce();
    void wideSourceCancelStartsTheFirstClickAgain();
};

namespace {

// After this single press the wavelength prompt is waiting.
frmSpalt* twoPointsOpened(Run& run)
{
    frmSpalt* w = run.menu()->openTwoPoints();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    return w;
}

frmSpalt2* wideSourceOpened(Run& run)
{
    frmSpalt2* w = run.menu()->openWideSource();
    run.settle();
    w->button("cmdStart")->click();
    run.settle();
    return w;
}

}  // namespace

// ----- 15a -----

void DoubleSlitWindowsTest::twoPointAnswersAskedAgain_data()
{
    QTest::addColumn<QString>("wavelength");
    QTest::addColumn<bool>("wavelengthTaken");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("sizeTaken");
    // A rejected answer asks the same prompt again, and the test then types a value that is taken.
    QTest::newRow("recommended") << "800" << true << "0.2" << true;
    QTest::newRow("lower ends") << "0" << true << "0" << true;
    QTest::newRow("upper ends") << "800" << true << "0.4" << true;
    QTest::newRow("too long, too large") << "801" << false << "0.41" << false;
    QTest::newRow("negative") << "-1" << false << "-0.01" << false;
    // Text that is not a number reads as 0, which lies inside both of 15a's ranges, 0 … 800 and 0
    // … 0.4.
    QTest::newRow("text reads as 0") << "abc" << true << "x" << true;
}

void DoubleSlitWindowsTest::twoPointAnswersAskedAgain()
{
    QFETCH(QString, wavelength);
    QFETCH(bool, wavelengthTaken);
    QFETCH(QString, size);
    QFETCH(bool, sizeTaken);
    Run run;
    frmSpalt* w = twoPointsOpened(run);
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge von A und B"));
    run.answer(wavelength);
    if (!wavelengthTaken) {
        QCOMPARE(run.question(), QStringLiteral("Wellenlänge von A und B"));
        run.answer("800");
    }
    QCOMPARE(run.question(), QStringLiteral("Quellgröße l"));
    run.answer(size);
    if (!sizeTaken) {
        QCOMPARE(run.question(), QStringLiteral("Quellgröße l"));
        run.answer("0.1");
    }
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmSpalt::CurveDone));
    // When the size was rejected, the window must hold the replacement 0.1 instead.
    QCOMPARE(w->sourceSize(), sizeTaken ? shell::readNumber(size) : 0.1);
}

void DoubleSlitWindowsTest::twoPointCancelStartsTheFirstClickAgain_data()
{
    QTest::addColumn<bool>("atWavelength");
    QTest::newRow("wavelength") << true;
    QTest::newRow("source size") << false;
}

void DoubleSlitWindowsTest::twoPointCancelStartsTheFirstClickAgain()
{
    QFETCH(bool, atWavelength);
    Run run;
    frmSpalt* w = twoPointsOpened(run);
    if (!atWavelength)
        run.answer("800");
    // A cancel at either prompt returns the window to Start with the run button enabled, and the
    // next press asks for the wavelength again.
    run.cancel();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmSpalt::Start));
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge von A und B"));
}

void DoubleSlitWindowsTest::twoPointClicksDrawRedBlueSumAndResult()
{
    Run run;
    frmSpalt* w = twoPointsOpened(run);
    run.answer("633");
    run.answer("0.2");
    QCOMPARE(w->wavelengthText(), QStringLiteral("633"));
    QCOMPARE(w->stage(), int(frmSpalt::CurveDone));
    QVERIFY(!w->blueDrawn());
    // The red curve: its central maximum 72 units left of the baseline, in red.
    QCOMPARE(w->surface().pixelAt({548, 175}), QColor(254, 0, 0));
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(w->blueDrawn());
    QCOMPARE(w->stage(), int(frmSpalt::CurveDone));
    const auto sum = w->sum();
    // Every 17th row is checked: the sum is A at h = 0 plus B at sourceHeight(0.2), about 853.3.
    for (int j = 0; j < TwoPointPattern::rows; j += 17)
        QVERIFY(std::abs(sum[std::size_t(j)] - TwoPointPattern::intensity(j, 0) -
                         TwoPointPattern::intensity(j, TwoPointPattern::sourceHeight(0.2))) < 1e-6);
    // The third press reaches SumDrawn, and the fourth reaches ResultShown and hides the run
    // button.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpalt::SumDrawn));
    QVERIFY(w->button("cmdStart")->isVisible());
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpalt::ResultShown));
    QVERIFY(!w->button("cmdStart")->isVisible());
    // Further presses do nothing.
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpalt::ResultShown));
    QVERIFY(!run.asking());
}

void DoubleSlitWindowsTest::twoPointSumOfAPointOnTheAxisIsTwiceTheRed()
{
    Run run;
    frmSpalt* w = run.menu()->openTwoPoints();
    run.settle();
    // The explanation is offered from the first click on.
    QVERIFY(!w->button("cmdText")->isEnabled());
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(w->button("cmdText")->isEnabled());
    run.answer("800");
    // l = 0 puts B at height 0, the same as A, so the sum is exactly twice the red curve.
    run.answer("0");
    w->button("cmdStart")->click();
    run.settle();
    const auto red = TwoPointPattern::curve(0);
    for (int j = 0; j < TwoPointPattern::rows; ++j)
        QCOMPARE(w->sum()[std::size_t(j)], 2 * red[std::size_t(j)]);
}

// ----- 15b -----

void DoubleSlitWindowsTest::wideSourceAnswersAskedAgain_data()
{
    QTest::addColumn<QString>("wavelength");
    QTest::addColumn<bool>("wavelengthTaken");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("sizeTaken");
    QTest::newRow("recommended") << "800" << true << ".19" << true;
    // 0 nm would divide every phase by zero: only the prompt's range is taken.
    QTest::newRow("zero wavelength") << "0" << false << "0" << true;
    // 0.5 mm gives 0.5 × 1780 = 890, exactly maximumHeight, so it is taken; 0.51 gives 907.8 and
    // is rejected.
    QTest::newRow("just under the range") << "99" << false << "0.5" << true;
    QTest::newRow("lower end") << "100" << true << "0.51" << false;
    QTest::newRow("above") << "801" << false << "-0.1" << false;
    // A comma stops the number, so "0,19" reads as 0 and is taken as a point source.
    QTest::newRow("comma reads as 0") << "800" << true << "0,19" << true;
}

void DoubleSlitWindowsTest::wideSourceAnswersAskedAgain()
{
    QFETCH(QString, wavelength);
    QFETCH(bool, wavelengthTaken);
    QFETCH(QString, size);
    QFETCH(bool, sizeTaken);
    Run run;
    frmSpalt2* w = wideSourceOpened(run);
    QCOMPARE(run.question(), QStringLiteral("Lambda"));
    run.answer(wavelength);
    if (!wavelengthTaken) {
        QCOMPARE(run.question(), QStringLiteral("Lambda"));
        run.answer("800");
    }
    QCOMPARE(run.question(), QStringLiteral("Quellengröße"));
    run.answer(size);
    if (!sizeTaken) {
        QCOMPARE(run.question(), QStringLiteral("Quellengröße"));
        run.answer(".19");
    }
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmSpalt2::FirstPass));
    QCOMPARE(w->sourceHeight(), WideSourcePattern::sourceHeight(sizeTaken ? shell::readNumber(size) : 0.19));
}

void DoubleSlitWindowsTest::wideSourceDrawsOneThenNinePassesAndRunsOnce()
{
    Run run;
    frmSpalt2* w = wideSourceOpened(run);
    run.answer("800");
    run.answer(".19");
    // After the answers only the first pass is drawn; the next press draws the other nine.
    QCOMPARE(w->passes(), 1);
    QCOMPARE(w->sourcePointsDrawn().size(), std::size_t(1));
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->passes(), 10);
    QCOMPARE(w->stage(), int(frmSpalt2::Finished));
    const std::vector<double> expected = WideSourcePattern::sourcePoints(WideSourcePattern::sourceHeight(0.19));
    // The drawn heights must match sourcePoints for 0.19 × 1780 = 338.2.
    QCOMPARE(w->sourcePointsDrawn(), expected);
    const WideSourcePattern pattern(800);
    // Every 23rd row of the window's sum must equal the summed model intensities of the ten
    // points.
    for (int r = 1; r <= 360; r += 23) {
        double sum = 0;
        for (double p : expected)
            sum += pattern.intensity(p, r);
        QVERIFY(std::abs(w->sum()[std::size_t(r)] - sum) < 1e-6);
    }
    // The sum curve stands in black where the brightest row puts it.
    const auto brightest = std::max_element(w->sum().begin() + 1, w->sum().end());
    const int row = int(brightest - w->sum().begin());
    QCOMPARE(w->surface().pixelAt({620 - 0.05 * *brightest, 380.0 - row}), QColor(Qt::black));
    // It runs once per opening: a further click only disables the run button.
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QCOMPARE(w->passes(), 10);
    QVERIFY(!run.asking());
}

void DoubleSlitWindowsTest::wideSourceCancelStartsTheFirstClickAgain()
{
    Run run;
    frmSpalt2* w = wideSourceOpened(run);
    run.answer("800");
    // A cancel at the size prompt also resets the stage and leaves no pass drawn.
    run.cancel();
    QCOMPARE(w->stage(), int(frmSpalt2::Start));
    QCOMPARE(w->passes(), 0);
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Lambda"));
}

// Creates the test program's main, which runs every private slot above.
QTEST_MAIN(DoubleSlitWindowsTest)
#include "double_slit_windows_test.moc"
