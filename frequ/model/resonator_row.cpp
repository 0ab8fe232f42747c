/*
 * Steps a row of damped resonators driven by a sum of three cosines, and gives in closed form the
 * steady state that this stepping settles into. DrivingWeights fixes the cosine weights once from
 * the starting frequencies. ResonatorRow then advances all resonators one frame per call, with
 * that frame's slider values. SteadyState solves the same difference equation for a single complex
 * amplitude per cosine, so its swings match what the row reaches after the start has died away.
 */
#include "model/resonator_row.h"

#include <algorithm>
#include <cmath>

namespace frequ {

DrivingWeights DrivingWeights::forFrequencies(const DrivingFrequencies& f)
{
    DrivingWeights w;
    // Each weight is scaled by its frequency relative to f1: with the defaults 100, 200, 300 and
    // c1 = 0.3 this gives c2 = 0.6 and c3 = 0.9.
    w.c2 = w.c1 * f.f2 / f.f1;
    w.c3 = w.c1 * f.f3 / f.f1;
    return w;
}

ResonatorRow::ResonatorRow(const DrivingFrequencies& atStart)
    : weights_(DrivingWeights::forFrequencies(atStart))
{
    // One entry per resonator, 96 in all, so push_back in advance never has to reallocate.
    changes_.reserve(last - first + 1);
}

double ResonatorRow::driving(const DrivingFrequencies& f, double t) const
{
    return weights_.c1 * std::cos(f.f1 * t) + weights_.c2 * std::cos(f.f2 * t)
           + weights_.c3 * std::cos(f.f3 * t);
}

const std::vector<ResonatorChange>& ResonatorRow::advance(const DrivingFrequencies& f,
                                                          double damping)
{
    // The drive uses t from before the step, so frame k is driven at t = k dt, the same sampling
    // that SteadyState assumes.
    const double force = driving(f, t_);
    ++frames_;
    // Counting frames instead of summing steps keeps t exact over long runs.
    t_ = frames_ * dt;
    changes_.clear();
    for (int n = first; n <= last; ++n) {
        const auto k = static_cast<std::size_t>(n);
        const double w = naturalAngular(n);
        ResonatorChange c;
        c.n = n;
        c.oldX = x_[k];
        // Velocity first, then position with the new velocity; SteadyState's denominator is
        // derived from exactly this order.
        v_[k] -= dt * (force + damping * v_[k] + w * w * x_[k]);
        x_[k] += dt * v_[k];
        c.newX = x_[k];
        changes_.push_back(c);
    }
    return changes_;
}

SteadyState::SteadyState(const DrivingWeights& w, const DrivingFrequencies& f, double damping)
    : w_(w), f_(f), d_(damping)
{
}

std::complex<double> SteadyState::response(int n, double c, double f, double damping)
{
    constexpr double h = ResonatorRow::dt;
    const double w = ResonatorRow::naturalAngular(n);
    const std::complex<double> z = std::polar(1.0, f * h);
    // Putting x_k = X z^k into x[k+1] - 2x[k] + x[k-1] + h d (x[k] - x[k-1]) + h^2 w^2 x[k] = -h^2
    // c z^k, which is what the two update lines combine to, and dividing by z^(k-1) leaves this
    // quotient.
    return -h * h * c * z / ((z - 1.0) * (z - 1.0 + h * damping) + h * h * w * w * z);
}

double SteadyState::displacement(int n, long frame) const
{
    const auto part = [&](double c, double f) {
        // Each cosine's steady answer is the real part of its complex amplitude times z^frame; the
        // three answers add because the scheme is linear.
        return (response(n, c, f, d_) * std::polar(1.0, f * ResonatorRow::dt * frame)).real();
    };
    return part(w_.c1, f_.f1) + part(w_.c2, f_.f2) + part(w_.c3, f_.f3);
}

double SteadyState::swing(int n, long samples) const
{
    double largest = 0;
    for (long k = 0; k < samples; ++k)
        largest = std::max(largest, std::abs(displacement(n, k)));
    return largest;
}

}  // namespace frequ
