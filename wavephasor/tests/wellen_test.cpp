/*
 * Exercises the running- and standing-wave demonstration through a headless program, driving it
 * only by clicks, slider values and dialog answers the way a user would. Each test builds a fresh
 * Run, which owns the headless program and a guarded pointer to the wave window, and opening a
 * mode always goes through the sub-menu first. The animation advances only when a test pumps the
 * headless scheduler, so frame counts can be compared exactly. Drawn results are checked by
 * counting pixels of fixed colours in small screen strips.
 */
#include <QtTest>

#include "frmWellen.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "number_text.h"
#include "pixels.h"

#include <QFileDialog>
#include <QPrinterInfo>

using namespace shell;
using wavephasor::frmWellen;
using wavephasor::frmZeiger1;
using wavephasor::WaveMode;

namespace {

// Colours the pixel counts below look for on the window's surface.
const QColor kRed(254, 0, 0);
const QColor kBlue(0, 0, 254);
const QColor kGreen(0, 170, 0);

// The program as a user meets it: sub-menu first, then 2a or 2c from its button.
struct Run {
    HeadlessProgram headless{wavephasor::programSetup()};
    // Guarded so it turns null once the window is deleted; the menu-button test relies on this to
    // prove the closed window is gone.
    QPointer<frmWellen> window;

