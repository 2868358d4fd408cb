// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvepoints.h"
#include "runtime/surface.h"

#include <array>
#include <span>

/// Dots of a plot kept back and handed to a surface a run at a time, in the order they came,
/// the rest when the run is destroyed: the surface is called once for a thousand dots rather
/// than once a dot, and the loops that make the points stay as lean as when the points are
/// only counted. The picture is the same as with one PSet a dot.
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

    /// The dots of `points`, all in `colour`.
    void add(std::span<const CurvePoint> points, VbColor colour)
    {
        for (const CurvePoint &point : points)
            add(point.dot, colour);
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
