/*
 * Drives the main window through synthetic mouse events on the pattern strip and through menu
 * actions and dialogs found by object name. Each test starts from a freshly shown window created
 * in init() and destroyed in cleanup(), so no state carries over between tests. The checks read
 * the window caption, the model's values, and pixels in the strip, phasor and form pictures.
 * Together they cover dragging, rejected and accepted dialog input, clearing, resizing and the
 * snapshot image. Positions are converted between pixels and twips using each picture's
 * pixelsPerTwip().
 */
#include <QtTest>

#include <QAbstractButton>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>

#include <cmath>

#include "slitpattern/snapshot.h"
#include "slitpattern/window/form_view.h"
#include "slitpattern/window/pictures.h"
#include "slitpattern/window/slit_window.h"

using slitpattern::SlitWindow;

namespace {

void sendMouse(QWidget* target, QEvent::Type type, double x, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // Only x varies. The event is placed halfway down the widget, and its global position is
    // mapped from the local one.
    const QPointF local(x, target->height() / 2.0);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(QWidget* strip, double x) { sendMouse(strip, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton); }
// A move reports NoButton as the button that changed, with the left button in the held set, which
// is how a left-button drag is reported.
void dragTo(QWidget* strip, double x) { sendMouse(strip, QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton); }

int countPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

// Rows from the bottom of the strip raster that are black in pixel column x.
int barPixels(const QImage& strip, int x)
{
    int n = 0;
    // Counting stops at the first pixel that is not black. A column that is black all the way up
    // returns the full height.
    for (int y = strip.height() - 1; y >= 0 && (strip.pixel(x, y) & 0xffffff) == 0; --y)
        ++n;
    return n;
}

QString caption(double theta, double percent)
{
    // Both numbers are fixed to two decimals. With the C locale set in initTestCase the separator
    // is a dot, for example 5.74.
    return QStringLiteral("Winkel: %1; Intensität: %2 Prozent")
        .arg(theta, 0, 'f', 2)
        .arg(percent, 0, 'f', 2);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithMenuBarCaptionAndFonts();
    void dragPaintsBarsPhasorsRaysAndCaption();
    void otherButtonsAndLeftEdgeDoNothing();
    void angleBeyondStripAddsNoBar();
    void lengthBoxRejectsHostileText_data();
    void lengthBoxRejectsHostileText();
    void cancelKeepsValueAndPictures();
    void negativeWavelengthTakenAsAbsoluteAndClears();
    void spacingBoxGuardsPhaseStep();
    void slitCountOutOfRangeShowsMessageThenAsksAgain();
    void slitCountSetsPhasorsAndSketch();
    void clearInfoAndEnd();
    void resizingScalesPicturesAndKeepsPattern();
    void snapshotShowsAPicture();

private:
    QInputDialog* openBox(const char* command);
    QInputDialog* input() const { return window_->findChild<QInputDialog*>(QStringLiteral("Eingabe")); }
    void drawSomething();

    SlitWindow* window_ = nullptr;
};

void WindowTest::initTestCase()
{
    // The C locale keeps number formatting and parsing with a dot, both in the expected captions
    // and in the dialog input.
    QLocale::setDefault(QLocale::c());
}

void WindowTest::init()
{
    window_ = new SlitWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

QInputDialog* WindowTest::openBox(const char* command)
{
    // The action must exist, because its pointer is used without a check. A null return means the
    // action opened no visible dialog, which makes the callers' QVERIFY(box) fail.
    window_->findChild<QAction*>(QString::fromLatin1(command))->trigger();
    QInputDialog* box = input();
    return box && box->isVisible() ? box : nullptr;
}

void WindowTest::drawSomething()
{
    auto* strip = window_->patternStrip();
    // Pressing at x = 0 and dragging 40 pixels to the right leaves bars from theta = 0 onwards, so
    // the later tests start with something drawn.
    press(strip, 0);
    for (int x = 1; x <= 40; ++x)
        dragTo(strip, x);
    QVERIFY(window_->patternStrip()->barHeightAt(0) > 0);
}

void WindowTest::startsWithMenuBarCaptionAndFonts()
{
    // Before any interaction the caption is the plain form title, and the six menu entries appear
    // in this order. The font checks expect both named families to resolve to Liberation Sans in
    // the test environment. The input dialog exists before it is first opened, since its font is
    // read here.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Form1"));
    QStringList captions;
    for (QAction* a : window_->menuBar()->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"Wellenlänge", "Abstand der Spalten", "Anzahl der Spalten",
                                    "alles löschen", "Info", "Ende"}));
    QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont("Arial")).family(), QStringLiteral("Liberation Sans"));
    for (QWidget* w : {static_cast<QWidget*>(window_->menuBar()), static_cast<QWidget*>(input())})
        QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(window_->centralWidget()->size(), slitpattern::FormView::designSize());
}

