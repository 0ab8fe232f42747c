/*
 * Drives the Bragg demonstration window as a user would. It opens the window from the sub-menu,
 * answers the choice and its input boxes, paces and pauses the planes, returns to the selection,
 * and meets the failure note, the phasor chain of a pressed scale row, the clock seed of disorder
 * and leaving mid-run. Each test builds its own Run, then reads the window's stage, parameters,
 * buttons and crystal. It checks drawn text by reprinting it with stripShowsOnly and finds the red
 * curve, notes and resultant with showsColour.
 */
#include <QtTest>

#include "bragg_run.h"

#include "number_text.h"
#include "script.h"

#include <cmath>

using bragg::frmBragg2;
using bragg_test::Run;

// Demonstration 16 as a user works it: the choice and its input boxes, the planes paced and
// paused, the again button, the failure note, the phasor chain of a clicked direction.
class BraggWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The texts stand as the program prints them: in its fonts and number format.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        // The German locale gives the decimal comma checked in texts such as "22,0°".
        shell::NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    void menuOpensAFreshWindowThatAsksAtOnce();
    void proposalsSetTheScene_data();
    void proposalsSetTheScene();
    void offAngleProposalNamesTheTrueBraggAngle();
    void planesArePacedAndTheLastIsRed();
    void pressesPauseAtTheEndOfAPlane_data();
    void pressesPauseAtTheEndOfAPlane();
    void againBringsTheSelection();
    void failedComputationPrintsTheNoteAndStaysUsable_data();
    void failedComputationPrintsTheNoteAndStaysUsable();
    void anotherChoiceKeepsThePreviousParameters();
    void scaleClickShowsThePhasorChain();
    void disorderIsSeededFromTheClockAtThePress();
    void leavingDuringThePlanesEndsThem();
};

namespace {

// Compared by showsColour against each pixel's rgb value.
const QColor kRed(255, 0, 0);

// Same scan as in the model tests: on equal intensities the row nearest 420 is kept.
int peakRow(const bragg::Crystal& crystal)
{
    int best = bragg::scaleRows;
    for (int y = bragg::scaleRows; y >= 1; --y)
        if (crystal.intensity(y) > crystal.intensity(best))
            best = y;
    return best;
}

}  // namespace

void BraggWindowTest::menuOpensAFreshWindowThatAsksAtOnce()
{
    Run run;
    QCOMPARE(run.menu()->windowTitle(), QStringLiteral("Bragg-Reflexion "));
    // QPointer clears itself when the window is destroyed. This shows that cmdNeu deletes the
    // window and that the next visit opens a new one.
    QPointer<frmBragg2> first;
    for (int visit = 0; visit < 2; ++visit) {
        run.menu()->button("cmdd")->click();
        run.settle();
        frmBragg2* w = nullptr;
        // The last visible frmBragg2 among the top-level widgets is taken.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<frmBragg2*>(top); b && b->isVisible())
                w = b;
        QVERIFY(w);
        QVERIFY(w != first);
        QVERIFY(!run.headless.program.subMenu() || !run.headless.program.subMenu()->isVisible());
        QCOMPARE(run.question(), QStringLiteral("Wahl"));
        // The choice box opens preset to "a".
        QCOMPARE(shell::InputBox::current()->text(), QStringLiteral("a"));
        // An empty answer ends the press; the next press asks again.
        run.cancel();
        QCOMPARE(w->stage(), int(frmBragg2::Selection));
        QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
        w->button("cmdStart")->click();
        run.settle();
        QCOMPARE(run.question(), QStringLiteral("Wahl"));
        first = w;
        // Leaving returns to the sub-menu with no question open and no pass of the script still
        // alive.
        w->button("cmdNeu")->click();
        run.settle();
        QVERIFY(!first);
        QVERIFY(!run.asking());
        QVERIFY(run.headless.program.subMenu()->isVisible());
        QCOMPARE(shell::Script::passesAlive(), 0);
    }
    // The sub-menu's end button must ask the program to quit exactly once.
    run.menu()->button("CommandEnde")->click();
    run.settle();
    QCOMPARE(run.headless.quitRequests, 1);
}

