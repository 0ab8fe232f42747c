/*
 * Drives the single-slit window frmSpalt through a test Run, which opens it from the menu, answers
 * its input boxes and lets pending events settle. Each case builds the window with opened, or with
 * scanned, which presses the run button and then answers the wave type, the wavelength and the
 * width in that order. The case then checks the stage, the buttons and labels, and pixels of both
 * the main surface and the phasor picture picZ. The data-driven cases vary how far the questions
 * were answered before the action they check.
 */
#include <QtTest>

#include "gitter_run.h"

#include "frmGitter.h"
#include "frmSpalt.h"
#include "script.h"

using gitter::frmSpalt;
using gitter_test::Run;

class SingleSlitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clicksBeforeThePatternAreIgnored_data();
    void clicksBeforeThePatternAreIgnored();
    void patternOfLightHasItsCentralBarAndDarkRows();
    void clickedRowShowsItsChainAndTheButtonWipesIt();
    void clickLeftOfThePatternRepeatsTheLastRow();
    void clickBelowTheScreenOnlyOffersTheClearButton();
    void clearButtonEmptiesThePhasorPicture();
    void emptyAnswerEndsThePressAndTheNextAsksFromTheStart_data();
    void emptyAnswerEndsThePressAndTheNextAsksFromTheStart();
    void answersOutsideTheRangeAreAskedAgain_data();
    void answersOutsideTheRangeAreAskedAgain();
    void leavingAlsoClosesTheGratingWindow();
};

