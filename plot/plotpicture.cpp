// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotpicture.h"

#include "plot/viewtracer.h"

PlotReport replay(const PlotRecord &record, Surface &surface, const ViewOptions &options)
{
    surface.setForeColor(options.base());
    if (record.view)
        return traceView(record.parameters, record.incr, record.colourIndex, *record.view, record.area, surface,
                         options.lineWidth);
    return traceCurve(record.parameters, record.incr, record.colourIndex, surface, options.lineWidth);
}

void replay(std::span<const PlotRecord> records, Surface &surface, const ViewOptions &options,
            const std::function<void(QSize)> &resizeTo, std::vector<PlotReport> *reports)
{
    for (const PlotRecord &record : records) {
        resizeTo(record.area);
        const PlotReport report = replay(record, surface, options);
        if (reports)
            reports->push_back(report);
    }
}

void PlotPicture::draw(RasterSurface &surface, int scale, std::vector<PlotReport> *reports) const
{
    // Each plot is drawn at the area it had, and the picture keeps what lies beyond a smaller
    // area, as the window's own does; the picture is what the area shows now.
    surface.setBackColor(options.background(background));
    surface.resize(area * scale, scale);
    replay(
        records, surface, options, [&](QSize size) { surface.resize(size * scale, scale); }, reports);
    surface.resize(area * scale, scale);
}

IndexedImage PlotPicture::indexedImage(int scale, std::vector<PlotReport> *reports) const
{
    IndexedSurface surface;
    draw(surface, scale, reports);
    return surface.takeAreaPicture();
}
