// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPolygonF;

/// Shapes cut to a rectangle in double precision, before any of them reaches pixels or a
/// painter: a plot's points may lie millions of times farther out than the area is wide, or
/// at infinity.
namespace Clipping {

/// The part of the segment from `a` to `b` within `rect`, edges included; nothing when none of
/// it is, or when an end is not finite. An end within the rectangle is kept as it is; where an
/// edge cuts the segment, the cut end lies on that edge exactly, since interpolating it from
/// far-off ends would lose it to rounding.
[[nodiscard]] std::optional<QLineF> segment(QPointF a, QPointF b, const QRectF &rect);

/// The parts of the ellipse with centre `centre` and semi-axes `rx` along x and `ry` along y
/// that lie within `rect`, as polylines whose vertices are points of the ellipse, close enough
/// that no chord strays more than `tolerance` from it. A whole ellipse within `rect` is one
/// closed polyline. Empty when the ellipse misses `rect` or a value is not finite. Its polygons
/// are QtGui's: it is in orvanta_runtime, the segments in orvanta_runtime_core.
[[nodiscard]] std::vector<QPolygonF> ellipse(QPointF centre, double rx, double ry, const QRectF &rect,
                                             double tolerance = 0.1);

} // namespace Clipping
