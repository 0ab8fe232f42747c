/*
 * Tests the phasor window for 11c through gitter_test::Run. Opening it shows an introduction and
 * asks for the wavelength. An accepted answer draws the scene, paused. From there, presses of the
 * run button give one frame with notes, then the animation, then stop and resume, and the caption
 * tells which press comes next. Other tests cover the explanation buttons, the explanation window,
 * leaving mid-animation, and SHA-1 digests of whole frame sequences at three zooms.
 */
#include <QtTest>

#include "zoom_scope.h"
#include "gitter_run.h"

#include "frmHuygens.h"
#include "script.h"
#include "units.h"

#include <QCryptographicHash>

using gitter::frmHuygens;
using gitter_test::Run;

class PhasorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingAsksForTheWavelengthOverTheIntroduction();
    void wavelengthIsReadUpToTheFirstForeignCharacter_data();
    void wavelengthIsReadUpToTheFirstForeignCharacter();
    void cancelLeavesTheIntroductionAndTheNextPressAsksAgain();
    void secondPressShowsOneFrameAndTheNotesOnly();
    void pressesStopAndResumeTheAnimation();
    void explanationButtonsShowAndWipe();
    void afterTheExplanationWindowThePhasorsAreSetToRun();
    void leavingDuringTheAnimationEndsIt();
    void framesKeepTheirPixels_data();
    void framesKeepTheirPixels();
};

namespace {

// Opens through the menu and settles, so the wavelength box is already open on return.
frmHuygens* opened(Run& run)
{
    frmHuygens* w = run.menu()->openPhasors();
    run.settle();
    return w;
}

// Answers the wavelength box; "12" is the default.
frmHuygens* withScene(Run& run, const QString& lambda = QStringLiteral("12"))
{
    frmHuygens* w = opened(run);
    run.answer(lambda);
    return w;
}

// Runs the scheduler until the window has drawn `frames` more frames, or nothing is due.
bool runFrames(Run& run, frmHuygens* w, long frames)
{
    // The target is relative to the frames already drawn. A false from step means nothing is due,
    // so a stopped animation ends the loop instead of hanging.
    const long target = w->framesDrawn() + frames;
    while (w->framesDrawn() < target)
        if (!run.step())
            return false;
    return true;
}

QString caption(frmHuygens* w) { return w->button("cmdStart")->text(); }

}  // namespace

void PhasorWindowTest::openingAsksForTheWavelengthOverTheIntroduction()
{
    Run run;
    frmHuygens* w = opened(run);
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
    QCOMPARE(shell::InputBox::current()->text(), QStringLiteral("12"));
    QCOMPARE(caption(w), QStringLiteral("&Stop/Weiter"));
    QCOMPARE(w->stage(), int(frmHuygens::NotStarted));
    QVERIFY(!w->button("cmdErkl")->isEnabled());
    QVERIFY(!w->button("cmdErkaus")->isEnabled());
    // The sketch's upper jaw stands on the surface.
    QCOMPARE(w->surface().pixelAt({100, 195}), QColor(Qt::black));
}

void PhasorWindowTest::wavelengthIsReadUpToTheFirstForeignCharacter_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<double>("lambda");   // 0: still asking
    // Parsing stops at the first character that is not part of a number, so "12,5" gives 12 and
    // "20 cm" gives 20. 5 and 20 are both accepted.
    QTest::newRow("comma") << QStringList{"12,5"} << 12.0;
    QTest::newRow("point") << QStringList{"12.5"} << 12.5;
    QTest::newRow("ends of the range") << QStringList{"5"} << 5.0;
    QTest::newRow("top") << QStringList{"20 cm"} << 20.0;
    QTest::newRow("below, above, text") << QStringList{"4.9", "20.01", "zwölf"} << 0.0;
    QTest::newRow("then a good one") << QStringList{"4.9", "zwölf", "15"} << 15.0;
}

