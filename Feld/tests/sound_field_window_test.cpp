/*
 * Tests the sound-field window 7a through a headless Run, answering its four input boxes WL, dWL,
 * dPhi and A in that order. answer types into whichever InputBox is current and settles briefly.
 * throughThePhasors makes the first click and plays the phasor animation to its end, so a test
 * only needs one more press to draw the field. count tallies pixels of one exact colour in a
 * device rectangle. The tests cover the waiting start, rejected and accepted input, the ends of
 * each range, the speed label's layout at two zoom levels, a cancel part-way through, the two
 * drawing stages, and leaving while the field is being drawn.
 */
#include "window_helpers.h"

#include "frmFeld.h"
#include "input_box.h"
#include "units.h"
#include "wrapped_text.h"

#include <QPainter>
#include <QScopeGuard>

#include <QLabel>
#include <QRegularExpression>

using feld::frmFeld;
using feld_test::Run;

namespace {

// The pixel checks compare for equality, so these must be the exact colours the field picture is
// expected to use.
const QColor kRed(254, 0, 0), kGreen(0, 180, 0), kBlue(0, 0, 255);

void answer(Run& run, const QString& text)
{
    // If no box is open, QVERIFY records the failure and returns from this helper only; the
    // calling test carries on.
    QVERIFY(shell::InputBox::current());
    shell::InputBox::current()->answer(text);
    // The limit of 50 is far below Run's default of 1,000,000, so the next box can appear without
    // the whole animation running.
    run.settle(50);
}

// Opens 7a, clicks once and answers the four boxes; the phasors then turn to their end.
frmFeld* throughThePhasors(Run& run, const QStringList& answers)
{
    // The window is left open for the caller, who presses cmdStart once more to draw the field.
    frmFeld* w = run.menu()->openSoundField();
    w->button(QStringLiteral("cmdStart"))->click();
    run.settle(50);
    for (const QString& a : answers)
        answer(run, a);
    // This last settle, without a limit argument, plays the phasor animation to its end.
    run.settle();
    return w;
}

int count(const shell::Surface& s, const QColor& colour, QRect area)
{
    // Each comparison adds as 0 or 1.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += s.image().pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class SoundFieldWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsIntroductionAndWaits();
    void hostileAnswersAreAskedAgain_data();
    void hostileAnswersAreAskedAgain();
    void eachBoxTakesTheRangeItNames_data();
    void eachBoxTakesTheRangeItNames();
    void speedLabelShowsBothLinesClearOfTheSlider_data();
    void speedLabelShowsBothLinesClearOfTheSlider();
    void cancelLeavesTheRunFlagSet();
    void phasorsTurnThenTheSecondClickDrawsTheField();
    void coherentFieldIsStraightVerticalBands();
    void smallestAmplitudeDrawsOnlyGreen();
    void menuButtonWorksWhileTheFieldIsDrawn();
};

void SoundFieldWindowTest::opensWithItsIntroductionAndWaits()
{
    Run run;
    frmFeld* w = run.menu()->openSoundField();
    run.settle();
    QCOMPARE(w->windowTitle(), QStringLiteral("7a) Schallfeld aus sieben Wellen"));
    QVERIFY(!shell::InputBox::current());
    QCOMPARE(w->runner().state(), shell::Runner::State::NotStarted);
    QCOMPARE(w->stage(), frmFeld::Stage::Start);
    delete w;
}

void SoundFieldWindowTest::hostileAnswersAreAskedAgain_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("hostile");
    QTest::newRow("WL text") << 0 << "hundert";
    // 1e400 is beyond the range of a double.
    QTest::newRow("WL huge") << 0 << "1e400";
    // A comma is not read as a decimal point.
    QTest::newRow("WL comma") << 0 << "5,5e3";
    // 33.4 lies past dWL's upper end of 33 %.
    QTest::newRow("dWL a third") << 1 << "33.4";
    // -1e400 is beyond the range of a double on the negative side.
    QTest::newRow("dWL minus infinity") << 1 << "-1e400";
    // -5 lies below dPhi's lower end of 0°.
    QTest::newRow("dPhi negative") << 2 << "-5";
    // With a comma the answer reads as 0, which is below the amplitude's lower end of .05.
    QTest::newRow("A with comma reads 0") << 3 << "0,5";
    // This is the one row whose answer is accepted.
    QTest::newRow("A blanks and junk") << 3 << "   .5.5xyz\u00e4";
}

