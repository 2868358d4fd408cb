// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/readout.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// Ten significant digits: enough to tell the points of a view magnified ten million times apart.
QString number(double value)
{
    return QLocale().toString(value, 'g', 10);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Readout", text);
}

} // namespace

Readout Readout::of(const std::optional<ExploreShot> &shot, std::optional<QPointF> cursor)
{
    Readout readout;
    if (!shot)
        return readout;
    const QSizeF area(shot->area);
    readout.scale = tr("1 pixel = %1 unità").arg(number(std::abs(shot->view.unitsPerPixel(area))));
    if (!cursor)
        return readout;
    const QPointF real = shot->view.toReal(*cursor, area);
    readout.cursor = tr("x = %1   y = %2").arg(number(real.x()), number(real.y()));
    if (const std::optional<NearPoint> near = nearestCurvePoint(*shot, *cursor, nearPixels)) {
        readout.point = tr("α = %1°   x = %2   y = %3").arg(number(near->A1), number(near->x), number(near->y));
        readout.mark = near->pixel;
    }
    return readout;
}
