/*
 * Drives the slit-diffraction window (frmFres) through a headless Run. The window is opened from
 * the menu and its run button is clicked, and `Run::answer` then feeds the four input boxes. The
 * tests check how the window reacts. They cover rejected answers, which are asked again, and a
 * cancel in any box, which leaves only the menu button. They also cover the drawn pattern and the
 * rules for clicks on it, erasing one chain or all of them, and leaving the window while the scan
 * still runs. Pixel checks read the window's surface image, using device coordinates mapped from
 * the surface's own coordinates.
 */
#include <QtTest>

#include "halb_run.h"

#include "explanation_window.h"
#include "frmFres.h"
#include "script.h"
#include "units.h"

using halb::frmFres;
using halb_test::Run;

// Each slot with a `_data` twin runs once per row that the twin adds.
class SlitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void cancelInAnyBoxLeavesOnlyTheMenuButton_data();
    void cancelInAnyBoxLeavesOnlyTheMenuButton();
    void scanDrawsThePatternAndHidesTheRunButton();
    void clickRules_data();
    void clickRules();
    void eraseByTheRunButtonWidensTheNextChainOnly();
    void eraseAllWipesThePhasorSide();
    void leavingDuringTheScanEndsIt();
};

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// Titles of the four input boxes in the order they are asked; tests compare `run.question()` with
// these to see which box is open.
const QStringList kTitles{"Abstand Quelle-Spalt ", "Abstand  Spalt-Schirm ", " Spalt-Weite ", "Wellenlänge WL "};
// Answers the window accepts, in the same order as kTitles; the checks after a full scan expect
// exactly these values back from the slit model.
const QStringList kRecommended{"300", "250", "55", "3.2"};

// Opens the slit window through the menu and lets pending events run, so the window is shown
// before the caller touches its buttons.
frmFres* opened(Run& run)
{
    frmFres* w = run.menu()->openSlit();
    run.settle();
    return w;
}

// Opens the window, clicks the run button and answers every box in turn. With the default answers
// the slit model is set up and the tests expect the pattern scanned afterwards.
frmFres* scanned(Run& run, const QStringList& answers = kRecommended)
{
    frmFres* w = opened(run);
    w->button("cmdStart")->click();
    run.settle();
    for (const QString& a : answers)
        run.answer(a);
    return w;
}

// Counts the pixels of exactly this colour inside the rectangle. QRect's right and bottom are
// inclusive, so QRect(0, 0, 2, 2) visits 4 pixels. The caller must keep the rectangle inside the
// image.
int countColour(const QImage& image, QColor colour, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Left part of the surface where the chains are drawn, mapped to device pixels and intersected
// with the image rectangle so that countColour never reads past the image edge.
QRect phasorSide(const shell::Surface& s) { return QRect(s.toDevice({30, 50}), s.toDevice({315, 380})) & s.image().rect(); }

}  // namespace

// Each row names the box (0 to 3) and one answer that box must refuse; "1e400" is past the range
// of a double.
void SlitWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a below") << 0 << "49.9";
    QTest::newRow("a above") << 0 << "1000001";
    QTest::newRow("a word") << 0 << "weit";
    QTest::newRow("a overflow") << 0 << "1e400";
    QTest::newRow("b zero") << 1 << "0";
    QTest::newRow("b above") << 1 << "1000.5";
    QTest::newRow("b negative") << 1 << "-250";
    QTest::newRow("w below") << 2 << ".99";
    QTest::newRow("w above") << 2 << "101";
    QTest::newRow("w comma") << 2 << ",5";
    QTest::newRow("lambda zero") << 3 << "0";
    QTest::newRow("lambda below") << 3 << ".19";
    QTest::newRow("lambda above") << 3 << "10.01";
    QTest::newRow("lambda point") << 3 << ".";
}

// Earlier boxes get their recommended answers, the chosen box gets the refused one, and then the
// rest are answered normally. The window must end with the same model as after a clean run.
void SlitWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(int, box);
    QFETCH(QString, answer);
    Run run;
    frmFres* w = opened(run);
    w->button("cmdStart")->click();
    run.settle();
    for (int i = 0; i < box; ++i)
        run.answer(kRecommended[i]);
    // The title confirms that the chosen box, not an earlier or later one, is the one open.
    QCOMPARE(run.question(), kTitles[box]);
    run.answer(answer);
    // The same title after the refused answer shows that the box was asked again rather than
    // skipped.
    QCOMPARE(run.question(), kTitles[box]);
    // No slit model exists while any box is still open.
    QVERIFY(!w->slit());
    for (int i = box; i < 4; ++i)
        run.answer(kRecommended[i]);
    // After the fourth accepted answer no box is left open, and the slit model exists.
    QVERIFY(!run.asking());
    QVERIFY(w->slit());
    QCOMPARE(w->slit()->sourceDistance(), 300.0);
    QCOMPARE(w->slit()->screenDistance(), 250.0);
    QCOMPARE(w->slit()->width(), 55.0);
    QCOMPARE(w->slit()->wavelength(), 3.2);
    // The scan is expected to have reached all 350 rows.
    QCOMPARE(w->rowsScanned(), 350);
}

