#pragma once

#include <QLocale>
#include <QString>

// The ways numbers become text on the surfaces and in the controls, and the one way typed
// text becomes a number. Conversions that use the user's decimal separator take it from
// NumberText::locale(), which follows the system unless a test sets another.
namespace shell {

class NumberText {
public:
    static QLocale locale() { return locale_; }
    static void setLocale(const QLocale& l) { locale_ = l; }

    // A number as an item of Print: a blank (or the minus sign), the digits, a blank.
    static QString printItem(double v);
    // The shortest form, no blanks, the locale's separator: 3,5 / -2 / 60.
    static QString plain(double v);
    // Always a point, a blank for non-negative values, no zero before the point: " .05".
    static QString signedBlank(double v);
    // "0" digits always written, "#" digits only where significant; other characters are
    // copied as they stand. "##0.0" gives 3,5 for 3.5 on a German system.
    static QString format(double v, const QString& pattern);

private:
    static inline QLocale locale_ = QLocale::system();
};

// Reads a typed number with a point as decimal separator, up to the first character that is
// not part of a number; text that does not begin with a number reads as 0. The result can be
// infinite ("1e400"): callers that need a finite value check it.
double readNumber(const QString& text);

}  // namespace shell
