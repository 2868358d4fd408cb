// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"

#include "plot/curvepoints.h"
#include "runtime/colors.h"
#include "runtime/surface.h"

#include <array>
#include <span>

namespace {

// Dots kept back and handed to the surface a run at a time, in the order they came: the
// surface is called once for a thousand dots rather than once a dot, and the loops that make
// the points stay as lean as when the points are only counted.
class DotRun
{
public:
    explicit DotRun(Surface &surface) : m_surface(surface) { }
    ~DotRun() { flush(); }

    DotRun(const DotRun &) = delete;
    DotRun &operator=(const DotRun &) = delete;

    void add(PlotDot dot, VbColor colour)
    {
        m_dots[m_count++] = Surface::Dot { dot.x, dot.y, colour };
        if (m_count == m_dots.size())
            flush();
    }

    void flush()
    {
        m_surface.PSetAll(std::span(m_dots.data(), m_count));
        m_count = 0;
    }

private:
    Surface &m_surface;
    std::array<Surface::Dot, 1024> m_dots;
    std::size_t m_count = 0;
};

// The vertical axis first, then the horizontal one, both across the whole area, in the fore
// colour.
void drawAxes(Surface &surface, const PlotScale &scale)
{
    surface.Line(scale.XC, 0.0f, scale.XC, scale.height);
    surface.Line(0.0f, scale.YC, scale.width, scale.YC);
}

// A plot that the checks have let through, at `scale`.
PlotReport traceChecked(const CurveParameters &p, const PlotScale &scale, int colourIndex, Surface &surface)
{
    PlotReport report;
    surface.setScaleWidth(scale.width);
    surface.setScaleHeight(scale.height);
    drawAxes(surface, scale);

    // Every dot of the plot is one pixel wide: the base ellipses set the pen before each of
    // theirs, all to 1, and nothing sets another width after.
    surface.setDrawWidth(1);
    const VbColor colour = QBColor(colourIndex);
    const VbColor baseColour = surface.foreColor();
    CurveEnd end;
    {
        DotRun run(surface);
        baseEllipseDots(p, scale, [&](PlotDot dot, bool second) { run.add(dot, second ? colour : baseColour); });
        end = compoundCurvePoints(p, scale, [&](const CurvePoint &point) { run.add(point.dot, colour); });
    }
    report.chunks = end.chunks;
    report.curvePoints = end.points;
    report.lastChunkEnd = end.lastChunkEnd;
    if (end.stopped)
        report.outcome = PlotOutcome::OutOfRange2;
    return report;
}

} // namespace

PlotReport traceCurve(const CurveParameters &p, double incr, int colourIndex, Surface &surface)
{
    if (const PlotOutcome outcome = checkPlot(p, incr); outcome != PlotOutcome::Completed)
        return PlotReport { outcome };
    return traceChecked(p, plotScale(p, incr), colourIndex, surface);
}

PlotReport traceCurve(const CurveParameters &p, double incr, const PlotScale &scale, int colourIndex,
                      Surface &surface)
{
    if (const PlotOutcome outcome = checkPlot(p, incr); outcome != PlotOutcome::Completed)
        return PlotReport { outcome };
    return traceChecked(p, scale, colourIndex, surface);
}
