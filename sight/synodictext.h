// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sight/sightlines.h"

#include <QString>

/// The synodic period of a plot in the user's words: the model's, in turns of the first angle,
/// then as measured along the plot (`lines`), each in days too when a turn of the first ellipse
/// lasts `firstPeriodDays` (0 for unknown). Empty where the model has none (PR of 1).
[[nodiscard]] QString synodicPeriodText(const CurveParameters &p, const SightLines &lines, double firstPeriodDays);
