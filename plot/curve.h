// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/degrees.h"

#include <QString>

/// The five numbers of a plot: the semi-axes of the first ellipse (centred at the origin) and
/// of the second (centred on the first), and the period, the ratio of the second ellipse's
/// angle to the first's; and how many turns of the first angle its curve covers.
struct CurveParameters
{
    double AsseMag1 = 0.0;
    double AsseMin1 = 0.0;
    double AsseMag2 = 0.0;
    double AsseMin2 = 0.0;
    double PR = 0.0;
    /// Whole turns of the first angle, minimumTurns to maximumTurns: the curve's chunks go on
    /// until their bound reaches 360 × turns. One turn is the parameter window's plot.
    int turns = 1;

    friend bool operator==(const CurveParameters &, const CurveParameters &) = default;
};

/// The Earth–Moon data of the parameter window's sample, the numbers its texts (`Sample::texts`)
/// read as: the Earth's orbit around the Sun and the Moon's around the Earth, in km, and the
/// Moon's turns in a year.
inline constexpr CurveParameters sampleParameters { 149.6e6, 149.57e6, 3.844e6, 3.838e6, 13.421911 };

/// How a plot ended. Every outcome but Completed comes with a message for the user.
enum class PlotOutcome {
    Completed,
    /// The first range check: the major semi-axes are too large for the scale. Nothing is drawn.
    AxesTooLarge,
    /// The second range check: a point of the curve lies too far right. What is drawn so far
    /// stays.
    CurveTooFarRight,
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

/// Whether a plot that ends with `outcome` draws its axes, base ellipses and curve, whole or
/// up to the second range check: any outcome but the refusals of checkPlot().
[[nodiscard]] constexpr bool drawsCurve(PlotOutcome outcome)
{
    return outcome == PlotOutcome::Completed || outcome == PlotOutcome::CurveTooFarRight;
}

/// The message box text for `outcome`; empty for Completed.
[[nodiscard]] QString messageFor(PlotOutcome outcome);

/// The plot's degree-to-radian factor.
inline constexpr float KR = degreeToRadian;

/// The first range check refuses a plot whose (AsseMag1 + AsseMag2) × 4 is above this.
inline constexpr double firstCheckLimit = 5e9;
/// The second range check stops the curve at a point whose XC + XP is above this.
inline constexpr double secondCheckLimit = 5e10;
/// The base ellipses' angle step, and the compound curve's, in degrees.
inline constexpr double baseStep = 0.01;
inline constexpr double curveStep = 0.1;

/// The turns a plot may cover: one, as the parameter window plots, up to a hundred, enough to
/// see a slow planet's loops come round again.
inline constexpr int minimumTurns = 1;
inline constexpr int maximumTurns = 100;

/// The most points the compound curve may have, over all its turns: about a fifth of a second of drawing here.
/// It admits periods from about 0.00018 to about 200000.
inline constexpr double maxCurvePoints = 2'000'000.0;

/// The points of the two base ellipses, drawn by every plot that checkPlot() accepts: two at
/// each step of baseStep from 0 to 360 degrees, both included.
inline constexpr qint64 baseEllipsePoints = 2 * (36'000 + 1);

/// What the compound curve of period `pr` over `turns` turns costs: the chunks needed to reach
/// them, each of pr / curveStep points and one; infinite for turns outside minimumTurns to
/// maximumTurns. checkPlot() refuses a plot whose bound exceeds maxCurvePoints.
[[nodiscard]] double curvePointBound(double pr, int turns);

/// What a plot of period `pr` over `turns` turns costs to draw at most, in points: its base
/// ellipses', and its curve's when checkPlot() admits the period and turns. A plot that another check refuses draws
/// fewer, or none, and is counted the same, so that every plot costs its base at the least.
[[nodiscard]] qint64 plotPointBound(double pr, int turns);

/// Everything that can refuse a plot before anything is drawn, in order: the first range
/// check, whether the user scale can be mapped to the picture, the period, the turns (a number
/// of them outside minimumTurns to maximumTurns counts as too many points) and the number of
/// points. Completed when the plot may be drawn; only the second range check is left, which
/// only the curve's points can tell.
[[nodiscard]] PlotOutcome checkPlot(const CurveParameters &p, double incr);

/// The user scale of a plot, in single precision as the drawing area keeps it: the width from
/// the major semi-axes, the height from the width and the aspect factor.
struct PlotScale
{
    float width = 0.0f;
    float height = 0.0f;
    /// XC, YC: the centre of the drawing area, where the axes cross and the first ellipse is
    /// centred; every point of the plot is drawn at its offset from it.
    float XC = 0.0f;
    float YC = 0.0f;
};

/// The scale of a plot that checkPlot() accepts.
[[nodiscard]] PlotScale plotScale(const CurveParameters &p, double incr);

/// `degrees` less the least whole number of turns that brings it to 360 or below, computed in
/// one step but equal, bit for bit, to taking 360 away again and again. Angles of 360 or less
/// are returned unchanged.
[[nodiscard]] double reduceToTurn(double degrees);