void WindowTest::dragPaintsBarsPhasorsRaysAndCaption()
{
    auto* strip = window_->patternStrip();
    press(strip, 0);
    QCOMPARE(window_->windowTitle(), caption(0, 100));
    // At theta = 0 the bar height in twips is half the phasor picture width, 5055 / 2, because all
    // seven phasors lie in line.
    QVERIFY(std::fabs(strip->barHeightAt(0) - 5055 / 2.0) < 1e-9);

    // Drag to the first principal maximum, sin(theta) = 0.1, and on a little.
    const double k = strip->pixelsPerTwip();
    // The pixel column of the first principal maximum: asin(0.1) is about 5.74 degrees, mapped
    // onto 10335 twips per 90 degrees and then scaled by k.
    const double maxX = std::asin(0.1) * 180 / M_PI / 90 * 10335 * k;
    const int lastX = int(maxX) + 3;
    for (int x = 1; x <= lastX; ++x)
        dragTo(strip, x);
    // The angle is recovered from the last pixel column by the inverse mapping. A default model
    // computes the expected intensity, and the ray and the marker must follow the same angle and
    // position.
    const double theta = lastX / k / 10335 * 90;
    slitpattern::MultiSlit reference(5055, 5055);
    QCOMPARE(window_->windowTitle(), caption(theta, reference.addPhasors(theta).amplitudePercent));
    QCOMPARE(window_->formView()->rayAngle(), theta);
    QVERIFY(std::fabs(strip->markerX() - lastX / k) < 1e-9);

    // The bars of the principal maxima reach almost the top; the ones between them do not.
    const QImage raster = strip->raster();
    QVERIFY(barPixels(raster, 0) >= raster.height() - 2);
    int tallestNearMaximum = 0;
    for (int x = int(maxX) - 1; x <= int(maxX) + 1; ++x)
        tallestNearMaximum = std::max(tallestNearMaximum, barPixels(raster, x));
    // Searching one pixel either side of maxX allows for rounding of the maximum's column.
    QVERIFY(tallestNearMaximum > 0.9 * raster.height());
    QVERIFY(barPixels(raster, int(maxX / 2)) < 0.5 * raster.height());

    // The sum is red; the marker is red in the strip as seen on screen.
    QVERIFY(countPixels(window_->phasorPicture()->raster(), qRgb(255, 0, 0)) > 20);
    // The marker is checked in the grabbed on-screen image, not in the raster, and the phasor sum
    // is checked in the phasor raster.
    const QImage seen = strip->grab().toImage();
    QCOMPARE(seen.pixel(lastX, seen.height() / 2) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
}

void WindowTest::otherButtonsAndLeftEdgeDoNothing()
{
    auto* strip = window_->patternStrip();
    // Right-button presses and moves, moves with no button held, and left-held moves to x <= 0
    // must all be ignored. The caption therefore stays at the form title, no bar is drawn, and the
    // marker stays at its starting position of 1440 twips.
    sendMouse(strip, QEvent::MouseButtonPress, 100, Qt::RightButton, Qt::RightButton);
    sendMouse(strip, QEvent::MouseMove, 120, Qt::NoButton, Qt::RightButton);
    sendMouse(strip, QEvent::MouseMove, 130, Qt::NoButton, Qt::NoButton);
    dragTo(strip, 0);
    dragTo(strip, -5);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(countPixels(strip->raster(), qRgb(0, 0, 0)), 0);
    QCOMPARE(strip->markerX(), 1440.0);
}

void WindowTest::angleBeyondStripAddsNoBar()
{
    auto* strip = window_->patternStrip();
    // A press 60 pixels beyond the strip's right edge gives an angle above 90 degrees. The caption
    // then starts with 9x or 1xx, and although no bar is added, the phasor picture is still drawn.
    press(strip, strip->width() + 60);
    const QString title = window_->windowTitle();
    QVERIFY(title.startsWith("Winkel: 9") || title.startsWith("Winkel: 1"));
    QVERIFY(!title.contains("nan") && !title.contains("inf"));
    QCOMPARE(countPixels(strip->raster(), qRgb(0, 0, 0)), 0);
    QVERIFY(countPixels(window_->phasorPicture()->raster(), qRgb(255, 0, 0)) > 0);
}

void WindowTest::lengthBoxRejectsHostileText_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("text");
    for (const char* command : {"MLambda", "MG"}) {
        // The bad inputs are: empty text, text that is not a number, an overflowing number, nan,
        // signed and unsigned zero, and a 20000-digit number. Row names are cut to 12 characters
        // so the long case stays readable.
        for (const QString& text : {QString(), QStringLiteral("abc"), QStringLiteral("1e400"),
                                    QStringLiteral("nan"), QStringLiteral("-0"), QStringLiteral("0"),
                                    QString(20000, QChar('7'))})
            QTest::addRow("%s %s", command, qPrintable(text.left(12))) << QByteArray(command) << text;
    }
}

