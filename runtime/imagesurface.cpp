// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"

#include <QPainter>

#include <new>

namespace {

QRgb *pixelsOf(QImage &image)
{
    return reinterpret_cast<QRgb *>(image.bits());
}

qsizetype strideOf(const QImage &image)
{
    return image.bytesPerLine() / qsizetype(sizeof(QRgb));
}

} // namespace

ImageSurface::ImageSurface(QSize pixels, qreal devicePixelRatio) : PixelSurface(pixels)
{
    resize(pixels, devicePixelRatio);
}

void ImageSurface::resize(QSize pixels, qreal devicePixelRatio)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    const QSize needed = m_image.size().expandedTo(pixels);
    if (needed != m_image.size()) {
        if (!withinMaximumSide(needed))
            throw std::bad_alloc();
        QImage grown(needed, QImage::Format_RGB32);
        // QImage gives a null image, not an exception, when it cannot have the memory.
        if (grown.isNull())
            throw std::bad_alloc();
        grown.fill(pixelOf(backColor()));
        if (!m_image.isNull())
            copyPixels(pixelsOf(m_image), strideOf(m_image), m_image.size(), pixelsOf(grown), strideOf(grown));
        m_image = grown;
    }
    setPixelSize(pixels);
    m_image.setDevicePixelRatio(devicePixelRatio);
    setPixels(m_image.isNull() ? nullptr : pixelsOf(m_image), strideOf(m_image), m_image.size(), devicePixelRatio);
}

QImage ImageSurface::takeAreaPicture()
{
    const QSize area = pixelSize();
    QImage picture;
    if (m_image.size() == area) {
        picture = std::exchange(m_image, QImage());
    } else {
        // Cut before anything is let go, so that a cut that cannot be had leaves the surface whole.
        picture = m_image.copy(QRect(QPoint(0, 0), area));
        if (picture.isNull() && !area.isEmpty())
            throw std::bad_alloc();
        picture.setDevicePixelRatio(m_image.devicePixelRatio());
        m_image = QImage();
    }
    setPixels(nullptr, 0, QSize(), devicePixelRatio());
    setPixelSize(QSize());
    return picture;
}

void ImageSurface::paint(QPainter &painter, const QRectF &target, const QRectF &source) const
{
    painter.drawImage(target, m_image, source);
}
