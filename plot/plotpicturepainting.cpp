// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot's picture for the screen and for painters, with QtGui.
#include "plot/plotpicture.h"

#include "plot/scaleticks.h"
#include "runtime/fonts.h"
#include "runtime/numbers.h"
#include "runtime/imagesurface.h"
#include "runtime/vectorsurface.h"

#include <QCoreApplication>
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
    // The extents go in before anything asks for a pixel, since toPixelX and toPixelY depend on
    // them as well as on the area. The empty overrides below are there only to make the class
    // concrete.
    Mapping(QSize area, const PlotScale &scale) : Surface(area)
    {
        setScaleWidth(scale.width);
        setScaleHeight(scale.height);
    }
    void PSet(float, float, VbColor) override { }
    void Line(float, float, float, float) override { }
    void Cls() override { }
};

// Shared by the measuring in scaleLabels() and caption() and by the drawing in paintOverlays():
// text drawn in another font would no longer fit the rectangles computed for it.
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

// Searches from the newest plot backwards, running the checks again rather than reading the stored
// report. A plot with a view of its own is passed over, because plotScale() does not describe what
// it shows.
std::optional<Axes> axesOfLast(const std::vector<PlotRecord> &records)
{
    const auto last = std::find_if(records.rbegin(), records.rend(), [](const PlotRecord &record) {
        return !record.view && checkPlot(record.parameters, record.incr) == PlotOutcome::Completed;
    });
    if (last == records.rend())
        return std::nullopt;
    const PlotScale scale = plotScale(last->parameters, last->incr);
    const Mapping mapping(last->area, scale);
    // The pixels belong to the area the plot had, not to the present one: the centre of a plot 800
    // pixels wide stays at column 400 in a window since narrowed to 600. Rounding is by floor, as
    // a cast alone would take -0.4 to 0 instead of -1.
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
    // Null when there is no caption, and a null rectangle intersects nothing, so the test below
    // needs no special case.
    const QRect captionBox = caption().box;

    std::vector<ScaleLabel> labels;
    // Labels are placed first come, first served: an earlier one keeps its room and a later one
    // that crosses it loses its text. The calls below therefore give the horizontal axis priority.
    const auto place = [&](Qt::Orientation axis, double value, int pixel, int decimals) {
        ScaleLabel label {
            axis, value, pixel, value == 0.0 ? locale.toString(0) : locale.toString(value, 'f', decimals), {}
        };
        const QSize size(metrics.horizontalAdvance(label.text) + 2, metrics.height());
        // With the axis at column 400 and a label 20 wide, left is 400 - 3 - 3 - 20 = 374: the
        // label ends at column 393, three columns short of the tick, which starts at 397.
        const int below = axisY + tickReach + labelGap, left = axisX - tickReach - labelGap - size.width();
        if (value == 0.0)
            label.rectangle = QRect(QPoint(left, below), size);
        else if (axis == Qt::Horizontal)
            label.rectangle = QRect(QPoint(pixel - size.width() / 2, below), size);
        else
            label.rectangle = QRect(QPoint(left, pixel - size.height() / 2), size);
        const auto crosses = [&](const QRect &other) { return other.intersects(label.rectangle); };
        // A label without room keeps its entry, so that paintOverlays() still draws its tick, and
        // gets a null rectangle, which marks its text as left out and cannot block later labels.
        if (!inside.contains(label.rectangle) || std::ranges::any_of(keepClear, crosses) || crosses(captionBox)
            || std::ranges::any_of(labels, [&](const ScaleLabel &placed) { return crosses(placed.rectangle); }))
            label.rectangle = QRect();
        labels.push_back(label);
    };
    // Each axis has its own step, and the decimals follow from it, so the nonzero numbers along
    // one axis all show the same count of decimals.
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

namespace {

// The caption's margins around its box and within it, and the side of a row's colour square.
constexpr int captionMargin = 8;
constexpr int captionPadding = 4;
constexpr int swatch = 10;

// The fallback is made field by field, so a row can mix typed texts with written numbers. The
// values must stay in the order of ParameterTexts, as one index serves both arrays.
QString rowOf(const PlotRecord &record)
{
    QStringList numbers;
    const CurveParameters &p = record.parameters;
    const double values[] = { p.AsseMag1, p.AsseMin1, p.AsseMag2, p.AsseMin2, p.PR };
    for (std::size_t i = 0; i < record.texts.size(); ++i)
        numbers << (record.texts[i].isEmpty() ? Numbers::shortestText(values[i]) : record.texts[i]);
    return numbers.join(QStringLiteral("; "));
}

} // namespace

PlotPicture::Caption PlotPicture::caption() const
{
    Caption caption;
    if (!options.caption)
        return caption;
    std::vector<const PlotRecord *> drawn;
    // Unlike axesOfLast(), this also takes plots that have a view.
    for (const PlotRecord &record : records)
        if (checkPlot(record.parameters, record.incr) == PlotOutcome::Completed)
            drawn.push_back(&record);
    if (drawn.empty())
        return caption;
    const QFontMetrics metrics(scaleFont());
    const int rowHeight = metrics.height() + 2;
    // An area 120 high with rows of 16 fits (120 - 16 - 8) / 16 = 6 rows; nine plots then give
    // five rows and one for the other four. The lower bound of 0 matters: a negative count would
    // pass the test below and turn huge as a std::size_t.
    const int fit = std::max(0, (area.height() - 2 * captionMargin - 2 * captionPadding) / rowHeight);
    if (fit == 0)
        return caption;
    // When the plots do not all fit, the last row that fits says how many are left out.
    const std::size_t shown = drawn.size() <= std::size_t(fit) ? drawn.size() : std::size_t(fit - 1);
    for (std::size_t i = 0; i < shown; ++i) {
        caption.rows.push_back(rowOf(*drawn[i]));
        caption.colours.push_back(QBColor(drawn[i]->colourIndex));
    }
    if (shown < drawn.size()) {
        caption.rows.push_back(QCoreApplication::translate("PlotPicture", "… e altri %n", nullptr,
                                                           int(drawn.size() - shown)));
        // Every row needs its entry here, even an empty one, because paintOverlays() reads both
        // vectors with one index.
        caption.colours.push_back(std::nullopt);
    }
    int widest = 0;
    for (const QString &row : caption.rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    // The 24 pixels beyond the widest text are 5 before the square, its 10, 4 between square and
    // text, and 5 after; paintOverlays() lays out its rows by the same sums.
    const QSize size(widest + swatch + 3 * captionPadding + 2,
                     int(caption.rows.size()) * rowHeight + 2 * captionPadding);
    caption.box = QRect(QPoint(area.width() - captionMargin - size.width(), captionMargin), size);
    return caption;
}

void PlotPicture::paintOverlays(QPainter &painter) const
{
    const std::vector<ScaleLabel> labels = scaleLabels();
    const Caption box = caption();
    if (labels.empty() && box.rows.empty())
        return;
    painter.save();
    // Intersecting keeps a clip the painter already has, such as the one paint() sets.
    painter.setClipRect(QRect(QPoint(0, 0), area), Qt::IntersectClip);
    const QColor colour = toQColor(options.base());
    painter.setFont(scaleFont());
    if (!box.rows.empty()) {
        painter.setPen(colour);
        painter.setBrush(toQColor(options.background(background)));
        // The pen's outline reaches one pixel past a rectangle's width and height, so the
        // rectangle is shrunk by one to stay within the box.
        painter.drawRect(box.box.adjusted(0, 0, -1, -1));
        // Must equal the row height in caption(), which sized the box.
        const int rowHeight = QFontMetrics(scaleFont()).height() + 2;
        for (std::size_t i = 0; i < box.rows.size(); ++i) {
            const int top = box.box.top() + captionPadding + int(i) * rowHeight;
            const int left = box.box.left() + captionPadding + 1;
            if (box.colours[i])
                painter.fillRect(QRect(left, top + (rowHeight - swatch) / 2, swatch, swatch),
                                 toQColor(*box.colours[i]));
            painter.drawText(QRect(left + swatch + captionPadding, top, box.box.width(), rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, box.rows[i]);
        }
    }
    const std::optional<Axes> axes = axesOfLast(records);
    // Reached with no labels when only the caption is shown; the painter's state must be restored
    // on this way out too.
    if (!axes || labels.empty()) {
        painter.restore();
        return;
    }
    const int axisX = axes->x, axisY = axes->y;
    painter.setPen(colour);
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
    if (options.overlays()) {
        // The block ends the painter before the picture is returned.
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
    // Fills the present area with the background just set, before the replay changes the surface's
    // area from record to record.
    surface.Cls();
    replay(
        records, surface, options, [&](QSize size) { surface.resize(size); }, reports);
    // What the surface still holds must reach the painter first, or the overlays, drawn on the
    // painter directly, would end up beneath it.
    surface.flush();
    paintOverlays(painter);
    painter.restore();
}
