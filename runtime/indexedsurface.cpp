// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/indexedsurface.h"

#include <new>

std::uint8_t IndexedColours::lookUp(VbColor colour)
{
    std::size_t index = 0;
    while (index < m_count && m_table[index] != colour)
        ++index;
    if (index == m_count) {
        if (m_count < m_table.size()) {
            m_table[m_count++] = colour;
        } else {
            index = m_table.size() - 1;
        }
    }
    m_last = colour;
    m_lastIndex = std::uint8_t(index);
    return m_lastIndex;
}

IndexedSurface::IndexedSurface(QSize pixels, qreal devicePixelRatio) : PixelSurface(pixels)
{
    resize(pixels, devicePixelRatio);
}

void IndexedSurface::resize(QSize pixels, qreal devicePixelRatio)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    const QSize storage = storageSize();
    const QSize needed = storage.expandedTo(pixels);
    // Rows of no pixels still have their filter bytes: only an area of no rows needs no memory.
    if (needed != storage && needed.height() > 0) {
        const std::size_t stride = std::size_t(needed.width()) + 1;
        const std::size_t bytes = stride * std::size_t(needed.height());
        const std::uint8_t background = pixelOf(backColor());
        // A picture is nearly all background. Where that is index 0, the system's zeroed pages
        // are the picture already, filter bytes and all, and no pass over it is needed.
        IndexedImage::Rows grown(static_cast<std::uint8_t *>(background == 0 ? std::calloc(bytes, 1)
                                                                             : std::malloc(bytes)));
        if (!grown)
            throw std::bad_alloc();
        if (background != 0) {
            std::memset(grown.get(), background, bytes);
            for (std::size_t y = 0; y < std::size_t(needed.height()); ++y)
                grown[y * stride] = 0;
        }
        if (m_rows)
            copyPixels(m_rows.get() + 1, qsizetype(storage.width()) + 1, storage, grown.get() + 1, qsizetype(stride));
        m_rows = std::move(grown);
    }
    setPixelSize(pixels);
    setPixels(m_rows ? m_rows.get() + 1 : nullptr, qsizetype(needed.width()) + 1, needed, devicePixelRatio);
}

IndexedImage IndexedSurface::takeAreaPicture()
{
    const QSize area = pixelSize();
    const QSize storage = storageSize();
    IndexedImage::Rows rows = std::move(m_rows);
    setPixels(nullptr, 0, QSize(), devicePixelRatio());
    setPixelSize(QSize());
    // Each row moves down to its place in the narrower picture, never over a row still to come.
    if (rows && area.width() != storage.width())
        copyPixels(rows.get(), qsizetype(storage.width()) + 1, QSize(area.width() + 1, area.height()), rows.get(),
                   qsizetype(area.width()) + 1);
    return IndexedImage(area, devicePixelRatio(), colours().table(), std::move(rows));
}
