/*
 * Drives the narrow-grating demonstration as a user would, through Run: it opens the window,
 * presses Start, answers the input boxes, and steps or settles the event loop. Each case then
 * checks the window's stage, its button captions and hint, and the pixels of the pattern surface
 * and the chain picture. The order of the stages comes from the calls made: the questions must be
 * answered before the scan fills the rows, and a scanned pattern must exist before a click on the
 * surface draws a phasor chain. The remaining cases cover pacing by the speed slider, erasing and
 * redrawing the last chain, clearing, the explanation window, and closing the window while a chain
 * is being drawn.
 */
#include <QtTest>

#include "grating_run.h"

#include "script.h"

#include <QApplication>
#include <QWindow>
#include <QScrollBar>

using gitter::frmGitter;
using gitter::NarrowGrating;
using grating_test::countColour;
using grating_test::Run;

class GratingNarrowTest : public QObject {
    Q_OBJECT
private slots:
    void scanDrawsTheWholeScreen_data();
    void scanDrawsTheWholeScreen();
    void answersOutsideTheRangesAreAskedAgain_data();
    void answersOutsideTheRangesAreAskedAgain();
    void cancelEndsThePressAndTheNextStartsAfresh_data();
    void cancelEndsThePressAndTheNextStartsAfresh();
    void clicksBeforeThePatternAreIgnored();
    void clickDuringTheScanIsIgnored();
    void clickPicksTheRow_data();
    void clickPicksTheRow();
    void shortChainsGrowAtTheSlidersPace_data();
    void shortChainsGrowAtTheSlidersPace();
    void pressesEraseTheLastChainAndDrawItAgain();
    void clearButtonEmptiesThePicture();
    void textWindowLeavesTheDemonstrationUsable();
    void leavingDuringAChainEndsIt();
};

namespace {

// Intensity bars are drawn in pure blue, and the chains in red with the value 254; pixels are
// compared with these exact colours.
const QColor kBlue(0, 0, 255);
const QColor kChainRed(254, 0, 0);

// A point belongs to a bar when the pattern surface has exactly the bar blue there.
bool barReaches(frmGitter* w, double x, double row) { return w->surface().pixelAt({x, row}) == kBlue; }

}  // namespace

void GratingNarrowTest::scanDrawsTheWholeScreen_data()
{
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("slits");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<int>("firstOrderRow");   // 0: none checked
    // With 633 nm and 0.05 mm, the first order lies 137 rows from the axis row 175, so at row 38
    // and at the mirrored row 350 − 38 = 312.
    QTest::newRow("light, recommended") << "l" << "6" << ".05" << "633" << 175 - 137;
    QTest::newRow("light, double slit") << "l" << "2" << ".05" << "633" << 175 - 137;
    QTest::newRow("cm, recommended") << "c" << "5" << "10" << "3.2" << 0;
    QTest::newRow("cm, one slit") << "c" << "1" << "10" << "3.2" << 0;
}

void GratingNarrowTest::scanDrawsTheWholeScreen()
{
    QFETCH(QString, wave);
    QFETCH(QString, slits);
    QFETCH(QString, constant);
    QFETCH(QString, lambda);
    QFETCH(int, firstOrderRow);
    Run run;
    frmGitter* w = run.narrowScanned(wave, slits, constant, lambda);
    QCOMPARE(w->stage(), frmGitter::Waiting);
    QVERIFY(!run.asking());
    // The scan has covered every row from the first to the last, 356 rows in all.
    QCOMPARE(w->rowsScanned(), NarrowGrating::lastRow - NarrowGrating::firstRow + 1);
    QCOMPARE(w->grating()->slits(), slits.toInt());
    QCOMPARE(w->enteredConstant(), constant);
    QVERIFY(w->chainPicture().isVisible() && w->chainPicture().isEnabled());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral(" "));
    QCOMPARE(w->hint(), QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken; Tempo der Zeigeraddition regelbar."));
    // The central bar is 250 long: from 369 to 619.
    QVERIFY(barReaches(w, 372, 175));
    QVERIFY(barReaches(w, 617, 175));
    QVERIFY(!barReaches(w, 365, 175));
    if (firstOrderRow) {
        QVERIFY(barReaches(w, 375, firstOrderRow));
        QVERIFY(barReaches(w, 375, 350 - firstOrderRow));
    }
    // No bar beyond the last scanned row.
    QVERIFY(!barReaches(w, 617, NarrowGrating::lastRow + 3));
}

