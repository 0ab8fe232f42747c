/*
 * Holds the hand-drawn values and their drawn flags per column, so draw, fillGaps and analyse
 * share one record. Once analyse has set analysed_, draw refuses every column.
 */
#include "hand_curve.h"

namespace fourier {

HandCurve::HandCurve() : basis_(lastColumn, lastColumn, harmonics) {}

bool HandCurve::draw(int column, double value)
{
    if (analysed_ || column < firstDrawable || column > lastColumn || drawn_[std::size_t(column)])
        return false;
    drawn_[std::size_t(column)] = true;
    f_[std::size_t(column)] = value;
    return true;
}

bool HandCurve::drawn(int column) const
{
    return column >= 0 && column <= lastColumn && drawn_[std::size_t(column)];
}

double HandCurve::value(int column) const
{
    return column >= 0 && column <= lastColumn ? f_[std::size_t(column)] : 0.0;
}

void HandCurve::reach(int column)
{
    if (column > completeAfter)
        complete_ = true;
}

std::vector<int> HandCurve::fillGaps()
{
    std::vector<int> filled;
    for (int i = firstDrawable; i <= lastFilled; ++i)
        if (!drawn_[std::size_t(i)]) {
            drawn_[std::size_t(i)] = true;
            // Column 7 is never drawn and stays 0, so a gap at column 8 becomes 0. A run of gaps
            // copies the last drawn value forward: a value of 12 at column 30 fills empty columns
            // 31 and 32 with 12.
            f_[std::size_t(i)] = f_[std::size_t(i - 1)];
            filled.push_back(i);
        }
    return filled;
}

void HandCurve::analyse()
{
    const std::vector<double> f(f_.begin(), f_.end());
    // Columns 6 and 7 always count as 0. Example: a curve of 10 in every column 8..121 sums to
    // 1140, giving a mean of 1.14.
    mean_ = meanOf(f, firstAnalysed, lastColumn, 1000);
    for (int n = 1; n <= harmonics; ++n) {
        a_[std::size_t(n)] = basis_.cosineCoefficient(f, n, firstAnalysed, lastColumn, 500);
        b_[std::size_t(n)] = basis_.sineCoefficient(f, n, firstAnalysed, lastColumn, 500);
    }
    analysed_ = true;
}

double HandCurve::synthesis(int x) const
{
    double sum = mean_;
    for (int n = 1; n <= harmonics; ++n)
        sum += a_[std::size_t(n)] * basis_.cosine(x, n) + b_[std::size_t(n)] * basis_.sine(x, n);
    return sum;
}

}  // namespace fourier