void SoundFieldWindowTest::hostileAnswersAreAskedAgain()
{
    QFETCH(int, box);
    QFETCH(QString, hostile);
    Run run;
    frmFeld* w = run.menu()->openSoundField();
    w->button(QStringLiteral("cmdStart"))->click();
    run.settle(50);
    // Each earlier box gets a valid answer, so the box under test is the one on screen.
    const QStringList good{"100", "10", "10", ".5"};
    for (int i = 0; i < box; ++i)
        answer(run, good[i]);
    // The title identifies the box; seeing the same title after a bad answer means that box was
    // asked again.
    const QString title = shell::InputBox::current()->windowTitle();
    answer(run, hostile);
    if (hostile == "   .5.5xyz\u00e4") {
        // Reads as .5, up to the second point: accepted.
        QVERIFY(w->waves().has_value());
        QCOMPARE(w->waves()->amplitude(), 0.5);
    } else {
        QVERIFY(shell::InputBox::current());
        QCOMPARE(shell::InputBox::current()->windowTitle(), title);   // the same box again
        // waves stays empty while any of the four boxes is still unanswered.
        QVERIFY(!w->waves());
        // Cancelling the repeated box leaves no box open before the window is deleted.
        shell::InputBox::current()->cancel();
    }
    run.settle(50);
    delete w;
}

void SoundFieldWindowTest::eachBoxTakesTheRangeItNames_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("rangeLine");
    QTest::addColumn<QString>("beyond");
    QTest::newRow("WL") << 0 << "zwischen 10 und 150 willkürlichen Einheiten," << "150.1";
    QTest::newRow("dWL") << 1 << "zwischen 0 % und  33 %," << "33.2";
    QTest::newRow("dPhi") << 2 << "zwischen 0° und  20°," << "20.1";
    QTest::newRow("A") << 3 << "zwischen .05 und  1," << "1.01";
}

// The second prompt line names the range; both of its ends are taken, a value just past the
// upper end is asked again.
void SoundFieldWindowTest::eachBoxTakesTheRangeItNames()
{
    QFETCH(int, box);
    QFETCH(QString, rangeLine);
    QFETCH(QString, beyond);
    const QStringList good{"100", "10", "10", ".5"};
    // Picks the two ends out of the range line; "zwischen .05 und  1," gives ".05" and "1", and
    // "zwischen 0° und  20°," gives "0" and "20".
    static const QRegularExpression number(QStringLiteral("\\d*\\.?\\d+"));
    QStringList ends;
    for (const QRegularExpressionMatch& m : number.globalMatch(rangeLine))
        ends << m.captured();
    QCOMPARE(ends.size(), 2);
    // Each value gets its own Run and window, so a rejection or cancel for one value cannot carry
    // over to the next.
    for (const QString& value : ends + QStringList{beyond}) {
        Run run;
        frmFeld* w = run.menu()->openSoundField();
        w->button(QStringLiteral("cmdStart"))->click();
        run.settle(50);
        for (int i = 0; i < box; ++i)
            answer(run, good[i]);
        const shell::InputBox* asked = shell::InputBox::current();
        // The label's text is split at newlines, and its second line must match the range text
        // exactly, double blanks included.
        QCOMPARE(asked->findChild<QLabel*>()->text().split(u'\n').value(1), rangeLine);
        const QString title = asked->windowTitle();
        answer(run, value);
        // Only the value beyond the upper end may bring the same box back; both named ends must be
        // accepted.
        const bool askedAgain = shell::InputBox::current() && shell::InputBox::current()->windowTitle() == title;
        QVERIFY2(askedAgain == (value == beyond), qPrintable(value));
        if (shell::InputBox::current())
            shell::InputBox::current()->cancel();
        run.settle(50);
        delete w;
    }
}

