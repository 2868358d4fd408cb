// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/readout.h"

#include "plot/plotdescription.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// Ten significant digits: enough to tell the points of a view magnified ten million times apart.
QString number(double value)
{
    // The 'g' format turns to an exponent below 0.0001 and from 1e10 up, so extreme zooms still
    // give short text.
    return QLocale().toString(value, 'g', 10);
}

} // namespace

// Goes from what needs least to what needs most, so each early return leaves the later fields at
// their empty defaults.
Readout Readout::of(const std::optional<ExploreShot> &shot, std::optional<QPointF> cursor)
{
    Readout readout;
    if (!shot)
        return readout;
    const QSizeF area(shot->area);
    readout.scale = QCoreApplication::translate("Readout", "1 pixel = %1 unità")
                        .arg(number(std::abs(shot->view.unitsPerPixel(area))));
    if (!cursor)
        return readout;
    // The cursor is in the shot's own pixels, so the conversion must use the shot's area and view
    // together.
    const QPointF real = shot->view.toReal(*cursor, area);
    readout.cursor = QCoreApplication::translate("Readout", "x = %1   y = %2").arg(number(real.x()), number(real.y()));
    // Text and mark are set together or not at all.
    if (const std::optional<NearPoint> near = nearestCurvePoint(*shot, *cursor, nearPixels)) {
        readout.point = QCoreApplication::translate("Readout", "α = %1°   x = %2   y = %3")
                            .arg(number(near->A1), number(near->x), number(near->y));
        readout.mark = near->pixel;
    }
    return readout;
}

QString describeExplored(const std::optional<ExploreShot> &shot, const PlotReport &report, const QString &message)
{
    QStringList lines;
    if (shot) {
        // Without a cursor Readout::of stops after the scale, which keeps that line worded as
        // under the picture.
        lines << describePlots({ PlotRecord { shot->parameters, shot->incr, ExploreShot::colourIndex, shot->area,
                                              report } })
              << Readout::of(shot, std::nullopt).scale;
    } else {
        lines << describePlots({});
    }
    // An empty entry would leave a trailing line break after the join.
    if (!message.isEmpty())
        lines << message;
    return lines.join(u'\n');
}
