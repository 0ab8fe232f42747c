/*
 * Qt tests of the beam window. Each test has its own Run and settles after every press or answer.
 * They cover the introduction and the wavelength question, then the presses that step the width
 * through Beam::widths() down to a closed opening. Further tests check the result against a
 * BeamOptimum built independently, the restart after the back button, the diagram surviving each
 * spiral redraw, and rejected or cancelled wavelengths.
 */
#include <QtTest>

#include "refl_run.h"

#include "frmStrahl.h"
#include "script.h"

#include <QPointer>

using refl::frmStrahl;
using refl_test::Run;

namespace {

// 9d opened (its introduction drawn by the sub-menu's press) and the wavelength answered.
frmStrahl* scene(Run& run, const QString& lambda)
{
    frmStrahl* w = run.menu()->openBeam();
    run.settle();
    w->pressRun();
    run.settle();
    run.answer(lambda);
    run.settle();
    return w;
}

}  // namespace

class BeamWindowTest : public QObject {
    Q_OBJECT
private slots:
    void introductionThenTheQuestion();
    void pressesNarrowTheBeamToNothing();
    void resultNamesTheLastRise();
    void againStartsWithTheIntroduction();
    void wipingTheSpiralLeavesDiagramAndScene_data();
    void wipingTheSpiralLeavesDiagramAndScene();
    void wavelengthIsAskedUntilItFitsAndCancelLeaves();
};

void BeamWindowTest::introductionThenTheQuestion()
{
    Run run;
    frmStrahl* w = run.menu()->openBeam();
    run.settle();
    // Opening already leaves the window at AskWavelength, but the question box appears only on the
    // first press.
    QCOMPARE(w->runner().stage(), int(frmStrahl::AskWavelength));
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QVERIFY(!shell::InputBox::current());
    w->pressRun();
    run.settle();
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge in nm"));
    run.answer(QStringLiteral("700"));
    run.settle();
    QCOMPARE(w->runner().stage(), int(frmStrahl::FirstWidth));
    QCOMPARE(w->lambdaNm(), 700.0);
    QCOMPARE(w->steps(), 0);
}

void BeamWindowTest::pressesNarrowTheBeamToNothing()
{
    Run run;
    frmStrahl* w = scene(run, QStringLiteral("700"));
    std::vector<double> widths;
    // The 40-press bound ends the loop if Result never comes. Widths are recorded only on
    // NextWidth stages, so the list should equal Beam::widths() in order.
    for (int press = 0; press < 40 && w->runner().stage() != frmStrahl::Result; ++press) {
        w->pressRun();
        run.settle();
        if (w->runner().stage() == frmStrahl::NextWidth)
            widths.push_back(w->lastStep().width);
    }
    QCOMPARE(widths, refl::Beam::widths());
    QCOMPARE(w->steps(), int(widths.size()));
    // The closed opening: no centre, no light, an empty spiral.
    QCOMPARE(w->lastStep().width, 0.0);
    QCOMPARE(w->brightness(), 0.0);
    QVERIFY(w->lastStep().partialSums.empty());
    QCOMPARE(w->controls().label("txtDicke")->text(), QStringLiteral("Bündeldicke =  0 mm"));
}

void BeamWindowTest::resultNamesTheLastRise()
{
    Run run;
    frmStrahl* w = scene(run, QStringLiteral("700"));
    refl::BeamOptimum expected;
    const refl::Beam beam(700);
    // The expected optimum is computed outside the window, feeding each width and its brightness
    // in the same order the presses do.
    for (double d : refl::Beam::widths())
        expected.add(d, beam.step(d).brightness);
    // The 100-step cap keeps a window that never reaches Over from hanging the test.
    while (w->runner().stage() != frmStrahl::Over && w->steps() < 100) {
        w->pressRun();
        run.settle();
    }
    QCOMPARE(w->optimum().width(), expected.width());
    QVERIFY(w->button("cmdStart")->isHidden());
    QVERIFY(w->button("cmdzuruck")->isHidden());
}

