/*
 * Turns doubles into the program's number texts and reads typed text back. plain, printItem and
 * signedBlank all start from shortestDigits, which rewrites Qt's 15-digit 'g' form; format rounds
 * and pads on its own and uses shortestDigits only for NaN and infinities. The separator comes
 * from NumberText::locale() everywhere except signedBlank, which keeps a point.
 */
#include "number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace shell {
namespace {

// Up to 15 significant digits, as double-precision values print, with the trailing zeros of
// the fraction removed; large and tiny values in the E notation ("1E+16", "1E-07").
QString shortestDigits(double v, QChar separator)
{
    if (!std::isfinite(v))
        return std::isnan(v) ? QStringLiteral("NaN") : (v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    if (v == 0)
        return QStringLiteral("0");
    // The 'g' form writes its exponent in lower case, as in "1e-07"; it is split off here and
    // rebuilt as "E-07", always with a sign and at least two digits.
    QString s = QString::number(v, 'g', 15);
    QString mantissa = s, exponent;
    if (const auto e = s.indexOf(u'e'); e >= 0) {
        mantissa = s.left(e);
        const int ex = s.mid(e + 1).toInt();
        exponent = QStringLiteral("E%1%2").arg(QChar(ex < 0 ? u'-' : u'+')).arg(std::abs(ex), 2, 10, QChar(u'0'));
    }
    // Zeros are chopped only after a point, so "100" keeps its zeros while "3.0" becomes "3".
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    mantissa.replace(u'.', separator);
    return mantissa + exponent;
}

QChar localeSeparator()
{
    const QString dp = NumberText::locale().decimalPoint();
    return dp.isEmpty() ? QChar(u'.') : dp.front();
}

}  // namespace

QString NumberText::plain(double v)
{
    return shortestDigits(v, localeSeparator());
}

QString NumberText::printItem(double v)
{
    const QString digits = plain(v);
    // Non-negative values get a blank where a minus would stand, and every item gets a trailing
    // blank: 3.5 gives " 3.5 ", -2 gives "-2 ".
    return (digits.startsWith(u'-') ? digits : u' ' + digits) + u' ';
}

QString NumberText::signedBlank(double v)
{
    // Example: -0.05 gives "-0.05", then "0.05", then ".05" without its zero, and finally "-.05".
    QString digits = shortestDigits(v, u'.');
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return (negative ? u'-' : u' ') + digits;
}

QString NumberText::format(double v, const QString& pattern)
{
    // Split the pattern into literal text before and after the digit field.
    qsizetype first = -1, last = -1;
    // Any '#', '0' or '.' counts, so the field runs from the first such character to the last, and
    // anything between them belongs to the field.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'#' || c == u'0' || c == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first), suffix = pattern.mid(last + 1);
    const QString field = pattern.mid(first, last - first + 1);
    const qsizetype point = field.indexOf(u'.');
    const QString intPart = point < 0 ? field : field.left(point);
    const QString fracPart = point < 0 ? QString() : field.mid(point + 1);
    const int minInt = static_cast<int>(intPart.count(u'0'));
    const int maxFrac = static_cast<int>(fracPart.count(u'0') + fracPart.count(u'#'));
    const int minFrac = static_cast<int>(fracPart.count(u'0'));

    if (!std::isfinite(v))
        return prefix + shortestDigits(v, localeSeparator()) + suffix;

    // Round half away from zero at the last digit the pattern keeps.
    const double scale = std::pow(10.0, maxFrac);
    // With "##0.0" and 3.5, minInt, maxFrac and minFrac are all 1, scale is 10, and round(35)/10
    // gives 3.5. The sign is set aside here and put back at the end.
    const double rounded = std::round(std::fabs(v) * scale) / scale;
    std::string fixed = QString::number(rounded, 'f', maxFrac).toStdString();
    std::string whole = fixed, fraction;
    if (const auto p = fixed.find('.'); p != std::string::npos) {
        whole = fixed.substr(0, p);
        fraction = fixed.substr(p + 1);
    }
    // A lone zero is dropped and padded back only up to minInt, so "#.##" writes 0.25 as ".25"
    // while "0.##" writes "0.25".
    if (whole == "0")
        whole.clear();
    while (static_cast<int>(whole.size()) < minInt)
        whole.insert(whole.begin(), '0');
    // Fraction zeros beyond the '0' count are trimmed: "0.0#" writes 1.5 as "1.5".
    while (static_cast<int>(fraction.size()) > minFrac && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    QString body = QString::fromStdString(whole);
    if (!fraction.empty())
        body += localeSeparator() + QString::fromStdString(fraction);
    // A value that rounds to zero gets no sign: -0.04 with "0.#" gives "0", not "-0".
    const bool negative = v < 0 && rounded != 0;
    return prefix + (negative ? QStringLiteral("-") : QString()) + body + suffix;
}

double readNumber(const QString& text)
{
    const std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number += s[i++];
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        number += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            number += s[i++];
            ++digits;
        }
    }
    // Text with no digit, such as "-", "." or "abc", reads as 0; ".5" reads as 0.5.
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it; "D" is the old double-precision marker.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t expStart = j;
        // At most six exponent digits are taken. An exponent letter with no digits after it is
        // left out, so "5e" reads as 5, while "2D3" reads as 2000.
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && j - expStart < 6)
            exponent += s[j++];
        if (j > expStart)
            number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace shell
