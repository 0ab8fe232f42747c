#pragma once

#include "rules.h"
#include "soak_entry.h"
#include "user.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QApplication;

// One program under the soak: first the random events (restarting the program whenever it
// ends through its own end), then the open/leave cycles of every screen its home window opens,
// watching the heap and the widget count.
namespace soak {

struct Options {
    int events = 400;
    std::uint64_t seed = 1;
    int cycles = 50;          // open/leave cycles per screen
    int warmUpCycles = 5;     // caches fill during the first few
    // Heap bytes allowed from the warm-up to the last cycle: Qt's font and style caches still
    // fill by a few KiB a cycle, while a window kept alive costs hundreds (its surface alone).
    // Leaked widgets of any size show in the widget count, unreachable memory in the leak check.
    std::size_t allowedGrowth = 1024 * 1024;
};

class Soak : public QObject {
public:
    Soak(const Entry& entry, Options options, QString scratchFolder);
    ~Soak() override;
    // Runs the whole soak in `app`'s event loop; the exit code.
    int exec(QApplication& app);

private:
    enum class Phase { Events, Cycles, Done };

    void startRun();
    void endRun(bool ended);
    void after(std::chrono::milliseconds delay, std::function<void()> step);

    void nextEvent();

    void startCycles();
    void openScreen();
    void leaveScreen();
    void checkLeft();
    void nextScreen();
    void finish();

    const Entry& entry_;
    Options options_;
    User user_;
    Rules rules_;
    QTimer timer_;
    std::function<void()> pending_;

    std::unique_ptr<Run> run_;
    int runs_ = 0;
    QSet<QWidget*> before_;   // top-level widgets that are not the run's
    Phase phase_ = Phase::Events;
    int eventsDone_ = 0;
    int acting_ = 0;   // events under way (more than one inside a loop of a Qt dialog)

    // Open/leave cycles: the buttons of the home window, the one being cycled, the windows it
    // opened, and the figures at the end of the warm-up.
    QStringList homeButtons_;
    int button_ = 0;
    int cycle_ = 0;
    int leaveAttempts_ = 0;
    QList<QPointer<QWidget>> opened_;
    std::size_t heapAtWarmUp_ = 0;
    qsizetype widgetsAtWarmUp_ = 0;
};

// Bytes of heap in use (the sanitizer's count when it runs: freed memory in its quarantine is
// not in use).
std::size_t heapInUse();

}  // namespace soak