void GratingNarrowTest::answersOutsideTheRangesAreAskedAgain_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("repeated");
    // "L", "l " and "licht" are each asked again, which gives 3 repeats before "l" is accepted.
    QTest::newRow("wave type must be exactly l or c") << QStringList{"L", "l ", "licht", "l", "6", ".05", "633"} << 6 << 3;
    // 1.9 is rejected, and 2.4 is accepted and rounded to 2 slits.
    QTest::newRow("light: one slit is too few") << QStringList{"l", "1.9", "2.4", ".05", "633"} << 2 << 1;
    QTest::newRow("light: N is rounded") << QStringList{"l", "6.6", ".05", "633"} << 7 << 0;
    // "0", "5.5" and ",05" are rejected for g, since a comma is not taken as a decimal point. Then
    // 399 and 801 are rejected for λ, which gives 5 repeats in total.
    QTest::newRow("light: g and λ ranges") << QStringList{"l", "6", "0", "5.5", ",05", ".01", "399", "801", "800"} << 6
                                           << 5;
    // A first 0.4 fails for N, 25 fails for g, and then 0.4 and 11 fail for λ, which gives 4
    // repeats; one slit is accepted.
    QTest::newRow("cm: one slit is allowed") << QStringList{"c", "0.4", "1", "25", "20", "0.4", "11", "10"} << 1 << 4;
}

void GratingNarrowTest::answersOutsideTheRangesAreAskedAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(int, slits);
    QFETCH(int, repeated);
    Run run;
    frmGitter* w = run.openNarrow();
    run.press(w);
    int asked = 0;
    for (const QString& a : answers) {
        QVERIFY2(run.asking(), qPrintable(a));
        const QString before = run.question();
        run.answer(a);
        // An answer counts as repeated when the same question is still being asked after it.
        asked += run.asking() && run.question() == before;
    }
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), frmGitter::Waiting);
    QCOMPARE(w->grating()->slits(), slits);
    QCOMPARE(asked, repeated);
}

void GratingNarrowTest::cancelEndsThePressAndTheNextStartsAfresh_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("wave");
    // 0 to 3 answers are given before Cancel, so each of the four questions gets cancelled once
    // for each wave kind.
    for (int n = 0; n < 4; ++n) {
        QTest::addRow("light, cancel question %d", n + 1) << n << "l";
        QTest::addRow("cm, cancel question %d", n + 1) << n << "c";
    }
}

void GratingNarrowTest::cancelEndsThePressAndTheNextStartsAfresh()
{
    QFETCH(int, answered);
    QFETCH(QString, wave);
    Run run;
    frmGitter* w = run.openNarrow();
    run.press(w);
    const QStringList answers = wave == "l" ? QStringList{"l", "6", ".05"} : QStringList{"c", "5", "10"};
    for (int i = 0; i < answered; ++i)
        run.answer(answers[i]);
    run.cancel();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), frmGitter::Start);
    QVERIFY(!w->grating());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&S t a r t"));
    // A click on the surface finds no pattern: nothing happens.
    w->pressSurface({500, 175});
    run.settle();
    QVERIFY(!run.asking());
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("  "));
    // The next press begins with the wave type.
    run.press(w);
    QCOMPARE(run.question(), QStringLiteral("Wahlmöglichkeit der Wellenart"));
    for (const char* a : {"l", "3", ".05", "633"})
        run.answer(a);
    QCOMPARE(w->stage(), frmGitter::Waiting);
}

void GratingNarrowTest::clicksBeforeThePatternAreIgnored()
{
    Run run;
    frmGitter* w = run.openNarrow();
    const QImage before = w->surface().image();
    for (QPointF at : {QPointF(500, 175), QPointF(100, 100), QPointF(500, 370)})
        w->pressSurface(at);
    run.settle();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), frmGitter::Start);
    QCOMPARE(w->surface().image(), before);
    QVERIFY(w->chainPicture().isHidden());
    QVERIFY(!w->button("cmdText")->isEnabled());
}

void GratingNarrowTest::clickDuringTheScanIsIgnored()
{
    Run run;
    frmGitter* w = run.openNarrow();
    run.press(w);
    for (const char* a : {"l", "6", ".05"})
        run.answer(a);
    // The wavelength is answered directly, and the scan is then advanced by hand for 100 steps, so
    // it is left partly done.
    shell::InputBox::current()->answer("633");
    for (int i = 0; i < 100; ++i)
        run.step();
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 356);
    w->pressSurface({500, 100});
    w->button("cmdStart")->click();
    // Neither the click nor the Start press started a second pass; only the scan is still running.
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QCOMPARE(w->rowsScanned(), 356);
    QCOMPARE(w->stage(), frmGitter::Waiting);
    QCOMPARE(w->segmentsDrawn(), 0);
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("  "));
}

