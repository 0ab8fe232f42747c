#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
namespace shell {
struct ProgramSetup;
}

// How a program joins the soak: it registers an entry that starts it as its main does, in
// the soak's process. Topic programs join with one line in their CMakeLists.txt,
// suite_soak(NAME ... LIBS ... TOPIC <header> <setup function>); others write an entry file.
namespace soak {

// One run of a program, from its start to its own end (or to the end of the soak).
class Run {
public:
    virtual ~Run() = default;
    // The program ended through its own end (its end button, or its main window closed by the
    // window manager where that is how it ends). Any other exit of the event loop is a fault.
    virtual bool ended() const = 0;
    // The screen the open/leave cycles start from (a sub-menu), shown; null where there is none.
    virtual QWidget* home() { return nullptr; }
};

struct Entry {
    QString name;                                        // the deliverable
    std::function<void(QApplication&)> initialise;       // once per process, as main does
    std::function<std::unique_ptr<Run>(std::uint64_t seed)> start;
};

std::vector<Entry>& entries();

struct Register {
    explicit Register(Entry entry) { entries().push_back(std::move(entry)); }
};

// A topic program of the shell: its sub-menu over the cover, real clock and timers.
struct RegisterTopic {
    RegisterTopic(const QString& name, std::function<shell::ProgramSetup()> setup);
};

}  // namespace soak