void BraggWindowTest::proposalsSetTheScene_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<double>("wavelength");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("atoms");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("planes");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<double>("incidence");   // degrees, to a tenth
    QTest::addColumn<bool>("otherAngle");
    QTest::newRow("a") << QStringList{"a"} << 3.0 << 4.0 << 12 << 1 << 16 << true << 22.0 << false;
    QTest::newRow("b, z asked") << QStringList{"b", "3"} << 3.0 << 4.0 << 3 << 1 << 16 << true << 22.0 << false;
    // 0 and 61 are out of range and "zwei" is not a number, so each is asked again. 6.7 is taken
    // as its integer part, 6.
    QTest::newRow("b, z out of range asked again")
        << QStringList{"b", "0", "61", "zwei", "6.7"} << 3.0 << 4.0 << 6 << 1 << 16 << true << 22.0 << false;
    QTest::newRow("c") << QStringList{"c"} << 2.0 << 4.0 << 12 << 2 << 16 << true << 30.0 << false;
    QTest::newRow("d, z = 1") << QStringList{"d", "1"} << 1.0 << 4.0 << 1 << 1 << 16 << true << 7.2 << false;
    QTest::newRow("e, 25 degrees") << QStringList{"e", "25"} << 3.0 << 4.0 << 12 << 1 << 16 << true << 25.0 << true;
    // 4.9 and 51 are asked again, and 30.7 becomes 30.
    QTest::newRow("e, angle asked again, integer part")
        << QStringList{"e", "4.9", "51", "30.7"} << 3.0 << 4.0 << 12 << 1 << 16 << true << 30.0 << true;
    QTest::newRow("f") << QStringList{"f"} << 3.0 << 4.0 << 12 << 1 << 16 << false << 22.0 << false;
    // The g answers go WL, d, z, k, n, order letter, angle. Since arcsin(2·2.5/(2·5)) = 30°, the
    // 40° makes otherAngle true.
    QTest::newRow("g") << QStringList{"g", "2.5", "5", "20", "2", "8", "u", "40"} << 2.5 << 5.0 << 20 << 2 << 8
                       << false << 40.0 << true;
    // Rejected answers, box by box: 6 for WL; 1 and 11 for d; 0 and 61 for z; 4 for k; 17 for n;
    // "R" for the letter; 55 for the angle. 1.5 and 16.9 are taken as 1 and 16.
    QTest::newRow("g, each box asks again")
        << QStringList{"g", "6", "3", "1", "11", "4", "0", "61", "12", "4", "1.5", "17", "16.9", "R", "r", "55", "25"}
        << 3.0 << 4.0 << 12 << 1 << 16 << true << 25.0 << true;
}

void BraggWindowTest::proposalsSetTheScene()
{
    QFETCH(QStringList, answers);
    QFETCH(double, wavelength);
    QFETCH(double, spacing);
    QFETCH(int, atoms);
    QFETCH(int, order);
    QFETCH(int, planes);
    QFETCH(bool, ordered);
    QFETCH(double, incidence);
    QFETCH(bool, otherAngle);
    Run run;
    frmBragg2* w = run.chosen(answers);
    QVERIFY(!run.asking());
    QCOMPARE(w->stage(), int(frmBragg2::Planes));
    QCOMPARE(w->choice(), answers.first());
    const bragg::Parameters& p = w->parameters();
    QCOMPARE(p.wavelength, wavelength);
    QCOMPARE(p.spacing, spacing);
    QCOMPARE(p.atoms, atoms);
    QCOMPARE(p.order, order);
    QCOMPARE(p.planes, planes);
    QCOMPARE(p.ordered, ordered);
    // The incidence is compared in degrees, to a tenth.
    QCOMPARE(std::round(bragg::degrees(w->incidence()) * 10) / 10, incidence);
    QCOMPARE(w->otherAngle(), otherAngle);
    QVERIFY(w->crystal());
    QCOMPARE(w->planesDone(), 0);
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QVERIFY(w->button("cmdStart")->isEnabled());
    // The proposal heading is bold at (10, 7). The plane count at (10, 170) uses NumberText's
    // formatting of the number.
    QVERIFY(bragg_test::stripShowsOnly(w->surface(), {10, 7, 150, 14}, true, Qt::black,
                                       QStringLiteral("Vorschlag ") + answers.first()));
    QVERIFY(bragg_test::stripShowsOnly(w->surface(), {10, 170, 200, 14}, false, Qt::black,
                                       QStringLiteral("Netzebenenzahl n = ") + shell::NumberText::printItem(planes)));
}