// One row per box, named after its title.
void SlitWindowTest::cancelInAnyBoxLeavesOnlyTheMenuButton_data()
{
    QTest::addColumn<int>("box");
    for (int box = 0; box < 4; ++box)
        QTest::newRow(qPrintable(kTitles[box])) << box;
}

// Cancels the chosen box after answering the ones before it. The window must then stay at stage
// Start with no model, and only the menu button must still lead anywhere.
void SlitWindowTest::cancelInAnyBoxLeavesOnlyTheMenuButton()
{
    QFETCH(int, box);
    Run run;
    frmFres* w = opened(run);
    w->button("cmdStart")->click();
    run.settle();
    for (int i = 0; i < box; ++i)
        run.answer(kRecommended[i]);
    // Cancelling ends the questions, and the later boxes are never asked.
    run.cancel();
    QVERIFY(!run.asking());
    QPushButton* start = w->button("cmdStart");
    QVERIFY(!start->isVisible());
    QCOMPARE(w->stage(), int(frmFres::Start));
    QVERIFY(!w->slit());
    // No click on the surface and no explanation brings the run button back.
    w->pressSurface({500, 175});
    run.settle();
    w->button("cmdText")->click();
    run.settle();
    // The explanation window is a child of the slit window; the last child found is taken as the
    // one just opened.
    const auto windows = w->findChildren<shell::ExplanationWindow*>();
    QVERIFY(!windows.isEmpty());
    windows.last()->button(QStringLiteral("OKButton"))->click();
    run.settle();
    QVERIFY(!start->isVisible());
    QVERIFY(!w->button("cmdLösch")->isVisible());
    QVERIFY(!run.asking());
    // QPointer turns null when the window is deleted, so it shows whether the menu button closed
    // and destroyed it.
    QPointer<frmFres> window(w);
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!window);
    // Leaving the window brings back the submenu it was opened from.
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

// After a full scan the window waits for a click on the pattern, the run button is hidden and its
// caption asks for that click.
void SlitWindowTest::scanDrawsThePatternAndHidesTheRunButton()
{
    Run run;
    frmFres* w = scanned(run);
    QCOMPARE(w->rowsScanned(), 350);
    QCOMPARE(w->stage(), int(frmFres::Waiting));
    QVERIFY(w->patternReady());
    QPushButton* start = w->button("cmdStart");
    QVERIFY(!start->isVisible());
    QCOMPARE(start->text(), QStringLiteral("&Diagramm anklicken"));
    const shell::Surface& s = w->surface();
    // On the axis the bar is about 116 long, 15 rows off it about 190.
    QCOMPARE(s.pixelAt({640 - 116 + 2, 175}), kBlue);
    QCOMPARE(s.pixelAt({640 - 116 - 2, 175}), QColor(Qt::white));
    QCOMPARE(s.pixelAt({640 - 190 + 2, 190}), kBlue);
    QCOMPARE(s.pixelAt({640 - 190 + 2, 160}), kBlue);
    // Near the bottom row (350) the bar is only about 8 long.
    QCOMPARE(s.pixelAt({640 - 8 + 2, 350}), kBlue);
    QCOMPARE(s.pixelAt({640 - 8 - 2, 350}), QColor(Qt::white));
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
}

// A click point, whether that click must compute a chain, and the row the window must record as
// lastRow.
void SlitWindowTest::clickRules_data()
{
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<double>("row");
    QTest::newRow("pattern") << QPointF(500, 160) << true << 160.0;
    // A click below the last scanned row computes nothing, and lastRow stays 0.
    QTest::newRow("below the pattern") << QPointF(500, 360) << false << 0.0;
    QTest::newRow("phasor side before any row") << QPointF(200, 100) << true << 0.0;
}

// Each click, whether it computes or not, shows the run button and the "erase all" button and
// leaves the stage at Waiting. Only a computing click adds a chain of 401 points whose end matches
// the model's sum for that row.
void SlitWindowTest::clickRules()
{
    QFETCH(QPointF, click);
    QFETCH(bool, computes);
    QFETCH(double, row);
    Run run;
    frmFres* w = scanned(run);
    // Copied before the click so that a click which computes nothing can be shown to leave the
    // surface unchanged.
    const QImage before = w->surface().image();
    w->pressSurface(click);
    run.settle();
    QPushButton* start = w->button("cmdStart");
    QVERIFY(start->isVisible());
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
    QVERIFY(w->button("cmdLösch")->isVisible());
    QCOMPARE(w->lastRow(), row);
    QCOMPARE(w->stage(), int(frmFres::Waiting));
    if (!computes) {
        QCOMPARE(w->chainsDrawn(), 0);
        QCOMPARE(w->surface().image(), before);
        return;
    }
    QCOMPARE(w->chainsDrawn(), 1);
    QCOMPARE(int(w->lastChain().size()), 401);
    // The chain's end is its sum, three times enlarged, from (140, 200).
    const halb::PhasorSum sum = w->slit()->sum(row - 175);
    QVERIFY(std::abs(w->lastChain().back().x() - (140 + 3 * sum.s)) < 1e-9);
    // The surface's y axis points down, so the cosine part is subtracted from 200.
    QVERIFY(std::abs(w->lastChain().back().y() - (200 - 3 * sum.c)) < 1e-9);
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("Letzten Zeiger löschen"));
    // The run button, now an "erase last chain" button, uses the 10-point font size given by
    // Units.
    QCOMPARE(start->font().pixelSize(), shell::Units::fontPixels(10));
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
}

