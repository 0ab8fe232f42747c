/*
 * Qt Test cases for the sine demonstration window of the Zeiger program, run headlessly as a user
 * would drive it. Each test builds a Run, opens the window from the sub-menu, clicks named buttons
 * and steps the headless scheduler one frame at a time. The checks read the window's frame
 * counter, the caption of its run button and pixels of its Surface in logical coordinates.
 * Settling also destroys deferred deletes, so a window closed during a step is gone afterwards.
 */
#include <QtTest>

#include "frmSinus.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "printing.h"

#include <QFileDialog>
#include <QPrinterInfo>

using namespace shell;
using zeiger::frmSinus;
using zeiger::frmZeiger1;

namespace {

// Compared with exact equality against image pixels, so the curve searches only match this precise
// colour.
const QColor kRed(254, 0, 0);
// Time step per plotted point; at 40 steps t = 2.0, so the later probe sits at logical (258, about
// 118.6).
constexpr double SinePhasorStep = 0.05;

// The program as a user meets it: sub-menu first, then 1a from its button.
struct Run {
    HeadlessProgram headless{zeiger::programSetup()};
    // Guarded pointer: it becomes null once the window is deleted, which the tests use to see that
    // a window has left.
    QPointer<frmSinus> window;

    // Null while the sub-menu is absent, which the tests read as "the sub-menu has been replaced
    // by the window".
    frmZeiger1* menu() { return qobject_cast<frmZeiger1*>(headless.program.subMenu()); }
    void openSinus()
    {
        // Shows the sub-menu only when there is none, so reopening after leaving reuses the menu
        // that is already visible.
        if (!menu())
            headless.program.showSubMenu();
        window = menu()->openSinus();
        settle();
    }
    void click(const QString& name) { QTest::mouseClick(window->controls().button(name), Qt::LeftButton); }
    // The posted DeferredDelete events are sent explicitly so that windows closed with deleteLater
    // are destroyed and their guarded pointers turn null.
    void settle() { headless.settle(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The caption switches between "&Weiter" and "&Stop", so the tests use it as the run state.
    QString runCaption() const { return window->controls().button("cmdStart")->text(); }
};

}  // namespace

class SinusTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the active window so that each test's modal-widget lookups start from nothing.
    void init() { QApplication::setActiveWindow(nullptr); }
    void openingDrawsTheIntroAndOneClickStartsTheAnimation();
    void animationRuns412FramesAndTheCurveSpans218To630();
    void twoClicksAtTheEndReturnToTheSubMenuWithoutNewCalibration();
    void menuButtonDuringAnimationClosesAndNothingMoreIsDrawn();
    void againDuringAnimationRestartsFromTheIntro();
    void explanationWindowHaltsTheAnimationAndStopsIt();
    void speedSliderSetsTheFrameDelay();
    void windowPrintsToOnePdfPage();
    void closingTheWindowRunsTheMenuStepsOnce();
    void endButtonClosesEveryWindowInOneClick();
    void printButtonWithoutPrinterFreezesThePictureOnlyWhenSaved_data();
    void printButtonWithoutPrinterFreezesThePictureOnlyWhenSaved();
};

void SinusTest::openingDrawsTheIntroAndOneClickStartsTheAnimation()
{
    Run r;
    r.openSinus();
    QVERIFY(r.window->isVisible());
    QVERIFY(!r.menu());
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->framesDrawn(), 0);
    Surface& s = r.window->surface();
    QCOMPARE(s.pixelAt({400, 155}), QColor(Qt::black));   // time axis
    // Logical y 205 lies between the intro's axis end (195) and the first frame's (215), so it is
    // white before the first frame and black after it.
    QCOMPARE(s.pixelAt({218, 205}), QColor(Qt::white));    // s axis ends at 195 in the intro
    r.click("cmdStart");
    QCOMPARE(r.runCaption(), QStringLiteral("&Stop"));
    // Runs exactly one scheduled step, enough for at least one frame.
    r.headless.scheduler.runNext();
    QVERIFY(r.window->framesDrawn() >= 1);
    QCOMPARE(s.pixelAt({218, 210}), QColor(Qt::black));    // and grows to 215 with the first frame
}

