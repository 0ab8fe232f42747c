/*
 * Drives the reed meter window through its controls and dialogs and checks the results on the
 * drawn surface and on the row that the window owns. The Reeds3b fixture opens the window from the
 * menu. Its helpers click, answer the current input box, and advance a given number of drawn
 * frames. The tests follow the run button's cycle: a first click asks for the envelope, frequency
 * and duration, the last answer starts the row, and later clicks stop, continue or begin again.
 */
#include <QtTest>

#include <QScrollBar>

#include "frmFrequ.h"
#include "input_box.h"
#include "units.h"
#include "window_helpers.h"

using namespace shell;
using frequ::frmFrequ;
using frequ::ReedGeometry;
using frequ_test::colourNear;

namespace {

// Reference colours for the blue reed dots, the green maxima and the red forcing; colourNear
// compares pixels against them.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 180, 0);
const QColor kRed(254, 0, 0);

struct Reeds3b : frequ_test::Run {
    // A QPointer, so the pointer reads null if the window is deleted.
    QPointer<frmFrequ> window;

    Reeds3b()
    {
        window = openMenu()->openReeds();
        settle();
    }
    QPushButton* runButton() { return window->controls().button("cmdStart"); }
    void click(const char* name) { QTest::mouseClick(window->controls().button(QString::fromLatin1(name)), Qt::LeftButton); }
    InputBox* box() { return InputBox::current(); }
    void answer(const QString& text)
    {
        box()->answer(text);
        settle();
    }
    // The three answers; the last one starts the row, which then runs until stopped.
    void start(const QString& envelope, const QString& fo, const QString& ts)
    {
        click("cmdStart");
        settle();
        answer(envelope);
        answer(fo);
        // The last answer is not followed by settle, so the row starts running and the caller
        // steps frames itself.
        box()->answer(ts);
    }
    void frames(int n)
    {
        // Counts frames that are actually drawn, and stops early if step returns false.
        const int until = window->framesDrawn() + n;
        while (window->framesDrawn() < until && step()) {
        }
    }
};

}  // namespace

class ReedsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingPrintsTheTitleAndTheFirstClickAsksForTheEnvelope();
    void answersOutsideTheRulesAreAskedAgain();
    void cancelEndsTheRunAndTwoClicksStartAgain_data();
    void cancelEndsTheRunAndTwoClicksStartAgain();
    void onlyTheSelectedReedsAreDrawn();
    void stopAndContinueKeepTheRow();
    void greenMaximaAppearAfterTheForcing();
    void explanationKeepsTheRowRunning();
};

void ReedsWindowTest::openingPrintsTheTitleAndTheFirstClickAsksForTheEnvelope()
{
    Reeds3b r;
    QCOMPARE(r.window->windowTitle(), QStringLiteral("3b)  Eine Frequenz wirkt auf eine Reihe abgestimmter Zungen"));
    // The window waits for a click on cmdStart before asking anything.
    QVERIFY(!r.box());   // start on click: nothing asked yet
    r.click("cmdStart");
    r.settle();
    InputBox* box = r.box();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Beginn und Ende der Störung"));
    QCOMPARE(box->text(), QStringLiteral("h"));
    // The dialog is placed at 6000 and 6200 converted by Units::px, so it does not cover the parts
    // checked next.
    QCOMPARE(box->pos(), QPoint(Units::px(6000), Units::px(6200)));
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    // The examples of the two envelopes stand behind it.
    QVERIFY(colourNear(r.window->surface(), {150, 125}, kRed));
    QVERIFY(colourNear(r.window->surface(), {350, 85}, kRed));
    box->cancel();
}

void ReedsWindowTest::answersOutsideTheRulesAreAskedAgain()
{
    Reeds3b r;
    r.click("cmdStart");
    r.settle();
    for (const char* wrong : {"H", "hart", " w"}) {
        r.answer(QString::fromUtf8(wrong));
        QCOMPARE(r.box()->windowTitle(), QStringLiteral("Beginn und Ende der Störung"));
    }
    r.answer("w");
    QCOMPARE(r.box()->windowTitle(), QStringLiteral("Zwangsfrequenz f "));
    QCOMPARE(r.box()->text(), QStringLiteral("20"));
    // Each rejected entry keeps the frequency dialog open; "abc" does not parse, and "1e400" is
    // outside the accepted range.
    for (const char* wrong : {"13.9", "27.01", "abc", "1e400", "-20"}) {
        r.answer(QString::fromUtf8(wrong));
        QCOMPARE(r.box()->windowTitle(), QStringLiteral("Zwangsfrequenz f "));
    }
    // A number followed by a unit is still accepted, as 20.5.
    r.answer("20.5 Hz");
    QCOMPARE(r.box()->windowTitle(), QStringLiteral("Störungsdauer TS"));
    QCOMPARE(r.box()->text(), QStringLiteral(".5"));
    // "0,5" reads as 0, and 3.5 is above 3 s; both are asked again.
    for (const char* wrong : {"0,5", ".19", "3.5", "nan"}) {
        r.answer(QString::fromUtf8(wrong));
        QCOMPARE(r.box()->windowTitle(), QStringLiteral("Störungsdauer TS"));
    }
    r.box()->answer("3");   // the row starts and runs until stopped
    QVERIFY(!r.box());
    r.frames(1);
    const frequ::ReedRow* row = r.window->reeds();
    QVERIFY(row);
    // The row holds the answers as given: "w" is the soft envelope.
    QCOMPARE(row->forcing().envelope(), frequ::Envelope::Soft);
    QCOMPARE(row->forcing().frequency(), 20.5);
    QCOMPARE(row->forcing().duration(), 3.0);
}

