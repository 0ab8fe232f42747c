#pragma once

#include "demo_window.h"
#include "model/hertz_dipole.h"

#include <chrono>

namespace feld {

// Demonstration 7c: the field lines of an oscillating half-wave dipole, traced anew every
// frame; after the switch-off the detached loops travel on. 121 frames a run, then the run
// button offers "Nochmal".
//
// Its own run rule: a click starts or continues the frames and a second one stops them after
// their frame; the again button stops them too and makes the next click start from the first
// frame, which then stands still.
class frmHertz : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmHertz(shell::Program& program);

    // A run with the slider at its fast end is paced so that a class can follow it (about
    // three seconds for the 121 frames).
    static constexpr std::chrono::milliseconds minimumFramePeriod{25};
    static constexpr int lastFrame = 120;   // frames after the first

    int framesDrawn() const { return framesDrawn_; }       // in the current run
    long totalFrames() const { return totalFrames_; }      // in this visit
    const HertzDipole& dipole() const { return dipole_; }
    long segmentsDrawn() const { return segmentsDrawn_; }  // of the last frame

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;

private:
    void printIntroduction();
    void drawDipole();
    void drawChargeAndNotes();
    void drawAnnotations(double previousFirstStart);
    void drawFieldLines(const FieldLines& lines);
    void setRunCaption(const QString& caption);

    HertzDipole dipole_;
    int framesDrawn_ = 0;
    long totalFrames_ = 0;
    long segmentsDrawn_ = 0;
    bool again_ = false;          // the again button's flag, until a frame's end acts on it
    bool startOver_ = false;      // the again button was clicked: the next click starts afresh
};

}  // namespace feld
