/*
 * Drives the 5c demonstration window through its chain of input boxes and then its synthesis and
 * vibration. On opening the window asks for the curve, then K (only after "y") or the pluck place
 * (after "g"), then Z, the lower and upper frequency and the mode; "s" gives a stepwise synthesis
 * at stage 4, "z" a quick one that stops at stage 30. String5c feeds answers one by one and
 * settles after each, and kTitles lets a test name the open box by its number. Refused answers ask
 * the same box again, while a bad upper bound goes back to the lower one, and Cancel on boxes 1 to
 * 6 returns to stage 0 awaiting a click. After the synthesis each click or timer step draws frames
 * of the vibrating string, counted by framesDrawn.
 */
#include <QtTest>

#include "controls.h"
#include "frmFour2.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using fourier::frmFour2;
using fourier_test::colourNear;

namespace {

const QColor kBlue(0, 0, 255);

struct String5c : fourier_test::Run {
    QPointer<frmFour2> window;

    String5c()
    {
        window = openMenu()->openString();
        settle();
    }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    // An empty title stands for no open box, matching kTitles[0].
    QString boxTitle() { return box() ? box()->windowTitle() : QString(); }
    void clicks(int n)
    {
        for (int i = 0; i < n; ++i) {
            fourier_test::click(window, "cmdStart");
            settle();
        }
    }
    void answers(const QStringList& list)
    {
        for (const QString& a : list)
            answer(a);
    }
    // Stops after n more frames or as soon as the scheduler has nothing left to run, so the loop
    // cannot spin forever.
    void runFrames(int n)
    {
        const long until = window->framesDrawn() + n;
        while (window->framesDrawn() < until && step()) {
        }
    }
};

// Indexed by box number in asking order; index 0 is no box, and the spaces inside titles are
// compared exactly.
const QString kTitles[] = {
    QString(),
    QStringLiteral("Zu analysierende Kurvenformen"),
    QStringLiteral("Kompression von K = 3/2Pi in y(x))"),
    QStringLiteral("Zupfstelle auf Saite"),
    QStringLiteral("Harmonischen-Zahl Z bei Analyse"),
    QStringLiteral("Untere Frequenz bei Synthese "),
    QStringLiteral("Obere Frequenz bei Synthese"),
    QStringLiteral("  s / z"),
};

}  // namespace

class StringWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theQuestionsComeInOrder();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void anUpperBoundNotAboveTheLowerAsksForTheLowerAgain();
    void cancelEndsTheClickAndTheNextStartsAfresh_data();
    void cancelEndsTheClickAndTheNextStartsAfresh();
    void theLastQuestionEndsOnlyOnABlank();
    void stepwiseSynthesisTakesFourClicksPerHarmonic();
    void quickSynthesisThenTheStringAtRestThenItVibrates();
    void thePassBandIsMarkedAndLimitsTheVibration();
    void theChirpEndsWithoutVibration();
};

void StringWindowTest::theQuestionsComeInOrder()
{
    String5c c;
    QCOMPARE(c.window->windowTitle(), QStringLiteral("5c) Analyse und Synthese an schwingender Saite"));
    QCOMPARE(c.boxTitle(), kTitles[1]);
    QCOMPARE(c.box()->text(), QStringLiteral("g"));
    QCOMPARE(c.box()->pos(), QPoint(Units::px(4100), Units::px(7800)));
    c.answer("G");   // a capital letter counts
    // With "g" the K box is skipped, so box 3 follows box 1.
    QCOMPARE(c.boxTitle(), kTitles[3]);
    QCOMPARE(c.box()->text(), QStringLiteral("10"));
    c.answer("10");
    QCOMPARE(c.boxTitle(), kTitles[4]);
    c.answer("20");
    QCOMPARE(c.boxTitle(), kTitles[5]);
    c.answer("1");
    QCOMPARE(c.boxTitle(), kTitles[6]);
    QCOMPARE(c.box()->text(), QStringLiteral("20"));   // the default is Z
    c.answer("20");
    QCOMPARE(c.boxTitle(), kTitles[7]);
    // "S" chooses the stepwise synthesis, which waits at stage 4.
    c.answer("S");
    QVERIFY(!c.box());
    QVERIFY(c.window->stepwise());
    QVERIFY(c.window->analysis());
    QCOMPARE(c.window->analysis()->harmonics(), 20);
    QCOMPARE(c.window->lowerBound(), 1);
    QCOMPARE(c.window->upperBound(), 20);
    QCOMPARE(c.window->runner().stage(), 4);
}

void StringWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<QStringList>("before");   // accepted answers leading to the box
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("hostile");
    QTest::newRow("curve: a word") << QStringList{} << 1 << QStringLiteral("gezupft");
    QTest::newRow("curve: blank") << QStringList{} << 1 << QStringLiteral(" ");
    QTest::newRow("K below .5") << QStringList{"y"} << 2 << QStringLiteral("0.49");
    QTest::newRow("K text") << QStringList{"y"} << 2 << QStringLiteral("drei");
    QTest::newRow("t above 50") << QStringList{"g"} << 3 << QStringLiteral("51");
    QTest::newRow("t overflow") << QStringList{"g"} << 3 << QStringLiteral("1e999");
    QTest::newRow("Z below 2") << QStringList{"g", "10"} << 4 << QStringLiteral("1");
    QTest::newRow("Z above 40") << QStringList{"g", "10"} << 4 << QStringLiteral("41");
    QTest::newRow("Z without a leading digit reads 0") << QStringList{"g", "10"} << 4 << QStringLiteral(",5");
    QTest::newRow("ZU 0") << QStringList{"g", "10", "20"} << 5 << QStringLiteral("0");
    QTest::newRow("ZU above Z") << QStringList{"g", "10", "20"} << 5 << QStringLiteral("21");
    QTest::newRow("mode x") << QStringList{"g", "10", "20", "1", "20"} << 7 << QStringLiteral("x");
    QTest::newRow("mode word") << QStringList{"g", "10", "20", "1", "20"} << 7 << QStringLiteral("zügig");
}

void StringWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(QStringList, before);
    QFETCH(int, box);
    QFETCH(QString, hostile);
    String5c c;
    c.answers(before);
    QCOMPARE(c.boxTitle(), kTitles[box]);
    c.answer(hostile);
    QCOMPARE(c.boxTitle(), kTitles[box]);
    // No refused answer may start an analysis.
    QVERIFY(!c.window->analysis());
}

void StringWindowTest::anUpperBoundNotAboveTheLowerAsksForTheLowerAgain()
{
    String5c c;
    c.answers({"g", "10", "20", "20"});   // ZU = Z: no ZO can be accepted
    QCOMPARE(c.boxTitle(), kTitles[6]);
    // Upper bound 20 equals the lower 20, so the window asks for the lower bound again, not the
    // upper.
    c.answer("20");
    QCOMPARE(c.boxTitle(), kTitles[5]);
    c.answer("5");
    c.answer("5");   // ZO = ZU
    // Equal bounds, an upper bound above Z and text all send the user back to box 5.
    QCOMPARE(c.boxTitle(), kTitles[5]);
    c.answer("5");
    c.answer("21");   // above Z
    QCOMPARE(c.boxTitle(), kTitles[5]);
    c.answer("5");
    c.answer("abc");
    QCOMPARE(c.boxTitle(), kTitles[5]);
    c.answers({"3", "15", "z"});
    QCOMPARE(c.window->lowerBound(), 3);
    QCOMPARE(c.window->upperBound(), 15);
}

