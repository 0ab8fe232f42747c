#pragma once

#include <optional>

// A crest or trough at the left end of the chain, on request: a bell of the given height
// centred `centre` after the start, `width` wide, cut off (end point back to 0) once more
// than `duration` has passed. Only one pulse at a time: a request is refused while another
// is waiting or running.
namespace welle {

struct PulseShape {
    double height;
    double centre;
    double width;
    double duration;
};

class PulseSource {
public:
    enum class Kind { Crest, Trough };

    explicit PulseSource(PulseShape shape) : shape_(shape) {}

    // Accepted only while no pulse is waiting or running.
    bool request(Kind kind);
    // At the start of a frame a waiting request starts, at time t.
    void beginFrame(double t);
    // The end point's displacement at time t while a pulse runs; once it is over, 0 once
    // more and the source is free again. Nothing while no pulse runs.
    std::optional<double> leftEnd(double t);

    bool busy() const { return state_ != State::Idle; }
    bool running() const { return state_ == State::Running; }
    double startTime() const { return start_; }
    // Forgets a waiting or running pulse.
    void cancel() { state_ = State::Idle; }

    double value(double sinceStart) const;

private:
    enum class State { Idle, Requested, Running };
    PulseShape shape_;
    State state_ = State::Idle;
    Kind kind_ = Kind::Crest;
    double start_ = 0;
};

}  // namespace welle
