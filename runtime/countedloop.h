// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// The program's counted loop: a double counter starts at `start`, the body runs while the
/// counter is at most `end`, and after each pass the step is added to it. The rounding that
/// accumulates in the counter decides whether the last nominal value is reached, which is
/// why the counter is never recomputed as start + k·step.
///
/// `body(counter)` returns true to go on and false to leave the loop early.
/// `step` must be positive; callers bound the number of passes themselves.
template<typename Body>
void countedLoop(double start, double end, double step, Body &&body)
{
    for (double counter = start; counter <= end; counter += step) {
        if (!body(counter))
            return;
    }
}
