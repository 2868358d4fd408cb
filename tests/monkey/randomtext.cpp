// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/randomtext.h"

#include <QStringList>

namespace {

// Values and near-values that a number reader has to get right or refuse cleanly.
const QStringList edgeNumbers = {
    QStringLiteral("0"),           QStringLiteral("-0"),
    QStringLiteral("0,0"),         QStringLiteral("1,7976931348623157E308"),
    QStringLiteral("1,8E308"),     QStringLiteral("1E309"),
    QStringLiteral("-1E308"),      QStringLiteral("4,9E-324"),
    QStringLiteral("2,5E-324"),    QStringLiteral("1E-400"),
    QStringLiteral("2147483647"),  QStringLiteral("2147483648"),
    QStringLiteral("-32768"),      QStringLiteral("32767"),
    QStringLiteral("1250000000"),  QStringLiteral("1250000001"),
    QStringLiteral("12500000000"), QStringLiteral("0,1"),
    QStringLiteral("0,0000001"),   QStringLiteral("1E-300"),
    QStringLiteral("360"),         QStringLiteral("7,2"),
    QStringLiteral("200000"),      QStringLiteral("149,6E6"),
    QStringLiteral("13,421911"),   QStringLiteral("-13,421911"),
};

// Texts that look a little like numbers, or not at all.
const QStringList oddities = {
    QStringLiteral(""),
    QStringLiteral(" "),
    QStringLiteral(","),
    QStringLiteral("."),
    QStringLiteral("-"),
    QStringLiteral("+"),
    QStringLiteral("E"),
    QStringLiteral("1E"),
    QStringLiteral("E5"),
    QStringLiteral("1E+"),
    QStringLiteral("--1"),
    QStringLiteral("+-1"),
    QStringLiteral("1,2,3"),
    QStringLiteral("1.2.3"),
    QStringLiteral("1.234.567,89"),
    QStringLiteral("1,234,567.89"),
    QStringLiteral("1 000"),
    QStringLiteral("1\u00a0000"),
    QStringLiteral("1\u202f000"),
    QStringLiteral("\u22125"),
    QStringLiteral("0x1F"),
    QStringLiteral("&H1F"),
    QStringLiteral("1d5"),
    QStringLiteral("NaN"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("-Infinity"),
    QStringLiteral("\u221e"),
    QStringLiteral("\u0663\u0664"),
    QStringLiteral("\uff11\uff12"),
    QStringLiteral("\u00bd"),
    QStringLiteral("\u00b2"),
    QStringLiteral("(5)"),
    QStringLiteral("5-"),
    QStringLiteral("5%"),
    QStringLiteral("\u20ac 5"),
    QStringLiteral("  7  "),
    QStringLiteral("\t3"),
};

const QStringList foreignWords = {
    QStringLiteral("àèéìòù"),   QStringLiteral("perché"), QStringLiteral("Straße"),   QStringLiteral("Ω≈ç√"),
    QStringLiteral("中文字符"), QStringLiteral("שלום"),   QStringLiteral("مرحبا"),    QStringLiteral("e\u0301"),
    QStringLiteral("\u200b"),   QStringLiteral("😀🌍"),     QStringLiteral("Ελληνικά"), QStringLiteral("Привет"),
};

} // namespace

// Leading zeros are kept, and a count of 0 gives an empty string, which number() relies on to
// leave out a whole part or a fraction.
QString RandomText::digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + below(10));
    return text;
}

// One draw in six gives an edge value, one in six an oddity and the other four a composed number.
// The generator is shared with the monkey's other choices, so adding or dropping a draw here
// changes everything a given seed does afterwards.
QString RandomText::number()
{
    switch (below(6)) {
    case 0:
        return edgeNumbers[below(int(edgeNumbers.size()))];
    case 1:
        return oddities[below(int(oddities.size()))];
    default:
        break;
    }
    // Sign, whole part, fraction after a comma or a point, exponent.
    static const QString signs[] = { QString(), QString(), QString(), QStringLiteral("-"), QStringLiteral("+") };
    // Three signs in five are empty. A quarter of the numbers have no whole part; the rest have 1
    // to 12 digits.
    QString text = signs[below(5)] + digits(below(4) == 0 ? 0 : 1 + below(12));
    // The comma is twice as likely as the point. Zero digits may follow it, so "12," can come out
    // as well as ",5".
    if (below(2) == 0)
        text += (below(3) == 0 ? u'.' : u',') + digits(below(8));
    if (below(4) == 0) {
        static const QString marks[] = { QStringLiteral("E"), QStringLiteral("e"), QStringLiteral("E-"),
                                         QStringLiteral("E+"), QStringLiteral("e-") };
        // One to three digits reach up to 999, well past what a double can hold in either
        // direction. With the parts "-", ",5" and "E-3" the text is "-,5E-3".
        text += marks[below(5)] + digits(1 + below(3));
    }
    // Every part can come out empty at once; a sign alone is kept as it is.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString RandomText::words(bool asciiOnly)
{
    if (!asciiOnly && below(2) == 0)
        return foreignWords[below(int(foreignWords.size()))];
    QString text;
    const int length = 1 + below(12);
    for (int i = 0; i < length; ++i)
        text += QChar((below(2) == 0 ? u'a' : u'A') + below(26));
    return text;
}

// The result has exactly `length` UTF-16 units. `asciiOnly` reaches only words(), so a text built
// from number() can still hold other characters, which typed() filters out.
QString RandomText::longText(int length, bool asciiOnly)
{
    // A long run of one kind: digits, a number repeated, letters, or everything mixed.
    const int kind = below(4);
    QString text;
    // The last piece may overrun `length` before the cut. The longest that number() composes has
    // 26 characters, so the spare 32 avoid a reallocation.
    text.reserve(length + 32);
    // Drawn once, before the loop, so that kinds 1 and 2 repeat the same piece; the mixed kind
    // draws afresh each time round.
    const QString unit = kind == 1 ? number() : kind == 2 ? words(asciiOnly) : QString();
    while (text.size() < length) {
        switch (kind) {
        case 0:
            text += digits(std::min(64, length - int(text.size())));
            break;
        case 1:
        case 2:
            // An empty unit would never lengthen the text and the loop would not end, hence the 9.
            text += unit.isEmpty() ? QStringLiteral("9") : unit;
            break;
        default:
            text += below(2) == 0 ? number() : words(asciiOnly);
            break;
        }
    }
    // The unit "360" with a length of 20 is added seven times, to 21 characters, and cut to end in
    // "36".
    text.truncate(length);
    return text;
}

QString RandomText::typed()
{
    switch (below(10)) {
    case 0:
    case 1:
        return words();
    case 2:
        return number() + words();
    case 3: {
        // Asks for 20 to 299 characters; the filter below can leave fewer.
        QString text = longText(20 + below(280), true);
        // Numbers hold a few non-ASCII oddities too.
        text.removeIf([](QChar c) { return c.unicode() > 0x7f; });
        return text;
    }
    default:
        return number();
    }
}

QString RandomText::pasted()
{
    switch (below(8)) {
    case 0:
        // From 1,000 to 100,000 characters, both included.
        return longText(1000 + below(99001));
    case 1:
        return longText(100 + below(900));
    case 2:
        return number() + QStringLiteral("\n") + number();
    case 3:
        // Built from a QChar so that the text really starts with a NUL character; a plain C string
        // would end there.
        return QString(QChar(0)) + number();
    default:
        return typed();
    }
}