    // Null whenever no sub-menu exists, for example right after a wave window has opened from it.
    frmZeiger1* menu() { return qobject_cast<frmZeiger1*>(headless.program.subMenu()); }
    void open(WaveMode mode)
    {
        // Reuse the sub-menu if it is up, otherwise show it, since the wave windows are opened
        // only through its buttons.
        if (!menu())
            headless.program.showSubMenu();
        window = mode == WaveMode::Running ? menu()->openRunningWave() : menu()->openStandingWave();
        // Settling lets the intro and the first frame be drawn before the caller checks anything.
        settle();
    }
    void click(const QString& name) { QTest::mouseClick(window->controls().button(name), Qt::LeftButton); }
    // Deferred deletes are flushed explicitly so windows closed with deleteLater are really
    // destroyed and the QPointer clears.
    void settle() { headless.settle(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void runFrames(int n)
    {
        // Counts relative to the frames already drawn: with 1 drawn and n = 5 it waits for frame
        // 6.
        const int target = window->framesDrawn() + n;
        // Stops early when the scheduler has nothing left to run, so a stopped animation cannot
        // hang the test.
        while (window->framesDrawn() < target && headless.scheduler.runNext()) {
        }
    }
    QString runCaption() const { return window->controls().button("cmdStart")->text(); }
    QString text(const char* name) const { return window->controls().label(name)->text(); }
};

}  // namespace

class WellenTest : public QObject {
    Q_OBJECT
private slots:
    // German formatting makes time labels read with a decimal comma, as in "t = 0,3 s".
    void initTestCase() { NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    // Clears any active window a previous test left behind.
    void init() { QApplication::setActiveWindow(nullptr); }
    void subMenuCarriesItsButtonsAndCanBeResized();
    void endButtonEndsTheProgram();
    void openingDrawsIntroAndFirstFrameThenClicksRunAndStop_data();
    void openingDrawsIntroAndFirstFrameThenClicksRunAndStop();
    void standingWaveNodesStayAtRestOnScreen();
    void runningMarkerJumpsBackToTheLeftPast620();
    void menuButtonDuringAnimationClosesAndReopeningStartsFresh();
    void printingFreezesTheWindowAndItsPanelsOnlyWhenAPageIsMade_data();
    void printingFreezesTheWindowAndItsPanelsOnlyWhenAPageIsMade();
    void speedSliderAt100GivesAFifthOfASecond();
};

void WellenTest::subMenuCarriesItsButtonsAndCanBeResized()
{
    Run r;
    auto* menu = qobject_cast<frmZeiger1*>(r.headless.program.showSubMenu());
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), QStringLiteral("Schwingungen und Wellen in  Zeigerdarstellung"));
    QCOMPARE(menu->button("cmdc")->text(), QStringLiteral(" a) Laufende Welle mit Zeigern dargestellt                "));
    QCOMPARE(menu->button("cmdh(1)")->text(), QStringLiteral(" b) Addition gegenläufiger Wellen zur stehenden   "));
    QCOMPARE(menu->button("cmdb")->text(), QStringLiteral("c) Stehende Welle mit Zeigern dargestellt               "));
    QCOMPARE(menu->button("CommandEnd")->text(), QStringLiteral("Hauptmenü; Ende"));
    const QSize design = menu->size();
    // The design size is given in form units and converted with Units::px.
    QCOMPARE(design, QSize(Units::px(7500), Units::px(5265)));
    // Growing and shrinking are both taken exactly, so the form has no fixed size.
    menu->resize(design + QSize(120, 80));
    QCOMPARE(menu->size(), design + QSize(120, 80));
    menu->resize(design - QSize(200, 100));
    QCOMPARE(menu->size(), design - QSize(200, 100));
    // The machine is measured once, when a demonstration first needs it, not before the
    // sub-menu is on the screen.
    QCOMPARE(r.headless.program.calibrationRuns(), 0);
    // Two calls count as one run because the measurement is kept after the first.
    r.headless.program.calibration();
    r.headless.program.calibration();
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
}

void WellenTest::endButtonEndsTheProgram()
{
    Run r;
    r.open(WaveMode::Running);
    // Back to the sub-menu first, since its end button is what ends the program.
    r.click("cmdNeu");
    r.settle();
    QTest::mouseClick(r.menu()->button("CommandEnd"), Qt::LeftButton);
    QCOMPARE(r.headless.quitRequests, 1);
    QVERIFY(!r.headless.program.cover().isVisible());
}

void WellenTest::openingDrawsIntroAndFirstFrameThenClicksRunAndStop_data()
{
    QTest::addColumn<WaveMode>("mode");
    QTest::addColumn<QString>("firstTime");
    QTest::addColumn<QString>("secondTime");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<QString>("explanation");
    // The running wave starts at 0,0 s and shows 0,3 s one frame later; the standing wave goes
    // from 1,6 s to 1,8 s.
    QTest::newRow("2a") << WaveMode::Running << "t = 0,0 s" << "t = 0,3 s" << "a) Laufende Welle" << "frmtxt";
    QTest::newRow("2c") << WaveMode::Standing << "t = 1,6 s" << "t = 1,8 s" << "c) Stehende Welle" << "frmtxtB";
}

void WellenTest::openingDrawsIntroAndFirstFrameThenClicksRunAndStop()
{
    QFETCH(WaveMode, mode);
    QFETCH(QString, firstTime);
    QFETCH(QString, secondTime);
    QFETCH(QString, modeName);
    QFETCH(QString, explanation);
    Run r;
    r.open(mode);
    QVERIFY(r.window->isVisible());
    QVERIFY(!r.menu());
    QCOMPARE(r.window->windowTitle(),
             QStringLiteral(" 2a ) und 2c)  Laufende und stehende Wellen mit rotierenden Zeigern dargestellt"));
    QCOMPARE(r.window->mode(), mode);
    // The intro and one frame, stopped with "Weiter".
    QCOMPARE(r.window->framesDrawn(), 1);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.text("lblTime"), firstTime);
    QCOMPARE(r.text("Text1"), modeName);
    // The intro and first frame leave some red in the top 640 by 300 area.
    QVERIFY(pixelsOf(r.window->surface(), {0, 0, 640, 300}, kRed) > 0);
    // Settling again draws nothing more, because the animation waits for the button.
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 1);

    // One click runs the animation; a click stops it after the frame; one click goes on.
    r.click("cmdStart");
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    // The frame after the click is the second one, so the time label has taken exactly one step.
    r.runFrames(1);
    QCOMPARE(r.text("lblTime"), secondTime);
    r.runFrames(5);
    r.click("cmdStart");
    r.settle();
    const int stopped = r.window->framesDrawn();
    // 1 + 1 + 5 = 7 frames were drawn when stop was clicked; one more may still be drawn after the
    // click, giving 8.
    QVERIFY(stopped >= 7 && stopped <= 8);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    r.runFrames(3);
    // Resuming draws exactly the three frames asked for, no more.
    QCOMPARE(r.window->framesDrawn(), stopped + 3);

    // The text button opens the mode's explanation and stops the animation.
    r.click("cmdText");
    // The explanation is modal, so it is found as the active modal widget.
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), explanation);
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    const int whileOpen = r.window->framesDrawn();
    // Settling with the dialog open must not draw a frame.
    r.headless.settle(50);
    QCOMPARE(r.window->framesDrawn(), whileOpen);
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    r.settle();
    // After OK at most one further frame appears and the button reads Weiter again, so the
    // animation stays stopped.
    QVERIFY(r.window->framesDrawn() <= whileOpen + 1);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
}

