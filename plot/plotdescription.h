// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"

#include <QLocale>
#include <QString>

#include <vector>

/// The plot window's picture told in words, for a screen reader: each plot since the picture
/// was last cleared, in order, with its five values in `locale`'s format and how it ended (drawn
/// whole, refused and why, or stopped after so many points of its curve); a picture with no
/// plot says so.
[[nodiscard]] QString describePlots(const std::vector<PlotRecord> &records, const QLocale &locale = QLocale());
