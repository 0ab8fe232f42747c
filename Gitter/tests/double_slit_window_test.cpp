/*
 * Qt Test cases that drive the double-slit window through its questions and buttons. They check
 * its stage, the button captions, the count of drawn points and pixels on the film and on picZ.
 * Each case builds its own Run. Mode z finishes in one pass of 380 points, and mode n takes two
 * passes, 760 points in all. Pixel checks compare the leftmost coloured x on a film row with
 * values from the DoubleSlit model, so a changed scale or colour makes a case fail.
 */
#include <QtTest>

#include "gitter_run.h"

#include "frmPhot7.h"
#include "script.h"

#include <QAbstractButton>

using gitter::DoubleSlit;
using gitter::frmPhot7;
using gitter_test::Run;

class DoubleSlitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingAsksAndTheFirstPressStartsTheScan();
    void continuousScanOfBothSlitsTogether();
    void slitsOneAfterTheOtherAddTheirIntensities();
    void singleStepsComputeOnePointEach();
    void singleStepsToTheEndLeaveTheWindow();
    void clicksOnTheFilmOnlyOnceThePictureIsComplete();
    void stopAfterTheCurrentPointAndGoOn();
    void againAsksFromTheStart();
    void emptyAnswerLeavesTheWindow_data();
    void emptyAnswerLeavesTheWindow();
    void answersOutsideTheChoiceAreAskedAgain_data();
    void answersOutsideTheChoiceAreAskedAgain();
};

namespace {

// Leaves the window ready for its first press on cmdStart.
frmPhot7* opened(Run& run, const QString& lambda, const QString& mode)
{
    frmPhot7* w = run.menu()->openDoubleSlit();
    run.settle();
    run.answer(lambda);
    run.answer(mode);
    return w;
}

QString caption(frmPhot7* w) { return w->button("cmdStart")->text(); }

shell::Surface& picZ(frmPhot7* w) { return *w->controls().pictureBox(QStringLiteral("picZ")); }

// The leftmost x (logical, in steps of 0.5) on a film row that shows the colour.
double barStart(frmPhot7* w, double row, QColor colour)
{
    // Scans to the right from x = 300 to 620 in half steps; 1000 means the colour was not found
    // and lies beyond every real x.
    for (double x = 300; x <= 620; x += 0.5)
        if (w->surface().pixelAt({x, row}) == colour)
            return x;
    return 1000;
}

}  // namespace

void DoubleSlitWindowTest::openingAsksAndTheFirstPressStartsTheScan()
{
    Run run;
    frmPhot7* w = run.menu()->openDoubleSlit();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge in nm"));
    // The input box comes prefilled with 633.
    QCOMPARE(shell::InputBox::current()->text(), QStringLiteral("633"));
    run.answer("633");
    QCOMPARE(run.question(), QStringLiteral("Spaltöffnung"));
    run.answer("z");
    QCOMPARE(w->stage(), int(frmPhot7::Scanning));
    QVERIFY(w->continuous());
    QVERIFY(w->controls().option("optDD")->isChecked());
    QCOMPARE(caption(w), QStringLiteral("Weiter"));
    // Answering the questions only prepares the scan; no point is drawn until cmdStart is pressed.
    QCOMPARE(w->pointsDrawn(), 0L);
    QVERIFY(picZ(w).isVisible());
    QCOMPARE(qobject_cast<shell::WrapLabel*>(w->controls().widget("Text1"))->text(),
             QStringLiteral("Zeiger beim Doppelspalt"));
    w->button("cmdStart")->click();
    // The caption turns to &Stop at once, before the event flow is settled.
    QCOMPARE(caption(w), QStringLiteral("&Stop"));
    run.settle();
    QCOMPARE(w->pointsDrawn(), 380L);
}

void DoubleSlitWindowTest::continuousScanOfBothSlitsTogether()
{
    Run run;
    frmPhot7* w = opened(run, "633", "z");
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmPhot7::ScanFinished));
    QVERIFY(w->scanComplete());
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QVERIFY(w->controls().label("lblZahl")->isVisible());
    QCOMPARE(w->controls().label("lblZahl")->text(), QStringLiteral("Intensitäts-Diagramm anklicken"));
    QVERIFY(!w->controls().scrollBar("hsbSpeed")->isVisible());
    QVERIFY(w->button("cmdLösch")->isVisible());
    // Twenty phasors in phase on the axis: 120² × 0.02 = 288 left of the film.
    const double start = barStart(w, 190, QColor(0, 0, 254));
    // With the film's right edge at 620 the bar starts at 620 - 288 = 332, within 1.5.
    QVERIFY2(std::abs(start - 332) <= 1.5, qPrintable(QString::number(start)));
    // Between the fringes next to the axis the film stays dark.
    bool dark = false;
    // Passes if at least one row between 170 and 190 has no blue left of 600.
    for (double row = 170; row < 190; row += 1)
        dark |= barStart(w, row, QColor(0, 0, 254)) > 600;
    QVERIFY(dark);
    // A second press in ScanFinished moves to Done, which hides cmdStart and cmdzuruck but keeps
    // the window open.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmPhot7::Done));
    QVERIFY(!w->button("cmdStart")->isVisible());
    QVERIFY(!w->button("cmdzuruck")->isVisible());
    QVERIFY(w->isVisible());
}

