/*
 * Drives the pendulum window as a user would, through DemoRun. The window opens from the sub-menu;
 * a start click then asks five input boxes in turn, and the fifth answer starts the animation,
 * which the headless scheduler advances one task at a time. Between the boxes the event loop must
 * be settled before the next box appears. The tests read the printed result lines in the German
 * locale, and check that refused answers are asked again, that an empty answer or a cancel closes
 * the window, the restart through cmdzuruck and the wrapping diagram.
 */
#include <QLabel>
#include <QtTest>

#include "demo_run.h"
#include "frmPendel.h"
#include "input_box.h"
#include "number_text.h"

using shell::InputBox;
using zeiger::frmPendel;

namespace {

// These are in the order the boxes appear; the box numbers in the data rows and the order of got
// in hostileAnswersAreAskedAgain index this list.
const QStringList kTitles{"Länge des Pendels", "Fallbeschleunigung g", "Startwinkel des Pendels",
                          "Amplitude des Federpendels in %", "Zeitschritt dt"};

struct PendulumRun : DemoRun<frmPendel> {
    PendulumRun() { open("cmdPendel"); }

    // Answers the box now open; returns its title.
    QString answer(const QString& text)
    {
        InputBox* box = InputBox::current();
        // With no box open an empty title comes back, so the caller's title comparison fails
        // rather than dereferencing null.
        if (!box)
            return QString();
        const QString title = box->windowTitle();
        box->answer(text);
        return title;
    }
    // Answers the five boxes; an empty entry takes the offered default. The fifth answer
    // starts the animation, which never ends by itself, so nothing is settled after it.
    void answerAll(const QStringList& answers = {"", "", "", "", ""})
    {
        for (int i = 0; i < 5; ++i) {
            InputBox* box = InputBox::current();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), kTitles[i]);
            // An empty entry sends the box's own offered text back as the answer.
            box->answer(answers[i].isEmpty() ? box->text() : answers[i]);
            if (i < 4)
                settle();
        }
    }
    void runUntilBothPeriods()
    {
        // Stops once both period lines are filled, after 10000 frames, or when the scheduler has
        // no task left.
        while ((window->springPeriodLine().isEmpty() || window->threadPeriodLine().isEmpty()) &&
               window->framesDrawn() < 10000 && headless.scheduler.runNext()) {
        }
    }
};

}  // namespace

class PendulumTest : public QObject {
    Q_OBJECT
private slots:
    // The German locale makes results print with a decimal comma, as in " 1,79".
    void initTestCase() { shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QApplication::setActiveWindow(nullptr); }
    void openingWaitsForTheUsersFirstClick();
    void printedPeriods_data();
    void printedPeriods();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void emptyAnswerOrCancelLeavesTheWindow_data();
    void emptyAnswerOrCancelLeavesTheWindow();
    void againAsksAllFiveAgainAndStopsAfterTheFirstFrame();
    void diagramStartsAgainAtItsLeftEdge();
};

void PendulumTest::openingWaitsForTheUsersFirstClick()
{
    PendulumRun r;
    QVERIFY(r.window->isVisible());
    QVERIFY(!InputBox::current());   // the sub-menu pressed nothing
    QCOMPARE(r.window->runner().stage(), 0);
    QCOMPARE(r.window->runner().runFlag(), 1);
    // Before the start click this point is still white; once the diagram is drawn it is black, as
    // diagramStartsAgainAtItsLeftEdge checks at its end.
    QCOMPARE(r.surface().pixelAt({20, 270}), QColor(Qt::white));   // only the title so far
    r.click("cmdStart");
    r.settle();
    InputBox* box = InputBox::current();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Länge des Pendels"));
    // The offered default has no leading zero.
    QCOMPARE(box->text(), QStringLiteral(".80"));
    // The range shown in the prompt is the same one the length rule accepts.
    QVERIFY(box->findChild<QLabel*>()->text().startsWith(QStringLiteral("Länge des Pendels\nzwischen 0.1  m und 0.8  m,\n")));
    r.answerAll();
    QCOMPARE(r.window->framesDrawn(), 1);
    QCOMPARE(r.caption(), QStringLiteral("&Stop"));
    QVERIFY(r.window->controls().widget("Text2")->isVisible());
}

