// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sight/sightpicture.h"

#include "plot/scaleticks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Room for the labels: λ's on the left, the elongation's on the right, α's and the days below.
constexpr double leftMargin = 64.0, rightMargin = 48.0, topMargin = 12.0, bottomMargin = 44.0;

// The round values within `low` to `high`, the step the scale's ticks take for that reach.
std::vector<double> ticksWithin(double low, double high, int *decimals)
{
    std::vector<double> ticks;
    // The step is chosen from half the span, so the number of ticks depends on how wide the range
    // is and not on where it lies.
    const double step = ScaleTicks::step((high - low) / 2.0);
    *decimals = ScaleTicks::decimals(step);
    // Written as a negation so that a step that is not a number is turned away along with zero and
    // negative ones, none of which would ever carry the loop past `high`. `decimals` is already
    // set by then.
    if (!(step > 0.0))
        return ticks;
    // Each tick is a whole multiple of the step, not a running sum, so rounding does not build up.
    // From 130 to 730 with a step of 100, k runs from 2 to 7 and gives 200 to 700. The billionth
    // of a step keeps a tick that falls on `high` itself.
    for (double k = std::ceil(low / step); k * step <= high + step * 1e-9; ++k)
        ticks.push_back(k * step);
    return ticks;
}

// A line through the points that `at` places, broken where it places none or where the strip
// has a gap; drawn as polylines without smoothing, which the raster engine draws many times
// faster than a path, a line of tens of thousands of points within the picture's budget.
template<typename At>
void drawBroken(QPainter &painter, const std::vector<SightPoint> &points, At &&at)
{
    QPolygonF line;
    // A lone point between two breaks makes no line and is dropped.
    const auto flush = [&] {
        if (line.size() > 1)
            painter.drawPolyline(line);
        line.clear();
    };
    for (const SightPoint &point : points) {
        const std::optional<QPointF> place = at(point);
        // The break comes before the point is added: a point after a gap starts the new line,
        // while one without a place ends the old line and joins neither.
        if (!place || point.gapBefore)
            flush();
        if (place)
            line.append(*place);
    }
    // No break follows the last stretch, so it is drawn here.
    flush();
}

struct Range
{
    double low = 0.0;
    double high = 1.0;
};

} // namespace

QRectF SightPicture::plotArea() const
{
    // In the default 960 by 400 picture this is 848 by 344. The floor of 1 keeps the area from
    // turning inside out when the picture is smaller than its margins.
    return QRectF(leftMargin, topMargin, std::max(1.0, size.width() - leftMargin - rightMargin),
                  std::max(1.0, size.height() - topMargin - bottomMargin));
}

