// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

/// Shapes cut to a rectangle before they reach a painter, in double precision: the moving
/// parts of a plot may lie millions of times farther out than the area is wide, or at infinity,
/// and a painter is only handed what it can draw.
namespace Clipping {

/// The part of the segment from `a` to `b` within `rect`; nothing when none of it is, or when
/// an end is not finite.
[[nodiscard]] std::optional<QLineF> segment(QPointF a, QPointF b, const QRectF &rect);

/// The parts of the ellipse with centre `centre` and semi-axes `rx` along x and `ry` along y
/// that lie within `rect`, as polylines whose vertices are points of the ellipse, close enough
/// that no chord strays more than `tolerance` from it. A whole ellipse within `rect` is one
/// closed polyline. Empty when the ellipse misses `rect` or a value is not finite.
[[nodiscard]] std::vector<QPolygonF> ellipse(QPointF centre, double rx, double ry, const QRectF &rect,
                                             double tolerance = 0.1);

} // namespace Clipping
