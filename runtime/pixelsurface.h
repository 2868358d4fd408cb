// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/clipping.h"
#include "runtime/surface.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

/// A Surface made of pixels that can change its size, as a picture drawn again at another
/// scale needs: the plot's picture draws on any of them the same way.
class RasterSurface : public Surface
{
public:
    /// Resizes the drawing area to `pixels` device pixels, `devicePixelRatio` of them a
    /// logical pixel; the storage grows to hold it, keeping what it holds, and new pixels take
    /// the background colour. The storage never shrinks: what was drawn beyond a smaller area
    /// shows again when the area grows back, as a picture on paper would.
    virtual void resize(QSize pixels, qreal devicePixelRatio = 1.0) = 0;

protected:
    explicit RasterSurface(QSize pixels) : Surface(pixels) { }
};

/// The drawing of a RasterSurface into rows of `Pixel`s that a subclass keeps: one copy of
/// the rules by which points, dots and lines become pixels, whatever a pixel holds.
/// `Colours` turns a colour into a pixel: `Pixel Colours::pixelOf(VbColor)`.
///
/// Pen widths are in logical pixels: at a device pixel ratio of 2, a dot of DrawWidth 1 covers
/// 2 × 2 device pixels and a line is 2 device pixels wide, so that the picture looks the same
/// at any ratio, only finer. Points are placed at the device's own resolution.
template<typename Pixel, typename Colours>
class PixelSurface : public RasterSurface
{
public:
    PixelSurface(const PixelSurface &) = delete;
    PixelSurface &operator=(const PixelSurface &) = delete;

    void PSet(float x, float y, VbColor colour) override;
    using Surface::PSet;
    void PSetAll(std::span<const Dot> dots) override;
    void Line(float x1, float y1, float x2, float y2) override;
    /// Clears the whole storage, beyond the area too, to the background colour.
    void Cls() override { erase(QRect(QPoint(0, 0), m_storage)); }

    /// Erases `pixels` (device pixels of the storage) to the background colour.
    void erase(const QRect &pixels);

    /// Whether anything was drawn since the last call.
    [[nodiscard]] bool takeChanged() { return std::exchange(m_changed, false); }

    /// Called when the first pixel changes after takeChanged(), so the owner can schedule one
    /// repaint for a whole run of drawing calls.
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

protected:
    explicit PixelSurface(QSize pixels) : RasterSurface(pixels) { }
    PixelSurface(PixelSurface &&) = default;
    PixelSurface &operator=(PixelSurface &&) = default;

    /// Where the pixels are: the first of the top row, rows `stride` pixels apart, `storage`
    /// pixels in all, at `devicePixelRatio`. To be called whenever the subclass moves them.
    void setPixels(Pixel *first, qsizetype stride, QSize storage, qreal devicePixelRatio)
    {
        m_first = first;
        m_stride = stride;
        m_storage = storage;
        m_devicePixelRatio = devicePixelRatio;
        m_unitPen = std::max(1, int(std::lround(devicePixelRatio)));
    }
    [[nodiscard]] QSize storageSize() const { return m_storage; }
    [[nodiscard]] qreal devicePixelRatio() const { return m_devicePixelRatio; }
    [[nodiscard]] Pixel *row(int y) { return m_first + y * m_stride; }
    [[nodiscard]] Pixel pixelOf(VbColor colour) { return m_colours.pixelOf(colour); }
    [[nodiscard]] Colours &colours() { return m_colours; }
    [[nodiscard]] const Colours &colours() const { return m_colours; }

    /// Copies the rows of `from` (`fromStride` pixels apart, `size` of them kept) to the
    /// top-left corner of `to`, rows `toStride` pixels apart.
    static void copyPixels(const Pixel *from, qsizetype fromStride, QSize size, Pixel *to, qsizetype toStride)
    {
        for (int y = 0; y < size.height(); ++y)
            std::memmove(to + y * toStride, from + y * fromStride, std::size_t(size.width()) * sizeof(Pixel));
    }

private:
    /// The pen's width in device pixels.
    [[nodiscard]] int penPixels() const
    {
        return drawWidth() == 1 ? m_unitPen : std::max(1, int(std::lround(drawWidth() * m_devicePixelRatio)));
    }
    /// A dot wider than one device pixel, centred on its point px, py in device pixels.
    void setWideDot(double px, double py, Pixel pixel);
    /// Fills the pen's square of `pen` device pixels whose top-left corner is at left, top.
    void fillSquare(int left, int top, int pen, Pixel pixel);
    /// The pixels at the ends of the segment's part on the area, from a to b in device
    /// pixels, or nothing.
    [[nodiscard]] std::optional<std::pair<QPoint, QPoint>> clipToArea(QPointF a, QPointF b) const;
    void rasterise(QPoint from, QPoint to, Pixel pixel);
    // A plot sets tens of thousands of dots, nearly all over the area: so the whole area counts
    // as changed, and a dot only has to say that something was drawn.
    void markChanged()
    {
        if (!m_changed) {
            m_changed = true;
            if (m_changeListener)
                m_changeListener();
        }
    }

