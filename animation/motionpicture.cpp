// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motionpicture.h"

#include "runtime/clipping.h"
#include "animation/motion.h"
#include "plot/curvepoints.h"
#include "plot/curvetracer.h"
#include "plot/dotrun.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

// How far beyond the area the moving parts are drawn: a point's disc and its letter just off
// the edge still show their part within it.
constexpr double margin = 16.0;
constexpr double centreRadius = 3.0;
constexpr double pointRadius = 4.0;
constexpr double armWidth = 1.5;
// What antialiasing adds around a stroke, and a pixel for rounding, in logical pixels.
constexpr double strokePadding = 3.0;
// New points beyond this many repaint the whole area rather than each its own pixel.
constexpr qsizetype mostPointsRepaintedOneByOne = 256;

// The region along a polyline, as the boxes of pieces of it a few dozen pixels long, each grown
// by `padding`: a long slanting arm covers a strip, not its whole bounding box.
void addAlong(QRegion &region, const QPolygonF &line, double padding)
{
    constexpr double piece = 48.0;
    if (line.isEmpty())
        return;
    double left = line.first().x(), right = left, top = line.first().y(), bottom = top;
    const auto flush = [&] {
        region += QRectF(QPointF(left, top), QPointF(right, bottom))
                      .adjusted(-padding, -padding, padding, padding)
                      .toAlignedRect();
    };
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        // The lines are cut to the area, so that a segment has a bounded number of pieces.
        const int pieces = int(std::clamp(std::ceil(QLineF(a, b).length() / piece), 1.0, 1000.0));
        for (int k = 1; k <= pieces; ++k) {
            const QPointF to = a + (b - a) * (double(k) / pieces);
            if (std::max(right, to.x()) - std::min(left, to.x()) > piece
                || std::max(bottom, to.y()) - std::min(top, to.y()) > piece) {
                flush();
                const QPointF from = a + (b - a) * (double(k - 1) / pieces);
                left = right = from.x();
                top = bottom = from.y();
            }
            left = std::min(left, to.x());
            right = std::max(right, to.x());
            top = std::min(top, to.y());
            bottom = std::max(bottom, to.y());
        }
    }
    flush();
}

// The largest rectangle of `shape`'s proportions that fits in `area`, centred in it; all of
// the area for a shape that has none.
QRect fitted(QSize shape, QSize area)
{
    if (shape.isEmpty() || area.isEmpty())
        return QRect(QPoint(0, 0), area);
    QSize size = shape.scaled(area, Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1)).boundedTo(area);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

QRect around(QPointF at, double radius)
{
    return QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius).toAlignedRect();
}

} // namespace

// The moving parts of one frame, in logical pixels of the area, cut to it.
struct MotionPicture::MovingParts
{
    struct Letter
    {
        QPointF baseline;
        QString text;
    };

    std::vector<QPolygonF> secondEllipse;
    std::vector<QLineF> arms;
    /// The discs of C and P, where they are near enough to the area to show.
    std::optional<QPointF> c;
    std::optional<QPointF> p;
    std::vector<Letter> letters;
};

MotionPicture::MotionPicture(VbColor background, const QFont &letters) : m_letters(letters)
{
    m_surface.setBackColor(background);
    m_surface.setForeColor(axesColour);
}

void MotionPicture::resize(QSize area, qreal devicePixelRatio, const Motion &motion)
{
    area = area.expandedTo(QSize(0, 0));
    // A window grown past what an image can hold keeps the picture of the area it had.
    try {
        m_surface.resize(fitted(motion.record().area, area).size() * devicePixelRatio, devicePixelRatio);
    } catch (const std::bad_alloc &) {
        return;
    }
    m_area = area;
    m_ratio = devicePixelRatio;
    redraw(motion);
}

void MotionPicture::redraw(const Motion &motion)
{
    // A new motion may come from a plot drawn at another size of the plot window.
    m_picture = fitted(motion.record().area, m_area);
    try {
        m_surface.resize(m_picture.size() * m_ratio, m_ratio);
    } catch (const std::bad_alloc &) {
        // A shape the image cannot grow to: the area shows its background under the moving parts.
        m_picture = QRect();
        m_surface.resize(QSize(), m_ratio);
    }
    m_surface.Cls();
    m_drawn = 0;
    m_redrawn = true;
    if (!motion.drawable())
        return;
    // The axes and the first ellipse as the plot draws them, before its curve.
    drawPlotBase(m_surface, motion.record().parameters, motion.scale(), std::nullopt);
    DotRun(m_surface).add(motion.trace(), QBColor(motion.record().colourIndex));
    m_drawn = motion.revealed();
}

QRegion MotionPicture::catchUp(const Motion &motion)
{
    if (motion.revealed() < m_drawn)
        redraw(motion);
    const std::span<const CurvePoint> added = motion.trace().subspan(std::size_t(m_drawn));
    DotRun(m_surface).add(added, QBColor(motion.record().colourIndex));
    m_drawn = motion.revealed();

    QRegion changed = std::exchange(m_moving, regionOf(movingParts(motion)));
    if (std::exchange(m_redrawn, false) || qsizetype(added.size()) > mostPointsRepaintedOneByOne)
        return wholeArea();
    changed += m_moving;
    if (motion.drawable()) {
        // Each new dot's pixel, however it falls, within a logical pixel of its point.
        for (const CurvePoint &point : added) {
            const QPointF at = toArea(point.dot.x, point.dot.y);
            if (wholeArea().adjusted(-1, -1, 1, 1).contains(at.toPoint()))
                changed += around(at, 1.5);
        }
    }
    return changed & wholeArea();
}

