// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libFuzzer target of the number reader. Every input is read as UTF-8 text and as raw UTF-16
// code units (so that lone surrogates and NULs reach the reader too), under each locale below.
// The reader must not crash or trip a sanitizer, and whatever it accepts must be a finite double.
// Where QLocale itself reads every form the reader takes, the two must agree: the reader may
// refuse more than QLocale does, never read a text differently.

namespace {

struct FuzzedLocale
{
    QLocale locale;
    bool qtReadsEveryForm;
};

// Qt 6.4 reads no exponent at all in Swedish, whose mark is "×10^", nor a lower-case Latin "e"
// in Ukrainian, whose mark is a Cyrillic "Е", nor the Arabic minus sign that it writes itself;
// the reader takes "E" or "e" and the locale's own signs everywhere.
const FuzzedLocale fuzzedLocales[] = {
    { QLocale::c(), true },
    { QLocale(QLocale::Italian, QLocale::Italy), true },
    { QLocale(QLocale::English, QLocale::UnitedStates), true },
    { QLocale(QLocale::French, QLocale::France), true }, // narrow no-break space between thousands
    { QLocale(QLocale::German, QLocale::Switzerland), true }, // apostrophe between thousands
    { QLocale(QLocale::Swedish, QLocale::Sweden), false }, // U+2212 as its minus sign
    { QLocale(QLocale::Ukrainian, QLocale::Ukraine), false },
    { QLocale(QLocale::Arabic, QLocale::Egypt), false }, // Arabic separator, signs with bidi marks
};

[[noreturn]] void fail(const char *what, const QString &text, const QLocale &locale, double read, double qt)
{
    std::fprintf(stderr, "%s: locale %s, text \"%s\", read %.17g, QLocale %.17g\n", what, qPrintable(locale.name()),
                 text.toUtf8().constData(), read, qt);
    std::abort();
}

void check(const QString &text)
{
    for (const auto &[locale, qtReadsEveryForm] : fuzzedLocales) {
        const std::optional<double> value = Numbers::read(text, locale);
        if (!value)
            continue;
        bool ok = false;
        const double qt = locale.toDouble(text, &ok);
        if (!std::isfinite(*value))
            fail("accepted a text that is not finite", text, locale, *value, qt);
        // Qt refuses a text that underflows, with 0; the reader takes it as zero.
        const bool underflow = !ok && qt == 0.0 && *value == 0.0;
        if (qtReadsEveryForm && !underflow && (!ok || qt != *value))
            fail("read differently from QLocale", text, locale, *value, qt);
        static_cast<void>(Numbers::toText(*value, locale));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));

    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * sizeof(char16_t));
    check(units);
    return 0;
}