// Erasing the last chain with the run button clears the phasor side and sets the width for the
// next chain to 2. That chain draws visibly more red, and the chain after it is back to width 1.
void SlitWindowTest::eraseByTheRunButtonWidensTheNextChainOnly()
{
    Run run;
    frmFres* w = scanned(run);
    shell::Surface& s = w->surface();
    const QRect side = phasorSide(s);
    w->pressSurface({500, 200});
    run.settle();
    // The red pixels of one chain at width 1 serve as the baseline for the wider chain below.
    const int thin = countColour(s.image(), kRed, side);
    QVERIFY(thin > 100);
    QCOMPARE(w->chainWidth(), 1);

    w->button("cmdStart")->click();
    run.settle();
    // Neither the red chain nor its blue resultant leaves any pixel behind.
    QCOMPARE(countColour(s.image(), kRed, side), 0);
    QCOMPARE(countColour(s.image(), kBlue, side), 0);
    QVERIFY(w->lastChain().empty());
    QCOMPARE(w->chainWidth(), 2);
    QVERIFY(w->button("cmdStart")->isEnabled());

    w->pressSurface({500, 200});
    run.settle();
    const int wide = countColour(s.image(), kRed, side);
    // A width of 2 must give more than one and a half times the red pixels of the thin chain; for
    // example, 300 thin pixels need over 450.
    QVERIFY2(wide > thin * 3 / 2, qPrintable(QStringLiteral("%1 against %2").arg(wide).arg(thin)));
    QCOMPARE(w->chainWidth(), 1);
    // The next chain, without an erase between, is thin again: it adds about as much red as
    // the first did.
    w->button("cmdLösch")->click();
    run.settle();
    w->pressSurface({500, 200});
    run.settle();
    // Erasing all chains and redrawing the same row at width 1 must give exactly the baseline
    // count again.
    QCOMPARE(countColour(s.image(), kRed, side), thin);
}

// Two chains are drawn and then the "erase all" button is pressed. All red must leave the phasor
// side, while the source label and the pattern stay and the hint text returns to its first
// wording.
void SlitWindowTest::eraseAllWipesThePhasorSide()
{
    Run run;
    frmFres* w = scanned(run);
    shell::Surface& s = w->surface();
    w->pressSurface({500, 120});
    run.settle();
    w->pressSurface({500, 230});
    run.settle();
    // Area of the source label at the left edge; it must survive the erase byte for byte.
    const QRect source = QRect(s.toDevice({0, 180}), s.toDevice({40, 192}));
    const QImage sourceLabel = s.image().copy(source);
    w->button("cmdLösch")->click();
    run.settle();
    QCOMPARE(countColour(s.image(), kRed, phasorSide(s)), 0);
    QCOMPARE(s.image().copy(source), sourceLabel);
    QCOMPARE(w->controls().label("Text2")->text(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    QCOMPARE(s.pixelAt({638, 175}), kBlue);   // the pattern stays
}

// Leaves the window halfway through the scan. The window must be destroyed and no script pass may
// survive it.
void SlitWindowTest::leavingDuringTheScanEndsIt()
{
    Run run;
    frmFres* w = opened(run);
    w->button("cmdStart")->click();
    run.settle();
    for (int i = 0; i < 3; ++i)
        run.answer(kRecommended[i]);
    // The fourth answer goes straight to the open box, and then only 40 scheduler steps are run,
    // so the scan stops part way.
    shell::InputBox::current()->answer(QStringLiteral("3.2"));
    for (int i = 0; i < 40; ++i)
        run.headless.scheduler.runNext();
    // The scan must have started but not finished.
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 350);
    // A click on the unfinished pattern is ignored.
    w->pressSurface({500, 175});
    QCOMPARE(w->chainsDrawn(), 0);
    QPointer<frmFres> window(w);
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!window);
    // Script::passesAlive counts running passes; zero means that closing the window also ended the
    // scan.
    QCOMPARE(shell::Script::passesAlive(), 0);
}

// QTEST_MAIN supplies main(), and the .moc include holds the meta-object code for the Q_OBJECT
// class declared in this .cpp.
QTEST_MAIN(SlitWindowTest)
#include "slit_window_test.moc"
