/*
 * Exercises the two screen windows in a headless Run. In frmBeug one press chooses the screen, and
 * in frmBeug2 two presses set the heights of a point pair. Input boxes then ask for the wavelength
 * and the opening in percent, and the window scans 325 screen rows step by step into a profile.
 * After that, presses on the profile draw chains into a picture box, and presses left of it show
 * the opening picture. Tests cover refused presses and answers, presses and leaving during the
 * scan, and where texts stand on the surface.
 */
#include <QtTest>

#include "linse_run.h"
#include "text_checks.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "script.h"

#include <QLabel>
#include <QRegularExpression>

using linse::frmBeug;
using linse::frmBeug2;
using linse_test::Run;

class ScreenWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void screenRectangleBorderIsNoChoice_data();
    void screenRectangleBorderIsNoChoice();
    void smallOpeningScansWithNineteenSamples();
    void cancelledInputsWaitForTheNextClick();
    void clickDuringTheScanIsIgnored();
    void leavingDuringTheScanEndsIt();
    void chainsOfSeveralClicksStayTogether();
    void clickLeftOfTheProfileReturnsToTheOpeningPicture();
    void pointsOnTheAxisGiveTwoIdenticalStackedProfiles();
    void clickedPointsSetTheSourceHeights();
    void clickLeftOfThePairProfileOnlyShowsThePicture();
    void pairScanIgnoresClicksAndEnds();
    void wavelengthRangeIsTheOneThePromptNames_data();
    void wavelengthRangeIsTheOneThePromptNames();
    void rightImageDistanceIsTheComputedOne();
    void imageShiftLabelStandsWhole_data();
    void imageShiftLabelStandsWhole();
    void pairQuestionStandsClearOfTheScreen();
};

namespace {

// Snapshot of the window's drawing surface, used to show that a refused press changed nothing.
QImage withoutPicture(frmBeug* w) { return w->surface().image(); }

// Opens frmBeug, presses the screen position and answers both questions; the default x = 620 gives
// screen distance 300.
frmBeug* scanned(Run& run, const QString& lambda, const QString& opening, QPointF screen = {620, 340})
{
    frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    w->pressSurface(screen);
    run.settle();
    run.answer(lambda);
    run.answer(opening);
    return w;
}

// Counts the pixels of exactly this colour, as a measure of how much chain a picture holds.
int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Opens frmBeug2 from the menu and lets it settle into its first stage.
frmBeug2* pairOpened(Run& run)
{
    frmBeug2* w = run.menu()->openTwoPoints();
    run.settle();
    return w;
}

}  // namespace

// ----- 10c -----

void ScreenWindowsTest::screenRectangleBorderIsNoChoice_data()
{
    QTest::addColumn<QPointF>("click");
    // Each press lies on an edge of the screen rectangle: x 405 and 670 on the sides, y 320 and
    // 360 at the top and bottom; elsewhere x 406 and 669 are accepted.
    QTest::newRow("left") << QPointF(405, 340);
    QTest::newRow("right") << QPointF(670, 340);
    QTest::newRow("top") << QPointF(500, 320);
    QTest::newRow("bottom") << QPointF(500, 360);
}

void ScreenWindowsTest::screenRectangleBorderIsNoChoice()
{
    QFETCH(QPointF, click);
    Run run;
    frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    QCOMPARE(w->stage(), frmBeug::ScreenWanted);
    const QImage before = withoutPicture(w);
    w->pressSurface(click);
    run.settle();
    QCOMPARE(w->stage(), frmBeug::ScreenWanted);
    QVERIFY(!run.asking());
    // A refused press must leave the stage, the questions and the drawing untouched.
    QCOMPARE(withoutPicture(w), before);
}

