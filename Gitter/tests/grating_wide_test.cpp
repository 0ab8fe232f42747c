/*
 * Drives the wide-grating window through the test harness, as a user would: open it from the
 * sub-menu, press the run button, answer the four input boxes in the order N, g, T, λ, then let
 * the scan run to the end. After the scan, clicks on the diffraction pattern draw phasor chains in
 * a second picture. Each test builds its own Run, so no window or script pass carries over between
 * tests. The checks read exact pixel colours from the pattern and the chain picture, and compare
 * the stage, button captions, visibility and the hint text after each step.
 */
#include <QtTest>

#include "grating_run.h"

#include "script.h"

#include <QApplication>

using gitter::frmGitter2;
using gitter::WideGrating;
using grating_test::countColour;
using grating_test::Run;

// Each private slot is one test; QtTest runs a test once for every row that its matching `_data`
// slot adds.
class GratingWideTest : public QObject {
    Q_OBJECT
private slots:
    void scanShowsTheMissingOrders();
    void markersOnlyForOrdersThatLeaveTheGrating_data();
    void markersOnlyForOrdersThatLeaveTheGrating();
    void answersOutsideTheRangesAreAskedAgain_data();
    void answersOutsideTheRangesAreAskedAgain();
    void cancelLeavesTheRunButtonDisabled_data();
    void cancelLeavesTheRunButtonDisabled();
    void clicksBeforeAndDuringTheScanAreIgnored();
    void clickPicksTheRow_data();
    void clickPicksTheRow();
    void pressWipesTheLastChainAndKeepsTheSum();
    void clearButtonHidesThePicture();
    void textIsModalAndEndsWithWeiter();
    void closingTheWindowReturnsToTheMenu();
};

namespace {

// The colour of the pattern's bars and of the chain's phasors. Pixels are compared for exact
// equality, so any other shade counts as not red.
const QColor kRed(255, 0, 0);
// The colour of the order markers in column 612 and of parts of the chain picture; again compared
// exactly.
const QColor kBlue(0, 0, 255);

// Samples the pattern surface at a logical point. Callers round computed order offsets with
// nearbyint so that the sample lands on a whole screen row.
bool red(frmGitter2* w, double x, double row) { return w->surface().pixelAt({x, row}) == kRed; }

}  // namespace

// With wideScanned's defaults (N 8, g 150, T 3, λ 10), the scan must cover all 399 rows, report
// 396 open samples, and then wait for a click on the pattern.
void GratingWideTest::scanShowsTheMissingOrders()
{
    Run run;
    frmGitter2* w = run.wideScanned();
    QCOMPARE(w->stage(), frmGitter2::Waiting);
    QCOMPARE(w->rowsScanned(), 399);
    QCOMPARE(w->grating()->openSamples(), 396);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Diagramm anklicken"));
    QVERIFY(w->button("cmdStart")->isEnabled());
    QVERIFY(w->chainPicture().isHidden() && w->chainPicture().isEnabled());
    QCOMPARE(w->hint(), QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
    // The central bar, about 600 long, runs past the left edge.
    QVERIFY(red(w, 2, 210));
    // Offsets of the orders from the axis row 210, indexed by order number; indexing t[6] below
    // needs at least seven entries.
    const std::vector<double> t = w->grating()->orderOffsets();
    for (int side : {-1, 1}) {
        // Order 1 about 389 from x = 598; orders 3 and 6 on zeros of the slit: no bar.
        QVERIFY(red(w, 598 - 380, std::nearbyint(210 + side * t[1])));
        QVERIFY(!red(w, 598 - 450, std::nearbyint(210 + side * t[1])));
        // Order 2 is still red at x = 508, only 90 to the left of 598.
        QVERIFY(red(w, 598 - 90, std::nearbyint(210 + side * t[2])));
        // Orders 3 and 6 are sampled at x = 590, 8 to the left of 598. Even a very short bar would
        // show there.
        for (int k : {3, 6})
            QVERIFY(!red(w, 590, std::nearbyint(210 + side * t[std::size_t(k)])));
    }
}

// Each row gives the grating constant, the wavelength and the expected number of separate blue
// runs in column 612. N 4 and T 3 are fixed in the test.
void GratingWideTest::markersOnlyForOrdersThatLeaveTheGrating_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<int>("rows");   // rows with a marker within the screen's rows 0 ... 400
    // The expected count is written as 1 + 2·8 + 1, which is 18 runs.
    QTest::newRow("recommended: 13 orders, 9 and 12 partly off") << "150" << "10" << 1 + 2 * 8 + 1;
    QTest::newRow("λ 60, g 10: only order 0") << "10" << "60" << 1;
    QTest::newRow("λ = g/2: orders 0 and 1") << "100" << "50" << 3;
}

