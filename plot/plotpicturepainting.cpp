// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot's picture for the screen and for painters, with QtGui.
#include "plot/plotpicture.h"

#include "runtime/imagesurface.h"
#include "runtime/vectorsurface.h"

#include <QPainter>

QImage PlotPicture::image(int scale, std::vector<PlotReport> *reports) const
{
    ImageSurface surface;
    draw(surface, scale, reports);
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
    replay(
        records, surface, [&](QSize size) { surface.resize(size); }, reports);
    surface.flush();
    painter.restore();
}
