// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvetracer.h"
#include "runtime/colors.h"
#include "runtime/indexedsurface.h"

#include <QSize>

#include <vector>

class QImage;
class QPainter;
class RasterSurface;

/// A plot as the plot window drew it: enough to draw it again, the same, at any resolution.
struct PlotRecord
{
    CurveParameters parameters;
    double incr = 0.0;
    int colourIndex = 0;
    /// The drawing area's size at that moment, in logical pixels.
    QSize area;
    /// How it ended: whole, refused before anything was drawn, or stopped by the second range
    /// check after `report.curvePoints` points.
    PlotReport report;
};

/// The plot window's picture, as its plots draw it again: the plots since the picture was last
/// cleared, in order, each at the area's size when it was drawn, on the window's background,
/// seen through the area as it is now.
///
/// indexedImage() and draw() need QtCore alone (orvanta_plot_core); image() and paint() draw
/// with QtGui (orvanta_plot).
struct PlotPicture
{
    /// The area now, in logical pixels.
    QSize area;
    VbColor background = RGB(255, 255, 255);
    std::vector<PlotRecord> records;

    /// The picture at `scale` device pixels a logical pixel, dots and lines `scale` pixels wide:
    /// at 1 (or at the screen's ratio) the very pixels of the window's picture.
    /// With `reports`, how each plot ended as it was drawn again, in the records' order.
    [[nodiscard]] QImage image(int scale = 1, std::vector<PlotReport> *reports = nullptr) const;

    /// The same pixels as image(), as indices into the picture's palette, a byte a pixel: for a
    /// PNG file. Throws std::bad_alloc where the memory for the picture cannot be had.
    [[nodiscard]] IndexedImage indexedImage(int scale = 1, std::vector<PlotReport> *reports = nullptr) const;

    /// Draws the picture on `surface` at `scale`, its area left at the picture's: what image()
    /// and indexedImage() take the pixels from.
    void draw(RasterSurface &surface, int scale = 1, std::vector<PlotReport> *reports = nullptr) const;

    /// The picture drawn with `painter`, from its origin, in logical pixels: curves as polylines,
    /// for devices that keep them, as SVG, PDF and printers do.
    void paint(QPainter &painter, std::vector<PlotReport> *reports = nullptr) const;
};
