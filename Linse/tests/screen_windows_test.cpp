#include <QtTest>

#include "linse_run.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "script.h"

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
};

namespace {

QImage withoutPicture(frmBeug* w) { return w->surface().image(); }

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

int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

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
    QCOMPARE(withoutPicture(w), before);
}

void ScreenWindowsTest::smallOpeningScansWithNineteenSamples()
{
    Run run;
    frmBeug* w = scanned(run, "2", "10", {620.4, 340});
    QCOMPARE(w->stage(), frmBeug::Scanned);
    QCOMPARE(w->screenDistance(), 300);
    QCOMPARE(w->rowsScanned(), 325);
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
    w->pressSurface({500, 340});
    run.settle();
    run.cancel();
    QCOMPARE(w->stage(), frmBeug::ScreenChosen);
    QVERIFY(!w->profile());
    w->pressSurface({100, 100});
    run.settle();
    run.answer("2");
    run.cancel();
    QCOMPARE(w->stage(), frmBeug::ScreenChosen);
    w->pressSurface({100, 100});
    run.settle();
    for (const char* hostile : {"zwei", "1e999", "30.5", "0,5"}) {
        run.answer(hostile);
        QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    }
    run.answer("5");
    run.answer("9.99");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Blendenöffnung in % "));
    run.answer("50");
    QCOMPARE(w->stage(), frmBeug::Scanned);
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
    shell::InputBox::current()->answer("100");
    for (int i = 0; i < 50; ++i)
        run.step();
    QCOMPARE(w->stage(), frmBeug::Scanning);
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 325);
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
    QPointer<frmBeug> guard(w);
    w->close();   // the window manager's close runs the menu button's steps
    run.settle();
    QVERIFY(!guard);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
}

void ScreenWindowsTest::chainsOfSeveralClicksStayTogether()
{
    Run run;
    frmBeug* w = scanned(run, "2", "100");
    shell::Surface* picture = w->controls().pictureBox("PicZ");
    QVERIFY(picture->isHidden());
    w->pressSurface({600, 175 + 60});   // the image point: a long straight chain
    run.settle();
    QVERIFY(picture->isVisible());
    QCOMPARE(w->stage(), frmBeug::ChainShown);
    QCOMPARE(w->clickedRow(), -60);
    const int first = countColour(picture->image(), QColor(192, 0, 0));
    QVERIFY(first > 100);
    w->pressSurface({600, 175 - 100});
    run.settle();
    QCOMPARE(w->clickedRow(), 100);
    QVERIFY(countColour(picture->image(), QColor(192, 0, 0)) > first);
    QCOMPARE(w->chainsDrawn(), 2);
    w->button("cmdLösch")->click();
    QVERIFY(picture->isHidden());
    QCOMPARE(countColour(picture->image(), QColor(192, 0, 0)), 0);
}

void ScreenWindowsTest::clickLeftOfTheProfileReturnsToTheOpeningPicture()
{
    Run run;
    frmBeug* w = scanned(run, "2", "100");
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
    w->pressSurface({100, 400});
    run.settle();
    run.answer("10");
    run.answer("100");
    QCOMPARE(w->stage(), frmBeug2::Scanned);
    QCOMPARE(w->heightOfFirst(), 0.0);
    QCOMPARE(w->heightOfSecond(), 0.0);
    int stacked = 0, fromTheScreen = 0;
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
    QCOMPARE(w->surface().pixelAt({620 - axis.first / 2, 215}), QColor(255, 0, 0));
    QCOMPARE(w->surface().pixelAt({620 - axis.first - axis.second / 2, 215}), QColor(0, 0, 255));
}

void ScreenWindowsTest::clickedPointsSetTheSourceHeights()
{
    Run run;
    frmBeug2* w = pairOpened(run);
    w->pressSurface({16, 175});
    run.settle();
    QCOMPARE(w->heightOfFirst(), 40.0);
    w->pressSurface({23, 255});   // on the blue rectangle's border: no choice, the inputs follow
    run.settle();
    QCOMPARE(w->heightOfSecond(), 0.0);
    QCOMPARE(w->stage(), frmBeug2::SecondWanted);
    run.cancel();
    QCOMPARE(w->stage(), frmBeug2::SecondWanted);
    w->pressSurface({16, 245});
    run.settle();
    QCOMPARE(w->heightOfSecond(), 30.0);
    QCOMPARE(w->stage(), frmBeug2::SecondChosen);
    run.answer("abc");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge Lambda "));
    run.answer("10");
    run.answer("9.9");
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Blendenöffnung in % "));
    run.answer("10");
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
    for (int i = 0; i < 40; ++i)
        run.step();
    QVERIFY(w->rowsScanned() > 0 && w->rowsScanned() < 325);
    w->pressSurface({500, 200});
    w->button("cmdStart")->click();
    QCOMPARE(shell::Script::passesAlive(), 1);
    run.settle();
    QVERIFY(!run.asking());
    QCOMPARE(w->rowsScanned(), 325);
    QCOMPARE(w->stage(), frmBeug2::Scanned);
}

QTEST_MAIN(ScreenWindowsTest)
#include "screen_windows_test.moc"
