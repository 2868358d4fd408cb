// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"
#include "plot/plotview.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <array>
#include <optional>

/// The five numbers of a plot, in the parameter window's order.
enum class Parameter { AsseMag1, AsseMin1, AsseMag2, AsseMin2, PR };
inline constexpr int parameterCount = 5;

[[nodiscard]] double valueOf(const CurveParameters &p, Parameter parameter);
void setValueOf(CurveParameters &p, Parameter parameter, double value);

/// The span a slider covers, from `low` to `high`, in `steps` steps: even steps, or for the
/// period, while both ends are positive, even ratios, so that small periods get fine steps.
struct SliderRange
{
    static constexpr int steps = 1000;

    double low = 0.0;
    double high = 1.0;
    bool logarithmic = false;

    /// The range a slider starts with for `value`: for a semi-axis from a thousandth of it to
    /// twice it (mirrored for a negative one, since 0 is refused), for the period 0.05 to 50;
    /// either widened to hold `value`.
    [[nodiscard]] static SliderRange around(Parameter parameter, double value);
    /// The range with its ends `low` and `high`, in the way `parameter` steps; nothing when the
    /// ends are not finite or not in order.
    [[nodiscard]] static std::optional<SliderRange> between(Parameter parameter, double low, double high);

    /// The value that `position` stands for: the ends at the ends; between them, of all the
    /// values whose position is `position`, the one with the fewest significant digits,
    /// nearest to the exact share of the range where two have as few.
    [[nodiscard]] double valueAt(int position) const;
    /// The position nearest to `value`, within 0 to steps.
    [[nodiscard]] int positionOf(double value) const;
    [[nodiscard]] bool contains(double value) const { return value >= low && value <= high; }
    /// The range widened just enough to hold `value`.
    [[nodiscard]] SliderRange widenedTo(double value) const;
};

/// What the explore window explores: the five values with the range of each one's slider, the
/// aspect factor, and the view, which follows the plot's own scale until it is zoomed or panned.
class Exploration
{
public:
    /// Magnifications of the view against the plot's own scale, least and most.
    static constexpr double leastMagnification = 0.1;
    static constexpr double mostMagnification = 1e7;

    /// Starts again from `values`, with their default ranges, at the plot's own scale. The
    /// picture keeps the shape `calibratedShape` (the calibration window's area, where `incr`
    /// makes a circle round); without one, the shape that `incr` gives square pixels.
    void start(const CurveParameters &values, double incr, QSize calibratedShape = {});

    [[nodiscard]] const CurveParameters &values() const { return m_values; }
    [[nodiscard]] double incr() const { return m_incr; }
    [[nodiscard]] double value(Parameter parameter) const { return valueOf(m_values, parameter); }
    /// Whether a semi-axis is 0, which the parameter window refuses ("Manca un Asse").
    [[nodiscard]] bool lacksAValue() const;
    /// Sets a value, the range widened to hold it.
    void setValue(Parameter parameter, double value);
    /// Sets the value that the slider's position stands for.
    void setPosition(Parameter parameter, int position);
    [[nodiscard]] int position(Parameter parameter) const { return range(parameter).positionOf(value(parameter)); }
    [[nodiscard]] const SliderRange &range(Parameter parameter) const { return m_ranges[int(parameter)]; }
    /// A new range; a value outside it moves to its nearer end.
    void setRange(Parameter parameter, const SliderRange &range);
    /// The turns the curve covers, held within minimumTurns and maximumTurns.
    void setTurns(int turns);

    /// The view shown: the one zoomed or panned to, or the plot's own scale. Nothing when the
    /// plot's scale is refused and no view was set.
    [[nodiscard]] std::optional<PlotView> view() const;
    [[nodiscard]] bool atPlotScale() const { return !m_view.has_value(); }
    void setView(const PlotView &view) { m_view = view; }
    /// Sets a view kept from elsewhere (a file), when it maps to pixels and lies within the least
    /// and most magnifications of the plot's own scale; returns whether it did.
    bool restoreView(const PlotView &view);
    /// Back to the plot's own scale, which follows the values again.
    void resetView() { m_view.reset(); }
    /// Magnifies the view `factor` times around `pixel` of an `area` showing it, within the
    /// least and most magnifications.
    void zoom(double factor, QPointF pixel, QSizeF area);
    /// Moves what the view shows by `pixels` of an `area` showing it.
    void pan(QPointF pixels, QSizeF area);
    /// How many times as magnified as the plot's own scale the view is, when both exist.
    [[nodiscard]] std::optional<double> magnification() const;

    /// The part of a `widget`-sized area that the picture takes: the largest rectangle of the
    /// calibrated shape, centred.
    [[nodiscard]] QRect pictureArea(QSize widget) const;

private:
    [[nodiscard]] std::optional<PlotView> plotView() const;

    CurveParameters m_values = sampleParameters;
    double m_incr = 0.0;
    QSize m_calibratedShape;
    std::array<SliderRange, parameterCount> m_ranges {};
    std::optional<PlotView> m_view;
};