// Painted from back to front: white ground, backward shades, frame and labels, elongation, λ, then
// the rings. The save and restore around it give the caller's painter back its own pen on both
// ways out.
void SightPicture::paint(QPainter &painter) const
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    const QRectF area = plotArea();
    const std::vector<SightPoint> &points = lines.points;
    if (points.empty()) {
        painter.restore();
        return;
    }
    // Relies on the points being in order of α, as only the first and last are read. A single
    // point gets a range one degree wide, since `x` divides by it.
    Range alpha { points.front().alpha, points.back().alpha };
    if (!(alpha.high > alpha.low))
        alpha.high = alpha.low + 1.0;
    Range lambda { 0.0, 0.0 };
    bool any = false;
    for (const SightPoint &point : points) {
        // A comparison with a value that is not a number would spoil the range. The first real λ
        // sets both ends, so a strip from 200 to 500 is not stretched down to 0.
        if (std::isnan(point.lambda))
            continue;
        lambda.low = any ? std::min(lambda.low, point.lambda) : point.lambda;
        lambda.high = any ? std::max(lambda.high, point.lambda) : point.lambda;
        any = true;
    }
    // A level λ is put at mid-height, and with no λ at all the scale runs from -1 to 1; either way
    // `y` has a span to divide by.
    if (!(lambda.high > lambda.low))
        lambda = { lambda.low - 1.0, lambda.low + 1.0 };
    const auto x = [&](double a) { return area.left() + (a - alpha.low) / (alpha.high - alpha.low) * area.width(); };
    // The picture's y grows downwards, hence the subtraction: with λ from 0 to 400 on the default
    // size, 100 falls at 356 - 86 = 270.
    const auto y = [&](double l) {
        return area.bottom() - (l - lambda.low) / (lambda.high - lambda.low) * area.height();
    };
    const auto yElongation = [&](double e) { return area.bottom() - e / 180.0 * area.height(); };

    for (const BackwardStretch &stretch : lines.backward)
        painter.fillRect(QRectF(QPointF(x(stretch.beginAlpha), area.top()),
                                QPointF(x(stretch.endAlpha), area.bottom())),
                         QColor::fromRgb(backwardShade));

    const QLocale locale;
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawRect(area);
    const QFontMetricsF metrics(painter.font());
    int decimals = 0;
    // The call fills `decimals` before the first label is made; λ's loop below sets it again for
    // its own step.
    for (const double tick : ticksWithin(alpha.low, alpha.high, &decimals)) {
        painter.drawLine(QPointF(x(tick), area.bottom()), QPointF(x(tick), area.bottom() + 4));
        QString label = locale.toString(tick, 'f', decimals) + u'°';
        // One turn of α is one period: with a period of 687 days, the tick at 720° reads 1374.
        if (firstPeriodDays > 0.0)
            label += u'\n'
                + QCoreApplication::translate("SightPicture", "%1 g")
                      .arg(locale.toString(tick / 360.0 * firstPeriodDays, 'f', 0));
        painter.drawText(QRectF(x(tick) - 40, area.bottom() + 5, 80, bottomMargin - 5), Qt::AlignHCenter | Qt::AlignTop,
                         label);
    }
    for (const double tick : ticksWithin(lambda.low, lambda.high, &decimals)) {
        painter.drawLine(QPointF(area.left() - 4, y(tick)), QPointF(area.left(), y(tick)));
        painter.drawText(QRectF(0, y(tick) - metrics.height() / 2, leftMargin - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, locale.toString(tick, 'f', decimals) + u'°');
    }
    painter.drawText(QRectF(2, 0, leftMargin, topMargin + metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("λ"));

    // `SightLines` does not say whether the elongation was asked for; one point with a number is
    // enough to show it. `sightLines` leaves them all not a number otherwise, but a `SightPoint`
    // left at its defaults holds 0 and would count.
    const bool elongation = std::any_of(points.begin(), points.end(),
                                        [](const SightPoint &p) { return !std::isnan(p.elongation); });
    if (elongation) {
        painter.setPen(QPen(QColor::fromRgb(elongationColour), 1.0));
        for (const double tick : { 0.0, 45.0, 90.0, 135.0, 180.0 })
            painter.drawText(QRectF(area.right() + 6, yElongation(tick) - metrics.height() / 2, rightMargin - 6,
                                    metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, locale.toString(tick, 'f', 0) + u'°');
        drawBroken(painter, points, [&](const SightPoint &point) {
            return std::isnan(point.elongation) ? std::optional<QPointF>()
                                                : QPointF(x(point.alpha), yElongation(point.elongation));
        });
    }

    // Drawn after the elongation, so that λ stays on top where the two cross; the rings use this
    // pen too.
    painter.setPen(QPen(QColor::fromRgb(directionColour), 1.0));
    drawBroken(painter, points, [&](const SightPoint &point) {
        return std::isnan(point.lambda) ? std::optional<QPointF>() : QPointF(x(point.alpha), y(point.lambda));
    });
    // Rings closer than their size on average would merge into a smear: the shades show such
    // stretches on their own.
    if (double(lines.stationary.size()) * 8.0 <= area.width())
        for (const StationaryPoint &point : lines.stationary)
            painter.drawEllipse(QPointF(x(point.alpha), y(point.lambda)), 3.5, 3.5);
    painter.restore();
}

QImage SightPicture::image(int scale) const
{
    QImage image(size * scale, QImage::Format_RGB32);
    // Set before the painter is made, so that `paint` keeps working in logical pixels: at scale 2
    // the default picture has 1920 by 800 pixels and the same layout, only finer.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    paint(painter);
    return image;
}
