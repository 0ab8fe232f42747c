#pragma once

#include "demo_window.h"
#include "model/seven_waves.h"

#include <complex>
#include <optional>

namespace feld {

// Demonstration 7a: seven superposed plane waves. The first click asks for the mean
// wavelength, its spread, the spread of the directions and the amplitude, sketches the
// directions and turns seven phasors with their sum about one point; the second click draws
// the contour picture of the whole field at one instant, column by column from the left.
class frmFeld : public shell::DemoWindow {
    Q_OBJECT
public:
    enum class Stage { Start, Field, Ended };

    explicit frmFeld(shell::Program& program);

    // The field picture's columns X = -200 ... 480 are computed and drawn this many at a time,
    // with the event pump between, so the picture builds from the left and the window answers.
    static constexpr int columnsPerSlice = 16;

    Stage stage() const { return stage_; }
    const std::optional<SevenWaves>& waves() const { return waves_; }
    int phasorFrames() const { return phasorFrames_; }
    int fieldColumns() const { return fieldColumns_; }

protected:
    shell::Script script() override;
    void onRunButton() override;

private:
    void printIntroduction();
    void printHints();
    void printPhasorNotes();
    void drawDirections();
    void drawPhasorFrame(double tau);
    void printInputs();
    void drawFieldColumns(int firstX, int lastX);

    Stage stage_ = Stage::Start;
    double wavelength_ = 0, spreadPercent_ = 0, angleDegrees_ = 0, amplitude_ = 0;
    std::optional<SevenWaves> waves_;
    std::array<std::optional<std::complex<double>>, PhasorWheel::count + 1> previousTips_;
    int phasorFrames_ = 0;
    int fieldColumns_ = 0;
};

}  // namespace feld
