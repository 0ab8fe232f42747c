/*
 * Drives the edge demonstration headlessly through a Run and checks what a user sees. It covers
 * the wavelength question and which answers it takes, the scan's bars and first curve, and
 * cancelling. It checks which surface clicks compute a chain and how the run button and hint
 * change after a chain or an explanation. It also covers erasing the last chain or all of them,
 * and leaving during the scan. Helpers open the window, or open it and finish a scan, count
 * exactly coloured pixels in a device rectangle, and close the newest explanation window. Tests
 * settle after each action, except where they step the scheduler by hand to stop the scan part
 * way.
 */
#include <QtTest>

#include "halb_run.h"

#include "explanation_window.h"
#include "frmHalb.h"
#include "script.h"
#include "units.h"

using halb::frmHalb;
using halb_test::Run;

class EdgeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void scanDrawsThePatternAndTheFirstCurve();
    void wavelengthAnswers_data();
    void wavelengthAnswers();
    void cancelLeavesTheRunButtonHiddenUntilTheText();
    void clicksBeforeThePatternAreIgnored();
    void clickRules_data();
    void clickRules();
    void explanationAfterThePatternLeavesTheRunButtonWaiting();
    void finishedPressErasesOnlyTheLastCurve();
    void eraseAllWipesThePhasorSideAndKeepsTheWavelength();
    void leavingDuringTheScanEndsIt();
};

namespace {

// Compared for exact equality with surface pixels: red marks the drawn curves, blue the bars and a
// curve's resultant.
const QColor kRed(254, 0, 0);
const QColor kBlue(0, 0, 255);

frmHalb* opened(Run& run)
{
    frmHalb* w = run.menu()->openEdge();
    run.settle();
    return w;
}

// Opens the edge window, presses run and answers the wavelength question; callers read the
// finished pattern and its first curve straight after.
frmHalb* scanned(Run& run, const QString& nanometres = QStringLiteral("633"))
{
    frmHalb* w = opened(run);
    w->pressRun();
    run.settle();
    run.answer(nanometres);
    return w;
}

// A null area means the whole image; the loops include the bottom and right edges, so a 3x2
// rectangle visits six pixels.
int countColour(const QImage& image, QColor colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QRect deviceRect(const shell::Surface& s, QPointF a, QPointF b)
{
    // Clipped to the image so countColour never reads past its edges, even for corners that lie
    // off the surface.
    return QRect(s.toDevice(a), s.toDevice(b)) & s.image().rect();
}

void closeExplanation(Run& run, QWidget* owner)
{
    // The newest explanation is taken; with none, the QVERIFY fails the test and returns before
    // any click.
    const auto windows = owner->findChildren<shell::ExplanationWindow*>();
    QVERIFY(!windows.isEmpty());
    windows.last()->button(QStringLiteral("OKButton"))->click();
    run.settle();
}

}  // namespace

void EdgeWindowTest::scanDrawsThePatternAndTheFirstCurve()
{
    Run run;
    frmHalb* w = opened(run);
    w->pressRun();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge WL "));
    // The run button stays hidden while the question is open.
    QVERIFY(!w->button("cmdStart")->isVisible());
    run.answer("633");
    QCOMPARE(w->barsDrawn(), 366);
    QVERIFY(w->patternReady());
    QCOMPARE(w->mode(), frmHalb::Mode::Finished);
    QPushButton* start = w->button("cmdStart");
    QVERIFY(start->isVisible());
    // Visible but disabled: after the scan the window waits for a click on the pattern.
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("   Diagramm    anklicken "));
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    const shell::Surface& s = w->surface();
    // The bar at the shadow boundary ends about 58.6 left of the screen, the dotted mark of
    // the undisturbed amplitude stands 115.5 left of it.
    QCOMPARE(s.pixelAt({610 - 58.6 + 2, 175}), kBlue);
    QCOMPARE(s.pixelAt({610 - 58.6 - 2, 175}), QColor(Qt::white));
    QVERIFY(std::abs(w->undisturbedAmplitude() - 115.5) < 0.05);
    QCOMPARE(s.pixelAt({610 - w->undisturbedAmplitude(), 100}), QColor(Qt::black));
    // Deep in the shadow only a stub of about 4 is left.
    QCOMPARE(s.pixelAt({610 - 2, 365}), kBlue);
    QCOMPARE(s.pixelAt({610 - 6, 365}), QColor(Qt::white));
    // The curve of the point just above the surface is shown at once.
    QCOMPARE(int(w->lastCurve().size()), 401);
    // Row -1 gives 2 * (175 - (-1)) = 352, by the same rule clickRules checks.
    QCOMPARE(w->curveHeight(), 352.0);
    QCOMPARE(w->lastCurve().front(), QPointF(140, 200));
    QVERIFY(countColour(s.image(), kRed, deviceRect(s, {0, 0}, {315, 455})) > 100);
    QCOMPARE(*w->wavelength(), 633.0);
}

