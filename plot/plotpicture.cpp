// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotpicture.h"

#include "runtime/imagesurface.h"
#include "runtime/vectorsurface.h"

#include <QPainter>

QImage PlotPicture::image(int scale, std::vector<PlotReport> *reports) const
{
    // Each plot is drawn at the area it had, and the picture keeps what lies beyond a smaller
    // area, as the window's own does; the picture is what the area shows now.
    ImageSurface surface;
    surface.setBackColor(background);
    surface.resize(area * scale, scale);
    for (const PlotRecord &record : records) {
        surface.resize(record.area * scale, scale);
        const PlotReport report = traceCurve(record.parameters, record.incr, record.colourIndex, surface);
        if (reports)
            reports->push_back(report);
    }
    surface.resize(area * scale, scale);
    return surface.takeAreaPicture();
}

void PlotPicture::paint(QPainter &painter, std::vector<PlotReport> *reports) const
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), area), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    VectorSurface surface(painter, area);
    surface.setBackColor(background);
    surface.Cls();
    for (const PlotRecord &record : records) {
        surface.resize(record.area);
        const PlotReport report = traceCurve(record.parameters, record.incr, record.colourIndex, surface);
        if (reports)
            reports->push_back(report);
    }
    surface.flush();
    painter.restore();
}
