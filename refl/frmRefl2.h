#pragma once

#include "mirror_window.h"
#include "model/screen_scan.h"

#include <chrono>

namespace refl {

// Demonstration 9c: scratching the mirror where the strip phasors point down makes the target
// brighter; the scan over the whole screen shows where that light is missing instead.
class frmRefl2 : public MirrorWindow {
    Q_OBJECT
public:
    explicit frmRefl2(shell::Program& program);

    enum Stage { AskWavelength = 1, AfterFirstRun = 4, Scanning = 5, Over = 6, Walking = 9, ScanDone = 15 };
    static constexpr int drawnStrips = 101;
    static constexpr int walkedStrips = 99;
    static constexpr int firstTarget = -200;
    static constexpr int lastTarget = 399;
    // The slider starts at no delay; a strip still takes a moment a class can follow.
    static constexpr std::chrono::milliseconds minimumFrame{20};

    double lambda() const { return lambda_; }
    bool secondRun() const { return secondRun_; }
    const StripMarks& marks() const { return marks_; }
    double firstLength() const { return firstLength_; }
    double secondLength() const { return secondLength_; }
    const ScreenScan& scan() const { return scan_; }
    int targetsDrawn() const { return targetsDrawn_; }

protected:
    shell::Script script() override;

private:
    void beginRun();
    void finishRun();
    void drawProfileBar(int targetX, double intensity);
    void drawLevels();

    double lambda_ = 32;
    bool secondRun_ = false;
    StripMarks marks_{drawnStrips};
    double firstLength_ = 0;
    double secondLength_ = 0;
    ScreenScan scan_;
    int targetsDrawn_ = 0;
};

}  // namespace refl