void BraggWindowTest::offAngleProposalNamesTheTrueBraggAngle()
{
    Run run;
    frmBragg2* w = run.chosen({"e"});
    // Proposal e asks for the off angle, and the true Bragg angle, arcsin 0.375 = 22,0°, is
    // already printed beside the question.
    QCOMPARE(run.question(), QStringLiteral("'Falscher' Einfallswinkel:  "));
    shell::Surface& s = w->surface();
    const QString named = QStringLiteral("richtiger Bragg-Winkel wäre 22,0°");
    QVERIFY(bragg_test::stripShowsOnly(s, {335, 290, s.textWidth(named) + 4, 14}, false, Qt::black, named));
    run.answer("25");
    QVERIFY(bragg_test::stripShowsOnly(s, {10, 130, 200, 14}, false, Qt::black,
                                       QStringLiteral("Einfalls-Winkel ß = 25,0°")));
    QVERIFY(bragg_test::stripShowsOnly(s, {10, 150, 200, 14}, false, Qt::black,
                                       QStringLiteral("Bragg-Winkel wäre 22,0°")));
    // Proposal a, at the Bragg angle, says so.
    w->button("cmdzuruck")->click();
    w->button("cmdStart")->click();
    run.settle();
    run.answer("a");
    QVERIFY(bragg_test::stripShowsOnly(s, {10, 150, 200, 14}, false, Qt::black,
                                       QStringLiteral("Bragg-Winkel ist 22,0°")));
}

void BraggWindowTest::planesArePacedAndTheLastIsRed()
{
    Run run;
    frmBragg2* w = run.chosen({"a"});
    w->button("cmdStart")->click();
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Stop"));
    // The first plane is computed once the run button is pressed.
    QVERIFY(run.stepUntil([w] { return w->planesDone() == 1; }));
    // The second plane waits for its period: the step that computes it is posted that late.
    std::chrono::microseconds longest{0};
    // Records the longest scheduler delay seen up to the second plane. It must equal planePeriod
    // exactly.
    QVERIFY(run.stepUntil([&] {
        longest = std::max(longest, run.headless.scheduler.lastDelay());
        return w->planesDone() == 2;
    }));
    QCOMPARE(longest, std::chrono::microseconds(frmBragg2::planePeriod));
    run.settle();
    QCOMPARE(w->planesDone(), 16);
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
    // Once all 16 planes are done the run button is disabled.
    QVERIFY(!w->button("cmdStart")->isEnabled());
    // The red curve reaches out at the Bragg angle, and nowhere else near as far.
    const bragg::Crystal& crystal = *w->crystal();
    const int peak = peakRow(crystal);
    QCOMPARE(std::round(bragg::degrees(bragg::angleOfRow(peak))), 22.0);
    // curveX = 570 − I/(25·√z). With a full 208² and √12 ≈ 3.46, the tip would lie near x = 70.
    const double tip = crystal.curveX(crystal.intensity(peak));
    QVERIFY(bragg_test::showsColour(w->surface(), {tip - 2, peak - 1.0, 3, 2}, kRed));
    // The column at the tip holds no red between rows 20 and 200, well away from the reflex near
    // row 278.
    QVERIFY(!bragg_test::showsColour(w->surface(), {tip - 2, 20, 3, 180}, kRed));
    // Row 100 is about 42°, where the intensity is low enough to keep the curve within 10 units of
    // x = 570.
    const double low = crystal.curveX(crystal.intensity(100));
    QVERIFY(low > 560);
    QVERIFY(bragg_test::showsColour(w->surface(), {low - 2, 99, 3, 2}, kRed));
    QVERIFY(bragg_test::stripShowsOnly(w->surface(), {390, 385, 170, 14}, true, kRed,
                                       QStringLiteral("Klick auf Maßstab")));
    // Pressed while disabled (by the program), the run button changes nothing.
    w->pressRun();
    run.settle();
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
    QVERIFY(!run.asking());
}

