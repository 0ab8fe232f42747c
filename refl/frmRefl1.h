#pragma once

#include "mirror_window.h"

namespace refl {

// Demonstration 9a: does a plane mirror reflect only at the point the law of reflection
// names? The mirror's 99 strips send their phasors from the source Q to the target Z; the
// whole mirror is compared with one scratched out where the strip phasors point down, or up.
class frmRefl1 : public MirrorWindow {
    Q_OBJECT
public:
    explicit frmRefl1(shell::Program& program);

    enum Mode { WholeMirror = 0, KeepUp = 1, KeepDown = 2 };
    enum Stage { Introduction = 1, AfterFirstRun = 4, AfterSecondRun = 5, Over = 6, AskWavelength = 7, Walking = 9 };
    static constexpr int drawnStrips = 101;
    static constexpr int walkedStrips = 99;

    // The option buttons, as a click on them.
    void chooseMode(Mode mode);
    Mode mode() const { return mode_; }
    bool secondRun() const { return secondRun_; }
    double lambda() const { return lambda_; }
    std::optional<double> minimumX() const { return minimumX_; }
    double firstLength() const { return firstLength_; }
    double lastLength() const { return lastLength_; }
    const StripMarks& marks() const { return marks_; }

protected:
    shell::Script script() override;

private:
    QAbstractButton* option(Mode mode);
    void drawIntroduction();
    void drawArrowToOptions();
    void beginRun();
    void markMinimum(double x);
    // Sizes the spirals of both runs from their strip phasors, before the first is drawn.
    void fitRunSpirals();
    bool scratched(int strip) const;
    void finishRun();
    void endDemonstration();

    Mode mode_ = WholeMirror;
    bool secondRun_ = false;
    double lambda_ = 32;
    StripMarks marks_{drawnStrips};
    std::optional<double> minimumX_;
    RunTimeMinimum minimumSearch_;
    int minimumState_ = 0;   // 0 not found, 1 found, 2 marked in the run-time diagram
    double lastPathLength_ = 0;
    double firstLength_ = 0;
    double lastLength_ = 0;
};

}  // namespace refl