void GratingWideTest::markersOnlyForOrdersThatLeaveTheGrating()
{
    QFETCH(QString, constant);
    QFETCH(QString, lambda);
    QFETCH(int, rows);
    Run run;
    frmGitter2* w = run.wideScanned("4", constant, "3", lambda);
    int marked = 0;
    // Counts rising edges only: a row counts when it is blue and the row above it is not. A marker
    // several rows thick therefore counts once.
    for (int row = 0; row <= 400; ++row)
        marked += w->surface().pixelAt({612, double(row)}) == kBlue &&
                  w->surface().pixelAt({612, row - 1.0}) != kBlue;
    QCOMPARE(marked, rows);
}

void GratingWideTest::answersOutsideTheRangesAreAskedAgain_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("repeated");
    QTest::addColumn<double>("slits");
    QTest::newRow("N") << QStringList{"1.99", "20.5", "zwei", "2.5", "150", "3", "10"} << 3 << 2.5;
    QTest::newRow("g") << QStringList{"8", "9.9", "301", "10", "3", "10"} << 2 << 8.0;
    QTest::newRow("T") << QStringList{"8", "150", "1", "1.04", "10.01", "1.05", "10"} << 3 << 8.0;
    QTest::newRow("λ") << QStringList{"8", "150", "3", "0.99", "60.5", "1e999", "60"} << 3 << 8.0;
}

void GratingWideTest::answersOutsideTheRangesAreAskedAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(int, repeated);
    QFETCH(double, slits);
    Run run;
    frmGitter2* w = run.openWide();
    run.press(w);
    int asked = 0;
    // An accepted answer moves the box on to the next question, or closes it after λ. Only a
    // rejected answer leaves the same question text showing.
    for (const QString& a : answers) {
        QVERIFY2(run.asking(), qPrintable(a));
        const QString before = run.question();
        run.answer(a);
        asked += run.asking() && run.question() == before;
    }
    QVERIFY(!run.asking());
    QCOMPARE(asked, repeated);
    QCOMPARE(w->stage(), frmGitter2::Waiting);
    QCOMPARE(w->grating()->slits(), slits);
}

// `answered` runs from 0 to 3, so the cancel falls on question 1, 2, 3 or 4 in turn.
void GratingWideTest::cancelLeavesTheRunButtonDisabled_data()
{
    QTest::addColumn<int>("answered");
    for (int n = 0; n < 4; ++n)
        QTest::addRow("cancel question %d", n + 1) << n;
}

void GratingWideTest::cancelLeavesTheRunButtonDisabled()
{
    QFETCH(int, answered);
    Run run;
    frmGitter2* w = run.openWide();
    run.press(w);
    // Takes the first `answered` entries of N, g, T; with 0, the very first question is cancelled.
    for (int i = 0; i < answered; ++i)
        run.answer(QStringList{"8", "150", "3"}[i]);
    // After a cancel at any question, the grating is gone, the stage is back at Start and the run
    // button is disabled.
    run.cancel();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), frmGitter2::Start);
    QVERIFY(!w->grating());
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // Neither the disabled run button nor a click on the surface may open a box or show the clear
    // button.
    run.press(w);   // a disabled button does nothing
    w->pressSurface({500, 200});
    run.settle();
    QVERIFY(!run.asking());
    QVERIFY(w->button("cmdLösch")->isHidden());
    // The way out is the menu button.
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

