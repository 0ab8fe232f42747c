#include "model/reed_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frequ {

std::optional<Envelope> ForcingInput::envelope(std::string_view answer)
{
    if (answer == "h")
        return Envelope::Hard;
    if (answer == "w")
        return Envelope::Soft;
    return std::nullopt;
}

Forcing::Forcing(Envelope envelope, double fo, double ts)
    : envelope_(envelope), fo_(fo), ts_(ts), f0_(400000 / std::sqrt(ts)),
      omega_(2 * std::numbers::pi * fo)
{
}

double Forcing::operator()(double t) const
{
    if (envelope_ == Envelope::Hard)
        return t < ts_ ? f0_ * std::cos(omega_ * t) : 0;
    const double u = (t - ts_) / ts_;
    return f0_ * std::sin(omega_ * t) * std::exp(-2 * u * u);
}

namespace {

// Halves go to the even neighbour, so a band limit of 32.5 and one of 72.5 both round down.
int roundHalfEven(double v)
{
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2) != 0))
        return static_cast<int>(down) + 1;
    return static_cast<int>(down);
}

}  // namespace

ReedSelection ReedSelection::forFrequency(double fo)
{
    constexpr int last = ReedRow::reedCount - 1;
    // Reed 5 (fo - 10) is tuned to fo; the band reaches 20 reeds (4 Hz) to either side. The
    // limits are rounded once and clamped, so every reed between them is stepped exactly once.
    const double centre = 5 * (fo - 10);
    ReedSelection s;
    s.bandFirst = std::clamp(roundHalfEven(centre - 20), 0, last);
    s.bandLast = std::clamp(roundHalfEven(centre + 20), 0, last);
    for (int i = 0; i < s.bandFirst; i += 2)
        s.reeds.push_back(i);
    for (int i = s.bandFirst; i <= s.bandLast; ++i)
        s.reeds.push_back(i);
    for (int i = s.bandLast + 1; i <= last; i += 2)
        s.reeds.push_back(i);
    return s;
}

ReedRow::ReedRow(const Forcing& forcing)
    : forcing_(forcing), selection_(ReedSelection::forFrequency(forcing.frequency())),
      omega2_(reedCount), x_(reedCount, 0.0), v_(reedCount, 0.0), h_(reedCount, 0.0),
      m_(reedCount, 0.0)
{
    for (int i = 0; i < reedCount; ++i) {
        const double w = 2 * std::numbers::pi * naturalFrequency(i);
        omega2_[static_cast<std::size_t>(i)] = w * w;
    }
    changes_.reserve(selection_.reeds.size());
}

const std::vector<ReedChange>& ReedRow::advance()
{
    // The frame after the one that reached 1.2 TS is the first to track maxima.
    tracking_ = tracking_ || steadyReached();
    lastForcing_ = forcing_(t_);
    ++frames_;
    // Counting frames instead of summing steps keeps t exact over long runs.
    t_ = frames_ * dt;
    changes_.clear();
    for (int i : selection_.reeds) {
        const auto k = static_cast<std::size_t>(i);
        ReedChange c;
        c.index = i;
        c.oldX = x_[k];
        v_[k] -= dt * (lastForcing_ + omega2_[k] * x_[k]);
        x_[k] += dt * v_[k];
        c.newX = x_[k];
        if (tracking_) {
            if (std::abs(x_[k]) > h_[k]) {
                m_[k] = h_[k];
                h_[k] = std::abs(x_[k]);
            }
            c.maxima = true;
            c.previousMax = m_[k];
            c.largestMax = h_[k];
        }
        changes_.push_back(c);
    }
    return changes_;
}

}  // namespace frequ
