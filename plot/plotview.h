// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"

#include <QPointF>
#include <QSizeF>

/// The part of the plane that a picture of a plot shows: a rectangle in the plot's user units,
/// given by its centre, measured from where the axes cross (the plot's XP, YP: x to the right,
/// y downward, as the plot draws), and by its extents, which a negative value reverses as the
/// plot's ScaleWidth and ScaleHeight do. A plain value: the plot window always shows the plot's
/// own scale (ofPlot()), other pictures and the plot sets keep one beside the plot's values.
struct PlotView
{
    double centreX = 0.0;
    double centreY = 0.0;
    double width = 0.0;
    double height = 0.0;

    /// The plot's own scale: the whole of the plot window's area, centred on the axes.
    [[nodiscard]] static PlotView ofPlot(const PlotScale &scale)
    {
        return { 0.0, 0.0, double(scale.width), double(scale.height) };
    }

    /// Whether the view maps to pixels: both extents finite and non-zero.
    [[nodiscard]] bool isUsable() const;

    /// Where the plane's point x, y (user units from the axes' crossing) falls on an area of
    /// `area` pixels showing this view, in pixels from the area's top-left corner; computed from
    /// the view's centre, so that the precision lost is the offset's, not the coordinate's.
    [[nodiscard]] QPointF toPixel(double x, double y, QSizeF area) const;
    /// The plane's point under `pixel` of such an area, in user units from the axes' crossing.
    [[nodiscard]] QPointF toReal(QPointF pixel, QSizeF area) const;
    /// User units a pixel across, along x, on such an area (negative on a reversed axis).
    [[nodiscard]] double unitsPerPixel(QSizeF area) const { return width / area.width(); }

    /// The view `factor` times as magnified, the point under `pixel` staying where it is.
    [[nodiscard]] PlotView zoomed(double factor, QPointF pixel, QSizeF area) const;
    /// The view moved so that what was under one pixel is `pixels` further on.
    [[nodiscard]] PlotView panned(QPointF pixels, QSizeF area) const;
    /// How many times as magnified as `other` this view is, along x.
    [[nodiscard]] double magnification(const PlotView &other) const { return other.width / width; }

    friend bool operator==(const PlotView &, const PlotView &) = default;
};
