// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagesurface.h"

#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>

ImageSurface::ImageSurface(QSize pixels, qreal devicePixelRatio)
    : Surface(pixels)
{
    resize(pixels, devicePixelRatio);
}

void ImageSurface::resize(QSize pixels, qreal devicePixelRatio)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    setPixelSize(pixels);
    const QSize needed = m_image.size().expandedTo(pixels);
    if (needed != m_image.size()) {
        QImage grown(needed, QImage::Format_RGB32);
        grown.fill(toQRgb(backColor()));
        if (!m_image.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(QPoint(0, 0), m_image);
        }
        m_image = grown;
    }
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_bits = m_image.bits();
    m_bytesPerLine = m_image.bytesPerLine();
}

void ImageSurface::paint(QPainter &painter, const QRectF &target, const QRectF &source) const
{
    painter.drawImage(target, m_image, source);
}

void ImageSurface::PSet(float x, float y, VbColor colour)
{
    // Mapped in double and compared before any conversion, so that huge, infinite or NaN
    // coordinates are clipped and never turned into out-of-range integers.
    const double px = x * pixelsPerUnitX();
    const double py = y * pixelsPerUnitY();
    const QSize area = pixelSize();
    if (drawWidth() == 1) {
        // The common case, one pixel, kept short: a plot sets tens of thousands of them.
        if (!(px >= 0.0 && px < area.width() && py >= 0.0 && py < area.height()))
            return;
        const int ix = int(px), iy = int(py);
        row(iy)[ix] = toQRgb(colour);
        markChanged();
        return;
    }
    const int half = drawWidth() / 2;
    if (!(px >= -half && px < area.width() + half && py >= -half && py < area.height() + half))
        return;
    dot(int(std::floor(px)), int(std::floor(py)), toQRgb(colour));
}

void ImageSurface::dot(int px, int py, QRgb rgb)
{
    const int w = drawWidth();
    const int left = std::max(px - (w - 1) / 2, 0);
    const int top = std::max(py - (w - 1) / 2, 0);
    const int right = std::min(px + w / 2, pixelSize().width() - 1);
    const int bottom = std::min(py + w / 2, pixelSize().height() - 1);
    if (left > right || top > bottom)
        return;
    for (int row = top; row <= bottom; ++row) {
        QRgb *line = this->row(row);
        std::fill(line + left, line + right + 1, rgb);
    }
    markChanged();
}

void ImageSurface::Line(float x1, float y1, float x2, float y2)
{
    double ax = x1 * pixelsPerUnitX(), ay = y1 * pixelsPerUnitY();
    double bx = x2 * pixelsPerUnitX(), by = y2 * pixelsPerUnitY();
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;

    // Clip to the area (Liang-Barsky) while still in double. Where an end is cut by an edge,
    // that coordinate is set to the edge itself: interpolating it from far-off ends would lose
    // it to rounding.
    const double xmax = pixelSize().width(), ymax = pixelSize().height();
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { ax, xmax - ax, ay, ymax - ay };
    const double edge[4] = { 0.0, xmax, 0.0, ymax };
    double t0 = 0.0, t1 = 1.0;
    int edge0 = -1, edge1 = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0 && t > t0) {
            t0 = t;
            edge0 = i;
        } else if (p[i] > 0.0 && t < t1) {
            t1 = t;
            edge1 = i;
        }
        if (t0 > t1)
            return;
    }
    const auto endAt = [&](double t, int cutBy) {
        QPointF end(ax + t * dx, ay + t * dy);
        if (cutBy == 0 || cutBy == 1)
            end.setX(edge[cutBy]);
        else if (cutBy >= 2)
            end.setY(edge[cutBy]);
        return end;
    };
    const QPointF from = t0 == 0.0 ? QPointF(ax, ay) : endAt(t0, edge0);
    const QPointF to = t1 == 1.0 ? QPointF(bx, by) : endAt(t1, edge1);
    const auto toPixel = [](double v, double limit) {
        return int(std::clamp(std::floor(v), 0.0, limit - 1.0));
    };
    int cx = toPixel(from.x(), xmax), cy = toPixel(from.y(), ymax);
    const int ex = toPixel(to.x(), xmax), ey = toPixel(to.y(), ymax);

    const QRgb rgb = toQRgb(foreColor());
    const int stepX = cx < ex ? 1 : -1, stepY = cy < ey ? 1 : -1;
    const int spanX = std::abs(ex - cx), spanY = -std::abs(ey - cy);
    int error = spanX + spanY;
    for (;;) {
        dot(cx, cy, rgb);
        if (cx == ex && cy == ey)
            break;
        const int twice = 2 * error;
        if (twice >= spanY) {
            error += spanY;
            cx += stepX;
        }
        if (twice <= spanX) {
            error += spanX;
            cy += stepY;
        }
    }
}

void ImageSurface::Cls()
{
    erase(QRect(QPoint(0, 0), m_image.size()));
}

void ImageSurface::erase(const QRect &pixels)
{
    const QRect r = pixels.intersected(m_image.rect());
    if (r.isEmpty())
        return;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        QRgb *line = this->row(row);
        std::fill(line + r.left(), line + r.right() + 1, toQRgb(backColor()));
    }
    markChanged();
}

void ImageSurface::startChange()
{
    m_changed = true;
    if (m_changeListener)
        m_changeListener();
}
