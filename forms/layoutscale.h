// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

/// How large a window's layout is drawn, in percent of its design: its rectangles in twips and
/// its fonts grow together, so that a window read from across a room keeps its proportions.
///
/// The scale runs in steps of `step` from `smallest` up to the largest at which the window's
/// client area still fits the screen; `natural` (100 %) is the design itself, pixel for pixel.
namespace LayoutScale {

inline constexpr int natural = 100;
inline constexpr int smallest = 50;
inline constexpr int step = 10;

/// The largest scale, in whole percent, at which a client area of `design` pixels at 100 %
/// fits `available`; never below `smallest`, so that a screen too small for any scale still
/// leaves the smallest one.
[[nodiscard]] int largestFitting(QSize design, QSize available);

/// The next step up from `percent`, held at `largest`; a scale already above `largest` stays.
[[nodiscard]] int larger(int percent, int largest);
/// The next step down from `percent`, held at `smallest`.
[[nodiscard]] int smaller(int percent);

/// The scale a window shows for the program's chosen scale `percent`: the window's largest
/// when it cannot fit `percent`. A choice at or below 100 % is kept as it is, so that the design
/// is never shrunk below what the user chose because a screen is small.
[[nodiscard]] int shown(int percent, int largest);

/// `twips` in pixels at `dpi` pixels per inch and `percent`, each edge rounded to the nearest
/// pixel as Twips::toPixels rounds it; at 100 % the same rectangle as Twips::toPixels.
[[nodiscard]] QRect toPixels(QRect twips, qreal dpi, int percent);

/// A font's point size at `percent`.
[[nodiscard]] qreal points(qreal designPoints, int percent);

} // namespace LayoutScale
