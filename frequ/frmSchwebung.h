#pragma once

#include "demo_window.h"
#include "model/resonance.h"

#include <optional>

namespace frequ {

// Demonstration 3a: the resonance curve and the phase lag of one driven oscillator tuned to
// 20 Hz, its operating point, and the drive and the response plotted against time.
//
// The run button's meaning depends on how far the user has got (the state): it prepares the
// window, draws the curves, starts the time plot, or stops and continues it. Only the time
// plot is a script; the curve drawings happen at once, in the button and slider handlers.
class frmSchwebung : public shell::DemoWindow {
    Q_OBJECT
public:
    enum State { New = 0, Initialised = 2, DampingChanged = 3, CurveDrawn = 5, Plotting = 9 };

    explicit frmSchwebung(shell::Program& program);

    // A click on the run button, by the user or by the program.
    void pressRunButton();

    int state() const { return state_; }
    const OperatingPoint& operatingPoint() const { return operating_; }
    double plotTime() const { return TimePlot::time(sweepFrame_); }
    int framesDrawn() const { return framesDrawn_; }
    int frequencyRedraws() const { return frequencyRedraws_; }
    int curveDrawings() const { return curveDrawings_; }

protected:
    shell::Script script() override;
    void onRunButton() override { pressRunButton(); }

private:
    void initialise();
    void drawCurves();
    void drawInstructions();
    void plotCurves();
    void drawMarker(double top, const QColor& colour);
    void drawArrow(double x, double top, double bottom);
    void drawAxes();
    void drawBaselines();
    void drawOperatingCircle();
    void printDampingNotes(double highTop, double lowTop, const QString& low);
    void wipeStripBelowDiagram(const QColor& colour);
    void printPhaseNotes();
    void showFrequencyTexts();

    void scheduleDamping();
    void scheduleFrequency();
    void onDampingChanged();
    void onFrequencyChanged();
    void onPhaseDisplay(bool on);

    void beginTimePlot();
    void drawPlotFrame();
    void restartSweep();

    Resonance resonance() const { return Resonance(damping_.value_or(0)); }
    int frequencySlider();

    int state_ = New;
    int instructionStage_ = 0;        // b: 0 before the first curve, 1 after, 2 once plotting
    int instructionsShown_ = 0;       // how many of the two instruction texts have appeared
    bool phaseOn_ = false;
    std::optional<double> damping_;   // no value until a slider has been moved
    double lowNoteEnd_ = 0;           // where the last "Resonanzkurve ..." note ends
    double f_ = 0;                    // the operating point's frequency as the texts show it
    OperatingPoint operating_;
    std::optional<OperatingPoint> previous_;   // where the frequency slider last drew it
    int sweepFrame_ = 0;              // t = sweepFrame_ x 0.0007 s
    int frameCounter_ = 0;
    bool restartPlot_ = false;
    bool dampingPending_ = false;
    bool frequencyPending_ = false;
    int framesDrawn_ = 0;
    int frequencyRedraws_ = 0;
    int curveDrawings_ = 0;
};

}  // namespace frequ
