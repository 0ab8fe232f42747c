/*
 * Registers named snapshot scenes. Each scene starts a headless run of the Fourier program, opens
 * one demonstration from its submenu and drives it with clicks, typed answers or pointer moves. It
 * then grabs the window as an image. After every input the run is settled so the demonstration
 * reacts before the next input arrives.
 */
#include "scene.h"

#include "frmEinf.h"
#include "frmFour1.h"
#include "frmFour2.h"
#include "frmFour3.h"
#include "frmFour4.h"
#include "headless.h"
#include "input_box.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using shell::HeadlessProgram;

// Shows the program's submenu and casts it to the Fourier menu window, whose open functions the
// scenes call.
fourier::frmFour1* subMenu(HeadlessProgram& run)
{
    return qobject_cast<fourier::frmFour1*>(run.program.showSubMenu());
}

// The image is taken before the window is deleted; the caller must not touch the window
// afterwards.
QImage grabAndClose(QWidget* window)
{
    const QImage image = window->grab().toImage();
    delete window;
    return image;
}

// The button is looked up by its object name on every click. Settling between clicks lets each
// step of the script finish before the next click.
void clickRun(HeadlessProgram& run, QWidget* window, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        window->findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
        run.settle();
    }
}

// With no input box open the text is dropped, but the run is still settled.
void answer(HeadlessProgram& run, const QString& text)
{
    if (shell::InputBox* box = shell::InputBox::current())
        box->answer(text);
    run.settle();
}

// The logical point is mapped to device pixels first. A move names no triggering button, only the
// held-buttons state, which is LeftButton when held. The event is delivered synchronously.
void moveOver(shell::Surface& s, QPointF logical, bool held)
{
    const QPoint at = s.toDevice(logical);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), s.mapToGlobal(QPointF(at)), Qt::NoButton,
                     held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &move);
}

// 5a after `clicks` clicks of "Weiter"; the second pass is answered with 0.6.
QImage reasons(int clicks)
{
    // An input box that appears after a click is answered with 0.6 before the next click, which is
    // how the second pass gets its amplitude.
    HeadlessProgram run(fourier::programSetup());
    fourier::frmEinf* window = subMenu(run)->openReasons();
    run.settle();
    for (int i = 0; i < clicks; ++i) {
        clickRun(run, window);
        if (shell::InputBox::current())
            answer(run, QStringLiteral("0.6"));
    }
    return grabAndClose(window);
}

// 5b with amplitudes dragged across the stripes, then `clicks` clicks.
QImage chosenHarmonics(int clicks)
{
    HeadlessProgram run(fourier::programSetup());
    fourier::frmFour4* window = subMenu(run)->openChosenHarmonics();
    run.settle();
    // Index 0 is not used; the entries for harmonics 1..10 are dragged in order.
    const double heights[] = {0, 0.2, -0.1, 0.12, 0, -0.08, 0.05, 0, 0.04, -0.03, 0.02};
    for (int n = 1; n <= 10; ++n)
        moveOver(window->surface(), {std::clamp(fourier::frmFour4::stripeX(n), 477.0, 608.0), fourier::frmFour4::heightFor(heights[n])}, true);
    clickRun(run, window, clicks);
    return grabAndClose(window);
}

// 5c with the recommended answers (curve g, t = 10, Z = 20, band 1..20) in mode `mode`, then
// `clicks` clicks.
QImage string(const QString& curve, const QString& mode, int clicks, const QString& lower = QStringLiteral("1"),
             const QString& upper = QStringLiteral("20"))
{
    HeadlessProgram run(fourier::programSetup());
    fourier::frmFour2* window = subMenu(run)->openString();
    run.settle();
    // Answers, in order: the curve, then the pluck point ("10") or, for the chirp "y", the value
    // "1". After that come Z = 20, the band limits and the mode.
    for (const QString& a : {curve, curve == QLatin1String("y") ? QStringLiteral("1") : QStringLiteral("10"),
                             QStringLiteral("20"), lower, upper, mode})
        answer(run, a);
    clickRun(run, window, clicks);
    return grabAndClose(window);
}

// Stops after the band 3..15 without answering the mode, so the window is grabbed while it is
// still asking.
QImage stringQuestions()
{
    HeadlessProgram run(fourier::programSetup());
    fourier::frmFour2* window = subMenu(run)->openString();
    run.settle();
    answer(run, QStringLiteral("g"));
    answer(run, QStringLiteral("10"));
    answer(run, QStringLiteral("20"));
    answer(run, QStringLiteral("3"));
    answer(run, QStringLiteral("15"));
    return grabAndClose(window);
}

