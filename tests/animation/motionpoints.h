// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/motion.h"

/// How many of the motion's points have a first angle of `degrees` or less.
[[nodiscard]] inline qsizetype pointsUpTo(const Motion &motion, double degrees)
{
    qsizetype n = 0;
    for (const CurvePoint &point : motion.points())
        n += point.A1 <= degrees;
    return n;
}
