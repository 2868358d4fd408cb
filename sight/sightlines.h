// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvepoints.h"

#include <optional>
#include <span>
#include <vector>

/// What an observer at O, where the axes cross, sees of P along a plot: the direction λ of P
/// against the first angle α, the stretches where λ goes back (the retrograde motion of a
/// planet seen from the Earth), the points where it stands still between them and, when C is
/// the Sun, the elongation, the angle between the Sun and P. Angles are in degrees.
///
/// λ is atan2(YP, XP) of the plot's own points, in its user units (whose y grows downwards, so
/// that λ grows the way the first angle does), carried on without a jump at 360: forward is λ
/// growing. Whether λ grows comes from the sign of x·y′ − y·x′ along the curve, in closed form,
/// whose roots, the stationary points, are found to stationaryTolerance of α wherever they lie
/// between the plot's points.

/// One point of the plot as O sees it.
struct SightPoint
{
    double alpha = 0.0;
    /// The direction of P; not a number where P is at O, where the strip breaks.
    double lambda = 0.0;
    /// The angle between the directions of C and of P, 0 to 180; not a number where either is
    /// at O.
    double elongation = 0.0;
    /// Whether the strip breaks before this point: P passed through O since the last one, or
    /// this is the first after a point at O.
    bool gapBefore = false;
};

/// Where λ stands still, between going forward and going back.
struct StationaryPoint
{
    double alpha = 0.0;
    double lambda = 0.0;
    /// True where λ stops going forward and turns back; false where it turns forward again.
    bool turnsBack = false;
};

/// A stretch of the plot where λ goes back.
struct BackwardStretch
{
    double beginAlpha = 0.0;
    double endAlpha = 0.0;
    double beginLambda = 0.0;
    double endLambda = 0.0;
    /// Whether the stretch was already under way where the plot begins, or still is where it
    /// ends: then that end is the plot's, not a stationary point.
    bool cutAtBegin = false;
    bool cutAtEnd = false;

    /// How long it lasts, in degrees of α.
    [[nodiscard]] double length() const { return endAlpha - beginAlpha; }
    /// How far back λ goes, in degrees, positive.
    [[nodiscard]] double retreat() const { return beginLambda - endLambda; }
    [[nodiscard]] bool whole() const { return !cutAtBegin && !cutAtEnd; }
};

/// A greatest value of the elongation, where it stops growing.
struct ElongationPeak
{
    double alpha = 0.0;
    double elongation = 0.0;
};

struct SightLines
{
    /// One a point of the plot, in its order.
    std::vector<SightPoint> points;
    std::vector<StationaryPoint> stationary;
    std::vector<BackwardStretch> backward;
    /// Empty unless the elongation was asked for.
    std::vector<ElongationPeak> greatestElongations;
};

/// How close to α the stationary points are found, in degrees.
inline constexpr double stationaryTolerance = 1e-6;

/// The plot's points as it draws them (compoundCurvePoints at the plot's own scale), for a
/// plot that checkPlot() accepts at `incr`; none for one it refuses.
[[nodiscard]] std::vector<CurvePoint> sightedPoints(const CurveParameters &p, double incr);

/// What O sees along `points`, the plot of `p` (sightedPoints, or any run of its points in
/// order); with `elongation`, the elongation too, for a plot whose C is the Sun.
[[nodiscard]] SightLines sightLines(const CurveParameters &p, std::span<const CurvePoint> points, bool elongation);

/// The period of the backward pattern from the model, in turns of the first angle: one turn
/// over |1 − PR|, the time P takes to come back to the same place against the line from O to
/// C. Nothing for a PR of 1, where P never comes round, or one that is not a number.
[[nodiscard]] std::optional<double> modelSynodicTurns(double pr);

/// The same period as measured along a plot: the mean distance between the middles of its
/// successive whole backward stretches, in turns; nothing with fewer than two of them.
[[nodiscard]] std::optional<double> measuredSynodicTurns(std::span<const BackwardStretch> backward);
