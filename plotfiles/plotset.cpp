// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotset.h"

namespace PlotSets {

PlotSet setOf(const std::vector<PlotRecord> &records, const QLocale &locale)
{
    PlotSet set;
    set.decimalSeparator = locale.decimalPoint();
    for (const PlotRecord &record : records) {
        SavedPlot plot {
            record.texts, record.parameters, record.incr, record.colourIndex, SavedPlot::Ending::Whole, 0
        };
        if (record.report.outcome == PlotOutcome::CurveTooFarRight) {
            plot.ending = SavedPlot::Ending::Stopped;
            plot.points = record.report.curvePoints;
        } else if (record.report.outcome != PlotOutcome::Completed) {
            plot.ending = SavedPlot::Ending::Refused;
        }
        set.plots.push_back(plot);
    }
    return set;
}

std::vector<PlotRecord> recordsOf(const PlotSet &set, double incr, QSize area, const QLocale &locale)
{
    std::vector<PlotRecord> records;
    for (const SavedPlot &plot : set.plots)
        records.push_back({ plot.values, incr, plot.colourIndex, area, {}, localTexts(set, plot, locale) });
    return records;
}

ParameterTexts localTexts(const PlotSet &set, const SavedPlot &plot, const QLocale &locale)
{
    // A number's text holds its decimal separator at most once, and nothing else that could be
    // taken for one, so putting this locale's in its place says the same number here.
    ParameterTexts texts = plot.texts;
    const QString separator = locale.decimalPoint();
    if (set.decimalSeparator != separator)
        for (QString &text : texts)
            text.replace(set.decimalSeparator, separator);
    return texts;
}

} // namespace PlotSets