void StringWindowTest::cancelEndsTheClickAndTheNextStartsAfresh_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("box 1") << QStringList{};
    QTest::newRow("box 2") << QStringList{"y"};
    QTest::newRow("box 3") << QStringList{"g"};
    QTest::newRow("box 4") << QStringList{"g", "10"};
    QTest::newRow("box 5") << QStringList{"g", "10", "20"};
    QTest::newRow("box 6") << QStringList{"g", "10", "20", "1"};
}

void StringWindowTest::cancelEndsTheClickAndTheNextStartsAfresh()
{
    QFETCH(QStringList, before);
    String5c c;
    c.answers(before);
    c.cancel();
    QVERIFY(!c.box());
    // Cancel ends the click: stage 0 with the window waiting for the next click.
    QCOMPARE(c.window->runner().stage(), 0);
    QVERIFY(c.window->waitingForClick());
    c.clicks(1);
    QCOMPARE(c.boxTitle(), kTitles[1]);
    // The first screen is drawn anew: the red preview of <y> is back.
    QVERIFY(colourNear(c.window->surface(), {500, 20}, QColor(255, 0, 0), 1));
    c.answers({"g", "10", "20", "1", "20", "z"});
    QVERIFY(c.window->analysis());
}

void StringWindowTest::theLastQuestionEndsOnlyOnABlank()
{
    String5c c;
    c.answers({"g", "10", "20", "1", "20"});
    c.cancel();
    // On box 7 Cancel does not end the questions; only a blank answer does.
    QCOMPARE(c.boxTitle(), kTitles[7]);   // Cancel asks again
    c.answer(" ");
    QVERIFY(!c.box());
    QVERIFY(!c.window->analysis());
    // A blank on the last box leaves no analysis and returns to stage 0.
    QCOMPARE(c.window->runner().stage(), 0);
    c.clicks(1);
    QCOMPARE(c.boxTitle(), kTitles[1]);
}

void StringWindowTest::stepwiseSynthesisTakesFourClicksPerHarmonic()
{
    String5c c;
    c.answers({"g", "10", "4", "1", "4", "s"});
    WrapLabel* mean = c.window->controls().label("lblMW");
    WrapLabel* name = c.window->controls().label("txtSI");
    QVERIFY(!mean->isVisible());
    // With Z = 4 the first click shows the mean at stage 5; each harmonic then takes four clicks:
    // cosine (stage 20), sum, sine (stage 23), sum.
    c.clicks(1);   // the mean
    QVERIFY(mean->isVisible());
    QCOMPARE(c.window->runner().stage(), 5);
    QVERIFY(colourNear(c.window->surface(), {120, 230 - 90 * 0.5}, kBlue, 1));
    c.clicks(1);   // cosine component of n = 1
    QVERIFY(!mean->isVisible());
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Kosinus-Komponente 1; bei SYNTHESE addiert"));
    QCOMPARE(c.window->runner().stage(), 20);
    c.clicks(2);   // the sum, then the sine component
    QCOMPARE(name->text(), QStringLiteral("Sinus-Komponente 1; bei SYNTHESE addiert"));
    QCOMPARE(c.window->runner().stage(), 23);
    c.clicks(2);
    QCOMPARE(c.window->runner().stage(), 20);   // n = 2
    // Three more clicks finish n = 2 and four each finish n = 3 and 4, the last sum landing at
    // stage 25.
    c.clicks(11);
    QCOMPARE(c.window->runner().stage(), 25);
    c.clicks(1);
    QCOMPARE(c.window->runner().stage(), 30);
    // Stage 30 has drawn no frame yet; the next click draws the string's first frame.
    QCOMPARE(c.window->framesDrawn(), 0);
    c.clicks(1);
    QVERIFY(!name->isVisible());
    QCOMPARE(c.window->framesDrawn(), 1);
}

