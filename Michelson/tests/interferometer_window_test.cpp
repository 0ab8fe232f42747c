#include <QLabel>
#include <QtTest>

#include "michelson_run.h"

#include "frmKnall2.h"
#include "number_text.h"

#include <cmath>

using michelson::frmKnall2;
using michelson::Interferometer;
using michelson_test::Run;
using Stage = frmKnall2::Stage;

namespace {

const QColor kBlue(0, 0, 254);
const QColor kRed(254, 0, 0);

struct InterferometerRun : Run {
    QPointer<frmKnall2> window;

    InterferometerRun()
    {
        window = menu()->openInterferometer();
        settle();
    }
    ~InterferometerRun() { delete window; }

    void click(const char* name) { michelson_test::click(window, name, *this); }
    QString caption() const { return window->button("cmdStart")->text(); }
    int t() const { return window->interferometer() ? window->interferometer()->t() : 0; }
    // Steps the script until the frame counter reaches `frame` (or the script waits).
    void runTo(int frame)
    {
        while (t() < frame && step()) {
        }
    }
    // The first click and an accepted shift: the setup is drawn and the animation runs.
    void start(const QString& shift)
    {
        click("cmdStart");
        QCOMPARE(question(), QStringLiteral("Spiegelverschiebung"));
        shell::InputBox::current()->answer(shift);
        while (t() == 0 && step()) {
        }
    }
    QColor at(double x, double y) const { return window->surface().pixelAt({x, y}); }
};

}  // namespace

class InterferometerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QApplication::setActiveWindow(nullptr); }
    void questionAndRedMirror_data();
    void questionAndRedMirror();
    void phasorsShowThePhasesAtScreenAndSource_data();
    void phasorsShowThePhasesAtScreenAndSource();
    void cancelLeavesTheRunFlagRunning_data();
    void cancelLeavesTheRunFlagRunning();
    void stopAndContinueDuringTheAnimation();
    void againDuringTheAnimationAsksAndRunsOn();
    void endDisablesTheRunButtonUntilAgain();
};

void InterferometerWindowTest::questionAndRedMirror_data()
{
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("mirrorX");
    QTest::newRow("default 0") << QStringList{} << "0" << 477.50;
    QTest::newRow("a quarter") << QStringList{"2.5", "-0.1"} << "0.25" << 487.50;
    // As in the prompt's own wording, but the point is the separator: it reads 0.
    QTest::newRow("decimal comma reads 0") << QStringList{} << "0,25" << 477.50;
    QTest::newRow("two, after refusals") << QStringList{"3", "1e400", "-2"} << "2" << 557.50;
    QTest::newRow("no number reads 0") << QStringList{} << "abc" << 477.50;
}

void InterferometerWindowTest::questionAndRedMirror()
{
    QFETCH(QStringList, refused);
    QFETCH(QString, answer);
    QFETCH(double, mirrorX);
    InterferometerRun r;
    // Start on click: the introduction stands, nothing is asked yet.
    QCOMPARE(r.window->stage(), Stage::NotStarted);
    QVERIFY(!r.asking());
    r.click("cmdStart");
    shell::InputBox* box = shell::InputBox::current();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(box->findChild<QLabel*>()->text(),
             QStringLiteral("Spiegelverschiebung  0 ... 0.25 .. 2 Wellenlängen,\nempfohlen 0  und 0,25 Lambda"));
    QCOMPARE(r.window->button("cmdStart")->font().pixelSize(), shell::Units::fontPixels(12));
    for (const QString& text : refused) {
        r.answer(text);
        QVERIFY2(r.question() == QStringLiteral("Spiegelverschiebung"), qPrintable(text));
        QVERIFY(!r.window->interferometer());
    }
    shell::InputBox::current()->answer(answer);
    r.runTo(1);
    QVERIFY(!r.asking());
    QCOMPARE(r.window->interferometer()->mirrorX(), mirrorX);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    // The red bar stands 2 to 6 units right of the mirror line, and nowhere else.
    QCOMPARE(r.at(mirrorX + 4, 220), kRed);
    QVERIFY(r.at(mirrorX - 6, 220) != kRed || mirrorX - 6 < 480);
    QVERIFY(r.at(mirrorX + 14, 220) != kRed);
    QCOMPARE(r.at(280, 7.5), kBlue);   // the blue mirror
    QCOMPARE(r.at(300, 430), QColor(Qt::black));   // the screen
}

void InterferometerWindowTest::phasorsShowThePhasesAtScreenAndSource_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<bool>("screenOpposite");
    QTest::newRow("0: dark screen") << "0" << true;
    QTest::newRow("0.25: bright screen") << "0.25" << false;
}

