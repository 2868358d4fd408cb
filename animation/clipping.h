// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/clipping.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

/// The moving parts of the animation cut to its area, beside the runtime's segments: a painter
/// is only handed what it can draw.
namespace Clipping {

/// The parts of the ellipse with centre `centre` and semi-axes `rx` along x and `ry` along y
/// that lie within `rect`, as polylines whose vertices are points of the ellipse, close enough
/// that no chord strays more than `tolerance` from it. A whole ellipse within `rect` is one
/// closed polyline. Empty when the ellipse misses `rect` or a value is not finite.
[[nodiscard]] std::vector<QPolygonF> ellipse(QPointF centre, double rx, double ry, const QRectF &rect,
                                             double tolerance = 0.1);

} // namespace Clipping
