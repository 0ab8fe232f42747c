/*
 * Qt tests of the mirror window. After its introduction it waits for an option, then asks for a
 * wavelength and walks the strips once. For the two scratching modes it walks again after a press.
 * The tests cover the runs per mode, the green minimum marker, strips beyond the walk, where the
 * spirals fit and their shared scale, the three-digit resultant text, refused and cancelled
 * wavelengths, choosing an option mid-run without nesting passes, and leaving mid-run.
 */
#include <QtTest>

#include "refl_run.h"

#include "frmRefl1.h"
#include "script.h"

#include <QAbstractButton>
#include <QPointer>

using refl::frmRefl1;
using refl_test::Run;

namespace {

// 9a after its introduction, the mode chosen and the wavelength answered: the first run walked.
frmRefl1* firstRun(Run& run, frmRefl1::Mode mode, const QString& lambda = QStringLiteral("32"))
{
    frmRefl1* w = run.menu()->openMirror();
    run.settle();
    w->chooseMode(mode);
    run.settle();
    run.answer(lambda);
    run.settle();
    return w;
}

// Pixels of the colour inside and outside a logical rectangle of the surface.
std::pair<int, int> pixelsInAndOut(const shell::Surface& s, const QColor& colour, const QRectF& area)
{
    const QImage image = s.image().convertToFormat(QImage::Format_RGB32);
    // The logical rectangle is mapped corner by corner to device pixels; QRect::contains counts
    // its edges as inside.
    const QRect inside(s.toDevice(area.topLeft()), s.toDevice(area.bottomRight()));
    std::pair<int, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                ++(inside.contains(x, y) ? count.first : count.second);
    return count;
}

QString note(frmRefl1* w) { return w->controls().label("txt1")->text(); }
bool noteShown(frmRefl1* w) { return w->controls().widget("txt1")->isVisible(); }
QString caption(frmRefl1* w) { return w->button("cmdStart")->text(); }

}  // namespace

class MirrorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void introductionWaitsForAnOption();
    void modesRunOnceOrTwice_data();
    void modesRunOnceOrTwice();
    void secondRunKeepsTheFirstRunsMinimum();
    void stripsPastTheWalkAreScratchedByTheirMode_data();
    void stripsPastTheWalkAreScratchedByTheirMode();
    void spiralsStayBetweenMirrorAndLabels_data();
    void spiralsStayBetweenMirrorAndLabels();
    void resultantPrintsThreeDigits();
    void wavelengthIsAskedUntilItFits();
    void cancelLeavesTheQuestionForTwoClicks();
    void choosingTheOptionAgainRestartsWithoutNesting();
    void leavingDuringARunDrawsNothingMore();
};

void MirrorWindowTest::introductionWaitsForAnOption()
{
    Run run;
    frmRefl1* w = run.menu()->openMirror();
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmRefl1::AskWavelength));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // Before an option is chosen, the run button is disabled and shows the choice prompt.
    QCOMPARE(caption(w), QStringLiteral("&Links wählen"));
    for (const char* name : {"Option4", "Option3", "Option2"})
        QVERIFY(w->controls().option(name)->isEnabled());
    QVERIFY(!shell::InputBox::current());
}

void MirrorWindowTest::modesRunOnceOrTwice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("scratching");
    // The second spiral of the mirror kept where the pointers point down runs downwards: it
    // starts high.
    QTest::addColumn<bool>("startsHigh");
    QTest::newRow("whole mirror") << int(frmRefl1::WholeMirror) << 1 << QString() << false;
    QTest::newRow("pointers up") << int(frmRefl1::KeepUp) << 2 << QStringLiteral("  ausgekratzt, wo Zeiger nach unten weisen")
                                 << false;
    QTest::newRow("pointers down") << int(frmRefl1::KeepDown) << 2 << QStringLiteral("  ausgekratzt, wo Zeiger nach oben weisen")
                                   << true;
}

