// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotdescription.h"

#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Words how one plot ended, as the clause describePlots() puts last in that plot's line; hence the
// lower-case start and the full stop.
QString ending(const PlotReport &report)
{
    switch (report.outcome) {
    case PlotOutcome::Completed:
        return QCoreApplication::translate("PlotDescription", "tracciato per intero.");
    case PlotOutcome::CurveTooFarRight:
        // The first arg() fills %1 with the count, the second %2 with the reason: 500 points give
        // "fermato dopo 500 punti della curva: …".
        return QCoreApplication::translate("PlotDescription", "fermato dopo %1 punti della curva: %2.")
            .arg(report.curvePoints)
            .arg(messageFor(report.outcome));
    default:
        // Any other outcome reads as a refusal, so a new one that leaves something drawn needs its
        // own case.
        return QCoreApplication::translate("PlotDescription", "rifiutato: %1.").arg(messageFor(report.outcome));
    }
}

} // namespace

QString describePlots(const std::vector<PlotRecord> &records, const QLocale &locale)
{
    if (records.empty())
        return QCoreApplication::translate("PlotDescription", "Nessun grafico.");
    QStringList plots;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CurveParameters &p = records[i].parameters;
        // The number goes in first, as %1; the call with six strings then fills %2 to %7 in one
        // pass, so a percent sign within a value is not taken for a marker.
        plots << QCoreApplication::translate(
                     "PlotDescription",
                     "Grafico %1: prima ellisse di assi %2 e %3, seconda ellisse di assi %4 e %5, "
                     "periodo PR %6; %7")
                     .arg(i + 1)
                     .arg(Numbers::toText(p.AsseMag1, locale), Numbers::toText(p.AsseMin1, locale),
                          Numbers::toText(p.AsseMag2, locale), Numbers::toText(p.AsseMin2, locale),
                          Numbers::toText(p.PR, locale), ending(records[i].report));
    }
    return plots.join(u'\n');
}
