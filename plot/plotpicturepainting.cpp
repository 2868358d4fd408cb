// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot's picture for the screen and for painters, with QtGui.
#include "plot/plotpicture.h"

#include "plot/scaleticks.h"
#include "runtime/fonts.h"
#include "runtime/imagesurface.h"
#include "runtime/vectorsurface.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The plot's mapping of user units to pixels alone, as its surface had it: nothing is drawn.
class Mapping final : public Surface
{
public:
    Mapping(QSize area, const PlotScale &scale) : Surface(area)
    {
        setScaleWidth(scale.width);
        setScaleHeight(scale.height);
    }
    void PSet(float, float, VbColor) override { }
    void Line(float, float, float, float) override { }
    void Cls() override { }
};

QFont scaleFont()
{
    return Fonts::font(QStringLiteral("MS Sans Serif"), 10);
}

// The ticks' half length, and the gap between a tick's end and its label.
constexpr int tickReach = 3;
constexpr int labelGap = 3;

// The scale and the area of the last plot that drew at its own scale, and the pixels of its axes.
struct Axes
{
    PlotScale scale;
    QSize area;
    int x = 0;
    int y = 0;
};

std::optional<Axes> axesOfLast(const std::vector<PlotRecord> &records)
{
    const auto last = std::find_if(records.rbegin(), records.rend(), [](const PlotRecord &record) {
        return !record.view && checkPlot(record.parameters, record.incr) == PlotOutcome::Completed;
    });
    if (last == records.rend())
        return std::nullopt;
    const PlotScale scale = plotScale(last->parameters, last->incr);
    const Mapping mapping(last->area, scale);
    return Axes { scale, last->area, int(std::floor(mapping.toPixelX(scale.XC))),
                  int(std::floor(mapping.toPixelY(scale.YC))) };
}

} // namespace

std::vector<PlotPicture::ScaleLabel> PlotPicture::scaleLabels() const
{
    const std::optional<Axes> axes = options.ticks ? axesOfLast(records) : std::nullopt;
    if (!axes)
        return {};
    const PlotScale &scale = axes->scale;
    const Mapping mapping(axes->area, scale);
    const int axisX = axes->x, axisY = axes->y;
    const QFontMetrics metrics(scaleFont());
    const QLocale locale;
    const QRect inside(QPoint(0, 0), area);

    std::vector<ScaleLabel> labels;
    const auto place = [&](Qt::Orientation axis, double value, int pixel, int decimals) {
        ScaleLabel label {
            axis, value, pixel, value == 0.0 ? locale.toString(0) : locale.toString(value, 'f', decimals), {}
        };
        const QSize size(metrics.horizontalAdvance(label.text) + 2, metrics.height());
        const int below = axisY + tickReach + labelGap, left = axisX - tickReach - labelGap - size.width();
        if (value == 0.0)
            label.rectangle = QRect(QPoint(left, below), size);
        else if (axis == Qt::Horizontal)
            label.rectangle = QRect(QPoint(pixel - size.width() / 2, below), size);
        else
            label.rectangle = QRect(QPoint(left, pixel - size.height() / 2), size);
        const auto crosses = [&](const QRect &other) { return other.intersects(label.rectangle); };
        if (!inside.contains(label.rectangle) || std::ranges::any_of(keepClear, crosses)
            || std::ranges::any_of(labels, [&](const ScaleLabel &placed) { return crosses(placed.rectangle); }))
            label.rectangle = QRect();
        labels.push_back(label);
    };
    const double xStep = ScaleTicks::step(scale.XC), yStep = ScaleTicks::step(scale.YC);
    for (const double value : ScaleTicks::values(scale.XC))
        place(Qt::Horizontal, value, int(std::floor(mapping.toPixelX(double(scale.XC) + value))),
              ScaleTicks::decimals(xStep));
    for (const double value : ScaleTicks::values(scale.YC))
        if (value != 0.0)
            place(Qt::Vertical, value, int(std::floor(mapping.toPixelY(double(scale.YC) + value))),
                  ScaleTicks::decimals(yStep));
    return labels;
}

void PlotPicture::paintOverlays(QPainter &painter) const
{
    const std::vector<ScaleLabel> labels = scaleLabels();
    if (labels.empty())
        return;
    const std::optional<Axes> axes = axesOfLast(records);
    const int axisX = axes->x, axisY = axes->y;
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), area), Qt::IntersectClip);
    const QColor colour = toQColor(options.base());
    painter.setPen(colour);
    painter.setFont(scaleFont());
    for (const ScaleLabel &label : labels) {
        if (label.axis == Qt::Horizontal)
            painter.fillRect(QRect(label.pixel, axisY - tickReach, 1, 2 * tickReach + 1), colour);
        else
            painter.fillRect(QRect(axisX - tickReach, label.pixel, 2 * tickReach + 1, 1), colour);
        if (!label.rectangle.isNull())
            painter.drawText(label.rectangle, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

QImage PlotPicture::image(int scale, std::vector<PlotReport> *reports) const
{
    ImageSurface surface;
    draw(surface, scale, reports);
    QImage picture = surface.takeAreaPicture();
    // The image keeps its device pixel ratio: the painter draws in logical pixels.
    if (options.ticks) {
        QPainter painter(&picture);
        paintOverlays(painter);
    }
    return picture;
}

void PlotPicture::paint(QPainter &painter, std::vector<PlotReport> *reports) const
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), area), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    VectorSurface surface(painter, area);
    surface.setBackColor(options.background(background));
    surface.Cls();
    replay(
        records, surface, options, [&](QSize size) { surface.resize(size); }, reports);
    surface.flush();
    paintOverlays(painter);
    painter.restore();
}
