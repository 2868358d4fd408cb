// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

/// The curve colours of successive plots, `MioColor` in the parameter window: QBColor 12, 13,
/// 14, 15, and 12 again.
namespace ColourCycle {

/// The index that clearing the plot's picture leaves, so that the next plot starts the cycle
/// again at 12, as the very first plot of a run does.
inline constexpr qint16 restart = 11;

/// The colour index for the plot that "CONTINUA" is about to start, from the one it holds now:
/// one more, except that 1 (from 0, the start of a run) and anything past 15 become 12, so
/// `restart` also leads to 12. The sum is taken in int, so even an index at the top of the
/// 16-bit range cannot wrap around.
[[nodiscard]] constexpr qint16 next(qint16 current)
{
    const int following = current + 1;
    return qint16(following > 15 || following == 1 ? 12 : following);
}

} // namespace ColourCycle