void WindowTest::lengthBoxRejectsHostileText()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, text);
    QInputDialog* box = openBox(command.constData());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("slitpattern"));
    const QString defaultText = box->textValue();
    QCOMPARE(defaultText, command == "MLambda" ? QStringLiteral("0.002") : QStringLiteral("0.02"));
    box->setTextValue(text);
    // Rejected text makes the dialog come back, so QTRY waits for it to be visible again with the
    // previous default text and with both model values unchanged. reject() then closes it for
    // good.
    box->accept();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->textValue(), defaultText);
    QCOMPARE(window_->model().wavelength(), 0.002);
    QCOMPARE(window_->model().spacing(), 0.02);
    box->reject();
    QVERIFY(!box->isVisible());
}

void WindowTest::cancelKeepsValueAndPictures()
{
    drawSomething();
    for (const char* command : {"MLambda", "MG", "MAnz"}) {
        QInputDialog* box = openBox(command);
        QVERIFY(box);
        // Cancelling after typing 3 into each of the three dialogs must leave all three model
        // values, and the bars already drawn, as they were.
        box->setTextValue("3");
        box->reject();
        QTest::qWait(10);
        QVERIFY(!box->isVisible());
    }
    QCOMPARE(window_->model().wavelength(), 0.002);
    QCOMPARE(window_->model().spacing(), 0.02);
    QCOMPARE(window_->model().slitCount(), 7);
    QVERIFY(window_->patternStrip()->barHeightAt(0) > 0);
}

