/*
 * Turns a step number into the elements a frame draws and the delays between its parts, and keeps
 * the state machine behind the run and again buttons. stepContent and frameDelays depend on their
 * arguments only. CounterStepper moves New, Introduced, Running on run clicks and counts steps
 * only while Running.
 */
#include "model/counter_steps.h"

namespace wavephasor {

StepContent stepContent(int step)
{
    StepContent c;
    c.headline = step < 2;
    c.redPoint = step < 3;
    c.secondHalf = step >= 3;
    c.axisB = step > 2;
    c.axisC = step > 3;
    // The blue point is drawn at step 3 only: step 4 brings row c's red phasors in its place.
    c.bluePoint = c.secondHalf && step < 4;
    c.rowCRed = c.secondHalf && step > 3;
    c.rowCBlue = c.secondHalf && step > 4;
    c.rowCSum = c.secondHalf && step > 5;
    c.rowD = c.secondHalf && step > 6;
    c.last = c.secondHalf && step > 7;
    switch (step) {
    case 3: c.caption = StepCaption::LeftWave; break;
    case 4: c.caption = StepCaption::FirstWaveAgain; break;
    case 5: c.caption = StepCaption::SecondWaveOnTop; break;
    case 6: c.caption = StepCaption::SumAdded; break;
    case 7: c.caption = StepCaption::LengthCurve; break;
    default: break;
    }
    return c;
}

FrameDelays frameDelays(int step, bool firstFrameOfRun)
{
    constexpr int slowStart = 200, halfFrame = 150, fast = 100, rowCPause = 10;
    FrameDelays d;
    if (step < 3) {
        // Steps 1 and 2 draw row a alone, so the frame has no second delay and d.second stays 0.
        d.first = slowStart;
        return d;
    }
    // Frames past row a leave the constant at 150 for the next frame, or at 100 in step 5,
    // which shows the blue phasors on the red tips more briskly.
    d.first = firstFrameOfRun ? slowStart : (step == 5 ? fast : halfFrame);
    d.second = rowCPause;
    return d;
}

CounterStepper::Action CounterStepper::runClick()
{
    switch (state_) {
    case State::New:
        state_ = State::Introduced;
        return Action::ShowIntro;
    case State::Introduced:
        state_ = State::Running;
        return Action::Prepare;
    case State::Running:
        ++step_;
        return Action::StartAnimation;
    case State::Ended:
        break;
    }
    // Ended falls through to here; the step is left as it was.
    return Action::Leave;
}

void CounterStepper::againClick()
{
    again_ = true;
    // The step is cleared at once; takeAgain sets it to 1 whether or not a run click came in
    // between.
    step_ = 0;
}

bool CounterStepper::takeAgain()
{
    if (!again_)
        return false;
    again_ = false;
    step_ = 1;
    return true;
}

}  // namespace wavephasor
