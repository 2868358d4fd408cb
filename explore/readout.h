// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explore/explorepicture.h"

#include <QPointF>
#include <QString>

#include <optional>

/// The lines under the explore window's picture, for a shot and the cursor's pixel on it: all
/// empty when nothing drew yet, the cursor's two empty when it is off the picture.
struct Readout
{
    /// The plane's point under the cursor, in user units.
    QString cursor;
    /// User units a pixel of the shot.
    QString scale;
    /// The curve's point nearest the cursor, within a few pixels: its first angle and where it is.
    QString point;
    /// Where that point is on the picture, for the mark that shows it.
    std::optional<QPointF> mark;

    /// The curve's point is named within this many pixels of the cursor.
    static constexpr double nearPixels = 6.0;

    [[nodiscard]] static Readout of(const std::optional<ExploreShot> &shot, std::optional<QPointF> cursor);
};

/// The explore window's picture told in words, for a screen reader: the plot that `shot` shows,
/// ended as `report` says, told as the plot window tells its plots, with the units a pixel
/// stands for, and then `message`, the line under the picture, if there is one.
[[nodiscard]] QString describeExplored(const std::optional<ExploreShot> &shot, const PlotReport &report,
                                       const QString &message);