void EdgeWindowTest::wavelengthAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("accepted");   // 0: asked again
    // Zero, out-of-range, negative, non-numeric, decimal-comma and overflowing answers are asked
    // again; the range 400 to 800 includes both ends.
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("below") << "399.99" << 0.0;
    QTest::newRow("above") << "800.01" << 0.0;
    QTest::newRow("negative") << "-633" << 0.0;
    QTest::newRow("word") << "rot" << 0.0;
    QTest::newRow("comma") << "6,5e2" << 0.0;
    QTest::newRow("overflow") << "1e999" << 0.0;
    // A number with leading blanks or trailing letters is taken at its value.
    QTest::newRow("blank then number") << "  500" << 500.0;
    QTest::newRow("number then text") << "700nm" << 700.0;
    QTest::newRow("exponent") << "4.5e2" << 450.0;
    QTest::newRow("lowest") << "400" << 400.0;
    QTest::newRow("highest") << "800" << 800.0;
}

void EdgeWindowTest::wavelengthAnswers()
{
    QFETCH(QString, answer);
    QFETCH(double, accepted);
    Run run;
    frmHalb* w = opened(run);
    w->pressRun();
    run.settle();
    run.answer(answer);
    // A refused answer draws no bars and sets no wavelength; a valid 633 then finishes the check.
    if (accepted == 0) {
        QCOMPARE(run.question(), QStringLiteral("Wellenlänge WL "));
        QCOMPARE(w->barsDrawn(), 0);
        QVERIFY(!w->wavelength());
        run.answer("633");
        accepted = 633;
    }
    QVERIFY(!run.asking());
    QCOMPARE(*w->wavelength(), accepted);
    QCOMPARE(w->barsDrawn(), 366);
}

void EdgeWindowTest::cancelLeavesTheRunButtonHiddenUntilTheText()
{
    Run run;
    frmHalb* w = opened(run);
    w->pressRun();
    run.settle();
    // Cancelling the question ends in NotRun, with the run button still hidden.
    run.cancel();
    QVERIFY(!run.asking());
    QPushButton* start = w->button("cmdStart");
    QVERIFY(!start->isVisible());
    QCOMPARE(w->mode(), frmHalb::Mode::NotRun);
    // The scene stays: the edge, black, below the boundary.
    QCOMPARE(w->surface().pixelAt({320, 300}), QColor(Qt::black));
    // Clicks in NotRun neither bring the run button back nor show the erase button.
    w->pressSurface({500, 200});
    run.settle();
    QVERIFY(!start->isVisible());
    QVERIFY(!w->button("cmdLösch")->isVisible());
    // Closing the explanation window is what brings the run button back, enabled and captioned to
    // start again.
    w->button("cmdText")->click();
    run.settle();
    closeExplanation(run, w);
    QVERIFY(start->isVisible());
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("&Weiter"));
    // A press then asks for the wavelength anew, and the scan runs in full.
    start->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge WL "));
    run.answer("633");
    QCOMPARE(w->barsDrawn(), 366);
}

