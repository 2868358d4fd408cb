// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sight/synodictext.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Turns have up to six significant digits and days two decimals, in the default locale's format.
// With 1.25 turns of 365.25 days the product is 456.5625, shown as 456.56 days; a period of zero
// or less leaves the days out.
QString durationText(double turns, double firstPeriodDays)
{
    const QLocale locale;
    if (firstPeriodDays > 0.0)
        return QCoreApplication::translate("SynodicPeriod", "%1 giri, %2 giorni")
            .arg(locale.toString(turns, 'g', 6), locale.toString(turns * firstPeriodDays, 'f', 2));
    return QCoreApplication::translate("SynodicPeriod", "%1 giri").arg(locale.toString(turns, 'g', 6));
}

} // namespace

QString synodicPeriodText(const CurveParameters &p, const SightLines &lines, double firstPeriodDays)
{
    const std::optional<double> model = modelSynodicTurns(p.PR);
    // Without a model period the whole text is empty, and the measured one is not looked for.
    if (!model)
        return {};
    QString text = QCoreApplication::translate("SynodicPeriod", "Periodo sinodico: %1")
                       .arg(durationText(*model, firstPeriodDays));
    // Added only when the backward stretches yield a measure; otherwise the model's period stands
    // alone.
    if (const std::optional<double> measured = measuredSynodicTurns(lines.backward))
        text += QCoreApplication::translate("SynodicPeriod", "; misurato tra i moti retrogradi: %1")
                    .arg(durationText(*measured, firstPeriodDays));
    return text;
}
