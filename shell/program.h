#pragma once

#include "cover_window.h"
#include "services.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// One topic program run: its calibration value, cover window, sub-menu, clock, timers and
// random generator. Windows reach all of these through the Program they are given.
namespace shell {

// The time one million sine evaluations take, measured by `clock`: the sine of every whole
// number from `first` to 1,000,000. 0 when the clock did not advance.
double measureCalibration(Clock& clock, int first);

struct ProgramSetup {
    QString name;                 // the deliverable, for messages
    int calibrationFirst = 1;     // 0 in Zeiger and wavephasor, 1 elsewhere
    double fallbackCalibration = 0.2;
    // Builds the topic's sub-menu window; called at start and after every menu button.
    std::function<QWidget*(class Program&)> makeSubMenu;
};

struct Services {
    Clock& clock;
    Scheduler& scheduler;
    std::uint64_t seed;
    std::function<void()> quit;   // ends the event loop
};

class Program {
public:
    Program(ProgramSetup setup, Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads the sub-menu: centre it, calibrate on the first load only, fall back where the
    // clock did not advance, show the cover and then the sub-menu in front of it.
    QWidget* showSubMenu();
    // Closes the sub-menu for a demonstration. It is gone for the program at once, so that a
    // sub-menu asked for before its deletion has run is a new one, never the dying one.
    void closeSubMenu();
    // The end button: closes every window of the program and ends it.
    void end();
    // A window the program opened: it stays in front of the cover, comes back to the front
    // when the cover is clicked, is closed by the end button and never outlives the program.
    void adopt(QWidget* window);
    // The program's window the user works with now (an open modal box first), raised and
    // activated, restored if the window manager minimised it.
    void bringToFront();
    // The windows the program opened that are still there, oldest first.
    QList<QWidget*> windows() const;
    bool ending() const { return ending_; }

    // The machine's speed for the frame delays: measured once, when a demonstration first needs
    // it, not before the sub-menu is on the screen.
    double calibration();
    bool calibrated() const { return calibrated_; }
    int calibrationRuns() const { return calibrationRuns_; }
    void setCalibration(double seconds) { calibration_ = seconds; calibrated_ = true; }

    CoverWindow& cover();
    QWidget* subMenu() const { return subMenu_; }
    Scheduler& scheduler() { return services_.scheduler; }
    Clock& clock() { return services_.clock; }
    Random& random() { return random_; }
    const ProgramSetup& setup() const { return setup_; }

private:
    struct CloseGuard : QObject {
        explicit CloseGuard(Program& p) : program(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override;
        Program& program;
    };
    // The program's windows have no minimised or maximised state: a window manager that
    // ignores the hints against those boxes would hide the cover with the window, and nothing
    // would bring them back.
    struct StateGuard : QObject {
        explicit StateGuard(Program& p) : program(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override;
        Program& program;
        bool restorePosted = false;
    };
    void restoreNormalState();

    ProgramSetup setup_;
    Services services_;
    Random random_;
    CloseGuard closeGuard_;
    StateGuard stateGuard_;
    std::unique_ptr<CoverWindow> cover_;
    QPointer<QWidget> subMenu_;
    std::vector<QPointer<QWidget>> windows_;   // in the order they were opened
    double calibration_ = 0;
    bool calibrated_ = false;
    int calibrationRuns_ = 0;
    bool ending_ = false;
};

}  // namespace shell