void SoundFieldWindowTest::speedLabelShowsBothLinesClearOfTheSlider_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void SoundFieldWindowTest::speedLabelShowsBothLinesClearOfTheSlider()
{
    QFETCH(double, zoom);
    // The zoom is global, so the guard puts it back to 1.0 even when a QVERIFY returns early.
    shell::Units::setZoom(zoom);
    const auto restore = qScopeGuard([] { shell::Units::setZoom(1.0); });
    Run run;
    frmFeld* w = run.menu()->openSoundField();
    const shell::WrapLabel* label = w->controls().label(QStringLiteral("Text2"));
    const QRect box = label->geometry();
    // The label may not overlap the slider or either of the two buttons, and it must end above the
    // slider's top.
    for (const char* other : {"hsbSpeed", "cmdStart", "cmdNeu"})
        QVERIFY2(!box.intersects(w->controls().widget(QString::fromLatin1(other))->geometry()), other);
    QVERIFY(box.bottom() < w->controls().widget(QStringLiteral("hsbSpeed"))->y());
    // Both lines painted inside the frame (1 pixel at top and bottom), with room to spare below.
    QImage free(box.width(), 3 * box.height(), QImage::Format_RGB32);
    // The image is three times the label's height, so a line that overflows the frame still leaves
    // marks to find.
    free.fill(Qt::white);
    {
        QPainter p(&free);
        p.setFont(label->font());
        p.setPen(Qt::black);
        shell::wrapped_text::paint(p, QRect(2, 1, box.width() - 4, free.height() - 1), label->text(),
                                   Qt::AlignLeft | Qt::AlignTop, false, shell::wrapped_text::Wrap::Lines);
    }
    // lowest ends as the last row holding any dark pixel, meaning grey below 128.
    int lowest = -1;
    for (int y = 0; y < free.height(); ++y)
        for (int x = 0; x < free.width(); ++x)
            if (qGray(free.pixel(x, y)) < 128)
                lowest = y;
    // For a 40-pixel label, lowest must lie between 21 and 38: past the middle shows there is a
    // second line, and below height - 1 keeps it inside the frame.
    QVERIFY(lowest > box.height() / 2);   // the second line is there
    QVERIFY2(lowest < box.height() - 1, qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(box.height())));
    delete w;
}

// An empty answer ends the click with the run flag set: the next click only clears it, the
// one after starts again from the first screen.
void SoundFieldWindowTest::cancelLeavesTheRunFlagSet()
{
    Run run;
    frmFeld* w = run.menu()->openSoundField();
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    start->click();
    run.settle(50);
    // One good answer, then cancel on the second box.
    answer(run, "120");
    shell::InputBox::current()->cancel();
    run.settle(50);
    QVERIFY(!shell::InputBox::current());
    QCOMPARE(w->runner().runFlag(), 1);
    start->click();
    run.settle(50);
    QVERIFY(!shell::InputBox::current());
    QCOMPARE(start->text(), QStringLiteral("&Weiter"));
    start->click();
    run.settle(50);
    QVERIFY(shell::InputBox::current());
    // The third click opens the first box, WL, again.
    QCOMPARE(shell::InputBox::current()->windowTitle(), QStringLiteral("Wellenlänge WL"));
    shell::InputBox::current()->cancel();
    run.settle(50);
    delete w;
}