void BraggWindowTest::pressesPauseAtTheEndOfAPlane_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("planesAfter");
    // One run press after the third plane pauses there. A second press takes the pause back, so
    // all 16 planes run. The text button pauses as well.
    QTest::newRow("run button") << "run" << 3;
    QTest::newRow("run button twice: paused and taken back") << "run twice" << 16;
    QTest::newRow("text button") << "text" << 3;
}

void BraggWindowTest::pressesPauseAtTheEndOfAPlane()
{
    QFETCH(QString, action);
    QFETCH(int, planesAfter);
    Run run;
    frmBragg2* w = run.chosen({"a"});
    QPushButton* start = w->button("cmdStart");
    start->click();
    // The press lands just after the third plane is complete, between planes.
    QVERIFY(run.stepUntil([w] { return w->planesDone() == 3; }));
    if (action == "text") {
        w->button("cmdText")->click();
        QCOMPARE(start->text(), QStringLiteral("&Weiter"));
        // Exactly one explanation window, a child of the demonstration, is open.
        const auto texts = w->findChildren<shell::ExplanationWindow*>();
        QCOMPARE(texts.size(), 1);
        run.settle();
        QCOMPARE(w->planesDone(), 3);   // nothing runs while the explanation is open
        texts.first()->close();
    } else {
        start->click();
        QCOMPARE(start->text(), QStringLiteral("&Weiter"));
        if (action == "run twice") {
            start->click();
            QCOMPARE(start->text(), QStringLiteral("&Stop"));
        }
    }
    run.settle();
    QCOMPARE(w->planesDone(), planesAfter);
    // While paused, the window stays in Planes with Weiter enabled, and one more press runs the
    // remaining planes.
    if (planesAfter < 16) {
        QCOMPARE(w->stage(), int(frmBragg2::Planes));
        QCOMPARE(start->text(), QStringLiteral("&Weiter"));
        QVERIFY(start->isEnabled());
        start->click();
        run.settle();
        QCOMPARE(w->planesDone(), 16);
    }
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
}

void BraggWindowTest::againBringsTheSelection()
{
    Run run;
    frmBragg2* w = run.chosen({"a"});
    // During the planes: the loop ends and the choice is asked at once.
    w->button("cmdStart")->click();
    QVERIFY(run.stepUntil([w] { return w->planesDone() == 2; }));
    w->button("cmdzuruck")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wahl"));
    QCOMPARE(w->stage(), int(frmBragg2::Selection));
    // The crystal is dropped on return to the selection.
    QVERIFY(!w->crystal());
    run.answer("c");
    // Choosing a proposal only sets the scene; the run press starts the planes.
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
    // When finished: the run button comes back, and its press brings the selection.
    w->button("cmdzuruck")->click();
    run.settle();
    // When finished, cmdzuruck asks nothing by itself; only the following run press asks the
    // choice.
    QVERIFY(!run.asking());
    QVERIFY(w->button("cmdStart")->isEnabled());
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wahl"));
}

void BraggWindowTest::failedComputationPrintsTheNoteAndStaysUsable_data()
{
    QTest::addColumn<QStringList>("answers");
    // s = 5/(2·2) = 1.25 in the first row and 4/(2·2) = 1 in the second.
    QTest::newRow("g, s above 1") << QStringList{"g", "5", "2", "12", "1", "16", "r"};
    QTest::newRow("g, s exactly 1") << QStringList{"g", "4", "2", "12", "1", "16", "r"};
    // "x" is no proposal, so only z is asked, here 3. With no earlier parameters, s = 0/0 is not a
    // number.
    QTest::newRow("another choice with none before") << QStringList{"x", "3"};
}

