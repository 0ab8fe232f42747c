#pragma once

// The stepping protocol of the counter-running-waves window: each run click adds one element
// to the picture while the phasors keep turning. A run click never nests a second animation
// in the first: it only raises the step, and the animation starts anew with it.
namespace wavephasor {

// The line of text at (210, 300) that explains the newest element.
enum class StepCaption { None, LeftWave, FirstWaveAgain, SecondWaveOnTop, SumAdded, LengthCurve };

// What a frame draws at a given step (1 to 8).
struct StepContent {
    bool headline = false;        // the red line of text at the top
    bool redPoint = false;        // the red running point of row a
    bool secondHalf = false;      // the frame goes on past its first delay: row b and beyond
    bool axisB = false;
    bool axisC = false;
    bool bluePoint = false;       // the blue running point of row b
    bool rowCRed = false;
    bool rowCBlue = false;
    bool rowCSum = false;
    bool rowD = false;            // the length curve with its texts
    bool last = false;            // the animation stops after this frame
    StepCaption caption = StepCaption::None;
};

StepContent stepContent(int step);

// Delay constants of a frame: the first delay follows row a, the second (only in frames that
// go on past the first) follows row c. The first frame of every run uses the slow start.
struct FrameDelays {
    int first = 0;
    int second = 0;   // 0: the frame has no second delay
};
FrameDelays frameDelays(int step, bool firstFrameOfRun);

class CounterStepper {
public:
    enum class State { New, Introduced, Running, Ended };
    enum class Action { ShowIntro, Prepare, StartAnimation, Leave };

    State state() const { return state_; }
    int step() const { return step_; }
    bool againPending() const { return again_; }

    // A run click, by the user or by the program.
    Action runClick();
    // The again button: acted on at the start of the next frame.
    void againClick();
    // At the start of each frame: true when the again button asks for a restart, which
    // begins again at step 1.
    bool takeAgain();
    // After a frame of the step marked last.
    void finish() { state_ = State::Ended; }

private:
    State state_ = State::New;
    int step_ = 0;
    bool again_ = false;
};

}  // namespace wavephasor
