// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QPainter;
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

/// The width of the figure's lines where a device keeps them as lines (a file of vectors, a
/// printer): one pixel of the figure's own bitmap, in its coordinates. A device pixel of a
/// printer would be too thin to see.
inline constexpr qreal vectorLineWidth = 1.0;

/// Draws the figure's lines and labels in black, stretched from the painter's origin to `area`
/// in the painter's coordinates. At `lineWidth` 0 lines are one device pixel wide and the dashes
/// keep their device length, so the figure stays a line drawing at any size, dashed where it is
/// dashed; otherwise lines are `lineWidth` pixels of the figure wide, and so are the dashes long.
void draw(QPainter &painter, QSizeF area, qreal lineWidth = 0.0);

/// The figure drawn at `pixels`, black lines on white, in QImage::Format_Mono (index 0 white,
/// 1 black), as the 1-bit picture it is; drawn from its geometry at that size, not stretched.
[[nodiscard]] QImage image(QSize pixels = size);

} // namespace LegendFigure
