// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motionpicture.h"

#include "animation/clipping.h"
#include "animation/motion.h"
#include "plot/curvepoints.h"

#include <QPainter>

#include <array>
#include <span>
#include <vector>

namespace {

// How far beyond the area the moving parts are drawn: a point's disc and its letter just off
// the edge still show their part within it.
constexpr double margin = 16.0;
constexpr double centreRadius = 3.0;
constexpr double pointRadius = 4.0;
constexpr double armWidth = 1.5;

// The trace's points as dots of `colour`, handed to the surface a run at a time.
void setDots(Surface &surface, std::span<const CurvePoint> points, VbColor colour)
{
    std::array<Surface::Dot, 1024> run;
    std::size_t count = 0;
    for (const CurvePoint &point : points) {
        run[count++] = Surface::Dot { point.dot.x, point.dot.y, colour };
        if (count == run.size()) {
            surface.PSetAll(run);
            count = 0;
        }
    }
    surface.PSetAll(std::span(run.data(), count));
}

void drawDisc(QPainter &painter, QPointF at, double radius, const QRectF &bounds)
{
    if (bounds.contains(at))
        painter.drawEllipse(at, radius, radius);
}

void drawLetter(QPainter &painter, QPointF at, const QString &letter, const QRectF &bounds)
{
    if (bounds.contains(at))
        painter.drawText(at, letter);
}

} // namespace

MotionPicture::MotionPicture(VbColor background)
{
    m_surface.setBackColor(background);
    m_surface.setForeColor(axesColour);
}

void MotionPicture::resize(QSize area, qreal devicePixelRatio, const Motion &motion)
{
    m_area = area.expandedTo(QSize(0, 0));
    m_ratio = devicePixelRatio;
    m_surface.resize(m_area * devicePixelRatio, devicePixelRatio);
    redraw(motion);
}

void MotionPicture::redraw(const Motion &motion)
{
    m_surface.Cls();
    m_drawn = 0;
    if (!motion.drawable())
        return;
    // The axes and the first ellipse as the plot draws them, before its curve.
    const PlotScale &scale = motion.scale();
    m_surface.setScaleWidth(scale.width);
    m_surface.setScaleHeight(scale.height);
    m_surface.Line(scale.XC, 0.0f, scale.XC, scale.height);
    m_surface.Line(0.0f, scale.YC, scale.width, scale.YC);
    std::vector<Surface::Dot> firstEllipse;
    baseEllipseDots(motion.record().parameters, scale, [&firstEllipse](PlotDot dot, bool second) {
        if (!second)
            firstEllipse.push_back(Surface::Dot { dot.x, dot.y, axesColour });
    });
    m_surface.PSetAll(firstEllipse);
    catchUp(motion);
}

void MotionPicture::catchUp(const Motion &motion)
{
    if (motion.revealed() < m_drawn) {
        redraw(motion);
        return;
    }
    setDots(m_surface, motion.trace().subspan(std::size_t(m_drawn)), QBColor(motion.record().colourIndex));
    m_drawn = motion.revealed();
}

void MotionPicture::paint(QPainter &painter, const QRect &dirty, const Motion &motion) const
{
    const QRect visible = dirty & QRect(QPoint(0, 0), m_area);
    const QRectF source(visible.x() * m_ratio, visible.y() * m_ratio, visible.width() * m_ratio,
                        visible.height() * m_ratio);
    m_surface.paint(painter, QRectF(visible), source);
    if (motion.drawable() && motion.current())
        paintMovingParts(painter, motion);
}

QPointF MotionPicture::toArea(const PlotScale &scale, double x, double y) const
{
    const QSize pixels = m_surface.pixelSize();
    return QPointF((x * (pixels.width() / double(scale.width)) + 0.5) / m_ratio,
                   (y * (pixels.height() / double(scale.height)) + 0.5) / m_ratio);
}

void MotionPicture::paintMovingParts(QPainter &painter, const Motion &motion) const
{
    const PlotScale &scale = motion.scale();
    const CurvePoint &point = *motion.current();
    const CurveParameters &p = motion.record().parameters;
    const QPointF o = toArea(scale, scale.XC, scale.YC);
    const QPointF c = toArea(scale, scale.XC + point.XCentre, scale.YC + point.YCentre);
    // P on the trace's last dot, where the plot put it.
    const QPointF at = toArea(scale, point.dot.x, point.dot.y);
    const QRectF bounds = QRectF(QPointF(0.0, 0.0), QSizeF(m_area)).adjusted(-margin, -margin, margin, margin);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    const QSize pixels = m_surface.pixelSize();
    const double rx = p.AsseMag2 * (pixels.width() / double(scale.width)) / m_ratio;
    const double ry = p.AsseMin2 * (pixels.height() / double(scale.height)) / m_ratio;
    painter.setPen(QPen(toQColor(secondEllipseColour), 1.0));
    for (const QPolygonF &arc : Clipping::ellipse(c, rx, ry, bounds))
        painter.drawPolyline(arc);

    painter.setPen(QPen(toQColor(armColour), armWidth, Qt::SolidLine, Qt::RoundCap));
    for (const auto &arm : { Clipping::segment(o, c, bounds), Clipping::segment(c, at, bounds) })
        if (arm)
            painter.drawLine(*arm);

    painter.setPen(QPen(toQColor(centreColour), 1.0));
    painter.setBrush(toQColor(centreColour));
    drawDisc(painter, c, centreRadius, bounds);
    painter.setBrush(toQColor(QBColor(motion.record().colourIndex)));
    drawDisc(painter, at, pointRadius, bounds);

    const QFontMetricsF metrics(painter.font());
    const double gap = pointRadius + 2.0;
    drawLetter(painter, o + QPointF(-gap - metrics.horizontalAdvance(u'O'), gap + metrics.ascent()),
               QStringLiteral("O"), bounds);
    drawLetter(painter, c + QPointF(gap, gap + metrics.ascent()), QStringLiteral("C"), bounds);
    drawLetter(painter, at + QPointF(gap, -gap), QStringLiteral("P"), bounds);
    painter.restore();
}