void WindowTest::negativeWavelengthTakenAsAbsoluteAndClears()
{
    drawSomething();
    QInputDialog* box = openBox("MLambda");
    QVERIFY(box);
    QCOMPARE(box->labelText(), QStringLiteral("Geben Sie bitte die Wellenlänge ein."));
    // A negative entry is stored as its absolute value. A changed wavelength clears the bars and
    // the red sum.
    box->setTextValue("-0.5");
    box->accept();
    QTest::qWait(10);
    QVERIFY(!box->isVisible());
    QCOMPARE(window_->model().wavelength(), 0.5);
    QCOMPARE(window_->patternStrip()->barHeightAt(0), 0.0);
    QCOMPARE(countPixels(window_->patternStrip()->raster(), qRgb(0, 0, 0)), 0);
    QCOMPARE(countPixels(window_->phasorPicture()->raster(), qRgb(255, 0, 0)), 0);
}

void WindowTest::spacingBoxGuardsPhaseStep()
{
    QInputDialog* box = openBox("MG");
    QVERIFY(box);
    QCOMPARE(box->labelText(), QStringLiteral("Geben Sie bitte die Gitterkonstante ein."));
    // The guard is checked on input: 1e306 makes the dialog come back, and a workable value then
    // closes it and is stored.
    box->setTextValue("1e306");   // 360 g / lambda would overflow with lambda = 0.002
    box->accept();
    QTRY_VERIFY(box->isVisible());
    box->setTextValue("0.05");
    box->accept();
    QTest::qWait(10);
    QVERIFY(!box->isVisible());
    QCOMPARE(window_->model().spacing(), 0.05);
}

void WindowTest::slitCountOutOfRangeShowsMessageThenAsksAgain()
{
    QInputDialog* box = openBox("MAnz");
    QVERIFY(box);
    QCOMPARE(box->labelText(), QStringLiteral("Wie viele Spalten sollen mit einander interferieren?"));
    QCOMPARE(box->textValue(), QStringLiteral("7"));
    // A number outside 2 to 7 closes the input dialog and shows the range message, which has a
    // single OK button. Clicking OK brings the input dialog back.
    box->setTextValue("9");
    box->accept();
    auto* message = window_->findChild<QMessageBox*>(QStringLiteral("Bereich"));
    QTRY_VERIFY(message->isVisible());
    QVERIFY(!box->isVisible());
    QCOMPARE(message->text(), QStringLiteral("Die Anzahl der Spalte muss zwischen 2 und 7 liegen."));
    QCOMPARE(message->windowTitle(), QStringLiteral("slitpattern"));
    QCOMPARE(message->buttons().size(), 1);
    QCOMPARE(message->buttons().front()->text(), QStringLiteral("OK"));
    message->buttons().front()->click();
    QTRY_VERIFY(box->isVisible());

    box->setTextValue("sieben");   // not a number: asked again without the message
    box->accept();
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!message->isVisible());
    QCOMPARE(window_->model().slitCount(), 7);
    box->reject();
}

void WindowTest::slitCountSetsPhasorsAndSketch()
{
    drawSomething();
    QInputDialog* box = openBox("MAnz");
    QVERIFY(box);
    // Three slits give each of the seven stored phasors a length of 5055 / 6, so three in line
    // reach 5055 / 2 again. Changing the count also clears the bars.
    box->setTextValue("3");
    box->accept();
    QTest::qWait(10);
    QCOMPARE(window_->model().slitCount(), 3);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(window_->model().slitPhasor(i).r(), 5055.0 / 3 / 2);
    QCOMPARE(window_->patternStrip()->barHeightAt(0), 0.0);
    // Four bars frame three openings: the fifth bar's place stays empty.
    const QImage form = window_->formView()->grab().toImage();
    const double k = window_->formView()->pixelsPerTwip();
    auto barAt = [&](int element) {
        // Samples the form sketch at twip x = 540 and at y = 240 + 480 * element, scaled to
        // pixels, which is the middle of each bar's place. With three slits, element 3 is black
        // and element 4 is empty.
        return form.pixel(int((480 + 60) * k), int((120 + 480 * element + 120) * k)) & 0xffffff;
    };
    QCOMPARE(barAt(3), qRgb(0, 0, 0) & 0xffffff);
    QVERIFY(barAt(4) != (qRgb(0, 0, 0) & 0xffffff));
    // At theta = 0 three phasors in line reach the edge again.
    press(window_->patternStrip(), 0);
    QCOMPARE(window_->windowTitle(), caption(0, 100));
    QVERIFY(std::fabs(window_->patternStrip()->barHeightAt(0) - 5055 / 2.0) < 1e-9);
}

