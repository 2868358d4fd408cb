// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/degrees.h"

#include <QString>
#include <QtGlobal>

class Surface;

/// The five numbers of a plot: the semi-axes of the first ellipse (centred at the origin) and
/// of the second (centred on the first), and the period, the ratio of the second ellipse's
/// angle to the first's.
struct CurveParameters
{
    double AsseMag1 = 0.0;
    double AsseMin1 = 0.0;
    double AsseMag2 = 0.0;
    double AsseMin2 = 0.0;
    double PR = 0.0;
};

/// How a plot ended. Every outcome but Completed comes with a message for the user.
enum class PlotOutcome {
    Completed,
    /// The major semi-axes are too large for the scale: nothing is drawn.
    OutOfRange1,
    /// A point of the curve lies too far right: what is drawn so far stays.
    OutOfRange2,
    /// The scale would have a zero extent (the major semi-axes add up to 0): nothing is drawn.
    NoScale,
    /// A scale extent does not fit single precision: nothing is drawn.
    ScaleOutOfRange,
    /// The major semi-axes add up to so little that the width or the centre rounds to 0 or to
    /// a subnormal in single precision, where it no longer maps to pixels: nothing is drawn.
    ScaleTooSmall,
    /// The aspect factor gives the scale no usable height: the screen was never calibrated.
    /// Nothing is drawn.
    NotCalibrated,
    /// The period is zero, negative or not a number, so the curve would never close: nothing
    /// is drawn.
    PeriodNotPositive,
    /// The period is so small or so large that the curve has more points than a plot may
    /// take: nothing is drawn.
    TooManyPoints,
};

/// The message box text for `outcome`; empty for Completed.
[[nodiscard]] QString messageFor(PlotOutcome outcome);

/// What a plot did, for its window and for tests.
struct PlotReport
{
    PlotOutcome outcome = PlotOutcome::Completed;
    /// Chunks of the compound curve started, and points of it plotted.
    int chunks = 0;
    qint64 curvePoints = 0;
    /// The last angle bound reached by the chunks, in degrees.
    double lastChunkEnd = 0.0;
};

/// The most points the compound curve may have: about a fifth of a second of drawing here.
/// It admits periods from about 0.00018 to about 200000.
inline constexpr double maxCurvePoints = 2'000'000.0;

/// One plot: the user scale from the major semi-axes and `incr` (height over width, in user
/// units), the two axes through the centre, the two base ellipses and the compound curve, the
/// second base ellipse and the curve in the palette colour `colourIndex`. Drawn on `surface`
/// over whatever it holds.
PlotReport traceCurve(const CurveParameters &p, double incr, int colourIndex, Surface &surface);

/// `degrees` less the least whole number of turns that brings it to 360 or below, computed in
/// one step but equal, bit for bit, to taking 360 away again and again. Angles of 360 or less
/// are returned unchanged.
[[nodiscard]] double reduceToTurn(double degrees);

/// The plot's degree-to-radian factor.
inline constexpr float KR = degreeToRadian;
