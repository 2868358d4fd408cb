// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/pixelsurface.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

/// A picture of at most 256 colours, a byte a pixel: each pixel the index of its colour in
/// the palette. The rows lie as a PNG file's image data holds them before compression, each
/// behind a byte 0 (the row filter "none"), so that an encoder compresses them where they were
/// drawn, with no copy.
class IndexedImage
{
public:
    IndexedImage() = default;

    /// The size in device pixels.
    [[nodiscard]] QSize size() const { return m_size; }
    [[nodiscard]] qreal devicePixelRatio() const { return m_devicePixelRatio; }
    [[nodiscard]] std::span<const VbColor> palette() const { return m_palette; }
    /// The pixels of row `y`, size().width() of them.
    [[nodiscard]] const std::uint8_t *row(int y) const { return m_rows.get() + rowBytes() * y + 1; }
    /// Every row behind its filter byte: (width + 1) × height bytes.
    [[nodiscard]] std::span<const std::uint8_t> filteredRows() const
    {
        return { m_rows.get(), std::size_t(rowBytes() * m_size.height()) };
    }
    /// The colour of the pixel at x, y.
    [[nodiscard]] VbColor colourAt(int x, int y) const { return m_palette[row(y)[x]]; }

private:
    friend class IndexedSurface;
    struct Free
    {
        void operator()(std::uint8_t *bytes) const { std::free(bytes); }
    };
    using Rows = std::unique_ptr<std::uint8_t[], Free>;

    IndexedImage(QSize size, qreal ratio, std::span<const VbColor> palette, Rows rows)
        : m_size(size), m_devicePixelRatio(ratio), m_palette(palette.begin(), palette.end()), m_rows(std::move(rows))
    {
    }
    [[nodiscard]] qsizetype rowBytes() const { return qsizetype(m_size.width()) + 1; }

    QSize m_size;
    qreal m_devicePixelRatio = 1.0;
    std::vector<VbColor> m_palette;
    Rows m_rows;
};

/// Colours as indices into a palette of up to 256, each colour given the next index the first
/// time it is drawn. A colour beyond the 256th would take the last index: a plot's picture has
/// its background and the sixteen QBColors at most, so it never comes to that.
class IndexedColours
{
public:
    [[nodiscard]] std::uint8_t pixelOf(VbColor colour)
    {
        // A plot draws long runs of one colour, and interleaves at most two.
        if (colour == m_last && m_count > 0)
            return m_lastIndex;
        return lookUp(colour);
    }
    [[nodiscard]] std::span<const VbColor> table() const { return { m_table.data(), m_count }; }

private:
    std::uint8_t lookUp(VbColor colour);

    std::array<VbColor, 256> m_table {};
    std::size_t m_count = 0;
    VbColor m_last = 0;
    std::uint8_t m_lastIndex = 0;
};

/// A RasterSurface that draws the index of each pixel's colour into an IndexedImage, for
/// pictures that leave the program as PNG files: a byte a pixel, a quarter of the screen's
/// image, with no conversion of colours afterwards. Its pixels are exactly those of an
/// ImageSurface given the same drawing.
class IndexedSurface : public PixelSurface<std::uint8_t, IndexedColours>
{
public:
    explicit IndexedSurface(QSize pixels = {}, qreal devicePixelRatio = 1.0);

    IndexedSurface(IndexedSurface &&) = default;
    IndexedSurface &operator=(IndexedSurface &&) = default;

    /// Throws std::bad_alloc where the memory for the grown picture cannot be had; the surface
    /// then stays as it was.
    void resize(QSize pixels, qreal devicePixelRatio = 1.0) override;

    /// What the area shows, moved out rather than copied: the surface is empty afterwards.
    [[nodiscard]] IndexedImage takeAreaPicture();

private:
    IndexedImage::Rows m_rows;
};
