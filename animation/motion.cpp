// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motion.h"

#include <algorithm>
#include <cmath>

Motion::Motion(const PlotRecord &record, int degreesPerSecond)
    : m_record(record), m_speed(std::clamp(degreesPerSecond, minimumSpeed, maximumSpeed))
{
    // The checks bound the number of points; a refused plot has no motion.
    m_drawable = drawsCurve(checkPlot(record.parameters, record.incr));
    if (!m_drawable)
        return;
    m_scale = plotScale(record.parameters, record.incr);
    compoundCurvePoints(record.parameters, m_scale, [this](const CurvePoint &point) { m_points.push_back(point); });
    revealUpTo(0.0);
}

std::optional<MotionReadout> Motion::readout() const
{
    const CurvePoint *point = current();
    if (!point)
        return std::nullopt;
    MotionReadout readout { point->A1, point->A2, 0, point->XP, point->YP };
    // The reduction takes whole turns off α × PR exactly, so the difference is a whole number
    // of turns, as long as it is finite at all.
    const double turns = (point->A1 * m_record.parameters.PR - point->A2) / 360.0;
    if (std::isfinite(turns) && std::abs(turns) < 9e18)
        readout.turns = qint64(std::llround(turns));
    return readout;
}

void Motion::play(qint64 now)
{
    if (m_points.empty())
        return;
    if (complete())
        rewind(now);
    m_playing = true;
    anchor(now);
}

void Motion::pause(qint64 now)
{
    advance(now);
    m_playing = false;
}

void Motion::setSpeed(int degreesPerSecond, qint64 now)
{
    advance(now);
    m_speed = std::clamp(degreesPerSecond, minimumSpeed, maximumSpeed);
    anchor(now);
}

void Motion::step(qint64 now)
{
    pause(now);
    if (complete())
        return;
    ++m_revealed;
    m_angle = std::max(m_angle, current()->A1);
}

void Motion::rewind(qint64 now)
{
    m_revealed = 0;
    m_angle = 0.0;
    revealUpTo(0.0);
    anchor(now);
}

void Motion::finish()
{
    m_playing = false;
    m_revealed = qsizetype(m_points.size());
    if (const CurvePoint *last = current())
        m_angle = std::max(m_angle, last->A1);
}

void Motion::advance(qint64 now)
{
    if (!m_playing)
        return;
    // A clock read before the anchor, as a test's may be, holds the motion where it is.
    const double seconds = double(std::max<qint64>(now - m_anchorTime, 0)) / 1000.0;
    m_angle = std::max(m_angle, m_anchorAngle + m_speed * seconds);
    revealUpTo(m_angle);
    if (complete())
        m_playing = false;
}

// The plot's first angle never falls from one point to the next: each chunk starts where the
// last one ended, so the points reached are always the first ones.
void Motion::revealUpTo(double angle)
{
    const auto reached = std::upper_bound(m_points.cbegin(), m_points.cend(), angle,
                                          [](double a, const CurvePoint &point) { return a < point.A1; });
    m_revealed = std::max(m_revealed, qsizetype(reached - m_points.cbegin()));
}

void Motion::anchor(qint64 now)
{
    m_anchorAngle = m_angle;
    m_anchorTime = now;
}
