// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/numbers.h"

#include <QTest>

#include <limits>

// The number reader that every numeric field goes through, under the user's locale.
class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void readsPlainNumbersInTheLocale_data();
    void readsPlainNumbersInTheLocale();
    void refusesWhatIsNotAPlainFiniteNumber_data();
    void refusesWhatIsNotAPlainFiniteNumber();
    void refusesTextsBeyondTheLongestItReads();
    void showsNumbersWithTheLocaleSeparator_data();
    void showsNumbersWithTheLocaleSeparator();
    void shortestTextsReadBackToTheSameDouble_data();
    void shortestTextsReadBackToTheSameDouble();
};

namespace {

// The three differ where reading can go wrong: Italian has a decimal comma and groups with points,
// English has a decimal point, and Swedish has a decimal comma and writes its minus as U+2212.
const QString italian = QStringLiteral("it_IT");
const QString english = QStringLiteral("en_US");
const QString swedish = QStringLiteral("sv_SE");

} // namespace

void NumbersTest::readsPlainNumbersInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("sample major axis") << italian << "149,6E6" << 149'600'000.0;
    QTest::newRow("sample minor axis") << italian << "149,57E6" << 149'570'000.0;
    // The same quantity may be written with any mantissa: 0,3844 × 10^7 is 3844000.
    QTest::newRow("sample second major axis") << italian << "0,3844E7" << 3'844'000.0;
    QTest::newRow("sample second minor axis") << italian << "0,3838E7" << 3'838'000.0;
    QTest::newRow("sample period") << italian << "13,421911" << 13.421911;
    QTest::newRow("integer") << italian << "200" << 200.0;
    // A reader that took the base from the prefix, as C does, would give 15.
    QTest::newRow("leading zeros are not octal") << italian << "017" << 17.0;
    QTest::newRow("blanks around") << italian << " \t -2,5 \t" << -2.5;
    QTest::newRow("plus sign") << italian << "+7" << 7.0;
    QTest::newRow("no digits after the separator") << italian << "1," << 1.0;
    QTest::newRow("no digits before the separator") << italian << ",5" << 0.5;
    QTest::newRow("lower-case exponent with sign") << italian << "-1,5e-3" << -0.0015;
    QTest::newRow("exponent with plus") << italian << "2E+3" << 2000.0;
    // The exponent is judged by its value and not by its number of digits: all these zeros and a 2
    // still mean 100.
    QTest::newRow("many leading zeros in the exponent") << italian << "1E0000000000000000000002" << 100.0;
    QTest::newRow("zero") << italian << "0" << 0.0;
    QTest::newRow("zero with an exponent") << italian << "0,0E-999" << 0.0;
    // Below about 2.2E-308 doubles lose precision but are not yet zero, so this value has to be
    // kept and not flushed.
    QTest::newRow("very small but not zero") << italian << "1E-320" << 1e-320;
    // Underflow is accepted as zero, whereas overflow such as 1E400 is refused in the table
    // further down.
    QTest::newRow("too small to be told from zero") << italian << "1E-400" << 0.0;
    QTest::newRow("negative and too small") << italian << "-1,5E-400" << 0.0;
    QTest::newRow("largest double") << italian << "1,7976931348623157E308" << std::numeric_limits<double>::max();
    QTest::newRow("decimal point in English") << english << "1.5E3" << 1500.0;
    // Swedish text may carry U+2212 or the ASCII hyphen that keyboards type, and both have to be
    // read as a minus.
    QTest::newRow("the locale's own minus sign") << swedish << "\u22121,5" << -1.5;
    QTest::newRow("the ASCII minus sign beside it") << swedish << "-1,5" << -1.5;
}

void NumbersTest::readsPlainNumbersInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    const std::optional<double> value = Numbers::read(text, QLocale(locale));
    QVERIFY(value.has_value());
    // Compared with == because QCOMPARE allows doubles a small relative difference, which would
    // hide an error in the last digit. Seventeen digits are enough to tell any two doubles apart
    // in the message.
    QVERIFY2(*value == expected, qPrintable(QString::number(*value, 'g', 17)));
    QVERIFY((*value == 0) == (expected == 0));
}

