/*
 * Checks the phasor value type `Zeiger`, whose Cartesian components (x, y) and polar form (r,
 * phase in degrees) stay consistent whichever one is set. Setting r or the phase recomputes the
 * components. Setting x or y recomputes r and a direction in [0, 360). `paint` draws one line from
 * a given foot point, with y upward on screen, using the phasor's colour and width, and puts the
 * target's width back even when drawing throws. Non-finite input throws invalid_argument and
 * changes nothing, while a length that overflows throws overflow_error after the component has
 * already been stored.
 */
#include <QtTest>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "slitpattern/model/zeiger.h"

using slitpattern::Colour;
using slitpattern::DrawTarget;
using slitpattern::Zeiger;

namespace {

struct RecordedLine {
    double x1, y1, x2, y2;
    Colour colour;
    int widthWhileDrawing;
};

// The starting width of 7 differs from every width a phasor uses, so a width that is not restored
// after drawing shows up. With throwOnLine set, the line is recorded first and then the target
// throws.
class RecordingTarget : public DrawTarget {
public:
    int drawWidth() const override { return width; }
    void setDrawWidth(int w) override { width = w; }
    void line(double x1, double y1, double x2, double y2, Colour colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour, width});
        if (throwOnLine)
            throw std::runtime_error("target failed");
    }
    int width = 7;
    bool throwOnLine = false;
    std::vector<RecordedLine> lines;
};

// Applies "R=2;Phase=90" style steps and checks the invariant after each one; a direction
// taken from the components must lie in [0, 360).
void applySteps(Zeiger& z, const QString& steps)
{
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split('=');
        const QString name = parts[0];
        const double v = parts[1].toDouble();
        if (name == "R")
            z.setR(v);
        else if (name == "Phase")
            z.setPhase(v);
        else if (name == "X")
            z.setX(v);
        else if (name == "Y")
            z.setY(v);
        else
            QFAIL(qPrintable("unknown step " + step));
        const double phaseRadians = z.phase() / 180 * Zeiger::Pi;
        // The tolerance grows with |r| so that large lengths are not held to an absolute error.
        // The phase range is checked only after X or Y, because setPhase may keep values such as
        // 450.
        QVERIFY2(std::fabs(z.x() - z.r() * std::cos(phaseRadians)) < 1e-9 * (1 + std::fabs(z.r())),
                 qPrintable("X out of step after " + step));
        QVERIFY2(std::fabs(z.y() - z.r() * std::sin(phaseRadians)) < 1e-9 * (1 + std::fabs(z.r())),
                 qPrintable("Y out of step after " + step));
        if (name == "X" || name == "Y")
            QVERIFY2(z.phase() >= 0 && z.phase() < 360, qPrintable("direction range after " + step));
    }
}

}  // namespace

class ZeigerTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsBlackZeroPhasorOfWidthOne();
    void propertiesStayInStep_data();
    void propertiesStayInStep();
    void directionOfTinyNegativeYStaysBelowFullTurn();
    void paintDrawsFromFootAndRestoresWidth();
    void paintRoundsComponentsToSinglePrecision();
    void paintRestoresWidthWhenTargetThrows();
    void overflowingLengthKeepsFieldsSetBeforeIt();
    void nonFiniteValueChangesNothing();
};

void ZeigerTest::startsAsBlackZeroPhasorOfWidthOne()
{
    const Zeiger z;
    QCOMPARE(z.x(), 0.0);
    QCOMPARE(z.y(), 0.0);
    QCOMPARE(z.r(), 0.0);
    QCOMPARE(z.phase(), 0.0);
    QCOMPARE(z.farbe(), slitpattern::rgb(0, 0, 0));
    QCOMPARE(int(z.dicke()), 1);
}

void ZeigerTest::propertiesStayInStep_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("phase");

    QTest::newRow("phase 90 with R = 2") << "R=2;Phase=90" << 0.0 << 2.0 << 2.0 << 90.0;
    QTest::newRow("X = -1, Y = 0") << "X=-1;Y=0" << -1.0 << 0.0 << 1.0 << 180.0;
    QTest::newRow("X = 0, Y = -3") << "X=0;Y=-3" << 0.0 << -3.0 << 3.0 << 270.0;
    // A zero vector reports direction 90 rather than 0.
    QTest::newRow("X = Y = 0 points up") << "X=0;Y=0" << 0.0 << 0.0 << 0.0 << 90.0;
    QTest::newRow("3-4-5 triangle") << "X=3;Y=4" << 3.0 << 4.0 << 5.0 << 53.13010235415598;
    QTest::newRow("fourth quadrant") << "X=1;Y=-1" << 1.0 << -1.0 << std::sqrt(2.0) << 315.0;
    QTest::newRow("R after phase keeps direction") << "Phase=150;R=4" << 4 * std::cos(150 * M_PI / 180)
                                                   << 2.0 << 4.0 << 150.0;
    // A negative R keeps the phase of 30 and flips both components: -2 cos 30 = -sqrt(3) and -2
    // sin 30 = -1.
    QTest::newRow("negative R flips the components") << "Phase=30;R=-2" << -std::sqrt(3.0) << -1.0
                                                     << -2.0 << 30.0;
    QTest::newRow("phase beyond a full turn") << "R=1;Phase=450" << 0.0 << 1.0 << 1.0 << 450.0;
    // After Phase = 450, x is only close to 0 because of rounding. Writing X = 0 then recomputes
    // the direction from (0, 1) and gives 90.
    QTest::newRow("writing X re-reads the direction") << "R=1;Phase=450;X=0" << 0.0 << 1.0 << 1.0
                                                      << 90.0;
}

