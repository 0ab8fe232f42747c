/*
 * Turns text typed into the input boxes into numbers and verdicts. readTypedNumber scans an
 * optional sign, then digits with an optional point and exponent, and passes the unsigned span to
 * from_chars; an out-of-range result is replaced by infinity or zero. The length judges take the
 * absolute value and ask again on zero, infinity, or a pair the phase-step test rejects. The count
 * judge rounds and checks the range.
 */
#include "slitpattern/window/input_rules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "slitpattern/model/multi_slit.h"

namespace slitpattern {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars leaves the value untouched when it is out of range; the decimal exponent of the
// leading digit tells overflow from underflow. `digits` is "ddd.ddde±dd" without a sign.
double outOfRangeValue(std::string_view digits)
{
    const std::size_t e = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(0, e);
    // Positions count digits only, not the point. For "0.00012e-400" there is 1 digit before the
    // point, the first non-zero digit is at position 4, and the exponent is -400. The leading
    // digit's exponent is then 1 - 4 - 1 - 400 = -404, so the result is 0.
    long long digitsBeforePoint = 0, firstNonZero = -1, position = 0;
    bool pointSeen = false;
    for (const char c : mantissa) {
        if (c == '.') {
            pointSeen = true;
            continue;
        }
        if (firstNonZero < 0 && c != '0')
            firstNonZero = position;
        ++position;
        if (!pointSeen)
            ++digitsBeforePoint;
    }
    if (firstNonZero < 0)
        return 0;
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        // digits[j] exists, because readTypedNumber keeps an exponent only when a digit follows
        // it.
        const bool negative = digits[j] == '-';
        if (digits[j] == '-' || digits[j] == '+')
            ++j;
        // Saturates: any exponent this large is out of range either way.
        for (; j < digits.size() && exponent < 1'000'000'000; ++j)
            exponent = exponent * 10 + (digits[j] - '0');
        if (negative)
            exponent = -exponent;
    }
    const long long leadingDigitExponent = digitsBeforePoint - firstNonZero - 1 + exponent;
    return leadingDigitExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

LengthAnswer judgeLength(std::string_view text, bool (*fitsPhaseStep)(double, double),
                         double other)
{
    const TypedNumber n = readTypedNumber(text);
    const double v = std::fabs(n.value);
    // Text that is not a number reads as 0 and so asks again here.
    if (v == 0 || !std::isfinite(v) || !fitsPhaseStep(v, other))
        return {Verdict::AskAgain, 0};
    return {Verdict::Take, v};
}

}  // namespace

TypedNumber readTypedNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign stays outside the span, since from_chars accepts no '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digitCount = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digitCount;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digitCount;
    if (digitCount == 0)
        return {};
    // An exponent counts only when at least one digit follows it: "2e" reads as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // For " -1.5e3kg" the span is "1.5e3" and the result is {true, -1500}.
    const std::string_view digits = text.substr(start, i - start);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        value = outOfRangeValue(digits);
    (void)end;
    return {true, negative ? -value : value};
}

std::string numberAsDefaultText(double v)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

LengthAnswer judgeWavelength(std::string_view text, double currentSpacing)
{
    // The lambda swaps the pair because the check takes spacing first; judgeSpacing passes the
    // check directly, with the typed spacing first.
    return judgeLength(
        text, [](double wavelength, double spacing) { return phaseStepStaysFinite(spacing, wavelength); },
        currentSpacing);
}

LengthAnswer judgeSpacing(std::string_view text, double currentWavelength)
{
    return judgeLength(text, phaseStepStaysFinite, currentWavelength);
}

CountAnswer judgeSlitCount(std::string_view text)
{
    const TypedNumber n = readTypedNumber(text);
    if (!n.beginsWithNumber)
        return {Verdict::AskAgain, 0};
    // std::round takes halves away from zero, so "2.5" is judged as 3.
    const double rounded = std::round(n.value);
    if (!(rounded >= kMinSlits && rounded <= kMaxSlits))
        return {Verdict::AskAgainAfterMessage, 0};
    return {Verdict::Take, int(rounded)};
}

}  // namespace slitpattern