namespace {

frmSpalt* opened(Run& run)
{
    frmSpalt* w = run.menu()->openSingleSlit();
    // Settling after opening lets the window finish its start-up before a test reads its surface
    // or presses it.
    run.settle();
    return w;
}

frmSpalt* scanned(Run& run, const QString& type, const QString& lambda, const QString& width)
{
    frmSpalt* w = opened(run);
    w->pressRun();
    run.settle();
    // The answers must come in the order the window asks for them; a rejected value would leave
    // that question open and the later answers would go to it.
    run.answer(type);
    run.answer(lambda);
    run.answer(width);
    return w;
}

shell::Surface& picZ(frmSpalt* w) { return *w->controls().pictureBox(QStringLiteral("picZ")); }

// Counts only pixels whose colour equals the given one exactly; a picture is entirely that colour
// when the count equals its width times its height.
int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

void SingleSlitWindowTest::clicksBeforeThePatternAreIgnored_data()
{
    QTest::addColumn<int>("answers");   // how far the first press got
    // -1 never presses the run button; 0 presses it and leaves the wave type question open; 2
    // answers "l" and "633" and leaves the width question open.
    QTest::newRow("not pressed") << -1;
    QTest::newRow("wave type open") << 0;
    QTest::newRow("width open") << 2;
}

void SingleSlitWindowTest::clicksBeforeThePatternAreIgnored()
{
    QFETCH(int, answers);
    Run run;
    frmSpalt* w = opened(run);
    if (answers >= 0) {
        w->pressRun();
        run.settle();
        const QString given[] = {"l", "633"};
        for (int i = 0; i < answers; ++i)
            run.answer(given[i]);
    }
    const QImage before = w->surface().image();
    // One click sits inside the pattern area on the axis row and one lies left of it, the two
    // regions that act once a pattern exists.
    for (QPointF at : {QPointF(500, 175), QPointF(100, 100)}) {
        w->pressSurface(at);
        run.settle();
    }
    QCOMPARE(w->stage(), int(frmSpalt::Start));
    QVERIFY(!w->phasorMode());
    QVERIFY(!picZ(w).isVisible());
    QVERIFY(!w->button("cmdLösch")->isVisible());
    QCOMPARE(w->surface().image(), before);
    // The question box stays open exactly when the run button was pressed, so the clicks neither
    // answered it nor closed it.
    QCOMPARE(run.asking(), answers >= 0);
}

void SingleSlitWindowTest::patternOfLightHasItsCentralBarAndDarkRows()
{
    Run run;
    frmSpalt* w = scanned(run, "l", "633", ".2");
    QCOMPARE(w->stage(), int(frmSpalt::Pattern));
    // These are the expected bar count and central bar value for the answers "l", "633", ".2"; the
    // central bar is compared to within 0.01.
    QCOMPARE(w->barsDrawn(), 375);
    QVERIFY(std::abs(w->centralBar() - 235.29) < 0.01);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Diagramm  anklicken "));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QCOMPARE(w->controls().label("lblZahl")->text(), QStringLiteral("Klick auf Beugungsdiagramm liefert Zeiger"));
    QVERIFY(picZ(w).isVisible());
    const shell::Surface& s = w->surface();
    // The central bar reaches from 374.7 to the screen; nothing red left of it on that row.
    QCOMPARE(s.pixelAt({380, 175}), QColor(255, 0, 0));
    QCOMPARE(s.pixelAt({600, 175}), QColor(255, 0, 0));
    QVERIFY(s.pixelAt({365, 175}) != QColor(255, 0, 0));
    // About 91 rows off the axis the bars vanish; halfway out they are long.
    QVERIFY(s.pixelAt({600, 175 + 91}) != QColor(255, 0, 0));
    QVERIFY(s.pixelAt({600, 175 - 91}) != QColor(255, 0, 0));
    QCOMPARE(s.pixelAt({560, 175 + 45}), QColor(255, 0, 0));
    QVERIFY(s.pixelAt({500, 175 + 45}) != QColor(255, 0, 0));
}

void SingleSlitWindowTest::clickedRowShowsItsChainAndTheButtonWipesIt()
{
    Run run;
    frmSpalt* w = scanned(run, "l", "633", ".2");
    const QImage empty = picZ(w).image();
    // Before any click the phasor picture has no blue pixel; after a click it must have more than
    // 100 blue and 20 red pixels.
    QCOMPARE(countColour(empty, QColor(0, 0, 255)), 0);
    w->pressSurface({500, 140});
    run.settle();
    QCOMPARE(w->stage(), int(frmSpalt::Chain));
    QCOMPARE(w->chainsDrawn(), 1);
    // The remembered row is the y of the click, kept as exactly 140.
    QCOMPARE(w->lastClickedRow(), 140.0);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Letzten Zeiger löschen"));
    QVERIFY(w->button("cmdStart")->isEnabled());
    QCOMPARE(w->controls().label("lblZahl")->text(),
             QStringLiteral("Beugungsdiagramm oder Zeiger-Lösch-Taste anklicken"));
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
    QVERIFY(countColour(picZ(w).image(), QColor(0, 0, 255)) > 100);
    QVERIFY(countColour(picZ(w).image(), QColor(255, 0, 0)) > 20);
    // In the Chain stage the run button wipes the last phasor chain and returns the window to
    // Pattern with that button disabled again.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmSpalt::Pattern));
    QVERIFY(!w->phasorMode());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Diagramm  anklicken "));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // The wipe leaves no trace of the chain, its resultant or its tip.
    QCOMPARE(countColour(picZ(w).image(), QColor(0, 0, 255)), 0);
    QCOMPARE(countColour(picZ(w).image(), QColor(255, 0, 0)), 0);
}

void SingleSlitWindowTest::clickLeftOfThePatternRepeatsTheLastRow()
{
    Run run;
    // This case takes the "c" branch, whose wavelength and width answers differ from the light
    // case.
    frmSpalt* w = scanned(run, "c", "3.2", "10");
    w->pressSurface({500, 120});
    run.settle();
    const QImage first = picZ(w).image();
    w->button("cmdStart")->click();
    run.settle();
    // x = 100 lies left of the pattern, so the y of 300 is ignored and the remembered row 120 is
    // drawn again; the equal images show the redraw matches the first chain exactly.
    w->pressSurface({100, 300});
    run.settle();
    QCOMPARE(w->lastClickedRow(), 120.0);
    QCOMPARE(w->chainsDrawn(), 2);
    QCOMPARE(picZ(w).image(), first);
}

void SingleSlitWindowTest::clickBelowTheScreenOnlyOffersTheClearButton()
{
    Run run;
    frmSpalt* w = scanned(run, "l", "633", ".2");
    // y = 380 is below the screen area, whose axis row is 175; the click draws no chain and keeps
    // the stage at Pattern, but it shows the clear-all button.
    w->pressSurface({500, 380});
    run.settle();
    QCOMPARE(w->chainsDrawn(), 0);
    QCOMPARE(w->stage(), int(frmSpalt::Pattern));
    QVERIFY(w->button("cmdLösch")->isVisible());
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Alle Zeiger löschen"));
}

void SingleSlitWindowTest::clearButtonEmptiesThePhasorPicture()
{
    Run run;
    frmSpalt* w = scanned(run, "l", "633", ".2");
    for (double row : {140.0, 200.0, 250.0}) {
        w->pressSurface({500, row});
        run.settle();
    }
    QCOMPARE(w->chainsDrawn(), 3);
    // cmdLösch paints picZ fully white while the main surface keeps its pattern.
    w->button("cmdLösch")->click();
    run.settle();
    QCOMPARE(countColour(picZ(w).image(), QColor(0, 0, 255)), 0);
    QCOMPARE(countColour(picZ(w).image(), QColor(255, 255, 255)), picZ(w).image().width() * picZ(w).image().height());
    // The pattern on the right stays.
    QCOMPARE(w->surface().pixelAt({500, 175}), QColor(255, 0, 0));
    // The last chain is gone with the rest: the run button's wipe draws nothing.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(countColour(picZ(w).image(), QColor(255, 255, 255)), picZ(w).image().width() * picZ(w).image().height());
}

void SingleSlitWindowTest::emptyAnswerEndsThePressAndTheNextAsksFromTheStart_data()
{
    // Each row answers zero, one or two questions before the empty answer, so the empty answer
    // lands on the wave type, the light wavelength, the light width or the cm width.
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("wave type") << QStringList{};
    QTest::newRow("light wavelength") << QStringList{"l"};
    QTest::newRow("light width") << QStringList{"l", "633"};
    QTest::newRow("cm width") << QStringList{"c", "3.2"};
}

void SingleSlitWindowTest::emptyAnswerEndsThePressAndTheNextAsksFromTheStart()
{
    QFETCH(QStringList, answers);
    Run run;
    frmSpalt* w = opened(run);
    w->pressRun();
    run.settle();
    for (const QString& a : answers)
        run.answer(a);
    // An empty answer ends the whole press: nothing is asked, the stage is back at Start, the
    // window stays open and no script pass is alive.
    run.answer("");
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmSpalt::Start));
    QVERIFY(w->isVisible());
    QCOMPARE(shell::Script::passesAlive(), 0);
    // The next press starts again from the first question, and a full set of answers then reaches
    // Pattern.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenart"));
    run.answer("c");
    run.answer("3.2");
    run.answer("10");
    QCOMPARE(w->stage(), int(frmSpalt::Pattern));
    QCOMPARE(w->centralBar() > 235, true);
}