void EdgeWindowTest::clicksBeforeThePatternAreIgnored()
{
    Run run;
    frmHalb* w = opened(run);
    const QImage before = w->surface().image();
    w->pressSurface({500, 200});
    run.settle();
    QCOMPARE(w->surface().image(), before);
    QVERIFY(!run.asking());
    QCOMPARE(w->mode(), frmHalb::Mode::NotRun);

    // While the question is open and while the scan runs.
    w->pressRun();
    run.settle();
    // A click while the question is open neither answers nor closes it.
    w->pressSurface({500, 200});
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge WL "));
    // Answered directly, without settling, so the scan can be stopped part way: fifty scheduler
    // steps leave it between 0 and 366 bars.
    shell::InputBox::current()->answer(QStringLiteral("633"));
    for (int i = 0; i < 50; ++i)
        run.headless.scheduler.runNext();
    QVERIFY(w->barsDrawn() > 0 && w->barsDrawn() < 366);
    // Clicks on both sides during the scan are dropped; settling afterwards draws no chain for
    // them.
    w->pressSurface({500, 100});
    w->pressSurface({100, 100});
    QVERIFY(!w->button("cmdLösch")->isVisible());
    run.settle();
    QCOMPARE(w->barsDrawn(), 366);
    QCOMPARE(w->chainsDrawn(), 1);   // the one after the scan, nothing of the clicks
    // No click was taken, so the asked row is still the initial top row 0.
    QCOMPARE(w->lastRow(), 0.0);
}

void EdgeWindowTest::clickRules_data()
{
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<double>("row");   // the row whose curve follows
    // An x above 310 is the pattern side, where rows up to 359 ask for their own chain; row 360
    // has no bar and computes nothing.
    QTest::newRow("pattern side") << QPointF(500, 359) << true << 359.0;
    QTest::newRow("below the bars") << QPointF(500, 360) << false << 0.0;
    QTest::newRow("just right of the phasor side") << QPointF(310.5, 40) << true << 40.0;
    // An x of exactly 310 counts as the phasor side, which repeats the last row (0 before any
    // click) at any height, even 400.
    QTest::newRow("phasor side reuses the top") << QPointF(310, 40) << true << 0.0;
    QTest::newRow("phasor side low") << QPointF(100, 400) << true << 0.0;
}

void EdgeWindowTest::clickRules()
{
    QFETCH(QPointF, click);
    QFETCH(bool, computes);
    QFETCH(double, row);
    Run run;
    frmHalb* w = scanned(run);
    const QImage before = w->surface().image();
    w->pressSurface(click);
    run.settle();
    QPushButton* start = w->button("cmdStart");
    QVERIFY(start->isVisible());
    // The erase-all button shows after any click once the pattern stands, whether or not it
    // computes.
    QVERIFY(w->button("cmdLösch")->isVisible());
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
    QCOMPARE(w->lastRow(), row);
    QCOMPARE(w->chainsDrawn(), computes ? 2 : 1);
    // A dropped click changes no pixel and leaves the run button disabled.
    if (!computes) {
        QCOMPARE(w->surface().image(), before);
        QVERIFY(!start->isEnabled());
        return;
    }
    // Row 359 gives 2 * (175 - 359) = -368, row 40 gives 270, and row 0 gives 350.
    QCOMPARE(w->curveHeight(), 2 * (175 - row));
    QCOMPARE(w->mode(), frmHalb::Mode::Finished);
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("Letzten Zeiger löschen"));
    QCOMPARE(start->font().pixelSize(), shell::Units::fontPixels(10));
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
    // A second click on the phasor side asks for the same row again.
    w->pressSurface({50, 50});
    run.settle();
    QCOMPARE(w->curveHeight(), 2 * (175 - row));
}

void EdgeWindowTest::explanationAfterThePatternLeavesTheRunButtonWaiting()
{
    // After a click the run button offers to erase; once the explanation was read it waits
    // for the next click on the pattern instead, and the curve stays.
    Run run;
    frmHalb* w = scanned(run);
    w->pressSurface({500, 100});
    run.settle();
    QPushButton* start = w->button("cmdStart");
    QVERIFY(start->isEnabled());
    const int chains = w->chainsDrawn();
    const QImage before = w->surface().image();
    w->button("cmdText")->click();
    run.settle();
    closeExplanation(run, w);
    QVERIFY(start->isVisible());
    // Closing the explanation takes back the offer to erase, without erasing.
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("   Diagramm    anklicken "));
    QCOMPARE(w->chainsDrawn(), chains);
    QCOMPARE(w->surface().image(), before);
    // The next click on the pattern draws one more chain and offers erasing again.
    w->pressSurface({500, 200});
    run.settle();
    QVERIFY(start->isEnabled());
    QCOMPARE(w->chainsDrawn(), chains + 1);
}

