/*
 * Wires the options and buttons that both rope windows share and draws their ropes. The mode
 * buttons form one exclusive group and the right-end buttons another. A right-end toggle updates
 * the rope before the subclass hook runs. The derived script calls beginClick,
 * endClickWithoutAnswer, afterStep and restartScript to drive the runner's run flag and the run
 * button's label. The window's restart and explanation buttons are rewired away from the
 * DemoWindow defaults.
 */
#include "rope_window.h"

#include <QButtonGroup>

#include <cmath>

namespace ropetheory {

using namespace shell;

namespace {
const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
}  // namespace

RopeWindow::RopeWindow(Program& program, const DemoSetup& setup, const RopeWindowNames& names,
                       std::chrono::microseconds minimumStepPeriod)
    : DemoWindow(program, setup), names_(names)
{
    // Every frame waits at least this long, whatever the speed slider asks.
    runner().setMinimumFrameDelay(minimumStepPeriod);
    Controls& c = controls();

    // The groups make the options exclusive and are owned by the window.
    auto* modes = new QButtonGroup(this);
    modes->addButton(c.option(names.continuousOption));
    modes->addButton(c.option(names.singleStepOption));
    // toggled fires for the button that goes off as well. Only the one turned on acts.
    connect(c.option(names.continuousOption), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            continuousChosen();
    });
    connect(c.option(names.singleStepOption), &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            singleStepChosen();
    });

    auto* ends = new QButtonGroup(this);
    const std::pair<QString, RightEnd> endOptions[] = {
        {names.missingEndOption, RightEnd::Missing}, {names.fixedEndOption, RightEnd::Fixed},
        {names.looseEndOption, RightEnd::Loose}};
    for (const auto& [name, end] : endOptions) {
        ends->addButton(c.option(name));
        // `end = end` copies the structured binding into the lambda. The rope gets the new end
        // before rightEndChosen, so the override already sees it.
        connect(c.option(name), &QAbstractButton::toggled, this, [this, end = end](bool on) {
            if (on) {
                rope().setRightEnd(end);
                rightEndChosen(end);
            }
        });
    }

    // Without the disconnect, "cmdNeu" would also leave the window through the default connection.
    disconnect(button("cmdNeu"), &QPushButton::clicked, this, &DemoWindow::leave);
    connect(button("cmdNeu"), &QPushButton::clicked, this, [this] { restart(); });
    disconnect(button("cmdText"), &QPushButton::clicked, this, &DemoWindow::showExplanation);
    connect(button("cmdText"), &QPushButton::clicked, this, &RopeWindow::showExplanationLeavingStart);
}

void RopeWindow::beginClick()
{
    // In single-step mode the flag is cleared at once, so only the step of this click runs.
    runner().setRunFlag(singleStep_ ? 0 : 1);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
}

void RopeWindow::endClickWithoutAnswer()
{
    runner().setRunFlag(0);
    button("cmdStart")->setText(QStringLiteral("&Weiter"));
}

void RopeWindow::afterStep()
{
    // The snapshot and test helpers count steps through stepsDrawn().
    ++stepsDrawn_;
    if (singleStep_)
        runner().setRunFlag(0);
}

void RopeWindow::restartScript()
{
    const Runner::State state = runner().state();
    // againClick is used only when a run is under way or paused; an idle script just gets the run
    // click.
    if (state == Runner::State::Running || state == Runner::State::Paused)
        runner().againClick();
    pressRun();
}

void RopeWindow::selectContinuous()
{
    // Choosing the option that is already chosen changes nothing.
    controls().option(names_.continuousOption)->setChecked(true);
}

void RopeWindow::continuousChosen()
{
    singleStep_ = false;
    runner().setRunFlag(0);
    button("cmdStart")->setText(QStringLiteral("Weiter"));
}

void RopeWindow::singleStepChosen()
{
    singleStep_ = true;
    runner().setRunFlag(0);
    button("cmdStart")->setText(QStringLiteral("Einzel Weiter"));
    // Switching to single steps runs one step straight away, which shows the velocity lines.
    pressRun();
}

void RopeWindow::selectRightEnd(RightEnd end)
{
    // Any end that is neither Missing nor Fixed maps to the loose-end option.
    const QString& name = end == RightEnd::Missing ? names_.missingEndOption
                          : end == RightEnd::Fixed ? names_.fixedEndOption
                                                   : names_.looseEndOption;
    controls().option(name)->setChecked(true);
}

void RopeWindow::showExplanationLeavingStart()
{
    // The state is taken before the explanation window opens, because the run may pause while it
    // is open.
    const bool wasRunning = runner().state() == Runner::State::Running;
    ExplanationWindow* text = showExplanation();
    connect(text, &ExplanationWindow::closed, this, [this, wasRunning] {
        // A run that has already stopped at its step shows "Weiter"; otherwise "Start" stands
        // until the stopped run says "Weiter".
        if (!(wasRunning && runner().state() == Runner::State::Paused))
            button("cmdStart")->setText(QStringLiteral("&Start"));
    });
}

void RopeWindow::drawRope(const RopeGeometry& g, const std::vector<double>& oldY, const std::vector<double>& oldV)
{
    Surface& s = surface();
    // Drawing in the background colour over the old place wipes it. oldY and oldV must hold
    // segments() + 1 values from before the step.
    const QColor erase = s.backColor();
    const Rope& r = rope();
    for (int i = 0; i <= r.segments(); ++i) {
        const double x = g.screenX(i);
        s.circle({x, g.restLine - oldY[std::size_t(i)]}, 3, erase);
        s.circle({x, g.restLine - r.y(i)}, 3, i == 0 ? kRed : kBlue);
    }
    // Velocity lines are drawn for points 1..N only, and only in single-step mode.
    if (!singleStep_)
        return;
    for (int i = 1; i <= r.segments(); ++i) {
        const double x = g.screenX(i);
        // The old line is wiped with the old velocity before the new one is drawn in red.
        s.line({x, g.velocityBase}, {x, g.velocityBase - g.velocityScale * oldV[std::size_t(i)]}, erase);
        s.line({x, g.velocityBase}, {x, g.velocityBase - g.velocityScale * r.v(i)}, kRed);
    }
}

void RopeWindow::drawArrow(QPointF from, QPointF to, const QColor& colour)
{
    Surface& s = surface();
    s.line(from, to, colour);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // A zero-length arrow gets no head, which avoids dividing by zero.
    if (length == 0)
        return;
    // The head has two strokes from the tip, each back 5 units and 5 to the side. For example,
    // from (0,0) to (10,0) they reach (5,5) and (5,-5).
    const QPointF back = along * (5 / length);
    const QPointF side(-back.y(), back.x());
    s.line(to, to - back + side, colour);
    s.line(to, to - back - side, colour);
}

}  // namespace ropetheory
