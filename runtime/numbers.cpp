#include "numbers.h"

#include <cmath>

namespace Numbers {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Copies a run of ASCII digits from text[pos] into out; returns how many there were.
qsizetype takeDigits(QStringView text, qsizetype &pos, QByteArray &out)
{
    const qsizetype start = pos;
    while (pos < text.size() && isAsciiDigit(text[pos]))
        out.append(char(text[pos++].unicode()));
    return pos - start;
}

} // namespace

std::optional<double> read(const QString &text, const QLocale &locale)
{
    QStringView rest(text);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);

    // The text is checked against the grammar above and rewritten in the C locale's form,
    // so that the conversion itself never sees a separator or a form we did not accept.
    QByteArray canonical;
    qsizetype pos = 0;
    if (pos < rest.size() && (rest[pos] == u'+' || rest[pos] == u'-'))
        canonical.append(char(rest[pos++].unicode()));

    qsizetype mantissaDigits = takeDigits(rest, pos, canonical);
    const QString separator = locale.decimalPoint();
    if (!separator.isEmpty() && rest.mid(pos).startsWith(separator)) {
        pos += separator.size();
        canonical.append('.');
        mantissaDigits += takeDigits(rest, pos, canonical);
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (pos < rest.size() && (rest[pos] == u'E' || rest[pos] == u'e')) {
        ++pos;
        canonical.append('e');
        if (pos < rest.size() && (rest[pos] == u'+' || rest[pos] == u'-'))
            canonical.append(char(rest[pos++].unicode()));
        if (takeDigits(rest, pos, canonical) == 0)
            return std::nullopt;
    }
    if (pos != rest.size())
        return std::nullopt;

    bool ok = false;
    const double value = QLocale::c().toDouble(QLatin1StringView(canonical), &ok);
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

} // namespace Numbers
