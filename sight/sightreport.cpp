// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sight/sightreport.h"

#include "sight/synodictext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// A value that is not a number becomes an empty field. `QByteArray::number` writes a decimal point
// whatever the locale, so no number can bring a comma of its own into the row.
QByteArray csvNumber(double value)
{
    return std::isnan(value) ? QByteArray() : QByteArray::number(value, 'g', 12);
}

// In the reader's locale, which may use a decimal comma: for the summary's text, not for the CSV.
QString degrees(double value)
{
    return QLocale().toString(value, 'f', 4);
}

// An angle of the first ellipse, with the days it stands for when they are known.
QString angleText(double alpha, double firstPeriodDays)
{
    // A period of zero, below zero or not a number gives the angle alone. With 687 days, an α of
    // 90° is day 171.75.
    if (firstPeriodDays > 0.0)
        return QCoreApplication::translate("SightSummary", "%1° (giorno %2)")
            .arg(degrees(alpha), QLocale().toString(alpha / 360.0 * firstPeriodDays, 'f', 2));
    return QCoreApplication::translate("SightSummary", "%1°").arg(degrees(alpha));
}

} // namespace

// One row a point, in the plot's order; without points only the header row is left.
QByteArray sightCsv(const SightLines &lines)
{
    QByteArray csv = "alpha,lambda,elongation\n";
    // Only a first guess at the size: longer rows make the array grow.
    csv.reserve(qsizetype(lines.points.size()) * 40);
    for (const SightPoint &point : lines.points)
        csv += csvNumber(point.alpha) + ',' + csvNumber(point.lambda) + ',' + csvNumber(point.elongation) + '\n';
    return csv;
}

QString sightSummary(const CurveParameters &p, const SightLines &lines, double firstPeriodDays)
{
    QStringList text;
    // An empty period text adds no entry, which would otherwise show as a blank line.
    if (const QString period = synodicPeriodText(p, lines, firstPeriodDays); !period.isEmpty())
        text << period;
    // Stretches cut by the plot's ends are listed as well, so their length and retreat cover only
    // the part within the plot.
    for (const BackwardStretch &stretch : lines.backward) {
        // Days replace the degrees when the period is known: 60° of a 687-day period become 114.50
        // days.
        QString length = degrees(stretch.length()) + u'°';
        if (firstPeriodDays > 0.0)
            length = QCoreApplication::translate("SightSummary", "%1 giorni")
                         .arg(QLocale().toString(stretch.length() / 360.0 * firstPeriodDays, 'f', 2));
        text << QCoreApplication::translate("SightSummary",
                                            "Moto retrogrado da α = %1 (λ = %2°) ad α = %3 (λ = %4°): dura %5, "
                                            "λ torna indietro di %6°")
                    .arg(angleText(stretch.beginAlpha, firstPeriodDays), degrees(stretch.beginLambda),
                         angleText(stretch.endAlpha, firstPeriodDays), degrees(stretch.endLambda), length,
                         degrees(stretch.retreat()));
    }
    for (const StationaryPoint &point : lines.stationary)
        text << QCoreApplication::translate("SightSummary", "Punto stazionario ad α = %1, λ = %2°")
                    .arg(angleText(point.alpha, firstPeriodDays), degrees(point.lambda));
    for (const ElongationPeak &peak : lines.greatestElongations)
        text << QCoreApplication::translate("SightSummary", "Elongazione massima ad α = %1: %2°")
                    .arg(angleText(peak.alpha, firstPeriodDays), degrees(peak.elongation));
    // The newline goes between entries only, so the text has none at its end and is empty when
    // nothing was found.
    return text.join(u'\n');
}
