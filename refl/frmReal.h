#pragma once

#include "mirror_window.h"

namespace refl {

// Demonstration 9b: the centimetre-wave experiment prepared. An aluminium foil 300 mm long
// reflects from a sender to a receiver 1000 mm below it; a second run keeps only the strips
// whose phasors point up, and the window lists where they lie, for cutting the foil.
class frmReal : public MirrorWindow {
    Q_OBJECT
public:
    explicit frmReal(shell::Program& program);

    enum Stage { Introduction = 1, AtMinimum = 3, AfterFirstRun = 4, AfterSecondRun = 5, Over = 6, AskPositions = 7,
                 Walking = 9 };
    static constexpr int drawnStrips = 51;
    static constexpr int walkedStrips = 49;

    double receiverX() const { return receiverX_; }
    double lambda() const { return lambda_; }
    bool secondRun() const { return secondRun_; }
    std::optional<double> minimumX() const { return minimumX_; }
    const StripMarks& marks() const { return marks_; }
    int walkedThisRun() const { return walkedThisRun_; }
    double firstLength() const { return firstLength_; }
    double lastLength() const { return lastLength_; }

protected:
    shell::Script script() override;

private:
    void drawIntroduction();
    void printConditions();
    void beginRun();
    void markMinimum(double x);
    void finishRun();
    void listKeptRanges();

    double receiverX_ = 400;
    double lambda_ = 32;
    bool secondRun_ = false;
    StripMarks marks_{drawnStrips};
    RunTimeMinimum minimumSearch_;
    std::optional<double> minimumX_;
    int minimumState_ = 0;   // 0 not found, 1 found, 2 marked in the run-time diagram
    int walkedThisRun_ = 0;
    double lastPathLength_ = 0;
    double firstLength_ = 0;
    double lastLength_ = 0;
};

}  // namespace refl
