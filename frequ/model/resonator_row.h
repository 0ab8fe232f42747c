#pragma once

#include <array>
#include <complex>
#include <vector>

// A row of damped resonators n = 5 ... 100 with natural angular frequency 4 n, driven all by
// the sum of three cosines. Frequencies here are angular frequencies in model time units: a
// driving frequency f excites the resonator with 4 n = f.
namespace frequ {

struct DrivingFrequencies {
    double f1 = 100, f2 = 200, f3 = 300;
};

// The weights of the three cosines. The second and third grow with their frequency so that the
// damping, which grows with velocity, does not leave the high resonators behind. They are
// fixed from the frequencies at the start of a run.
struct DrivingWeights {
    double c1 = 0.3, c2 = 0.6, c3 = 0.9;
    static DrivingWeights forFrequencies(const DrivingFrequencies& f);
};

struct ResonatorChange {
    int n = 0;
    double oldX = 0;
    double newX = 0;
};

class ResonatorRow {
public:
    static constexpr int first = 5;
    static constexpr int last = 100;
    static constexpr double dt = 0.001;

    // A run starts at rest, with the weights taken from these frequencies.
    explicit ResonatorRow(const DrivingFrequencies& atStart);

    static double naturalAngular(int n) { return 4.0 * n; }
    double driving(const DrivingFrequencies& f, double t) const;

    // One frame with the slider values of this frame: the driving term at the current t, t
    // advanced, every resonator stepped. The changes stay valid until the next call.
    const std::vector<ResonatorChange>& advance(const DrivingFrequencies& f, double damping);

    double time() const { return t_; }
    long frames() const { return frames_; }
    double displacement(int n) const { return x_[static_cast<std::size_t>(n)]; }
    const DrivingWeights& weights() const { return weights_; }

private:
    DrivingWeights weights_;
    std::array<double, last + 1> x_{}, v_{};
    std::vector<ResonatorChange> changes_;
    double t_ = 0;
    long frames_ = 0;
};

// The steady state that the stepping scheme itself settles into under constant sliders: for a
// drive c cos(f k dt) the displacement becomes Re(X z^k) with z = exp(i f dt). Solving the
// scheme's recurrence instead of the differential equation keeps the small frequency shift of
// the finite time step, which at dt = 0.001 visibly lowers the swing of the high resonators.
class SteadyState {
public:
    SteadyState(const DrivingWeights& w, const DrivingFrequencies& f, double damping);

    // Complex amplitude of resonator n's answer to one cosine of weight c and frequency f.
    static std::complex<double> response(int n, double c, double f, double damping);
    // Displacement of resonator n after `frame` frames (t = frame * dt).
    double displacement(int n, long frame) const;
    // Largest |x| of resonator n over the first `samples` frames of the steady state.
    double swing(int n, long samples) const;

private:
    DrivingWeights w_;
    DrivingFrequencies f_;
    double d_;
};

// Screen positions in the window's logical units.
struct ResonatorGeometry {
    static double resonatorX(int n) { return 10 + 5 * n; }
    static double resonatorY(double x) { return 200 + 100000 * x; }
    static double frequencyX(double f) { return 10 + 1.25 * f; }
    static constexpr double unitsPerDisplacement = 100000;
};

}  // namespace frequ