// Clicks are checked in three states: before the run button is pressed, while the λ box is open,
// and part way through the scan. None of them may start a chain.
void GratingWideTest::clicksBeforeAndDuringTheScanAreIgnored()
{
    Run run;
    frmGitter2* w = run.openWide();
    w->pressSurface({500, 200});
    run.settle();
    QVERIFY(!run.asking());
    run.press(w);
    for (const char* a : {"8", "150", "3"})
        run.answer(a);
    // This click comes before λ is answered; λ is then answered directly on the open box.
    w->pressSurface({500, 200});   // while a box is open
    shell::InputBox::current()->answer("10");
    // 150 steps leave the scan unfinished; the next check only needs it to be strictly between 0
    // and 399 rows.
    for (int i = 0; i < 150; ++i)
        run.step();
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 399);
    w->pressSurface({500, 200});
    w->pressSurface({100, 200});
    // Still exactly one script pass after the mid-scan clicks, so the clicks did not start a
    // second one.
    QCOMPARE(shell::Script::passesAlive(), 1);
    // Settling finishes the scan; only after that may a click draw a chain.
    run.settle();
    QCOMPARE(w->rowsScanned(), 399);
    QCOMPARE(w->chainsDrawn(), 0);
    QVERIFY(w->button("cmdLösch")->isHidden());
    QVERIFY(w->chainPicture().isHidden());
    QCOMPARE(w->stage(), frmGitter2::Waiting);
}

// `row` is the row whose screen height is expected after the last click. A click below the pattern
// shows an empty picture with the height of row 1. A click left of the pattern before any chain
// uses row 0. A left click after a chain draws a second chain on the same row, 229.5.
void GratingWideTest::clickPicksTheRow_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<int>("chains");
    QTest::addColumn<double>("row");   // of the last chain
    QTest::newRow("on the pattern") << QList<QPointF>{{500, 100}} << 1 << 100.0;
    QTest::newRow("below the pattern: picture only") << QList<QPointF>{{500, 385}} << 0 << 1.0;
    QTest::newRow("left of the pattern, before any row") << QList<QPointF>{{320, 300}} << 1 << 0.0;
    QTest::newRow("left repeats the last row") << QList<QPointF>{{400, 229.5}, {10, 10}} << 2 << 229.5;
}

void GratingWideTest::clickPicksTheRow()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(int, chains);
    QFETCH(double, row);
    Run run;
    frmGitter2* w = run.wideScanned();
    for (QPointF at : clicks) {
        w->pressSurface(at);
        run.settle();
    }
    QVERIFY(w->chainPicture().isVisible());
    QVERIFY(w->button("cmdLösch")->isVisible());
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
    QCOMPARE(w->chainsDrawn(), chains);
    // An exact double comparison, so the window's height must come out of heightOfRow itself, not
    // from a separate formula.
    QCOMPARE(w->screenHeight(), WideGrating::heightOfRow(row));
    const QImage picture = w->chainPicture().image();
    if (chains) {
        QCOMPARE(w->stage(), frmGitter2::ChainShown);
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Letzten Zeiger löschen"));
        QVERIFY(w->button("cmdStart")->isEnabled());
        QCOMPARE(w->hint(), QStringLiteral("Zeiger-Diagramm oder Zeiger-Lösch-Taste anklicken"));
        // The chain holds one more entry than there are samples.
        QCOMPARE(int(w->lastChain().size()), w->grating()->samples() + 1);
        QVERIFY(countColour(picture, kBlue) > 0);
    } else {
        QCOMPARE(w->stage(), frmGitter2::Waiting);
        QCOMPARE(countColour(picture, kRed) + countColour(picture, kBlue), 0);
    }
}

