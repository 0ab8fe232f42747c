/*
 * Checks the sine phasor model: a run goes from plotX 219 at frame 1 to 630 at frame 412, which is
 * one unit per frame from 218, while the tip moves on an ellipse around (100, 155).
 */
#include <QtTest>

#include "model/sine_phasor.h"

using zeiger::SinePhasor;

class ZeigerModelTest : public QObject {
    Q_OBJECT
private slots:
    void sinePhasorRunsFor412FramesFrom218To630();
};

void ZeigerModelTest::sinePhasorRunsFor412FramesFrom218To630()
{
    int frames = 0;
    zeiger::SinePhasorFrame f;
    do {
        f = SinePhasor::frame(++frames);
    } while (SinePhasor::continuesAfter(f) && frames < 10000);
    QCOMPARE(frames, 412);
    QVERIFY(qAbs(f.plotX - 630) < 1e-9);
    QVERIFY(qAbs(SinePhasor::frame(1).plotX - 219) < 1e-9);
    // The tip runs on an ellipse with half-axes 52 and 40.
    const auto q = SinePhasor::frame(31);   // t = 1.55, close to a quarter turn
    // Dividing by the half-axes maps the ellipse onto the unit circle, so the squares must sum to
    // 1.
    const double ex = (SinePhasor::tipX(q) - 100) / 52, ey = (155 - SinePhasor::tipY(q)) / 40;
    QVERIFY(qAbs(ex * ex + ey * ey - 1) < 1e-12);
}

QTEST_APPLESS_MAIN(ZeigerModelTest)
#include "model_test.moc"