void ScreenWindowsTest::smallOpeningScansWithNineteenSamples()
{
    Run run;
    // A press at x = 620.4 gives the same screen distance, 300, as x = 620.
    frmBeug* w = scanned(run, "2", "10", {620.4, 340});
    QCOMPARE(w->stage(), frmBeug::Scanned);
    QCOMPARE(w->screenDistance(), 300);
    QCOMPARE(w->rowsScanned(), 325);
    // Opening 10 % takes the samples 78 to 96, which makes 19.
    QCOMPARE(int(w->profile()->sampleHeights().size()), 19);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("Diagramm klicken"));
    QCOMPARE(w->button("cmdLösch")->text(), QStringLiteral("Zeiger löschen"));
    QVERIFY(w->controls().label("lblZahl")->isVisible());
    // The profile stands left of the screen at x = 620: the image row -60 is lit.
    QCOMPARE(w->surface().pixelAt({615, 175 + 60}), QColor(254, 0, 0));
}

void ScreenWindowsTest::cancelledInputsWaitForTheNextClick()
{
    Run run;
    frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    // (500, 340) lies inside the screen rectangle; cancelling the wavelength question leaves
    // ScreenChosen with no profile.
    w->pressSurface({500, 340});
    run.settle();
    run.cancel();
    QCOMPARE(w->stage(), frmBeug::ScreenChosen);
    QVERIFY(!w->profile());
    // Once the screen is chosen, a press anywhere asks again; cancelling the opening question
    // after a valid wavelength also returns to ScreenChosen.
    w->pressSurface({100, 100});
    run.settle();
    run.answer("2");
    run.cancel();
    QCOMPARE(w->stage(), frmBeug::ScreenChosen);
    w->pressSurface({100, 100});
    run.settle();
    // None of these answers is taken, so the wavelength question stays open after each.
    for (const char* hostile : {"zwei", "1e999", "30.5", "0,5"}) {
        run.answer(hostile);
        QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    }
    run.answer("5");
    // 9.99 is refused for the opening and the opening question stays; 50 is then taken.
    run.answer("9.99");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Blendenöffnung in % "));
    run.answer("50");
    QCOMPARE(w->stage(), frmBeug::Scanned);
    // Screen distance is the press x minus 320: 500 gives 180, 620 gives 300 and 450 gives 130.
    QCOMPARE(w->screenDistance(), 180);
    QCOMPARE(w->wavelength(), 5.0);
}

void ScreenWindowsTest::clickDuringTheScanIsIgnored()
{
    Run run;
    frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    w->pressSurface({620, 340});
    run.settle();
    run.answer("2");
    // Answered on the box itself, so that the test can step the scan by hand.
    shell::InputBox::current()->answer("100");
    for (int i = 0; i < 50; ++i)
        run.step();
    QCOMPARE(w->stage(), frmBeug::Scanning);
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 325);
    // Presses outside and inside the screen rectangle during the scan start no second pass and
    // keep the screen at 300.
    w->pressSurface({100, 100});
    w->pressSurface({500, 340});
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QCOMPARE(w->stage(), frmBeug::Scanned);
    QCOMPARE(w->rowsScanned(), 325);
    QCOMPARE(w->screenDistance(), 300);
}

void ScreenWindowsTest::leavingDuringTheScanEndsIt()
{
    Run run;
    frmBeug* w = run.menu()->openScreenImage();
    run.settle();
    w->pressSurface({620, 340});
    run.settle();
    run.answer("2");
    shell::InputBox::current()->answer("100");
    for (int i = 0; i < 50; ++i)
        run.step();
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 325);
    // The guard turns null when the window is destroyed.
    QPointer<frmBeug> guard(w);
    w->close();   // the window manager's close runs the menu button's steps
    run.settle();
    QVERIFY(!guard);
    // Closing during the scan ends its pass and brings back the sub-menu.
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

void ScreenWindowsTest::chainsOfSeveralClicksStayTogether()
{
    Run run;
    frmBeug* w = scanned(run, "2", "100");
    shell::Surface* picture = w->controls().pictureBox("PicZ");
    // PicZ stays hidden until a row of the profile is pressed.
    QVERIFY(picture->isHidden());
    w->pressSurface({600, 175 + 60});   // the image point: a long straight chain
    run.settle();
    QVERIFY(picture->isVisible());
    QCOMPARE(w->stage(), frmBeug::ChainShown);
    // The row is 175 minus the press y: y 235 gives row -60 and y 75 gives row 100.
    QCOMPARE(w->clickedRow(), -60);
    const int first = countColour(picture->image(), QColor(192, 0, 0));
    QVERIFY(first > 100);
    w->pressSurface({600, 175 - 100});
    run.settle();
    QCOMPARE(w->clickedRow(), 100);
    // A second chain is added to the first rather than drawn in its place.
    QVERIFY(countColour(picture->image(), QColor(192, 0, 0)) > first);
    QCOMPARE(w->chainsDrawn(), 2);
    // The delete button hides PicZ and clears its chains.
    w->button("cmdLösch")->click();
    QVERIFY(picture->isHidden());
    QCOMPARE(countColour(picture->image(), QColor(192, 0, 0)), 0);
}

