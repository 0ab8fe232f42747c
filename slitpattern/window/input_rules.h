#pragma once

#include <string>
#include <string_view>

// What the program makes of a typed answer in its three input boxes. Plain C++ so the rules
// can be checked without opening a window.
namespace slitpattern {

struct TypedNumber {
    bool beginsWithNumber = false;
    double value = 0;   // may be infinite ("1e400"), never NaN
};

// Reads a number with a point as decimal separator, after leading blanks, up to the first
// character that is not part of a number; text that does not begin with a number reads as 0.
TypedNumber readTypedNumber(std::string_view text);

// The shortest text that reads back as the same value, for the box's default answer.
std::string numberAsDefaultText(double v);

enum class Verdict { Take, AskAgain, AskAgainAfterMessage };

struct LengthAnswer {
    Verdict verdict;
    double value;   // meaningful with Take
};
struct CountAnswer {
    Verdict verdict;
    int value;
};

// Wavelength and slit spacing: not a number, zero, or non-finite asks again; a negative value
// counts as its absolute value; a pair that would overflow the phase step asks again.
LengthAnswer judgeWavelength(std::string_view text, double currentSpacing);
LengthAnswer judgeSpacing(std::string_view text, double currentWavelength);

// Slit count: text that is not a number asks again; a number is rounded and must lie in 2..7,
// otherwise the message comes first.
CountAnswer judgeSlitCount(std::string_view text);

}  // namespace slitpattern
