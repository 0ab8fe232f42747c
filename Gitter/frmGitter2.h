#pragma once

#include "grating_window.h"
#include "model/grating.h"

#include <optional>

namespace gitter {

// Demonstration 11e: a grating of N wide slits, each filled with Huygens centres one unit
// apart. The pattern is drawn as red bars with blue markers where the grating formula puts
// the orders; where the single slit is dark, the order is missing. A click on the pattern
// draws the chain of all the grating's phasors for that screen point in PicZ.
class frmGitter2 : public GratingWindow {
    Q_OBJECT
public:
    static constexpr double patternLeft = 320;   // clicks right of it pick a row
    static constexpr double lowestRow = 385;

    explicit frmGitter2(shell::Program& program);

    void pressSurface(QPointF at);
    void clearChains();

    const std::optional<WideGrating>& grating() const { return grating_; }
    double screenHeight() const { return z_; }
    int rowsScanned() const { return rowsScanned_; }
    int chainsDrawn() const { return chainsDrawn_; }
    const std::vector<Phasor>& lastChain() const { return chain_; }
    static QPointF chainPoint(const Phasor& p);

protected:
    shell::Script script() override;

private:
    void drawSetUp();
    void drawRow(const WideGrating::Scan& scan, int row);
    void drawChain(const QColor& segments, const QColor& resultant);

    std::optional<WideGrating> grating_;
    double z_ = 0;
    int rowsScanned_ = 0;
    int chainsDrawn_ = 0;
    std::vector<Phasor> chain_;
};

}  // namespace gitter