void ScreenWindowsTest::clickLeftOfTheProfileReturnsToTheOpeningPicture()
{
    Run run;
    frmBeug* w = scanned(run, "2", "100");
    // A press at x = 200, left of the profile, returns to ScreenWanted and shows PicZ; a new
    // screen press then scans again.
    w->pressSurface({200, 200});
    run.settle();
    QCOMPARE(w->stage(), frmBeug::ScreenWanted);
    QVERIFY(w->controls().pictureBox("PicZ")->isVisible());
    w->pressSurface({450, 340});
    run.settle();
    run.answer("2");
    run.answer("100");
    QCOMPARE(w->screenDistance(), 130);
    QCOMPARE(w->stage(), frmBeug::Scanned);
}

// ----- 10d -----

void ScreenWindowsTest::pointsOnTheAxisGiveTwoIdenticalStackedProfiles()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    w->pressSurface({100, 100});   // not in the red rectangle: G1 stays on the axis
    run.settle();
    QCOMPARE(w->stage(), frmBeug2::SecondWanted);
    // This press also leaves the second source on the axis, and the questions follow.
    w->pressSurface({100, 400});
    run.settle();
    run.answer("10");
    run.answer("100");
    QCOMPARE(w->stage(), frmBeug2::Scanned);
    QCOMPARE(w->heightOfFirst(), 0.0);
    QCOMPARE(w->heightOfSecond(), 0.0);
    int stacked = 0, fromTheScreen = 0;
    // Both sources at height 0 give equal bars on every row; where the red bar is at least 1 the
    // blue one stacks beyond it, otherwise it starts at the screen.
    for (int row = linse::ScreenProfile::lowestRow; row <= linse::ScreenProfile::highestRow; ++row) {
        const frmBeug2::Bars bars = w->barsAt(row);
        QCOMPARE(bars.second, bars.first);
        if (bars.first >= 1) {
            QCOMPARE(bars.secondOffset, bars.first);
            ++stacked;
        } else {
            QCOMPARE(bars.secondOffset, 0.0);
            ++fromTheScreen;
        }
    }
    QVERIFY(stacked > 0 && fromTheScreen > 0);
    // On the axis the blue bar stands beyond the red one.
    const frmBeug2::Bars axis = w->barsAt(0);
    // Probes the middle of each bar on the row at y = 215, measured leftward from the screen at x
    // = 620.
    QCOMPARE(w->surface().pixelAt({620 - axis.first / 2, 215}), QColor(255, 0, 0));
    QCOMPARE(w->surface().pixelAt({620 - axis.first - axis.second / 2, 215}), QColor(0, 0, 255));
}

void ScreenWindowsTest::clickedPointsSetTheSourceHeights()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    // A press at (16, 175) sets the first height to 40.
    w->pressSurface({16, 175});
    run.settle();
    QCOMPARE(w->heightOfFirst(), 40.0);
    w->pressSurface({23, 255});   // on the blue rectangle's border: no choice, the inputs follow
    run.settle();
    // The refused press keeps the second height 0 and the stage SecondWanted but still opens a
    // question, which the cancel closes.
    QCOMPARE(w->heightOfSecond(), 0.0);
    QCOMPARE(w->stage(), frmBeug2::SecondWanted);
    run.cancel();
    QCOMPARE(w->stage(), frmBeug2::SecondWanted);
    // (16, 245) sets the second height to 30, and that source then stands below the axis at y =
    // -30.
    w->pressSurface({16, 245});
    run.settle();
    QCOMPARE(w->heightOfSecond(), 30.0);
    QCOMPARE(w->stage(), frmBeug2::SecondChosen);
    // 'abc' is refused, 10 is taken as the wavelength, 9.9 is refused for the opening and 10 is
    // taken.
    run.answer("abc");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    run.answer("10");
    run.answer("9.9");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Blendenöffnung in % "));
    run.answer("10");
    // Opening 10 % gives five samples, from -8 to 8 in steps of 4.
    QCOMPARE(w->profile()->sampleHeights(), (std::vector<double>{-8, -4, 0, 4, 8}));
    QCOMPARE(w->firstSource().y, 40.0);
    QCOMPARE(w->secondSource().y, -30.0);
}

