/*
 * Table-driven checks of the input rules. They cover readTypedNumber reading the leading number of
 * typed text, the round trip through numberAsDefaultText, and the verdicts for wavelength, spacing
 * and slit count. Each _data function fills rows that the slot of the same name fetches and
 * compares.
 */
#include <QtTest>

#include <cmath>
#include <string>

#include "slitpattern/window/input_rules.h"

using slitpattern::Verdict;

// Lets Verdict serve as a QTest column type.
Q_DECLARE_METATYPE(Verdict)

namespace {

// 5000 nines must saturate to infinity, a 1 after 4000 zeros must underflow to 0, and 100000
// letters must still read as no number.
const std::string kLongDigits(5000, '9');
const std::string kLongTinyFraction = "0." + std::string(4000, '0') + "1";
const std::string kLongLetters(100000, 'x');

}  // namespace

class InputRulesTest : public QObject {
    Q_OBJECT
private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void defaultTextReadsBack();
    void wavelengthAndSpacing_data();
    void wavelengthAndSpacing();
    void slitCount_data();
    void slitCount();
};

void InputRulesTest::readsLeadingNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    const double inf = INFINITY;
    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    // Unlike strtod, spelled-out nan and inf do not count as numbers.
    QTest::newRow("nan is no number") << QByteArray("nan") << false << 0.0;
    QTest::newRow("inf is no number") << QByteArray("inf") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
    QTest::newRow("plain") << QByteArray("0.002") << true << 0.002;
    QTest::newRow("leading blanks") << QByteArray("  \t0.5") << true << 0.5;
    QTest::newRow("stops at letter") << QByteArray("12abc") << true << 12.0;
    // The comma ends the number after "0", so this text is a number whose value is 0, which the
    // verdicts later refuse.
    QTest::newRow("comma stops") << QByteArray("0,5") << true << 0.0;
    QTest::newRow("no leading zero") << QByteArray(".25") << true << 0.25;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("plus sign") << QByteArray("+3") << true << 3.0;
    QTest::newRow("negative") << QByteArray("-1.5e3x") << true << -1500.0;
    // An incomplete exponent is dropped and the mantissa still counts.
    QTest::newRow("exponent without digits") << QByteArray("2e") << true << 2.0;
    QTest::newRow("exponent sign without digits") << QByteArray("2e+") << true << 2.0;
    // Only the zero before the x is read; hex is not recognised.
    QTest::newRow("hex prefix reads its zero") << QByteArray("0x10") << true << 0.0;
    // Out-of-range values saturate to ±infinity or 0 and still count as numbers.
    QTest::newRow("overflow") << QByteArray("1e400") << true << inf;
    QTest::newRow("negative overflow") << QByteArray("-1e400") << true << -inf;
    QTest::newRow("underflow") << QByteArray("1e-400") << true << 0.0;
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << true << inf;
    QTest::newRow("mantissa above 1 overflows") << QByteArray("1000e306") << true << inf;
    QTest::newRow("fraction underflows") << QByteArray("0.000001e-320") << true << 0.0;
    QTest::newRow("zeros with huge exponent") << QByteArray("0.000e999") << true << 0.0;
    // The mantissa's scale brings the exponent back into range: 1e-5 × 1e310 = 1e305.
    QTest::newRow("tiny mantissa, big exponent") << QByteArray("0.00001e310") << true << 1e305;
    QTest::newRow("long digits") << QByteArray::fromStdString(kLongDigits) << true << inf;
    QTest::newRow("long fraction") << QByteArray::fromStdString(kLongTinyFraction) << true << 0.0;
    QTest::newRow("long letters") << QByteArray::fromStdString(kLongLetters) << false << 0.0;
}

void InputRulesTest::readsLeadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    const slitpattern::TypedNumber n = slitpattern::readTypedNumber(text.toStdString());
    QCOMPARE(n.beginsWithNumber, number);
    QCOMPARE(n.value, value);
}

void InputRulesTest::defaultTextReadsBack()
{
    // Every value written as default text must read back exactly, including 1.0 / 3, whose digits
    // never end.
    for (double v : {0.002, 0.02, 0.5, 1e-7, 123456.789, 1e300, 1.0 / 3}) {
        const std::string text = slitpattern::numberAsDefaultText(v);
        QCOMPARE(slitpattern::readTypedNumber(text).value, v);
    }
}