void WindowTest::clearInfoAndEnd()
{
    drawSomething();
    // Clear removes both the black bars and the red sum. Info shows a message with a single OK
    // button, and End hides the window.
    window_->findChild<QAction*>("MClear")->trigger();
    QCOMPARE(countPixels(window_->patternStrip()->raster(), qRgb(0, 0, 0)), 0);
    QCOMPARE(countPixels(window_->phasorPicture()->raster(), qRgb(255, 0, 0)), 0);

    window_->findChild<QAction*>("MInfo")->trigger();
    auto* info = window_->findChild<QMessageBox*>(QStringLiteral("Info"));
    QVERIFY(info->isVisible());
    QVERIFY(info->text().contains("slitpattern"));
    QCOMPARE(info->buttons().size(), 1);
    QCOMPARE(info->buttons().front()->text(), QStringLiteral("OK"));
    info->buttons().front()->click();
    QVERIFY(!info->isVisible());

    window_->findChild<QAction*>("MEnd")->trigger();
    QVERIFY(!window_->isVisible());
}

void WindowTest::resizingScalesPicturesAndKeepsPattern()
{
    drawSomething();
    const QSize stripBefore = window_->patternStrip()->size();
    const int barBefore = barPixels(window_->patternStrip()->raster(), 0);
    // Doubling the window must roughly double the strip, within 3 pixels of rounding. The phasor
    // picture stays square, the existing bars and the last phasor picture are redrawn at the new
    // scale, and the strip's full width still maps to 90 degrees.
    window_->resize(window_->width() * 2, window_->height() * 2);
    QTRY_VERIFY(window_->patternStrip()->width() > stripBefore.width());
    const QSize stripAfter = window_->patternStrip()->size();
    QVERIFY(std::abs(stripAfter.width() - 2 * stripBefore.width()) <= 3);
    QVERIFY(std::abs(stripAfter.height() - 2 * stripBefore.height()) <= 3);
    QCOMPARE(window_->phasorPicture()->width(), window_->phasorPicture()->height());
    // The bars and the last phasor picture are drawn again at the new size.
    QVERIFY(std::abs(barPixels(window_->patternStrip()->raster(), 0) - 2 * barBefore) <= 3);
    QVERIFY(countPixels(window_->phasorPicture()->raster(), qRgb(255, 0, 0)) > 40);
    // Dragging keeps mapping the strip's full width to 90 degrees.
    press(window_->patternStrip(), window_->patternStrip()->width());
    QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Winkel: 90.0")));

    // Shrunk to its smallest, everything still lies inside the window.
    window_->resize(1, 1);
    QTRY_VERIFY(window_->patternStrip()->width() < stripBefore.width());
    const QRect client = window_->formView()->rect();
    QVERIFY(client.contains(window_->patternStrip()->geometry()));
    QVERIFY(client.contains(window_->phasorPicture()->geometry()));
}

void WindowTest::snapshotShowsAPicture()
{
    // The snapshot must be at least as wide as the design size and taller than it. Every third
    // pixel is sampled to check the image is not one flat colour, and red pixels show that the sum
    // phasor and the marker are present.
    const QImage image = slitpatternSnapshot();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= slitpattern::FormView::designSize().width());
    QVERIFY(image.height() > slitpattern::FormView::designSize().height());
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = image.pixel(x, y) != first;
    QVERIFY(varied);
    // The red sum phasor and red marker are there.
    QVERIFY(countPixels(image, qRgb(255, 0, 0)) > 50);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