void ScreenWindowsTest::clickLeftOfThePairProfileOnlyShowsThePicture()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    w->pressSurface({16, 200});
    run.settle();
    w->pressSurface({16, 230});
    run.settle();
    run.answer("10");
    run.answer("100");
    shell::Surface* picture = w->controls().pictureBox("picZ");
    // A press at x = 300, left of the profile, only shows picZ and enables the delete button; a
    // press at x = 500 then draws one chain with red and blue parts.
    w->pressSurface({300, 200});
    run.settle();
    QVERIFY(picture->isVisible());
    QVERIFY(w->button("cmdLösch")->isEnabled());
    QCOMPARE(w->chainsDrawn(), 0);
    QCOMPARE(w->stage(), frmBeug2::Scanned);
    w->pressSurface({500, 230});
    run.settle();
    QCOMPARE(w->stage(), frmBeug2::ChainsShown);
    QCOMPARE(w->chainsDrawn(), 1);
    QVERIFY(countColour(picture->image(), QColor(255, 0, 0)) > 50);
    QVERIFY(countColour(picture->image(), QColor(0, 0, 255)) > 50);
}

void ScreenWindowsTest::pairScanIgnoresClicksAndEnds()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    w->pressSurface({100, 100});
    run.settle();
    w->pressSurface({100, 100});
    run.settle();
    run.answer("10");
    shell::InputBox::current()->answer("100");
    // Forty steps leave the scan part way.
    for (int i = 0; i < 40; ++i)
        run.step();
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 325);
    // A profile press and the start button during the scan open no question and keep one pass, and
    // the scan still reaches all 325 rows.
    w->pressSurface({500, 200});
    w->button("cmdStart")->click();
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QVERIFY(!run.asking());
    QCOMPARE(w->rowsScanned(), 325);
    QCOMPARE(w->stage(), frmBeug2::Scanned);
}

// ----- Both -----

void ScreenWindowsTest::wavelengthRangeIsTheOneThePromptNames_data()
{
    QTest::addColumn<bool>("pair");
    QTest::addColumn<double>("shortest");
    QTest::newRow("10c") << false << linse::ScreenProfile::shortestWavelengthOnePoint;
    QTest::newRow("10d") << true << linse::ScreenProfile::shortestWavelengthTwoPoints;
}

void ScreenWindowsTest::wavelengthRangeIsTheOneThePromptNames()
{
    // Shorter waves than the sampling holds for are asked again, and the question says so.
    QFETCH(bool, pair);
    QFETCH(double, shortest);
    Run run;
    if (pair) {
        frmBeug2* w = pairOpened(run);
        w->pressSurface({100, 100});
        run.settle();
        w->pressSurface({100, 100});
    } else {
        frmBeug* w = run.menu()->openScreenImage();
        run.settle();
        w->pressSurface({620, 340});
    }
    run.settle();
    QVERIFY(run.asking());
    QString prompt;
    // Joins the texts of all the box's labels; the range must read 'zwischen … und … cm' with the
    // model's shortest wavelength first.
    for (const QLabel* label : shell::InputBox::current()->findChildren<QLabel*>())
        prompt += label->text();
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("zwischen +([0-9.]+) und ([0-9.]+) cm")).match(prompt);
    QVERIFY2(range.hasMatch(), qPrintable(prompt));
    QCOMPARE(range.captured(1).toDouble(), shortest);
    QVERIFY2(prompt.startsWith(QStringLiteral("Wellenlänge Lambda ")) && prompt.contains(range.captured(1) + " .. <"),
             qPrintable(prompt));
    const double longest = range.captured(2).toDouble();
    // 0.01 below the shortest and 0.01 above the longest are refused; 0.01 above the shortest is
    // taken, which moves on to the opening.
    for (double refused : {shortest - 0.01, longest + 0.01}) {
        run.answer(QString::number(refused));
        QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    }
    run.answer(QString::number(shortest + 0.01));
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Blendenöffnung in % "));
}

