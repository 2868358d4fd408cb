// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/surface.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <vector>

class QPainter;

/// A Surface that draws with a painter, for devices where a curve should stay a curve: an SVG
/// or PDF file, a printer. Its area is `size` logical pixels from the painter's origin, and
/// everything is drawn within it, in logical pixels, whatever the device's resolution.
///
/// Dots are not drawn one by one: successive dots of one colour within about a pixel and a
/// half of each other join into one polyline, a pixel wide; a dot with no such neighbour is a
/// square a pixel wide. Until the next line, Cls, resize or flush, all the polylines of a
/// colour are one path and all its squares another, so that a plot's tens of thousands of dots
/// become two elements a colour in an SVG file, whatever the breaks in its curve.
/// Points closer than a pixel to the last one kept add nothing a reader could see on a line a
/// pixel wide, and are left out. Lines are drawn as lines, DrawWidth pixels wide.
class VectorSurface : public Surface
{
public:
    VectorSurface(QPainter &painter, QSize size);

    VectorSurface(const VectorSurface &) = delete;
    VectorSurface &operator=(const VectorSurface &) = delete;

    /// Changes the area's size, keeping what is drawn.
    void resize(QSize size);

    void PSet(float x, float y, VbColor colour) override;
    using Surface::PSet;
    void Line(float x1, float y1, float x2, float y2) override;
    void Cls() override;

    /// Draws the polylines still being built: the last call before the painter is done. The
    /// destructor draws nothing, since drawing allocates, and a destructor that runs while a
    /// std::bad_alloc unwinds must not throw another; what is not flushed is not drawn.
    void flush();

    /// How far apart, in logical pixels, two dots of one colour may be and still be joined.
    static constexpr double joiningDistance = 1.5;

private:
    struct Trace
    {
        VbColor colour = 0;
        QPolygonF points;
        /// The last dot, even where it was too close to be kept.
        QPointF last;
        /// The polylines ended so far, one subpath each, and the lone dots' squares.
        QPainterPath lines;
        QPainterPath squares;
    };

    /// Moves the polyline being built into the trace's paths.
    void endRun(Trace &trace) const;
    void draw(const Trace &trace);

    QPainter &m_painter;
    // One trace a colour being drawn: a plot interleaves the dots of its two base ellipses.
    std::vector<Trace> m_traces;
};
