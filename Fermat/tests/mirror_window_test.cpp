#include <QtTest>

#include "fermat_run.h"

#include <cmath>

using namespace fermat_test;
using fermat::frmFour3;
using fermat::MirrorProfile;

// Demonstration 13 as a user works it: the mouse draws the mirror and places Q and Z, and the
// run button requests, in turn, the closed profile, the green field, the paths with their
// travel times and the Cornu spiral.
class MirrorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void mouseOnTheWindow();
    void drawingTakesEachColumnOnce_data();
    void drawingTakesEachColumnOnce();
    void rightEndCompletesTheProfile_data();
    void rightEndCompletesTheProfile();
    void drawingStaysOnTopOfTheFrame();
    void placingRules_data();
    void placingRules();
    void requestsInTurn();
    void forgottenSourceAndTarget();
    void explanationKeepsTheRequest();
    void pointerNeverMovesTheWindow();
    void enterPressesTheDueRequest();
};

namespace {

bool ink(const shell::Surface& s, QRectF area, std::optional<QColor> colour = {})
{
    const QRect device = QRect(s.toDevice(area.topLeft()), s.toDevice(area.bottomRight())) & s.image().rect();
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb p = s.image().pixel(x, y);
            if (colour ? p == colour->rgb() : p != s.backColor().rgb())
                return true;
        }
    return false;
}

QString caption(frmFour3* w) { return w->button("cmdStart")->text(); }
bool runShown(frmFour3* w) { return w->button("cmdStart")->isVisible() && w->button("cmdStart")->isEnabled(); }

// A user click on the run button, which must be there to be clicked.
bool click(Run& run, frmFour3* w)
{
    if (!runShown(w))
        return false;
    w->button("cmdStart")->click();
    run.settle();
    return true;
}

// The window with a plane mirror at y = 70 drawn and the green field shown.
frmFour3* planeMirrorReady(Run& run)
{
    frmFour3* w = run.open();
    drawMirror(w, [](double) { return 70.0; });
    click(run, w);
    click(run, w);
    return w;
}

}  // namespace

void MirrorWindowTest::mouseOnTheWindow()
{
    // The window system's events reach the handlers: a drag draws, presses place Q and Z.
    Run run;
    frmFour3* w = run.open();
    mouse(w, QEvent::MouseButtonPress, {101, 120}, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, {102, 120}, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, {300, 150}, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, {300, 150}, Qt::LeftButton, Qt::NoButton);
    mouse(w, QEvent::MouseMove, {598, 100}, Qt::NoButton, Qt::NoButton);
    QVERIFY(std::fabs(w->profile().offset(20) + 50) < 1.5);
    QVERIFY(std::fabs(w->profile().offset(60) + 20) < 1.5);
    QCOMPARE(w->profile().offset(40), 0.0);
    QVERIFY(click(run, w));
    QVERIFY(click(run, w));
    for (QPointF at : {QPointF(190, 410), QPointF(450, 380)}) {
        mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QVERIFY(std::fabs(w->target().x - 450) < 1.5 && std::fabs(w->source().y - 410) < 1.5);
    QCOMPARE(w->phase(), int(frmFour3::PathsRequested));
}

void MirrorWindowTest::drawingTakesEachColumnOnce_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("offset");   // of that column afterwards, 0 when undrawn
    QTest::newRow("first pass kept") << QPointF(101, 120) << QPointF(103, 60) << true << 20 << -50.0;
    QTest::newRow("no button, no drawing") << QPointF(101, 120) << QPointF(103, 60) << false << 20 << 0.0;
    QTest::newRow("below the blue field") << QPointF(101, 203) << QPointF(102, 205) << true << 20 << 0.0;
    QTest::newRow("left of the blue field") << QPointF(38, 100) << QPointF(39, 120) << true << 7 << 0.0;
    // At y = 170 the column counts as undrawn, so the next pass still sets it.
    QTest::newRow("at the base line") << QPointF(101, 170) << QPointF(103, 60) << true << 20 << -110.0;
    QTest::newRow("right end") << QPointF(604, 30) << QPointF(602, 90) << true << 120 << -140.0;
}

