/*
 * Qt tests of the foil window. Its introduction waits for one press, then asks for the receiver
 * position and the wavelength. The first run walks strips 1 to walkedStrips and pauses once at the
 * minimum for receivers that have one. A second run walks only the strips marked up. Further tests
 * cover answers asked again after refusal, cancelling either question, and leaving mid-run.
 */
#include <QtTest>

#include "refl_run.h"

#include "frmReal.h"
#include "script.h"

#include <QPointer>

using refl::frmReal;
using refl_test::Run;

namespace {

// 9b opened, its introduction drawn and the run button pressed for the questions.
frmReal* questions(Run& run)
{
    frmReal* w = run.menu()->openFoil();
    run.settle();
    w->pressRun();
    run.settle();
    return w;
}

// The receiver is answered first, then the wavelength 32, the order the window asks in.
frmReal* firstRun(Run& run, const QString& receiver)
{
    frmReal* w = questions(run);
    run.answer(receiver);
    run.settle();
    run.answer(QStringLiteral("32"));
    run.settle();
    return w;
}

// Converting to RGB32 and masking both sides with 0xffffff compares colour only, ignoring the
// alpha byte.
bool anyPixel(const QImage& image, QRgb colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xffffff) == (colour & 0xffffff))
                return true;
    }
    return false;
}

}  // namespace

class FoilWindowTest : public QObject {
    Q_OBJECT
private slots:
    void introductionWaitsForOneClick();
    void recommendedReceiverFindsNoMinimum();
    void receiverLeftPausesOnceAtTheMinimum();
    void secondRunKeepsTheUpStripsAndListsThem();
    void questionsAskAgainAndCancel_data();
    void questionsAskAgainAndCancel();
    void leavingDuringARunDrawsNothingMore();
};

void FoilWindowTest::introductionWaitsForOneClick()
{
    Run run;
    frmReal* w = run.menu()->openFoil();
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmReal::AskPositions));
    QVERIFY(w->button("cmdStart")->isEnabled());
    QVERIFY(!shell::InputBox::current());
    w->pressRun();
    run.settle();
    QVERIFY(shell::InputBox::current());
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("x-Position vom Empfänger "));
}

void FoilWindowTest::recommendedReceiverFindsNoMinimum()
{
    Run run;
    frmReal* w = firstRun(run, QStringLiteral("400"));
    QCOMPARE(w->runner().stage(), int(frmReal::AfterFirstRun));
    // With no minimum, neither green may appear anywhere on the surface.
    QVERIFY(!w->minimumX());
    QVERIFY(!anyPixel(w->surface().image(), frmReal::lawGreen.rgb()));
    QVERIFY(!anyPixel(w->surface().image(), frmReal::textGreen.rgb()));
    // Only strips 1 to 49 are walked; 50 and 51 are drawn only.
    QCOMPARE(w->walkedThisRun(), frmReal::walkedStrips);
    QVERIFY(!w->marks().up(50) && !w->marks().up(51));
}

void FoilWindowTest::receiverLeftPausesOnceAtTheMinimum()
{
    Run run;
    frmReal* w = firstRun(run, QStringLiteral("-300"));
    QCOMPARE(w->runner().stage(), int(frmReal::AtMinimum));
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QVERIFY(w->minimumX());
    // The run pauses at the minimum itself, at the strip that holds it.
    QCOMPARE(*w->minimumX(), -150.0);
    // Screen x 320 is model x 0 and the marker sits 3 units right of the minimum: -150 gives x
    // 173.
    QCOMPARE(w->surface().pixelAt({320 - 150 + 3, 50}), frmReal::lawGreen);
    QVERIFY(anyPixel(w->surface().image(), frmReal::lawGreen.rgb()));
    const long atPause = w->framesDrawn();
    QCOMPARE(atPause, 25L);   // strips 1 to 25 done, strip 26 holds x = -150
    w->pressRun();   // one click goes on
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmReal::AfterFirstRun));
    QCOMPARE(w->framesDrawn(), long(frmReal::walkedStrips));
    QVERIFY(w->framesDrawn() > atPause);
}

void FoilWindowTest::secondRunKeepsTheUpStripsAndListsThem()
{
    Run run;
    frmReal* w = firstRun(run, QStringLiteral("400"));
    const int up = w->marks().upCount();
    // Strictly between 0 and walkedStrips makes the second run a real subset of the first.
    QVERIFY(up > 0 && up < frmReal::walkedStrips);
    w->pressRun();
    run.settle();
    QVERIFY(w->secondRun());
    QCOMPARE(w->runner().stage(), int(frmReal::AfterSecondRun));
    QCOMPARE(w->walkedThisRun(), up);
    QCOMPARE(w->marks().upCount(), up);
    QVERIFY(w->controls().widget("txt1")->isVisible());
    // Keeping only the up strips must give a longer resultant than the first run's.
    QVERIFY(w->lastLength() > w->firstLength());
    w->pressRun();
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmReal::Over));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QVERIFY(!w->controls().widget("txt1")->isVisible());
}

void FoilWindowTest::questionsAskAgainAndCancel_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("runs");
    // Text that is no number reads as 0: a receiver at x = 0, but no wavelength.
    QTest::newRow("receiver out of range, then fits") << QStringList{"401", "-301", "-300", "32"} << true;
    QTest::newRow("wavelength out of range, then fits") << QStringList{"abc", "0", "41", "abc", "2"} << true;
    QTest::newRow("cancel the receiver") << QStringList{} << false;
    // The receiver is answered with 100, then the wavelength question is cancelled.
    QTest::newRow("cancel the wavelength") << QStringList{"100"} << false;
}

void FoilWindowTest::questionsAskAgainAndCancel()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, runs);
    Run run;
    frmReal* w = questions(run);
    for (const QString& a : answers) {
        QVERIFY2(run.answer(a), qPrintable(a));
        run.settle();
    }
    if (runs) {
        QVERIFY(!shell::InputBox::current());
        QVERIFY(w->framesDrawn() > 0);
        return;
    }
    QVERIFY(run.cancel());
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmReal::AskPositions));
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->pressRun();   // arms
    run.settle();
    QVERIFY(!shell::InputBox::current());
    w->pressRun();   // both questions again, the receiver first
    run.settle();
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("x-Position vom Empfänger "));
}

void FoilWindowTest::leavingDuringARunDrawsNothingMore()
{
    Run run;
    QPointer<frmReal> w = questions(run);
    run.answer(QStringLiteral("400"));
    run.settle();
    run.answer(QStringLiteral("32"));
    // The run is stopped partway, with frames still to draw, before the end button is clicked.
    run.frames(w.data(), 5);
    const long frames = w->framesDrawn();
    w->button("cmdEnde")->click();
    // Pending steps are run, at most 50. The window may be deleted meanwhile, so it is reached
    // only through the QPointer.
    for (int i = 0; i < 50 && run.step(); ++i) {
    }
    if (w)
        QCOMPARE(w->framesDrawn(), frames);
    run.settle();
    QVERIFY(!w);
    QCOMPARE(shell::Script::passesAlive(), 0);
}

QTEST_MAIN(FoilWindowTest)
#include "foil_window_test.moc"