void MotionPicture::paint(QPainter &painter, const QRegion &dirty, const Motion &motion) const
{
    const QRegion visible = dirty & wholeArea();
    for (const QRect &part : visible - m_picture)
        painter.fillRect(part, toQColor(m_surface.backColor()));
    for (const QRect &part : visible &m_picture) {
        const QRect inPicture = part.translated(-m_picture.topLeft());
        const QRectF source(inPicture.x() * m_ratio, inPicture.y() * m_ratio, inPicture.width() * m_ratio,
                            inPicture.height() * m_ratio);
        m_surface.paint(painter, QRectF(part), source);
    }
    if (!motion.drawable() || !motion.current())
        return;

    const MovingParts parts = movingParts(motion);
    painter.save();
    painter.setClipRegion(visible, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(secondEllipseColour), 1.0));
    for (const QPolygonF &arc : parts.secondEllipse)
        painter.drawPolyline(arc);
    painter.setPen(QPen(toQColor(armColour), armWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &arm : parts.arms)
        painter.drawLine(arm);
    painter.setPen(QPen(toQColor(centreColour), 1.0));
    painter.setBrush(toQColor(centreColour));
    if (parts.c)
        painter.drawEllipse(*parts.c, centreRadius, centreRadius);
    painter.setBrush(toQColor(QBColor(motion.record().colourIndex)));
    if (parts.p)
        painter.drawEllipse(*parts.p, pointRadius, pointRadius);
    painter.setFont(m_letters);
    for (const MovingParts::Letter &letter : parts.letters)
        painter.drawText(letter.baseline, letter.text);
    painter.restore();
}

QPointF MotionPicture::toArea(double x, double y) const
{
    return QPointF(m_picture.left() + (m_surface.toPixelX(x) + 0.5) / m_ratio,
                   m_picture.top() + (m_surface.toPixelY(y) + 0.5) / m_ratio);
}

MotionPicture::MovingParts MotionPicture::movingParts(const Motion &motion) const
{
    MovingParts parts;
    if (!motion.drawable() || !motion.current())
        return parts;
    const PlotScale &scale = motion.scale();
    const CurvePoint &point = *motion.current();
    const CurveParameters &p = motion.record().parameters;
    const QPointF o = toArea(scale.XC, scale.YC);
    const QPointF c = toArea(scale.XC + point.secondCentreX, scale.YC + point.secondCentreY);
    // P on the trace's last dot, where the plot put it.
    const QPointF at = toArea(point.dot.x, point.dot.y);
    const QRectF bounds = QRectF(wholeArea()).adjusted(-margin, -margin, margin, margin);

    const double rx = m_surface.toPixelX(p.AsseMag2) / m_ratio;
    const double ry = m_surface.toPixelY(p.AsseMin2) / m_ratio;
    parts.secondEllipse = Clipping::ellipse(c, rx, ry, bounds);
    for (const auto &arm : { Clipping::segment(o, c, bounds), Clipping::segment(c, at, bounds) })
        if (arm)
            parts.arms.push_back(*arm);
    if (bounds.contains(c))
        parts.c = c;
    if (bounds.contains(at))
        parts.p = at;

    // Placed as the legend's figure places them: O below and left of the origin, C below its
    // point, P above and right of its point.
    const QFontMetricsF metrics(m_letters);
    const double gap = pointRadius + 2.0;
    const MovingParts::Letter letters[] = {
        { o + QPointF(-gap - metrics.horizontalAdvance(u'O'), gap + metrics.ascent()), QStringLiteral("O") },
        { c + QPointF(gap, gap + metrics.ascent()), QStringLiteral("C") },
        { at + QPointF(gap, -gap), QStringLiteral("P") },
    };
    for (const MovingParts::Letter &letter : letters)
        if (bounds.contains(letter.baseline))
            parts.letters.push_back(letter);
    return parts;
}

QRegion MotionPicture::regionOf(const MovingParts &parts) const
{
    QRegion region;
    for (const QPolygonF &arc : parts.secondEllipse)
        addAlong(region, arc, strokePadding);
    for (const QLineF &arm : parts.arms)
        addAlong(region, QPolygonF({ arm.p1(), arm.p2() }), strokePadding + armWidth / 2);
    if (parts.c)
        region += around(*parts.c, centreRadius + strokePadding);
    if (parts.p)
        region += around(*parts.p, pointRadius + strokePadding);
    const QFontMetricsF metrics(m_letters);
    for (const MovingParts::Letter &letter : parts.letters)
        region += metrics.boundingRect(letter.text)
                      .translated(letter.baseline)
                      .adjusted(-strokePadding, -strokePadding, strokePadding, strokePadding)
                      .toAlignedRect();
    return region;
}