void EdgeWindowTest::finishedPressErasesOnlyTheLastCurve()
{
    Run run;
    frmHalb* w = scanned(run, "800");
    w->button("cmdLösch")->show();
    // The phasor side is wiped, so only the two chains drawn below are on it.
    w->clearChains();
    w->pressSurface({500, 300});   // a small spiral in the shadow
    run.settle();
    const std::vector<QPointF> shadowCurve = w->lastCurve();
    w->pressSurface({500, 40});    // a wide one on the bright side, leaving the surface
    run.settle();
    const std::vector<QPointF> brightCurve = w->lastCurve();
    shell::Surface& s = w->surface();
    const QRect side = deviceRect(s, {0, 0}, {315, 455});
    const int bothRed = countColour(s.image(), kRed, side);
    // Part of the bright curve lies at negative x, off the surface.
    QVERIFY(std::any_of(brightCurve.begin(), brightCurve.end(), [](QPointF p) { return p.x() < 0; }));

    // The press erases the last chain only: red drops but stays above zero, and the shadow curve's
    // resultant stays blue.
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(w->lastCurve().empty());
    const int left = countColour(s.image(), kRed, side);
    QVERIFY(left > 0 && left < bothRed);
    QVERIFY(countColour(s.image(), kBlue, side) > 0);   // the shadow curve's resultant
    int brightStillRed = 0;
    // Every tenth point of the erased curve that falls on the image is sampled, and fewer than
    // five red pixels are tolerated.
    for (std::size_t k = 0; k < brightCurve.size(); k += 10)
        brightStillRed += s.image().rect().contains(s.toDevice(brightCurve[k])) && s.pixelAt(brightCurve[k]) == kRed;
    QVERIFY2(brightStillRed < 5, qPrintable(QString::number(brightStillRed)));
    // The middle of the shadow curve's 401 points is still red.
    QCOMPARE(s.pixelAt(shadowCurve[200]), kRed);
    QPushButton* start = w->button("cmdStart");
    // After erasing, the run button waits again, disabled, for a click on the pattern.
    QCOMPARE(start->text(), QStringLiteral("   Diagramm    anklicken "));
    QVERIFY(!start->isEnabled());
    QCOMPARE(w->mode(), frmHalb::Mode::Finished);
}

void EdgeWindowTest::eraseAllWipesThePhasorSideAndKeepsTheWavelength()
{
    Run run;
    frmHalb* w = scanned(run);
    w->pressSurface({500, 100});
    run.settle();
    w->pressSurface({500, 250});
    run.settle();
    shell::Surface& s = w->surface();
    // The phasor side below the title band; the band above holds the wavelength text.
    const QRect side = deviceRect(s, {5, 30}, {315, 380});
    QVERIFY(countColour(s.image(), kRed, side) > 0);
    const QRect title = deviceRect(s, {20, 20}, {200, 32});
    const QImage wavelengthText = s.image().copy(title);
    // Erase-all removes every red and blue pixel from that side but keeps the title text, which
    // has black pixels to compare, and it resets the hint.
    w->button("cmdLösch")->click();
    run.settle();
    QCOMPARE(countColour(s.image(), kRed, side), 0);
    QCOMPARE(countColour(s.image(), kBlue, side), 0);
    QCOMPARE(s.image().copy(title), wavelengthText);
    QVERIFY(countColour(wavelengthText, Qt::black) > 20);
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    // The pattern itself stays.
    QCOMPARE(s.pixelAt({608, 175}), kBlue);
}

void EdgeWindowTest::leavingDuringTheScanEndsIt()
{
    Run run;
    frmHalb* w = opened(run);
    w->pressRun();
    run.settle();
    shell::InputBox::current()->answer(QStringLiteral("633"));
    // Twenty steps stop the scan part way, so cmdNeu arrives while the pass still runs.
    for (int i = 0; i < 20; ++i)
        run.headless.scheduler.runNext();
    QPointer<frmHalb> window(w);
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!window);
    // Leaving ends the pass: no script pass remains, and the sub-menu is shown.
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(EdgeWindowTest)
#include "edge_window_test.moc"