void GratingNarrowTest::clickPicksTheRow_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<int>("chains");
    QTest::addColumn<double>("height");   // of the last chain
    // Heights are (175 − row)·1000, so row 100 gives 75000. A click below the scan still sets the
    // caption and a height of −185000, but it draws no chain. A click left of the pattern with no
    // earlier row uses 175000.
    QTest::newRow("on the pattern") << QList<QPointF>{{500, 100}} << 1 << 75000.0;
    QTest::newRow("below the scan: caption only") << QList<QPointF>{{500, 360}} << 0 << -185000.0;
    QTest::newRow("left of the pattern, before any row") << QList<QPointF>{{200, 300}} << 1 << 175000.0;
    // A fractional row is kept (140.5 gives 34500), and a later click left of the pattern draws
    // the same row again, which makes two chains.
    QTest::newRow("left repeats the last row") << QList<QPointF>{{500, 140.5}, {300, 20}} << 2 << 34500.0;
    QTest::newRow("below after a row keeps it") << QList<QPointF>{{400, 175}, {400, 380}} << 1 << 0.0;
}

void GratingNarrowTest::clickPicksTheRow()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(int, chains);
    QFETCH(double, height);
    Run run;
    frmGitter* w = run.narrowScanned("l", "20", ".05", "633");
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
    }
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
    // Each chain of this 20-slit grating adds 20 segments.
    QCOMPARE(w->segmentsDrawn(), 20 * chains);
    QCOMPARE(w->screenHeight(), height);
    if (chains) {
        QCOMPARE(w->stage(), frmGitter::ChainShown);
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Letzten Zeiger löschen"));
        QCOMPARE(w->button("cmdStart")->font().pointSizeF(), shell::Units::font("MS Sans Serif", 10).pointSizeF());
        const std::vector<gitter::Phasor> expected = w->grating()->chain(height);
        // The last chain point must equal the model's own chain at that height exactly.
        QCOMPARE(w->lastChain().back().c, expected.back().c);
        QVERIFY(countColour(w->chainPicture().image(), kChainRed) > 0);
    } else {
        QCOMPARE(w->stage(), frmGitter::Waiting);
        QCOMPARE(countColour(w->chainPicture().image(), kChainRed), 0);
    }
}

void GratingNarrowTest::shortChainsGrowAtTheSlidersPace_data()
{
    QTest::addColumn<QString>("slits");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("paced");
    // Up to 10 slits each phasor is paced by the slider; with 11 the chain is drawn without a
    // delay.
    QTest::newRow("6 slits, fastest") << "6" << 2 << true;
    QTest::newRow("10 slits, default") << "10" << 200 << true;
    QTest::newRow("11 slits: at once") << "11" << 200 << false;
}

void GratingNarrowTest::shortChainsGrowAtTheSlidersPace()
{
    QFETCH(QString, slits);
    QFETCH(int, slider);
    QFETCH(bool, paced);
    Run run;
    frmGitter* w = run.narrowScanned("l", slits, ".05", "633");
    w->findChild<QScrollBar*>("hspSpeed")->setValue(slider);
    const int n = slits.toInt();
    w->pressSurface({500, 175});
    // One phasor a step, each followed by the frame delay of the constant 5000 (none beyond 10).
    const double dtt = w->runner().calibration();
    const auto delay = std::chrono::microseconds(
        std::llround((std::floor(5000 / dtt) * slider + 1) * dtt));
    for (int k = 1; k <= n; ++k) {
        QCOMPARE(w->segmentsDrawn(), k);
        std::chrono::microseconds longest{0};
        // The loop steps until the next segment appears or the chain is done, and keeps the
        // longest delay the scheduler used. That delay must match the expected pace within 1 µs.
        while (w->segmentsDrawn() == k && w->stage() != frmGitter::ChainShown && run.step())
            longest = std::max(longest, run.headless.scheduler.lastDelay());
        QVERIFY(std::abs((longest - (paced ? delay : std::chrono::microseconds(0))).count()) <= 1);
    }
    run.settle();
    QCOMPARE(w->segmentsDrawn(), n);
    QCOMPARE(w->stage(), frmGitter::ChainShown);
}

