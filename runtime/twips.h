// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

/// Places and sizes of windows and controls are given in twips, 1/1440 of an inch.
namespace Twips {

inline constexpr int perInch = 1440;

/// Twips to pixels at `dpi` pixels per inch, rounded to the nearest pixel.
[[nodiscard]] int toPixels(int twips, qreal dpi);

/// The logical DPI of the primary screen, which is what the conversions use on screen.
[[nodiscard]] qreal screenDpi();

[[nodiscard]] inline int toPixels(int twips)
{
    return toPixels(twips, screenDpi());
}

/// A rectangle given as left, top, width and height in twips, in pixels of the screen.
[[nodiscard]] QRect toPixels(int left, int top, int width, int height);

} // namespace Twips
