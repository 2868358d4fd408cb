// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Degrees to radians as the program has always turned them: the single-precision 3.1415927
/// divided by 180, the quotient rounded to single precision (0.01745329238474369). Every angle
/// of the program is in degrees and is multiplied by this factor, widened to double, before
/// its cosine or sine is taken. The plot window calls it KR, the calibration window P1.
inline constexpr float degreeToRadian = 3.1415927f / 180.0f;