void DoubleSlitWindowTest::slitsOneAfterTheOtherAddTheirIntensities()
{
    Run run;
    frmPhot7* w = opened(run, "633", "n");
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->pass(), 1);
    QCOMPARE(w->stage(), int(frmPhot7::ScanFinished));
    // After the first pass of mode n the picture counts as incomplete.
    QVERIFY(!w->scanComplete());
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->pass(), 2);
    QCOMPARE(w->stage(), int(frmPhot7::Done));
    QVERIFY(w->scanComplete());
    QVERIFY(!w->button("cmdStart")->isVisible());
    // Two passes of 380 points each.
    QCOMPARE(w->pointsDrawn(), 760L);
    // Each row's green part starts where that row's stored upper intensity ends: a stored
    // value of another row would put it elsewhere.
    const DoubleSlit slit(633);
    for (double y : {-30000.0, -7500.0, 0.0, 12500.0, 40000.0}) {
        const double row = DoubleSlit::rowOnSurface(y);
        const double upper = slit.upperAlone(y), lower = slit.lowerAlone(y);
        const double start = barStart(w, row, QColor(0, 170, 0));
        // Green starts 0.04 per unit of summed intensity left of 620: for example, upper + lower =
        // 1000 puts it at 580.
        QVERIFY2(std::abs(start - (620 - 0.04 * (upper + lower))) <= 1.5,
                 qPrintable(QStringLiteral("%1: %2").arg(y).arg(start)));
        // The upper slit's own red part stays visible right of the green one.
        if (upper > 200)
            QCOMPARE(w->surface().pixelAt({620 - 0.02 * upper, row}), QColor(254, 0, 0));
    }
}

void DoubleSlitWindowTest::singleStepsComputeOnePointEach()
{
    Run run;
    frmPhot7* w = opened(run, "500", "z");
    w->controls().option("optEE")->click();
    // Choosing single steps changes the caption at once, before any press.
    QCOMPARE(caption(w), QStringLiteral("Einzelschritt-   Weiter"));
    for (long n = 1; n <= 3; ++n) {
        w->button("cmdStart")->click();
        run.settle();
        QCOMPARE(w->pointsDrawn(), n);
        // Each single step moves the film height by 250 model units from DoubleSlit::firstY.
        QCOMPARE(w->filmHeight(), DoubleSlit::firstY + 250.0 * n);
        QCOMPARE(caption(w), QStringLiteral("Weiter"));
    }
    // Back to continuous running: the scan goes on from there to its end.
    w->controls().option("optDD")->click();
    QCOMPARE(caption(w), QStringLiteral("Dauerlauf-   Weiter"));
    w->button("cmdStart")->click();
    run.settle();
    // The rest of the pass runs without stopping, so the total is again 380.
    QCOMPARE(w->pointsDrawn(), 380L);
}

void DoubleSlitWindowTest::singleStepsToTheEndLeaveTheWindow()
{
    Run run;
    QPointer<frmPhot7> w = opened(run, "633", "n");
    w->controls().option("optEE")->click();
    int presses = 0;
    // The cap of 800 ends the loop if the window never closes; QPointer becomes null once the
    // window is deleted.
    while (w && presses < 800) {
        w->button("cmdStart")->click();
        run.settle();
        ++presses;
        if (w && presses == 380) {
            // The second pass follows at once, with nothing clickable in between.
            QCOMPARE(w->pass(), 2);
            QCOMPARE(w->stage(), int(frmPhot7::Scanning));
        }
    }
    // One press per point of both passes, 2 × 380; the last press closes the window.
    QCOMPARE(presses, 760);
    QVERIFY(!w);
    QVERIFY(run.headless.program.subMenu()->isVisible());
    // passesAlive() must be back at 0 once the window is gone.
    QCOMPARE(shell::Script::passesAlive(), 0);
}

