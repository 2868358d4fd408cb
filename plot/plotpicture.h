// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvetracer.h"
#include "plot/plotview.h"
#include "runtime/colors.h"
#include "runtime/indexedsurface.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QImage;
class QPainter;
class RasterSurface;

/// The five fields of the parameter window as a "CONTINUA" read them, in the order they are
/// read: AsseMag1, AsseMin1, AsseMag2, AsseMin2, PR.
using ParameterTexts = std::array<QString, 5>;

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
    /// The texts its numbers were read from, for a file that keeps the plot as it was typed.
    ParameterTexts texts {};
    /// The part of the plane shown, for a picture that shows another than the plot's own scale
    /// (the explore window's); nothing for the plot's own, as the plot window shows it.
    std::optional<PlotView> view {};

    friend bool operator==(const PlotRecord &, const PlotRecord &) = default;
};

/// Draws `record` on `surface` over whatever it holds, as it was drawn: traceCurve at the plot's
/// own scale, traceView through its view. The surface's drawing area is to be the record's.
PlotReport replay(const PlotRecord &record, Surface &surface);

/// The one loop that draws plots again, on any surface: each of `records` replayed in order over
/// what the surface holds, `resizeTo` first making the surface's area the record's. With
/// `reports`, how each plot ended, in order.
void replay(std::span<const PlotRecord> records, Surface &surface, const std::function<void(QSize)> &resizeTo,
            std::vector<PlotReport> *reports = nullptr);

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
    /// Throws std::bad_alloc when the image cannot be had: beyond maximumImageSide device
    /// pixels a side, or short of memory.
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
