// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvetracer.h"
#include "plot/plotview.h"

#include <QSize>

class Surface;

/// One plot as a view shows it, on a cleared `surface`: at the plot's own scale (`view` equal to
/// PlotView::ofPlot of the plot's scale) exactly the plot window's picture, by traceCurve; any
/// other view draws the same figure (the axes across the plot's area, both base ellipses with
/// their bounds test, the curve up to where the plot ends or the second range check stops it) from
/// points in double precision that lie at most a pixel apart on the view. The checks refuse what
/// they refuse for the plot window, and then nothing is drawn and the surface is left as it was.
/// `area` is the surface's drawing area in logical pixels; lines and dots are `lineWidth` pixels
/// wide.
PlotReport traceView(const CurveParameters &p, double incr, int colourIndex, const PlotView &view, QSize area,
                     Surface &surface, int lineWidth = 1);

/// Whether `view` is the plot's own scale for these values, so that traceView draws the plot
/// window's very pixels.
[[nodiscard]] bool isPlotScale(const CurveParameters &p, double incr, const PlotView &view);
