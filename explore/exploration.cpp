// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/exploration.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds the state behind five sliders and a zoomable plot: the curve's values, a range for each
// and an optional view. A slider position becomes a value through its range, and a value set
// directly widens its range if needed. While no view is stored, the view is computed from the
// current values on each call and so follows them; zooming, panning or restoring stores one, which
// then stays until it is reset. start() has to come first, since it fits the ranges to the values.
constexpr double CurveParameters::*members[parameterCount] = {
    &CurveParameters::AsseMag1, &CurveParameters::AsseMin1, &CurveParameters::AsseMag2,
    &CurveParameters::AsseMin2, &CurveParameters::PR,
};

constexpr double leastPeriod = 0.05;
constexpr double mostPeriod = 50.0;
// A semi-axis's slider starts this many times below its value: close enough to 0 to shrink the
// ellipse to nothing, without reaching the 0 that the checks refuse.
constexpr double semiAxisFloor = 1e-3;

// Twice a positive value, or the largest double where that is beyond it: the ends stay finite.
double twice(double value)
{
    // Above half the largest double the product overflows to infinity, and the minimum brings it
    // back to a finite number.
    return std::min(2.0 * value, std::numeric_limits<double>::max());
}

} // namespace

double valueOf(const CurveParameters &p, Parameter parameter)
{
    // The enum's number is the index, so the table has to keep the order of Parameter.
    return p.*members[int(parameter)];
}

void setValueOf(CurveParameters &p, Parameter parameter, double value)
{
    p.*members[int(parameter)] = value;
}

SliderRange SliderRange::around(Parameter parameter, double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    SliderRange range;
    if (parameter == Parameter::PR) {
        range = { leastPeriod, mostPeriod, true };
    } else if (value > 0.0) {
        // A value of 10 gives 0.01 to 20, and -10 below gives -20 to -0.01, so low stays under
        // high for either sign.
        range = { value * semiAxisFloor, twice(value), false };
    } else if (value < 0.0) {
        range = { -twice(-value), value * semiAxisFloor, false };
    } else {
        range = { -1.0, 1.0, false };
    }
    return range.widenedTo(value);
}

std::optional<SliderRange> SliderRange::between(Parameter parameter, double low, double high)
{
    // Two finite ends can still lie too far apart: from -1e308 to 1e308 the difference is
    // infinite, and even steps could not be computed from it.
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high) || !std::isfinite(high - low))
        return std::nullopt;
    return SliderRange { low, high, parameter == Parameter::PR && low > 0.0 };
}

namespace {

// `value` with `digits` significant digits, rounded down or up: the double nearest to that
// decimal, as reading its text gives it, so that no rounding of the arithmetic is left in it.
double withDigits(double value, int digits, bool up)
{
    const double quantum = std::pow(10.0, std::floor(std::log10(std::abs(value))) - digits + 1);
    const double scaled = value / quantum;
    const double cut = (up ? std::ceil(scaled) : std::floor(scaled)) * quantum;
    return QString::number(cut, 'g', digits).toDouble();
}

} // namespace

double SliderRange::valueAt(int position) const
{
    if (position <= 0)
        return low;
    if (position >= steps)
        return high;
    const double share = double(position) / steps;
    const double exact = logarithmic ? low * std::pow(high / low, share) : low + (high - low) * share;
    if (exact == 0.0 || !std::isfinite(exact))
        return exact;
    // The value of the fewest significant digits that stands for this position: a short number
    // to read and to type again, which positionOf() takes back to the same position, so that
    // what is plotted, shown and saved is one number.
    for (int digits = 1; digits <= 17; ++digits) {
        const double down = withDigits(exact, digits, false), up = withDigits(exact, digits, true);
        const bool downFits = positionOf(down) == position, upFits = positionOf(up) == position;
        if (downFits && upFits)
            return std::abs(down - exact) <= std::abs(up - exact) ? down : up;
        if (downFits || upFits)
            return downFits ? down : up;
    }
    return exact;
}

int SliderRange::positionOf(double value) const
{
    // Written as a negation so that NaN, which fails every comparison, gives position 0 and never
    // reaches the rounding below.
    if (!(value > low))
        return 0;
    if (!(value < high))
        return steps;
    const double share = logarithmic ? std::log(value / low) / std::log(high / low) : (value - low) / (high - low);
    return std::clamp(int(std::lround(share * steps)), 0, steps);
}

SliderRange SliderRange::widenedTo(double value) const
{
    // An infinite or NaN end would make every later position meaningless, so such a value leaves
    // the range as it is.
    if (!std::isfinite(value) || contains(value))
        return *this;
    SliderRange range = *this;
    range.low = std::min(low, value);
    range.high = std::max(high, value);
    // Even ratios need two positive ends.
    range.logarithmic = logarithmic && range.low > 0.0;
    return range;
}

