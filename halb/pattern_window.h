#pragma once

#include "demo_window.h"

#include <QPointF>

#include <optional>

// What the edge and the wide-slit demonstrations share. A press of the run button (by the
// user, or by a click on the pattern) runs the step the window has reached as one pass of the
// script; a press while that pass still runs (the scan, an open input box) is ignored, so no
// pass starts inside another. A click on the surface counts only once the pattern stands:
// before that no model exists to compute a chain from. The windows set their run button's
// caption themselves.
namespace halb {

class PatternWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    // The bar diagram's side of the surface begins right of this; below `lowestRow` it has
    // no bars to click.
    static constexpr double phasorSideRight = 310;
    static constexpr double lowestRow = 360;

    PatternWindow(shell::Program& program, const shell::DemoSetup& setup);

    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    bool patternReady() const { return patternReady_; }
    // The row of the bar diagram whose chain was asked for last; 0 (the top) before any.
    double lastRow() const { return lastRow_; }
    int chainsDrawn() const { return chainsDrawn_; }

    // A mouse press on the surface, in logical units.
    void pressSurface(QPointF at);
    // "Alle Zeiger löschen": the whole phasor side is wiped.
    virtual void clearChains() = 0;

protected:
    void onRunButton() override;
    // The click asks for the chain of `row`; the window sets its step, and the run button's
    // press follows.
    virtual void chainWanted(double row) = 0;
    // Called when the explanation window that the text button opened is closed.
    virtual void afterExplanation() {}

    void setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void setHint(const QString& text);
    // After a chain is drawn: the hint names both ways on, and the run button offers to take
    // that chain away again.
    void offerErase();

    bool patternReady_ = false;
    double lastRow_ = 0;
    int chainsDrawn_ = 0;
};

}  // namespace halb