void BraggWindowTest::failedComputationPrintsTheNoteAndStaysUsable()
{
    QFETCH(QStringList, answers);
    Run run;
    frmBragg2* w = run.chosen(answers);
    QVERIFY(!run.asking());   // no angle is asked once the computation failed
    QCOMPARE(w->stage(), int(frmBragg2::Failed));
    QVERIFY(w->button("cmdStart")->isEnabled());
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    shell::Surface& s = w->surface();
    const QString note = QStringLiteral("Die Parameterwahl war ungünstig.");
    const QString next = QStringLiteral("Neue Parameter nach Klick auf 'Weiter'.");
    // Bold is set on the surface so that textWidth measures the bold note.
    s.setFontBold(true);
    // Both notes are printed bold in red, at (190, 30) and (190, 50).
    QVERIFY(bragg_test::stripShowsOnly(s, {190, 30, s.textWidth(note) + 2, 14}, true, kRed, note));
    QVERIFY(bragg_test::stripShowsOnly(s, {190, 50, s.textWidth(next) + 2, 14}, true, kRed, next));
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wahl"));
    // After the failure the window still works: proposal a runs to a finite end.
    run.answer("a");
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
    QVERIFY(w->crystal()->finite());
}

void BraggWindowTest::anotherChoiceKeepsThePreviousParameters()
{
    Run run;
    // WL 2, d 5, z 20, k 2, n 8, disordered, ß 30°: the angle is off the Bragg angle arcsin 0.4 ≈
    // 23.6°.
    frmBragg2* w = run.chosen({"g", "2", "5", "20", "2", "8", "u", "30"});
    QVERIFY(w->otherAngle());
    w->button("cmdzuruck")->click();
    w->button("cmdStart")->click();
    run.settle();
    QCOMPARE(run.question(), QStringLiteral("Wahl"));
    // "A" is not one of the lowercase proposals, so the earlier parameters stay and only z is
    // asked.
    run.answer("A");
    QCOMPARE(run.question(), QStringLiteral("Atomzahl z"));
    run.answer("9");
    QCOMPARE(w->stage(), int(frmBragg2::Planes));
    const bragg::Parameters& p = w->parameters();
    QCOMPARE(p.wavelength, 2.0);
    QCOMPARE(p.spacing, 5.0);
    QCOMPARE(p.atoms, 9);
    QCOMPARE(p.order, 2);
    QCOMPARE(p.planes, 8);
    QCOMPARE(p.ordered, false);
    // The angle is the Bragg angle again: arcsin(2·2/10).
    QVERIFY(!w->otherAngle());
    QVERIFY(std::fabs(w->incidence() - std::asin(0.4)) < 1e-12);
}

