/*
 * Drives the 5a demonstration window the way a user would, from the sub-menu through its clicks,
 * and checks the stage number, the run button and pixels at known places after each step.
 * Reasons5a opens the window and presses cmdStart on demand, settling after every click, so each
 * check sees the window as it stands between stages. The tests rely on a fixed count of clicks per
 * stage: one click reaches stage 10, four reach 50, five reach 60, ten reach 70 and the eleventh
 * opens the amplitude question. Other tests cover the number text, the question's rejected
 * answers, cancelling, the second pass and reopening.
 */
#include <QtTest>

#include "frmEinf.h"
#include "model/test_sines.h"
#include "number_text.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using fourier::frmEinf;
using fourier::TestSines;
using fourier_test::colourNear;

namespace {

// colourNear tests pixels for exact equality, so these must match the drawn colours in every
// component.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kOlive(100, 100, 0);

struct Reasons5a : fourier_test::Run {
    // A QPointer, so a test can see the window gone once cmdExit has deleted it and settle has run
    // the deferred delete.
    QPointer<frmEinf> window;

    Reasons5a()
    {
        window = openMenu()->openReasons();
        settle();
    }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    // Settling after each press lets the stage finish before the next click or check.
    void clicks(int n)
    {
        for (int i = 0; i < n; ++i) {
            fourier_test::click(window, "cmdStart");
            settle();
        }
    }
    // Through the first pass to the question of stage 70.
    void toTheQuestion() { clicks(11); }
};

}  // namespace

class ReasonsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A German locale makes NumberText print decimal commas, as the expected strings below assume.
    void initTestCase() { NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void theMenuPressStartsWithTheFirstHarmonic();
    void eachClickAddsOneHarmonic();
    void testPicturesFollowClickByClick();
    void areasPrintWithoutSign_data();
    void areasPrintWithoutSign();
    void theQuestionRejectsHostileText_data();
    void theQuestionRejectsHostileText();
    void cancelEndsTheClickAndTheNextAsksAgain();
    void theSecondPassEndsWithTheRunButtonHidden();
    void openingAgainStartsAfresh();
};

void ReasonsWindowTest::theMenuPressStartsWithTheFirstHarmonic()
{
    Reasons5a r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("5a) Begründung für Analyse und Synthese"));
    // While the demonstration is open the sub-menu is either gone or hidden.
    QVERIFY(!r.menu() || !r.menu()->isVisible());
    QVERIFY(r.window->waitingForClick());
    QCOMPARE(r.window->runner().stage(), 5);
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    // The crest of the first harmonic in its panel (80 - 40) and in the sum (430 - 40).
    QVERIFY(colourNear(r.window->surface(), {320, 40}, kRed));
    QVERIFY(colourNear(r.window->surface(), {320, 390}, kRed));
    // The 4th harmonic is not drawn yet; the same point turns blue after one click in the next
    // test.
    QVERIFY(!colourNear(r.window->surface(), {20 + 75, 150 - 15}, kBlue));
}

void ReasonsWindowTest::eachClickAddsOneHarmonic()
{
    Reasons5a r;
    Surface& s = r.window->surface();
    r.clicks(1);   // the 4th harmonic: its first crest at column 75
    QVERIFY(colourNear(s, {20 + 75, 150 - 15}, kBlue));
    QCOMPARE(r.window->runner().stage(), 10);
    r.clicks(2);   // the 12th and the 24th
    QVERIFY(colourNear(s, {20 + 12.5, 290 - 10}, kOlive));
    r.clicks(1);   // the four-term sum, in olive, at its value at column 300
    QVERIFY(colourNear(s, {320, 430 - TestSines::sumAt(24, 300)}, kOlive));
    // Four clicks lead from stage 5 to stage 50.
    QCOMPARE(r.window->runner().stage(), 50);
}

void ReasonsWindowTest::testPicturesFollowClickByClick()
{
    Reasons5a r;
    Surface& s = r.window->surface();
    r.clicks(5);   // the trick, test sine n = 1, in the panel at y0 = 142
    QVERIFY(!colourNear(s, {320, 40}, kRed));   // the harmonics are cleared
    QVERIFY(colourNear(s, {10 + 80 * M_PI / 2, 142 - 30}, kBlue));
    QCOMPARE(r.window->runner().stage(), 60);
    r.clicks(1);
    // Radius 0 tests the exact point; after the next click a one-pixel neighbourhood must hold the
    // frame.
    QVERIFY(!colourNear(s, {455, 307}, kRed, 0));
    r.clicks(1);   // n = 3: the red frame round the amplitude
    QVERIFY(colourNear(s, {455, 307}, kRed, 1));
    r.clicks(2);   // n = 4 and 5
    QVERIFY(colourNear(s, {10 + 80 * M_PI / 10, 430 - 30}, kBlue));
    QCOMPARE(r.window->runner().stage(), 60);
    r.clicks(1);   // n = 6: nothing, the next click asks for the amplitude
    // Reaching stage 70 does not open the question yet: it takes one more click, the eleventh in
    // toTheQuestion.
    QVERIFY(!fourier_test::Run::box());
    QCOMPARE(r.window->runner().stage(), 70);
}

