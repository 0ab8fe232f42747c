/*
 * Drives each pulse from idle to requested to running and back to idle. request marks it,
 * beginFrame stamps the start time, and leftEnd gives the bell's height until the duration has
 * passed.
 */
#include "pulse.h"

#include <cmath>

namespace welle {

bool PulseSource::request(Kind kind)
{
    if (busy())
        return false;
    kind_ = kind;
    state_ = State::Requested;
    return true;
}

void PulseSource::beginFrame(double t)
{
    if (state_ != State::Requested)
        return;
    state_ = State::Running;
    start_ = t;
}

double PulseSource::value(double sinceStart) const
{
    const double u = (sinceStart - shape_.centre) / shape_.width;
    const double bell = shape_.height * std::exp(-u * u);
    // A trough is the same bell turned downward.
    return kind_ == Kind::Crest ? bell : -bell;
}

std::optional<double> PulseSource::leftEnd(double t)
{
    if (state_ != State::Running)
        return std::nullopt;
    const double since = t - start_;
    // The first frame past the duration yields 0 and frees the source, so the end point is set
    // back once before leftEnd yields nothing.
    if (since > shape_.duration) {
        state_ = State::Idle;
        return 0.0;
    }
    return value(since);
}

}  // namespace welle
