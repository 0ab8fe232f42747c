/*
 * Exercises the 5d window, where a curve is drawn by moving the pointer column by column. A
 * fixture opens the window through the menu and maps column i to x = 5i + 1. It clicks the run
 * button twice: the first click fills the gaps, the second analyses. The checks cover which
 * columns count as drawn, their values, the filled gaps, the analysis results and pixel colours of
 * the fill and synthesis.
 */
#include <QtTest>

#include "frmFour3.h"
#include "window_helpers.h"

#include <cmath>

using namespace shell;
using fourier::frmFour3;
using fourier::HandCurve;
using fourier_test::colourNear;
using fourier_test::moveOver;

namespace {

const QColor kGreen(0, 170, 0);
const QColor kRed(255, 0, 0);

struct ByHand5d : fourier_test::Run {
    QPointer<frmFour3> window;

    ByHand5d()
    {
        window = openMenu()->openByHand();
        settle();
    }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    // A column's x is 5 times its index plus 1; with held false the pointer moves without drawing.
    void draw(int column, double y, bool held = true) { moveOver(window->surface(), {5.0 * column + 1, y}, held); }
    void clickRun()
    {
        fourier_test::click(window, "cmdStart");
        settle();
    }
};

}  // namespace

class HandCurveWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theRunButtonWaitsForTheRightPartOfTheField();
    void aColumnOnTheAxisCountsAsDrawn();
    void theFirstClickFillsTheGapsFromTheLeft();
    void aLineAlongTheAxisGivesASynthesisOnTheAxis();
    void theSecondClickAnalysesAndEnds();
};

void HandCurveWindowTest::theRunButtonWaitsForTheRightPartOfTheField()
{
    ByHand5d d;
    QCOMPARE(d.window->windowTitle(), QStringLiteral("5d) Fourier-Analyse und Synthese von Hand (Sinus und Kosinus)"));
    QVERIFY(!d.runButton()->isEnabled());
    QCOMPARE(d.runButton()->text(), QStringLiteral("&Analyse (2-mal)"));
    // Pressing before the curve reaches the right part of the field leaves the runner at stage 1.
    d.window->pressRun();   // a press before the curve is complete does nothing
    d.settle();
    QCOMPARE(d.window->runner().stage(), 1);
    QVERIFY(!d.window->curve().drawn(8));
    d.draw(110, 150, false);
    QVERIFY(!d.runButton()->isEnabled());
    // Reaching column 111 enables the run button even without the button held. Column 110 is not
    // enough, and the column itself is not drawn.
    d.draw(111, 150, false);   // without the button held
    QVERIFY(d.runButton()->isEnabled());
    QVERIFY(!d.window->curve().drawn(111));
    // y = 300 lies below the field, so even a held move draws nothing.
    d.draw(111, 300, true);   // below the field: nothing is drawn
    QVERIFY(!d.window->curve().drawn(111));
}

void HandCurveWindowTest::aColumnOnTheAxisCountsAsDrawn()
{
    ByHand5d d;
    // The pointer arrives in whole device pixels: the axis row lies within a unit of 170.
    d.draw(20, 170);
    // A column's value is y - 170 in whole device pixels, so y = 170 gives almost 0. The later
    // move to 220 must not replace it.
    const double onTheAxis = d.window->curve().value(20);
    QVERIFY(std::abs(onTheAxis) < 1);
    d.draw(20, 220);
    QVERIFY(d.window->curve().drawn(20));
    QCOMPARE(d.window->curve().value(20), onTheAxis);
    d.draw(21, 120);
    d.draw(21, 130);
    // y = 120 gives about -50; the second move to 130 is ignored.
    QVERIFY(std::abs(d.window->curve().value(21) + 50) < 1);
    QVERIFY(colourNear(d.window->surface(), {105, 120}, Qt::black, 1));
}

void HandCurveWindowTest::theFirstClickFillsTheGapsFromTheLeft()
{
    ByHand5d d;
    d.draw(30, 140);
    d.draw(33, 200);
    d.draw(115, 200, false);
    d.clickRun();
    QCOMPARE(d.runButton()->text(), QStringLiteral("&Analyse (2. Klick)"));
    QVERIFY(d.runButton()->isEnabled());
    const HandCurve& c = d.window->curve();
    // Column 10 lies left of the first drawn column and is filled with 0. Columns 31 and 32 copy
    // column 30, and every column past 33 copies column 33.
    QCOMPARE(c.value(10), 0.0);
    QCOMPARE(c.value(31), c.value(30));
    QCOMPARE(c.value(32), c.value(30));
    QCOMPARE(c.value(120), c.value(33));
    QVERIFY(std::abs(c.value(30) + 30) < 1);
    // The filled parts are drawn green, at the height of the value they copy.
    QVERIFY(colourNear(d.window->surface(), {5 * 31, 140}, kGreen, 1));
    QVERIFY(colourNear(d.window->surface(), {5 * 100, 200}, kGreen, 1));
    QVERIFY(!c.analysed());
}

void HandCurveWindowTest::aLineAlongTheAxisGivesASynthesisOnTheAxis()
{
    ByHand5d d;
    for (int i = 8; i <= 121; ++i)
        d.draw(i, 170);
    d.clickRun();
    d.clickRun();
    const HandCurve& c = d.window->curve();
    QVERIFY(c.analysed());
    // Within a unit of the axis (whole device pixels), so every coefficient is tiny.
    QVERIFY(std::abs(c.mean()) < 0.12);
    for (int n = 1; n <= HandCurve::harmonics; ++n) {
        QVERIFY(std::abs(c.cosineCoefficient(n)) < 0.25);
        QVERIFY(std::abs(c.sineCoefficient(n)) < 0.25);
    }
    // The synthesis is drawn red at x = 360 + 2x. For the line on the axis it stays near y = 350.
    QVERIFY(colourNear(d.window->surface(), {360 + 2 * 60, 350}, kRed, 1));
}

void HandCurveWindowTest::theSecondClickAnalysesAndEnds()
{
    ByHand5d d;
    for (int i = 8; i <= 121; ++i)
        d.draw(i, 170 + 40 * std::sin(2 * M_PI * 2 * i / 121));
    d.clickRun();
    d.clickRun();
    const HandCurve& c = d.window->curve();
    QVERIFY(c.analysed());
    QVERIFY(!d.runButton()->isEnabled());
    QVERIFY(!d.window->waitingForClick());
    // Two periods over 121 columns make the second sine coefficient dominate the fifth.
    QVERIFY(std::abs(c.sineCoefficient(2)) > 10 * std::abs(c.sineCoefficient(5)));
    // The synthesis, drawn at five times its value, reproduces the curve at 0.6 of its size.
    const double x = 40;
    QVERIFY(colourNear(d.window->surface(), {360 + 2 * x, 350 + 5 * c.synthesis(int(x))}, kRed, 1));
    QVERIFY(std::abs(5 * c.synthesis(int(x)) - 0.605 * c.value(int(x))) < 1.0);
    // The curve can no longer be extended.
    d.draw(50, 100);
    // After the second click a held move no longer changes a column: column 50 keeps its drawn
    // sine value.
    QVERIFY(std::abs(d.window->curve().value(50) - 40 * std::sin(2 * M_PI * 2 * 50 / 121)) < 1.0);
}

QTEST_MAIN(HandCurveWindowTest)
#include "hand_curve_window_test.moc"
