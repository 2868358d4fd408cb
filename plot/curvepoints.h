// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"
#include "runtime/countedloop.h"

#include <QtGlobal>

#include <cmath>

/// The points of a plot, generated in the order and the precisions in which the plot draws
/// them, and handed to a sink: the one source of the plot's arithmetic, for the tracer, its
/// benchmark and the animation alike. Coordinates are in user units of the plot's scale, as
/// handed to PSet: the sums with the centre rounded to single precision.

/// A dot of the plot where the drawing area is to set it.
struct PlotDot
{
    float x = 0.0f;
    float y = 0.0f;
};

/// The two base ellipses' points at the angle `ab` in degrees, from the centre of the area: the
/// first ellipse centred at the origin, the second centred on the first's point at angle 0.
struct BaseOffsets
{
    double XE1 = 0.0;
    double YE1 = 0.0;
    double XE2 = 0.0;
    double YE2 = 0.0;
};

[[nodiscard]] inline BaseOffsets baseOffsetsAt(const CurveParameters &p, double ab)
{
    const double c = std::cos(ab * double(KR));
    const double s = std::sin(ab * double(KR));
    return { p.AsseMag1 * c, p.AsseMin1 * s, p.AsseMag1 + p.AsseMag2 * c, p.AsseMin2 * s };
}

/// The base ellipses' bounds test: a point whose offset exceeds XC or YC in magnitude is not
/// drawn (with a negative scale, no point passes).
[[nodiscard]] inline bool withinBaseBounds(double xe, double ye, const PlotScale &scale)
{
    return !(std::abs(xe) > scale.XC || std::abs(ye) > scale.YC);
}

/// The base ellipses, angle by angle, for the 36,001 angles of the counted loop from 0 to 360
/// in steps of 0.01: `sink(dot, false)` for the first ellipse's point, centred at the origin,
/// then `sink(dot, true)` for the second's, centred on the first ellipse's point at angle 0,
/// where the compound curve starts. A point whose offset from the centre exceeds XC or YC in
/// magnitude is skipped, and with a point of the first ellipse skipped, the second's for the
/// same angle is skipped too.
template<typename Sink>
void baseEllipseDots(const CurveParameters &p, const PlotScale &scale, Sink &&sink)
{
    const float xc = scale.XC, yc = scale.YC;
    countedLoop(0.0, 360.0, baseStep, [&](double ab) {
        const BaseOffsets offsets = baseOffsetsAt(p, ab);
        if (!withinBaseBounds(offsets.XE1, offsets.YE1, scale))
            return true;
        sink(PlotDot { float(xc + offsets.XE1), float(yc + offsets.YE1) }, false);
        if (!withinBaseBounds(offsets.XE2, offsets.YE2, scale))
            return true;
        sink(PlotDot { float(xc + offsets.XE2), float(yc + offsets.YE2) }, true);
        return true;
    });
}

/// A point of the compound curve, with the angles and offsets it comes from.
struct CurvePoint
{
    /// The first angle, of the centre on the first ellipse, in degrees.
    double A1 = 0.0;
    /// The second angle, PR times the first reduced to a turn, in degrees.
    double A2 = 0.0;
    /// The second ellipse's centre C, a point of the first ellipse, from XC, YC in user units.
    double secondCentreX = 0.0;
    double secondCentreY = 0.0;
    /// The point P of the curve, from XC, YC in user units.
    double XP = 0.0;
    double YP = 0.0;
    PlotDot dot;
};

/// The compound curve's point at the first angle `a1`, in degrees, from the centre of the area;
/// its dot is left for the caller, which knows the scale.
[[nodiscard]] inline CurvePoint curvePointAt(const CurveParameters &p, double a1)
{
    CurvePoint point;
    point.A1 = a1;
    point.A2 = reduceToTurn(a1 * p.PR);
    point.secondCentreX = p.AsseMag1 * std::cos(a1 * double(KR));
    point.secondCentreY = p.AsseMin1 * std::sin(a1 * double(KR));
    point.XP = point.secondCentreX + p.AsseMag2 * std::cos(point.A2 * double(KR));
    point.YP = point.secondCentreY + p.AsseMin2 * std::sin(point.A2 * double(KR));
    return point;
}

/// How the compound curve ended.
struct CurveEnd
{
    /// The second range check stopped it, at the point that would have come next.
    bool stopped = false;
    /// Chunks started, and points handed to the sink.
    int chunks = 0;
    qint64 points = 0;
    /// The last angle bound reached by the chunks, in degrees.
    double lastChunkEnd = 0.0;
};

/// The compound curve, chunk by chunk: in each chunk the counted loop of A1 from A0 to AF in
/// steps of 0.1, the bounds accumulated by PR from 0 and PR until AF reaches 360 × turns, so
/// that a plot of several turns begins with the very points of one turn. Each point
/// goes to `sink(point)`, unless the second range check stops the curve first. The plot must
/// have passed checkPlot(), which bounds the number of points.
template<typename Sink>
CurveEnd compoundCurvePoints(const CurveParameters &p, const PlotScale &scale, Sink &&sink)
{
    CurveEnd end;
    const float xc = scale.XC, yc = scale.YC;
    const double lastBound = 360.0 * p.turns;
    double a0 = 0.0;
    double af = p.PR;
    for (;;) {
        ++end.chunks;
        countedLoop(a0, af, curveStep, [&](double a1) {
            CurvePoint point = curvePointAt(p, a1);
            if (double(xc) + point.XP > secondCheckLimit) {
                end.stopped = true;
                return false;
            }
            point.dot = PlotDot { float(xc + point.XP), float(yc + point.YP) };
            sink(point);
            ++end.points;
            return true;
        });
        end.lastChunkEnd = af;
        if (end.stopped || af >= lastBound)
            return end;
        a0 += p.PR;
        af += p.PR;
    }
}