void ReasonsWindowTest::areasPrintWithoutSign_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QString>("areaOfN3");
    QTest::addColumn<QString>("amplitudeLine");
    QTest::newRow("first pass") << 1.0 << QStringLiteral("1,571") << QStringLiteral(" 1,000");
    QTest::newRow("A = 0.6") << 0.6 << QStringLiteral("0,942") << QStringLiteral(" 0,600");
    QTest::newRow("A = 1.2") << 1.2 << QStringLiteral("1,885") << QStringLiteral(" 1,200");
}

void ReasonsWindowTest::areasPrintWithoutSign()
{
    QFETCH(double, amplitude);
    QFETCH(QString, areaOfN3);
    QFETCH(QString, amplitudeLine);
    // The other test sines give zero area, and the exact "0,0" means a value rounding to zero must
    // not print with a minus sign.
    for (int n : {1, 2, 4, 5})
        QCOMPARE(NumberText::format(TestSines::productArea(n, amplitude), QStringLiteral("##0.0##")), QStringLiteral("0,0"));
    const double area = TestSines::productArea(3, amplitude);
    QCOMPARE(NumberText::format(area, QStringLiteral("##0.0##")), areaOfN3);
    // amplitudeFromArea must give back the amplitude from the n = 3 area; the leading space is
    // part of the format pattern.
    QCOMPARE(NumberText::format(TestSines::amplitudeFromArea(area), QStringLiteral(" 0.000")), amplitudeLine);
}

void ReasonsWindowTest::theQuestionRejectsHostileText_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("text") << QStringLiteral("abc");
    QTest::newRow("decimal comma reads as 0") << QStringLiteral("0,6");
    QTest::newRow("too small") << QStringLiteral("0.09");
    QTest::newRow("too large") << QStringLiteral("1.21");
    QTest::newRow("negative") << QStringLiteral("-0.6");
    QTest::newRow("overflow") << QStringLiteral("1e400");
    QTest::newRow("blank") << QStringLiteral(" ");
}

void ReasonsWindowTest::theQuestionRejectsHostileText()
{
    QFETCH(QString, answer);
    Reasons5a r;
    r.toTheQuestion();
    InputBox* box = r.box();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Amplituden Ai"));
    QCOMPARE(box->text(), QStringLiteral("0.6"));
    QCOMPARE(box->pos(), QPoint(Units::px(4100), Units::px(6200)));
    r.answer(answer);
    // A refused answer brings the same question back rather than closing it.
    QVERIFY(r.box());   // asked again
    r.answer(QStringLiteral("1.2"));
    QVERIFY(!r.box());
    QCOMPARE(r.window->testAmplitude(), 1.2);
    // An accepted amplitude sends the run back to stage 60 for a second pass with the new height.
    QCOMPARE(r.window->runner().stage(), 60);
}

void ReasonsWindowTest::cancelEndsTheClickAndTheNextAsksAgain()
{
    Reasons5a r;
    r.toTheQuestion();
    r.cancel();
    QVERIFY(!r.box());
    QVERIFY(r.window->waitingForClick());
    // Cancel keeps stage 70 and the amplitude of 1.0; only the click is ended.
    QCOMPARE(r.window->runner().stage(), 70);
    QCOMPARE(r.window->testAmplitude(), 1.0);
    r.clicks(1);
    QVERIFY(r.box());
    r.answer(QStringLiteral(""));   // an empty answer, like Cancel
    QVERIFY(!r.box());
    r.clicks(1);
    r.answer(QStringLiteral("0.6"));
    QCOMPARE(r.window->testAmplitude(), 0.6);
}

void ReasonsWindowTest::theSecondPassEndsWithTheRunButtonHidden()
{
    Reasons5a r;
    r.toTheQuestion();
    // A number written with a leading point is accepted.
    r.answer(QStringLiteral(".6"));
    Surface& s = r.window->surface();
    // The test sines now have height 30 * 0.6 = 18.
    QVERIFY(colourNear(s, {10 + 80 * M_PI / 2, 142 - 18}, kBlue));
    r.clicks(5);   // n = 2..5, then n = 6
    QVERIFY(r.runButton()->isVisible());
    r.clicks(1);
    QVERIFY(!r.runButton()->isVisible());
    QCOMPARE(r.window->runner().stage(), 80);
    QVERIFY(colourNear(s, {20, 500}, kRed, 1));   // the closing frame
    QVERIFY(!r.window->waitingForClick());
}

void ReasonsWindowTest::openingAgainStartsAfresh()
{
    Reasons5a r;
    r.clicks(5);
    fourier_test::click(r.window, "cmdExit");
    r.settle();
    // The deferred delete run by settle has nulled the QPointer.
    QVERIFY(!r.window);
    QVERIFY(r.menu() && r.menu()->isVisible());
    r.window = r.menu()->openReasons();
    r.settle();
    QCOMPARE(r.window->runner().stage(), 5);
    QVERIFY(colourNear(r.window->surface(), {320, 40}, kRed));
    QVERIFY(!colourNear(r.window->surface(), {10 + 80 * M_PI / 2, 142 - 30}, kBlue));
    // Opening the window twice still leaves the program with a single calibration run.
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
}

QTEST_MAIN(ReasonsWindowTest)
#include "reasons_window_test.moc"
