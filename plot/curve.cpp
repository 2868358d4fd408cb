// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

QString messageFor(PlotOutcome outcome)
{
    switch (outcome) {
    case PlotOutcome::Completed:
        return {};
    case PlotOutcome::AxesTooLarge:
        return QCoreApplication::translate("PlotOutcome", "Valori fuori CAMPO1-Diminuire gli ASSI Maggiori");
    case PlotOutcome::CurveTooFarRight:
        return QCoreApplication::translate("PlotOutcome", "Valori fuori CAMPO2-Diminuire gli ASSI Maggiori");
    case PlotOutcome::NoScale:
        return QCoreApplication::translate("PlotOutcome",
                                           "La somma degli ASSI Maggiori è zero: il grafico non ha una scala");
    case PlotOutcome::ScaleOutOfRange:
        return QCoreApplication::translate("PlotOutcome",
                                           "Valori fuori CAMPO-Ridurre gli ASSI Maggiori in valore assoluto");
    case PlotOutcome::ScaleTooSmall:
        return QCoreApplication::translate("PlotOutcome",
                                           "Valori fuori CAMPO-Aumentare gli ASSI Maggiori in valore assoluto");
    case PlotOutcome::NotCalibrated:
        return QCoreApplication::translate("PlotOutcome", "Impostare la risoluzione SCHERMO");
    case PlotOutcome::PeriodNotPositive:
        return QCoreApplication::translate("PlotOutcome", "Il Periodo di Rivoluzione deve essere maggiore di zero");
    case PlotOutcome::TooManyPoints:
        return QCoreApplication::translate("PlotOutcome",
                                           "Periodo di Rivoluzione fuori CAMPO: troppi punti da tracciare");
    }
    return {};
}

namespace {

// Whether the user scale can be mapped to the picture. Extents and centres that are normal
// single-precision numbers give a finite user-to-pixel factor and put the centre exactly in
// the middle of the area, since halving a normal number above twice the least one is exact;
// a subnormal extent keeps too few bits for the points, and a zero one defines no scale.
PlotOutcome checkScale(const CurveParameters &p, double incr)
{
    const double sum = p.AsseMag1 + p.AsseMag2;
    const float width = float(sum * 4.0);
    if (!std::isfinite(width))
        return PlotOutcome::ScaleOutOfRange;
    if (sum == 0.0)
        return PlotOutcome::NoScale;
    if (!std::isnormal(width) || !std::isnormal(width / 2.0f))
        return PlotOutcome::ScaleTooSmall;
    const float height = float(double(width) * incr);
    if (!std::isnormal(height) || !std::isnormal(height / 2.0f))
        return PlotOutcome::NotCalibrated;
    return PlotOutcome::Completed;
}

} // namespace

// Accumulated rounding may add one chunk; it never adds more within this bound.
double curvePointBound(double pr, int turns)
{
    // Turns beyond their range cost more than any plot may.
    if (turns < minimumTurns || turns > maximumTurns)
        return std::numeric_limits<double>::infinity();
    const double chunks = std::ceil(360.0 * turns / pr);
    const double perChunk = std::floor(pr / curveStep) + 1.0;
    return chunks * perChunk;
}

qint64 plotPointBound(double pr, int turns)
{
    const bool curve = pr > 0.0 && curvePointBound(pr, turns) <= maxCurvePoints;
    return baseEllipsePoints + (curve ? qint64(curvePointBound(pr, turns)) : 0);
}

PlotOutcome checkPlot(const CurveParameters &p, double incr)
{
    if ((p.AsseMag1 + p.AsseMag2) * 4.0 > firstCheckLimit)
        return PlotOutcome::AxesTooLarge;
    if (const PlotOutcome scale = checkScale(p, incr); scale != PlotOutcome::Completed)
        return scale;
    if (!(p.PR > 0.0))
        return PlotOutcome::PeriodNotPositive;
    if (!(curvePointBound(p.PR, p.turns) <= maxCurvePoints))
        return PlotOutcome::TooManyPoints;
    return PlotOutcome::Completed;
}

PlotScale plotScale(const CurveParameters &p, double incr)
{
    PlotScale scale;
    scale.width = float((p.AsseMag1 + p.AsseMag2) * 4.0);
    // The height comes from the width as the area keeps it, in single precision.
    scale.height = float(double(scale.width) * incr);
    scale.XC = scale.width / 2.0f;
    scale.YC = scale.height / 2.0f;
    return scale;
}

double reduceToTurn(double degrees)
{
    if (!(degrees > 360.0))
        return degrees;
    // The quotient may be off by one either way; each correction is exact, as the angle and
    // 360 times a whole number differ by an amount that a double holds.
    double turns = std::floor(degrees / 360.0);
    double reduced = degrees - 360.0 * turns;
    while (reduced > 360.0)
        reduced -= 360.0;
    while (reduced <= 0.0)
        reduced += 360.0;
    return reduced;
}
