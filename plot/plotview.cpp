// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotview.h"

#include <cmath>

bool PlotView::isUsable() const
{
    return std::isfinite(width) && std::isfinite(height) && width != 0.0 && height != 0.0 && std::isfinite(centreX)
        && std::isfinite(centreY);
}

QPointF PlotView::toPixel(double x, double y, QSizeF area) const
{
    // Multiplied before divided, as the surfaces map: at the plot's own scale a point lands
    // where the plot window puts it.
    return { area.width() / 2.0 + (x - centreX) * area.width() / width,
             area.height() / 2.0 + (y - centreY) * area.height() / height };
}

QPointF PlotView::toReal(QPointF pixel, QSizeF area) const
{
    return { centreX + (pixel.x() - area.width() / 2.0) * (width / area.width()),
             centreY + (pixel.y() - area.height() / 2.0) * (height / area.height()) };
}

PlotView PlotView::zoomed(double factor, QPointF pixel, QSizeF area) const
{
    const QPointF anchor = toReal(pixel, area);
    PlotView view = *this;
    view.width = width / factor;
    view.height = height / factor;
    // The anchor keeps its pixel: the centre moves towards it by the share the view shrinks.
    view.centreX = anchor.x() + (centreX - anchor.x()) / factor;
    view.centreY = anchor.y() + (centreY - anchor.y()) / factor;
    return view;
}

PlotView PlotView::panned(QPointF pixels, QSizeF area) const
{
    PlotView view = *this;
    view.centreX -= pixels.x() * (width / area.width());
    view.centreY -= pixels.y() * (height / area.height());
    return view;
}
