// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sight/sightlines.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// The direction of (x, y) in degrees, -180 to 180.
double directionOf(double x, double y)
{
    return std::atan2(y, x) * degreesPerRadian;
}

// An angle brought to -180 to 180.
double wrapped(double degrees)
{
    return degrees - 360.0 * std::round(degrees / 360.0);
}

// x·y′ − y·x′ of the curve, over the degree factor: with x = a·cos u + b·cos v and
// y = c·sin u + d·sin v, u the first angle and v = PR·u the second in radians, it is
// a·c + b·d·PR + (a·d·PR + b·c)·cos u·cos v + (b·c·PR + a·d)·sin u·sin v. Its sign is the sign
// of λ's change, as x² + y² divides it.
struct TurningRate
{
    double constant = 0.0;
    double cosines = 0.0;
    double sines = 0.0;
    double pr = 0.0;

    explicit TurningRate(const CurveParameters &p)
        : constant(p.AsseMag1 * p.AsseMin1 + p.AsseMag2 * p.AsseMin2 * p.PR),
          cosines(p.AsseMag1 * p.AsseMin2 * p.PR + p.AsseMag2 * p.AsseMin1),
          sines(p.AsseMag2 * p.AsseMin1 * p.PR + p.AsseMag1 * p.AsseMin2), pr(p.PR)
    {
    }

    // The angles as the plot's points take them, the second reduced to a turn first.
    static double firstAngle(double alpha) { return alpha * double(KR); }
    double secondAngle(double alpha) const { return reduceToTurn(alpha * pr) * double(KR); }

    double from(double cu, double su, double cv, double sv) const
    {
        return constant + cosines * cu * cv + sines * su * sv;
    }

    double at(double alpha) const
    {
        const double u = firstAngle(alpha), v = secondAngle(alpha);
        return from(std::cos(u), std::sin(u), std::cos(v), std::sin(v));
    }

    // The derivative by α, in degrees.
    double slopeAt(double alpha) const
    {
        const double u = firstAngle(alpha), v = secondAngle(alpha);
        const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
        return double(KR) * (cosines * (-su * cv - pr * cu * sv) + sines * (cu * sv + pr * su * cv));
    }
};

// The root of `rate` between `low` and `high`, where its sign changes, to stationaryTolerance:
// Newton's steps from the secant, held within the bracket, which each step narrows.
double rootBetween(const TurningRate &rate, double low, double high, double atLow, double atHigh)
{
    double x = low - atLow * (high - low) / (atHigh - atLow);
    for (int step = 0; step < 60 && high - low > stationaryTolerance / 4.0; ++step) {
        const double value = rate.at(x);
        if (value == 0.0)
            return x;
        if ((value < 0.0) == (atLow < 0.0)) {
            low = x;
            atLow = value;
        } else {
            high = x;
            atHigh = value;
        }
        const double slope = rate.slopeAt(x);
        double next = slope != 0.0 ? x - value / slope : low - 1.0;
        if (!(next > low && next < high))
            next = (low + high) / 2.0;
        if (std::abs(next - x) < stationaryTolerance / 4.0)
            return next;
        x = next;
    }
    return x;
}

// The first angles between `from` and `to` where the rate changes sign. The rate is a constant
// and two cosines of (PR − 1)·u and (PR + 1)·u: eight samples to the faster one's period find
// every change that is not a touch, the samples' sines and cosines turned on by rotation and
// taken afresh now and then, so that the samples cost a few products each.
std::vector<double> ratesRoots(const TurningRate &rate, double from, double to)
{
    std::vector<double> roots;
    if (!(to > from))
        return roots;
    const double step = std::min(curveStep, 360.0 / ((std::abs(rate.pr) + 1.0) * 8.0));
    const auto count = qint64(std::ceil((to - from) / step));
    const double du = step * double(KR), dv = step * rate.pr * double(KR);
    const double cdu = std::cos(du), sdu = std::sin(du), cdv = std::cos(dv), sdv = std::sin(dv);
    constexpr qint64 afresh = 32;
    double cu = 0, su = 0, cv = 0, sv = 0;
    double previousAlpha = from, previous = rate.at(from);
    for (qint64 i = 1; i <= count; ++i) {
        const double alpha = i == count ? to : from + double(i) * step;
        if (i % afresh == 1 || i == count) {
            const double u = TurningRate::firstAngle(alpha), v = rate.secondAngle(alpha);
            cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
        } else {
            const double nu = cu * cdu - su * sdu, nv = cv * cdv - sv * sdv;
            su = su * cdu + cu * sdu, sv = sv * cdv + cv * sdv;
            cu = nu, cv = nv;
        }
        const double value = rate.from(cu, su, cv, sv);
        if ((value < 0.0) != (previous < 0.0)) {
            // The bracket's ends taken exactly: a sample turned by rotation may stray a hair.
            const double low = rate.at(previousAlpha), high = rate.at(alpha);
            if ((low < 0.0) != (high < 0.0))
                roots.push_back(rootBetween(rate, previousAlpha, alpha, low, high));
        }
        previous = value;
        previousAlpha = alpha;
    }
    return roots;
}

