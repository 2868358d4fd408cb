// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/surface.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

/// The largest side of any image the program draws, in device pixels: the window's picture,
/// the files made from it and the command line's alike. An image 16384 pixels a side holds a
/// gigabyte of pixels.
inline constexpr int maximumImageSide = 16384;

/// A Surface that draws straight into the pixels of an image.
///
/// The image can be larger than the drawing area: when the area shrinks, what was drawn
/// beyond it is kept, so that it shows again if the area grows back, as a picture on paper
/// would. The owner learns of changes through a listener and takeChanged(), to repaint.
///
/// Pen widths are in logical pixels: at a device pixel ratio of 2, a dot of DrawWidth 1 covers
/// 2 × 2 device pixels and a line is 2 device pixels wide, so that the picture looks the same
/// at any ratio, only finer. Points are placed at the device's own resolution.
class ImageSurface : public Surface
{
public:
    explicit ImageSurface(QSize pixels = {}, qreal devicePixelRatio = 1.0);

    // A copy would share the pixels that this one writes in place.
    ImageSurface(const ImageSurface &) = delete;
    ImageSurface &operator=(const ImageSurface &) = delete;
    ImageSurface(ImageSurface &&) = default;
    ImageSurface &operator=(ImageSurface &&) = default;

    /// Resizes the drawing area; the image grows to hold it, keeping what it holds, and new
    /// pixels take the background colour. Throws std::bad_alloc, leaving the surface as it
    /// was, when the image cannot grow: beyond maximumImageSide a side, or short of memory.
    void resize(QSize pixels, qreal devicePixelRatio = 1.0);

    void PSet(float x, float y, VbColor colour) override;
    using Surface::PSet;
    void PSetAll(std::span<const Dot> dots) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Cls() override;

    /// Erases `pixels` (device pixels of the area) to the background colour.
    void erase(const QRect &pixels);

    /// A copy of the picture, device pixels, with the image's device pixel ratio set.
    [[nodiscard]] QImage image() const { return m_image.copy(); }
    /// What the area shows, moved out rather than copied: the surface is empty afterwards.
    /// Throws std::bad_alloc when the area is smaller than the image and there is no memory
    /// for the cut.
    [[nodiscard]] QImage takeAreaPicture();

    /// Paints the part `source` (device pixels) of the picture into `target` of `painter`.
    void paint(QPainter &painter, const QRectF &target, const QRectF &source) const;

    /// Whether anything was drawn since the last call.
    [[nodiscard]] bool takeChanged() { return std::exchange(m_changed, false); }

    /// Called when the first pixel changes after takeChanged(), so the owner can schedule one
    /// repaint for a whole run of drawing calls.
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

private:
    /// The pen's width in device pixels.
    [[nodiscard]] int penPixels() const
    {
        return drawWidth() == 1 ? m_unitPen : std::max(1, int(std::lround(drawWidth() * m_image.devicePixelRatio())));
    }
    /// A dot wider than one device pixel, centred on its point px, py in device pixels.
    void setWideDot(double px, double py, QRgb rgb);
    /// Fills the pen's square of `pen` device pixels whose top-left corner is at left, top.
    void fillSquare(int left, int top, int pen, QRgb rgb);
    /// The pixels at the ends of the segment's part on the area, from a to b in device
    /// pixels, or nothing.
    [[nodiscard]] std::optional<std::pair<QPoint, QPoint>> clipToArea(QPointF a, QPointF b) const;
    void rasterise(QPoint from, QPoint to, QRgb rgb);
    // A plot sets tens of thousands of dots, nearly all over the area: so the whole area counts
    // as changed, and a dot only has to say that something was drawn.
    void markChanged()
    {
        if (!m_changed)
            startChange();
    }
    void startChange();
    [[nodiscard]] QRgb *row(int y) { return reinterpret_cast<QRgb *>(m_bits + y * m_bytesPerLine); }

    // The image is never shared (image() hands out copies), so its pixels can be looked up
    // once, when it is made, rather than at every dot.
    QImage m_image;
    int m_unitPen = 1;
    uchar *m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    bool m_changed = false;
    std::function<void()> m_changeListener;
};
