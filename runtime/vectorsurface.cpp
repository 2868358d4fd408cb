// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/vectorsurface.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Below this, a point adds nothing that a reader could see to a polyline a pixel wide: the
// curve drawn again from the points kept stays within a pixel of its dots.
constexpr double keepingDistance = 1.0;

bool isWithin(QPointF a, QPointF b, double distance)
{
    const QPointF d = b - a;
    return d.x() * d.x() + d.y() * d.y() <= distance * distance;
}

} // namespace

VectorSurface::VectorSurface(QPainter &painter, QSize size) : Surface(size), m_painter(painter) { }

void VectorSurface::resize(QSize size)
{
    flush();
    setPixelSize(size.expandedTo(QSize(0, 0)));
}

void VectorSurface::PSet(float x, float y, VbColor colour)
{
    const QPointF at(toPixelX(x), toPixelY(y));
    const QSize area = pixelSize();
    // As on pixels, a dot is on the area when its point is: huge, infinite and NaN ones are not.
    if (!(at.x() >= 0.0 && at.x() < area.width() && at.y() >= 0.0 && at.y() < area.height()))
        return;
    auto trace = std::find_if(m_traces.begin(), m_traces.end(),
                              [colour](const Trace &t) { return t.colour == colour; });
    if (trace == m_traces.end()) {
        m_traces.push_back(Trace { colour, QPolygonF { at }, at, {}, {} });
        return;
    }
    if (!isWithin(trace->last, at, joiningDistance * drawWidth())) {
        endRun(*trace);
        trace->points = QPolygonF { at };
    } else if (!isWithin(trace->points.constLast(), at, keepingDistance)) {
        trace->points.append(at);
    }
    trace->last = at;
}

void VectorSurface::Line(float x1, float y1, float x2, float y2)
{
    const QLineF line(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2));
    if (!std::isfinite(line.x1()) || !std::isfinite(line.y1()) || !std::isfinite(line.x2())
        || !std::isfinite(line.y2()))
        return;
    flush();
    m_painter.save();
    m_painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(pixelSize())), Qt::IntersectClip);
    m_painter.setPen(QPen(toQColor(foreColor()), drawWidth(), Qt::SolidLine, Qt::FlatCap));
    // Through the middle of the pixels it would cover on an image.
    m_painter.drawLine(line.translated(0.5, 0.5));
    m_painter.restore();
}

void VectorSurface::Cls()
{
    m_traces.clear();
    m_painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixelSize())), toQColor(backColor()));
}

void VectorSurface::flush()
{
    for (Trace &trace : m_traces) {
        endRun(trace);
        draw(trace);
    }
    m_traces.clear();
}

void VectorSurface::endRun(Trace &trace) const
{
    if (trace.points.size() == 1) {
        const QPointF at = trace.points.constFirst();
        const double side = drawWidth();
        // Two dots in one pixel are one square twice: filled by the winding rule, not cut out
        // by the even-odd one.
        trace.squares.setFillRule(Qt::WindingFill);
        trace.squares.addRect(QRectF(std::floor(at.x()), std::floor(at.y()), side, side));
    } else if (trace.points.size() > 1) {
        trace.lines.addPolygon(trace.points);
    }
    trace.points.clear();
}

void VectorSurface::draw(const Trace &trace)
{
    const QColor colour = toQColor(trace.colour);
    m_painter.save();
    if (!trace.lines.isEmpty()) {
        m_painter.setPen(QPen(colour, drawWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(trace.lines);
    }
    if (!trace.squares.isEmpty()) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        m_painter.drawPath(trace.squares);
    }
    m_painter.restore();
}
