// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/pixelsurface.h"

#include <QImage>
#include <QRectF>

class QPainter;

/// Colours as the pixels of a QImage of Format_RGB32 hold them.
struct RgbColours
{
    [[nodiscard]] static QRgb pixelOf(VbColor colour) { return toQRgb(colour); }
};

/// A Surface that draws straight into the pixels of an image, for the screen.
///
/// The image can be larger than the drawing area: when the area shrinks, what was drawn
/// beyond it is kept, so that it shows again if the area grows back, as a picture on paper
/// would. The owner learns of changes through a listener and takeChanged(), to repaint.
class ImageSurface : public PixelSurface<QRgb, RgbColours>
{
public:
    explicit ImageSurface(QSize pixels = {}, qreal devicePixelRatio = 1.0);

    ImageSurface(ImageSurface &&) = default;
    ImageSurface &operator=(ImageSurface &&) = default;

    void resize(QSize pixels, qreal devicePixelRatio = 1.0) override;

    /// A copy of the picture, device pixels, with the image's device pixel ratio set.
    [[nodiscard]] QImage image() const { return m_image.copy(); }
    /// What the area shows, moved out rather than copied: the surface is empty afterwards.
    [[nodiscard]] QImage takeAreaPicture();

    /// Paints the part `source` (device pixels) of the picture into `target` of `painter`.
    void paint(QPainter &painter, const QRectF &target, const QRectF &source) const;

private:
    // The image is never shared (image() hands out copies), so its pixels stay where they are
    // until it grows.
    QImage m_image;
};