void ZeigerTest::propertiesStayInStep()
{
    QFETCH(QString, steps);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, r);
    QFETCH(double, phase);
    Zeiger z;
    applySteps(z, steps);
    QVERIFY2(std::fabs(z.x() - x) < 1e-12, qPrintable(QString::number(z.x(), 'g', 17)));
    QVERIFY2(std::fabs(z.y() - y) < 1e-12, qPrintable(QString::number(z.y(), 'g', 17)));
    QVERIFY2(std::fabs(z.r() - r) < 1e-12, qPrintable(QString::number(z.r(), 'g', 17)));
    QVERIFY2(std::fabs(z.phase() - phase) < 1e-9, qPrintable(QString::number(z.phase(), 'g', 17)));
}

void ZeigerTest::directionOfTinyNegativeYStaysBelowFullTurn()
{
    Zeiger z;
    z.setX(1);
    // A tiny negative y gives a direction just below zero. Wrapping it by adding 360 would round
    // to exactly 360, which would fall outside [0, 360).
    z.setY(-1e-300);
    QVERIFY(z.phase() < 360);
    QVERIFY(z.phase() >= 0);
}

void ZeigerTest::paintDrawsFromFootAndRestoresWidth()
{
    Zeiger z;
    z.setX(10);
    z.setY(5);
    z.setFarbe(slitpattern::rgb(255, 0, 0));
    z.setDicke(3);
    RecordingTarget target;
    // The line runs from the foot (100, 100) to (110, 95): x is added and y is subtracted, so a
    // positive y points up on screen.
    z.paint(target, 100, 100);
    QCOMPARE(target.lines.size(), std::size_t(1));
    const RecordedLine& l = target.lines.front();
    QCOMPARE(l.x1, 100.0);
    QCOMPARE(l.y1, 100.0);
    QCOMPARE(l.x2, 110.0);
    QCOMPARE(l.y2, 95.0);
    QCOMPARE(l.colour, slitpattern::rgb(255, 0, 0));
    QCOMPARE(l.widthWhileDrawing, 3);
    QCOMPARE(target.width, 7);
}

void ZeigerTest::paintRoundsComponentsToSinglePrecision()
{
    Zeiger z;
    z.setX(1.0 / 3);
    z.setY(-2.0 / 3);
    RecordingTarget target;
    // The end point is the float sum of the foot and each component rounded to float, so an exact
    // double sum would not match.
    z.paint(target, 0.1f, 0.2f);
    const RecordedLine& l = target.lines.front();
    QCOMPARE(l.x2, double(0.1f + float(1.0 / 3)));
    QCOMPARE(l.y2, double(0.2f - float(-2.0 / 3)));
}

void ZeigerTest::paintRestoresWidthWhenTargetThrows()
{
    Zeiger z;
    z.setDicke(5);
    RecordingTarget target;
    target.throwOnLine = true;
    // The failing line was still drawn with the phasor's width of 5, and the target's own width of
    // 7 is back after the exception.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, z.paint(target, 0, 0));
    QCOMPARE(target.lines.front().widthWhileDrawing, 5);
    QCOMPARE(target.width, 7);
}

void ZeigerTest::overflowingLengthKeepsFieldsSetBeforeIt()
{
    Zeiger z;
    z.setX(1.5e308);   // R = 1.5e308 is still finite, the diagonal is not
    QCOMPARE(z.r(), 1.5e308);
    // The hypotenuse of two 1.5e308 components overflows. y is already stored by then, but r and
    // the phase keep their values from before the call.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, z.setY(1.5e308));
    QCOMPARE(z.y(), 1.5e308);
    QCOMPARE(z.r(), 1.5e308);
    QCOMPARE(z.phase(), 0.0);
}

void ZeigerTest::nonFiniteValueChangesNothing()
{
    Zeiger z;
    z.setR(2);
    z.setPhase(45);
    const double x = z.x(), y = z.y();
    // Each setter rejects a NaN or infinite value before changing anything, so all four values
    // stay as they were after setting R = 2 and Phase = 45.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, z.setR(std::nan("")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, z.setPhase(INFINITY));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, z.setX(-INFINITY));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, z.setY(std::nan("")));
    QCOMPARE(z.x(), x);
    QCOMPARE(z.y(), y);
    QCOMPARE(z.r(), 2.0);
    QVERIFY(std::fabs(z.phase() - 45) < 1e-12);
}

QTEST_APPLESS_MAIN(ZeigerTest)
#include "zeiger_test.moc"