// A click on row 229 draws a chain of more than 100 red pixels, with black text in the area from
// (5,5) to (190,30). Pressing the run button removes every red and blue pixel but leaves that area
// byte-for-byte the same. The chain count keeps rising across the wipe: the next click makes it 2.
void GratingWideTest::pressWipesTheLastChainAndKeepsTheSum()
{
    Run run;
    frmGitter2* w = run.wideScanned();
    shell::Surface& picture = w->chainPicture();
    w->pressSurface({500, 229});   // order 1: a bent chain
    run.settle();
    QVERIFY(countColour(picture.image(), kRed) > 100);
    // toDevice maps logical coordinates to image pixels, so the crop follows the surface's scale.
    const QImage withText = picture.image().copy(QRect(picture.toDevice({5, 5}), picture.toDevice({190, 30})));
    QVERIFY(countColour(withText, Qt::black) > 20);
    run.press(w);
    QCOMPARE(w->stage(), frmGitter2::Waiting);
    QVERIFY(!w->phasorMode());
    QCOMPARE(countColour(picture.image(), kRed) + countColour(picture.image(), kBlue), 0);
    // The sum's text and the origin stay; the run button waits for the next click.
    QCOMPARE(picture.image().copy(QRect(picture.toDevice({5, 5}), picture.toDevice({190, 30}))), withText);
    // The run button stays disabled until the next click on the pattern.
    QVERIFY(!w->button("cmdStart")->isEnabled());
    w->pressSurface({500, 210});
    run.settle();
    QCOMPARE(w->stage(), frmGitter2::ChainShown);
    QCOMPARE(w->chainsDrawn(), 2);
}

// The clear button hides the picture, fills every pixel white and changes the hint. The next click
// shows the picture again.
void GratingWideTest::clearButtonHidesThePicture()
{
    Run run;
    frmGitter2* w = run.wideScanned();
    w->pressSurface({500, 150});
    run.settle();
    w->button("cmdLösch")->click();
    QVERIFY(w->chainPicture().isHidden());
    const QImage image = w->chainPicture().image();
    QCOMPARE(countColour(image, Qt::white), image.width() * image.height());
    QCOMPARE(w->hint(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    // The next click shows it again with the new chain alone.
    w->pressSurface({500, 150});
    run.settle();
    QVERIFY(w->chainPicture().isVisible());
    QVERIFY(countColour(w->chainPicture().image(), kRed) > 0);
}

// cmdText opens a modal window named frmtxtS, and the runner is held while it is open. After OK,
// the run button reads "&Weiter" and still draws the current row's chain.
void GratingWideTest::textIsModalAndEndsWithWeiter()
{
    Run run;
    frmGitter2* w = run.wideScanned();
    w->button("cmdText")->click();
    auto* text = qobject_cast<shell::ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxtS"));
    QVERIFY(w->runner().held());
    text->button("OKButton")->click();
    // Polls, because the modal window goes away only through the event loop.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QVERIFY(!w->runner().held());
    // The run button still draws the chain of the current row.
    run.press(w);
    QCOMPARE(w->stage(), frmGitter2::ChainShown);
}

// Closes the window 40 steps into the scan. The window must be destroyed, no script pass may
// remain, and the sub-menu must be shown again.
void GratingWideTest::closingTheWindowReturnsToTheMenu()
{
    Run run;
    frmGitter2* w = run.openWide();
    run.press(w);
    for (const char* a : {"8", "150", "3"})
        run.answer(a);
    shell::InputBox::current()->answer("10");
    for (int i = 0; i < 40; ++i)
        run.step();
    QVERIFY(w->rowsScanned() < 399);
    // The QPointer turns null once the window is deleted, which is what the later check relies on.
    QPointer<frmGitter2> guard(w);
    w->close();
    run.settle();
    QVERIFY(!guard);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(GratingWideTest)
#include "grating_wide_test.moc"