void InputRulesTest::wavelengthAndSpacing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Verdict>("wavelengthVerdict");
    QTest::addColumn<Verdict>("spacingVerdict");
    QTest::addColumn<double>("value");
    // The other quantity keeps its default: g = 0.02 for the wavelength, lambda = 0.002 for g.
    const Verdict take = Verdict::Take, again = Verdict::AskAgain;
    QTest::newRow("empty") << QByteArray("") << again << again << 0.0;
    QTest::newRow("letters") << QByteArray("Licht") << again << again << 0.0;
    // Zero, non-finite and unreadable input all ask again for both quantities.
    QTest::newRow("zero") << QByteArray("0") << again << again << 0.0;
    QTest::newRow("minus zero") << QByteArray("-0") << again << again << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << again << again << 0.0;
    QTest::newRow("1e400") << QByteArray("1e400") << again << again << 0.0;
    QTest::newRow("long digits") << QByteArray::fromStdString(kLongDigits) << again << again << 0.0;
    QTest::newRow("long letters") << QByteArray::fromStdString(kLongLetters) << again << again << 0.0;
    QTest::newRow("long tiny fraction") << QByteArray::fromStdString(kLongTinyFraction) << again
                                        << again << 0.0;
    QTest::newRow("comma reads as zero") << QByteArray("0,5") << again << again << 0.0;
    // The sign is dropped rather than refused.
    QTest::newRow("negative taken as absolute") << QByteArray("-0.5") << take << take << 0.5;
    QTest::newRow("plain") << QByteArray("0.003") << take << take << 0.003;
    QTest::newRow("trailing unit ignored") << QByteArray("2 mm") << take << take << 2.0;
    // Phase step 360 g / lambda: a tiny wavelength or a huge spacing would overflow it.
    QTest::newRow("1e-307") << QByteArray("1e-307") << again << take << 1e-307;
    // As a spacing, 1e306 / 0.002 is already 5e308, while as a wavelength the ratio is tiny.
    QTest::newRow("1e306") << QByteArray("1e306") << take << again << 1e306;
}

void InputRulesTest::wavelengthAndSpacing()
{
    QFETCH(QByteArray, text);
    QFETCH(Verdict, wavelengthVerdict);
    QFETCH(Verdict, spacingVerdict);
    QFETCH(double, value);
    const auto wavelength = slitpattern::judgeWavelength(text.toStdString(), 0.02);
    const auto spacing = slitpattern::judgeSpacing(text.toStdString(), 0.002);
    QCOMPARE(wavelength.verdict, wavelengthVerdict);
    QCOMPARE(spacing.verdict, spacingVerdict);
    // Only taken answers are checked for their value; the 0 in the other rows is not compared.
    if (wavelengthVerdict == Verdict::Take)
        QCOMPARE(wavelength.value, value);
    if (spacingVerdict == Verdict::Take)
        QCOMPARE(spacing.value, value);
}

void InputRulesTest::slitCount_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("value");
    // A text that holds no number asks again silently, while a number outside 2..7 asks again
    // after a message.
    const Verdict take = Verdict::Take, again = Verdict::AskAgain,
                  message = Verdict::AskAgainAfterMessage;
    QTest::newRow("empty") << QByteArray("") << again << 0;
    QTest::newRow("letters") << QByteArray("sieben") << again << 0;
    QTest::newRow("nan") << QByteArray("nan") << again << 0;
    QTest::newRow("long letters") << QByteArray::fromStdString(kLongLetters) << again << 0;
    QTest::newRow("zero") << QByteArray("0") << message << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << message << 0;
    QTest::newRow("one") << QByteArray("1") << message << 0;
    QTest::newRow("eight") << QByteArray("8") << message << 0;
    QTest::newRow("negative") << QByteArray("-3") << message << 0;
    // Infinite and huge counts are numbers out of range, so they get the message, not a silent
    // retry.
    QTest::newRow("1e400") << QByteArray("1e400") << message << 0;
    QTest::newRow("long digits") << QByteArray::fromStdString(kLongDigits) << message << 0;
    QTest::newRow("lowest") << QByteArray("2") << take << 2;
    QTest::newRow("highest") << QByteArray("7") << take << 7;
    // Rounding comes before the range check and rounds halves up: 3.6 gives 4, 7.5 gives 8 and is
    // refused, 1.49 gives 1 and is refused.
    QTest::newRow("rounded down") << QByteArray("7.4") << take << 7;
    QTest::newRow("rounded up") << QByteArray("3.6") << take << 4;
    QTest::newRow("rounds to 1") << QByteArray("1.49") << message << 0;
    QTest::newRow("rounds to 8") << QByteArray("7.5") << message << 0;
    // Text after the number is ignored, as for the lengths.
    QTest::newRow("number then text") << QByteArray("5 Spalten") << take << 5;
}

void InputRulesTest::slitCount()
{
    QFETCH(QByteArray, text);
    QFETCH(Verdict, verdict);
    QFETCH(int, value);
    const auto answer = slitpattern::judgeSlitCount(text.toStdString());
    QCOMPARE(answer.verdict, verdict);
    if (verdict == Verdict::Take)
        QCOMPARE(answer.value, value);
}

// Runs the slots without an application object, since the rules need none. The moc include is
// required because the Q_OBJECT class lives in this file.
QTEST_APPLESS_MAIN(InputRulesTest)
#include "input_rules_test.moc"
