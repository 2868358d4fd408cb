// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

/// A formula as a tree of boxes: text atoms, subscripts, built-up fractions, overbars, systems
/// of rows under a left brace, and gaps. Plain values, so a formula can be built, compared and
/// read without any fonts.
namespace Math {

/// How an atom of text is set.
enum class Face {
    /// Latin letters and words taken as variables: italic.
    Italic,
    /// Function names, primes, parentheses, and letters in formulas set upright.
    Upright,
    /// Greek letters: always italic.
    Greek,
    /// Relations and operators, "=" and "+": upright.
    Symbol,
};

struct Node
{
    enum class Kind { Text, Row, Subscript, Fraction, Overbar, System, Gap };

    Kind kind = Kind::Row;
    /// The characters of a Text atom.
    QString text;
    Face face = Face::Upright;
    /// The width of a Gap, in ems of the formula's size.
    double gapEm = 0.0;
    /// Row: its items. Subscript: base, index. Fraction: numerator, denominator. Overbar: what
    /// the bar covers. System: its rows, top to bottom.
    std::vector<Node> children;
};

/// The prime as the formulas set it; written as an apostrophe in a formula's linear text.
inline constexpr char16_t prime = u'\u2032';

[[nodiscard]] Node text(const QString &characters, Face face);
[[nodiscard]] Node row(std::vector<Node> items);
[[nodiscard]] Node subscript(Node base, Node index);
[[nodiscard]] Node fraction(Node numerator, Node denominator);
[[nodiscard]] Node overbar(Node covered);
[[nodiscard]] Node system(std::vector<Node> rows);
[[nodiscard]] Node gap(double em);

/// The formula written on one line as a reader would say it: a subscript as "P_R", a fraction
/// as "(q'/m')", a system as "{ first row ; second row }", gaps as single blanks.
[[nodiscard]] QString linearText(const Node &node);

} // namespace Math
