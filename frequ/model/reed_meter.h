#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The reed frequency meter: 101 undamped reeds tuned from 10 Hz to 30 Hz in steps of 0.2 Hz,
// all driven by one forcing of frequency fo that is switched on for a time TS, either hard
// (rectangular) or soft (Gaussian). Units are those of the window's script: x in the units
// that the row scales by 0.05 to logical units, t in seconds.
namespace frequ {

enum class Envelope { Hard, Soft };

// What the three input boxes accept. The texts have already been read as numbers; a value
// that is not finite is never accepted.
struct ForcingInput {
    static constexpr double minFrequency = 14, maxFrequency = 27;   // Hz
    static constexpr double minDuration = 0.2, maxDuration = 3;     // s

    // Exactly "h" or "w", lower case.
    static std::optional<Envelope> envelope(std::string_view answer);
    static bool acceptsFrequency(double fo) { return fo >= minFrequency && fo <= maxFrequency; }
    static bool acceptsDuration(double ts) { return ts >= minDuration && ts <= maxDuration; }
};

// The forcing F(t), with amplitude F0 = 400000 / sqrt(TS): a short packet hits harder.
class Forcing {
public:
    Forcing(Envelope envelope, double fo, double ts);
    double operator()(double t) const;
    double amplitude() const { return f0_; }
    Envelope envelope() const { return envelope_; }
    double frequency() const { return fo_; }
    double duration() const { return ts_; }

private:
    Envelope envelope_;
    double fo_, ts_, f0_, omega_;
};

// The reeds stepped in a frame: every second reed below and above the dense band, and every
// reed of the band, which covers +-4 Hz round fo. Each reed appears at most once.
struct ReedSelection {
    int bandFirst = 0;                 // first reed of the dense band
    int bandLast = 0;                  // last reed of the dense band
    std::vector<int> reeds;            // in stepping order: below, band, above

    static ReedSelection forFrequency(double fo);
};

// What one reed did in a frame, for wiping and drawing it.
struct ReedChange {
    int index = 0;
    double oldX = 0;
    double newX = 0;
    bool maxima = false;        // the envelope phase is on: the green maxima are drawn
    double previousMax = 0;     // m_i, where the green dots were
    double largestMax = 0;      // h_i, where they are now
};

class ReedRow {
public:
    static constexpr int reedCount = 101;
    static constexpr double dt = 0.002;          // s per frame
    static constexpr double steadyFactor = 1.2;  // maxima are tracked from t >= 1.2 TS on

    explicit ReedRow(const Forcing& forcing);

    static double naturalFrequency(int i) { return 10 + 0.2 * i; }

    // One frame: the forcing at the current t, t advanced, every selected reed stepped once.
    // The returned changes stay valid until the next call.
    const std::vector<ReedChange>& advance();

    double time() const { return t_; }
    long frames() const { return frames_; }
    // The forcing value this frame drew, taken before t advanced.
    double lastForcing() const { return lastForcing_; }
    bool tracksMaxima() const { return tracking_; }
    // True once the forcing is over enough that the maxima are tracked from the next frame.
    bool steadyReached() const { return t_ >= steadyFactor * forcing_.duration(); }

    double displacement(int i) const { return x_[static_cast<std::size_t>(i)]; }
    double largestSwing(int i) const { return h_[static_cast<std::size_t>(i)]; }
    const ReedSelection& selection() const { return selection_; }
    const Forcing& forcing() const { return forcing_; }

private:
    Forcing forcing_;
    ReedSelection selection_;
    std::vector<double> omega2_, x_, v_, h_, m_;
    std::vector<ReedChange> changes_;
    double t_ = 0;
    long frames_ = 0;
    double lastForcing_ = 0;
    bool tracking_ = false;
};

// Screen positions in the window's logical units.
struct ReedGeometry {
    static double reedX(int i) { return 10 + 6 * i; }
    static double reedY(double x) { return 230 - 0.05 * x; }
    static double forcingX(double t) { return 10 + 200 * t; }
    static double forcingY(double f) { return 70 - f / 20000; }
};

}  // namespace frequ