void MirrorWindowTest::drawingTakesEachColumnOnce()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(bool, held);
    QFETCH(int, column);
    QFETCH(double, offset);
    Run run;
    frmFour3* w = run.open();
    const Qt::MouseButtons buttons = held ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
    moveTo(w, first, buttons);
    moveTo(w, second, buttons);
    QCOMPARE(w->profile().offset(column), offset);
    // The point drawn shows where the column took its height.
    if (offset != 0)
        QVERIFY(ink(w->surface(), QRectF(5.0 * column - 3, 170 + offset - 3, 6, 6), QColor(Qt::black)));
    for (int i = MirrorProfile::firstColumn; i <= MirrorProfile::lastColumn; ++i)
        if (i != column)
            QCOMPARE(w->profile().offset(i), 0.0);
}

void MirrorWindowTest::rightEndCompletesTheProfile_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("complete");
    QTest::newRow("column 118") << 594.0 << 100.0 << false;
    QTest::newRow("column 119") << 597.0 << 100.0 << true;
    QTest::newRow("right edge") << 605.0 << 150.0 << true;
    QTest::newRow("right of the blue field") << 620.0 << 100.0 << false;
    QTest::newRow("under the blue field") << 600.0 << 230.0 << false;
}

void MirrorWindowTest::rightEndCompletesTheProfile()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, complete);
    Run run;
    frmFour3* w = run.open();
    QVERIFY(!w->button("cmdStart")->isVisible());
    QCOMPARE(caption(w), QStringLiteral("   2mal klicken"));
    // The pointer goes there without drawing anything.
    moveTo(w, {300, 100});
    moveTo(w, {x, y});
    QCOMPARE(w->profileComplete(), complete);
    QCOMPARE(runShown(w), complete);
    if (!complete) {
        // The opening's own press ends at once, and so would any other before completion.
        w->pressRun();
        run.settle();
        QCOMPARE(w->stage(), int(frmFour3::CloseProfile));
        return;
    }
    QVERIFY(click(run, w));
    // The whole mirror is the straight line at y = 170, each column marked in green.
    QCOMPARE(w->phase(), int(frmFour3::SourceWanted));
    QCOMPARE(w->stage(), int(frmFour3::PrepareChoice));
    QCOMPARE(caption(w), QStringLiteral("   2mal klicken"));
    for (int column : {8, 64, 120, 121}) {
        QCOMPARE(w->profile().at(5 * column).y, 170.0);
        QVERIFY(ink(w->surface(), QRectF(5.0 * column - 3, 167, 6, 6), QColor(0, 170, 0)));
    }
    QVERIFY(click(run, w));
    QCOMPARE(w->stage(), int(frmFour3::Paths));
    // The mirror as used, in red, and the green field with the suggested points.
    QVERIFY(ink(w->surface(), QRectF(600, 167, 8, 6), QColor(255, 0, 0)));
    QVERIFY(ink(w->surface(), QRectF(8, 300, 4, 20), QColor(0, 170, 0)));
    QCOMPARE(caption(w), QStringLiteral("Q und Z im grünen Feld klicken"));
    QVERIFY(!w->button("cmdStart")->isEnabled());
}

void MirrorWindowTest::drawingStaysOnTopOfTheFrame()
{
    // The instructions, the blue frame and the examples come with the first movement only; a
    // point drawn across the frame's bottom line stays black through later movements.
    Run run;
    frmFour3* w = run.open();
    const QRectF text(10, 217, 300, 12);
    QVERIFY(!ink(w->surface(), text));
    moveTo(w, {300, 100});
    QVERIFY(ink(w->surface(), text));
    QVERIFY(ink(w->surface(), QRectF(200, 198, 10, 4), QColor(0, 0, 255)));
    moveTo(w, {301, 199}, Qt::LeftButton);
    QVERIFY(ink(w->surface(), QRectF(296, 199, 8, 3), QColor(Qt::black)));
    const QImage drawn = w->surface().image();
    for (double x = 320; x < 600; x += 20)
        moveTo(w, {x, 100});
    QCOMPARE(w->surface().image(), drawn);
}

