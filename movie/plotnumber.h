// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"

#include <QString>

#include <optional>

/// One of the five numbers of a plot, as a sweep names it.
enum class PlotNumber {
    AsseMag1,
    AsseMin1,
    AsseMag2,
    AsseMin2,
    PR,
};

/// The number named `name`: MAG1, MIN1, MAG2, MIN2, PR, or AsseMag1 … as the plot names them,
/// in any case.
[[nodiscard]] std::optional<PlotNumber> plotNumberNamed(const QString &name);
/// `parameters` with `number` set to `value`.
[[nodiscard]] CurveParameters withNumber(CurveParameters parameters, PlotNumber number, double value);
[[nodiscard]] double numberOf(const CurveParameters &parameters, PlotNumber number);
