#pragma once

#include "demo_window.h"
#include "model/pendulum.h"

#include <optional>

namespace zeiger {

// Demonstration 1d: a thread pendulum (red) and a spring pendulum (blue) released side by
// side; both displacements are plotted against time and each period is printed.
class frmPendel : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmPendel(shell::Program& program);

    int framesDrawn() const { return frames_; }
    // The run being shown, once the five values have been given.
    const PendulumRun* pendulums() const { return run_ ? &*run_ : nullptr; }
    // The lines printed when each pendulum completed its first swing ("" before).
    QString springPeriodLine() const { return springPeriodLine_; }
    QString threadPeriodLine() const { return threadPeriodLine_; }
    // The lines printed above the diagram from the five values.
    const QStringList& settingsLines() const { return settingsLines_; }

protected:
    shell::Script script() override;
    void onRunButton() override;

private:
    void printIntro();
    void printSettings(const PendulumRun& run);
    void drawDiagramFrame();

    std::optional<PendulumRun> run_;
    int frames_ = 0;
    QString springPeriodLine_;
    QString threadPeriodLine_;
    QStringList settingsLines_;
};

}  // namespace zeiger
