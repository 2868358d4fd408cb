// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QSizeF>

/// The legend's figure: the axes, the first ellipse centred at O, its point C, the second
/// ellipse centred at C with its radius r, the traced point P and the angles β and β', as a
/// 1-bit line drawing. Places are in pixels from the figure's top-left corner.
namespace LegendFigure {

inline constexpr QSize size { 341, 393 };

/// The origin O, where the axes cross.
inline constexpr QPoint origin { 25, 257 };
/// The x axis runs from the left edge to its arrowhead's tip here; the y axis from the tip of
/// its arrowhead at the top down to here.
inline constexpr int xAxisEnd = 325;
inline constexpr int yAxisEnd = 378;

inline constexpr QSizeF firstSemiAxes { 200.0, 84.0 };
inline constexpr QPoint centre { 117, 184 };
inline constexpr QSizeF secondSemiAxes { 34.0, 58.0 };
inline constexpr QPoint point { 144, 147 };
/// The dashed horizontal line from C ends at this column.
inline constexpr int dashEnd = 277;

/// The figure, black lines on white, in QImage::Format_Mono (index 0 white, 1 black).
[[nodiscard]] QImage image();

/// The figure reduced or enlarged to `target` pixels the way a monochrome picture is stretched
/// onto a page: a pixel of the result is black when any pixel of the figure that it covers is,
/// so that no line is lost when the figure is shown smaller. White stays transparent.
[[nodiscard]] QImage scaled(const QImage &figure, QSize target);

} // namespace LegendFigure