// 5d with a curve drawn by hand (a step and a sine with gaps), then `clicks` clicks.
QImage byHand(int clicks)
{
    HeadlessProgram run(fourier::programSetup());
    fourier::frmFour3* window = subMenu(run)->openByHand();
    run.settle();
    // x runs over multiples of 5, so fmod(x, 35) < 5 only where x is a multiple of 35 (70, 105,
    // …), leaving a gap there.
    for (double x = 40; x <= 606; x += 5) {
        if (std::fmod(x, 35) < 5)
            continue;   // gaps for the program to fill
        // Left of x = 200 the curve is flat at 130. To the right it is a sine around 170 with
        // amplitude 60 and period 400.
        const double y = x < 200 ? 130 : 170 + 60 * std::sin(2 * std::numbers::pi * (x - 200) / 400);
        moveOver(window->surface(), {x + 1, y}, true);
    }
    clickRun(run, window, clicks);
    return grabAndClose(window);
}

// An explanation window over its demonstration, grabbed on its own.
template <class Window>
QImage explanation(Window* (fourier::frmFour1::*open)())
{
    HeadlessProgram run(fourier::programSetup());
    Window* window = (subMenu(run)->*open)();
    run.settle();
    // Only the explanation widget is grabbed. It is closed and deleted before the demonstration
    // window.
    shell::ExplanationWindow* text = window->showExplanation();
    const QImage image = text->grab().toImage();
    text->close();
    delete text;
    delete window;
    return image;
}

snapshot::Register menu("Fourier_menu", [] {
    HeadlessProgram run(fourier::programSetup());
    QWidget* m = run.program.showSubMenu();
    return m->grab().toImage();
});
snapshot::Register a0("Fourier_5a_harmonic1", [] { return reasons(0); });
snapshot::Register a4("Fourier_5a_sum", [] { return reasons(4); });
snapshot::Register a5("Fourier_5a_test1", [] { return reasons(5); });
snapshot::Register a9("Fourier_5a_test5", [] { return reasons(9); });
snapshot::Register a13("Fourier_5a_second_pass_n3", [] { return reasons(13); });
snapshot::Register a17("Fourier_5a_end", [] { return reasons(17); });
snapshot::Register b0("Fourier_5b_amplitudes", [] { return chosenHarmonics(0); });
snapshot::Register b1("Fourier_5b_analysis", [] { return chosenHarmonics(1); });
// Three clicks: the analysis, then the first components.
snapshot::Register b4("Fourier_5b_component1", [] { return chosenHarmonics(3); });
snapshot::Register b31("Fourier_5b_synthesis", [] { return chosenHarmonics(31); });
// 33 clicks: the analysis, one more, the thirty steps through the components, synthesis and wipe,
// and one to the first vibration frame.
snapshot::Register b40("Fourier_5b_vibration", [] { return chosenHarmonics(33); });
snapshot::Register cq("Fourier_5c_questions", [] { return stringQuestions(); });
snapshot::Register c0("Fourier_5c_analysis", [] { return string(QStringLiteral("g"), QStringLiteral("s"), 0); });
snapshot::Register c7("Fourier_5c_stepwise", [] { return string(QStringLiteral("g"), QStringLiteral("s"), 9); });
snapshot::Register cz("Fourier_5c_quick", [] { return string(QStringLiteral("g"), QStringLiteral("z"), 0); });
snapshot::Register cv("Fourier_5c_string", [] { return string(QStringLiteral("g"), QStringLiteral("z"), 1); });
snapshot::Register cb("Fourier_5c_pass_band", [] {
    return string(QStringLiteral("g"), QStringLiteral("z"), 0, QStringLiteral("3"), QStringLiteral("15"));
});
snapshot::Register cy("Fourier_5c_chirp", [] { return string(QStringLiteral("y"), QStringLiteral("z"), 0); });
snapshot::Register ta("Fourier_5a_text", [] { return explanation(&fourier::frmFour1::openReasons); });
snapshot::Register tb("Fourier_5b_text", [] { return explanation(&fourier::frmFour1::openChosenHarmonics); });
snapshot::Register tc("Fourier_5c_text", [] { return explanation(&fourier::frmFour1::openString); });
snapshot::Register td("Fourier_5d_text", [] { return explanation(&fourier::frmFour1::openByHand); });
snapshot::Register d0("Fourier_5d_drawn", [] { return byHand(0); });
snapshot::Register d1("Fourier_5d_gaps_filled", [] { return byHand(1); });
snapshot::Register d2("Fourier_5d_analysed", [] { return byHand(2); });

}  // namespace
