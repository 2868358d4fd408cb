// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvetracer.h"
#include "plot/viewoptions.h"
#include "plot/plotview.h"
#include "runtime/colors.h"
#include "runtime/indexedsurface.h"

#include <QRect>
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
/// own scale, traceView through its view, in the view `options` ask for (the axes and the first
/// ellipse in their base colour, every line and dot their width). The surface's drawing area is
/// to be the record's, its background the options' (ViewOptions::background).
PlotReport replay(const PlotRecord &record, Surface &surface, const ViewOptions &options = {});

/// The one loop that draws plots again, on any surface: each of `records` replayed in order over
/// what the surface holds, `resizeTo` first making the surface's area the record's. With
/// `reports`, how each plot ended, in order.
void replay(std::span<const PlotRecord> records, Surface &surface, const ViewOptions &options,
            const std::function<void(QSize)> &resizeTo, std::vector<PlotReport> *reports = nullptr);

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
    /// The window's own background, which the projector view replaces with black.
    VbColor background = RGB(255, 255, 255);
    std::vector<PlotRecord> records;
    /// The view the window shows them in.
    ViewOptions options {};
    /// Where the window's controls lie over the area, which the scale's labels keep clear of.
    std::vector<QRect> keepClear {};

    /// A label of the scale ("Scala"): the value it names, where its tick lies (a column of the
    /// area for the horizontal axis, a row for the vertical one), its text and its rectangle.
    struct ScaleLabel
    {
        Qt::Orientation axis = Qt::Horizontal;
        double value = 0.0;
        int pixel = 0;
        QString text;
        QRect rectangle;
    };

    /// The scale's ticks, when options.ticks asks for them: along both axes at the round values
    /// of ScaleTicks for the last plot that drew, at the pixel the plot's own mapping gives each
    /// value (Surface::toPixelX, toPixelY of XC + v and YC + v: the plot's own coordinates, in
    /// which y grows downward as the program computes them), with their numbers in the locale's
    /// format. The labels go under the horizontal axis and left of the vertical one, 0 once, left
    /// of and under the crossing; a label that would cross another, a control of keepClear, the
    /// caption or the area's edge is left out, its tick kept. Empty without a plot that drew. Needs QtGui.
    [[nodiscard]] std::vector<ScaleLabel> scaleLabels() const;

    /// The caption ("Didascalia dei grafici"), when options.caption asks for it: one row for each
    /// plot that drew, in order, its colour and its five numbers as they were typed (or written
    /// shortest, for a plot without its texts), as many as fit the area, the last row that fits
    /// then saying how many are left out ("… e altri N"). `box` is where it lies, in the area's
    /// top right corner. Needs QtGui.
    struct Caption
    {
        QRect box;
        std::vector<QString> rows;
        /// Each row's colour; none for the row of the plots left out.
        std::vector<std::optional<VbColor>> colours;
    };
    [[nodiscard]] Caption caption() const;

    /// Draws what the options lay over the plots (the scale, the caption), with `painter` in logical pixels
    /// from the area's origin: over the window's picture, never into it. Needs QtGui.
    void paintOverlays(QPainter &painter) const;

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