void NumbersTest::refusesWhatIsNotAPlainFiniteNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << italian << "";
    QTest::newRow("blanks only") << italian << "  \t ";
    QTest::newRow("letters") << italian << "abc";
    QTest::newRow("digits then letters") << italian << "12abc";
    QTest::newRow("inf") << italian << "inf";
    QTest::newRow("minus infinity") << italian << "-Infinity";
    QTest::newRow("NaN") << italian << "NaN";
    QTest::newRow("overflow") << italian << "1E400";
    // Just past the largest double, about 1.798E308, so the limit is tested closely and on the
    // negative side.
    QTest::newRow("negative overflow") << italian << "-1,8E308";
    QTest::newRow("hexadecimal") << italian << "0x1A";
    QTest::newRow("hexadecimal float") << italian << "0x1p3";
    QTest::newRow("Basic hexadecimal") << italian << "&H1A";
    QTest::newRow("Basic octal") << italian << "&O17";
    QTest::newRow("Fortran exponent") << italian << "1D3";
    // An Italian reader means a thousand and an English one means one. Refusing group separators
    // avoids a silent error by a factor of 1000.
    QTest::newRow("thousands separator") << italian << "1.000";
    QTest::newRow("thousands and decimal separators") << italian << "1.000,5";
    QTest::newRow("blank as thousands separator") << italian << "1 000";
    QTest::newRow("two decimal separators") << italian << "1,2,3";
    QTest::newRow("decimal point in Italian") << italian << "1.5";
    QTest::newRow("decimal comma in English") << english << "1,5";
    QTest::newRow("sample data in English") << english << "149,6E6";
    QTest::newRow("lone separator") << italian << ",";
    QTest::newRow("lone plus") << italian << "+";
    QTest::newRow("lone minus") << italian << "-";
    QTest::newRow("two signs") << italian << "+-1";
    QTest::newRow("lone exponent") << italian << "E5";
    QTest::newRow("exponent without digits") << italian << "1E";
    QTest::newRow("exponent with a sign only") << italian << "1E+";
    QTest::newRow("separator and exponent only") << italian << ",E5";
    QTest::newRow("fractional exponent") << italian << "1E2,5";
    QTest::newRow("two exponents") << italian << "1E2E3";
    QTest::newRow("sign after the digits") << italian << "5-";
    // The length is passed explicitly because without it the string would end at the NUL and leave
    // a plain "1", which is a valid number.
    QTest::newRow("embedded NUL") << italian << QString::fromUtf16(u"1\u00002", 3);
    QTest::newRow("trailing NUL") << italian << QString::fromUtf16(u"12\u0000", 3);
    QTest::newRow("control character") << italian << "\u00011";
    QTest::newRow("newline") << italian << "1\n";
    QTest::newRow("no-break space") << italian << "\u00A01";
    // Unicode classes this character and the fullwidth one below as decimal digits, so a test such
    // as QChar::isDigit would let them through.
    QTest::newRow("Arabic-Indic digit") << italian << "\u0663";
    QTest::newRow("fullwidth digit") << italian << "\uFF11";
    QTest::newRow("superscript digit") << italian << "1\u00B2";
    QTest::newRow("lone surrogate") << italian << QString(QChar(0xD800));
    // 1 << 20 is 1048576 digits. The value would overflow a double anyway, so the length limit
    // gets a test of its own below.
    QTest::newRow("a megabyte of digits") << italian << QString(1 << 20, u'1');
}

void NumbersTest::refusesWhatIsNotAPlainFiniteNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);

    QVERIFY(!Numbers::read(text, QLocale(locale)).has_value());
}

void NumbersTest::refusesTextsBeyondTheLongestItReads()
{
    // Leading zeros keep the value at 1 whatever the length, so when one more zero is refused, the
    // length is the only possible reason.
    const QString longest = QString(Numbers::maximumLength - 1, u'0') + u'1';
    QCOMPARE(Numbers::read(longest, QLocale(italian)), 1.0);
    QVERIFY(!Numbers::read(u'0' + longest, QLocale(italian)).has_value());
}

void NumbersTest::showsNumbersWithTheLocaleSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Italian") << italian << 0.51 << "0,51";
    QTest::newRow("English") << english << 0.51 << "0.51";
    // Fifteen digits are for showing and do not always identify the double; shortestText below
    // gives sixteen for the same third.
    QTest::newRow("fifteen significant digits") << italian << 1.0 / 3 << "0,333333333333333";
    // Groups are left out because the reader refuses them: "1.234.567" could not be typed back in.
    QTest::newRow("no group separator") << italian << 1234567.0 << "1234567";
    QTest::newRow("exponent for large magnitudes") << italian << 1.5e20 << "1,5E+20";
}

void NumbersTest::showsNumbersWithTheLocaleSeparator()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(Numbers::toText(value, QLocale(locale)), expected);
}

void NumbersTest::shortestTextsReadBackToTheSameDouble_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the sample's period") << italian << 13.421911 << "13,421911";
    QTest::newRow("a semi-axis, in full") << italian << 149.57e6 << "149570000";
    QTest::newRow("English") << english << 0.51 << "0.51";
    // The sum is not the double nearest to 0.3, and it takes all seventeen digits to say so.
    // Fifteen would print "0,3", which reads back as a different number.
    QTest::newRow("a sum that is not a tenth") << italian << 0.1 + 0.2 << "0,30000000000000004";
    QTest::newRow("negative") << italian << -3.838e6 << "-3838000";
    QTest::newRow("large, with an exponent") << italian << 1.5e20 << "1,5E+20";
    // The exponent is written with at least two digits, hence E-07.
    QTest::newRow("small, with an exponent") << italian << -2.5e-7 << "-2,5E-07";
    QTest::newRow("a third") << swedish << 1.0 / 3 << "0,3333333333333333";
    QTest::newRow("seventeen digits") << italian << 2.0 / 3 << "0,6666666666666666";
    QTest::newRow("the largest double") << italian << std::numeric_limits<double>::max() << "1,7976931348623157E+308";
    // The smallest positive double is nearer to 4.94E-324, but the single digit 5 already
    // identifies it, as no other double lies closer.
    QTest::newRow("subnormal") << english << 5e-324 << "5E-324";
    QTest::newRow("zero") << italian << 0.0 << "0";
    QTest::newRow("a plain fraction") << italian << 0.0625 << "0,0625";
}

void NumbersTest::shortestTextsReadBackToTheSameDouble()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const QString text = Numbers::shortestText(value, QLocale(locale));
    QCOMPARE(text, expected);
    // The text goes back through the same locale that wrote it; "0,51" would be refused in
    // English. This ties the writer to the reader: whatever shortestText produces, read has to
    // accept.
    QCOMPARE(Numbers::read(text, QLocale(locale)), value);
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
