#pragma once

#include "runner.h"

#include <QObject>
#include <QSet>

class QWidget;

// The rules every program keeps whatever the user does; checked after every event and,
// through the runner watch, at every step of a script.
namespace soak {

// The rules as the report names them.
namespace rule {
inline constexpr char behindCover[] = "window can fall behind the cover";
inline constexpr char dialogWithoutOwner[] = "dialog without a visible owner window";
inline constexpr char dialogBlocksNothing[] = "dialog blocks no window of its program";
inline constexpr char extraPasses[] = "more script passes alive than windows running them";
inline constexpr char resumedAfterLeave[] = "script resumed after its window was left";
inline constexpr char stepWhileHeld[] = "script step while its runner is held";
inline constexpr char stepUnderModal[] = "script step while a modal window is open";
inline constexpr char quitWithoutEnd[] = "program quit without its own end";
inline constexpr char outlivesProgram[] = "window outlives its program";
inline constexpr char cannotLeave[] = "a screen cannot be left";
inline constexpr char memoryGrows[] = "memory grows over open/leave cycles";
inline constexpr char widgetsGrow[] = "widgets accumulate over open/leave cycles";
}  // namespace rule

class Rules final : public QObject, public shell::RunnerWatch {
public:
    Rules();
    ~Rules() override;

    // Windows in front of the cover, dialogs owned and modal, one pass per window.
    void checkWindows();
    void resuming(const shell::Runner& runner) override;
    void left(const shell::Runner& runner) override;

    // A window the way a user would name it in a report.
    static QString describe(const QWidget* widget);

private:
    QSet<const shell::Runner*> left_;
};

}  // namespace soak
