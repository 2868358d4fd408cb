// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/viewtracer.h"

#include "plot/curvepoints.h"
#include "plot/viewpoints.h"
#include "runtime/colors.h"
#include "runtime/surface.h"

#include <vector>

bool isPlotScale(const CurveParameters &p, double incr, const PlotView &view)
{
    return checkPlot(p, incr) == PlotOutcome::Completed && view == PlotView::ofPlot(plotScale(p, incr));
}

PlotReport traceView(const CurveParameters &p, double incr, int colourIndex, const PlotView &view, QSize area,
                     Surface &surface, int lineWidth)
{
    PlotReport report;
    report.outcome = checkPlot(p, incr);
    if (report.outcome != PlotOutcome::Completed)
        return report;
    const PlotScale scale = plotScale(p, incr);
    if (view == PlotView::ofPlot(scale) || !view.isUsable()) {
        surface.Cls();
        return traceCurve(p, incr, colourIndex, surface, lineWidth);
    }

    // The plot's own points tell where the curve ends and whether the second range check stops it.
    double lastA1 = 0.0;
    const CurveEnd end = compoundCurvePoints(p, scale, [&](const CurvePoint &point) { lastA1 = point.A1; });
    report.chunks = end.chunks;
    report.curvePoints = end.points;
    report.lastChunkEnd = end.lastChunkEnd;
    if (end.stopped)
        report.outcome = PlotOutcome::CurveTooFarRight;

    // User units are the area's logical pixels: the points arrive already mapped, in double
    // precision, and single precision only has to hold a pixel's position.
    surface.setScaleWidth(float(area.width()));
    surface.setScaleHeight(float(area.height()));
    surface.Cls();
    surface.setDrawWidth(lineWidth);
    const QSizeF size(area);
    // The axes, as the plot draws them, across the plot window's area only.
    const QPointF top = view.toPixel(0.0, -double(scale.YC), size), bottom = view.toPixel(0.0, double(scale.YC), size);
    const QPointF left = view.toPixel(-double(scale.XC), 0.0, size), right = view.toPixel(double(scale.XC), 0.0, size);
    surface.Line(float(top.x()), float(top.y()), float(bottom.x()), float(bottom.y()));
    surface.Line(float(left.x()), float(left.y()), float(right.x()), float(right.y()));

    const VbColor colour = QBColor(colourIndex);
    std::vector<Surface::Dot> dots;
    const auto flush = [&] {
        surface.PSetAll(dots);
        dots.clear();
    };
    const auto add = [&](QPointF pixel, VbColor c) {
        dots.push_back({ float(pixel.x()), float(pixel.y()), c });
        if (dots.size() == 4096)
            flush();
    };
    viewBaseEllipse(p, scale, false, view, size, [&](QPointF pixel) { add(pixel, surface.foreColor()); });
    viewBaseEllipse(p, scale, true, view, size, [&](QPointF pixel) { add(pixel, colour); });
    if (end.points > 0)
        viewCurvePoints(p, lastA1, view, size, [&](const CurvePoint &, QPointF pixel) { add(pixel, colour); });
    flush();
    return report;
}
