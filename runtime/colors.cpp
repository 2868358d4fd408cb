// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/colors.h"

#include <array>

// Looks the colour up by position, so the table's order matters: QBColor(12) is RGB(255, 0, 0),
// stored as 255.
VbColor QBColor(int index)
{
    static constexpr std::array<VbColor, 16> palette = {
        RGB(0, 0, 0),     RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(128, 0, 0), RGB(128, 0, 128),
        RGB(128, 128, 0), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0), RGB(0, 255, 255),
        RGB(255, 0, 0),   RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
    };
    // Tested while still signed: a negative index cast to size_t would become huge.
    if (index < 0 || index >= int(palette.size()))
        return RGB(0, 0, 0);
    return palette[std::size_t(index)];
}
