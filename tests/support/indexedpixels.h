// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/indexedsurface.h"

#include <QImage>

/// The colours of a picture of palette indices, each looked up in its palette, as an image of
/// full colours that tests compare with QCOMPARE.
inline QImage pixelsOf(const IndexedImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, toQRgb(picture.colourAt(x, y)));
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}
