// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorepicture.h"

#include "plot/curvepoints.h"
#include "plot/viewpoints.h"
#include "plot/viewtracer.h"

#include <cmath>
#include <new>

// Turns an exploration's values and view into a drawn picture and finds the curve point under a
// pixel. An update checks the values, sizes the surface, bundles the inputs into a shot and
// replays that shot's single record; shot and report are stored together, only after drawing. The
// point search works from such a shot alone, so it needs no surface.
PlotPicture ExploreShot::picture() const
{
    return { area, background, { PlotRecord { parameters, incr, colourIndex, area, {}, {}, view } }, options };
}

std::optional<NearPoint> nearestCurvePoint(const ExploreShot &shot, QPointF pixel, double within)
{
    const CurveParameters &p = shot.parameters;
    if (checkPlot(p, shot.incr) != PlotOutcome::Completed || shot.area.isEmpty())
        return std::nullopt;
    std::optional<NearPoint> nearest;
    // Distances stay squared, so no root is needed: with `within` 5 the limit is 25, and a point 3
    // across and 4 down, at exactly 25, still counts. On a tie the later point wins.
    double best = within * within;
    const auto consider = [&](const CurvePoint &point, QPointF at) {
        const QPointF d = at - pixel;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best) {
            best = distance;
            nearest = NearPoint { point.A1, point.XP, point.YP, at };
        }
    };
    const QSizeF area(shot.area);
    const PlotScale scale = plotScale(p, shot.incr);
    if (shot.view == PlotView::ofPlot(scale)) {
        (void)compoundCurvePoints(p, scale, [&](const CurvePoint &point) {
            consider(point, shot.view.toPixel(point.XP, point.YP, area));
        });
        return nearest;
    }
    // A zoomed or panned view has its own points, so a first pass over the plot's points only
    // finds the last angle, which bounds the second.
    double lastA1 = 0.0;
    const CurveEnd end = compoundCurvePoints(p, scale, [&](const CurvePoint &point) { lastA1 = point.A1; });
    if (end.points > 0)
        viewCurvePoints(p, lastA1, shot.view, area, consider);
    return nearest;
}

PlotOutcome ExplorePicture::update(const Exploration &exploration, QSize area, qreal devicePixelRatio,
                                   VbColor background, const ViewOptions &options)
{
    const std::optional<PlotView> view = exploration.view();
    const PlotOutcome check = checkPlot(exploration.values(), exploration.incr());
    // A view set earlier can outlive values that are now refused, so both are tested before the
    // surface is touched.
    if (check != PlotOutcome::Completed || !view)
        return check != PlotOutcome::Completed ? check : PlotOutcome::NoScale;
    m_surface.setBackColor(options.background(background));
    // A window grown past what an image can hold, beyond maximumImageSide a side or the memory
    // at hand, keeps the last picture that drew; a file of the larger area is refused with the
    // reason when it is asked for.
    try {
        m_surface.resize(area * devicePixelRatio, devicePixelRatio);
    } catch (const std::bad_alloc &) {
        return m_shot ? m_report.outcome : PlotOutcome::NoScale;
    }
    const ExploreShot shot { exploration.values(), exploration.incr(), *view, area, background, options };
    // The temporary picture lives until this full expression ends, so the record stays valid
    // throughout the replay.
    const PlotReport report = replay(shot.picture().records.front(), m_surface, options);
    m_shot = shot;
    m_report = report;
    return report.outcome;
}
