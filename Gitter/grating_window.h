#pragma once

#include "demo_window.h"

#include <optional>

// What the two grating demonstrations share: a press of the run button (by the user or by a
// click on the pattern) runs the stage the window has reached as one pass of the script, and
// a press while that pass still runs (the scan, a chain growing, an open input box) is
// ignored, so no pass ever starts inside another. The windows set their run button's caption
// themselves. A click on the pattern picks a screen row, or repeats the last one when it lands
// left of the pattern.
namespace gitter {

class GratingWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    // 0 before the first run, 22 the pattern drawn and waiting, 25 a phasor chain shown.
    enum Stage { Start = 0, Waiting = 22, ChainShown = 25 };

    GratingWindow(shell::Program& program, const shell::DemoSetup& setup);

    int stage() const { return stage_; }
    bool phasorMode() const { return phasorMode_; }
    bool passRunning() { return runner().state() == shell::Runner::State::Running; }
    double lastRow() const { return lastRow_; }
    shell::Surface& chainPicture() { return *controls().pictureBox(QStringLiteral("PicZ")); }
    QString hint() { return controls().label(QStringLiteral("lblZahl"))->text(); }

protected:
    void onRunButton() override;
    void setRunCaption(const QString& caption) { button("cmdStart")->setText(caption); }
    void setRunCaptionSmall(const QString& caption);
    void setHint(const QString& text) { controls().label(QStringLiteral("lblZahl"))->setText(text); }
    // The row a click on the surface asks for: right of `patternLeft` the clicked one, unless
    // it lies at or below `lowestRow` (nothing then); left of it the last row again.
    std::optional<double> rowOfClick(QPointF at, double patternLeft, double lowestRow);

    int stage_ = Start;
    bool phasorMode_ = false;
    // The chain was asked for by a click on the pattern, which sets the captions after it.
    bool fromClick_ = false;

private:
    double lastRow_ = 0;
};

}  // namespace gitter
