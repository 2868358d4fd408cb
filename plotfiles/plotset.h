// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"

#include <QLocale>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

/// One plot of a set, as a file keeps it: what was typed and what it was read as, the aspect
/// factor and the colour it was drawn with, and how it ended.
struct SavedPlot
{
    enum class Ending { Whole, Refused, Stopped };

    ParameterTexts texts;
    /// What is drawn: the texts are for the fields only.
    CurveParameters values;
    double incr = 0.0;
    /// QBColor index, 11 to 15, as the colour cycle gives it.
    int colourIndex = 12;
    Ending ending = Ending::Whole;
    /// For a plot stopped by the second range check: the curve's points drawn before it.
    qint64 points = 0;

    friend bool operator==(const SavedPlot &, const SavedPlot &) = default;
};

/// The explore window's values and the part of the plane it shows, in user units, kept with
/// the plots when that window is open.
struct ExploreState
{
    CurveParameters values;
    /// The view zoomed or panned to, its left-top corner and extents as PlotView measures them;
    /// nothing for the plot's own scale, which follows the values.
    std::optional<QRectF> view;

    friend bool operator==(const ExploreState &, const ExploreState &) = default;
};

/// The plots that the plot window holds since it was last cleared, in the order they were drawn.
struct PlotSet
{
    /// The decimal separator of the locale that the texts were typed in.
    QString decimalSeparator = QStringLiteral(".");
    std::vector<SavedPlot> plots;
    std::optional<ExploreState> explore;

    friend bool operator==(const PlotSet &, const PlotSet &) = default;
};

namespace PlotSets {

/// The set of the plot window's records, its texts typed under `locale`.
[[nodiscard]] PlotSet setOf(const std::vector<PlotRecord> &records, const QLocale &locale = QLocale());

/// The plots of `set` as records to draw again: their numbers and colours, their texts as
/// `locale` writes them (localTexts), the aspect factor `incr` of this screen and the area
/// `area`; how each ends is left to the drawing.
[[nodiscard]] std::vector<PlotRecord> recordsOf(const PlotSet &set, double incr, QSize area,
                                                const QLocale &locale = QLocale());

/// The texts of `plot`, typed where `set` says, for the fields under `locale`: the saving
/// locale's decimal separator becomes this one's.
[[nodiscard]] ParameterTexts localTexts(const PlotSet &set, const SavedPlot &plot, const QLocale &locale = QLocale());

} // namespace PlotSets