void SinusTest::animationRuns412FramesAndTheCurveSpans218To630()
{
    Run r;
    r.openSinus();
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 412);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    const QImage& img = r.window->surface().image();
    const Surface& s = r.window->surface();
    // The start values lie outside any real hit, so an empty search fails the range checks below.
    int first = img.width(), last = -1;
    // Scans right of logical x 222 within the band y 110 to 200, which holds a sine of amplitude
    // 40 around the axis at 155.
    for (int x = s.toDevice({222, 0}).x(); x < img.width(); ++x)
        for (int y = s.toDevice({0, 110}).y(); y <= s.toDevice({0, 200}).y(); ++y)
            if (img.pixelColor(x, y) == kRed) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // A tolerance of 1.5 logical units absorbs rounding in the device-to-logical conversion.
    QVERIFY(std::abs(s.toLogical(QPointF(first, 0)).x() - 222) < 1.5);
    QVERIFY2(std::abs(s.toLogical(QPointF(last, 0)).x() - 630) < 1.5, qPrintable(QString::number(last)));
    // The questions and the answer texts stand below.
    bool textAt370 = false;
    // Stops at the first black pixel on the row of logical y 378.
    for (int x = 0; x < img.width() && !textAt370; ++x)
        textAt370 = img.pixelColor(x, s.toDevice({0, 378}).y()) == Qt::black;
    QVERIFY(textAt370);
}

void SinusTest::twoClicksAtTheEndReturnToTheSubMenuWithoutNewCalibration()
{
    Run r;
    r.openSinus();
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
    r.click("cmdStart");
    r.settle();
    // At the end of the run, the first click only arms leaving; the window and hidden menu stay as
    // they are.
    r.click("cmdStart");   // arms
    r.settle();
    QVERIFY(r.window);
    QVERIFY(!r.menu());
    r.click("cmdStart");   // leaves
    r.settle();
    QVERIFY(!r.window);
    QVERIFY(r.menu() && r.menu()->isVisible());
    r.openSinus();   // opened again: fresh state, same intro, no second calibration
    QCOMPARE(r.window->framesDrawn(), 0);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.headless.program.calibrationRuns(), 1);
    // The clock stood still, so the fallback value stands in.
    QCOMPARE(r.headless.program.calibration(), 0.2);
}

void SinusTest::menuButtonDuringAnimationClosesAndNothingMoreIsDrawn()
{
    Run r;
    r.openSinus();
    r.click("cmdStart");
    // Twenty steps leave the animation well inside its 412 frames, which the next check confirms.
    for (int i = 0; i < 20; ++i)
        r.headless.scheduler.runNext();
    const int frames = r.window->framesDrawn();
    QVERIFY(frames > 5 && frames < 412);
    QPointer<frmSinus> window = r.window;
    r.click("cmdNeu");
    QVERIFY(!window->isVisible());
    QVERIFY(r.menu() && r.menu()->isVisible());
    // Drains every pending scheduler step; an unchanged frame count shows the closed window's
    // script never resumes.
    r.headless.scheduler.runUntilIdle();
    QCOMPARE(window->framesDrawn(), frames);   // the script never runs again
    r.settle();
    QVERIFY(!window);   // and the window is gone with its script
}

void SinusTest::againDuringAnimationRestartsFromTheIntro()
{
    Run r;
    r.openSinus();
    r.click("cmdStart");
    for (int i = 0; i < 40; ++i)
        r.headless.scheduler.runNext();
    QVERIFY(r.window->framesDrawn() > 10);
    r.click("cmdzuruck");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 1);   // restarted, stopped after the first frame
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    // The old curve is gone: nothing red beyond the first plotted points.
    const Surface& s = r.window->surface();
    // The probe is the curve point at t = 1.5: (248, 155 − 40·sin 1.5 ≈ 115.1), which lies past
    // the single frame drawn.
    QCOMPARE(s.pixelAt({218 + 20 * 1.5, 155 - 40 * std::sin(1.5)}), QColor(Qt::white));
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 412);
}

void SinusTest::explanationWindowHaltsTheAnimationAndStopsIt()
{
    Run r;
    r.openSinus();
    r.click("cmdStart");
    r.headless.scheduler.runNext();
    r.click("cmdText");
    // The explanation window opens modally, so it is found as the active modal widget.
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxt"));
    QCOMPARE(text->windowTitle(), QStringLiteral("Erläuterungen"));
    const int frames = r.window->framesDrawn();
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), frames);   // stands still while the text is open
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    r.settle();
    // Run-click kind: the animation stops at its next checkpoint, one click continues.
    QVERIFY(r.window->framesDrawn() <= frames + 1);
    QCOMPARE(r.runCaption(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 412);
}