void PhasorWindowTest::wavelengthIsReadUpToTheFirstForeignCharacter()
{
    QFETCH(QStringList, answers);
    QFETCH(double, lambda);
    Run run;
    frmHuygens* w = opened(run);
    for (const QString& a : answers)
        run.answer(a);
    // A λ of 0 in the table means the box must still be asking, with no wavelength stored.
    if (lambda == 0) {
        QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
        QVERIFY(!w->wavelength());
        return;
    }
    QVERIFY(!run.asking());
    QCOMPARE(w->wavelength().value_or(-1), lambda);
    QCOMPARE(w->stage(), int(frmHuygens::Scene));
    QCOMPARE(caption(w), QStringLiteral("&Weiter/Stop"));
    QVERIFY(w->paused());
    QVERIFY(w->button("cmdErkl")->isEnabled());
    QVERIFY(w->button("cmdErkaus")->isEnabled());
    QCOMPARE(w->framesDrawn(), 0L);
}

void PhasorWindowTest::cancelLeavesTheIntroductionAndTheNextPressAsksAgain()
{
    Run run;
    frmHuygens* w = opened(run);
    // Kept so that the cancel can be shown to leave every pixel unchanged.
    const QImage introduction = w->surface().image();
    run.cancel();
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmHuygens::NotStarted));
    QVERIFY(!w->paused());
    QCOMPARE(w->surface().image(), introduction);
    QCOMPARE(shell::Script::passesAlive(), 0);
    w->button("cmdStart")->click();
    run.settle();
    // The caption already reads "&Weiter/Stop" while the new question is open.
    QCOMPARE(caption(w), QStringLiteral("&Weiter/Stop"));
    QCOMPARE(run.question(), QStringLiteral("Wellenlänge"));
    run.answer("10");
    QCOMPARE(w->stage(), int(frmHuygens::Scene));
}

void PhasorWindowTest::secondPressShowsOneFrameAndTheNotesOnly()
{
    Run run;
    frmHuygens* w = withScene(run);
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->framesDrawn(), 1L);
    QCOMPARE(w->stage(), int(frmHuygens::FirstFrameShown));
    QCOMPARE(caption(w), QStringLiteral("&Stop/Weiter"));
    // The first frame advances the time phase once, by 0.2, from −π/2.
    QVERIFY(std::abs(w->timePhase() - (-M_PI / 2 - 0.2)) < 1e-12);
    // Nothing more runs by itself, and the blue arrow under the notes stands.
    QVERIFY(!run.step());
    QCOMPARE(w->framesDrawn(), 1L);
    QCOMPARE(w->surface().pixelAt({550, 150}), QColor(0, 0, 255));
    QCOMPARE(shell::Script::passesAlive(), 0);
}

void PhasorWindowTest::pressesStopAndResumeTheAnimation()
{
    Run run;
    frmHuygens* w = withScene(run, "10");
    w->button("cmdStart")->click();
    run.settle();
    w->button("cmdStart")->click();   // into the animation, the flag as it was
    QVERIFY(runFrames(run, w, 5));
    QCOMPARE(w->stage(), int(frmHuygens::Scene));
    QCOMPARE(caption(w), QStringLiteral("&Stop/Weiter"));
    w->button("cmdStart")->click();
    QCOMPARE(caption(w), QStringLiteral("&Weiter/Stop"));
    run.settle();
    const long stopped = w->framesDrawn();
    // 1 first frame plus 5 animated ones makes 6. At most one more may be drawn while the stop
    // settles.
    QVERIFY(stopped <= 7);
    QVERIFY(!run.step());
    w->button("cmdStart")->click();
    QCOMPARE(caption(w), QStringLiteral("&Stop/Weiter"));
    QVERIFY(runFrames(run, w, 3));
    // Every frame turned the phasors by 0.2 rad.
    QVERIFY(std::abs(w->timePhase() - (-M_PI / 2 - 0.2 * double(w->framesDrawn()))) < 1e-9);
    // The hexagon closes for 10 cm: its last corner is Z itself, so no blue resultant shows
    // beyond the black circle at Z.
    QVERIFY(w->surface().pixelAt({520 + 8, 260}) != QColor(0, 0, 255));
}

void PhasorWindowTest::explanationButtonsShowAndWipe()
{
    Run run;
    frmHuygens* w = withScene(run);
    QWidget* text = w->controls().widget("Text2");
    QVERIFY(!text->isVisible());
    w->button("cmdErkl")->click();
    QVERIFY(text->isVisible());
    // A point of the dotted line A-C before and after the wipe.
    const gitter::Point a = gitter::ObliqueSlit::a(), c = gitter::ObliqueSlit::c();
    bool inked = false;
    for (double t = 0.3; t < 0.7; t += 0.01)
        inked |= w->surface().pixelAt({a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)}) == QColor(Qt::black);
    QVERIFY(inked);
    w->button("cmdErkaus")->click();
    QVERIFY(!text->isVisible());
    for (double t = 0.3; t < 0.7; t += 0.01)
        QCOMPARE(w->surface().pixelAt({a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)}), QColor(Qt::white));
}