void PendulumTest::printedPeriods_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("spring");
    QTest::addColumn<QString>("thread");
    QTest::addColumn<QString>("threadAmplitude");
    // The thread amplitude is L·θ0: 0.8 m · 178° in radians ≈ 2.485, printed "2,49", and for 10° ≈
    // 0.1396, printed ",14" with no leading zero. Periods are printed with a leading space.
    QTest::newRow("recommended") << QStringList{"", "", "", "", ""} << " 1,79" << " 6,21" << "2,49";
    QTest::newRow("10°") << QStringList{"", "", "10", "", ""} << " 1,79" << " 1,8" << ",14";
    QTest::newRow("dt 0.001") << QStringList{"", "", "", "", "0.001"} << " 1,794" << " 6,208" << "2,49";
}

void PendulumTest::printedPeriods()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, spring);
    QFETCH(QString, thread);
    QFETCH(QString, threadAmplitude);
    PendulumRun r;
    r.click("cmdStart");
    r.settle();
    r.answerAll(answers);
    r.runUntilBothPeriods();
    QCOMPARE(r.window->springPeriodLine(), "Periodendauer des Federpendels T = " + spring + "  s");
    QCOMPARE(r.window->threadPeriodLine(), "Periodendauer des Fadenpendels T = " + thread + "  s");
    QCOMPARE(r.window->settingsLines().at(4), "Amplitude des Fadenpendels  " + threadAmplitude + " m");
    QCOMPARE(r.window->settingsLines().at(0),
             QStringLiteral("Zeitschritt dt = ") + (answers[4].isEmpty() ? "0,01" : "0,001") + " s");
}

void PendulumTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<double>("value");
    // A decimal comma, text that is no number, an overflowing exponent, and values outside 0.1 to
    // 0.8 are all refused. A leading number with surrounding text, as in " .5 m", is read.
    QTest::newRow("length") << 0 << QStringList{"0,5", "abc", "1e400", "-0.5", "0.09", "  .81"} << " .5 m" << 0.5;
    QTest::newRow("gravity") << 1 << QStringList{"20.5", "0", "nan", "+"} << "9.81xyz" << 9.81;
    // A start angle of 0, also read from text that is no number, is asked again.
    QTest::newRow("start angle") << 2 << QStringList{"abc", "0", "-5", "180", "0.0"} << "10°" << 10.0;
    QTest::newRow("percent") << 3 << QStringList{"9", "101", "%50"} << "50%" << 50.0;
    // With L = 0.8 m and g = 9.81 m/s² the stepping diverges from dt = 2·√(L/g) = 0.571 s on.
    QTest::newRow("time step") << 4 << QStringList{"2", "0.6", "0.572", "0.0009", "1e-4"} << "0.57" << 0.57;
}

void PendulumTest::hostileAnswersAreAskedAgain()
{
    QFETCH(int, box);
    QFETCH(QStringList, refused);
    QFETCH(QString, accepted);
    QFETCH(double, value);
    PendulumRun r;
    r.click("cmdStart");
    r.settle();
    // Earlier boxes take their offered defaults so that the box under test is reached.
    for (int i = 0; i < box; ++i) {
        r.answer(InputBox::current()->text());
        r.settle();
    }
    for (const QString& text : refused) {
        QCOMPARE(r.answer(text), kTitles[box]);
        r.settle();
        // After each refused answer the same box is asked again, and no pendulums exist yet.
        QVERIFY2(InputBox::current() && InputBox::current()->windowTitle() == kTitles[box], qPrintable(text));
        QVERIFY(!r.window->pendulums());
    }
    r.answer(accepted);
    // The boxes after the tested one take their defaults; the last answer is not settled, because
    // the animation it starts never ends.
    for (int i = box + 1; i < 5; ++i) {
        r.settle();
        r.answer(InputBox::current()->text());
    }
    QVERIFY(r.window->pendulums());
    const zeiger::PendulumSettings& in = r.window->pendulums()->settings();
    // In kTitles order, so got[box] is the value the tested box set.
    const double got[] = {in.length, in.gravity, in.startAngle, in.springPercent, in.timeStep};
    QCOMPARE(got[box], value);
}

void PendulumTest::emptyAnswerOrCancelLeavesTheWindow_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("empty length") << 0 << false;
    QTest::newRow("cancelled start angle") << 2 << true;
    QTest::newRow("empty time step") << 4 << false;
}