void SinusTest::speedSliderSetsTheFrameDelay()
{
    Run r;
    r.openSinus();
    // Set before the run click because that click reads the calibration.
    r.headless.program.setCalibration(0.02);
    r.click("cmdStart");   // the calibration is read at each run click
    auto* slider = r.window->controls().scrollBar("hsbSpeed");
    QCOMPARE(slider->minimum(), 5);
    QCOMPARE(slider->maximum(), 200);
    QCOMPARE(slider->value(), 100);
    slider->setValue(5);
    // The delay grows linearly with the slider, 200 per unit here: 5 gives 1000 and 200 gives
    // 40000, each within a tolerance of 1.
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 1000) <= 1);
    slider->setValue(200);
    QVERIFY(std::abs(r.window->runner().frameDelay().count() - 40000) <= 1);
    // The mouse held on the slider halts the animation until it is released.
    r.headless.scheduler.runNext();
    const int frames = r.window->framesDrawn();
    // Pressing at the slider's centre holds the animation until the release below.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), frames);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), 412);
}

void SinusTest::windowPrintsToOnePdfPage()
{
    Run r;
    r.openSinus();
    QTemporaryDir dir;
    const QString path = dir.filePath("seite.pdf");
    QVERIFY(printToPdf(r.window, path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects written as "/Type /Page" followed by a newline or a space, which keeps
    // "/Type /Pages" out of the count.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
}

void SinusTest::closingTheWindowRunsTheMenuStepsOnce()
{
    Run r;
    r.openSinus();
    r.click("cmdStart");
    r.headless.scheduler.runNext();
    QPointer<frmSinus> window = r.window;
    window->close();   // closed by the window manager, not by the menu button
    QVERIFY(r.menu() && r.menu()->isVisible());
    QPointer<QWidget> menu = r.menu();
    // A second close must not run the menu steps again, so the same sub-menu object must remain.
    window->close();
    QCOMPARE(r.menu(), menu.data());   // the steps ran once: no second sub-menu
    r.settle();
    QVERIFY(!window);
}

void SinusTest::endButtonClosesEveryWindowInOneClick()
{
    Run r;
    r.headless.program.showSubMenu();
    QVERIFY(r.headless.program.cover().isVisible());
    QTest::mouseClick(r.menu()->button("CommandEnd"), Qt::LeftButton);
    // The end button counts as one quit request, and the cover and the menu are hidden at once.
    QCOMPARE(r.headless.quitRequests, 1);
    QVERIFY(!r.headless.program.cover().isVisible());
    QVERIFY(!r.menu() || !r.menu()->isVisible());
}

void SinusTest::printButtonWithoutPrinterFreezesThePictureOnlyWhenSaved_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved as PDF") << true;
    QTest::newRow("Escape in the save dialog") << false;
}

void SinusTest::printButtonWithoutPrinterFreezesThePictureOnlyWhenSaved()
{
    // With a default printer the button would print there instead of offering the PDF dialog.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the button would print on it");
    QFETCH(bool, save);
    Run r;
    r.openSinus();
    r.click("cmdStart");
    // Sixty frames reach beyond the 40 steps of the probe point used at the end.
    while (r.window->framesDrawn() < 60)
        r.headless.scheduler.runNext();
    r.click("cmdPrint");
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Kein Drucker gefunden – Seite als PDF speichern"));
    const int frames = r.window->framesDrawn();
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), frames);   // the script waits for the question
    QTemporaryDir dir;
    const QString path = dir.filePath("frmSinus.pdf");
    if (save) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();   // "Speichern"
        QVERIFY(QFileInfo(path).size() > 1000);
    } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Polls while processing events until the dialog has closed after Escape.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFileInfo::exists(path));
    }
    // A printed picture became the background: the again button restarts on top of it. A
    // print that never became a page leaves nothing behind for the new run.
    r.click("cmdzuruck");
    r.settle();
    QCOMPARE(r.window->framesDrawn(), 1);
    const double t = 40 * SinePhasorStep;
    const QColor old = r.window->surface().pixelAt({218 + 20 * t, 155 - 40 * std::sin(t)});
    // The old red point survives the restart exactly when the picture was saved.
    QCOMPARE(old == kRed, save);
}

QTEST_MAIN(SinusTest)
#include "sinus_test.moc"