void MirrorWindowTest::modesRunOnceOrTwice()
{
    QFETCH(int, mode);
    QFETCH(int, runs);
    QFETCH(QString, scratching);
    QFETCH(bool, startsHigh);
    Run run;
    frmRefl1* w = firstRun(run, frmRefl1::Mode(mode));
    QCOMPARE(w->runner().stage(), int(frmRefl1::AfterFirstRun));
    QCOMPARE(w->framesDrawn(), long(frmRefl1::walkedStrips));
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    // After the first run Option4 must be disabled, except in whole-mirror mode, where the assert
    // accepts either state.
    QVERIFY(!w->controls().option("Option4")->isEnabled() || mode == frmRefl1::WholeMirror);

    w->pressRun();
    run.settle();
    if (runs == 2) {
        QVERIFY(w->secondRun());
        QCOMPARE(w->runner().stage(), int(frmRefl1::AfterSecondRun));
        QVERIFY(noteShown(w));
        QCOMPARE(note(w), scratching);
        // The existing row comments say where the spiral starts; an origin y above 150 on the
        // surface counts as high.
        QCOMPARE(w->spiralOrigin().y() < 150, startsHigh);
        // Scratched strips still take their turn: every strip is one frame.
        QCOMPARE(w->framesDrawn(), long(2 * frmRefl1::walkedStrips));
        w->pressRun();   // the click hides the note and ends the demonstration
        run.settle();
    }
    // Whichever mode ran, the window ends at Over with all options enabled and unchecked, ready
    // for a new choice.
    QCOMPARE(w->runner().stage(), int(frmRefl1::Over));
    QVERIFY(!noteShown(w));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QCOMPARE(caption(w), QStringLiteral("&Links wählen"));
    for (const char* name : {"Option4", "Option3", "Option2"}) {
        QVERIFY(w->controls().option(name)->isEnabled());
        QVERIFY(!w->controls().option(name)->isChecked());
    }
}

void MirrorWindowTest::secondRunKeepsTheFirstRunsMinimum()
{
    Run run;
    frmRefl1* w = firstRun(run, frmRefl1::KeepUp);
    QVERIFY(w->minimumX());
    const double minimum = *w->minimumX();
    // Symmetric source and target: the run-time minimum and its green marker are at x = 0.
    QCOMPARE(minimum, 0.0);
    // Screen x 320 is model x 0, and the marker is drawn 3 units right of the minimum, at y 80.
    QCOMPARE(w->surface().pixelAt({320 + 3, 80}), frmRefl1::lawGreen);
    w->pressRun();
    run.settle();
    QCOMPARE(*w->minimumX(), minimum);
    // The second run draws the first run's green marker, not a new one.
    const QPointF marker(320 + minimum + 3, 80);
    QCOMPARE(w->surface().pixelAt(marker), frmRefl1::lawGreen);
    // Scratching where the pointers point down leaves a brighter resultant.
    QVERIFY(w->lastLength() > w->firstLength());
}

void MirrorWindowTest::stripsPastTheWalkAreScratchedByTheirMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("strip100Kept");
    // Strip 100 is never walked, so never "up"; strip 101 counts as "up" only where the up
    // strips are scratched: it goes in both second runs.
    QTest::newRow("pointers up") << int(frmRefl1::KeepUp) << false;
    QTest::newRow("pointers down") << int(frmRefl1::KeepDown) << true;
}

void MirrorWindowTest::stripsPastTheWalkAreScratchedByTheirMode()
{
    QFETCH(int, mode);
    QFETCH(bool, strip100Kept);
    Run run;
    frmRefl1* w = firstRun(run, frmRefl1::Mode(mode));
    w->pressRun();
    run.settle();
    QVERIFY(w->secondRun());
    // Strip 50 sits at x 320 and each strip is 6 units wide, so strip 100 is sampled at x 620 and
    // strip 101 at x 626, both at y 86.
    const auto stripBox = [w](int strip) { return w->surface().pixelAt({320 + (strip - 50) * 6.0, 86}); };
    QCOMPARE(stripBox(100) == QColor(Qt::black), strip100Kept);
    QCOMPARE(stripBox(101), QColor(Qt::white));
}

void MirrorWindowTest::spiralsStayBetweenMirrorAndLabels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("lambda");
    for (const char* lambda : {"5", "40"}) {
        QTest::addRow("whole mirror, %s mm", lambda) << int(frmRefl1::WholeMirror) << QString::fromLatin1(lambda);
        QTest::addRow("pointers up, %s mm", lambda) << int(frmRefl1::KeepUp) << QString::fromLatin1(lambda);
        QTest::addRow("pointers down, %s mm", lambda) << int(frmRefl1::KeepDown) << QString::fromLatin1(lambda);
    }
}

void MirrorWindowTest::spiralsStayBetweenMirrorAndLabels()
{
    QFETCH(int, mode);
    QFETCH(QString, lambda);
    // Below the mirror, right of the run-time diagram, above the labels "Quelle" and "Ziel".
    const QRectF free(140, 96, 495, 196);
    Run run;
    frmRefl1* w = firstRun(run, frmRefl1::Mode(mode), lambda);
    // Whole-mirror mode checks one run; the other modes press once more and check the second run
    // as well.
    for (int runs = 1;; ++runs) {
        const auto [in, out] = pixelsInAndOut(w->surface(), frmRefl1::spiralBlue, free);
        // Any spiral-blue pixel outside the free area fails; more than 50 inside shows a spiral
        // was drawn at all.
        QVERIFY2(out == 0, qPrintable(QStringLiteral("run %1: %2 spiral pixels outside").arg(runs).arg(out)));
        QVERIFY(in > 50);
        QVERIFY(free.contains(w->spiralOrigin()));
        QVERIFY(free.contains(w->spiralPoint(w->sum())));
        QVERIFY(w->spiralScale() <= 1.5);
        if (w->secondRun() || mode == frmRefl1::WholeMirror)
            break;
        const double scale = w->spiralScale();
        w->pressRun();
        run.settle();
        QVERIFY(w->secondRun());
        // One scale for both runs, so that the two resultants compare by eye.
        QCOMPARE(w->spiralScale(), scale);
    }
}

