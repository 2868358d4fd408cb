// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"
#include "runtime/colors.h"

#include <QtGlobal>

#include <optional>

class Surface;

/// What a plot did, for its window and for tests.
struct PlotReport
{
    PlotOutcome outcome = PlotOutcome::Completed;
    /// Chunks of the compound curve started, and points of it plotted.
    int chunks = 0;
    qint64 curvePoints = 0;
    /// The last angle bound reached by the chunks, in degrees.
    double lastChunkEnd = 0.0;

    friend bool operator==(const PlotReport &, const PlotReport &) = default;
};

/// The base of a plot, as a plot draws it before its curve: the user scale, the vertical axis
/// then the horizontal one through the centre across the whole area in the fore colour, then,
/// one pixel wide, the first base ellipse in the fore colour and the second in `secondEllipse`,
/// the two interleaved angle by angle; without `secondEllipse`, the first ellipse alone, as the
/// animation keeps it under the second ellipse that moves. `scale` is plotScale()'s for `p`.
/// Lines and dots are `lineWidth` pixels wide (ViewOptions), 1 as the plot window draws them.
void drawPlotBase(Surface &surface, const CurveParameters &p, const PlotScale &scale,
                  std::optional<VbColor> secondEllipse, int lineWidth = 1);

/// One plot: the checks, then the user scale from the major semi-axes and `incr` (height over
/// width, in user units), the two axes through the centre, the two base ellipses and the
/// compound curve, the second base ellipse and the curve in the palette colour `colourIndex`.
/// Drawn on `surface` over whatever it holds; a plot that the checks refuse draws nothing and
/// leaves the surface's scale as it was. Its lines and dots are `lineWidth` pixels wide.
PlotReport traceCurve(const CurveParameters &p, double incr, int colourIndex, Surface &surface, int lineWidth = 1);

/// The same plot at the user scale `scale` instead of its own: a film of plots whose numbers
/// vary draws them all in one view. The checks are the plot's own, at `incr`.
PlotReport traceCurve(const CurveParameters &p, double incr, const PlotScale &scale, int colourIndex, Surface &surface,
                      int lineWidth = 1);
