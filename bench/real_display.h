#pragma once

// What the benchmarks need to measure frames where a user sees them: an X server (Xvfb started
// here when the environment names no display), a round trip that returns once the server has
// processed every request sent before it, and the CPU time of this process and of the server.
namespace bench {

// Removes "--x11" (or "--x11=WIDTHxHEIGHT") from the arguments; with it, the benchmark runs on
// the display the environment names or, without one, on an Xvfb of its own of that size
// (3840 × 2160 when none is given: wide enough for a window at 200 % and its bare counterpart
// side by side). Call before the application exists.
void useX11IfAsked(int& argc, char** argv);

// True when the application draws to an X server.
bool onX11();

// Waits until the X server has handled everything sent so far; nothing when offscreen.
void serverRoundTrip();

// Microseconds of CPU spent by this process and, when its process is known, by the X server.
// The server's figure comes from /proc in clock ticks (10 ms), so only sums over many frames
// mean something.
double processCpuMicros();
double serverCpuMicros();

}  // namespace bench
