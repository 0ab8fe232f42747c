#pragma once

#include "demo_window.h"
#include "model/reed_meter.h"

#include <memory>

namespace frequ {

// Demonstration 3b: one forcing of chosen frequency, duration and envelope acts on 101 tuned
// reeds; once it is over, green dots mark each reed's largest swing, the resonance curve of
// the meter.
class frmFrequ : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit frmFrequ(shell::Program& program);

    const ReedRow* reeds() const { return row_.get(); }
    int framesDrawn() const { return framesDrawn_; }

protected:
    shell::Script script() override;

private:
    void printTitle();
    void drawExamples();
    void drawForcingDiagram(const Forcing& forcing);
    void drawReedAxis();
    void drawFrame(const std::vector<ReedChange>& changes);

    std::unique_ptr<ReedRow> row_;
    int framesDrawn_ = 0;
};

}  // namespace frequ