// ----- Texts on the surface -----

void ScreenWindowsTest::rightImageDistanceIsTheComputedOne()
{
    // The opening picture says b = 300; the set-up prints the image distance it computed.
    QCOMPARE(std::lround(linse::ScreenProfile::sharpImageDistance()), 300L);
    Run run;
    // The screen at x = 450 stands at 130, off the image plane, yet the printed sharp distance
    // must still read 300.
    frmBeug* w = scanned(run, "2", "100", {450, 340});
    QVERIFY(linse_test::stripShowsOnly(w->surface(), QRectF(10, 375, 190, 11), 8, false, Qt::black,
                                       QStringLiteral("richtige Bildweite b = 300 cm")));
}

void ScreenWindowsTest::imageShiftLabelStandsWhole_data()
{
    QTest::addColumn<double>("screenX");
    // The screen distances are 295, 86 and 349; the label must stand whole at each.
    QTest::newRow("just before the image plane") << 615.0;
    QTest::newRow("near the lens") << 406.0;
    QTest::newRow("farthest") << 669.0;
}

void ScreenWindowsTest::imageShiftLabelStandsWhole()
{
    QFETCH(double, screenX);
    Run run;
    frmBeug* w = scanned(run, "2", "100", {screenX, 340});
    shell::Surface& s = w->surface();
    // Above the shift line (y = 20) only the label stands, in 8 pt.
    const auto ink = linse_test::inkColumns(s, QRectF(330, 5, 350, 9));
    // ink holds the first and last inked columns; the span must end two pixels before the image's
    // right edge.
    QVERIFY(ink);
    // The surface font is set to the label's 8 pt, not bold, so that deviceWidth measures the
    // width the label should have, within 3 pixels.
    s.setFontSize(8);
    s.setFontBold(false);
    const int width = linse_test::deviceWidth(s, QStringLiteral("Bildverschiebung"));
    QVERIFY2(ink->second < s.image().width() - 2, qPrintable(QString::number(ink->second)));
    QVERIFY2(std::abs(ink->second - ink->first + 1 - width) <= 3,
             qPrintable(QStringLiteral("%1 of %2").arg(ink->second - ink->first + 1).arg(width)));
}

void ScreenWindowsTest::pairQuestionStandsClearOfTheScreen()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    // Sources from presses at y 110 and 310.
    w->pressSurface({16, 110});
    run.settle();
    w->pressSurface({16, 310});
    run.settle();
    run.answer("10");
    run.answer("100");
    shell::Surface& s = w->surface();
    // The question at y = 60, black 12 pt, whole and left of the black screen bar at x = 620
    // (the red and blue bars of the profile end there too).
    const auto ink = linse_test::inkColumns(s, QRectF(300, 61, 318.5, 11), QColor(Qt::black));
    QVERIFY(ink);
    s.setFontSize(12);
    s.setFontBold(false);
    const int width = linse_test::deviceWidth(s, QStringLiteral("Kann man die beiden Bildpunkte 'auflösen'?"));
    // The last inked column must lie left of x = 617 in device pixels, and the span must match the
    // question's 12 pt width within 3 pixels.
    QVERIFY2(ink->second < s.toDevice({617, 0}).x(), qPrintable(QString::number(ink->second)));
    QVERIFY2(std::abs(ink->second - ink->first + 1 - width) <= 3,
             qPrintable(QStringLiteral("%1 of %2").arg(ink->second - ink->first + 1).arg(width)));
}

QTEST_MAIN(ScreenWindowsTest)
#include "screen_windows_test.moc"
