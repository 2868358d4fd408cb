// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"

#include "plot/curvepoints.h"
#include "plot/dotrun.h"
#include "runtime/colors.h"
#include "runtime/surface.h"

namespace {

// The vertical axis first, then the horizontal one, both across the whole area, in the fore
// colour.
void drawAxes(Surface &surface, const PlotScale &scale)
{
    surface.Line(scale.XC, 0.0f, scale.XC, scale.height);
    surface.Line(0.0f, scale.YC, scale.width, scale.YC);
}

} // namespace

void drawPlotBase(Surface &surface, const CurveParameters &p, const PlotScale &scale,
                  std::optional<VbColor> secondEllipse, int lineWidth)
{
    surface.setScaleWidth(scale.width);
    surface.setScaleHeight(scale.height);
    // The plot window's axes take the pen the surface has, which nothing there changes from 1;
    // a wider view sets its own width first.
    if (lineWidth != 1)
        surface.setDrawWidth(lineWidth);
    drawAxes(surface, scale);

    // Every dot of the plot is one pixel wide: the base ellipses set the pen before each of
    // theirs, all to 1, and nothing sets another width after; or all as wide as the view asks.
    surface.setDrawWidth(lineWidth);
    const VbColor first = surface.foreColor();
    DotRun run(surface);
    baseEllipseDots(p, scale, [&](PlotDot dot, bool second) {
        if (!second)
            run.add(dot, first);
        else if (secondEllipse)
            run.add(dot, *secondEllipse);
    });
}

namespace {

// A plot that the checks have let through, at `scale`.
PlotReport traceChecked(const CurveParameters &p, const PlotScale &scale, int colourIndex, Surface &surface,
                        int lineWidth)
{
    PlotReport report;
    const VbColor colour = QBColor(colourIndex);
    drawPlotBase(surface, p, scale, colour, lineWidth);
    CurveEnd end;
    {
        DotRun run(surface);
        end = compoundCurvePoints(p, scale, [&](const CurvePoint &point) { run.add(point.dot, colour); });
    }
    report.chunks = end.chunks;
    report.curvePoints = end.points;
    report.lastChunkEnd = end.lastChunkEnd;
    if (end.stopped)
        report.outcome = PlotOutcome::CurveTooFarRight;
    return report;
}

} // namespace

PlotReport traceCurve(const CurveParameters &p, double incr, int colourIndex, Surface &surface, int lineWidth)
{
    if (const PlotOutcome outcome = checkPlot(p, incr); outcome != PlotOutcome::Completed)
        return PlotReport { outcome };
    return traceChecked(p, plotScale(p, incr), colourIndex, surface, lineWidth);
}

PlotReport traceCurve(const CurveParameters &p, double incr, const PlotScale &scale, int colourIndex, Surface &surface,
                      int lineWidth)
{
    if (const PlotOutcome outcome = checkPlot(p, incr); outcome != PlotOutcome::Completed)
        return PlotReport { outcome };
    return traceChecked(p, scale, colourIndex, surface, lineWidth);
}
