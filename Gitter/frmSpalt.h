#pragma once

#include "demo_window.h"
#include "model/single_slit.h"

#include <optional>

namespace gitter {

// Demonstration 11b: the pattern of a single slit of 20 centres as bars on the screen, the
// single-slit law as circles beside them, and the chain of the 20 phasors of any clicked row.
// A press runs the stage the window has reached, as one pass; a press while that pass still
// runs (an input box is open) is ignored.
class frmSpalt : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmSpalt(shell::Program& program);

    enum Stage { Start = 0, Pattern = 22, Chain = 25 };
    int stage() const { return stage_; }
    bool phasorMode() const { return phasorMode_; }
    const std::optional<SingleSlit>& slit() const { return slit_; }
    double centralBar() const { return centralBar_; }
    int barsDrawn() const { return barsDrawn_; }
    int chainsDrawn() const { return chainsDrawn_; }
    double lastClickedRow() const { return lastRow_; }

    // A mouse press on the surface, in its logical units.
    void pressSurface(QPointF at);
    void clearChains();

protected:
    shell::Script script() override;
    void onRunButton() override;
    void hideEvent(QHideEvent* event) override;

private:
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    void setCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void drawScreenAndSlit(double lambda, const QString& widthText);
    void drawTheory();
    void drawClickedChain();
    void wipeLastChain();

    int stage_ = Start;
    bool phasorMode_ = false;
    std::optional<SingleSlit> slit_;
    double centralBar_ = 0;
    double lastRow_ = 0;
    std::optional<PhasorChain> lastChain_;
    int barsDrawn_ = 0;
    int chainsDrawn_ = 0;
};

}  // namespace gitter
