#pragma once

#include "fourier_basis.h"

#include <array>
#include <vector>

// A curve drawn by hand, one value per column of five screen units, analysed over a period
// of 121 columns into its mean and 60 cosine and 60 sine coefficients and put together again.
namespace fourier {

class HandCurve {
public:
    static constexpr int firstDrawable = 8;     // columns left of the field stay 0
    static constexpr int lastFilled = 120;
    static constexpr int lastColumn = 121;
    static constexpr int firstAnalysed = 6;
    static constexpr int completeAfter = 110;   // reaching a column beyond it completes the curve
    static constexpr int harmonics = 60;

    HandCurve();

    // A column takes only its first value; a value of 0 counts as drawn.
    bool draw(int column, double value);
    bool drawn(int column) const;
    double value(int column) const;
    // The pointer reached `column`, drawing or not.
    void reach(int column);
    bool complete() const { return complete_; }

    // Every empty column of 8..120 takes the value of its left neighbour; returns the columns
    // so filled, left to right.
    std::vector<int> fillGaps();

    // Analysis of columns 6..121: mean = sum / 1000, a_n and b_n = sums / 500.
    void analyse();
    bool analysed() const { return analysed_; }
    double mean() const { return mean_; }
    double cosineCoefficient(int n) const { return a_[std::size_t(n)]; }
    double sineCoefficient(int n) const { return b_[std::size_t(n)]; }
    // m + sum over n of (a_n C[x][n] + b_n S[x][n]).
    double synthesis(int x) const;

private:
    FourierBasis basis_;
    std::array<double, lastColumn + 1> f_{};
    std::array<bool, lastColumn + 1> drawn_{};
    bool complete_ = false;
    bool analysed_ = false;
    double mean_ = 0;
    std::array<double, harmonics + 1> a_{};
    std::array<double, harmonics + 1> b_{};
};

}  // namespace fourier
