#include <QtTest>

#include "demo_run.h"
#include "frmSchwebung.h"

using zeiger::Beats;
using zeiger::frmSchwebung;

namespace {

const QColor kRed(254, 0, 0);

struct BeatsRun : DemoRun<frmSchwebung> {
    explicit BeatsRun(int scrollValue = 20)
    {
        open("cmdS");
        window->controls().scrollBar("hsbDiff")->setValue(scrollValue);
    }
    void runFrames(int n)
    {
        const int until = window->framesDrawn() + n;
        while (window->framesDrawn() < until && headless.scheduler.runNext()) {
        }
    }
    // The red curve's height per 50 Hz period (20 units) from x = 200 on; the window ends at
    // 670, so the last bin is cut and the last 0.03 s of a run lie beyond its edge.
    QList<double> redEnvelope() { return envelope(kRed, 200, 200, 680, 20); }
};

}  // namespace

class BeatsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setActiveWindow(nullptr); }
    void openingShowsTheIntroArmedAndTheFirstClickStarts();
    void equalFrequenciesGiveAConstantAmplitudeOf80();
    void tenHertzGivesFiveBeatMinimaInTheRun();
    void frequencyChangeTakesEffectWhileRunning();
    void endOfRunAndAgainStopThenOneClickStartsAnew();
};

void BeatsTest::openingShowsTheIntroArmedAndTheFirstClickStarts()
{
    BeatsRun r;
    QVERIFY(!r.menu());
    QCOMPARE(r.window->framesDrawn(), 0);
    QCOMPARE(r.window->runner().runFlag(), 1);   // the sub-menu's press only armed it
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->controls().label("txt2")->text(), QStringLiteral("Frequenzdifferenz 10 Hz"));
    QCOMPARE(r.surface().pixelAt({500, 200}), QColor(Qt::black));   // time axis of the intro
    r.click("cmdStart");
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QCOMPARE(r.window->framesDrawn(), 1);   // the first frame is drawn by the click itself
    r.runFrames(3);
    QCOMPARE(r.window->framesDrawn(), 4);
    // A click stops it after the frame, the next one goes on where it stopped.
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    const int stopped = r.window->framesDrawn();
    r.click("cmdStart");
    r.runFrames(1);
    QCOMPARE(r.window->framesDrawn(), stopped + 1);
}

void BeatsTest::equalFrequenciesGiveAConstantAmplitudeOf80()
{
    BeatsRun r(10);
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.window->lastFrame().sum.length(), 80.0);
    for (double height : r.redEnvelope())
        QVERIFY2(height > 79 && height < 81.5, qPrintable(QString::number(height)));
}

void BeatsTest::tenHertzGivesFiveBeatMinimaInTheRun()
{
    BeatsRun r;
    r.click("cmdStart");
    r.settle();
    const QList<double> heights = r.redEnvelope();
    QList<double> minimaAt;
    for (int i = 1; i + 1 < heights.size(); ++i)
        if (heights[i] < heights[i - 1] && heights[i] < heights[i + 1])
            minimaAt << 200 + 20 * i + 10;
    QCOMPARE(minimaAt, (QList<double>{250, 350, 450, 550, 650}));
    QVERIFY(heights[2] < 30 && heights[5] > 75);   // round 0.05 s nearly nothing, round 0.1 s all 80
}

void BeatsTest::frequencyChangeTakesEffectWhileRunning()
{
    BeatsRun r;
    r.click("cmdStart");
    r.runFrames(100);
    r.window->controls().scrollBar("hsbDiff")->setValue(40);
    QCOMPARE(r.window->controls().label("txt2")->text(), QStringLiteral("Frequenzdifferenz 30 Hz"));
    r.runFrames(1);
    const int n = r.window->framesDrawn();
    QCOMPARE(r.window->lastFrame().blue.v, Beats::frame(n, 30).blue.v);
    QVERIFY(r.window->lastFrame().blue.v != Beats::frame(n, 10).blue.v);
}

void BeatsTest::endOfRunAndAgainStopThenOneClickStartsAnew()
{
    BeatsRun r;
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 7143);
    QCOMPARE(r.window->runner().stage(), frmSchwebung::kStartAnewStage);
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QVERIFY(r.envelope(kRed, 200, 290, 310, 20).first() > 75);

    r.click("cmdStart");   // one click, no arming: a fresh run on a clear surface
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    r.runFrames(9);
    QCOMPARE(r.window->framesDrawn(), 10);
    QCOMPARE(r.envelope(kRed, 200, 290, 310, 20).first(), -1.0);

    r.click("cmdzuruck");   // stops the run; the picture stays
    r.settle();
    const int stopped = r.window->framesDrawn();
    QVERIFY(stopped >= 10 && stopped < 20);
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->runner().stage(), frmSchwebung::kStartAnewStage);
    QVERIFY(r.envelope(kRed, 200, 200, 202, 2).first() >= 0);
    r.click("cmdStart");
    QCOMPARE(r.window->framesDrawn(), 1);
}

QTEST_MAIN(BeatsTest)
#include "beats_test.moc"
