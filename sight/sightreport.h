// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sight/sightlines.h"

#include <QByteArray>
#include <QString>

/// What O sees as numbers to keep: a CSV file with a header row "alpha,lambda,elongation" and a
/// row a point of the curve, in degrees with a point as the decimal separator whatever the
/// locale; a value that is not there (P at O, or no elongation asked for) is left empty.
[[nodiscard]] QByteArray sightCsv(const SightLines &lines);

/// The same told in the user's words, a line each: the synodic period (synodicPeriodText), each
/// backward stretch (where it begins and ends, how long it lasts, how far back λ goes) and each
/// stationary point, and the greatest elongations; times in days too when a turn of the first
/// ellipse lasts `firstPeriodDays` (0 for unknown).
[[nodiscard]] QString sightSummary(const CurveParameters &p, const SightLines &lines, double firstPeriodDays);
