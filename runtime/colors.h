// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtEndian>

#include <cstdint>

class QColor;

/// A colour as the program stores it: 24 bits, red in the low byte, blue in the high one.
using VbColor = std::uint32_t;

/// RGB(r, g, b) = r + 256·g + 65536·b; each component is taken modulo 256.
[[nodiscard]] constexpr VbColor RGB(int r, int g, int b)
{
    return VbColor(r & 0xFF) | VbColor(g & 0xFF) << 8 | VbColor(b & 0xFF) << 16;
}

/// The window colour of the Fusion style's palette, which the program's windows keep unless a
/// desktop theme gives them another: the background of a plot drawn with no window at all.
inline constexpr VbColor windowColour = RGB(239, 239, 239);

/// The entry `index` of the standard 16-colour Windows palette. An index outside 0..15 has
/// no colour of its own; it gives black, so a stray index can never read past the table.
[[nodiscard]] VbColor QBColor(int index);

/// The same colour as Qt's ARGB value (a QRgb), fully opaque.
[[nodiscard]] constexpr std::uint32_t toQRgb(VbColor c)
{
    // The bytes of the colour in the other order: a plot converts every dot's colour.
    return 0xFF000000u | qbswap(c) >> 8;
}

[[nodiscard]] constexpr VbColor fromQRgb(std::uint32_t c)
{
    return RGB(int(c >> 16), int(c >> 8), int(c));
}

/// The same colour as a QColor; in orvanta_runtime, which draws with QtGui.
[[nodiscard]] QColor toQColor(VbColor c);
