#include <QtTest>

#include "frmTopf4.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "pixels.h"

#include <QFileDialog>

using namespace shell;
using wavephasor::CounterStepper;
using wavephasor::frmTopf4;
using wavephasor::frmZeiger1;

namespace {

const QColor kRed(254, 0, 0);
const QColor kBlue(0, 0, 254);
const QColor kGreen(0, 180, 0);
const QColor kBlack(0, 0, 0);

// Bands of the surface (logical units) that only one row's phasors reach.
const QRectF kRowA(20, 30, 600, 50);
const QRectF kRowB(20, 100, 600, 50);
const QRectF kRowC(20, 165, 600, 50);
const QRectF kRowD(20, 245, 600, 44);
const QRectF kHeadline(50, 5, 550, 12);

struct Run {
    HeadlessProgram headless{wavephasor::programSetup()};
    QPointer<frmTopf4> window;

    frmZeiger1* menu() { return qobject_cast<frmZeiger1*>(headless.program.subMenu()); }
    void open()
    {
        if (!menu())
            headless.program.showSubMenu();
        window = menu()->openCounterWaves();
        settle();
    }
    void click(const QString& name) { QTest::mouseClick(window->controls().button(name), Qt::LeftButton); }
    void settle() { headless.settle(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Runs until `n` more frames have begun and the one before them is complete.
    void runFrames(int n)
    {
        const int target = window->framesDrawn() + n;
        while (window->framesDrawn() <= target && headless.scheduler.runNext()) {
        }
    }
    void stepTo(int step, int framesEach = 3)
    {
        while (window->stepper().step() < step) {
            click("cmdStart");
            runFrames(framesEach);
        }
    }
    int pixels(QRectF band, QColor colour) const { return pixelsOf(window->surface(), band, colour); }
    QString runCaption() const { return window->controls().button("cmdStart")->text(); }
};

}  // namespace

class Topf4Test : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setActiveWindow(nullptr); }
    void openingShowsTheIntroAndEachClickAddsOneElement();
    void nodeLinesMeetTheZerosOfRowD();
    void againDuringStep5RestartsWithTheRedRowFromPhaseZero();
    void clickStormNeverNestsRuns();
    void menuButtonDuringAnimationClosesTheWindow();
    void explanationHaltsTheAnimationWhichThenGoesOn();
    void sliderSetsTheDelayAndHoldingItHalts();
    void printingLeavesThePictureUnfrozen();
};

void Topf4Test::openingShowsTheIntroAndEachClickAddsOneElement()
{
    Run r;
    r.open();
    QCOMPARE(r.window->windowTitle(), QStringLiteral("2b) Addition gegenläufiger Wellen zur stehenden"));
    // Loading drew the intro, the sub-menu's press prepared the animation.
    QCOMPARE(r.window->stepper().state(), CounterStepper::State::Running);
    QCOMPARE(r.window->stepper().step(), 0);
    QCOMPARE(r.window->framesDrawn(), 0);
    QVERIFY(r.pixels({240, 100, 160, 25}, kRed) > 0);
    QVERIFY(r.pixels({240, 135, 160, 25}, kBlue) > 0);

    struct Expected {
        int step;
        bool headline, rowB, rowCRed, rowCBlue, rowCBlack, rowD;
    };
    const Expected table[] = {
        {1, true, false, false, false, false, false},
        {2, false, false, false, false, false, false},
        {3, false, true, false, false, false, false},
        {4, false, true, true, false, false, false},
        {5, false, true, true, true, false, false},
        {6, false, true, true, true, true, false},
        {7, false, true, true, true, true, true},
    };
    for (const Expected& e : table) {
        r.click("cmdStart");
        r.runFrames(4);
        const QString where = QString("step %1").arg(e.step);
        QCOMPARE(r.window->stepper().step(), e.step);
        QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));   // never "Stop"
        QVERIFY2(r.pixels(kRowA, kRed) > 0, qPrintable(where));
        QVERIFY2((r.pixels(kHeadline, kRed) > 0) == e.headline, qPrintable(where));
        QVERIFY2((r.pixels(kRowB, kBlue) > 0) == e.rowB, qPrintable(where));
        QVERIFY2((r.pixels(kRowC, kRed) > 0) == e.rowCRed, qPrintable(where));
        QVERIFY2((r.pixels(kRowC, kBlue) > 0) == e.rowCBlue, qPrintable(where));
        QVERIFY2((r.pixels(kRowC, kBlack) > 0) == e.rowCBlack, qPrintable(where));
        QVERIFY2((r.pixels(kRowD, kBlack) > 0) == e.rowD, qPrintable(where));
    }
    // Step 8 draws one last frame and the picture stands still.
    r.click("cmdStart");
    QVERIFY(r.headless.settle() < 100);
    QCOMPARE(r.window->stepper().state(), CounterStepper::State::Ended);
    QCOMPARE(r.window->livePasses(), 0);
    QVERIFY(r.pixels(kRowD, kBlack) > 0);
    // One more click returns to the sub-menu.
    r.click("cmdStart");
    r.settle();
    QVERIFY(!r.window);
    QVERIFY(r.menu() && r.menu()->isVisible());
}

