// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

/// The round values that "Scala" marks along an axis which runs `reach` user units either side
/// of where the axes cross: the multiples of one step, 1, 2 or 5 times a power of ten, from
/// -n steps to n steps, 0 among them, with n from 2 to 4, so that 5, 7 or 9 ticks an axis are
/// labelled. The step is the smallest such that fewer than five steps reach the end of the
/// axis; a step 2.5 times larger at most than the one before leaves at least two.
namespace ScaleTicks {

/// The step; 0 for a reach that is not a positive finite number.
[[nodiscard]] double step(double reach);

/// The values, from the most negative; empty for a reach that is not a positive finite number.
[[nodiscard]] std::vector<double> values(double reach);

/// Digits after the decimal separator that the labels of `step` need: none for a step of 1 or
/// more, one for 0.5, two for 0.02.
[[nodiscard]] int decimals(double step);

} // namespace ScaleTicks
