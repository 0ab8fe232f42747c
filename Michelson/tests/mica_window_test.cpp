#include <QLabel>
#include <QtTest>

#include "michelson_run.h"

#include "frmkoh3.h"
#include "number_text.h"
#include "units.h"

#include <QCoreApplication>
#include <QRegion>
#include <QScopeGuard>

#include <cmath>
#include <utility>

using michelson::frmkoh3;
using michelson::MicaSheet;
using michelson_test::Run;

namespace {

const QColor kRed(254, 0, 0);

struct MicaRun : Run {
    QPointer<frmkoh3> window;

    MicaRun()
    {
        window = menu()->openMicaSheet();
        settle();
    }
    ~MicaRun() { delete window; }

    void click(const char* name) { michelson_test::click(window, name, *this); }
    void clickOnly(const char* name) { michelson_test::click(window, name, *this, false); }
    QString caption() const { return window->button("cmdStart")->text(); }
    // Steps the script until frame `frame` is drawn whole, its delay running (or the script waits).
    void runTo(int frame)
    {
        while (!(window->framesDrawn() >= frame && headless.scheduler.lastDelay() > std::chrono::microseconds(0)) &&
               step()) {
        }
    }
    // The first click and an accepted thickness: the first frame follows.
    void start(const QString& thickness)
    {
        click("cmdStart");
        QCOMPARE(question(), QStringLiteral("Blattdicke"));
        shell::InputBox::current()->answer(thickness);
        while (window->framesDrawn() == 0 && step()) {
        }
    }
    bool blank() const
    {
        const QImage& image = window->surface().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    // Pixels of a colour in a band of the surface (logical units).
    int count(const QColor& colour, QRectF band, std::function<bool(QPointF)> also = {}) const
    {
        const shell::Surface& s = window->surface();
        const QRect device = QRect(s.toDevice(band.topLeft()), s.toDevice(band.bottomRight())) & s.image().rect();
        int n = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (s.image().pixel(x, y) == colour.rgb() && (!also || also(s.toLogical(QPointF(x, y)))))
                    ++n;
        return n;
    }
};

// A digest of every pixel of an image, the same on every machine.
quint64 digest(const QImage& image, quint64 hash = 14695981039346656037ull)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            hash = (hash ^ (row[x] & 0xffffffu)) * 1099511628211ull;
    }
    return hash;
}

// The parts of a widget that Qt repainted since the last look.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintedArea() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    QRegion take() { return std::exchange(area_, {}); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            area_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QPointer<QWidget> widget_;
    QRegion area_;
};

}  // namespace

class MicaWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QApplication::setActiveWindow(nullptr); }
    void thicknessQuestion_data();
    void thicknessQuestion();
    void emptyAnswerClearsAndTheNextPassAsksAgain();
    void runsItsFramesAndWipesThePassedTrain_data();
    void runsItsFramesAndWipesThePassedTrain();
    void notesAppearAtFrames33And53();
    void stopAndContinue();
    void againAsksTheThicknessAndRunsOn();
    void endArmsThenClearsAndNeedsAgainForANewPass();
    void framesKeepTheirPixels_data();
    void framesKeepTheirPixels();
};

void MicaWindowTest::thicknessQuestion_data()
{
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("thickness");
    QTest::newRow("default") << QStringList{} << " 0.1" << 100.0;
    // The prompt writes a decimal comma, but "0,1" reads 0.
    QTest::newRow("decimal comma asked again") << QStringList{"0,1", "0,25"} << ".25" << 250.0;
    QTest::newRow("outside the range") << QStringList{"0.004", "0.3", "1", "-0.1", "abc", "1e400"} << "0.005mm" << 5.0;
}

void MicaWindowTest::thicknessQuestion()
{
    QFETCH(QStringList, refused);
    QFETCH(QString, answer);
    QFETCH(double, thickness);
    MicaRun r;
    QCOMPARE(r.window->runner().runFlag(), 1);
    QVERIFY(!r.asking());
    r.click("cmdStart");
    shell::InputBox* box = shell::InputBox::current();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Blattdicke"));
    QCOMPARE(box->text(), QStringLiteral(" 0.1"));
    QCOMPARE(box->findChild<QLabel*>()->text(),
             QStringLiteral("Dicke des Glimmerblatts\nzwischen 0,005 und 0,250 mm, \nempfohlen  0,1 mm "));
    for (const QString& text : refused) {
        r.answer(text);
        QVERIFY2(r.question() == QStringLiteral("Blattdicke"), qPrintable(text));
        QVERIFY(!r.window->sheet());
    }
    shell::InputBox::current()->answer(answer);
    while (r.window->framesDrawn() == 0 && r.step()) {
    }
    QVERIFY(!r.asking());
    QCOMPARE(r.window->sheet()->thickness(), thickness);
    QCOMPARE(r.window->shift(), thickness / 10 - 16 + 5);
    // The sheet's surfaces stand at yT and 340.
    QCOMPARE(r.window->surface().pixelAt({100, 341}), QColor(Qt::black));
    QCOMPARE(r.window->surface().pixelAt({100, 341 - thickness}), QColor(Qt::black));
}