void Topf4Test::nodeLinesMeetTheZerosOfRowD()
{
    Run r;
    r.open();
    r.stepTo(7);
    r.runFrames(2);
    for (int k = 1; k < wavephasor::nodeLineCount; ++k) {
        const double x = wavephasor::nodeLineX(k);
        // The dashed green line runs down through rows a to d...
        QVERIFY(r.pixels({x - 1, 60, 2, 225}, kGreen) > 20);
        // ...and the squared length has its zero on it: nothing black above its foot (below
        // the label "Zeigerlänge", which stands at the fourth line).
        QVERIFY2(r.pixels({x - 2, 266, 4, 20}, kBlack) == 0, qPrintable(QString("k = %1").arg(k)));
        // 16 units to either side it has risen by about 4.4 units.
        QVERIFY(r.pixels({x - 18, 266, 4, 20}, kBlack) > 0);
        QVERIFY(r.pixels({x + 14, 266, 4, 20}, kBlack) > 0);
    }
    // Half-way between two lines the curve is at its top, 6.6 squared above the foot.
    for (int k = 1; k + 1 < wavephasor::nodeLineCount; ++k) {
        const double middle = (wavephasor::nodeLineX(k) + wavephasor::nodeLineX(k + 1)) / 2;
        QVERIFY(r.pixels({middle - 3, 290 - 43.56 - 3, 6, 6}, kBlack) > 0);
    }
}

void Topf4Test::againDuringStep5RestartsWithTheRedRowFromPhaseZero()
{
    Run r;
    r.open();
    r.stepTo(5);
    QCOMPARE(r.window->waves().highestIndex(), 21);
    r.click("cmdzuruck");
    QCOMPARE(r.window->stepper().step(), 0);
    const int before = r.window->framesDrawn();
    while (r.window->framesDrawn() < before + 2 && r.headless.scheduler.runNext()) {
    }
    QCOMPARE(r.window->stepper().step(), 1);
    QCOMPARE(r.window->waves().highestIndex(), 20);
    QVERIFY(std::abs(r.window->waves().phase() - 0.4) < 1e-9);   // two frames from phase 0
    QVERIFY(r.pixels(kHeadline, kRed) > 0);
    QCOMPARE(r.pixels(kRowB, kBlue), 0);
    QCOMPARE(r.pixels(kRowC, kRed) + r.pixels(kRowC, kBlue) + r.pixels(kRowC, kBlack), 0);
    // The again button after the end only sets its flag; the next run click leaves.
    r.stepTo(8);
    r.settle();
    QCOMPARE(r.window->stepper().state(), CounterStepper::State::Ended);
    r.click("cmdzuruck");
    r.click("cmdStart");
    r.settle();
    QVERIFY(!r.window);
}

