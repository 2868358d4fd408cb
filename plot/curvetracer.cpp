// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"

#include "runtime/colors.h"
#include "runtime/countedloop.h"
#include "runtime/surface.h"

#include <cmath>

QString messageFor(PlotOutcome outcome)
{
    switch (outcome) {
    case PlotOutcome::Completed:
        return {};
    case PlotOutcome::OutOfRange1:
        return QStringLiteral("Valori fuori CAMPO1-Diminuire gli ASSI Maggiori");
    case PlotOutcome::OutOfRange2:
        return QStringLiteral("Valori fuori CAMPO2-Diminuire gli ASSI Maggiori");
    case PlotOutcome::NoScale:
        return QStringLiteral("La somma degli ASSI Maggiori è zero: il grafico non ha una scala");
    case PlotOutcome::ScaleOutOfRange:
        return QStringLiteral("Valori fuori CAMPO-Ridurre gli ASSI Maggiori in valore assoluto");
    case PlotOutcome::ScaleTooSmall:
        return QStringLiteral("Valori fuori CAMPO-Aumentare gli ASSI Maggiori in valore assoluto");
    case PlotOutcome::NotCalibrated:
        return QStringLiteral("Impostare la risoluzione SCHERMO");
    case PlotOutcome::PeriodNotPositive:
        return QStringLiteral("Il Periodo di Rivoluzione deve essere maggiore di zero");
    case PlotOutcome::TooManyPoints:
        return QStringLiteral("Periodo di Rivoluzione fuori CAMPO: troppi punti da tracciare");
    }
    return {};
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

namespace {

constexpr double firstCheckLimit = 5e9;
constexpr double secondCheckLimit = 5e10;
constexpr double baseStep = 0.01;
constexpr double curveStep = 0.1;

// What the curve will cost: the chunks needed to reach a full turn, each of about PR / 0.1
// points. Accumulated rounding may add one chunk; it never adds more within this bound.
bool withinPointBudget(double pr)
{
    const double chunks = std::ceil(360.0 / pr);
    const double perChunk = std::floor(pr / curveStep) + 1.0;
    return chunks * perChunk <= maxCurvePoints;
}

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

void drawBaseEllipses(const CurveParameters &p, float xc, float yc, VbColor colour, Surface &surface)
{
    countedLoop(0.0, 360.0, baseStep, [&](double ab) {
        const double c = std::cos(ab * double(KR));
        const double s = std::sin(ab * double(KR));
        double xe = p.AsseMag1 * c;
        double ye = p.AsseMin1 * s;
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            return true;
        surface.setDrawWidth(1);
        surface.PSet(float(xc + xe), float(yc + ye));

        // The second ellipse centred where the curve starts: the first ellipse's point at 0°.
        xe = p.AsseMag1 + p.AsseMag2 * c;
        ye = p.AsseMin2 * s;
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            return true;
        surface.setDrawWidth(1);
        surface.PSet(float(xc + xe), float(yc + ye), colour);
        return true;
    });
}

} // namespace

PlotReport traceCurve(const CurveParameters &p, double incr, int colourIndex, Surface &surface)
{
    PlotReport report;
    const auto refuse = [&report](PlotOutcome why) {
        report.outcome = why;
        return report;
    };

    if ((p.AsseMag1 + p.AsseMag2) * 4.0 > firstCheckLimit)
        return refuse(PlotOutcome::OutOfRange1);

    if (const PlotOutcome scale = checkScale(p, incr); scale != PlotOutcome::Completed)
        return refuse(scale);
    if (!(p.PR > 0.0))
        return refuse(PlotOutcome::PeriodNotPositive);
    if (!withinPointBudget(p.PR))
        return refuse(PlotOutcome::TooManyPoints);

    surface.setScaleWidth(float((p.AsseMag1 + p.AsseMag2) * 4.0));
    surface.setScaleHeight(float(double(surface.scaleWidth()) * incr));
    const float xc = surface.scaleWidth() / 2.0f;
    const float yc = surface.scaleHeight() / 2.0f;

    surface.Line(xc, 0.0f, xc, surface.scaleHeight());
    surface.Line(0.0f, yc, surface.scaleWidth(), yc);

    const VbColor colour = QBColor(colourIndex);
    drawBaseEllipses(p, xc, yc, colour, surface);

    double a0 = 0.0;
    double af = p.PR;
    for (;;) {
        ++report.chunks;
        bool outOfRange = false;
        countedLoop(a0, af, curveStep, [&](double a1) {
            const double a2 = reduceToTurn(a1 * p.PR);
            const double xp = p.AsseMag1 * std::cos(a1 * double(KR)) + p.AsseMag2 * std::cos(a2 * double(KR));
            const double yp = p.AsseMin1 * std::sin(a1 * double(KR)) + p.AsseMin2 * std::sin(a2 * double(KR));
            if (double(xc) + xp > secondCheckLimit) {
                outOfRange = true;
                return false;
            }
            surface.PSet(float(xc + xp), float(yc + yp), colour);
            ++report.curvePoints;
            return true;
        });
        report.lastChunkEnd = af;
        if (outOfRange)
            return refuse(PlotOutcome::OutOfRange2);
        if (af >= 360.0)
            return report;
        a0 += p.PR;
        af += p.PR;
    }
}
