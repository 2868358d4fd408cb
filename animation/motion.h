// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvepoints.h"
#include "plot/plotpicture.h"

#include <QtGlobal>

#include <optional>
#include <span>
#include <vector>

/// What the readout shows of the motion at one point of the curve.
struct MotionReadout
{
    /// The first angle α, of C on the first ellipse, in degrees, unreduced, as the plot counts it.
    double alpha = 0.0;
    /// The second angle, α × PR reduced to a turn as the plot reduces it, in degrees.
    double secondAngle = 0.0;
    /// The whole turns that the reduction took off the second angle: how many times P has gone
    /// round C. α itself already tells how far C has gone round O.
    qint64 turns = 0;
    /// P from the origin O, in the plot's user units (y grows downward, as in the plot).
    double x = 0.0;
    double y = 0.0;
};

/// The compound motion behind one plot, revealed as time goes by: the points of the plot's
/// curve, from the plot's own generator, and how many of them the trace of P shows.
///
/// Time moves the first angle α at a speed in degrees a second; the trace holds every point
/// whose α has been reached, and C and P stand where its last point puts them, so that P is
/// always at the tip of the trace and nothing is computed but the plot's points. Times are
/// milliseconds of a steady clock, handed in by the caller, so the motion follows the clock
/// and not how often it is looked at.
///
/// The motion starts paused at its first point (α = 0). It stops by itself when the trace is
/// complete; playing it again then starts it over.
class Motion
{
public:
    static constexpr int minimumSpeed = 1;
    static constexpr int maximumSpeed = 180;
    /// The sample's curve, about 362.4 degrees of α, takes about 20 seconds.
    static constexpr int defaultSpeed = 18;

    /// The motion of `record`'s plot; none for a plot that the plot's checks refuse. A plot that
    /// the second range check stopped has its points up to where it stopped.
    explicit Motion(const PlotRecord &record = {}, int degreesPerSecond = defaultSpeed);

    [[nodiscard]] const PlotRecord &record() const { return m_record; }
    /// Whether the plot's checks let the plot be drawn: then it has a scale, and its axes and
    /// first ellipse are drawn even when the second range check stopped it at once.
    [[nodiscard]] bool drawable() const { return m_drawable; }
    /// The plot's user scale, when drawable().
    [[nodiscard]] const PlotScale &scale() const { return m_scale; }

    /// Every point of the curve, in the order the plot draws them.
    [[nodiscard]] std::span<const CurvePoint> points() const { return m_points; }
    /// The points the trace shows now: the first revealed() of points().
    [[nodiscard]] std::span<const CurvePoint> trace() const { return points().first(std::size_t(m_revealed)); }
    [[nodiscard]] qsizetype revealed() const { return m_revealed; }
    /// Where C and P are now: the trace's last point; null when the curve has no point.
    [[nodiscard]] const CurvePoint *current() const
    {
        return m_revealed > 0 ? &m_points[std::size_t(m_revealed - 1)] : nullptr;
    }
    /// The first angle reached, in degrees.
    [[nodiscard]] double angle() const { return m_angle; }
    [[nodiscard]] bool complete() const { return m_revealed == qsizetype(m_points.size()); }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] int speed() const { return m_speed; }

    /// The readout at the current point; nothing when the curve has no point.
    [[nodiscard]] std::optional<MotionReadout> readout() const;

    /// Plays on from where the motion stands, or from the start when it is complete. A motion
    /// without points stays paused.
    void play(qint64 now);
    /// Stops where `now` has brought the motion.
    void pause(qint64 now);
    /// Degrees of α a second, kept within minimumSpeed and maximumSpeed; from `now` on.
    void setSpeed(int degreesPerSecond, qint64 now);
    /// Pauses where `now` has brought the motion, then reveals one more point: one pass of the
    /// plot's loop, 0.1 degrees of α within a chunk.
    void step(qint64 now);
    /// Back to the first point, playing on from there if it was playing.
    void rewind(qint64 now);
    /// The whole curve at once, paused.
    void finish();
    /// Brings a playing motion to `now`; it pauses by itself when the trace is complete.
    void advance(qint64 now);

private:
    void revealUpTo(double angle);
    void anchor(qint64 now);

    PlotRecord m_record;
    bool m_drawable = false;
    PlotScale m_scale;
    std::vector<CurvePoint> m_points;
    qsizetype m_revealed = 0;
    double m_angle = 0.0;
    bool m_playing = false;
    int m_speed = defaultSpeed;
    // While playing, α is m_anchorAngle at m_anchorTime and grows at m_speed from there.
    double m_anchorAngle = 0.0;
    qint64 m_anchorTime = 0;
};