void StringWindowTest::quickSynthesisThenTheStringAtRestThenItVibrates()
{
    String5c c;
    c.answers({"g", "10", "20", "1", "20", "z"});
    // With "z" the whole synthesis runs during the answer, reaching stage 30 with no click.
    QCOMPARE(c.window->runner().stage(), 30);   // drawn without a pause
    QCOMPARE(c.runButton()->text(), QStringLiteral("&Weiter"));
    c.clicks(1);   // the string at rest
    QCOMPARE(c.window->framesDrawn(), 1);
    QCOMPARE(c.runButton()->text(), QStringLiteral("&Weiter"));
    // The plucked shape at twice the scale: its peak at t/2 = 5, height 180 * y(5).
    const auto y0 = c.window->analysis()->vibration(0, 1, 20);
    QVERIFY(colourNear(c.window->surface(), {20 + 8 * 5, 230 - 180 * y0[5]}, kBlue, 1));
    // The plucked shape peaks at about half height: 2·y0[5] must lie within 0.15 of 1.
    QVERIFY(qAbs(2 * y0[5] - 1) < 0.15);
    fourier_test::click(c.window, "cmdStart");   // runs until stopped: step it frame by frame
    QCOMPARE(c.runButton()->text(), QStringLiteral("&Stop"));
    c.runFrames(30);
    // 31 frames: the frame of the string at rest plus the 30 stepped ones.
    QCOMPARE(c.window->framesDrawn(), 31);
    QCOMPARE(c.window->runner().stage(), 100);
    QVERIFY(colourNear(c.window->surface(), {20, 230}, kBlue, 1));   // the left end at the axis
    fourier_test::click(c.window, "cmdStart");
    // After the stopping click one more step ends the run, and further settling draws nothing
    // more.
    c.runFrames(1);
    QCOMPARE(c.runButton()->text(), QStringLiteral("&Weiter"));
    const long stopped = c.window->framesDrawn();
    c.settle();
    QCOMPARE(c.window->framesDrawn(), stopped);
}

void StringWindowTest::thePassBandIsMarkedAndLimitsTheVibration()
{
    String5c c;
    c.answers({"g", "10", "20", "3", "15", "z"});
    const QColor blue(0, 0, 255);
    // Marks sit at 10 units per harmonic: lower bound 3 at 454 + 30, upper bound 15 at 464 + 150.
    QVERIFY(colourNear(c.window->surface(), {454 + 30, 355}, blue, 1));    // lower mark
    QVERIFY(colourNear(c.window->surface(), {464 + 150, 355}, blue, 1));   // upper mark
    // No bars outside the band: harmonic 1 and 2 have neither red nor green bars.
    for (int n : {1, 2, 16, 18}) {
        // Bars stand at x = 459 + 10·n; radius 0 checks the exact pixel, for harmonics below 3 and
        // above 15.
        QVERIFY(!colourNear(c.window->surface(), {459.0 + 10 * n, 360}, QColor(255, 0, 0), 0));
        QVERIFY(!colourNear(c.window->surface(), {459.0 + 10 * n, 380}, QColor(0, 180, 0), 0));
    }
    // Harmonic 3 lies inside the band and has its green bar.
    QVERIFY(colourNear(c.window->surface(), {459.0 + 10 * 3, 380}, QColor(0, 180, 0), 1));
}

void StringWindowTest::theChirpEndsWithoutVibration()
{
    String5c c;
    // "y" picks the chirp, with K = 1 and the full band.
    c.answers({"y", "1", "20", "1", "20", "z"});
    QCOMPARE(c.window->analysis()->curve(), fourier::StringCurve::Chirp);
    QCOMPARE(c.window->runner().stage(), 30);
    const QImage before = c.window->surface().image();
    c.clicks(1);
    // The first click after stage 30 leaves the picture unchanged.
    QCOMPARE(c.window->surface().image(), before);   // nothing visible changes
    QVERIFY(c.runButton()->isVisible());
    c.clicks(1);
    QVERIFY(!c.runButton()->isVisible());
    // The second click hides the run button without drawing any frame.
    QCOMPARE(c.window->framesDrawn(), 0);
}

QTEST_MAIN(StringWindowTest)
#include "string_window_test.moc"