void MicaWindowTest::emptyAnswerClearsAndTheNextPassAsksAgain()
{
    MicaRun r;
    r.click("cmdStart");
    r.cancel();
    QVERIFY(r.blank());
    QCOMPARE(r.window->runner().runFlag(), 0);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    r.click("cmdStart");   // only arms
    QVERIFY(!r.asking());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    QCOMPARE(r.question(), QStringLiteral("Blattdicke"));
    r.answer(QString());
    QVERIFY(r.blank());
}

void MicaWindowTest::runsItsFramesAndWipesThePassedTrain_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("lastShift");
    QTest::newRow("0.1 mm") << "0.1" << 120 << 594.0;
    QTest::newRow("0.25 mm") << "0.25" << 117 << 594.0;
}

void MicaWindowTest::runsItsFramesAndWipesThePassedTrain()
{
    QFETCH(QString, thickness);
    QFETCH(int, frames);
    QFETCH(double, lastShift);
    MicaRun r;
    r.start(thickness);
    const MicaSheet sheet = *r.window->sheet();
    // The incident train's points off its ray, well above the sheet (the ray itself is a line).
    const auto [from, to] = sheet.ray(MicaSheet::Incident);
    const auto offRay = [&, from = from, to = to](QPointF p) {
        const double dx = to.x - from.x, dy = to.y - from.y;
        return std::abs((p.x() - from.x) * dy - (p.y() - from.y) * dx) / std::hypot(dx, dy) > 3;
    };
    const QRectF above(0, 0, 680, sheet.upperSurface() - 40);
    r.runTo(5);
    QCOMPARE_GT(r.count(kRed, above, offRay), 50);
    QCOMPARE(r.window->runner().frameDelay(), std::chrono::microseconds(250000));   // 500 × 500 µs
    r.settle();
    QCOMPARE(r.window->framesDrawn(), frames);
    QCOMPARE(r.window->shift(), lastShift);
    QCOMPARE(r.window->stage(), frmkoh3::finishedStage);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QCOMPARE(r.window->runner().runFlag(), 0);
    // The train has gone by: every point it left was wiped.
    QCOMPARE(r.count(kRed, above, offRay), 0);
    QCOMPARE_GT(r.count(kRed, above), 0);   // its ray stays
}

void MicaWindowTest::notesAppearAtFrames33And53()
{
    MicaRun r;
    r.start("0.1");
    const MicaSheet& sheet = *r.window->sheet();
    const QRectF below(sheet.exitX() - 50, 346, 150, 40);     // under the lower surface
    const QRectF right(490, sheet.upperSurface() + 6, 150, 40);   // right of the trains in the sheet
    r.runTo(32);
    QCOMPARE(r.count(Qt::black, below), 0);
    QCOMPARE(r.count(Qt::black, right), 0);
    r.runTo(33);
    QCOMPARE_GT(r.count(Qt::black, below), 100);
    QCOMPARE(r.count(Qt::black, right), 0);
    r.runTo(53);
    QCOMPARE_GT(r.count(Qt::black, right), 100);
}

void MicaWindowTest::stopAndContinue()
{
    MicaRun r;
    r.start("0.1");
    // Frame 10 is drawn and its delay is running: the run flag is read only after the delay,
    // so a stop click now pauses before another frame is drawn.
    while (!(r.window->framesDrawn() == 10 && r.headless.scheduler.lastDelay() == std::chrono::milliseconds(250)) &&
           r.step()) {
    }
    QCOMPARE(r.window->framesDrawn(), 10);
    r.click("cmdStart");
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->stage(), frmkoh3::animatingStage);
    const int stoppedAt = r.window->framesDrawn();
    QCOMPARE(stoppedAt, 10);
    QVERIFY(!r.asking());
    // One click goes on with the next frame.
    r.clickOnly("cmdStart");
    r.runTo(stoppedAt + 3);
    QCOMPARE(r.window->framesDrawn(), stoppedAt + 3);
    QCOMPARE(r.window->runner().runFlag(), 0);
}

