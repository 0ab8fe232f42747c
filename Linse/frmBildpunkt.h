#pragma once

#include "model/image_point.h"
#include "stepped_window.h"

#include <optional>

namespace linse {

// Demonstration 10b: a converging lens of chosen index images a clicked source Q into B.
// 173 paths through the lens to a clicked target Z give phasors, run-time and path-length
// bars and, on the spiral button, the Cornu spiral: straight when Z lies at B, wound up
// elsewhere. One path per frame, and one spiral segment per frame; the again button starts
// afresh.
class frmBildpunkt : public SteppedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, SourceWanted = 1, TargetWanted = 3, TargetAccepted = 4, Adding = 5, Direct = 7, Done = 30 };
    static constexpr double lensX = 320;
    static constexpr double axisY = 175;

    explicit frmBildpunkt(shell::Program& program);

    void releaseOnSurface(QPointF at);
    void toggleSpiral();

    double focalLength() const { return focal_; }
    double wavelength() const { return lambda_; }
    QPointF source() const { return source_; }
    QPointF target() const { return target_; }
    QPointF imagePoint() const;
    const std::optional<ImagePoint>& model() const { return model_; }
    const std::vector<Vec>& spiralPoints() const { return spiral_; }   // millimetres of Pic2
    double spiralLength() const { return spiralLength_; }
    int pathsDone() const { return pathsDone_; }
    int beeps() const { return beeps_; }
    bool againRequested() const { return again_; }

protected:
    shell::Script script() override;
    void onAgainButton() override;
    void afterExplanation() override { setRunCaption(QStringLiteral("&Weiter")); }

private:
    bool sourceSet() const { return source_ != QPointF(); }
    bool targetSet() const { return target_ != QPointF(); }
    double sourceAreaRight() const { return lensX - focal_; }
    QPointF screen(Vec lensPoint) const { return {lensX + lensPoint.x, axisY - lensPoint.y}; }
    void signal();
    void drawLens();
    void drawAxis();
    void acceptSource(QPointF at);
    void acceptTarget(QPointF at);
    void prepareComputation();
    void drawPath(int j, const ImagePoint::Path& path, double firstPhaseCount);
    void startSpiral();
    shell::WrapLabel* prompt(const char* name) { return controls().label(QString::fromLatin1(name)); }

    double n_ = 1.8;
    double focal_ = 125;
    double lambda_ = 0.8;
    QPointF source_;
    QPointF target_;
    std::optional<ImagePoint> model_;
    std::vector<Vec> spiral_;
    double spiralLength_ = 0;
    int pathsDone_ = 0;
    int spiralClicks_ = 0;
    int beeps_ = 0;
    bool again_ = false;
    bool spiralWanted_ = false;   // the next pass draws the spiral, a segment per frame
};

}  // namespace linse