void InterferometerWindowTest::phasorsShowThePhasesAtScreenAndSource()
{
    QFETCH(QString, shift);
    QFETCH(bool, screenOpposite);
    InterferometerRun r;
    r.start(shift);
    r.settle();
    const Interferometer* model = r.window->interferometer();
    QVERIFY(model->finished());
    QCOMPARE(r.window->stage(), Stage::Finished);
    const int last = model->t() - 1;   // the end frame draws no phasors
    const double s = model->shift();
    const double kt = michelson::geometry::waveNumber * last;
    const double kOld = michelson::geometry::waveNumber * (last - 1);
    using michelson::Point;
    struct Phasor {
        Point foot;
        bool atScreen;
        double offset;
        QColor colour;
    };
    const Phasor phasors[] = {{{390, 350}, true, michelson::screenPhaseOffset(s), kBlue},
                              {{400, 350}, true, 0, kRed},
                              {{70, 310}, false, michelson::sourcePhaseOffset(s), kBlue},
                              {{80, 310}, false, 0, kRed}};
    const auto along = [](const Phasor& p, double phase) {
        const Point tip = p.atScreen ? Interferometer::screenPhasorTip(p.foot, phase)
                                     : Interferometer::sourcePhasorTip(p.foot, phase);
        return QPointF(p.foot.x + 0.8 * (tip.x - p.foot.x), p.foot.y + 0.8 * (tip.y - p.foot.y));
    };
    for (const Phasor& p : phasors) {
        const QPointF now = along(p, p.offset + kt);
        QCOMPARE(r.window->surface().pixelAt(now), p.colour);
        // Last frame's phasor is gone.
        QCOMPARE(r.window->surface().pixelAt(along(p, p.offset + kOld)), QColor(Qt::white));
    }
    // Opposite or together, as the shift decides, at the screen; the reverse at the source.
    const double screenGap = std::remainder(michelson::screenPhaseOffset(s), 2 * std::numbers::pi);
    const double sourceGap = std::remainder(michelson::sourcePhaseOffset(s), 2 * std::numbers::pi);
    QCOMPARE_LT(std::abs(std::abs(screenGap) - (screenOpposite ? std::numbers::pi : 0)), 1e-9);
    QCOMPARE_LT(std::abs(std::abs(sourceGap) - (screenOpposite ? 0 : std::numbers::pi)), 1e-9);
}

void InterferometerWindowTest::cancelLeavesTheRunFlagRunning_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancel") << true;
    QTest::newRow("empty answer") << false;
}

void InterferometerWindowTest::cancelLeavesTheRunFlagRunning()
{
    QFETCH(bool, cancel);
    InterferometerRun r;
    r.click("cmdStart");
    const QImage before = r.window->surface().image();
    if (cancel)
        r.cancel();
    else
        r.answer(QString());
    QVERIFY(!r.asking());
    QCOMPARE(r.window->runner().runFlag(), 0);
    QCOMPARE(r.window->surface().image(), before);
    // The next press only pauses; the one after asks again.
    r.click("cmdStart");
    QVERIFY(!r.asking());
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    QCOMPARE(r.question(), QStringLiteral("Spiegelverschiebung"));
}

void InterferometerWindowTest::stopAndContinueDuringTheAnimation()
{
    InterferometerRun r;
    r.start("0");
    // Frame 100 is drawn and its delay (20 × 1000 µs) is running: the run flag is read only
    // after the delay, so a stop click now pauses before another frame is drawn.
    while (!(r.t() == 100 && r.headless.scheduler.lastDelay() == std::chrono::microseconds(20000)) && r.step()) {
    }
    QCOMPARE(r.t(), 100);
    r.click("cmdStart");
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    const int stoppedAt = r.t();
    QCOMPARE(stoppedAt, 100);
    QCOMPARE(r.window->stage(), Stage::Animating);
    QCOMPARE(r.window->runner().runFlag(), 1);
    // One click goes on with the next frame, on the picture as it was.
    michelson_test::click(r.window, "cmdStart", r, false);
    r.runTo(stoppedAt + 5);
    QCOMPARE(r.t(), stoppedAt + 5);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QVERIFY(!r.asking());
}

void InterferometerWindowTest::againDuringTheAnimationAsksAndRunsOn()
{
    InterferometerRun r;
    r.start("0");
    r.runTo(50);
    r.click("cmdzuruck");
    QCOMPARE(r.question(), QStringLiteral("Spiegelverschiebung"));
    QCOMPARE(r.window->runner().runFlag(), 0);
    // An empty answer with the again flag still up asks once more.
    QVERIFY(!r.window->againFlag());
    shell::InputBox::current()->answer("1");
    r.runTo(300);
    // A new run: the mirror moved, the frames start at 1 again, and nothing paused.
    QCOMPARE(r.window->interferometer()->mirrorX(), 517.50);
    QCOMPARE(r.t(), 300);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QCOMPARE(r.at(521.5, 220), kRed);
}

void InterferometerWindowTest::endDisablesTheRunButtonUntilAgain()
{
    InterferometerRun r;
    r.start("0");
    r.settle();
    QPushButton* run = r.window->button("cmdStart");
    QCOMPARE(r.window->stage(), Stage::Finished);
    QVERIFY(!run->isEnabled());
    // The end's dotted line back to the splitter, black.
    QVERIFY(r.at(55, 210) == QColor(Qt::black) || r.at(56, 210) == QColor(Qt::black));
    r.click("cmdzuruck");
    QVERIFY(run->isEnabled());
    QCOMPARE(run->text(), QStringLiteral("&Weiter"));
    // The run flag is still running: the first press pauses, the second asks again.
    r.click("cmdStart");
    QVERIFY(!r.asking());
    r.click("cmdStart");
    QCOMPARE(r.question(), QStringLiteral("Spiegelverschiebung"));
    r.answer("0.5");
    QCOMPARE(r.window->interferometer()->mirrorX(), 497.50);
    QVERIFY(r.window->interferometer()->finished());
    // Without the again button a press at the end does nothing.
    r.window->pressRun();
    r.settle();
    r.window->pressRun();
    r.settle();
    QVERIFY(!r.asking());
    QCOMPARE(r.window->stage(), Stage::Finished);
}

QTEST_MAIN(InterferometerWindowTest)
#include "interferometer_window_test.moc"
