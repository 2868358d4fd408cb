// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"

#include <QPainter>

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

ImageSurface::ImageSurface(QSize pixels, qreal devicePixelRatio)
    : PixelSurface(pixels)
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
        grown.fill(pixelOf(backColor()));
        if (!m_image.isNull())
            copyPixels(pixelsOf(m_image), strideOf(m_image), m_image.size(), pixelsOf(grown), strideOf(grown));
        m_image = grown;
    }
    m_image.setDevicePixelRatio(devicePixelRatio);
    setPixels(m_image.isNull() ? nullptr : pixelsOf(m_image), strideOf(m_image), m_image.size(), devicePixelRatio);
}

QImage ImageSurface::takeAreaPicture()
{
    QImage picture = std::exchange(m_image, QImage());
    const qreal ratio = devicePixelRatio();
    setPixels(nullptr, 0, QSize(), ratio);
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
