#pragma once

#include "demo_window.h"
#include "model/crystal.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace bragg {

// Demonstration 16: the intensity over the reflection angle, plane by plane, sharpening into
// the Bragg reflex; a click on the angle scale then shows the phasor chain of the planes. Each
// press of the run button runs the stage the window has reached, as one pass of its script:
// the choice of a proposal and the scene, the planes (until paused or done), or a phasor chain.
class frmBragg2 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmBragg2(shell::Program& program);

    enum Stage { Selection = 0, Planes = 4, Finished = 30, Failed = 40 };
    int stage() const { return stage_; }
    QString choice() const { return choice_; }
    const Parameters& parameters() const { return parameters_; }
    double incidence() const { return incidence_; }
    bool otherAngle() const { return otherAngle_; }
    const Crystal* crystal() const { return crystal_.get(); }
    int planesDone() const { return crystal_ ? crystal_->planesAdded() : 0; }
    bool phasorMode() const { return phasorMode_; }
    // The cumulative plane phasors of the last chain drawn, P_0 ... P_(n−1).
    const std::vector<Phasor>& chain() const { return chain_; }
    double chainHeight() const { return height_; }
    int chainsDrawn() const { return chainsDrawn_; }

    // A mouse press on the surface at a logical position.
    void pressSurface(QPointF at);
    // cmdL: the phasor picture goes.
    void clearSpiral();

    // How long a plane's curve stays before the next plane is computed.
    static constexpr std::chrono::milliseconds planePeriod{250};

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override;

private:
    void drawChoices();
    void drawScene();
    void computePlane();
    void drawPlaneAtoms(int plane);
    void finishPlanes();
    void computeChain();
    void fail();
    void setCaption(const QString& caption);
    double uniform();
    bool takeAgain() { return std::exchange(againFlag_, false); }

    int stage_ = Selection;
    bool againFlag_ = false;
    bool phasorMode_ = false;
    bool otherAngle_ = false;
    QString choice_;
    Parameters parameters_;
    std::optional<Parameters> previous_;   // of the last choice, for a choice that is none of a ... g
    double incidence_ = 0;
    double braggAngle_ = 0;
    std::unique_ptr<Crystal> crystal_;
    QColor planeColour_;
    double height_ = 0;
    bool chainAtomsDrawn_ = false;
    std::vector<Phasor> chain_;
    int chainsDrawn_ = 0;
};

}  // namespace bragg
