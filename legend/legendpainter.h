// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/legenddocument.h"
#include "legend/mathlayout.h"
#include "legend/pagelayout.h"

#include <QImage>
#include <QSizeF>

#include <vector>

class QPainter;

/// Paints the legend page at its natural size: one path for the screen, images, files of
/// vectors and printers.
class LegendPainter
{
public:
    explicit LegendPainter(const LegendDocument &document);

    [[nodiscard]] const PageLayout &layout() const { return m_layout; }
    [[nodiscard]] const MathLayout &formula(int index) const { return m_formulas.at(std::size_t(index)); }

    /// Paints the page with its top-left corner at the painter's origin, at `dpi` device pixels
    /// an inch, cut to `clip` twips from that corner. Only ink is painted: the background is
    /// whatever the device holds. Text stays text on every device; the figure is drawn at the
    /// device's pixels on the screen and in images, and as lines on any other device.
    void paint(QPainter &painter, qreal dpi, QSizeF clip) const;

    /// Paints a set formula with the left end of its baseline at `origin`, in the painter's
    /// coordinates, which are twips.
    static void paintFormula(QPainter &painter, const MathLayout &formula, QPointF origin);

private:
    void paintFigure(QPainter &painter) const;

    PageLayout m_layout;
    std::vector<MathLayout> m_formulas;
    // The figure as last drawn for the screen, kept while its size in device pixels holds.
    mutable QImage m_figure;
};