void Exploration::start(const CurveParameters &values, double incr, QSize calibratedShape)
{
    m_values = values;
    m_incr = incr;
    m_calibratedShape = calibratedShape;
    for (int i = 0; i < parameterCount; ++i)
        m_ranges[i] = SliderRange::around(Parameter(i), valueOf(values, Parameter(i)));
    m_view.reset();
}

bool Exploration::lacksAValue() const
{
    const auto zero = [this](auto member) { return m_values.*member == 0.0; };
    // The scan stops before PR, the table's last entry, so a period of 0 does not count here.
    return std::any_of(std::begin(members), std::begin(members) + int(Parameter::PR), zero);
}

void Exploration::setValue(Parameter parameter, double value)
{
    setValueOf(m_values, parameter, value);
    m_ranges[int(parameter)] = range(parameter).widenedTo(value);
}

void Exploration::setPosition(Parameter parameter, int position)
{
    // The range needs no widening, since valueAt() stays within its ends.
    setValueOf(m_values, parameter, range(parameter).valueAt(position));
}

void Exploration::setRange(Parameter parameter, const SliderRange &range)
{
    m_ranges[int(parameter)] = range;
    // std::clamp needs low not above high, which a range from between() or around() meets.
    setValueOf(m_values, parameter, std::clamp(value(parameter), range.low, range.high));
}

void Exploration::setTurns(int turns)
{
    m_values.turns = std::clamp(turns, minimumTurns, maximumTurns);
}

std::optional<PlotView> Exploration::plotView() const
{
    if (checkPlot(m_values, m_incr) != PlotOutcome::Completed)
        return std::nullopt;
    return PlotView::ofPlot(plotScale(m_values, m_incr));
}

std::optional<PlotView> Exploration::view() const
{
    // A stored view is returned even while the current values are refused by checkPlot().
    if (m_view)
        return m_view;
    return plotView();
}

std::optional<double> Exploration::magnification() const
{
    const std::optional<PlotView> own = plotView();
    const std::optional<PlotView> shown = view();
    if (!own || !shown)
        return std::nullopt;
    return shown->magnification(*own);
}

bool Exploration::restoreView(const PlotView &view)
{
    const std::optional<PlotView> own = plotView();
    if (!own || !view.isUsable())
        return false;
    // The extents' signs are the plot's: a view reversed against them would draw it mirrored.
    const double across = view.magnification(*own);
    // The height is compared separately because a view from elsewhere may have other proportions.
    // An own height of 100 against -50 gives -2, which the lower limit refuses along with the
    // reversed sign.
    const double down = own->height / view.height;
    const auto within = [](double m) { return m >= leastMagnification && m <= mostMagnification; };
    if (!within(across) || !within(down))
        return false;
    m_view = view;
    return true;
}

void Exploration::zoom(double factor, QPointF pixel, QSizeF area)
{
    const std::optional<PlotView> own = plotView();
    const std::optional<PlotView> shown = view();
    if (!own || !shown || !(factor > 0.0) || area.isEmpty())
        return;
    const double now = shown->magnification(*own);
    // The limits apply to the total, and only the remaining ratio is passed on: at 8e6 a factor of
    // 2 is cut to 1e7, so the view is zoomed by 1.25.
    const double wanted = std::clamp(now * factor, leastMagnification, mostMagnification);
    // Returning here stores nothing, so a view that still follows the plot goes on following it.
    if (wanted == now)
        return;
    m_view = shown->zoomed(wanted / now, pixel, area);
}

void Exploration::pan(QPointF pixels, QSizeF area)
{
    const std::optional<PlotView> shown = view();
    if (!shown || area.isEmpty())
        return;
    // Storing the result detaches the view from the plot's scale, even for a move of 0 pixels.
    m_view = shown->panned(pixels, area);
}

QRect Exploration::pictureArea(QSize widget) const
{
    // Height over width of the picture; Incr is that ratio in user units, which on square
    // pixels is the area's own.
    const double shape = !m_calibratedShape.isEmpty() ? double(m_calibratedShape.height()) / m_calibratedShape.width()
                                                      : m_incr;
    if (widget.isEmpty() || !(shape > 0.0) || !std::isfinite(shape))
        return QRect(QPoint(0, 0), widget);
    // The full width is tried first, and the height limits the picture only if that would be too
    // tall. In 800 by 600, a shape of 0.5 gives 800 by 400, placed 100 down; a shape of 1 gives
    // 600 by 600, placed 100 across. An extreme shape still keeps one pixel.
    QSize size = widget;
    if (widget.width() * shape <= widget.height())
        size.setHeight(std::max(1, int(std::lround(widget.width() * shape))));
    else
        size.setWidth(std::max(1, int(std::lround(widget.height() / shape))));
    size = size.boundedTo(widget);
    return QRect(QPoint((widget.width() - size.width()) / 2, (widget.height() - size.height()) / 2), size);
}
