#pragma once

#include "demo_window.h"

#include <cmath>
#include <functional>
#include <vector>

// What the four demonstration windows of this program share: the same surface of 670 x 550
// units, controls placed in those units, and the stepping rule. A script stops at each stage
// and waits for the next run click; a vibration then runs as frames that one click stops and
// the next starts again (the run flag is `Halt`).
namespace fourier {

inline constexpr shell::SurfaceScale kSurfaceScale{17.73134, 15.62727};
inline const QSize kWindowTwips(11880, 8595);

// Control positions are given in logical units of the surface; the tables want twips.
inline int twipsX(double units) { return int(std::lround(units * kSurfaceScale.twipsPerUnitX)); }
inline int twipsY(double units) { return int(std::lround(units * kSurfaceScale.twipsPerUnitY)); }

// A vibrating string advances its phase by this much per frame, so that the fundamental takes
// 2 pi / 0.05, about 126 frames.
inline constexpr double kVibrationPhaseStep = 0.05;

class FourierWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    FourierWindow(shell::Program& program, const shell::DemoSetup& setup);

    bool waitingForClick() const { return static_cast<bool>(pendingClick_); }
    // Frames of a vibration drawn so far.
    long framesDrawn() const { return frames_; }

protected:
    // The script stops here at `stage`, the run button reading `caption`, until it is
    // clicked; `Halt` is clear afterwards, so a vibration begun by that click draws one frame
    // and waits.
    shell::Runner::External<bool> nextClick(int stage, const QString& caption = QStringLiteral("&Weiter"));
    void onRunButton() override;
    // After the explanation window closes, the run button reads `caption` (`Halt` is clear).
    void setCaptionAfterExplanation(const QString& caption);
    // One frame of a vibrating string: the points of the previous frame (`shown`, empty
    // before the first) are wiped and those of `now` drawn; `place` maps a sample and its
    // displacement to the surface. Counts the frame.
    void drawStringFrame(std::vector<double>& shown, const std::vector<double>& now,
                         const std::function<QPointF(int, double)>& place, const QColor& colour);

private:
    std::function<void(bool)> pendingClick_;
    long frames_ = 0;
};

}  // namespace fourier