void BeamWindowTest::againStartsWithTheIntroduction()
{
    Run run;
    frmStrahl* w = scene(run, QStringLiteral("700"));
    w->pressRun();   // d = 20
    run.settle();
    w->button("cmdzuruck")->click();
    QCOMPARE(w->steps(), 1);   // the flag waits for the next step
    // This press acts on the flag: the steps reset to 0 and the stage returns to AskWavelength.
    w->pressRun();
    run.settle();
    QCOMPARE(w->steps(), 0);
    QCOMPARE(w->runner().stage(), int(frmStrahl::AskWavelength));
    // A single pass alive shows the restart did not leave a second script pass running alongside.
    QCOMPARE(shell::Script::passesAlive(), 1);
    w->pressRun();
    run.settle();
    QVERIFY(shell::InputBox::current());
}

void BeamWindowTest::wipingTheSpiralLeavesDiagramAndScene_data()
{
    QTest::addColumn<QString>("lambda");
    // Wavelengths whose spirals turn through the diagram, lying on their side.
    QTest::newRow("700 nm") << QStringLiteral("700");
    QTest::newRow("950 nm") << QStringLiteral("950");
}

void BeamWindowTest::wipingTheSpiralLeavesDiagramAndScene()
{
    QFETCH(QString, lambda);
    Run run;
    frmStrahl* w = scene(run, lambda);
    const shell::Surface& s = w->surface();
    const QRgb white = qRgb(255, 255, 255);
    const auto image = [&s] { return s.image().convertToFormat(QImage::Format_RGB32); };
    // What the scene drew of the diagram's frame (axes, ticks, numbers, "Bündeldicke in mm"):
    // it only ever gains ink.
    std::vector<QPoint> ink;
    // Every non-white pixel of the diagram's frame area is recorded, mapping logical (0, 178) to
    // (400, 298) to device pixels.
    const QImage sceneImage = image();
    const QRect frame(s.toDevice({0, 178}), s.toDevice({400, 298}));
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if (sceneImage.pixel(x, y) != white)
                ink.emplace_back(x, y);
    // More than 200 ink pixels shows the frame was really drawn, so the later checks test
    // something.
    QVERIFY(ink.size() > 200);
    // The middle of each step's bar in the diagram, as long as it is tall enough to have one.
    std::vector<QPoint> bars;
    int presses = 0;
    // The counter stops the loop after 49 presses should Result never come.
    while (w->runner().stage() != frmStrahl::Result && ++presses < 50) {
        w->pressRun();
        run.settle();
        const QImage now = image();
        // Pixels inked before any step must stay inked, so redrawing the spiral must never paint
        // white over the frame or earlier bars.
        for (QPoint p : ink)
            QVERIFY2(now.pixel(p) != white, qPrintable(QStringLiteral("frame pixel %1,%2 after step %3")
                                                           .arg(p.x()).arg(p.y()).arg(w->steps())));
        for (QPoint p : bars)
            QVERIFY2(now.pixel(p) != white, qPrintable(QStringLiteral("bar pixel %1,%2 after step %3")
                                                           .arg(p.x()).arg(p.y()).arg(w->steps())));
        const double d = w->lastStep().width;
        // The bar's top is 270 - 50·brightness/√λ; for brightness 10 and λ 100 that is 220, so the
        // middle sampled is at y 245 and x 15d + 10.
        const double top = 270 - 50 * w->brightness() / std::sqrt(w->lambdaNm());
        // Bars 4 units high or less are skipped because their middle might fall on an edge rather
        // than on ink.
        if (270 - top > 4)
            bars.push_back(s.toDevice({15 * d + 10, (270 + top) / 2}));
    }
    QCOMPARE(w->runner().stage(), int(frmStrahl::Result));
    QVERIFY(bars.size() > 10);
}

void BeamWindowTest::wavelengthIsAskedUntilItFitsAndCancelLeaves()
{
    Run run;
    QPointer<frmStrahl> w = run.menu()->openBeam();
    run.settle();
    w->pressRun();
    run.settle();
    // Each of these answers is refused and the box stays open for another try.
    for (const char* rejected : {"199", "20001", "abc"}) {
        QVERIFY(run.answer(rejected));
        run.settle();
        QVERIFY2(shell::InputBox::current(), rejected);
    }
    // Cancelling the wavelength closes the window itself: the QPointer goes null, the menu shows
    // again and no script pass is left.
    QVERIFY(run.cancel());
    run.settle();
    QVERIFY(!w);
    QVERIFY(run.menu()->isVisible());
    QCOMPARE(shell::Script::passesAlive(), 0);
}

QTEST_MAIN(BeamWindowTest)
#include "beam_window_test.moc"
