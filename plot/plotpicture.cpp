// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotpicture.h"

void PlotPicture::draw(RasterSurface &surface, int scale, std::vector<PlotReport> *reports) const
{
    // Each plot is drawn at the area it had, and the picture keeps what lies beyond a smaller
    // area, as the window's own does; the picture is what the area shows now.
    surface.setBackColor(background);
    surface.resize(area * scale, scale);
    for (const PlotRecord &record : records) {
        surface.resize(record.area * scale, scale);
        const PlotReport report = traceCurve(record.parameters, record.incr, record.colourIndex, surface);
        if (reports)
            reports->push_back(report);
    }
    surface.resize(area * scale, scale);
}

IndexedImage PlotPicture::indexedImage(int scale, std::vector<PlotReport> *reports) const
{
    IndexedSurface surface;
    draw(surface, scale, reports);
    return surface.takeAreaPicture();
}
