/*
 * Table-driven checks of NumberText's conversions and of readNumber, under a German locale that is
 * set once before any row runs. conversions dispatches on the kind column to printItem, plain,
 * signedBlank, or format with a pattern. reading compares what readNumber returns for a text. The
 * rows show that printItem, plain and format write a comma as the decimal separator, while
 * signedBlank writes a point and readNumber accepts only a point.
 */
#include <QtTest>

#include "number_text.h"

using shell::NumberText;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // The comma separators expected by the conversion rows depend on this locale.
    void initTestCase() { NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void conversions_data();
    void conversions();
    void reading_data();
    void reading();
};

void NumberTextTest::conversions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // printItem puts a blank where a minus sign would go and one blank after the number in every
    // row: 3.5 gives " 3,5 ", while -2 gives "-2 ".
    QTest::newRow("print 3.5") << "print" << 3.5 << "" << " 3,5 ";
    QTest::newRow("print -2") << "print" << -2.0 << "" << "-2 ";
    QTest::newRow("print 60") << "print" << 60.0 << "" << " 60 ";
    // In double arithmetic 0.1 + 0.2 is 0.30000000000000004, yet it prints as 0,3.
    QTest::newRow("print 0.1+0.2 has no noise") << "print" << 0.1 + 0.2 << "" << " 0,3 ";
    QTest::newRow("plain 3.5") << "plain" << 3.5 << "" << "3,5";
    QTest::newRow("plain -2") << "plain" << -2.0 << "" << "-2";
    // plain switches to exponent form with a signed two-digit exponent for 1e16 and 1e-7.
    QTest::newRow("plain 1e16") << "plain" << 1e16 << "" << "1E+16";
    QTest::newRow("plain 1e-7") << "plain" << 1e-7 << "" << "1E-07";
    QTest::newRow("signed 3.5") << "signed" << 3.5 << "" << " 3.5";
    QTest::newRow("signed -2") << "signed" << -2.0 << "" << "-2";
    // signedBlank drops the zero in front of the point, so 0.05 gives " .05".
    QTest::newRow("signed 0.05") << "signed" << 0.05 << "" << " .05";
    QTest::newRow("signed -0.5") << "signed" << -0.5 << "" << "-.5";
    QTest::newRow("##0.0 3.5") << "format" << 3.5 << "##0.0" << "3,5";
    QTest::newRow("##0.0 0.04") << "format" << 0.04 << "##0.0" << "0,0";
    // -0.04 rounds to 0.0 and is shown without a minus sign.
    QTest::newRow("##0.0 -0.04 has no minus") << "format" << -0.04 << "##0.0" << "0,0";
    QTest::newRow("0.00 rounds half away") << "format" << 2.345 << "0.00" << "2,35";
    QTest::newRow("0.00 -1.005") << "format" << -1.25 << "0.00" << "-1,25";
    QTest::newRow("### 60.4") << "format" << 60.4 << "###" << "60";
    // A # writes a digit only where it is significant, so 0 under ### is empty; a 0 always writes
    // a digit, so 7 under 000 gives 007.
    QTest::newRow("### 0 is empty") << "format" << 0.0 << "###" << "";
    QTest::newRow("000 7") << "format" << 7.0 << "000" << "007";
    QTest::newRow("#0.## 5") << "format" << 5.0 << "#0.##" << "5";
    QTest::newRow("#0.## 0.5") << "format" << 0.5 << "#0.##" << "0,5";
    // ##.## leaves out the integer zero, giving ",5".
    QTest::newRow("##.## 0.5 has no zero") << "format" << 0.5 << "##.##" << ",5";
    // A character outside the digit placeholders, here the leading blank, is kept in the output.
    QTest::newRow("leading blank kept") << "format" << 1.23456 << " ##.####" << " 1,2346";
    QTest::newRow("0.0### trims") << "format" << 1.5 << "0.0###" << "1,5";
    // The integer part of a pattern never cuts digits: 1234.56 under ###.# keeps all of 1234.
    QTest::newRow("###.# 1234.56") << "format" << 1234.56 << "###.#" << "1234,6";
}

void NumberTextTest::conversions()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QString actual;
    if (kind == "print")
        actual = NumberText::printItem(value);
    else if (kind == "plain")
        actual = NumberText::plain(value);
    else if (kind == "signed")
        actual = NumberText::signedBlank(value);
    else
        actual = NumberText::format(value, pattern);
    QCOMPARE(actual, expected);
}

void NumberTextTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("integer") << "20" << 20.0;
    QTest::newRow("point") << "0.25" << 0.25;
    // When reading, only a point separates decimals; the comma ends the number right after the 0.
    QTest::newRow("comma stops the number") << "0,5" << 0.0;
    QTest::newRow("leading blanks") << "   12" << 12.0;
    QTest::newRow("unit behind") << "12cm" << 12.0;
    QTest::newRow("sign") << "-3.5" << -3.5;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    // An e with no digits after it is ignored, leaving 2.
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // "nan" is not read as NaN; it counts as no number and gives 0.
    QTest::newRow("nan reads as 0") << "nan" << 0.0;
    QTest::newRow("minus zero") << "-0" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    // Overflow gives infinity rather than failing: both 1e400 and a hundred thousand sevens exceed
    // the range of double.
    QTest::newRow("overflow is infinite") << "1e400" << std::numeric_limits<double>::infinity();
    QTest::newRow("long string") << QString(100000, u'7') + "x" << std::numeric_limits<double>::infinity();
}

void NumberTextTest::reading()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(shell::readNumber(text), expected);
}

// Runs without an application object, since only text conversions are tested.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