void Topf4Test::clickStormNeverNestsRuns()
{
    Run r;
    r.open();
    r.click("cmdStart");
    std::size_t mostPending = 0;
    for (int cycle = 0; cycle < 600; ++cycle) {
        // A few run clicks with frames between them, then the again button; the step never
        // reaches the end, so the animation keeps running throughout.
        for (int j = 0; j <= cycle % 6; ++j) {
            r.click("cmdStart");
            for (int n = 0; n <= (cycle + j) % 4; ++n)
                r.headless.scheduler.runNext();
            mostPending = std::max(mostPending, r.headless.scheduler.pending());
            QCOMPARE(r.window->livePasses(), 1);
        }
        r.click("cmdzuruck");
        r.headless.scheduler.runNext();
        mostPending = std::max(mostPending, r.headless.scheduler.pending());
    }
    QCOMPARE(r.window->mostLivePasses(), 1);
    QVERIFY2(mostPending <= 2, qPrintable(QString::number(mostPending)));
    QVERIFY(r.window->framesDrawn() > 1000);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->stepper().state(), CounterStepper::State::Running);
    // After the storm the steps still lead to the end in order.
    r.stepTo(8);
    QVERIFY(r.headless.settle() < 100);
    QCOMPARE(r.window->stepper().state(), CounterStepper::State::Ended);
    QCOMPARE(r.window->livePasses(), 0);
}

void Topf4Test::menuButtonDuringAnimationClosesTheWindow()
{
    Run r;
    r.open();
    r.stepTo(6);
    QPointer<frmTopf4> window = r.window;
    const int frames = window->framesDrawn();
    r.click("cmdNeu");
    QVERIFY(!window->isVisible());
    QVERIFY(r.menu() && r.menu()->isVisible());
    r.headless.scheduler.runUntilIdle();
    QCOMPARE(window->framesDrawn(), frames);
    r.settle();
    QVERIFY(!window);
    r.open();   // fresh: intro and preparation again
    QCOMPARE(r.window->stepper().step(), 0);
    QCOMPARE(r.window->framesDrawn(), 0);
}

void Topf4Test::explanationHaltsTheAnimationWhichThenGoesOn()
{
    Run r;
    r.open();
    r.stepTo(3);
    r.click("cmdtext");
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxtF"));
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    const int frames = r.window->framesDrawn();
    r.headless.settle(50);
    QCOMPARE(r.window->framesDrawn(), frames);
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    r.runFrames(3);
    QVERIFY(r.window->framesDrawn() > frames + 2);
    QCOMPARE(r.window->stepper().step(), 3);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
}

void Topf4Test::sliderSetsTheDelayAndHoldingItHalts()
{
    Run r;
    r.open();
    r.headless.program.setCalibration(0.02);
    r.click("cmdStart");   // the animation's first run click reads the calibration
    auto* slider = r.window->controls().scrollBar("hsbSpeed");
    QCOMPARE(slider->minimum(), 10);
    QCOMPARE(slider->maximum(), 5000);
    QCOMPARE(slider->value(), 2000);
    // Steps 1 and 2 wait with K = 200: 0.4 s at the start value.
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 400000) <= 1);
    slider->setValue(10);
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 2000) <= 1);
    r.runFrames(1);
    const int frames = r.window->framesDrawn();
    const QPoint middle(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, middle);
    r.headless.settle(50);
    QCOMPARE(r.window->framesDrawn(), frames);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
    r.runFrames(2);
    QVERIFY(r.window->framesDrawn() > frames + 1);
}

void Topf4Test::printingLeavesThePictureUnfrozen()
{
    Run r;
    r.open();
    r.stepTo(1);
    r.click("cmdDruck");
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    QVERIFY(!r.window->surface().hasBackgroundPicture());
    // The next run click clears the surface to white: no red row from before is left.
    r.click("cmdStart");
    QCOMPARE(r.window->stepper().step(), 2);
    const int frames = r.window->framesDrawn();
    while (r.window->framesDrawn() == frames && r.headless.scheduler.runNext()) {
    }
    QCOMPARE(r.pixels(kHeadline, kRed), 0);
}

QTEST_MAIN(Topf4Test)
#include "topf4_test.moc"