void PendulumTest::emptyAnswerOrCancelLeavesTheWindow()
{
    QFETCH(int, box);
    QFETCH(bool, cancel);
    PendulumRun r;
    r.click("cmdStart");
    r.settle();
    for (int i = 0; i < box; ++i) {
        r.answer(InputBox::current()->text());
        r.settle();
    }
    // A QPointer becomes null once the window is deleted; settle also delivers deferred deletes,
    // so a window closed with deleteLater is gone by the check below.
    QPointer<frmPendel> window = r.window;
    if (cancel)
        InputBox::current()->cancel();
    else
        r.answer(QString());
    r.settle();
    QVERIFY(!window);
    QVERIFY(!InputBox::current());
    QVERIFY(r.menu() && r.menu()->isVisible());
}

void PendulumTest::againAsksAllFiveAgainAndStopsAfterTheFirstFrame()
{
    PendulumRun r;
    r.click("cmdStart");
    r.settle();
    r.answerAll();
    r.runUntilBothPeriods();
    // One thread period of 6.21 s at dt 0.01 alone spans 621 steps.
    QVERIFY(r.window->framesDrawn() > 600);
    r.click("cmdzuruck");
    r.settle();
    // Clicking cmdzuruck during a run asks the length again and clears the result lines.
    QCOMPARE(InputBox::current()->windowTitle(), kTitles[0]);   // the next checkpoint restarted
    QVERIFY(r.window->springPeriodLine().isEmpty());
    QCOMPARE(r.window->controls().label("Text2")->text(), QString());
    r.answerAll({"0.4", "", "30", "50", ""});
    r.settle();
    // After this restart the run stops after its first frame: the caption reads Weiter and the
    // frame is drawn in outlines.
    QCOMPARE(r.window->framesDrawn(), 1);
    QCOMPARE(r.caption(), QStringLiteral("&Weiter"));
    QCOMPARE(r.window->pendulums()->settings().length, 0.4);
    QCOMPARE(r.window->settingsLines().at(2), QStringLiteral("Länge des Fadenpendels l  = 0,4 m"));
    QCOMPARE(r.surface().fillStyle, shell::FillStyle::Transparent);   // the first frame in outlines
    r.click("cmdStart");
    // The start click switches to solid fill, and the two scheduled tasks below draw further
    // frames.
    QCOMPARE(r.surface().fillStyle, shell::FillStyle::Solid);
    r.headless.scheduler.runNext();
    r.headless.scheduler.runNext();
    QVERIFY(r.window->framesDrawn() > 1);

    // Stopped, an again click takes effect with the next run click.
    r.click("cmdStart");
    r.settle();
    const int stopped = r.window->framesDrawn();
    r.click("cmdzuruck");
    r.settle();
    // While the run is stopped, cmdzuruck opens no box; the restart takes effect on the next start
    // click, which resets the frame count to 0.
    QVERIFY(!InputBox::current());
    r.click("cmdStart");
    r.settle();
    QCOMPARE(InputBox::current()->windowTitle(), kTitles[0]);
    QVERIFY(stopped > 1);
    QCOMPARE(r.window->framesDrawn(), 0);
}

void PendulumTest::diagramStartsAgainAtItsLeftEdge()
{
    PendulumRun r;
    r.click("cmdStart");
    r.settle();
    r.answerAll();
    // Counts how many of the red and blue curves have a pixel within 100 units of the axis at y =
    // 270 in [fromX, toX), using one bin; the result is 0, 1 or 2.
    const auto curvePixels = [&r](double fromX, double toX) {
        int n = 0;
        for (const QColor c : {QColor(254, 0, 0), QColor(0, 0, 254)})
            for (double h : r.envelope(c, 270, fromX, toX, toX - fromX, 100))
                n += h >= 0;
        return n;
    };
    // 1160 frames at dt 0.01 come to about 11.6 s, just before the diagram wraps; 1170 frames are
    // just after it.
    while (r.window->framesDrawn() < 1160 && r.headless.scheduler.runNext()) {
    }
    QCOMPARE(curvePixels(500, 590), 2);   // both curves run there
    while (r.window->framesDrawn() < 1170 && r.headless.scheduler.runNext()) {
    }
    // Right after the wrap the diagram's own time has started again near 0.
    QCOMPARE(r.window->pendulums()->diagramTime() < 0.1, true);
    QCOMPARE(curvePixels(500, 590), 0);   // wiped, and drawn again from x = 20
    QCOMPARE(curvePixels(20, 25), 2);
    // The time scale's numbers are not drawn again.
    QCOMPARE(r.surface().pixelAt({20, 270}), QColor(Qt::black));
}

QTEST_MAIN(PendulumTest)
#include "pendulum_test.moc"