void PhasorWindowTest::afterTheExplanationWindowThePhasorsAreSetToRun()
{
    Run run;
    frmHuygens* w = withScene(run);
    QVERIFY(w->paused());
    w->button("cmdText")->click();
    run.settle();
    // The explanation window is a child of the phasor window; exactly one must exist.
    auto windows = w->findChildren<shell::ExplanationWindow*>();
    QCOMPARE(windows.size(), 1);
    windows.first()->close();
    run.settle();
    QVERIFY(!w->paused());
    QCOMPARE(caption(w), QStringLiteral("&Weiter/Stop"));
}

void PhasorWindowTest::leavingDuringTheAnimationEndsIt()
{
    Run run;
    // A QPointer, so the check after leaving sees null once the window is deleted.
    QPointer<frmHuygens> w = withScene(run);
    w->button("cmdStart")->click();
    run.settle();
    w->button("cmdStart")->click();
    QVERIFY(runFrames(run, w, 3));
    w->button("cmdExit")->click();
    run.settle();
    QVERIFY(!w);
    QVERIFY(!run.step());
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(PhasorWindowTest)
#include "phasor_window_test.moc"

// The frames as the pictures the animation has always drawn: every frame's image goes into one
// digest, over a stop with the explanation wiped and the resumed run, for short and long waves
// (the polygon closes, turns far out) and at two zooms. The digests were taken from the frames
// as the animation drew them before any work on its speed.
void PhasorWindowTest::framesKeepTheirPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("100 %, 12 cm") << 1.0 << "12" << QByteArray("41d8d3483eb88745a45df7872c25332e1b971697");
    QTest::newRow("100 %, 5 cm") << 1.0 << "5" << QByteArray("fa1db17ee4cb10c84ff197dceb0ad378d06df4f7");
    QTest::newRow("100 %, 20 cm") << 1.0 << "20" << QByteArray("d56d4c6691f7f8b9208e8b744ea55e0523ab6754");
    QTest::newRow("200 %, 12 cm") << 2.0 << "12" << QByteArray("065a9c281b402930670a2277ee1224b73d9b54d5");
    QTest::newRow("200 %, 10 cm") << 2.0 << "10" << QByteArray("d56d95774b1530bc19088556ba3c04ee958ce44c");
    QTest::newRow("150 %, 17 cm") << 1.5 << "17" << QByteArray("73051a1f584370a3e2bab607a3d48e59ef9ae52d");
}

void PhasorWindowTest::framesKeepTheirPixels()
{
    QFETCH(double, zoom);
    QFETCH(QString, lambda);
    QFETCH(QByteArray, digest);
    // Set up before Run and the window, and kept until the test ends.
    const shell::ZoomScope zoomed(zoom);
    Run run;
    frmHuygens* w = withScene(run, lambda);
    QCryptographicHash frames(QCryptographicHash::Sha1);
    // Hashes the raw image buffer, padding included, so any change in size or pixel format changes
    // the digest, as well as any change in pixels.
    const auto take = [&] {
        const QImage& image = w->surface().image();
        frames.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    };
    w->button("cmdStart")->click();   // one frame and the notes
    run.settle();
    take();
    w->button("cmdStart")->click();   // the animation
    // Hashes each of 40 frames one by one. With the first frame and the frame after the wipe, 82
    // images go into each digest.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(runFrames(run, w, 1));
        take();
    }
    w->button("cmdStart")->click();   // stop
    run.settle();
    w->button("cmdErkl")->click();
    w->button("cmdErkaus")->click();   // wipes the lines and letters
    take();
    w->button("cmdStart")->click();
    for (int i = 0; i < 40; ++i) {
        QVERIFY(runFrames(run, w, 1));
        take();
    }
    // Compares the hex form of the SHA-1 over all 82 images with the row's digest.
    QCOMPARE(frames.result().toHex(), digest);
}