    // The pixels are looked up once, when the subclass places them, rather than at every dot.
    Pixel *m_first = nullptr;
    qsizetype m_stride = 0;
    QSize m_storage;
    qreal m_devicePixelRatio = 1.0;
    int m_unitPen = 1;
    Colours m_colours;
    bool m_changed = false;
    std::function<void()> m_changeListener;
};

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::PSet(float x, float y, VbColor colour)
{
    // Mapped in double and compared before any conversion, so that huge, infinite or NaN
    // coordinates are clipped and never turned into out-of-range integers.
    const double px = toPixelX(x);
    const double py = toPixelY(y);
    if (penPixels() != 1) {
        setWideDot(px, py, pixelOf(colour));
        return;
    }
    if (!(px >= 0.0 && px < pixelSize().width() && py >= 0.0 && py < pixelSize().height()))
        return;
    row(int(py))[int(px)] = pixelOf(colour);
    markChanged();
}

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::PSetAll(std::span<const Dot> dots)
{
    if (penPixels() != 1) {
        Surface::PSetAll(dots);
        return;
    }
    // PSet's one-pixel case, with the area taken once for the whole run.
    const double width = pixelSize().width(), height = pixelSize().height();
    Pixel *const first = m_first;
    const qsizetype stride = m_stride;
    bool drawn = false;
    for (const Dot &dot : dots) {
        const double px = toPixelX(dot.x);
        const double py = toPixelY(dot.y);
        if (!(px >= 0.0 && px < width && py >= 0.0 && py < height))
            continue;
        first[int(py) * stride + int(px)] = pixelOf(dot.colour);
        drawn = true;
    }
    if (drawn)
        markChanged();
}

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::setWideDot(double px, double py, Pixel pixel)
{
    // Centred on its point, to within half a device pixel.
    const int pen = penPixels();
    const double reach = (pen - 1) / 2.0;
    const double left = px - reach, top = py - reach;
    const QSize area = pixelSize();
    if (!(left > -pen && left < area.width() && top > -pen && top < area.height()))
        return;
    fillSquare(int(std::floor(left)), int(std::floor(top)), pen, pixel);
}

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::fillSquare(int left, int top, int pen, Pixel pixel)
{
    const int right = std::min(left + pen - 1, pixelSize().width() - 1);
    const int bottom = std::min(top + pen - 1, pixelSize().height() - 1);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left > right || top > bottom)
        return;
    for (int y = top; y <= bottom; ++y) {
        Pixel *line = row(y);
        std::fill(line + left, line + right + 1, pixel);
    }
    markChanged();
}

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::Line(float x1, float y1, float x2, float y2)
{
    const QPointF a(toPixelX(x1), toPixelY(y1));
    const QPointF b(toPixelX(x2), toPixelY(y2));
    if (const auto ends = clipToArea(a, b))
        rasterise(ends->first, ends->second, pixelOf(foreColor()));
}

template<typename Pixel, typename Colours>
std::optional<std::pair<QPoint, QPoint>> PixelSurface<Pixel, Colours>::clipToArea(QPointF a, QPointF b) const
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
template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::rasterise(QPoint from, QPoint to, Pixel pixel)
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
            row(cy)[cx] = pixel;
        else
            fillSquare(cx - reach, cy - reach, pen, pixel);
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

template<typename Pixel, typename Colours>
void PixelSurface<Pixel, Colours>::erase(const QRect &pixels)
{
    const QRect r = pixels.intersected(QRect(QPoint(0, 0), m_storage));
    if (r.isEmpty())
        return;
    const Pixel background = pixelOf(backColor());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        Pixel *line = row(y);
        std::fill(line + r.left(), line + r.right() + 1, background);
    }
    markChanged();
}
