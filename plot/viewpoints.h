// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvepoints.h"
#include "plot/plotview.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

/// The points of a plot as a view other than the plot's own scale needs them: the plot's
/// formulas (curvepoints.h) in double precision, mapped to the view's pixels from its centre,
/// at a step in angle fine enough that successive points fall at most `ViewWalk::spacing` pixels
/// apart, and only over the stretches of angle that can reach the area.

namespace ViewWalk {

/// Pixels between successive points at most: dots this close draw an unbroken line.
inline constexpr double spacing = 1.0;
/// The most points one walk hands on, whatever the view: twice the plot's own limit. A view
/// whose curve would need more (a very long curve, much of it in view) gets a coarser step.
inline constexpr double maxSteps = 2.0 * maxCurvePoints;
/// Points up to this many pixels off the area are still handed on, for dots that overlap it.
inline constexpr double margin = 2.0;
/// Below this many steps a stretch is walked without asking again whether it can reach the area.
inline constexpr double leafSteps = 64.0;

/// The stretches of angle from `from` to `to`, each at most `leafSteps` steps of `step` long,
/// that can bring the point onto `reach`: `leaf(a, b)` for each, in the order of the angle.
/// `pixelAt(angle)` gives the point's pixel; it moves at most `pixelsPerDegree` pixels a degree
/// (a bound, from the formula's derivative), so a stretch whose middle lies further from the
/// area than that bound allows is skipped whole. Stops early, returning false, once `leaf`
/// does.
template<typename PixelAt, typename Leaf>
bool reachingStretches(double from, double to, double step, double pixelsPerDegree, const QRectF &reach,
                       PixelAt &pixelAt, Leaf &&leaf)
{
    const auto visit = [&](auto &self, double a, double b) -> bool {
        const double middle = (a + b) / 2.0;
        const double radius = pixelsPerDegree * (b - a) / 2.0;
        if (!reach.adjusted(-radius, -radius, radius, radius).contains(pixelAt(middle)))
            return true;
        // A stretch that no longer halves in double precision is walked as it is.
        if ((b - a) / step <= leafSteps || !(middle > a && middle < b))
            return leaf(a, b);
        return self(self, a, middle) && self(self, middle, b);
    };
    return visit(visit, from, to);
}

/// Walks the angle from `from` to `to` degrees, at a step that keeps successive points at most
/// `spacing` pixels apart (never coarser than the plot's own step), over the stretches that can
/// reach the area only. `sink(angle, pixel)` takes the points that can fall on the area, in the
/// order of the angle.
template<typename PixelAt, typename Sink>
void walk(double from, double to, double pixelsPerDegree, QSizeF area, PixelAt &&pixelAt, Sink &&sink)
{
    if (!(to >= from) || !std::isfinite(pixelsPerDegree) || !std::isfinite(to - from))
        return;
    const double wanted = pixelsPerDegree > 0.0 ? spacing / pixelsPerDegree : to - from;
    double step = std::max({ std::min(wanted, curveStep), (to - from) / 1e15, 1e-300 });
    const QRectF reach = QRectF(QPointF(0, 0), area).adjusted(-margin, -margin, margin, margin);

    // The stretches in reach are counted first, which costs two points a stretch against the
    // walk's sixty-four; too many, and the step grows until the points fit the budget.
    for (int attempt = 0; attempt < 8; ++attempt) {
        double stretches = 0.0;
        const double budget = maxSteps / leafSteps;
        const bool fits = reachingStretches(from, to, step, pixelsPerDegree, reach, pixelAt,
                                            [&](double, double) { return ++stretches <= budget; });
        if (fits)
            break;
        step *= 4.0;
    }

    reachingStretches(from, to, step, pixelsPerDegree, reach, pixelAt, [&](double a, double b) {
        const int n = std::max(1, int(std::ceil((b - a) / step)));
        for (int i = 0; i <= n; ++i) {
            const double angle = i == n ? b : a + (b - a) * i / n;
            const QPointF pixel = pixelAt(angle);
            if (reach.contains(pixel))
                sink(angle, pixel);
        }
        return true;
    });
}

/// Bounds of how fast a point a·cos + b·sin of an angle moves on the view's pixels, per degree.
[[nodiscard]] inline double pixelSpeed(double xAmplitude, double yAmplitude, const PlotView &view, QSizeF area)
{
    return double(KR)
        * (std::abs(xAmplitude * area.width() / view.width) + std::abs(yAmplitude * area.height() / view.height));
}

} // namespace ViewWalk

/// The compound curve for A1 from 0 to `lastA1`: `sink(point, pixel)` with the plot's point at
/// each angle (its dot unset) and where it falls on the view.
template<typename Sink>
void viewCurvePoints(const CurveParameters &p, double lastA1, const PlotView &view, QSizeF area, Sink &&sink)
{
    // Each coordinate is a sum of two terms, the second turning PR times as fast.
    const double speed = ViewWalk::pixelSpeed(std::abs(p.AsseMag1) + std::abs(p.PR * p.AsseMag2),
                                              std::abs(p.AsseMin1) + std::abs(p.PR * p.AsseMin2), view, area);
    ViewWalk::walk(
        0.0, lastA1, speed, area,
        [&](double a1) {
            const CurvePoint point = curvePointAt(p, a1);
            return view.toPixel(point.XP, point.YP, area);
        },
        [&](double a1, QPointF pixel) { sink(curvePointAt(p, a1), pixel); });
}

/// One base ellipse over a whole turn, the first (`second` false) or the second, as the plot's
/// bounds test for `scale` lets its points through: `sink(pixel)` for each.
template<typename Sink>
void viewBaseEllipse(const CurveParameters &p, const PlotScale &scale, bool second, const PlotView &view, QSizeF area,
                     Sink &&sink)
{
    const double speed = second ? ViewWalk::pixelSpeed(p.AsseMag2, p.AsseMin2, view, area)
                                : ViewWalk::pixelSpeed(p.AsseMag1, p.AsseMin1, view, area);
    const auto offsetAt = [&](double ab) {
        const BaseOffsets offsets = baseOffsetsAt(p, ab);
        return second ? QPointF(offsets.XE2, offsets.YE2) : QPointF(offsets.XE1, offsets.YE1);
    };
    ViewWalk::walk(
        0.0, 360.0, speed, area,
        [&](double ab) {
            const QPointF offset = offsetAt(ab);
            return view.toPixel(offset.x(), offset.y(), area);
        },
        [&](double ab, QPointF pixel) {
            // The second ellipse's point is drawn only where the first's, at the same angle, is.
            const BaseOffsets offsets = baseOffsetsAt(p, ab);
            if (!withinBaseBounds(offsets.XE1, offsets.YE1, scale))
                return;
            if (second && !withinBaseBounds(offsets.XE2, offsets.YE2, scale))
                return;
            sink(pixel);
        });
}