void WellenTest::standingWaveNodesStayAtRestOnScreen()
{
    Run r;
    r.open(WaveMode::Standing);
    r.click("cmdStart");
    // Held as a reference, so each check after a frame sees the current drawing.
    const Surface& s = r.window->surface();
    // Thin strips that only the phasor at x itself can reach: above and below the rest dot
    // of row 1 and the centre of row 3, and beside the root of row 2's bar.
    const auto displaced = [&](double x) {
        return pixelsOf(s, {x - 1.5, 50, 3, 24}, kBlue) + pixelsOf(s, {x - 1.5, 86, 3, 24}, kBlue) +
               pixelsOf(s, {x - 1.5, 235, 3, 18}, kRed) + pixelsOf(s, {x - 1.5, 267, 3, 18}, kRed) +
               pixelsOf(s, {x + 3, 169, 5, 2}, kGreen) + pixelsOf(s, {x - 8, 169, 5, 2}, kGreen);
    };
    int antinode = 0;
    for (int frame = 0; frame < 40; ++frame) {
        r.runFrames(1);
        // k = 0, 5, 10, 15, 20 gives x = 18, 168, 318, 468 and 618, the node columns at 30 px
        // spacing.
        for (int k : {0, 5, 10, 15, 20})
            QVERIFY2(displaced(18 + 30 * k) == 0, qPrintable(QString("k = %1, frame %2").arg(k).arg(frame)));
        // x = 78 (k = 2) is an antinode and must show displacement in more than 30 of the 40
        // frames.
        antinode += displaced(18 + 30 * 2) > 0 ? 1 : 0;
    }
    QVERIFY(antinode > 30);
}

void WellenTest::runningMarkerJumpsBackToTheLeftPast620()
{
    using wavephasor::PhaseMarker;
    Run r;
    r.open(WaveMode::Running);
    r.click("cmdStart");
    const Surface& s = r.window->surface();
    double before = r.window->wave()->marker();
    // Steps until the marker wraps to 0, capped at 100 frames so a marker that never wraps fails
    // the check below instead of looping.
    while (r.window->wave()->marker() != 0.0 && r.window->framesDrawn() < 100) {
        before = r.window->wave()->marker();
        r.runFrames(1);
    }
    QCOMPARE(r.window->wave()->marker(), 0.0);
    // The wrap happens on the first step that would pass 620: if before is 615 and a step is
    // larger than 5, the marker goes to 0 instead.
    QVERIFY(before <= 620 && before + PhaseMarker::stepPerFrame() > 620);
    // The marker circle of radius 5 stands at x = 34 now, and the one at the right is wiped.
    QVERIFY(pixelsOf(s, {27, 223, 14, 14}, kRed) > 0);
    // 34 + before is the old circle's centre; the 14-pixel square around it must hold no red.
    QCOMPARE(pixelsOf(s, {34 + before - 7, 223, 14, 14}, kRed), 0);
    r.runFrames(1);
    // From 0 the marker advances by one ordinary step.
    QVERIFY(std::abs(r.window->wave()->marker() - PhaseMarker::stepPerFrame()) < 1e-9);
}

