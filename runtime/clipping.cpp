// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/clipping.h"

#include <cmath>

namespace Clipping {

// Narrows the parameter range t0..t1 edge by edge, remembering which edge set each limit, then
// builds the ends from what remains.
std::optional<QLineF> segment(QPointF a, QPointF b, const QRectF &rect)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return std::nullopt;
    // Liang-Barsky: the part of the segment's parameter, from 0 to 1, within each edge.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = { -dx, dx, -dy, dy };
    // The point at t is inside edge i when t * p[i] <= q[i]: a negative p enters across that edge,
    // a positive one leaves.
    const double q[4] = { a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y() };
    const double edge[4] = { rect.left(), rect.right(), rect.top(), rect.bottom() };
    double t0 = 0.0, t1 = 1.0;
    int edge0 = -1, edge1 = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // From (-10, 2) to (10, 2) in a rectangle 0..5 both ways, left gives t0 = 10/20 = 0.5 and
        // right t1 = 15/20 = 0.75.
        if (p[i] < 0.0 && t > t0) {
            t0 = t;
            edge0 = i;
        } else if (p[i] > 0.0 && t < t1) {
            t1 = t;
            edge1 = i;
        }
        if (t0 > t1)
            return std::nullopt;
    }
    const auto endAt = [&](double t, int cutBy) {
        QPointF end(a.x() + t * dx, a.y() + t * dy);
        if (cutBy == 0 || cutBy == 1)
            end.setX(edge[cutBy]);
        else
            end.setY(edge[cutBy]);
        return end;
    };
    // Both limits move only on strict comparisons, so an untouched 0 or 1 means no edge was
    // recorded, and -1 never reaches endAt.
    return QLineF(t0 == 0.0 ? a : endAt(t0, edge0), t1 == 1.0 ? b : endAt(t1, edge1));
}

} // namespace Clipping
