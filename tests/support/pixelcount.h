// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

/// How many pixels of `image` are exactly `colour`.
[[nodiscard]] inline int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

/// How many pixels of `image` within `rect` are darker than the grey level `threshold`, from 0
/// to 255: the ink of text and lines on a light page, whatever their colour or antialiasing.
[[nodiscard]] inline int countDarker(const QImage &image, const QRect &rect, int threshold)
{
    int n = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < threshold;
    return n;
}

/// The bounding box of the pixels of `image` that are exactly `colour`; empty when there are none.
[[nodiscard]] inline QRect boxOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

/// The bounding box of the pixels of `image` darker than the grey level `threshold`; empty when
/// there are none.
[[nodiscard]] inline QRect boxOfDarker(const QImage &image, int threshold)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                box |= QRect(x, y, 1, 1);
    return box;
}