void WellenTest::menuButtonDuringAnimationClosesAndReopeningStartsFresh()
{
    Run r;
    r.open(WaveMode::Running);
    r.click("cmdStart");
    r.runFrames(5);
    // Kept separately because r.window is reassigned when the next mode opens.
    QPointer<frmWellen> window = r.window;
    const int frames = window->framesDrawn();
    r.click("cmdNeu");
    QVERIFY(!window->isVisible());
    QVERIFY(r.menu() && r.menu()->isVisible());
    // Draining the scheduler gives any task still queued for the closed window its chance to draw.
    r.headless.scheduler.runUntilIdle();
    QCOMPARE(window->framesDrawn(), frames);   // the script never runs again
    r.settle();
    // Once the deferred delete is delivered, the guarded pointer is null.
    QVERIFY(!window);
    r.open(WaveMode::Standing);   // the same window in the other mode, fresh
    QCOMPARE(r.window->framesDrawn(), 1);
    QCOMPARE(r.text("lblTime"), QStringLiteral("t = 1,6 s"));
    // The first window's calibration is reused, so opening again does not measure again.
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
}

void WellenTest::printingFreezesTheWindowAndItsPanelsOnlyWhenAPageIsMade_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved as PDF") << true;
    QTest::newRow("save dialog turned down") << false;
}

void WellenTest::printingFreezesTheWindowAndItsPanelsOnlyWhenAPageIsMade()
{
    // The file dialog checked below appears only when there is no default printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the button would print on it");
    QFETCH(bool, save);
    Run r;
    r.open(WaveMode::Standing);
    r.click("cmdPrint");
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    // The temporary folder is removed when the test ends, taking the PDF with it.
    QTemporaryDir folder;
    if (save) {
        dialog->selectFile(folder.filePath("frmWellen.pdf"));
        static_cast<QDialog*>(dialog)->accept();
    } else {
        dialog->reject();
    }
    // The window surface and both panels are checked alike: all three hold a background picture
    // after saving, and none after the dialog is turned down.
    QCOMPARE(r.window->surface().hasBackgroundPicture(), save);
    QCOMPARE(r.window->controls().pictureBox("Picture1")->hasBackgroundPicture(), save);
    QCOMPARE(r.window->controls().pictureBox("Pic2")->hasBackgroundPicture(), save);
    r.click("cmdStart");
    r.runFrames(2);   // the script goes on after the print
    // 1 frame from opening plus the 2 just run.
    QCOMPARE(r.window->framesDrawn(), 3);
}

void WellenTest::speedSliderAt100GivesAFifthOfASecond()
{
    Run r;
    r.open(WaveMode::Running);
    // Set before the click so the delay below is based on 0.02.
    r.headless.program.setCalibration(0.02);
    r.click("cmdStart");   // the calibration is read at each run click
    auto* slider = r.window->controls().scrollBar("hsbSpeed");
    QCOMPARE(slider->minimum(), 5);
    QCOMPARE(slider->maximum(), 200);
    QCOMPARE(slider->value(), 100);
    // At value 100 and calibration 0.02 the delay is 200000 counts, allowing 1 for rounding.
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 200000) <= 1);
    slider->setValue(5);
    // The delay scales linearly with the slider without another run click: 200000 / 100 = 2000 per
    // step, so 5 gives 10000.
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 10000) <= 1);
}

QTEST_MAIN(WellenTest)
#include "wellen_test.moc"
