#pragma once

#include "two_source_window.h"

namespace huygens {

// Demonstration 8b: as 8a, with each wave weakened to 5000 / d. Only the black sum phasor
// rotates at each point; points too close to a source are not taken.
class frmFour5 : public TwoSourceWindow {
    Q_OBJECT
public:
    explicit frmFour5(shell::Program& program);

    void load() override;
    bool setUp() const { return setUp_; }

    static constexpr double sourcePhasorLength = 90;

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;
    void onPress(Vec relative) override;

private:
    void printIntroduction();
    void showAnimationScreen();
    void labelSources();
    void drawFrame();

    bool setUp_ = false;
};

}  // namespace huygens