void SingleSlitWindowTest::answersOutsideTheRangeAreAskedAgain_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("stillAsking");
    // Each row gives several invalid answers to one question and expects that question still to be
    // open. "L" shows the wave type check is case-sensitive, "0,5" shows a comma is not taken as a
    // decimal point, and "1e999" shows an overflowing number is refused.
    QTest::newRow("wave type") << QStringList{"L", "x", "lc"} << "Wellenart";
    QTest::newRow("light wavelength") << QStringList{"l", "399", "901", "nm"} << "Wellenlänge";
    QTest::newRow("light width") << QStringList{"l", "633", ".09", "1.01", "0,5"} << "Spaltbreite";
    QTest::newRow("cm wavelength") << QStringList{"c", "1.9", "10.5"} << "Wellenlänge";
    QTest::newRow("cm width") << QStringList{"c", "3.2", "4", "51", "1e999"} << "Spaltbreite";
}

void SingleSlitWindowTest::answersOutsideTheRangeAreAskedAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, stillAsking);
    Run run;
    frmSpalt* w = opened(run);
    w->pressRun();
    run.settle();
    for (const QString& a : answers)
        run.answer(a);
    QCOMPARE(run.question(), stillAsking);
    // No slit exists while a question is still open.
    QVERIFY(!w->slit());
}

void SingleSlitWindowTest::leavingAlsoClosesTheGratingWindow()
{
    Run run;
    frmSpalt* w = opened(run);
    // QPointer turns null once the grating window is deleted, which is how the test sees it
    // closed.
    QPointer<gitter::frmGitter> grating = new gitter::frmGitter(run.headless.program);
    grating->show();
    // Leaving the single-slit window through cmdNeu also closes the grating window and shows the
    // sub-menu again.
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!grating);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(SingleSlitWindowTest)
#include "single_slit_window_test.moc"
