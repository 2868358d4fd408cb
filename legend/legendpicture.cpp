// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendpicture.h"

#include "runtime/pixelsurface.h"
#include "runtime/twips.h"

#include <QPainter>

#include <algorithm>
#include <new>

// Keeps one shared copy of the legend painter and redraws the page from it on request, with
// image() making a raster and filling it through the same paint() that other devices use.
LegendPicture::LegendPicture(const LegendPainter &legend, QSize pixels, qreal dpi)
    : m_legend(std::make_shared<const LegendPainter>(legend)), m_pixels(pixels), m_dpi(dpi)
{
}

QSizeF LegendPicture::twips() const
{
    // At 96 dpi, 96 pixels give 1440 twips, one inch.
    return QSizeF(m_pixels) * (Twips::perInch / m_dpi);
}

QImage LegendPicture::image(int scale) const
{
    const QSize pixels = m_pixels * scale;
    if (!withinMaximumSide(pixels))
        throw std::bad_alloc();
    QImage picture(pixels, QImage::Format_RGB32);
    // QImage gives a null image, not an exception, when it cannot have the memory.
    if (picture.isNull())
        throw std::bad_alloc();
    // With this ratio paint() keeps to logical pixels: at scale 2, a 300-pixel width fills 600
    // device pixels.
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    paint(painter);
    return picture;
}

void LegendPicture::paint(QPainter &painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), m_pixels), Qt::white);
    m_legend->paint(painter, m_dpi, twips());
}
