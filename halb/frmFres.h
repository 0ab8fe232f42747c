#pragma once

#include "model/wide_slit.h"
#include "pattern_window.h"

#include <optional>
#include <vector>

namespace halb {

// Demonstration 12b: Fresnel diffraction at a wide slit lit by a point source. Four input
// boxes set the distances, the width and the wavelength; every screen row's 400 phasors are
// added and drawn as a bar, and a click on the pattern draws that row's chain of phasors.
class frmFres : public PatternWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, Computing = 1, ChainWanted = 2, Waiting = 30 };

    explicit frmFres(shell::Program& program);

    int stage() const { return stage_; }
    const std::optional<WideSlit>& slit() const { return slit_; }
    int rowsScanned() const { return rowsScanned_; }
    // The 401 points of the chain drawn last, in drawing units; empty once it was erased.
    const std::vector<QPointF>& lastChain() const { return lastChain_; }
    // The draw width the next chain's segments get: 2 after an erase by the run button.
    int chainWidth() const { return chainWidth_; }

    void clearChains() override;

protected:
    shell::Script script() override;
    void chainWanted(double row) override;

private:
    void drawLoadTexts();
    void drawHeader(double a, double b, double w, double lambda);
    void drawScene(double w);
    void drawChain(double z);
    void drawLastChain(QColor chainColour, QColor resultColour);

    int stage_ = Start;
    bool phasorMode_ = false;
    double z_ = 0;
    int chainWidth_ = 1;
    int rowsScanned_ = 0;
    std::optional<WideSlit> slit_;
    std::vector<QPointF> lastChain_;
};

}  // namespace halb
