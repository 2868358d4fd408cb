// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/numbers.h"

#include <cmath>

namespace Numbers {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text once, checking it against the grammar of numbers and rewriting what it
// accepts in the C locale's form, so that the conversion never sees a separator, a sign or
// a form that was not accepted here.
class Scanner
{
public:
    Scanner(QStringView text, const QLocale &locale) : m_rest(text), m_locale(locale) { }

    [[nodiscard]] bool atEnd() const { return m_rest.isEmpty(); }
    [[nodiscard]] const QByteArray &canonical() const { return m_canonical; }

    void skipBlanks()
    {
        while (!m_rest.isEmpty() && isBlank(m_rest.front()))
            m_rest = m_rest.mid(1);
    }

    // Both the ASCII signs and the locale's own, which Qt itself shows for negative numbers.
    void takeSign()
    {
        if (take(u"+") || take(m_locale.positiveSign()))
            m_canonical.append('+');
        else if (take(u"-") || take(m_locale.negativeSign()))
            m_canonical.append('-');
    }

    /// Copies a run of ASCII digits; returns how many there were.
    qsizetype takeDigits()
    {
        qsizetype count = 0;
        while (count < m_rest.size() && isAsciiDigit(m_rest[count]))
            m_canonical.append(char(m_rest[count++].unicode()));
        m_rest = m_rest.mid(count);
        return count;
    }

    bool takeDecimalSeparator()
    {
        if (!take(m_locale.decimalPoint()))
            return false;
        m_canonical.append('.');
        return true;
    }

    bool takeExponentMark()
    {
        if (!take(u"E") && !take(u"e"))
            return false;
        m_canonical.append('e');
        return true;
    }

private:
    bool take(QStringView token)
    {
        if (token.isEmpty() || !m_rest.startsWith(token))
            return false;
        m_rest = m_rest.mid(token.size());
        return true;
    }

    QStringView m_rest;
    const QLocale &m_locale;
    QByteArray m_canonical;
};

} // namespace

std::optional<double> read(const QString &text, const QLocale &locale)
{
    if (text.size() > maximumLength)
        return std::nullopt;

    Scanner scanner(text, locale);
    scanner.skipBlanks();
    scanner.takeSign();
    qsizetype mantissaDigits = scanner.takeDigits();
    if (scanner.takeDecimalSeparator())
        mantissaDigits += scanner.takeDigits();
    if (mantissaDigits == 0)
        return std::nullopt;
    if (scanner.takeExponentMark()) {
        scanner.takeSign();
        if (scanner.takeDigits() == 0)
            return std::nullopt;
    }
    scanner.skipBlanks();
    if (!scanner.atEnd())
        return std::nullopt;

    // Qt refuses both overflow, giving an infinity, and an underflow that would turn a non-zero
    // text into 0, giving 0. An underflow is a number all the same: as close to zero as a double
    // can tell, it reads as zero, with its sign.
    bool ok = false;
    const double value = QLocale::c().toDouble(QLatin1StringView(scanner.canonical()), &ok);
    if (!ok && value == 0.0)
        return scanner.canonical().startsWith('-') ? -0.0 : 0.0;
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString toText(double value, const QLocale &locale)
{
    QLocale plain(locale);
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'G', 15);
}

QString shortestText(double value, const QLocale &locale)
{
    // The fewest significant digits that come back to the same double (seventeen always do),
    // written plainly or with an exponent, whichever is shorter.
    const auto inLocale = [&locale](QString text) {
        text.replace(u'.', locale.decimalPoint());
        return text.toUpper();
    };
    if (!std::isfinite(value))
        return toText(value, locale);
    const int magnitude = value == 0.0 ? 0 : int(std::floor(std::log10(std::abs(value))));
    for (int digits = 1; digits <= 17; ++digits) {
        const QString scientific = inLocale(QString::number(value, 'e', digits - 1));
        if (read(scientific, locale) != value)
            continue;
        // A plain text needs as many decimals as the digits reach below the units.
        if (magnitude < -digits - 4 || magnitude > 21)
            return scientific;
        const QString plain = inLocale(QString::number(value, 'f', std::max(0, digits - 1 - magnitude)));
        return plain.size() <= scientific.size() && read(plain, locale) == value ? plain : scientific;
    }
    return inLocale(QString::number(value, 'e', 16));
}

} // namespace Numbers
