#include <QtTest>

#include <cmath>

#include "model/addition.h"

using zeiger::Addition;

class AdditionModelTest : public QObject {
    Q_OBJECT
private slots:
    void sumProjectionHasTheResultantAmplitude_data();
    void sumProjectionHasTheResultantAmplitude();
    void oppositeEqualPhasorsCancelAndParallelOnesAdd();
    void tipsRunOnEllipsesStretchedBy1Point022();
    void runEndsWhenThePlotReaches750();
    void clicksPerFrameFallFromFourToOneToNone();
};

void AdditionModelTest::sumProjectionHasTheResultantAmplitude_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::newRow("start values") << 90.0 << 100.0 << 80.0;
    QTest::newRow("slider at 25") << 90.0 << 60.0 << 50.0;
    QTest::newRow("obtuse") << 126.0 << 30.0 << 70.0;
    QTest::newRow("nearly opposite") << 356.4 << 100.0 << 1.0;
    QTest::newRow("red off") << 200.0 << 0.0 << 45.0;
}

// The vertical projection of the sum is the superposed oscillation; its amplitude follows
// the law of cosines, in every frame.
void AdditionModelTest::sumProjectionHasTheResultantAmplitude()
{
    QFETCH(double, phi);
    QFETCH(double, red);
    QFETCH(double, green);
    const double phiRad = phi * M_PI / 180;
    const double expected2 = red * red + green * green + 2 * red * green * std::cos(phiRad);
    const Addition model(phi, red, green);
    for (int t = 0; t <= 86; ++t) {
        const auto f = model.frame(t);
        const double h = f.sum.h / Addition::horizontalSquash;
        QVERIFY2(qAbs(h * h + f.sum.v * f.sum.v - expected2) < 1e-9 * (1 + expected2),
                 qPrintable(QString("frame %1").arg(t)));
        // ...and the sum is the superposition of the two projections.
        QVERIFY(qAbs(f.sum.v - green * std::sin(f.psi) - red * std::sin(f.psi + phiRad)) < 1e-9);
    }
}

void AdditionModelTest::oppositeEqualPhasorsCancelAndParallelOnesAdd()
{
    const Addition opposite(Addition::angleFromScrollValue(50), 70, 70);
    const Addition parallel(Addition::angleFromScrollValue(0), 60, 50);
    double parallelPeak = 0;
    for (int t = 0; t <= 86; ++t) {
        const auto o = opposite.frame(t);
        QVERIFY(qAbs(o.sum.h) < 1e-12 && qAbs(o.sum.v) < 1e-12);
        QCOMPARE(Addition::tipY(o.sum), Addition::centreY);   // the blue curve stays on the axis
        const auto p = parallel.frame(t);
        QVERIFY(qAbs(p.sum.v - 110 * std::sin(p.psi)) < 1e-12);
        parallelPeak = std::max(parallelPeak, std::abs(p.sum.v));
    }
    QVERIFY(parallelPeak > 109.9 && parallelPeak <= 110);
}

void AdditionModelTest::tipsRunOnEllipsesStretchedBy1Point022()
{
    const Addition model(90, 100, 80);
    const double stretch = Addition::horizontalSquash * Addition::horizontalStretch;
    QVERIFY(qAbs(stretch - 1.022) < 1e-12);
    for (int t : {0, 7, 12, 31, 49}) {
        const auto f = model.frame(t);
        const double ex = (Addition::tipX(f.green) - 160) / (stretch * 80);
        const double ey = (260 - Addition::tipY(f.green)) / 80;
        QVERIFY(qAbs(ex * ex + ey * ey - 1) < 1e-12);
    }
    // 50 frames make one turn; the first frame starts 0.1 rad past the horizontal.
    QVERIFY(qAbs(model.frame(50).psi - model.frame(0).psi - 2 * M_PI) < 1e-12);
    QCOMPARE(model.frame(0).psi, 0.1);
}

void AdditionModelTest::runEndsWhenThePlotReaches750()
{
    const Addition model(90, 100, 80);
    int frames = 0;
    zeiger::AdditionFrame f;
    do {
        f = model.frame(frames++);
    } while (Addition::continuesAfter(f) && frames < 1000);
    QCOMPARE(frames, 87);   // t = 0 to 86: 86 steps of 5 units from x = 320 to x = 750
    QCOMPARE(f.plotX, 750.0);
    QCOMPARE(model.frame(0).plotX, 320.0);
}

// The construction as the clicks see it: a frame is four steps; each step may wait for a
// click, or only the frame's last step does, or nothing waits.
void AdditionModelTest::clicksPerFrameFallFromFourToOneToNone()
{
    QList<int> clicksPerFrame;
    int complete = 0;
    bool waitingAfterLastFrame = true;   // the set-up waits before the first frame
    while (complete < 12) {
        int clicks = waitingAfterLastFrame ? 1 : 0;   // the click that starts this frame
        for (int step = 0; step < 3; ++step)          // the waits after steps A, B and C
            if (Addition::stepsWaitFor(complete))
                ++clicks;
        ++complete;                                   // step D completes the frame
        waitingAfterLastFrame = !Addition::runsByItselfAfter(complete);
        clicksPerFrame << clicks;
    }
    QCOMPARE(clicksPerFrame, (QList<int>{4, 4, 4, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

QTEST_APPLESS_MAIN(AdditionModelTest)
#include "addition_model_test.moc"
