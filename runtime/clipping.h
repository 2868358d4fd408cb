// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <optional>

/// Shapes cut to a rectangle in double precision, before any of them reaches pixels or a
/// painter: a plot's points may lie millions of times farther out than the area is wide, or
/// at infinity.
namespace Clipping {

/// The part of the segment from `a` to `b` within `rect`, edges included; nothing when none of
/// it is, or when an end is not finite. An end within the rectangle is kept as it is; where an
/// edge cuts the segment, the cut end lies on that edge exactly, since interpolating it from
/// far-off ends would lose it to rounding.
[[nodiscard]] std::optional<QLineF> segment(QPointF a, QPointF b, const QRectF &rect);

} // namespace Clipping
