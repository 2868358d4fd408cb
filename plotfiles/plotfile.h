// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plotfiles/plotset.h"
#include "runtime/result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

/// A set of plots as a file: JSON, described in docs/file-format.md, with the extension
/// ".orvanta" and the MIME type application/x-orvanta.
///
/// A file is read whole or not at all: whatever is wrong with it, the reader gives a message
/// that names the file and says what is wrong, in Italian, and no set. A file of a newer version
/// than this one is refused; unknown members of a known version are passed over, so that a later
/// version of the same number can add what an older program need not know.
class PlotFile
{
    Q_DECLARE_TR_FUNCTIONS(PlotFile)

public:
    PlotFile() = delete;

    /// The value of the file's "format" member.
    static inline const QString formatName = QStringLiteral("orvanta-plots");
    /// The newest version this program reads, and the one it writes for a file with a plot of
    /// more than one turn (the second adds the turns); a file of one-turn plots is written as
    /// the first version, which older programs read.
    static constexpr int version = 2;
    static inline const QString extension = QStringLiteral("orvanta");
    static inline const QString mimeType = QStringLiteral("application/x-orvanta");
    /// The one limit on a set of plots, which both the saving and the opening keep, so that
    /// whatever the program writes it reads: the points that drawing the set again costs
    /// (pointsOf), as many as a hundred plots of the most points a plot may take, drawn in
    /// some seconds. Thousands of ordinary plots fit.
    static constexpr qint64 maximumPoints = 100 * qint64(maxCurvePoints);
    /// What a plot costs at the least, its base ellipses, bounds how many plots a set holds.
    static constexpr qint64 maximumPlots = maximumPoints / baseEllipsePoints;
    /// The most a plot takes in the file, its five texts at their longest with every character
    /// escaped.
    static constexpr qint64 maximumBytesPerPlot = 12 * 1024;
    /// The largest file read: what the most plots take, and room for the rest.
    static constexpr qint64 maximumBytes = maximumPlots * maximumBytesPerPlot + 64 * 1024;

    /// The points that drawing `set` again costs at most: the sum of its plots' plotPointBound.
    [[nodiscard]] static qint64 pointsOf(const PlotSet &set);

    /// The set as the file's text.
    [[nodiscard]] static QByteArray toJson(const PlotSet &set);

    /// The set that `contents` holds, or the failure that says why it holds none; `fileName`
    /// names the file in its words.
    [[nodiscard]] static Result<PlotSet> fromJson(const QByteArray &contents, const QString &fileName);

    /// Reads the file `fileName`: its set, or why not.
    [[nodiscard]] static Result<PlotSet> load(const QString &fileName);

    /// Writes the set to `fileName`, whole or not at all (a file that was there stays as it
    /// was); a set of more than maximumPoints is refused before anything is written. Fails
    /// saying why.
    static Result<Done> save(const QString &fileName, const PlotSet &set);
};