void DoubleSlitWindowTest::clicksOnTheFilmOnlyOnceThePictureIsComplete()
{
    Run run;
    frmPhot7* w = opened(run, "633", "n");
    w->button("cmdStart")->click();
    // Two steps leave the first pass still running.
    run.step();
    run.step();
    // During the scan and after the first pass of n a click does nothing.
    const long during = w->pointsDrawn();
    w->pressSurface({400, 190});
    // The caption has no leading space while the picture is incomplete; once it is complete it has
    // one.
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Zeiger löschen"));
    run.settle();
    QCOMPARE(w->stage(), int(frmPhot7::ScanFinished));
    const long afterFirst = w->pointsDrawn();
    QVERIFY(afterFirst > during);
    w->pressSurface({400, 190});
    // After the first pass a click on the film draws no point.
    QCOMPARE(w->pointsDrawn(), afterFirst);
    w->button("cmdStart")->click();
    run.settle();
    QVERIFY(w->scanComplete());
    const long complete = w->pointsDrawn();
    // Now a click below the film's end on the right is ignored, one elsewhere computes a point.
    w->pressSurface({400, 385});
    QCOMPARE(w->pointsDrawn(), complete);
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral(" Zeiger löschen"));
    w->pressSurface({400, 190});
    QCOMPARE(w->pointsDrawn(), complete + 1);
    // The film height stays at the scan's end value, 50000.
    QCOMPARE(w->filmHeight(), 50000.0);   // a clicked point does not move the scan
    // The second pass shows the lower slit's sum alone: its tip where the model puts it.
    const gitter::Joint tip = DoubleSlit(633).lowerSum(0).resultant();
    // The lower slit's resultant at Y = 0 is 60 long within 0.3; picZ draws its tip from the
    // centre (110, 110) with c pointing up.
    QVERIFY(std::abs(std::hypot(tip.s, tip.c) - 60) < 0.3);
    QCOMPARE(picZ(w).pixelAt({110 + tip.s, 110 - tip.c}), QColor(0, 170, 0));
    QVERIFY(picZ(w).pixelAt({110, 110}) != QColor(254, 0, 0));
    w->button("cmdLösch")->click();
    // cmdLösch clears the phasor drawing, so the tip's pixel loses its green.
    QVERIFY(picZ(w).pixelAt({110 + tip.s, 110 - tip.c}) != QColor(0, 170, 0));
}

void DoubleSlitWindowTest::stopAfterTheCurrentPointAndGoOn()
{
    Run run;
    frmPhot7* w = opened(run, "633", "z");
    w->button("cmdStart")->click();
    // Forty steps leave the scan midway.
    for (int i = 0; i < 40; ++i)
        run.step();
    w->button("cmdStart")->click();
    // The caption reads &Weiter as soon as Stop is pressed; the current point still finishes, and
    // the caption then drops the ampersand.
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    run.settle();
    const long stopped = w->pointsDrawn();
    // The stop falls strictly inside the pass, and the next press completes the pass to 380.
    QVERIFY(stopped > 0 && stopped < 380);
    QCOMPARE(caption(w), QStringLiteral("Weiter"));
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->pointsDrawn(), 380L);
}

void DoubleSlitWindowTest::againAsksFromTheStart()
{
    Run run;
    frmPhot7* w = opened(run, "633", "z");
    w->button("cmdStart")->click();
    for (int i = 0; i < 20; ++i)
        run.step();
    // cmdzuruck starts the questions again from the wavelength and hides picZ.
    w->button("cmdzuruck")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge in nm"));
    QVERIFY(!picZ(w).isVisible());
    // The count of drawn points carries over, so the new scan adds its 380 to it.
    const long before = w->pointsDrawn();
    run.answer("400");
    run.answer("n");
    // "+weiter": the new scan runs on from its first point, as the old one did.
    QCOMPARE(w->slit()->lambdaNm(), 400.0);
    QCOMPARE(w->pass(), 1);
    QCOMPARE(w->stage(), int(frmPhot7::ScanFinished));
    QCOMPARE(w->pointsDrawn(), before + 380);
    QCOMPARE(qobject_cast<shell::WrapLabel*>(w->controls().widget("Text1"))->text(),
             QStringLiteral("Zeiger bei Einzelspalten"));
}

void DoubleSlitWindowTest::emptyAnswerLeavesTheWindow_data()
{
    QTest::addColumn<QStringList>("answers");
    // An empty answer to either question closes the window and returns to the submenu.
    QTest::newRow("wavelength") << QStringList{""};
    QTest::newRow("opening") << QStringList{"633", ""};
}

void DoubleSlitWindowTest::emptyAnswerLeavesTheWindow()
{
    QFETCH(QStringList, answers);
    Run run;
    QPointer<frmPhot7> w = run.menu()->openDoubleSlit();
    run.settle();
    for (const QString& a : answers)
        run.answer(a);
    run.settle();
    QVERIFY(!w);
    QVERIFY(!run.asking());
    QVERIFY(run.headless.program.subMenu()->isVisible());
    // Nothing may be left counted in passesAlive() after leaving this way.
    QCOMPARE(shell::Script::passesAlive(), 0);
}

void DoubleSlitWindowTest::answersOutsideTheChoiceAreAskedAgain_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("stillAsking");
    // Numbers outside the accepted range, a non-number and a value that overflows a double are all
    // asked again.
    QTest::newRow("wavelength") << QStringList{"199", "801", "nm", "1e999"} << "Wellenlänge in nm";
    // Only lower-case z or n is accepted: a capital letter, two letters, a leading space and
    // another letter are all asked again.
    QTest::newRow("opening") << QStringList{"633", "Z", "zn", " z", "x"} << "Spaltöffnung";
}

void DoubleSlitWindowTest::answersOutsideTheChoiceAreAskedAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, stillAsking);
    Run run;
    frmPhot7* w = run.menu()->openDoubleSlit();
    run.settle();
    for (const QString& a : answers)
        run.answer(a);
    QCOMPARE(run.question(), stillAsking);
    // The stage stays NotStarted while the question is repeated.
    QCOMPARE(w->stage(), int(frmPhot7::NotStarted));
}

QTEST_MAIN(DoubleSlitWindowTest)
#include "double_slit_window_test.moc"