void MicaWindowTest::againAsksTheThicknessAndRunsOn()
{
    MicaRun r;
    r.start("0.1");
    r.runTo(20);
    r.click("cmdzuruck");
    QCOMPARE(r.question(), QStringLiteral("Blattdicke"));
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    shell::InputBox::current()->answer("0.2");
    r.runTo(30);
    // A fresh pass at the new thickness that was never stopped.
    QCOMPARE(r.window->sheet()->thickness(), 200.0);
    QCOMPARE(r.window->framesDrawn(), 30);
    QCOMPARE(r.window->runner().runFlag(), 0);
    QVERIFY(!r.window->againFlag());
}

void MicaWindowTest::endArmsThenClearsAndNeedsAgainForANewPass()
{
    MicaRun r;
    r.start("0.1");
    r.settle();
    QCOMPARE(r.window->stage(), frmkoh3::finishedStage);
    QVERIFY(!r.blank());
    r.click("cmdStart");
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QVERIFY(!r.blank());
    r.click("cmdStart");
    QVERIFY(r.blank());
    QVERIFY(!r.asking());
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    // Without the again button, the next pair of clicks finds the end again.
    r.click("cmdStart");
    r.click("cmdStart");
    QVERIFY(!r.asking());
    QCOMPARE(r.window->stage(), frmkoh3::finishedStage);
    r.click("cmdzuruck");
    r.click("cmdStart");   // arms
    QVERIFY(!r.asking());
    r.click("cmdStart");
    QCOMPARE(r.question(), QStringLiteral("Blattdicke"));
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    r.answer("0.05");
    QCOMPARE(r.window->sheet()->thickness(), 50.0);
    QCOMPARE(r.window->stage(), frmkoh3::finishedStage);
    QCOMPARE(r.window->framesDrawn(), 121);
}

void MicaWindowTest::framesKeepTheirPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<quint64>("stepsDigest");
    QTest::addColumn<quint64>("lastDigest");
    // Taken from the drawing as it was before its cost was brought down: the picture after
    // every step of the script over the first 60 frames, and at the end of the pass.
    QTest::newRow("100 %, 0.1 mm") << 1.0 << "0.1" << quint64(13529550703931904340ull) << quint64(13005345288003811796ull);
    QTest::newRow("100 %, 0.25 mm") << 1.0 << "0.25" << quint64(8923263991686499201ull) << quint64(4105382562779149552ull);
    QTest::newRow("150 %, 0.005 mm") << 1.5 << "0.005" << quint64(7820032682168492154ull) << quint64(3768458408743405304ull);
    QTest::newRow("200 %, 0.1 mm") << 2.0 << "0.1" << quint64(6520075794676330527ull) << quint64(2456092914665349996ull);
}

// Each step's picture, and what reaches the screen: every pixel a step changed lies in the
// part Qt repainted after it.
void MicaWindowTest::framesKeepTheirPixels()
{
    QFETCH(double, zoom);
    QFETCH(QString, thickness);
    QFETCH(quint64, stepsDigest);
    QFETCH(quint64, lastDigest);
    shell::Units::setZoom(zoom);
    const auto resetZoom = qScopeGuard([] { shell::Units::setZoom(1.0); });
    MicaRun r;
    r.window->show();
    r.start(thickness);
    const shell::Surface& surface = r.window->surface();
    QVERIFY(surface.isVisible());
    QCOMPARE(surface.deviceRatio(), 1.0);
    PaintedArea painted(&r.window->surface());
    const auto paint = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    paint();
    painted.take();
    QImage before = surface.image().copy();
    quint64 steps = digest(before);
    int unpainted = 0;
    // Up to past both notes; the rest of the pass is only compared at its end.
    while (r.window->framesDrawn() <= 60 && r.step()) {
        paint();
        const QRegion area = painted.take();
        const QImage& now = surface.image();
        for (int y = 0; y < now.height(); ++y) {
            auto* a = reinterpret_cast<QRgb*>(before.scanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
            for (int x = 0; x < now.width(); ++x)
                if (a[x] != b[x]) {
                    unpainted += !area.contains(QPoint(x, y));
                    a[x] = b[x];
                }
        }
        steps = digest(now, steps);
    }
    r.settle();
    QCOMPARE(r.window->stage(), frmkoh3::finishedStage);
    QCOMPARE(unpainted, 0);
    QCOMPARE(steps, stepsDigest);
    QCOMPARE(digest(surface.image()), lastDigest);
}

QTEST_MAIN(MicaWindowTest)
#include "mica_window_test.moc"
