#pragma once

#include "explanation_window.h"
#include "fixed_window.h"
#include "program.h"
#include "runner.h"
#include "surface.h"

// A demonstration window: the drawing surface fills the client area, the control table lies
// on top, and the standard controls (run, again, menu, text, print buttons and the speed
// slider) are wired to the runner by their names. A subclass supplies the script.
namespace shell {

struct DemoSetup {
    WindowSpec window;                      // name, caption, client size, background, control table
    SurfaceScale scale;                     // a and b, twips per logical unit
    int drawWidth = 1;
    double fontPoints = 9.75;
    bool fontBold = false;
    Protocol protocol = Protocol::Arming;
    double delayConstant = 200;             // K of the frame delay
    QString speedSlider = QStringLiteral("hsbSpeed");   // the scroll bar that sets it
    TextKind textKind = TextKind::RunClick;
    ExplanationSpec explanation;
    QStringList frozenWhenPrinting{QStringLiteral("Pic2")};   // picture boxes frozen with the window
    bool printsSurfaceOnly = false;         // the page shows the drawing, without the controls
    // Some windows name their again button cmdNeu and their menu button cmdExit.
    QString againButton = QStringLiteral("cmdzuruck");
    QString textButton = QStringLiteral("cmdText");
};

class DemoWindow : public FixedWindow {
    Q_OBJECT
public:
    DemoWindow(Program& program, const DemoSetup& setup);
    ~DemoWindow() override;

    Surface& surface() { return *surface_; }
    Runner& runner() { return runner_; }
    Program& program() { return program_; }

    // A click on the run button made by the program: the same handler as the user's click,
    // also while the button is disabled or hidden.
    void pressRun()
    {
        runner_.completePendingPump();
        onRunButton();
    }
    // The menu button's steps, run once however the window is left.
    void leave();
    // A window that keeps its state between visits: leaving hides it and drops the script's
    // pass instead of discarding the window; reopen() shows it again, and the next run click
    // starts a fresh pass of the script, which finds the window's own state as it was left.
    void keepWhenLeft() { kept_ = true; }
    bool keptWhenLeft() const { return kept_; }
    void reopen();
    ExplanationWindow* showExplanation();
    void print();

protected:
    virtual Script script() = 0;
    // Start on load: stage 0, run flag 1, and a run click at once. Call it at the end of the
    // subclass constructor, when the script can be made.
    void startOnLoad();
    virtual void onRunButton() { runner_.runClick(); }
    virtual void onAgainButton() { runner_.againClick(); }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireStandardControls();
    void freezePictures();

    Program& program_;
    DemoSetup setup_;
    Surface* surface_;
    Runner runner_;
    bool left_ = false;
    bool kept_ = false;
    bool sliderHeld_ = false;
};

}  // namespace shell
