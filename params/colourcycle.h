// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

/// The curve colours of successive plots: QBColor 12, 13, 14, 15, and 12 again.
namespace ColourCycle {

/// The colour index for the plot that "CONTINUA" is about to start, from the one it holds now:
/// one more, except that 1 (from 0, the start of a run) and anything past 15 become 12. So the
/// 11 that the plot window leaves after clearing its picture also leads to 12. The sum is taken
/// in int, so even an index at the top of the 16-bit range cannot wrap around.
[[nodiscard]] constexpr qint16 next(qint16 current)
{
    const int following = current + 1;
    return qint16(following > 15 || following == 1 ? 12 : following);
}

} // namespace ColourCycle