void BraggWindowTest::scaleClickShowsThePhasorChain()
{
    Run run;
    frmBragg2* w = run.chosen({"a"});
    // The picture box that shows the phasor chains.
    shell::Surface* picture = w->controls().pictureBox("PicZ");
    // Before the planes are done a click only offers the clear button.
    w->pressSurface({580, 279});
    run.settle();
    // The early press shows only the clear button; the picture stays hidden.
    QVERIFY(!w->button("cmdL")->isHidden());
    QVERIFY(picture->isHidden());
    w->button("cmdStart")->click();
    run.settle();
    // The early press left no chain behind.
    QCOMPARE(w->chainsDrawn(), 0);

    const int peak = peakRow(*w->crystal());
    // A press at x = 580 on the peak row draws that row's chain.
    w->pressSurface({580, double(peak)});
    run.settle();
    QCOMPARE(w->chainsDrawn(), 1);
    // While chains are shown the run button is disabled and reads Weiter.
    QCOMPARE(w->button("cmdStart")->text(), QStringLiteral("&Weiter"));
    QVERIFY(!w->button("cmdStart")->isEnabled());
    QVERIFY(!picture->isHidden());
    QVERIFY(w->phasorMode());
    QCOMPARE(w->stage(), int(frmBragg2::Finished));
    // One entry per plane, each a running sum. The last entry must match the curve at that row,
    // whose height is H = 1000·(420 − y).
    QCOMPARE(w->chain().size(), std::size_t(16));
    QCOMPARE(w->chainHeight(), bragg::heightOfRow(peak));
    // The chain adds up to the curve's value in that direction: at the reflex nearly all
    // 16 × 13 phasors point the same way.
    QVERIFY(std::fabs(w->chain().back().intensity() - w->crystal()->intensity(peak)) < 1e-6);
    QVERIFY(w->chain().back().intensity() > 0.9 * 208 * 208);
    // The resultant leaves the chain's start in red, towards the chain's end.
    const bragg::Phasor end = w->chain().back();
    const double length = std::sqrt(end.intensity());
    // The chain starts at (200, 250) in the picture. A point 30 units along the resultant lies in
    // the direction of sin along x and cos upwards.
    const QPointF onResultant(200 + 30 * end.sin / length, 250 - 30 * end.cos / length);
    QVERIFY(bragg_test::showsColour(*picture, {onResultant.x() - 1, onResultant.y() - 1, 2, 2}, kRed));

    // Off the scale nothing is computed; a second direction adds its chain to the first.
    w->pressSurface({150, 300});
    // x = 150 is left of the scale, and row 430 lies below row 420, outside rows 1…420.
    w->pressSurface({580, 430});
    run.settle();
    QCOMPARE(w->chainsDrawn(), 1);
    w->pressSurface({580, 100});
    run.settle();
    QCOMPARE(w->chainsDrawn(), 2);
    // Row 100, about 42°, is far from the reflex: under 1% of 208².
    QVERIFY(w->chain().back().intensity() < 0.01 * 208 * 208);
    // The first chain's red resultant stays drawn beside the second chain.
    QVERIFY(bragg_test::showsColour(*picture, {onResultant.x() - 1, onResultant.y() - 1, 2, 2}, kRed));

    // The clear button hides the picture, leaves phasor mode and wipes the red from its 439 × 479
    // area.
    w->button("cmdL")->click();
    QVERIFY(picture->isHidden());
    QVERIFY(!w->phasorMode());
    QVERIFY(!bragg_test::showsColour(*picture, {0, 0, 439, 479}, kRed));
}

void BraggWindowTest::disorderIsSeededFromTheClockAtThePress()
{
    // The clock is set before the choice is made. The same clock gives the same atom, and a
    // different clock gives a different one.
    const auto firstAtom = [](float clock) {
        Run run;
        run.headless.clock.now = clock;
        frmBragg2* w = run.chosen({"f"});
        return w->crystal()->atomX(5, 7);
    };
    const double at100 = firstAtom(100);
    QCOMPARE(firstAtom(100), at100);
    QVERIFY(firstAtom(200.5f) != at100);
    // Regularly, atom 7 of a 12-atom plane sits at 4·7 − 26 = 2; the disordered atom stays within
    // 2 of it.
    QVERIFY(std::fabs(at100 - (4 * 7 - 26)) <= 2);
}

void BraggWindowTest::leavingDuringThePlanesEndsThem()
{
    Run run;
    QPointer<frmBragg2> w = run.chosen({"f"});
    w->button("cmdStart")->click();
    QVERIFY(run.stepUntil([&] { return w->planesDone() == 2; }));
    // Leaving mid-run deletes the window, ends every pass of the script and leaves no step pending
    // in the scheduler.
    w->button("cmdNeu")->click();
    run.settle();
    QVERIFY(!w);
    QCOMPARE(shell::Script::passesAlive(), 0);
    QVERIFY(run.headless.program.subMenu()->isVisible());
    QCOMPARE(run.headless.scheduler.pending(), std::size_t(0));
}

QTEST_MAIN(BraggWindowTest)
#include "window_test.moc"
