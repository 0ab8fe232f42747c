#pragma once

#include "demo_window.h"
#include "model/slit_paths.h"

#include <utility>

namespace huygens {

// Demonstration 8c: twenty wave paths from the source through the slit to one target point are
// walked one after another; each path's phasor counts its wavelengths, its end phase joins the
// chain of the Cornu spiral, and a bar shows its travel time. One path per click, or all of
// them in a continuous run.
class frmHuyg2 : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmHuyg2(shell::Program& program);

    void load();
    void selectContinuous();
    void selectSinglePath();

    enum Stage { Start = 0, BetweenPaths = 3, Done = 10 };
    int stage() const { return stage_; }
    int pathsDone() const { return pathsDone_; }
    bool continuousRunning() const { return continuousRun_; }
    const SlitPaths& paths() const { return paths_; }
    Vec chainSum() const { return sum_; }

protected:
    shell::Script script() override;
    void onRunButton() override;
    void onAgainButton() override { againFlag_ = true; }

private:
    void setCaption(const QString& caption);
    void drawSetUp();
    void drawPhasor(int j, double angle, const QColor& colour);
    void finishPath(int j);
    double insideFrame(double x, const QString& text);
    void drawResultant();
    bool takeAgain() { return std::exchange(againFlag_, false); }

    SlitPaths paths_;
    bool continuous_ = false;
    bool continuousRun_ = false;
    bool againFlag_ = false;
    int stage_ = Start;
    int pathsDone_ = 0;
    Vec sum_;
    Vec previousFinal_;
};

}  // namespace huygens