void MirrorWindowTest::placingRules_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("placed");
    QTest::newRow("suggested point") << QPointF(190, 410) << int(Qt::LeftButton) << true;
    QTest::newRow("top left corner") << QPointF(10, 215) << int(Qt::LeftButton) << true;
    QTest::newRow("bottom right corner") << QPointF(639.5, 429.5) << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << QPointF(190, 410) << int(Qt::RightButton) << false;
    QTest::newRow("in the blue field") << QPointF(300, 150) << int(Qt::LeftButton) << false;
    QTest::newRow("left of the green field") << QPointF(8, 300) << int(Qt::LeftButton) << false;
    QTest::newRow("right of the green field") << QPointF(642, 300) << int(Qt::LeftButton) << false;
    QTest::newRow("below the green field") << QPointF(300, 433) << int(Qt::LeftButton) << false;
}

void MirrorWindowTest::placingRules()
{
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QFETCH(bool, placed);
    Run run;
    frmFour3* w = run.open();
    // While the mirror is drawn a press only sets the caption.
    press(w, {190, 410});
    QCOMPARE(w->source(), fermat::Point());
    QCOMPARE(w->phase(), int(frmFour3::Drawing));
    QCOMPARE(caption(w), QStringLiteral("   2mal klicken"));

    drawMirror(w, [](double) { return 70.0; });
    QVERIFY(click(run, w));
    QVERIFY(click(run, w));
    press(w, at, Qt::MouseButton(button));
    const QPointF placedAt = placed ? at : QPointF();
    QCOMPARE(QPointF(w->source().x, w->source().y), placedAt);
    QCOMPARE(w->phase(), int(placed ? frmFour3::TargetWanted : frmFour3::SourceWanted));
    if (!placed)
        return;
    QVERIFY(!w->button("cmdStart")->isEnabled());
    press(w, {450, 380}, Qt::MouseButton(button));
    QCOMPARE(w->target(), (fermat::Point{450, 380}));
    QCOMPARE(w->phase(), int(frmFour3::PathsRequested));
    QVERIFY(runShown(w));
    QCOMPARE(caption(w), QStringLiteral("Lichtwege anfordern"));
    // Both are placed: further presses change nothing.
    press(w, {300, 300});
    QCOMPARE(w->target(), (fermat::Point{450, 380}));
    QCOMPARE(QPointF(w->source().x, w->source().y), at);
}

void MirrorWindowTest::requestsInTurn()
{
    Run run;
    frmFour3* w = planeMirrorReady(run);
    press(w, {190, 410});
    press(w, {450, 380});
    QVERIFY(click(run, w));
    // The paths and the travel times; the minimum at the mirror point of equal angles.
    QCOMPARE(w->stage(), int(frmFour3::Spiral));
    QCOMPARE(w->phase(), int(frmFour3::SpiralRequested));
    QCOMPARE(caption(w), QStringLiteral("Cornu-Spirale anfordern"));
    QVERIFY(w->marked());
    QCOMPARE(w->marked()->x, 325);
    QVERIFY(!w->marked()->maximum);
    shell::Surface& s = w->surface();
    const double top = 585 - w->pathLengths().at(325);
    QVERIFY(ink(s, QRectF(330, top - 1, 2, 2), QColor(0, 0, 255)));   // the blue circle of radius 6
    QVERIFY(ink(s, QRectF(0, top - 4, 4, 8), QColor(0, 0, 255)));     // its mark on the left edge
    QVERIFY(ink(s, QRectF(399, 580, 3, 4), QColor(255, 0, 0)));       // a bar at x = 400
    QVERIFY(!ink(s, QRectF(90, 435, 540, 36)));                       // the choice's note is gone
    QVERIFY(!w->controls().pictureBox("PicA")->isVisible());
    QCOMPARE(w->beeps(), 0);

    QVERIFY(click(run, w));
    QCOMPARE(w->stage(), int(frmFour3::Done));
    QVERIFY(!w->button("cmdStart")->isVisible());
    shell::Surface* picture = w->controls().pictureBox("PicA");
    QVERIFY(picture->isVisible());
    QCOMPARE(w->beeps(), 1);
    QVERIFY(w->spiral());
    QCOMPARE(w->spiral()->length, 1.5);
    // The marked circle on the spiral, and the resulting phasor from the start to the end.
    QVERIFY(ink(*picture, QRectF(w->spiral()->marked->x - 2.5, w->spiral()->marked->y - 0.5, 1, 1), QColor(0, 0, 255)));
    const QPointF mid = (QPointF(80, 50) + QPointF(w->spiral()->end.x, w->spiral()->end.y)) / 2;
    QVERIFY(ink(*picture, QRectF(mid.x() - 0.5, mid.y() - 0.5, 1, 1), QColor(255, 0, 0)));

    // The options show and hide the spiral.
    QAbstractButton* off = w->controls().option("OptA");
    QAbstractButton* on = w->controls().option("OptE");
    QVERIFY(off->isVisible() && on->isVisible());
    off->click();
    QVERIFY(!picture->isVisible());
    on->click();
    QVERIFY(picture->isVisible());
    // Nothing further is requested, and the button does not come back.
    moveTo(w, {600, 100});
    moveTo(w, {300, 300});
    QVERIFY(!w->button("cmdStart")->isVisible());
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), int(frmFour3::Done));
    QCOMPARE(w->beeps(), 1);
}

