#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// What a soak run did and what it found. The event sequence and the seed are printed with
// every failure, also from a crash (the sanitizers' death callback) or a hang (the watchdog),
// so a run can be replayed.
namespace soak {

class Report {
public:
    static Report& instance();

    // Starts a new report: nothing recorded, nothing found.
    void begin(const QString& program, int events, std::uint64_t seed);
    // Numbers and keeps one event; returns its number.
    int event(const QString& description);
    // Reserves the number of an event about to happen, so that what breaks during it is
    // counted against it; `describe` says afterwards what it was.
    int beginEvent() { return event(QStringLiteral("...")); }
    void describe(int number, const QString& description);
    int lastEvent() const;
    // A broken rule; the first occurrence of each kind is kept with its detail.
    void failure(const QString& kind, const QString& detail);
    void note(const QString& line);   // a figure for the summary

    bool failed() const;
    int count(const QString& kind) const;   // how often a rule broke
    // The failures, the replay line and the numbered event sequence, on stderr.
    void printFailures() const;
    void printSummary() const;
    // From a dying process: no locks taken, no allocation beyond what printing needs.
    void printForDeath(const char* why) const;

private:
    struct Found {
        int count = 0;
        int firstEvent = 0;
        std::string detail;
    };
    void printSequence() const;
    std::string replayLine() const;

    mutable std::mutex mutex_;
    std::string program_;
    int events_ = 0;
    std::uint64_t seed_ = 0;
    std::vector<std::string> sequence_;
    std::map<std::string, Found> found_;
    std::vector<std::string> notes_;
};

}  // namespace soak