void SoundFieldWindowTest::phasorsTurnThenTheSecondClickDrawsTheField()
{
    Run run;
    frmFeld* w = run.menu()->openSoundField();
    QPushButton* start = w->button(QStringLiteral("cmdStart"));
    start->click();
    run.settle(50);
    for (const char* a : {"100", "10", "10", ".5"})
        answer(run, QString::fromLatin1(a));
    // The button is disabled right after the fourth answer, before the animation has settled.
    QVERIFY(!start->isEnabled());   // while the phasors turn
    run.settle();
    // The animation has run to its 200th phasor frame.
    QCOMPARE(w->phasorFrames(), 200);
    QVERIFY(start->isEnabled());
    QCOMPARE(w->stage(), frmFeld::Stage::Field);
    // The directions sketched in black, the phasor sum in black about (500, 200).
    QCOMPARE(w->surface().pixelAt({160, 200}), QColor(Qt::black));

    start->click();
    QVERIFY(!start->isEnabled());
    run.settle();
    // 681 columns, one for each logical x from 0 to 680, the width of the picture rectangle
    // checked below.
    QCOMPARE(w->fieldColumns(), 681);
    QCOMPARE(w->stage(), frmFeld::Stage::Ended);
    // In the Ended stage the button stays disabled.
    QVERIFY(!start->isEnabled());
    const QRect picture = QRect(w->surface().toDevice({0, 0}), w->surface().toDevice({680, 340}));
    QVERIFY(count(w->surface(), kGreen, picture) > 1000);
    QVERIFY(count(w->surface(), kRed, picture) > 1000);
    QVERIFY(count(w->surface(), kBlue, picture) > 1000);
    // Near (200, 100), where all seven waves are in phase, the field is largest: a crest.
    QVERIFY(w->waves()->fieldAt(0, 0) > 3.4);
    start->click();   // a press now does nothing
    run.settle();
    QCOMPARE(w->fieldColumns(), 681);
    delete w;
}

// "Kohärent": E = 1.75 cos(2 pi X / 100); the picture's columns are uniform in colour.
void SoundFieldWindowTest::coherentFieldIsStraightVerticalBands()
{
    Run run;
    // dWL and dPhi of 0 make the seven waves coherent; amplitude .25 gives the peak 7 × .25 =
    // 1.75.
    frmFeld* w = throughThePhasors(run, {"100", "0", "0", ".25"});
    w->button(QStringLiteral("cmdStart"))->click();
    run.settle();
    const shell::Surface& s = w->surface();
    // Rows 2 to 338 and columns 2 to 677 keep clear of the picture's outer edge.
    const int top = s.toDevice({0, 2}).y(), bottom = s.toDevice({0, 338}).y();
    int coloured = 0;
    for (int x = s.toDevice({2, 0}).x(); x < s.toDevice({678, 0}).x(); ++x) {
        const QColor first = s.image().pixelColor(x, top);
        for (int y = top; y <= bottom; ++y)
            QCOMPARE(s.image().pixelColor(x, y), first);
        // More than 100 non-white columns shows that bands were actually drawn, not just an empty
        // picture.
        coloured += first != QColor(Qt::white);
    }
    QVERIFY(coloured > 100);
    delete w;
}

// (7 A)^2 stays below 0.5: only the green zero lines.
void SoundFieldWindowTest::smallestAmplitudeDrawsOnlyGreen()
{
    Run run;
    // Amplitude .05 gives (7 × 0.05)^2 = 0.1225, well under 0.5.
    frmFeld* w = throughThePhasors(run, {"100", "10", "10", ".05"});
    w->button(QStringLiteral("cmdStart"))->click();
    run.settle();
    const QRect picture = QRect(w->surface().toDevice({0, 0}), w->surface().toDevice({680, 340}));
    QVERIFY(count(w->surface(), kGreen, picture) > 100);
    QCOMPARE(count(w->surface(), kRed, picture), 0);
    QCOMPARE(count(w->surface(), kBlue, picture), 0);
    delete w;
}

void SoundFieldWindowTest::menuButtonWorksWhileTheFieldIsDrawn()
{
    Run run;
    QPointer<frmFeld> w = throughThePhasors(run, {"100", "10", "10", ".5"});
    w->button(QStringLiteral("cmdStart"))->click();
    // Two scheduler steps leave the field part-drawn: more than none but fewer than 681 columns.
    run.step();
    run.step();
    QVERIFY(w->fieldColumns() > 0 && w->fieldColumns() < 681);
    // Leaving through cmdNeu while drawing: after settling, the window is deleted and the sub-menu
    // shows again.
    w->button(QStringLiteral("cmdNeu"))->click();
    run.settle();
    QVERIFY(!w);
    QVERIFY(run.headless.program.subMenu() && run.headless.program.subMenu()->isVisible());
}

QTEST_MAIN(SoundFieldWindowTest)
#include "sound_field_window_test.moc"