void ReedsWindowTest::cancelEndsTheRunAndTwoClicksStartAgain_data()
{
    QTest::addColumn<int>("dialog");
    QTest::newRow("envelope") << 0;
    QTest::newRow("frequency") << 1;
    QTest::newRow("duration") << 2;
}

void ReedsWindowTest::cancelEndsTheRunAndTwoClicksStartAgain()
{
    QFETCH(int, dialog);
    Reeds3b r;
    r.click("cmdStart");
    r.settle();
    const QString answers[] = {"h", "20"};
    // Answers the dialogs before the one under test, so cancel hits envelope, frequency or
    // duration in turn.
    for (int i = 0; i < dialog; ++i)
        r.answer(answers[i]);
    r.box()->cancel();
    r.settle();
    QVERIFY(!r.box());
    QVERIFY(!r.window->reeds());
    // After a cancel, the button still reads &Stop, so it takes one click to reach &Weiter and a
    // second click to ask for the envelope again.
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    r.click("cmdStart");
    r.settle();
    QVERIFY(!r.box());
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    r.click("cmdStart");
    r.settle();
    QVERIFY(r.box());
    QCOMPARE(r.box()->windowTitle(), QStringLiteral("Beginn und Ende der Störung"));
    r.box()->cancel();
}

void ReedsWindowTest::onlyTheSelectedReedsAreDrawn()
{
    Reeds3b r;
    r.start("h", "20", ".5");
    r.frames(60);
    const frequ::ReedRow* row = r.window->reeds();
    const Surface& s = r.window->surface();
    QCOMPARE(row->frames(), 60L);
    // Band reeds 30, 50, 70 and reeds outside the band that are stepped (0, 28, 71, 99) show a
    // blue dot at their displacement.
    for (int i : {0, 28, 30, 50, 70, 71, 99}) {
        QVERIFY2(colourNear(s, {ReedGeometry::reedX(i), ReedGeometry::reedY(row->displacement(i))}, kBlue, 1),
                 qPrintable(QString::number(i)));
    }
    // Reeds that are skipped show no dot: their place on the row keeps the row's colour.
    for (int i : {1, 29, 72, 100})
        QVERIFY2(!colourNear(s, {ReedGeometry::reedX(i), 230}, kBlue, 1), qPrintable(QString::number(i)));
    // The forcing is plotted at its time.
    QVERIFY(colourNear(s, {ReedGeometry::forcingX(row->time()), ReedGeometry::forcingY(row->lastForcing())}, kRed, 1));
}

void ReedsWindowTest::stopAndContinueKeepTheRow()
{
    Reeds3b r;
    r.start("h", "20", ".5");
    r.frames(10);
    r.click("cmdStart");
    r.settle();
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Weiter"));
    const int stopped = r.window->framesDrawn();
    // The click may let one more frame through before the row stops.
    QVERIFY(stopped <= 11);
    const frequ::ReedRow* row = r.window->reeds();
    r.click("cmdStart");
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
    r.frames(5);
    // Continuing keeps the same row object, and its frame count goes on from where it stopped.
    QCOMPARE(r.window->reeds(), row);
    QCOMPARE(row->frames(), long(stopped + 5));
    QVERIFY(!r.box());   // continued, not asked again
}

void ReedsWindowTest::greenMaximaAppearAfterTheForcing()
{
    Reeds3b r;
    r.start("h", "20", ".2");
    r.frames(119);   // t = 0.238 s, just before 1.2 TS
    const Surface& s = r.window->surface();
    // Before the forcing ends, the green steady-state text has not been drawn.
    QVERIFY(!colourNear(s, {400, 126}, kGreen, 6));
    r.frames(300);
    const frequ::ReedRow* row = r.window->reeds();
    QVERIFY(row->tracksMaxima());
    QVERIFY(colourNear(s, {400, 126}, kGreen, 6));   // "Eingeschwungener Zustand,"
    const double h = row->largestSwing(50);
    QVERIFY(h > 100);
    // The maxima of reed 50 are marked in green three units to its right, at +h and -h.
    QVERIFY(colourNear(s, {ReedGeometry::reedX(50) + 3, ReedGeometry::reedY(h)}, kGreen, 2));
    QVERIFY(colourNear(s, {ReedGeometry::reedX(50) + 3, ReedGeometry::reedY(-h)}, kGreen, 2));
}

void ReedsWindowTest::explanationKeepsTheRowRunning()
{
    Reeds3b r;
    r.start("h", "20", ".5");
    r.frames(3);
    r.click("cmdText");
    // The explanation opens as the active modal widget.
    auto* text = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
    QVERIFY(text);
    QCOMPARE(text->objectName(), QStringLiteral("frmtxt"));
    const int frames = r.window->framesDrawn();
    // While the modal text is open, settling draws no frames.
    r.headless.settle();
    QCOMPARE(r.window->framesDrawn(), frames);
    QTest::mouseClick(text->controls().button("OKButton"), Qt::LeftButton);
    r.frames(5);
    // After OK the run goes on by the frames stepped, and the button still reads &Stop.
    QCOMPARE(r.window->framesDrawn(), frames + 5);
    QCOMPARE(r.runButton()->text(), QStringLiteral("&Stop"));
}

QTEST_MAIN(ReedsWindowTest)
#include "reeds_window_test.moc"