void MirrorWindowTest::forgottenSourceAndTarget()
{
    Run run;
    frmFour3* w = planeMirrorReady(run);
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // A movement brings the button back before Q and Z are placed.
    moveTo(w, {300, 300});
    QVERIFY(runShown(w));
    QVERIFY(click(run, w));
    QVERIFY(ink(w->surface(), QRectF(90, 402, 300, 12)));
    // Computed with both points at (0, 0), Z moved apart by one unit.
    QCOMPARE(w->target(), (fermat::Point{1, 1}));
    QCOMPARE(w->stage(), int(frmFour3::Spiral));
    QVERIFY(runShown(w));
    QVERIFY(click(run, w));
    QCOMPARE(w->stage(), int(frmFour3::Done));
    QVERIFY(w->spiral());
    QVERIFY(std::isfinite(w->spiral()->intensity()));
}

void MirrorWindowTest::explanationKeepsTheRequest()
{
    Run run;
    frmFour3* w = planeMirrorReady(run);
    press(w, {190, 410});
    press(w, {450, 380});
    w->button("cmdText")->click();
    run.settle();
    auto* text = w->findChild<shell::ExplanationWindow*>();
    QVERIFY(text);
    QVERIFY(text->isVisible());
    text->button("OKButton")->click();
    run.settle();
    QCOMPARE(caption(w), QStringLiteral("&Weiter"));
    QVERIFY(click(run, w));
    QCOMPARE(w->stage(), int(frmFour3::Spiral));
    QCOMPARE(caption(w), QStringLiteral("Cornu-Spirale anfordern"));
}

void MirrorWindowTest::pointerNeverMovesTheWindow()
{
    Run run;
    frmFour3* w = run.open();
    const QPoint elsewhere = w->pos() + QPoint(37, 23);
    w->move(elsewhere);
    moveTo(w, {300, 100});
    drawMirror(w, [](double x) { return 100 + x / 10; });
    QCOMPARE(w->pos(), elsewhere);
    click(run, w);
    click(run, w);
    press(w, {190, 410});
    press(w, {450, 380});
    moveTo(w, {300, 300});
    QVERIFY(click(run, w));
    moveTo(w, {310, 300});
    QCOMPARE(w->pos(), elsewhere);
}

void MirrorWindowTest::enterPressesTheDueRequest()
{
    Run run;
    frmFour3* w = run.open();
    w->show();
    // Hidden: Enter does nothing.
    QTest::keyClick(w, Qt::Key_Return);
    run.settle();
    moveTo(w, {300, 100});
    QCOMPARE(w->stage(), int(frmFour3::CloseProfile));
    QVERIFY(!w->button("cmdStart")->isVisible());
    moveTo(w, {600, 100});
    // With the focus on another button, Enter still makes the request that is due.
    w->button("cmdText")->setFocus();
    QTest::keyClick(w->button("cmdText"), Qt::Key_Return);
    run.settle();
    QCOMPARE(w->stage(), int(frmFour3::PrepareChoice));
    QVERIFY(!w->findChild<shell::ExplanationWindow*>());
    QTest::keyClick(w, Qt::Key_Enter);
    run.settle();
    QCOMPARE(w->stage(), int(frmFour3::Paths));
    // Disabled while Q and Z are placed: Enter does nothing.
    QTest::keyClick(w, Qt::Key_Return);
    run.settle();
    QCOMPARE(w->stage(), int(frmFour3::Paths));
}

QTEST_MAIN(MirrorWindowTest)
#include "mirror_window_test.moc"
