// A topic program in the soak, started as runTopicProgram does: real clock and timers, the
// sub-menu over the cover, and the quit of the event loop as its end.
#include "soak_entry.h"

#include "app.h"
#include "program.h"

#include <QApplication>

namespace soak {

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

namespace {

class TopicRun final : public Run {
public:
    TopicRun(shell::ProgramSetup setup, std::uint64_t seed)
        : program_(std::move(setup), shell::Services{clock_, scheduler_, seed, [] { QApplication::quit(); }})
    {
        program_.showSubMenu();
    }
    bool ended() const override { return program_.ending(); }
    QWidget* home() override { return program_.subMenu(); }

private:
    shell::SystemClock clock_;
    shell::TimerScheduler scheduler_;
    shell::Program program_;
};

}  // namespace

RegisterTopic::RegisterTopic(const QString& name, std::function<shell::ProgramSetup()> setup)
{
    entries().push_back(Entry{
        name,
        [](QApplication& app) { shell::initApplication(app); },
        [setup = std::move(setup)](std::uint64_t seed) -> std::unique_ptr<Run> {
            return std::make_unique<TopicRun>(setup(), seed);
        }});
}

}  // namespace soak
