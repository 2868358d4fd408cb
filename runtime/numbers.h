// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <optional>

/// Reading and showing numbers under the user's locale.
///
/// A text is a number when, after optional blanks (spaces or tabs) on either side, it is:
///   - an optional sign: "+" or "-", or the locale's own sign (the minus "−" of Swedish, say);
///   - ASCII digits with at most one decimal separator, which is the locale's own ("," in Italian,
///     "." in English), and at least one digit before or after it ("1," and ",5" are numbers);
///   - optionally an exponent: "E" or "e", an optional sign as above, and one or more ASCII digits;
/// and its value is finite. So "1E400", too large for a double, is refused; "1E-400", too small to
/// be told from zero, has the form of a number and reads as 0, while "1E-320" is a number and not
/// zero. Everything else is refused: empty or blank text, group separators,
/// a second decimal separator, the other locale's separator, hexadecimal or octal forms ("0x1A",
/// "&H1A", "&O17"), "inf" and "NaN", lone signs or exponents, control characters, NULs, other
/// blanks, non-ASCII digits, and any text longer than maximumLength.
namespace Numbers {

/// Longer texts are refused unread: no one types a number that long, and it bounds every read.
inline constexpr qsizetype maximumLength = 256;

/// The text read as a double, or nothing when it is not a number: what is a number and what it
/// reads as come from the one pass over the text, as the program's IsNumeric and its conversion
/// follow the same rules.
[[nodiscard]] std::optional<double> read(const QString &text, const QLocale &locale = QLocale());

/// The double shown with at most 15 significant digits and the locale's decimal separator,
/// without group separators; very large or very small magnitudes take an exponent ("1,5E+20").
[[nodiscard]] QString toText(double value, const QLocale &locale = QLocale());

/// The shortest text that read() takes back to exactly `value`, in the form read() accepts (the
/// locale's decimal separator, an exponent "E" where it is shorter). A value that is not finite,
/// which no text reads as, is shown as toText() shows it.
[[nodiscard]] QString shortestText(double value, const QLocale &locale = QLocale());

} // namespace Numbers
