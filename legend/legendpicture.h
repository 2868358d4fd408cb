// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/legendpainter.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>

class QPainter;

/// The legend page as the legend window shows it, to be drawn again for a file, the clipboard
/// or a printer: the document area, the page painted at its natural size from the area's
/// top-left corner and cut at its edges, on white.
///
/// It is the area and not the whole text column: the area is what the user sees, and the
/// column runs on below it only with empty paragraphs.
class LegendPicture
{
public:
    /// The page that `legend` paints, in an area of `pixels` logical pixels at `dpi`. The
    /// picture keeps a painter of its own, a copy of `legend`, so that it may be drawn away
    /// from the window's thread, where the window's painter keeps its figure for the screen,
    /// and after the window is gone, as a clipboard handed over when the program ends is.
    LegendPicture(const LegendPainter &legend, QSize pixels, qreal dpi);

    /// The area in logical pixels.
    [[nodiscard]] QSize size() const { return m_pixels; }
    /// The area in twips: its size on paper.
    [[nodiscard]] QSizeF twips() const;

    /// The area at `scale` device pixels a logical pixel: at 1 the pixels the window shows.
    /// Throws std::bad_alloc when it cannot be had: beyond maximumImageSide device pixels a
    /// side, or short of memory.
    [[nodiscard]] QImage image(int scale = 1) const;

    /// The area drawn with `painter`, from its origin, in logical pixels: text as text, the
    /// formulas as glyphs and rules, the figure as lines wherever the device keeps vectors.
    void paint(QPainter &painter) const;

private:
    // Shared by the copies of one picture, which are drawn in one thread at a time.
    std::shared_ptr<const LegendPainter> m_legend;
    QSize m_pixels;
    qreal m_dpi;
};
