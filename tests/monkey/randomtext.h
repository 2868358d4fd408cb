// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRandomGenerator>
#include <QString>

/// The texts a user might put into the program's fields, drawn from the monkey's generator:
/// numbers in the Italian and the English notation, with signs, exponents and group
/// separators, values at the edges of the double range, letters, non-ASCII text, blanks and
/// long strings.
class RandomText
{
public:
    explicit RandomText(QRandomGenerator &random) : m_random(random) { }

    /// Something to type: mostly short, at most a few hundred characters. The long ones are
    /// ASCII: xdotool types any other character by remapping a key, and the program spends
    /// its time re-reading the keyboard map after each, which no user makes it do.
    [[nodiscard]] QString typed();
    /// Something to paste: as typed(), or up to 100,000 characters.
    [[nodiscard]] QString pasted();
    /// A number, as a user would type it into a field, often a valid one.
    [[nodiscard]] QString number();

private:
    [[nodiscard]] int below(int bound) { return int(m_random.bounded(bound)); }
    [[nodiscard]] QString digits(int count);
    [[nodiscard]] QString oddity();
    [[nodiscard]] QString words(bool asciiOnly = false);
    [[nodiscard]] QString longText(int length, bool asciiOnly = false);

    QRandomGenerator &m_random;
};
