#pragma once

#include "grating_window.h"
#include "model/grating.h"

#include <QPointer>

#include <optional>

namespace gitter {

// Demonstration 11d: a grating of N narrow slits for light or centimetre waves. The pattern is
// drawn as blue bars beside the screen; a click on it adds, in PicZ, the N phasors of that
// screen point one after the other (at the slider's pace for N <= 10) and their resultant.
class frmGitter : public GratingWindow {
    Q_OBJECT
public:
    static constexpr double patternLeft = 310;   // clicks right of it pick a row

    explicit frmGitter(shell::Program& program);

    void pressSurface(QPointF at);
    void clearChains();
    // The explanation window; it does not block the window, so a chain can be asked for
    // while it is read.
    shell::ExplanationWindow* showText();

    const std::optional<NarrowGrating>& grating() const { return grating_; }
    QString enteredConstant() const { return constantText_; }
    double screenHeight() const { return z_; }
    int rowsScanned() const { return rowsScanned_; }
    int segmentsDrawn() const { return segmentsDrawn_; }
    const std::vector<Phasor>& lastChain() const { return chain_; }
    QPointF chainPoint(const Phasor& p) const;

protected:
    shell::Script script() override;

private:
    void drawLightScale();
    void drawCentimetreScale();
    void drawGrating();
    void drawRow(int row);
    void drawResultant(const QColor& colour);

    NarrowGrating::Wave wave_ = NarrowGrating::Wave::Light;
    std::optional<NarrowGrating> grating_;
    QString slitsText_, constantText_, wavelengthText_;
    double z_ = 0;
    int rowsScanned_ = 0;
    int segmentsDrawn_ = 0;
    std::vector<Phasor> chain_;
    QPointer<shell::ExplanationWindow> text_;
};

}  // namespace gitter