// Follows λ along the plot without a jump at 360, knowing which way it turns.
class DirectionTrack
{
public:
    // The direction `theta` reached going the way `forward` says: the shortest step, unless it
    // goes more than a quarter turn against that way, which only a step of more than half a
    // turn the right way can give.
    double advance(double theta, bool forward)
    {
        if (!m_started) {
            m_started = true;
            m_lambda = theta;
        } else {
            double step = wrapped(theta - m_theta);
            if (forward && step < -90.0)
                step += 360.0;
            else if (!forward && step > 90.0)
                step -= 360.0;
            m_lambda += step;
        }
        m_theta = theta;
        return m_lambda;
    }

    // After a gap, where P passed through O: the direction nearest to where λ was.
    double restart(double theta)
    {
        if (m_started)
            m_lambda = theta + 360.0 * std::round((m_lambda - theta) / 360.0);
        else
            m_lambda = theta;
        m_started = true;
        m_theta = theta;
        return m_lambda;
    }

private:
    bool m_started = false;
    double m_theta = 0.0;
    double m_lambda = 0.0;
};

// Whether the segment from (x0, y0) to (x1, y1) passes within `reach` of O.
bool passesBy(double x0, double y0, double x1, double y1, double reach)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? -(x0 * dx + y0 * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x0 + t * dx, y0 + t * dy) <= reach;
}

} // namespace

std::vector<CurvePoint> sightedPoints(const CurveParameters &p, double incr)
{
    std::vector<CurvePoint> points;
    if (checkPlot(p, incr) != PlotOutcome::Completed)
        return points;
    (void)compoundCurvePoints(p, plotScale(p, incr), [&](const CurvePoint &point) { points.push_back(point); });
    return points;
}

SightLines sightLines(const CurveParameters &p, std::span<const CurvePoint> points, bool elongation)
{
    SightLines lines;
    if (points.empty())
        return lines;
    const TurningRate rate(p);
    const std::vector<double> roots = ratesRoots(rate, points.front().A1, points.back().A1);
    // P counts as at O within a millionth of the figure's size: closer, its direction is lost
    // in the points' rounding.
    const double reach = 1e-6
        * std::max(std::abs(p.AsseMag1) + std::abs(p.AsseMag2), std::abs(p.AsseMin1) + std::abs(p.AsseMin2));

    double firstRate = rate.at(points.front().A1);
    if (firstRate == 0.0 && points.size() > 1)
        firstRate = rate.at((points[0].A1 + points[1].A1) / 2.0);
    bool forward = !(firstRate < 0.0);
    DirectionTrack track;
    std::optional<BackwardStretch> open;
    if (!forward)
        open = BackwardStretch { points.front().A1, 0.0, 0.0, 0.0, true, false };

    lines.points.reserve(points.size());
    std::size_t nextRoot = 0;
    bool atO = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint &point = points[i];
        while (nextRoot < roots.size() && roots[nextRoot] <= point.A1) {
            const double alpha = roots[nextRoot++];
            const CurvePoint there = curvePointAt(p, alpha);
            const double lambda = track.advance(directionOf(there.XP, there.YP), forward);
            lines.stationary.push_back({ alpha, lambda, forward });
            if (forward) {
                open = BackwardStretch { alpha, 0.0, lambda, 0.0, false, false };
            } else if (open) {
                open->endAlpha = alpha;
                open->endLambda = lambda;
                lines.backward.push_back(*open);
                open.reset();
            }
            forward = !forward;
        }
        SightPoint sight { point.A1, std::nan(""), std::nan(""), false };
        if (std::hypot(point.XP, point.YP) <= reach) {
            atO = true;
        } else {
            const double theta = directionOf(point.XP, point.YP);
            const bool passed = atO
                || (i > 0 && passesBy(points[i - 1].XP, points[i - 1].YP, point.XP, point.YP, reach));
            sight.gapBefore = passed && i > 0;
            sight.lambda = passed ? track.restart(theta) : track.advance(theta, forward);
            atO = false;
            if (elongation && std::hypot(point.secondCentreX, point.secondCentreY) > reach)
                sight.elongation = std::abs(wrapped(theta - directionOf(point.secondCentreX, point.secondCentreY)));
        }
        if (i == 0 && open)
            open->beginLambda = sight.lambda;
        lines.points.push_back(sight);
    }
    if (open) {
        open->endAlpha = lines.points.back().alpha;
        open->endLambda = lines.points.back().lambda;
        open->cutAtEnd = true;
        lines.backward.push_back(*open);
    }

    if (elongation) {
        for (std::size_t i = 1; i + 1 < lines.points.size(); ++i) {
            const double before = lines.points[i - 1].elongation, here = lines.points[i].elongation,
                         after = lines.points[i + 1].elongation;
            if (before < here && here >= after)
                lines.greatestElongations.push_back({ lines.points[i].alpha, here });
        }
    }
    return lines;
}

std::optional<double> modelSynodicTurns(double pr)
{
    if (!std::isfinite(pr) || pr == 1.0)
        return std::nullopt;
    return 1.0 / std::abs(1.0 - pr);
}

std::optional<double> measuredSynodicTurns(std::span<const BackwardStretch> backward)
{
    std::vector<double> middles;
    for (const BackwardStretch &stretch : backward)
        if (stretch.whole())
            middles.push_back((stretch.beginAlpha + stretch.endAlpha) / 2.0);
    if (middles.size() < 2)
        return std::nullopt;
    return (middles.back() - middles.front()) / double(middles.size() - 1) / 360.0;
}
