#pragma once

#include "model/refraction.h"
#include "stepped_window.h"

#include <optional>

namespace linse {

// Demonstration 10a: light runs from a clicked source Q in medium 1 through 81 points of an
// opening in the boundary to a clicked target Z in medium 2 of index n. The run times and the
// path lengths of all paths stand as bars; their minima are marked, the run-time minimum as
// the ray of geometric optics; the spiral button shows the Cornu spiral of all phasors.
class frmBrech2 : public SteppedWindow {
    Q_OBJECT
public:
    enum Stage { Start = 0, SourceChosen = 6, TargetChosen = 7, Computed = 11, Ended = 12 };

    explicit frmBrech2(shell::Program& program);

    void pressSurface(QPointF at);
    void toggleSpiral();

    const std::optional<RefractionPaths>& paths() const { return paths_; }
    QPointF source() const { return source_; }
    QPointF target() const { return target_; }
    int pathsDrawn() const { return pathsDrawn_; }
    // The point whose path is drawn as the ray of geometric optics; -1 while none is.
    int rayPoint() const { return runTimeMinimum_; }

protected:
    shell::Script script() override;
    void afterExplanation() override { setRunCaption(QStringLiteral("&Weiter")); }

private:
    void drawBoundary();
    void promptForSource();
    void showSourceAndPromptForTarget();
    void showTarget();
    void printMedia(double n);
    void drawAxes();
    void drawPath(int j, const RefractionPaths& paths);
    void markPathMinimum(int j, double gamma);
    void markRunTimeMinimum(int j, double phi, double gamma, const RefractionPaths& paths);
    void drawPhasor(int j, double phi, const QColor& colour, double tipRadius);
    void drawSpiral();

    QPointF source_;
    QPointF target_;
    double n_ = 2;
    double lambda_ = 3;
    std::optional<RefractionPaths> paths_;
    int pathsDrawn_ = 0;
    int runTimeMinimum_ = -1;
    int spiralClicks_ = 0;
};

}  // namespace linse
