#pragma once

#include "demo_window.h"
#include "model/phasor_wave.h"

#include <optional>

namespace wavephasor {

// Demonstrations 2a and 2c: one window shows a running or a standing wave as a row of 21
// rotating phasors, with the transverse and longitudinal rows above them and the length (or
// intensity) row below. The mode comes from a hidden option button, as the sub-menu selects it.
class frmWellen : public shell::DemoWindow {
    Q_OBJECT
public:
    // Creates the window with the explanation window of the mode and selects the mode's
    // option button (Option3 running, Option2 standing), whose handler starts the intro.
    static frmWellen* open(shell::Program& program, WaveMode mode);

    std::optional<WaveMode> mode() const { return mode_; }
    int framesDrawn() const { return frames_; }
    // The wave of the current opening; empty before the intro.
    const std::optional<PhasorWave>& wave() const { return wave_; }

protected:
    shell::Script script() override;

private:
    frmWellen(shell::Program& program, WaveMode explained);
    void selectMode(WaveMode mode);
    void drawRunningIntro();
    void drawStandingIntro();
    void drawRunningFrame(const WaveFrame& f);
    void drawStandingFrame(const WaveFrame& f);
    // One phasor with its transverse and longitudinal rows: wipe at the old components, draw
    // at the new ones.
    void drawPhasorColumn(WaveMode mode, int k, Components old, Components now, const QColor& green);
    void showTime(double seconds);

    std::optional<WaveMode> mode_;
    std::optional<PhasorWave> wave_;
    int frames_ = 0;
};

}  // namespace wavephasor
