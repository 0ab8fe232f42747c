/*
 * Keeps one process-wide record of a soak run: the numbered event sequence, the failures grouped
 * by kind with the event and detail of each kind's first occurrence, and summary notes. begin
 * resets it for a run, and event numbers are 1-based positions in the sequence, so beginEvent plus
 * describe can reserve a number and fill it in later. Every method that changes or queries the
 * record takes the mutex, except printSequence, replayLine and printForDeath, which read the
 * members directly.
 */
#include "report.h"

#include <cstdio>

namespace soak {

Report& Report::instance()
{
    // Never destroyed: the sanitizers' leak check runs after the static objects are gone, and
    // its death callback still prints the sequence from here.
    static Report* const report = new Report;
    return *report;
}

void Report::begin(const QString& program, int events, std::uint64_t seed)
{
    std::lock_guard lock(mutex_);
    program_ = program.toStdString();
    events_ = events;
    seed_ = seed;
    // All three collections are emptied, so event numbers restart at 1 and no failure from an
    // earlier run counts.
    sequence_.clear();
    found_.clear();
    notes_.clear();
}

int Report::event(const QString& description)
{
    std::lock_guard lock(mutex_);
    sequence_.push_back(description.toStdString());
    // The new size is the number of the event just added: the first event after begin is 1.
    return static_cast<int>(sequence_.size());
}

void Report::describe(int number, const QString& description)
{
    std::lock_guard lock(mutex_);
    // Numbers outside 1..size, including 0, are ignored, so a stale number from before begin
    // changes nothing.
    if (number >= 1 && number <= static_cast<int>(sequence_.size()))
        sequence_[static_cast<std::size_t>(number - 1)] = description.toStdString();
}

int Report::lastEvent() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(sequence_.size());
}

void Report::failure(const QString& kind, const QString& detail)
{
    std::lock_guard lock(mutex_);
    Found& found = found_[kind.toStdString()];
    // count++ == 0 holds only for the first failure of a kind. Only that one is printed at once
    // and records firstEvent, the number of the latest event (0 if none yet). Later ones only
    // raise the count.
    if (found.count++ == 0) {
        found.firstEvent = static_cast<int>(sequence_.size());
        found.detail = detail.toStdString();
        std::fprintf(stderr, "soak: FAIL at event #%d: %s: %s\n", found.firstEvent, kind.toUtf8().constData(),
                     found.detail.c_str());
    }
}

void Report::note(const QString& line)
{
    std::lock_guard lock(mutex_);
    notes_.push_back(line.toStdString());
}

bool Report::failed() const
{
    std::lock_guard lock(mutex_);
    return !found_.empty();
}

int Report::count(const QString& kind) const
{
    std::lock_guard lock(mutex_);
    const auto it = found_.find(kind.toStdString());
    return it == found_.end() ? 0 : it->second.count;
}

std::string Report::replayLine() const
{
    // The cycle count is not part of the line, so the replay repeats the event phase with the
    // default cycles.
    return "soak " + program_ + " " + std::to_string(events_) + " " + std::to_string(seed_);
}

// Takes no lock: printFailures calls it while holding the mutex, and std::mutex is not recursive,
// so locking again would deadlock.
void Report::printSequence() const
{
    std::fprintf(stderr, "soak: event sequence of %s, seed %llu (replay: %s)\n", program_.c_str(),
                 static_cast<unsigned long long>(seed_), replayLine().c_str());
    for (std::size_t i = 0; i < sequence_.size(); ++i)
        std::fprintf(stderr, "  #%zu %s\n", i + 1, sequence_[i].c_str());
}

void Report::printFailures() const
{
    std::lock_guard lock(mutex_);
    std::fprintf(stderr, "soak: %s FAILED, seed %llu\n", program_.c_str(), static_cast<unsigned long long>(seed_));
    // std::map iterates in order of the kind's text, not in the order the failures happened.
    for (const auto& [kind, found] : found_)
        std::fprintf(stderr, "  %s: %d times, first at event #%d: %s\n", kind.c_str(), found.count,
                     found.firstEvent, found.detail.c_str());
    for (const auto& line : notes_)
        std::fprintf(stderr, "  %s\n", line.c_str());
    printSequence();
}

void Report::printSummary() const
{
    std::lock_guard lock(mutex_);
    // The summary goes to stdout and is flushed, while failures go to stderr.
    std::printf("soak: %s passed: %zu events, seed %llu\n", program_.c_str(), sequence_.size(),
                static_cast<unsigned long long>(seed_));
    for (const auto& line : notes_)
        std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

// Reads without the lock, so a crash or hang while another thread holds the mutex still prints.
void Report::printForDeath(const char* why) const
{
    std::fprintf(stderr, "\nsoak: %s in %s at event #%zu, seed %llu\n", why, program_.c_str(), sequence_.size(),
                 static_cast<unsigned long long>(seed_));
    for (const auto& [kind, found] : found_)
        std::fprintf(stderr, "  earlier: %s: %d times, first at event #%d: %s\n", kind.c_str(), found.count,
                     found.firstEvent, found.detail.c_str());
    printSequence();
    // Flushed here because std::abort or the re-raised signal follows and would lose buffered
    // output.
    std::fflush(stderr);
}

}  // namespace soak
