#pragma once

#include "program.h"

// A program run without real time: a clock that stands still and a scheduler that a test,
// the snapshot command or a benchmark steps by hand. Every frame delay is zero.
namespace shell {

class StillClock final : public Clock {
public:
    float secondsSinceMidnight() override { return now; }
    float now = 36000.0f;
};

class HeadlessProgram {
public:
    explicit HeadlessProgram(ProgramSetup setup, std::uint64_t seed = 12345)
        : program(std::move(setup), Services{clock, scheduler, seed, [this] { ++quitRequests; }})
    {
    }

    // Runs posted steps until the scripts wait for the user; returns how many ran.
    int settle(int limit = 1'000'000) { return scheduler.runUntilIdle(limit); }

    StillClock clock;
    ManualScheduler scheduler;
    Program program;
    int quitRequests = 0;
};

}  // namespace shell