void MirrorWindowTest::resultantPrintsThreeDigits()
{
    Run run;
    frmRefl1* w = firstRun(run, frmRefl1::WholeMirror, QStringLiteral("3"));
    // Wavelength 3 gives a resultant below 100, so zero-padding to three digits shows: 42 prints
    // as 042.
    QVERIFY(w->firstLength() < 100);
    const QString digits = QStringLiteral("%1").arg(qRound(w->firstLength()), 3, 10, QLatin1Char('0'));
    QCOMPARE(w->resultantText(), QStringLiteral("Länge der roten Resultierenden ") + digits);
    QVERIFY(digits.startsWith(u'0'));
}

void MirrorWindowTest::wavelengthIsAskedUntilItFits()
{
    Run run;
    frmRefl1* w = run.menu()->openMirror();
    run.settle();
    w->chooseMode(frmRefl1::WholeMirror);
    run.settle();
    // Each refused answer reopens the question and no strip is drawn.
    for (const char* rejected : {"1.9", "41", "abc"}) {
        QVERIFY(run.answer(rejected));
        run.settle();
        QVERIFY2(shell::InputBox::current(), rejected);
        QCOMPARE(w->framesDrawn(), 0L);
    }
    QVERIFY(run.answer("2"));
    run.settle();
    QCOMPARE(w->lambda(), 2.0);
    // Once 2 is accepted, one whole walk is drawn.
    QCOMPARE(w->framesDrawn(), long(frmRefl1::walkedStrips));
}

void MirrorWindowTest::cancelLeavesTheQuestionForTwoClicks()
{
    Run run;
    frmRefl1* w = run.menu()->openMirror();
    run.settle();
    w->chooseMode(frmRefl1::KeepDown);
    run.settle();
    QVERIFY(run.cancel());
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmRefl1::AskWavelength));
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->pressRun();   // arms
    run.settle();
    QVERIFY(!shell::InputBox::current());
    w->pressRun();   // asks again
    run.settle();
    QVERIFY(shell::InputBox::current());
    QVERIFY(run.answer("32"));
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmRefl1::AfterFirstRun));
}

void MirrorWindowTest::choosingTheOptionAgainRestartsWithoutNesting()
{
    Run run;
    frmRefl1* w = run.menu()->openMirror();
    run.settle();
    w->chooseMode(frmRefl1::KeepUp);
    run.settle();
    QVERIFY(run.answer("32"));
    // The run is stopped partway, so the option click below lands mid-walk.
    run.frames(w, 20);
    QCOMPARE(shell::Script::passesAlive(), 1);
    // Clicking the option mid-run must replace the running pass, not add a second one.
    w->controls().option("Option3")->click();
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QVERIFY(shell::InputBox::current());
    const long before = w->framesDrawn();
    QVERIFY(run.answer("20"));
    run.settle();
    QCOMPARE(shell::Script::passesAlive(), 1);
    QCOMPARE(w->runner().stage(), int(frmRefl1::AfterFirstRun));
    // The frame count carries on from before the restart and grows by exactly one walk.
    QCOMPARE(w->framesDrawn(), before + frmRefl1::walkedStrips);
    QCOMPARE(w->lambda(), 20.0);
}

void MirrorWindowTest::leavingDuringARunDrawsNothingMore()
{
    Run run;
    QPointer<frmRefl1> w = firstRun(run, frmRefl1::WholeMirror);
    // Choosing the option again after the first walk starts a new question and walk, so the end
    // button below lands in the middle of a run.
    w->chooseMode(frmRefl1::WholeMirror);
    run.settle();
    QVERIFY(run.answer("32"));
    run.frames(w.data(), 10);
    const long frames = w->framesDrawn();
    w->button("cmdEnde")->click();
    // Pending steps are run, at most 50. Until deletion the window must stay hidden and draw no
    // more frames.
    for (int i = 0; i < 50 && run.step(); ++i) {
    }
    if (w) {
        QCOMPARE(w->framesDrawn(), frames);
        QVERIFY(!w->isVisible());
    }
    run.settle();
    QVERIFY(!w);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.menu()->isVisible());
}

QTEST_MAIN(MirrorWindowTest)
#include "mirror_window_test.moc"
