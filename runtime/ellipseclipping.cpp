// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ellipse's clipping, whose arcs are QtGui's polygons: in orvanta_runtime.
#include "runtime/clipping.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Clipping {

namespace {

constexpr double turn = 2.0 * std::numbers::pi;
// Enough vertices for the largest ellipse that fits an area; larger ones show only a part.
constexpr int mostVertices = 4096;

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Angles of the ellipse's parameter, from 0 to a full turn.
struct Interval
{
    double from = 0.0;
    double to = 0.0;
};
using Intervals = std::vector<Interval>;

// In order, with those that overlap or touch joined.
Intervals ordered(Intervals intervals)
{
    std::sort(intervals.begin(), intervals.end(), [](const Interval &a, const Interval &b) { return a.from < b.from; });
    Intervals joined;
    for (const Interval &i : intervals) {
        if (!joined.empty() && i.from <= joined.back().to)
            joined.back().to = std::max(joined.back().to, i.to);
        else
            joined.push_back(i);
    }
    return joined;
}

// The angles t with centre + radius × cos t from `low` to `high`: an offset that the whole
// circle keeps within them, or none, or the two arcs either side of t = 0 between them.
Intervals cosineWithin(double centre, double radius, double low, double high)
{
    if (radius == 0.0) {
        if (centre >= low && centre <= high)
            return { { 0.0, turn } };
        return {};
    }
    const double lowCos = std::max((low - centre) / radius, -1.0);
    const double highCos = std::min((high - centre) / radius, 1.0);
    if (lowCos <= -1.0 && highCos >= 1.0)
        return { { 0.0, turn } };
    if (!(lowCos <= highCos))
        return {};
    const double a = std::acos(highCos), b = std::acos(lowCos);
    return ordered({ { a, b }, { turn - b, turn - a } });
}

// The same for sin t, which is cos(t - π/2): the arcs turned a quarter on, and those that
// pass the full turn cut there.
Intervals sineWithin(double centre, double radius, double low, double high)
{
    Intervals turned;
    for (const Interval &i : cosineWithin(centre, radius, low, high)) {
        if (i.from == 0.0 && i.to == turn) {
            turned.push_back(i);
            continue;
        }
        const double from = i.from + turn / 4.0, to = i.to + turn / 4.0;
        if (from >= turn) {
            turned.push_back({ from - turn, to - turn });
        } else if (to <= turn) {
            turned.push_back({ from, to });
        } else {
            turned.push_back({ from, turn });
            turned.push_back({ 0.0, to - turn });
        }
    }
    return ordered(turned);
}

Intervals common(const Intervals &a, const Intervals &b)
{
    Intervals both;
    auto i = a.cbegin(), j = b.cbegin();
    while (i != a.cend() && j != b.cend()) {
        const double from = std::max(i->from, j->from), to = std::min(i->to, j->to);
        if (from <= to)
            both.push_back({ from, to });
        if (i->to < j->to)
            ++i;
        else
            ++j;
    }
    return both;
}

} // namespace

std::vector<QPolygonF> ellipse(QPointF centre, double rx, double ry, const QRectF &rect, double tolerance)
{
    std::vector<QPolygonF> arcs;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (!isFinite(centre) || !std::isfinite(rx) || !std::isfinite(ry) || !isFinite(rect.topLeft())
        || !isFinite(rect.bottomRight()))
        return arcs;

    Intervals visible = common(cosineWithin(centre.x(), rx, rect.left(), rect.right()),
                               sineWithin(centre.y(), ry, rect.top(), rect.bottom()));
    // An arc through the angle 0 is one arc, not two.
    if (visible.size() > 1 && visible.front().from == 0.0 && visible.back().to == turn) {
        visible.back().to = turn + visible.front().to;
        visible.erase(visible.begin());
    }

    // A chord over the angle step d strays at most radius × (1 - cos(d / 2)), about
    // radius × d² / 8, from an ellipse whose larger semi-axis is that radius.
    const double radius = std::max(rx, ry);
    const double perRadian = std::sqrt(radius / (8.0 * std::max(tolerance, 1e-6)));
    for (const Interval &i : visible) {
        const double span = i.to - i.from;
        const int steps = int(std::clamp(std::ceil(span * perRadian), 2.0, double(mostVertices)));
        QPolygonF arc;
        arc.reserve(steps + 1);
        for (int k = 0; k <= steps; ++k) {
            const double t = i.from + span * k / steps;
            arc.append(QPointF(centre.x() + rx * std::cos(t), centre.y() + ry * std::sin(t)));
        }
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

} // namespace Clipping