void GratingNarrowTest::pressesEraseTheLastChainAndDrawItAgain()
{
    Run run;
    frmGitter* w = run.narrowScanned("l", "6", ".05", "633");
    shell::Surface& picture = w->chainPicture();
    w->pressSurface({500, 120});
    run.settle();
    const QImage first = picture.image();
    QVERIFY(countColour(first, kChainRed) > 0);
    QVERIFY(countColour(first, kBlue) > 0);
    // This chain is drawn on top of the first one.
    w->pressSurface({500, 175});   // the central row: a straight chain upwards
    run.settle();
    const QImage both = picture.image();
    // The last chain is wiped in the background colour; the earlier one stays.
    run.press(w);
    QCOMPARE(w->stage(), frmGitter::Waiting);
    QVERIFY(!w->phasorMode());
    const QImage afterWipe = picture.image();
    QVERIFY(afterWipe != both);
    int lost = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            lost += first.pixel(x, y) != afterWipe.pixel(x, y) && first.pixelColor(x, y) == kChainRed;
    // Only red pixels that the wiped chain drew over are lost from the first chain, and there are
    // fewer than 10 of them.
    QVERIFY(lost < 10);   // only where the straight chain crossed the first
    // A press in the waiting stage draws the chain of the current row again.
    run.press(w);
    QCOMPARE(w->stage(), frmGitter::ChainShown);
    QCOMPARE(picture.image(), both);
    // The segment count keeps growing across draws: 6 for the first chain, 6 for the central one
    // and 6 for its redraw make 18.
    QCOMPARE(w->segmentsDrawn(), 18);
}

void GratingNarrowTest::clearButtonEmptiesThePicture()
{
    Run run;
    frmGitter* w = run.narrowScanned("c", "5", "10", "3.2");
    w->pressSurface({500, 150});
    run.settle();
    w->controls().label("lblZahl")->setText(" ");
    w->button("cmdLösch")->click();
    const QImage image = w->chainPicture().image();
    QCOMPARE(countColour(image, kChainRed) + countColour(image, kBlue), 0);
    // After clearing, every pixel of the chain picture is white, while the stage and the hint stay
    // as they were.
    QCOMPARE(countColour(image, Qt::white), image.width() * image.height());
    QCOMPARE(w->stage(), frmGitter::ChainShown);   // the stage stays
    QCOMPARE(w->hint(), QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken; Tempo der Zeigeraddition regelbar."));
}

void GratingNarrowTest::textWindowLeavesTheDemonstrationUsable()
{
    Run run;
    frmGitter* w = run.narrowScanned("l", "12", ".05", "633");
    QVERIFY(w->button("cmdText")->isEnabled());
    w->button("cmdText")->click();
    auto* text = w->findChild<shell::ExplanationWindow*>();
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    QCOMPARE(text->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    // It stays in front of the demonstration, and so of the cover, as the program's windows do.
    QVERIFY(text->windowHandle() && text->windowHandle()->transientParent() == w->windowHandle());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Diagramm anklicken"));
    // A second press of the text button shows the same window.
    w->button("cmdText")->click();
    // The second click shows the existing window instead of creating another one.
    QCOMPARE(w->findChildren<shell::ExplanationWindow*>().size(), 1);
    // The script is not held: a click on the pattern draws its chain meanwhile.
    w->pressSurface({500, 60});
    run.settle();
    QCOMPARE(w->stage(), frmGitter::ChainShown);
    QCOMPARE(w->segmentsDrawn(), 12);
    // Leaving the demonstration takes the text with it.
    QPointer<shell::ExplanationWindow> guard(text);
    w->button("cmdNeu")->click();
    run.settle();
    // The window is checked through a QPointer, because leaving may have deleted it rather than
    // only hidden it.
    QVERIFY(!guard || !guard->isVisible());
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

void GratingNarrowTest::leavingDuringAChainEndsIt()
{
    Run run;
    frmGitter* w = run.narrowScanned("l", "6", ".05", "633");
    w->pressSurface({500, 175});
    // The test steps only until two segments are drawn, so the close arrives while the chain is
    // still being drawn.
    while (w->segmentsDrawn() < 2)
        QVERIFY(run.step());
    QPointer<frmGitter> guard(w);
    w->close();   // the window manager's close runs the menu button's steps
    run.settle();
    QVERIFY(!guard);
    // Closing ends the running chain pass, and the sub-menu is shown again.
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(GratingNarrowTest)
#include "grating_narrow_test.moc"
