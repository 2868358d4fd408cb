// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"

#include "runtime/clipping.h"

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
    m_unitPen = std::max(1, int(std::lround(devicePixelRatio)));
    m_bits = m_image.bits();
    m_bytesPerLine = m_image.bytesPerLine();
}

QImage ImageSurface::takeAreaPicture()
{
    QImage picture = std::exchange(m_image, QImage());
    m_bits = nullptr;
    m_bytesPerLine = 0;
    const QSize area = pixelSize();
    setPixelSize(QSize());
    if (picture.size() == area)
        return picture;
    QImage cut = picture.copy(QRect(QPoint(0, 0), area));
    cut.setDevicePixelRatio(picture.devicePixelRatio());
    return cut;
}

void ImageSurface::paint(QPainter &painter, const QRectF &target, const QRectF &source) const
{
    painter.drawImage(target, m_image, source);
}

void ImageSurface::PSet(float x, float y, VbColor colour)
{
    // Mapped in double and compared before any conversion, so that huge, infinite or NaN
    // coordinates are clipped and never turned into out-of-range integers.
    const double px = toPixelX(x);
    const double py = toPixelY(y);
    if (penPixels() != 1) {
        setWideDot(px, py, toQRgb(colour));
        return;
    }
    if (!(px >= 0.0 && px < pixelSize().width() && py >= 0.0 && py < pixelSize().height()))
        return;
    row(int(py))[int(px)] = toQRgb(colour);
    markChanged();
}

void ImageSurface::PSetAll(std::span<const Dot> dots)
{
    if (penPixels() != 1) {
        Surface::PSetAll(dots);
        return;
    }
    // PSet's one-pixel case, with the area taken once for the whole run.
    const double width = pixelSize().width(), height = pixelSize().height();
    uchar *const bits = m_bits;
    const qsizetype bytesPerLine = m_bytesPerLine;
    bool drawn = false;
    for (const Dot &dot : dots) {
        const double px = toPixelX(dot.x);
        const double py = toPixelY(dot.y);
        if (!(px >= 0.0 && px < width && py >= 0.0 && py < height))
            continue;
        reinterpret_cast<QRgb *>(bits + int(py) * bytesPerLine)[int(px)] = toQRgb(dot.colour);
        drawn = true;
    }
    if (drawn)
        markChanged();
}

void ImageSurface::setWideDot(double px, double py, QRgb rgb)
{
    // Centred on its point, to within half a device pixel.
    const int pen = penPixels();
    const double reach = (pen - 1) / 2.0;
    const double left = px - reach, top = py - reach;
    const QSize area = pixelSize();
    if (!(left > -pen && left < area.width() && top > -pen && top < area.height()))
        return;
    fillSquare(int(std::floor(left)), int(std::floor(top)), pen, rgb);
}

void ImageSurface::fillSquare(int left, int top, int pen, QRgb rgb)
{
    const int right = std::min(left + pen - 1, pixelSize().width() - 1);
    const int bottom = std::min(top + pen - 1, pixelSize().height() - 1);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left > right || top > bottom)
        return;
    for (int y = top; y <= bottom; ++y) {
        QRgb *line = row(y);
        std::fill(line + left, line + right + 1, rgb);
    }
    markChanged();
}

void ImageSurface::Line(float x1, float y1, float x2, float y2)
{
    const QPointF a(toPixelX(x1), toPixelY(y1));
    const QPointF b(toPixelX(x2), toPixelY(y2));
    if (const auto ends = clipToArea(a, b))
        rasterise(ends->first, ends->second, toQRgb(foreColor()));
}

std::optional<std::pair<QPoint, QPoint>> ImageSurface::clipToArea(QPointF a, QPointF b) const
{
    // An area without pixels has no edge pixel to clamp an end to.
    if (pixelSize().isEmpty())
        return std::nullopt;
    const double xmax = pixelSize().width(), ymax = pixelSize().height();
    const auto line = Clipping::segment(a, b, QRectF(0.0, 0.0, xmax, ymax));
    if (!line)
        return std::nullopt;
    const auto toPixel = [](QPointF at, double width, double height) {
        return QPoint(int(std::clamp(std::floor(at.x()), 0.0, width - 1.0)),
                      int(std::clamp(std::floor(at.y()), 0.0, height - 1.0)));
    };
    return std::pair(toPixel(line->p1(), xmax, ymax), toPixel(line->p2(), xmax, ymax));
}

// Bresenham's line between two pixels of the area, the pen's square at each step.
void ImageSurface::rasterise(QPoint from, QPoint to, QRgb rgb)
{
    const int pen = penPixels();
    const int reach = (pen - 1) / 2;
    int cx = from.x(), cy = from.y();
    const int ex = to.x(), ey = to.y();
    const int stepX = cx < ex ? 1 : -1, stepY = cy < ey ? 1 : -1;
    const int spanX = std::abs(ex - cx), spanY = -std::abs(ey - cy);
    int error = spanX + spanY;
    for (;;) {
        // Both ends lie on the area, and so does every step between them.
        if (pen == 1)
            row(cy)[cx] = rgb;
        else
            fillSquare(cx - reach, cy - reach, pen, rgb);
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
    markChanged();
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
